/*
 * Shows a filterable grid of third parties loaded from the Definicion's lista function. A row that
 * is double-clicked, or selected before Modificar is pressed, goes to the abrir function with its
 * IDTERCERO value, and "Nuevo" passes 0. After abrir returns, Cargar runs again, so the grid shows
 * what the record screen saved.
 */
#include "parties/screens/ListaInfoTerceros.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ListaInfoTerceros::ListaInfoTerceros(Definicion d, QWidget* parent) : QWidget(parent), m_def(std::move(d))
{
    setWindowTitle(m_def.caption);
    setWindowIcon(QApplication::windowIcon());
    // The window deletes itself on close, so callers must not keep the pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    GrillasCaja::EstiloTactil(this);

    auto* frmCaption = new QGroupBox;
    auto* cv = new QVBoxLayout(frmCaption);
    auto* titulo = new QLabel(m_def.titulo);
    titulo->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    cv->addWidget(titulo);
    cv->addWidget(new QLabel(m_def.instruccion));
    FlexGrid = GrillasCaja::Grilla(this, "FlexGridReport");
    // The filter is switched on here; Cargar resets the export file name each time the grid
    // reloads.
    FlexGrid->setFiltro(true);
    FlexGrid->NombreArchivo = m_def.exportacion;
    BntNuevoCliente = GrillasCaja::Boton(this, 9, QStringLiteral("Nuevo"));
    cmdModificar = GrillasCaja::Boton(this, 8);
    ButtonSalir = GrillasCaja::Boton(this, 3);
    auto* botones = new QHBoxLayout;
    // The stretch pushes the buttons to the right, in the order Modificar, Nuevo, Salir.
    botones->addStretch(1);
    for (BtnGeneral* b : {cmdModificar, BntNuevoCliente, ButtonSalir})
        botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(frmCaption);
    todo->addWidget(FlexGrid, 1);
    todo->addLayout(botones);
    resize(1300, 680);

    connect(FlexGrid, &FlexGridReport::DblClk, this, [this] { AbrirFila(FlexGrid->row()); });
    connect(cmdModificar, &BtnGeneral::Click, this, [this] { AbrirFila(FlexGrid->row()); });
    connect(BntNuevoCliente, &BtnGeneral::Click, this, &ListaInfoTerceros::Nuevo);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    Cargar();
}

void ListaInfoTerceros::Cargar()
{
    Recordset rs = m_def.lista();
    // An empty result still shows its field names, as a title row only.
    if (rs.Eof())
        GrillasCaja::Llenar(FlexGrid, rs.Campos(), {});
    else
        FlexGrid->CargarTabla(rs);
    // Widths are applied again after every load, because loading a table can reset the columns.
    for (int c = 0; c < m_def.anchos.size(); ++c)
        FlexGrid->setColWidth(c, m_def.anchos[c]);
    FlexGrid->NombreArchivo = m_def.exportacion;
}

void ListaInfoTerceros::AbrirFila(int fila)
{
    // Row 0 holds the titles, so only rows from 1 up to the last one count.
    if (fila < 1 || fila >= FlexGrid->rows())
        return;
    bool ok = false;
    // The id is read by column name, so column order in the query does not matter.
    const int id = FlexGrid->TextMatrix(fila, QStringLiteral("IDTERCERO")).trimmed().toInt(&ok);
    // Text that is not a number, or an id of 0 or less, opens nothing.
    if (!ok || id <= 0)
        return;
    m_def.abrir(this, id);
    Cargar();
}

void ListaInfoTerceros::Nuevo()
{
    // An id of 0 asks abrir for a blank record; the list reloads afterward to show anything saved.
    m_def.abrir(this, 0);
    Cargar();
}
