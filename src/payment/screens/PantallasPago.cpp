/*
 * Fills the neighbour dialogs' slots with this folder's payment control, invoice query and party
 * picker, then registers five captions with the screens they open.
 */
#include "payment/screens/PantallasPago.h"
#include "data/Enlaces.h"
#include "parties/screens/DialogosVecinos.h"
#include "parties/screens/DialogClienteFactura.h"
#include "payment/screens/DialogHistoricoFacturas.h"
#include "payment/screens/FrmCFacturas.h"
#include "payment/screens/ctlPosPago.h"
#include "payment/screens/dlgCuentaPersonal.h"
#include "payment/screens/frmCreditos.h"
#include "payment/screens/frmRPrePago.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasPago()
{
    auto& v = DialogosVecinos::Instancia();
    // The payment control is built on whatever parent the caller passes.
    Enlaces::Poner(v.CrearControlPago, [](QWidget* p) -> ControlPago* { return new ctlPosPago(p); }, "DialogosVecinos::CrearControlPago");
    Enlaces::Poner(v.ListaFacturas, [](QWidget* p) {
        // The query runs modally on the stack, so the slot returns only once the dialog is closed.
        FrmCFacturas d(p);
        d.exec();
    }, "DialogosVecinos::ListaFacturas");
    // The delivery dialog's "Agregar Cliente" picks or registers the party here.
    Enlaces::Poner(v.SeleccionTerceros, &DialogClienteFactura::Seleccionar, "DialogosVecinos::SeleccionTerceros");
    // These screens are made without a parent; "Consulta Facturas" goes through Opciones::Modal
    // with its own dialog type.
    Opciones::Registrar(QStringLiteral("Historico de Facturas"), [] { return new DialogHistoricoFacturas; });
    Opciones::Registrar(QStringLiteral("Consulta Facturas"), &Opciones::Modal<FrmCFacturas>);
    Opciones::Registrar(QStringLiteral("Consultar Cuenta Personal"), [] { return new dlgCuentaPersonal; });
    Opciones::Registrar(QStringLiteral("Abono Pre-Pago"), [] { return new frmRPrePago; });
    Opciones::Registrar(QStringLiteral("Ventas a Credito"), [] { return new frmCreditos; });
}
