/*
 * Records the day's production on two tabs. The first is an editable grid where each row is filled
 * by picking an item and typing its quantity; the second is a read-only list of what is still
 * open. A click on a row makes it the grid's current row, and the item search and the quantity
 * editor then write into that row. Pressing Enter on a quantity appends a fresh empty row for the
 * next item. Saving passes every grid row to ProduccionDia::Registrar and closes the window only
 * when it reports success.
 */
#include "inventory/screens/DialogProduccion.h"
#include "inventory/DAO_Inventar.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScroller>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

DialogProduccion::DialogProduccion(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Registro de producción"));
    QFont f = font();
    f.setPointSize(13);
    SSTab = new QTabWidget;
    SSTab->setFont(f);
    SSTab->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 44px; min-width: 160px; }"));
    auto* registro = new QWidget;
    lblCaption[0] = new QLabel(QStringLiteral("Registro de producción"));
    QFont titulo = f;
    titulo.setPointSize(16);
    titulo.setBold(true);
    lblCaption[0]->setFont(titulo);
    lblCaption[1] = new QLabel(QStringLiteral("En  la lista registre todo lo producido durante el dia dando clic en la celda vacia"));
    lblCaption[1]->setFont(f);
    // A header row plus one empty row to click on, across five columns with Costo last.
    MSFlexGrid = new GrillaFlex;
    MSFlexGrid->setCols(5);
    MSFlexGrid->setRows(2);
    const QStringList titulos{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"), QStringLiteral("Medida"),
                              QStringLiteral("Costo")};
    for (int c = 0; c < 5; ++c)
        MSFlexGrid->setTextMatrix(0, c, titulos.at(c));
    EstiloTabla(MSFlexGrid, 12);
    // Costo gets width 0, so it stays hidden while still carrying the cost copied from the
    // selected item.
    const int anchos[] = {1800, 7000, 1800, 2200, 0};
    for (int c = 0; c < 5; ++c)
        MSFlexGrid->setColWidth(c, anchos[c]);
    QScroller::grabGesture(MSFlexGrid->viewport(), QScroller::LeftMouseButtonGesture);
    // Both editors are children of the grid's viewport and stay hidden until placed over a cell,
    // so they scroll and clip with the grid.
    TextNombreInsumo = new TextSearch(MSFlexGrid->viewport());
    TextNombreInsumo->setCaption(QStringLiteral("Nombre Insumo"));
    TextNombreInsumo->hide();
    TextCantidad = new TextValidador(MSFlexGrid->viewport());
    TextCantidad->setTipo(3);
    TextCantidad->hide();
    MSFlexGrid->setRowHeightMin(660);
    auto* lr = new QVBoxLayout(registro);
    lr->addWidget(lblCaption[0]);
    lr->addWidget(lblCaption[1]);
    lr->addWidget(MSFlexGrid, 1);

    fgrConsulta = new FlexGridReport;
    fgrConsulta->setFiltro(false);
    fgrConsulta->BotonImprimir()->hide();
    fgrConsulta->setRowHeightMin(660);
    QScroller::grabGesture(fgrConsulta->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    SSTab->addTab(registro, QStringLiteral("Registro"));
    SSTab->addTab(fgrConsulta, QStringLiteral("Consulta"));

    ButtonGrabar = new BtnGeneral;
    ButtonGrabar->setTipo(1);
    ButtonGrabar->setCaption(QStringLiteral("Guardar"));
    ButtonSalir = new BtnGeneral;
    ButtonSalir->setTipo(3);
    ButtonSalir->setCaption(QStringLiteral("Salir"));
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(ButtonGrabar);
    pie->addWidget(ButtonSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(SSTab, 1);
    l->addLayout(pie);
    resize(1340, 700);

    // TextNombreInsumo_SelectOption reads the item list's columns back in this order: code, name,
    // measure and cost. The cost column, index 3, is hidden in the drop-down.
    Recordset rs = DAO_Inventar().listaInsumosProceso();
    TextNombreInsumo->CargarRecordSet(rs);
    TextNombreInsumo->setColumnaFiltro(1);
    TextNombreInsumo->setColWidth(0, 1400);
    TextNombreInsumo->setColWidth(1, 5000);
    TextNombreInsumo->setColWidth(3, 0);
    CargarProduccionAbierta();

    // The clicked row is shifted by the grid's fixed-row count before MSFlexGrid_Click checks it.
    connect(MSFlexGrid, &QTableWidget::cellClicked, this, [this](int fila, int) { MSFlexGrid_Click(fila + MSFlexGrid->FixedRows()); });
    connect(TextNombreInsumo, &TextSearch::SelectOption, this, [this](QStringList& v) { TextNombreInsumo_SelectOption(v); });
    connect(TextCantidad, &TextValidador::KeyPress, this, &DialogProduccion::TextCantidad_KeyPress);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &DialogProduccion::ButtonGrabar_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

// Rebuilds the Consulta grid from ProduccionDia::ProduccionAbierta. It writes a header row, then
// passes each open entry to AddItem as one tab-joined line in the column order code, name,
// quantity, measure.
void DialogProduccion::CargarProduccionAbierta()
{
    fgrConsulta->Limpiar();
    fgrConsulta->setCols(4);
    fgrConsulta->setRows(1);
    const QStringList titulos{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"), QStringLiteral("Medida")};
    for (int c = 0; c < 4; ++c)
        fgrConsulta->setTextMatrix(0, c, titulos.at(c));
    for (const ProduccionDia::Abierta& a : ProduccionDia::ProduccionAbierta())
        fgrConsulta->AddItem(QStringList{a.Codigo, a.Nombre, a.Cantidad, a.Medida}.join(QLatin1Char('\t')));
    // Widths are scaled by one and a half and applied by column title. For example, 4500 becomes
    // 6750 and 1000 becomes 1500, and integer division drops any remainder.
    const int anchos[] = {1500, 4500, 1000, 1500};
    for (int c = 0; c < 4; ++c)
        fgrConsulta->setColWidth(titulos.at(c), anchos[c] * 3 / 2);
}

// Ignores the header row and any index past the last row. It hides a quantity editor that was left
// open and makes this row and the name column current, so the later selection and Enter write
// here. It then opens the search box over the cell, prefilled with the name already there.
void DialogProduccion::MSFlexGrid_Click(int fila)
{
    if (fila < 1 || fila >= MSFlexGrid->Rows())
        return;
    TextCantidad->hide();
    MSFlexGrid->setRow(fila);
    MSFlexGrid->setCol(1);
    TextNombreInsumo->setText(MSFlexGrid->TextMatrix(fila, 1));
    UbicarEditorCelda(MSFlexGrid, TextNombreInsumo, fila, 1);
}

// Writes the chosen item into the current row: value 0 goes to code, 1 to name, 2 to measure in
// column 3, and 3 to the hidden cost in column 4. Missing values come back empty. It then hides
// the search box and opens the quantity editor on column 2. With no row chosen yet (row below 1),
// nothing happens.
void DialogProduccion::TextNombreInsumo_SelectOption(const QStringList& valores)
{
    const int fila = MSFlexGrid->Row();
    if (fila < 1)
        return;
    MSFlexGrid->setTextMatrix(fila, 0, valores.value(0));
    MSFlexGrid->setTextMatrix(fila, 1, valores.value(1));
    MSFlexGrid->setTextMatrix(fila, 3, valores.value(2));
    MSFlexGrid->setTextMatrix(fila, 4, valores.value(3));
    TextNombreInsumo->hide();
    EditarCelda(MSFlexGrid, TextCantidad, fila, 2);
}

// Only Enter, key code 13, acts; other keys are left to the editor. The key is set to 0 through
// the reference before the quantity is stored.
void DialogProduccion::TextCantidad_KeyPress(int& tecla)
{
    if (tecla != 13)
        return;
    tecla = 0;
    const int fila = MSFlexGrid->Row();
    if (fila >= 1)
        MSFlexGrid->setTextMatrix(fila, 2, TextCantidad->Text());
    TextCantidad->hide();
    // Appending a row after each quantity keeps an empty last row available to click for the next
    // item.
    MSFlexGrid->setRows(MSFlexGrid->Rows() + 1);
}

// Turns every grid row below the header into a ProduccionDia::Fila as raw text, in the column
// order code, name, quantity, measure, cost. Rows left blank are included.
QVector<ProduccionDia::Fila> DialogProduccion::Filas() const
{
    QVector<ProduccionDia::Fila> r;
    for (int i = 1; i < MSFlexGrid->Rows(); ++i)
        r << ProduccionDia::Fila{MSFlexGrid->TextMatrix(i, 0), MSFlexGrid->TextMatrix(i, 1), MSFlexGrid->TextMatrix(i, 2),
                                 MSFlexGrid->TextMatrix(i, 3), MSFlexGrid->TextMatrix(i, 4)};
    return r;
}

// The button is disabled while Registrar runs and re-enabled afterwards, whatever the result. Only
// success closes the window, so on failure the rows stay in place for another try.
void DialogProduccion::ButtonGrabar_Click()
{
    ButtonGrabar->setEnabled(false);
    const bool hecho = ProduccionDia::Registrar(Filas());
    ButtonGrabar->setEnabled(true);
    if (hecho)
        close();
}
