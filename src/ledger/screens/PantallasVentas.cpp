/*
 * Registers each sales screen under its menu option name. Each factory creates a new window,
 * except "Estado Ventas", which goes through Opciones::Modal<DialogVentas>.
 */
#include "ledger/screens/PantallasVentas.h"
#include "ledger/screens/DialogUnidadesVendidas.h"
#include "ledger/screens/DialogVentas.h"
#include "ledger/screens/FrmEVentas.h"
#include "ledger/screens/FrmRVentas.h"
#include "ledger/screens/frmExportacionVentas.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasVentas()
{
    Opciones::Registrar(QStringLiteral("Ventas"), [] { return new FrmEVentas; });
    Opciones::Registrar(QStringLiteral("Resumen Ventas"), [] { return new FrmRVentas; });
    Opciones::Registrar(QStringLiteral("Relacion para exportación"), [] { return new frmExportacionVentas; });
    Opciones::Registrar(QStringLiteral("Estado Ventas"), &Opciones::Modal<DialogVentas>);
    Opciones::Registrar(QStringLiteral("Movimiento Mensual"), [] { return new DialogUnidadesVendidas; });
}
