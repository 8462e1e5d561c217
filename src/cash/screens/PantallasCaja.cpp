/*
 * Registers each cash screen under its option name with a factory that builds it, after first
 * installing the window that runs the daily close.
 */
#include "cash/screens/PantallasCaja.h"
#include "cash/PanelCaja.h"
#include "cash/screens/DialogEgresos.h"
#include "cash/screens/FrmCaja.h"
#include "cash/screens/FrmCuadreCaja.h"
#include "cash/screens/FrmEntregaDCaja.h"
#include "cash/screens/FrmHistorialEntregas.h"
#include "cash/screens/frmEntregaEfectivo.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasCaja()
{
    RegistrarVentanaCierre();
    Opciones::Registrar(QStringLiteral("Registro y Modificacion de Egresos"), [] { return new DialogEgresos; });
    Opciones::Registrar(QStringLiteral("Movimiento de Caja"), [] { return new FrmCaja; });
    Opciones::Registrar(QStringLiteral("Cuadre de Caja"), [] { return new FrmCuadreCaja; });
    // The count and the history open as modal windows; the other screens are built by plain
    // factories.
    Opciones::Registrar(QStringLiteral("Inventario de Valores en Efectivo"), &Opciones::Modal<FrmEntregaDCaja>);
    // Opened over the modal count: modeless, it would take no touch until the count closed.
    Opciones::Registrar(QStringLiteral("Historial de Entregas"), &Opciones::Modal<FrmHistorialEntregas>);
    Opciones::Registrar(QStringLiteral("Traslado de Efectivo"), [] { return new frmEntregaEfectivo; });
}
