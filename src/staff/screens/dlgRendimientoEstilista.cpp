/*
 * Shows stylist performance in two tabs. "Consulta Hoy" builds rows from Dao_Pw().getValorTurnosRs
 * through FilasHoy. "Consulta historica" builds rows from DAO_Comisiones between two dates through
 * FilasHistorico. Both go through llenar, which turns FilaReporte rows into an in-memory recordset
 * and styles each row by its type. Selecting a row in today's grid looks up that row's hidden ID
 * and shows its cost detail in a side panel.
 */
#include "staff/screens/dlgRendimientoEstilista.h"
#include "data/TablaCruzada.h"
#include "data/VariablesEntorno.h"
#include "shell/Dao_Pw.h"
#include "staff/DAO_Comisiones.h"
#include "staff/RendimientoEstilista.h"
#include "staff/screens/ControlesPersonal.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dlg_rendimiento_estilista {

// Shading for total rows.
const QColor GrisTotal(0xE0, 0xE0, 0xE0);

// The rows into the grid: person rows bold and larger, total rows shaded.
void llenar(FlexGridReport* g, const QStringList& titulos, const QVector<RendimientoEstilista::FilaReporte>& filas, int columnaNombre)
{
    // The grid is cleared and renamed before the empty check, so an empty result leaves an empty
    // grid under the same file name.
    g->Limpiar();
    g->NombreArchivo = QStringLiteral("Rendimiento estilista");
    if (filas.isEmpty())
        return;
    QVector<QVariantList> datos;
    for (const auto& f : filas) {
        QVariantList v;
        // Each cell string becomes one QVariant of the recordset row.
        for (const QString& c : f.celdas)
            v << c;
        datos << v;
    }
    Recordset rs = RecordsetMemoria(titulos, datos);
    g->CargarTabla(rs);
    for (int i = 0; i < filas.size(); ++i) {
        // Row 0 is the header, so filas[0] lands on grid row 1.
        const int fila = i + 1;
        if (filas[i].tipo == RendimientoEstilista::TipoFila::Total) {
            g->PintarFila(fila, GrisTotal);
        } else if (filas[i].tipo == RendimientoEstilista::TipoFila::Empleado) {
            // setRow and setCol pick the cell that the two font calls then change, so only the
            // name column of a person row becomes bold and larger.
            g->setRow(fila);
            g->setCol(columnaNombre);
            g->setCellFontBold(true);
            g->setCellFontSize(12);
        }
    }
    g->FormatoTabla();
}

} // namespace dlg_rendimiento_estilista

namespace dre = dlg_rendimiento_estilista;

