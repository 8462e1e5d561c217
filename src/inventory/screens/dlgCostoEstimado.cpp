/*
 * Lists each raw material's code, name and three costs in a filterable grid, and lets the
 * estimated cost be typed in place. The list is loaded once, when the dialog is built. Selecting a
 * row opens the grid's edit box over the "costo Estimado" column. Enter in that box saves the
 * row's code and typed cost through ListaCostos. When the save succeeds, the box moves to the next
 * row, so costs are entered one row after another.
 */
#include "inventory/screens/dlgCostoEstimado.h"
#include "inventory/ListaCostos.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"

#include <QHBoxLayout>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

dlgCostoEstimado::dlgCostoEstimado(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lista Costo de venta"));
    fgrListaCostos = new FlexGridReport;
    // The grid has its filter on and no print button, and dragging with a finger scrolls it.
    fgrListaCostos->setFiltro(true);
    fgrListaCostos->BotonImprimir()->hide();
    fgrListaCostos->setRowHeightMin(660);
    fgrListaCostos->setTipoTextPivote(3);
    QScroller::grabGesture(fgrListaCostos->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    btnCerrar = new BtnGeneral;
    btnCerrar->setTipo(3);
    btnCerrar->setCaption(QStringLiteral("Salir"));
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(btnCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(fgrListaCostos, 1);
    l->addLayout(pie);
    resize(1100, 700);

    connect(fgrListaCostos, &FlexGridReport::SelectRow, this, &dlgCostoEstimado::fgrListaCostos_SelectRow);
    connect(fgrListaCostos, &FlexGridReport::TextPivoteKeyPress, this, &dlgCostoEstimado::fgrListaCostos_TextPivoteKeyPress);
    // Exporting passes the title in by reference, and this handler fills it in.
    connect(fgrListaCostos, &FlexGridReport::SolicitudExportar, this, [](QString& titulo) { titulo = QStringLiteral("Lista de costos"); });
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    CargarListaCostos();
}

void dlgCostoEstimado::CargarListaCostos()
{
    // The grid is rebuilt from scratch: five columns and one title row, then one row per
    // ListaCostos entry, with the entry's values joined by tabs for AddItem.
    fgrListaCostos->Limpiar();
    fgrListaCostos->setCols(5);
    fgrListaCostos->setRows(1);
    const QStringList titulos{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Costo UEPS"), QStringLiteral("Costo Promedio"),
                              QStringLiteral("Costo estimado")};
    for (int c = 0; c < titulos.size(); ++c)
        fgrListaCostos->setTextMatrix(0, c, titulos.at(c));
    for (const QStringList& f : ListaCostos::Filas())
        fgrListaCostos->AddItem(f.join(QLatin1Char('\t')));
    fgrListaCostos->FormatoTabla();
    fgrListaCostos->setColWidth(1, 6000);
    for (int c : {2, 3, 4})
        fgrListaCostos->setColWidth(c, 2200);
}

namespace dlg_costo_estimado {

// The box opens over the cost with it selected, so what is typed replaces it.
void editar(FlexGridReport* g)
{
    g->UbicarTextBox(QStringLiteral("costo Estimado"));
    g->TextPivote()->SeleccionarTodo();
}

} // namespace dlg_costo_estimado

void dlgCostoEstimado::fgrListaCostos_SelectRow()
{
    dlg_costo_estimado::editar(fgrListaCostos);
}

// Only Enter (key 13) saves. A row below 1 is the title row or no row at all, so nothing is saved.
void dlgCostoEstimado::fgrListaCostos_TextPivoteKeyPress(int& tecla)
{
    if (tecla != 13)
        return;
    const int fila = fgrListaCostos->row();
    if (fila < 1)
        return;
    if (!ListaCostos::GuardarEstimado(fgrListaCostos->TextMatrix(fila, "Codigo"), fgrListaCostos->TextMatrix(fila, "Costo estimado"))) {
        // The cost is typed again on the same row.
        fgrListaCostos->setRow(fila);
        dlg_costo_estimado::editar(fgrListaCostos);
        return;
    }
    // The box only moves on while a next row exists. For example, with rows() = 4 (titles plus
    // three costs), Enter on row 3 saves and leaves the box closed.
    if (fila + 1 < fgrListaCostos->rows()) {
        fgrListaCostos->setRow(fila + 1);
        dlg_costo_estimado::editar(fgrListaCostos);
    }
}
