/*
 * Builds the service-times screen from two tabs. The "Hoy" tab holds a grid that is filled from
 * the orders DAO when the window is built. The "Historico" tab gets its date editors, query button
 * and grid from ControlesPersonal::PestanaHistorica. Consultar reads the two dates, loads the
 * ledger DAO's result for that range and names the export after the range. Both loads go through
 * cargar.
 */
#include "staff/screens/frmTiemposServicio.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "staff/screens/ControlesPersonal.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace frm_tiempos_servicio {

// The grid is always emptied first, so an empty result shows a blank grid instead of the previous
// load; CargarTabla is reached only when there is at least one record.
void cargar(FlexGridReport* g, Recordset rs)
{
    g->Limpiar();
    if (rs.RecordCount() > 0)
        g->CargarTabla(rs);
}

} // namespace frm_tiempos_servicio

frmTiemposServicio::frmTiemposServicio(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tiempos de Servicio"));
    const QDate hoy = ControlesPersonal::FechaInicial();
    fgrServicioHoy = new FlexGridReport;
    fgrServicioHoy->setFiltro(false);
    ControlesPersonal::Arrastrable(fgrServicioHoy);
    // The historic tab is built before the connect below, which uses cmdConsultar, and before
    // Consultar, which reads the two date editors.
    auto* historia = ControlesPersonal::PestanaHistorica(hoy, dtpFechaInicial, dtpFechaFinal, cmdConsultar, frgServicioHistorico);
    SSTab = new QTabWidget;
    SSTab->addTab(fgrServicioHoy, QStringLiteral("Hoy"));
    SSTab->addTab(historia, QStringLiteral("Historico"));
    cmdCerrar = new BtnGeneral;
    cmdCerrar->setTipo(3);
    cmdCerrar->setMinimumSize(140, 64);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(ControlesPersonal::Descripcion(
        QStringLiteral("Muestra el tiempo en minutos maximo, minimo y promedio desde que se registro el pedido hasta que fue despachado de cocina")));
    todo->addWidget(SSTab, 1);
    todo->addWidget(cmdCerrar, 0, Qt::AlignRight);

    connect(cmdConsultar, &BtnGeneral::Click, this, &frmTiemposServicio::Consultar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    resize(1000, 650);
    // Only today's tab is filled on opening; the historic grid stays empty until the query button
    // is pressed.
    CargarTiemposHoy();
}

void frmTiemposServicio::CargarTiemposHoy()
{
    frm_tiempos_servicio::cargar(fgrServicioHoy, DAO_Comandas().getTiemposServicioRs());
    fgrServicioHoy->NombreArchivo = QStringLiteral("Tiempos de Servicio de hoy");
}

void frmTiemposServicio::Consultar()
{
    const QDate desde = dtpFechaInicial->date(), hasta = dtpFechaFinal->date();
    frm_tiempos_servicio::cargar(frgServicioHistorico, Dao_ConGen().getTiemposServicioRs(desde, hasta));
    // Both ends of the range are formatted as day/month/year, so the file name of an export names
    // the exact closed days it covers.
    frgServicioHistorico->NombreArchivo = QStringLiteral("Tiempos de Servicio del %1 al %2")
                                              .arg(desde.toString(QStringLiteral("dd/MM/yyyy")), hasta.toString(QStringLiteral("dd/MM/yyyy")));
}
