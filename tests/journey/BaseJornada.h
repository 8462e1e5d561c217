#pragma once
// What every journey does around its day: the installation's folder and acceso file, the
// program started and ended as main.cpp does it, numbered screenshots with what a finger finds
// wrong on them, and a look at the stored rows.
#include "BaseDatosPrueba.h"
#include "Capturas.h"
#include "Toque.h"
#include "VerificacionTactil.h"
#include "app/Registros.h"
#include "data/Interlocutor.h"
#include "shell/Acceso.h"
#include "data/RutaPrograma.h"
#include "data/UbicacionBaseDatos.h"
#include "data/VariablesEntorno.h"
#include "shell/Arranque.h"
#include "shell/FinPrograma.h"
#include "shell/screens/MDIForm1.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTableWidget>
#include <QHeaderView>
#include <gtest/gtest.h>
#include <memory>

class BaseJornada : public ::testing::TestWithParam<Motor> {
protected:
    // The n-th (from 0) of the visible buttons with that caption in the window on top.
    static QWidget* enesimo(const QString& caption, int n)
    {
        int i = 0;
        for (QAbstractButton* b : Toque::Arriba()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().simplified() == caption && i++ == n)
                return b;
        ADD_FAILURE() << "No hay " << n + 1 << " botones \"" << caption.toStdString() << "\"";
        return nullptr;
    }

    Motor motor() const { return GetParam(); }

    // The folder of this journey's screenshots among the run's (CarpetaDeCapturas).
    virtual QString carpeta() const = 0;
    // What a finger finds wrong on a screenshot: each journey says what it makes of it.
    virtual void revisar(QWidget* w, const QString& nombre) = 0;

    void SetUp() override
    {
        bd = std::make_unique<BaseDatosPrueba>(motor());
        setRutaPrograma(bd->Carpeta());
        // The database of the installation, as the till's acceso file names it.
        QFile acceso(bd->Carpeta() + QStringLiteral("/acceso"));
        ASSERT_TRUE(acceso.open(QIODevice::WriteOnly));
        acceso.write(bd->Ruta().toUtf8() + "\nTerminal No:1 MAESTRO\n");
        acceso.close();
        // As the installation leaves it: only its owner reads the server's address and password.
        acceso.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        InstalarFinPrograma([this] { ++finales; });
        RegistrarPrograma();
        Toque::Mostrados();
        Toque::Arriba();   // from here the windows are seen in the order they show
    }

    void TearDown() override
    {
        anotarFaltas();
        terminar();
        InstalarFinPrograma([] {});
        InstalarPersona(nullptr);
        RutaBaseDatos.clear();
        ModoTerminal.clear();
        bd.reset();
    }

    // The program starts as main.cpp starts it.
    void arrancarPrograma(QList<Toque::Respuesta> respuestas)
    {
        finales = 0;
        principal = std::make_unique<MDIForm1>();
        bool cargado = false;
        Toque::Hacer(QStringLiteral("arrancar"), [&] { cargado = principal->Cargar(); }, respuestas);
        ASSERT_TRUE(cargado);
        principal->Mostrar();
        QApplication::processEvents();
    }

    // The program has ended (its loop returned): what main.cpp does next.
    void terminar()
    {
        if (!principal)
            return;
        principal.reset();
        TerminarSistema();
        LiberarInstancia();
        // The process ends: no window of this run is left for the next.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                w->hide();
                w->deleteLater();
            }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // How long a journey run in a process of its own may take: a day or a month of screens on a
    // machine loaded to three times its cores. It ends as soon as the process does.
    static constexpr int EsperaOtraPantalla = 20 * 60 * 1000;

    // A screen of another width is another machine: the same test runs in a process of its own
    // whose screen has that width, given `espera` ms to finish. True when it ran there; false
    // when this process already has that screen.
    bool enProcesoDePantalla(int ancho, int espera)
    {
        if (QGuiApplication::primaryScreen()->geometry().width() == ancho)
            return false;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PELMAR_PANTALLA"), QStringLiteral("%1x768").arg(ancho));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()))});
        EXPECT_TRUE(p.waitForFinished(espera));
        const QString salida = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << salida.toStdString();
        EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << salida.toStdString();
        return true;
    }