dlgRendimientoEstilista::dlgRendimientoEstilista(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Rendimiento Estilista"));
    const QDate hoy = ControlesPersonal::FechaInicial();
    fgrRendimiento = new FlexGridReport;
    fgrRendimiento->setFiltro(false);
    ControlesPersonal::Arrastrable(fgrRendimiento);
    pcxDetalleCuenta = new ControlPanelXP;
    pcxDetalleCuenta->setCaption(QStringLiteral("DETALLE CUENTA"));
    pcxDetalleCuenta->setCanExpand(false);
    pcxDetalleCuenta->setSizeHeight(6000);   // the add-ons list and its close button
    msgDetalleCostos = new QTableWidget(0, 3);
    msgDetalleCostos->setHorizontalHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Cantidad"), QStringLiteral("Valor")});
    msgDetalleCostos->setColumnWidth(0, 200);
    msgDetalleCostos->horizontalHeader()->setStretchLastSection(true);
    ControlesPersonal::Arrastrable(msgDetalleCostos);
    cmdCerrarPanel = new BtnGeneral;
    cmdCerrarPanel->setTipo(3);
    cmdCerrarPanel->setMinimumSize(120, 56);
    auto* panel = new QVBoxLayout(pcxDetalleCuenta);
    panel->setContentsMargins(8, 34, 8, 8);
    panel->addWidget(msgDetalleCostos, 1);
    panel->addWidget(cmdCerrarPanel, 0, Qt::AlignRight);
    pcxDetalleCuenta->setFixedWidth(420);
    // Hidden until a chosen row has detail to show.
    pcxDetalleCuenta->hide();

    auto* hoyPestana = new QWidget;
    auto* hoyLayout = new QVBoxLayout(hoyPestana);
    hoyLayout->addWidget(ControlesPersonal::Descripcion(
        QStringLiteral("Muestra la relacion de las ventas por cada estilista restando los implementos utilizados para el trabajo")));
    auto* hoyFila = new QHBoxLayout;
    hoyFila->addWidget(fgrRendimiento, 1);
    hoyFila->addWidget(pcxDetalleCuenta, 0, Qt::AlignTop);
    hoyLayout->addLayout(hoyFila, 1);

    // PestanaHistorica sets dtpFechaInicial, dtpFechaFinal, cmdConsultar and fgrHistorico, which
    // the connect below and ConsultarHistorico use, so it must run first.
    auto* historia = ControlesPersonal::PestanaHistorica(hoy, dtpFechaInicial, dtpFechaFinal, cmdConsultar, fgrHistorico);

    SSTab = new QTabWidget;
    SSTab->addTab(hoyPestana, QStringLiteral("Consulta Hoy"));
    SSTab->addTab(historia, QStringLiteral("Consulta historica"));
    cmdCerrar = new BtnGeneral;
    cmdCerrar->setTipo(3);
    cmdCerrar->setMinimumSize(140, 64);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(SSTab, 1);
    todo->addWidget(cmdCerrar, 0, Qt::AlignRight);

    connect(cmdConsultar, &BtnGeneral::Click, this, &dlgRendimientoEstilista::ConsultarHistorico);
    connect(fgrRendimiento, &FlexGridReport::SelectRow, this, [this] { MostrarDetalle(fgrRendimiento->row()); });
    // Closing the panel only hides it; its table keeps the last detail.
    connect(cmdCerrarPanel, &BtnGeneral::Click, pcxDetalleCuenta, &QWidget::hide);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    resize(1250, 720);
    // Only today's report loads at opening; the history waits for Consultar.
    CargarRendimientoHoy();
}

void dlgRendimientoEstilista::CargarRendimientoHoy()
{
    // In today's layout the name sits in column 1, while the history uses column 0.
    dre::llenar(fgrRendimiento, RendimientoEstilista::TitulosHoy(), RendimientoEstilista::FilasHoy(Dao_Pw().getValorTurnosRs()),
                1);
    // Widths are set only when there is a data row past the header. Width 0 hides ID while
    // MostrarDetalle still reads it by name.
    if (fgrRendimiento->rows() > 1) {
        fgrRendimiento->setColWidth(QStringLiteral("Nombre"), 3800);
        fgrRendimiento->setColWidth(QStringLiteral("Cnt"), 750);
        fgrRendimiento->setColWidth(QStringLiteral("ID"), 0);
    }
}

void dlgRendimientoEstilista::ConsultarHistorico()
{
    Recordset rs = DAO_Comisiones().getComisionesHistoricasRs(dtpFechaInicial->date(), dtpFechaFinal->date());
    dre::llenar(fgrHistorico, RendimientoEstilista::TitulosHistorico(), RendimientoEstilista::FilasHistorico(rs), 0);
    if (fgrHistorico->rows() > 1)
        fgrHistorico->setColWidth(QStringLiteral("Nombre"), 3800);
}

void dlgRendimientoEstilista::MostrarDetalle(int fila)
{
    // The header row, or any row out of range, gives an empty id.
    const QString id = fila >= 1 && fila < fgrRendimiento->rows() ? fgrRendimiento->TextMatrix(fila, QStringLiteral("ID")) : QString();
    const QVector<QStringList> detalle = RendimientoEstilista::DetalleCostos(id);
    ControlesPersonal::LlenarTabla(msgDetalleCostos, detalle);
    // The panel shows only when DetalleCostos returns rows, so a row without detail hides it
    // again.
    pcxDetalleCuenta->setVisible(!detalle.isEmpty());
}
