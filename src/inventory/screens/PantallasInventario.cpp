/*
 * Ties the inventory menu option names to the screens they open. Each Opciones::Registrar call
 * stores a name with a factory lambda, and the lambda builds a new screen every time it runs.
 * Several names share one screen class. The names are kept exactly as written, since each one is
 * the name its option is registered under.
 */
#include "inventory/screens/PantallasInventario.h"
#include "inventory/screens/DialogDtllMovInsumo.h"
#include "inventory/screens/DialogInconsistenciasInventario.h"
#include "inventory/screens/DialogKardex.h"
#include "inventory/screens/DialogProduccion.h"
#include "inventory/screens/FrmIInv.h"
#include "inventory/screens/FrmMInventarios.h"
#include "inventory/screens/FrmVerInvt.h"
#include "inventory/screens/dlgCostoEstimado.h"
#include "inventory/screens/frmHistoricoRemisiones.h"
#include "inventory/screens/frmRemision.h"
#include "inventory/screens/frmRemisiones.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasInventario()
{
    // "Moviemiento inventario" and "Consultar Movimientos" both open a new movement dialog.
    Opciones::Registrar(QStringLiteral("Moviemiento inventario"), [] { return new DialogDtllMovInsumo; });
    Opciones::Registrar(QStringLiteral("Consultar Movimientos"), [] { return new DialogDtllMovInsumo; });
    Opciones::Registrar(QStringLiteral("Inconsistencias de Inventario"), [] { return new DialogInconsistenciasInventario; });
    Opciones::Registrar(QStringLiteral("Kardex"), [] { return new DialogKardex; });
    Opciones::Registrar(QStringLiteral("Registrar Produccion"), [] { return new DialogProduccion; });
    Opciones::Registrar(QStringLiteral("Registrar Saldo"), [] { return new FrmIInv; });
    Opciones::Registrar(QStringLiteral("Trasladar Productos"), [] { return new FrmMInventarios; });
    // Both balance names open a FrmVerInvt, the balances screen with its sold-out and
    // shopping-list views.
    Opciones::Registrar(QStringLiteral("Consultar Saldo"), [] { return new FrmVerInvt; });
    Opciones::Registrar(QStringLiteral("Consultar Saldos"), [] { return new FrmVerInvt; });
    Opciones::Registrar(QStringLiteral("Consultar Costos"), [] { return new dlgCostoEstimado; });
    Opciones::Registrar(QStringLiteral("Consultar Remisiones"), [] { return new frmHistoricoRemisiones; });
    Opciones::Registrar(QStringLiteral("Remisiones"), [] { return new frmRemision; });
    Opciones::Registrar(QStringLiteral("Lista de Remisiones"), [] { return new frmRemisiones; });
}