    // The day's screenshots are numbered in the order they are taken.
    QString archivoCaptura(const QString& nombre)
    {
        const QString d = CarpetaDeCapturas(carpeta());
        if (m_capturas == 0)   // a run starts its folder afresh
            for (const QString& viejo : QDir(d).entryList({QStringLiteral("*.png")}, QDir::Files))
                QFile::remove(d + u'/' + viejo);
        m_ultimaCaptura = QStringLiteral("%1-%2").arg(++m_capturas, 2, 10, QLatin1Char('0')).arg(nombre);
        return d + u'/' + m_ultimaCaptura + QStringLiteral(".png");
    }
    // The whole screen as the person sees it, and what a finger finds wrong on it, listed in
    // faltas-tactiles.txt beside the pictures.
    void guardar(QWidget* w, const QString& nombre)
    {
        w->grab().save(archivoCaptura(nombre));
        revisar(w, nombre);
    }
    QList<VerificacionTactil::Falta> anotar(QWidget* w, const QString& nombre)
    {
        const QList<VerificacionTactil::Falta> faltas = VerificacionTactil::Revisar(w);
        for (const VerificacionTactil::Falta& f : faltas)
            m_faltas << nombre + QStringLiteral(": ") + f.Describir();
        return faltas;
    }
    void captura(const QString& nombre) { guardar(principal.get(), nombre); }
    void capturaArriba(const QString& nombre)
    {
        QWidget* w = Toque::Arriba();
        guardar(w ? w : principal.get(), nombre);
    }
    void anotarFaltas()
    {
        QFile f(CarpetaDeCapturas(carpeta()) + QStringLiteral("/faltas-tactiles.txt"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(m_faltas.join(u'\n').toUtf8() + "\n");
    }

    void abrirMenu(const QString& grupo, const QString& opcion, QList<Toque::Respuesta> respuestas = {})
    {
        Toque::Tocar(grupo);
        Toque::Tocar(opcion, respuestas);
        QApplication::processEvents();
    }

    // The final close from the cash panel: the attendance confirmed first, then the close, which
    // says the next working date before the program ends. Gives the day it closed.
    QDate cierreFinal(bool capturarAsistencia)
    {
        using namespace Toque;
        abrirMenu(QStringLiteral("Caja"), QStringLiteral("Movimiento de Caja"));
        capturaArriba(QStringLiteral("caja"));
        Tocar(QStringLiteral("Cierrre Final"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("Confirmar asistencia del personal"))});
        if (capturarAsistencia)
            capturaArriba(QStringLiteral("caja-asistencia"));
        // Whoever signed in for less than a shift shows "No": the cashier touches the line of each
        // one who was there, else the close counts them unconfirmed.
        for (QTableWidget* t : Arriba()->findChildren<QTableWidget*>())
            if (t->isVisible() && t->horizontalHeaderItem(0) && t->horizontalHeaderItem(0)->text() == QLatin1String("Ok"))
                for (int f = 0; f < t->rowCount(); ++f)
                    if (t->item(f, 0) && t->item(f, 0)->text() == QLatin1String("No"))
                        TocarCelda(t->item(f, 1)->text(), QStringLiteral("Ok"));
        Tocar(QStringLiteral("Asistencia Confirmada"));
        const QDate dia = FechaTrabajo();
        const QString siguiente = dia.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
        Tocar(QStringLiteral("Cierrre Final"), {Responder(QStringLiteral("Aceptar"), QStringLiteral("¿Esta seguro de Hacer Cierre Final?")),
                                                 Responder(QStringLiteral("Aceptar"), QStringLiteral("se trabaja con fecha ") + siguiente)});
        EXPECT_GE(finales, 1) << "the close ends the program";
        terminar();
        return dia;
    }

    qlonglong contar(const QString& sql, const QVariantList& p = {}) { return valor(sql, p).toLongLong(); }
    QVariant valor(const QString& sql, const QVariantList& p = {})
    {
        Recordset r = bd->Conn().Query(sql, p);
        return r.Eof() ? QVariant() : r.Field(0);
    }

    std::unique_ptr<BaseDatosPrueba> bd;
    std::unique_ptr<MDIForm1> principal;
    int finales = 0;
    int m_capturas = 0;
    QString m_ultimaCaptura;
    QStringList m_faltas;
};
