/*
 * Runs the second start-up stage once from a single-shot timer that fires 300 ms after the object
 * is created, then deletes itself. Cargar parents it to the application object, so nothing else
 * needs to hold it.
 */
#include "shell/screens/frmPreLoad.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "shell/EntornoShell.h"
#include "shell/EtapaArranque.h"

#include <QCoreApplication>

void frmPreLoad::Cargar()
{
    new frmPreLoad(QCoreApplication::instance());
}

frmPreLoad::frmPreLoad(QObject* padre) : QObject(padre)
{
    QCoreApplication::processEvents();
    trmPulso.setInterval(300);
    trmPulso.setSingleShot(true);
    connect(&trmPulso, &QTimer::timeout, this, &frmPreLoad::trmPulso_Timer);
    trmPulso.start();
}

void frmPreLoad::trmPulso_Timer()
{
    // The loads let events through; a late tick must not start the stage again.
    if (m_corriendo)
        return;
    // Set before the stage runs and never cleared; the object is deleted right after.
    m_corriendo = true;
    try {
        EtapaArranque::Ejecutar(ModoFuncionamiento, EntornoShell::ModoTerminal(),
                                VariablesEntorno2);
    } catch (const std::exception& e) {
        MsgAviso(QStringLiteral("No se pudo terminar de cargar el programa: ") + QString::fromUtf8(e.what()));
    }
    deleteLater();
}
