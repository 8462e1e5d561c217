/*
 * Lists each add-on supply with its blocked mark, with blocked rows painted red. A click toggles a
 * row's mark in the grid only; Grabar writes every row and closes. The grid is loaded in the
 * constructor, so it is full before the dialog is shown.
 */
#include "catalogue/screens/frmBloquearAdicionales.h"
#include "ui/touch/Tactil.h"
#include "catalogue/BloqueoProductos.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QColor kRojoAdicional(255, 0, 0);
const QColor kBlancoAdicional(255, 255, 255);
}

frmBloquearAdicionales::frmBloquearAdicionales(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Bloquear Adicionales"));
    msgAdicionales = new GrillaFlex(this);
    msgAdicionales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdGrabar = new BtnGeneral(this);
    cmdGrabar->setTipo(1);
    cmdGrabar->setCaption(QStringLiteral("Grabar"));
    cmdCerrar = new BtnGeneral(this);
    cmdCerrar->setTipo(3);
    cmdCerrar->setCaption(QStringLiteral("Cerrar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(msgAdicionales);
    l->addLayout(botones);
    resize(620, 560);

    // The row passed by cellClicked is ignored; the grid's current row is used, and Alternar
    // checks its range.
    connect(msgAdicionales, &QTableWidget::cellClicked, this, [this](int, int) { Alternar(msgAdicionales->Row()); });
    connect(cmdGrabar, &BtnGeneral::Click, this, &frmBloquearAdicionales::Grabar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
    Tactil::BotonesTactiles(this);
    CargarAdicionales();
}

void frmBloquearAdicionales::CargarAdicionales()
{
    GrillaFlex* g = msgAdicionales;
    g->Clear();
    g->setCols(3);
    // Row 0 holds the titles, so data rows start at 1, which is where Alternar and Grabar begin.
    g->setRows(1);
    g->setTextMatrix(0, 0, QStringLiteral("Codigo"));
    g->setTextMatrix(0, 1, QStringLiteral("Nombre"));
    g->setTextMatrix(0, 2, QStringLiteral("Bloqueado"));
    // Redraw stays off while the rows are added and the table is styled, and is turned back on at
    // the end.
    g->setRedraw(false);
    for (const AdicionalBloqueo& a : BloqueoProductos::CargarAdicionales()) {
        g->AddItem(a.Codigo + QLatin1Char('\t') + a.Nombre + QLatin1Char('\t')
                   + (a.Bloqueado ? QStringLiteral("Si") : QStringLiteral("No")));
        if (a.Bloqueado)
            ColorearFilaTabla(g, kRojoAdicional);
    }
    EstiloTabla(g, 8);
    g->setFontSize(11);
    g->setColWidth(1, 4500);
    g->setRedraw(true);
}

void frmBloquearAdicionales::Alternar(int fila)
{
    GrillaFlex* g = msgAdicionales;
    // A click on the title row, or a row number past the last row, is ignored.
    if (fila < 1 || fila >= g->Rows())
        return;
    // Any text other than "Si" counts as not blocked, so a click blocks that row. A row that was
    // blocked goes back to "No" and white.
    const bool bloquear = g->TextMatrix(fila, 2) != QLatin1String("Si");
    g->setTextMatrix(fila, 2, bloquear ? QStringLiteral("Si") : QStringLiteral("No"));
    ColorearFilaTabla(g, bloquear ? kRojoAdicional : kBlancoAdicional, fila);
}

void frmBloquearAdicionales::Grabar()
{
    // Every row is written, in grid order, in one transaction; a supply listed twice takes the
    // mark of its lower row.
    QVector<QPair<QString, bool>> marcas;
    for (int f = 1; f < msgAdicionales->Rows(); ++f)
        marcas.append({msgAdicionales->TextMatrix(f, 0), msgAdicionales->TextMatrix(f, 2) == QLatin1String("Si")});
    BloqueoProductos::GuardarAdicionales(marcas);
    accept();
}
