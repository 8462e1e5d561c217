/*
 * Fills month combos, positioned from the working date, and installs the opener that hands file
 * paths or links from the core to the desktop.
 */
#include "shell/screens/UtilidadesPantalla.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/Utilidades.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>


void CargarMeses(QComboBox* combo, const QString& fechaTrabajoTexto)
{
    const QStringList meses = ListaMeses().mid(0, 12);
    combo->addItems(meses);
    // March gives index 2; the index is only set when the combo holds that many items.
    const auto f = FechaDeValor(fechaTrabajoTexto);
    if (f && f->month() - 1 < combo->count())
        combo->setCurrentIndex(f->month() - 1);
}

void CargarMeses(QComboBox* combo)
{
    CargarMeses(combo, FechaTrabajoTexto());
}

void InstalarAbridorEscritorio()
{
    InstalarAbridor([](const QString& ruta) {
        // Text containing a scheme separator is opened as a URL; anything else is opened as a
        // local file path.
        const QUrl url = ruta.contains(QStringLiteral("://")) ? QUrl(ruta) : QUrl::fromLocalFile(ruta);
        QDesktopServices::openUrl(url);
    });
}
