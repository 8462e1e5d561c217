// The panel's two closes run the daily close under a window that shows each step and takes
// every touch meanwhile, so nothing else is pressed while the close's transaction is open.
#include "cash/CierreDiario.h"
#include "cash/PanelCaja.h"
#include "cash/screens/PantallasCaja.h"
#include "data/Enlaces.h"
#include "data/VariablesEntorno.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace ventana_cierre {

bool cerrar(bool parcial, const QDate& fecha)
{
    QProgressDialog ventana;
    ventana.setWindowTitle(parcial ? QStringLiteral("Cierre Parcial") : QStringLiteral("Cierre Final"));
    ventana.setWindowModality(Qt::ApplicationModal);
    ventana.setCancelButton(nullptr);
    ventana.setRange(0, 45);
    ventana.setMinimumDuration(0);
    ventana.setMinimumSize(640, 160);
    QFont f = ventana.font();
    f.setPointSize(14);
    ventana.setFont(f);
    ventana.setLabelText(QStringLiteral("Espere...."));
    ventana.show();
    CierreDiario cierre(parcial, fecha);
    cierre.LiquidarComisiones = ajustes().cierre.LiquidarComisionCierre || ajustes().identidad.ModoFuncionamiento == 3;
    cierre.Progreso = [&](const QString& paso) {
        ventana.setValue(std::min(ventana.value() + 1, ventana.maximum()));
        ventana.setLabelText(paso + QStringLiteral("..."));
        // Paint only: touches wait, and timers that write wait for the transaction to end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return cierre.Ejecutar();
}

} // namespace ventana_cierre

void RegistrarVentanaCierre()
{
    Enlaces::Poner(PanelCaja::ProcedimientoCierre(), ventana_cierre::cerrar, "PanelCaja::ProcedimientoCierre");
}
