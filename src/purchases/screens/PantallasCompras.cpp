/*
 * Registers the purchases screens. The supplier-invoice print hook is registered first. Then four
 * menu titles are registered, each with a factory: three create a new screen and "Compras y
 * Gastos" goes through Opciones::Modal<FrmCCyGG>.
 */
#include "purchases/screens/PantallasCompras.h"
#include "purchases/screens/DialogCostosyUtilidades.h"
#include "purchases/screens/DialogCyG.h"
#include "purchases/screens/FrmCCyGG.h"
#include "purchases/screens/frmComprasProveedor.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasCompras()
{
    RegistrarLibroFacturaCompra();
    Opciones::Registrar(QStringLiteral("Costo de Venta"), [] { return new DialogCostosyUtilidades; });
    Opciones::Registrar(QStringLiteral("Comprar"), [] { return new DialogCyG; });
    Opciones::Registrar(QStringLiteral("Compras y Gastos"), &Opciones::Modal<FrmCCyGG>);
    Opciones::Registrar(QStringLiteral("Relación Insumo - Proveedor"), [] { return new frmComprasProveedor; });
}
