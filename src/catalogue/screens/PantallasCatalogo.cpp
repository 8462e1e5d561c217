/*
 * Registers the product catalogue screen under the "Productos" option.
 */
#include "catalogue/screens/PantallasCatalogo.h"
#include "catalogue/screens/dlgProductos.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasCatalogo()
{
    Opciones::Registrar(QStringLiteral("Productos"), [] { return new dlgProductos; });
}
