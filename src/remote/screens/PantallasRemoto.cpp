/*
 * Registers the service wait notice and the two remote dialogs under their names, each with a
 * factory that builds a new dialog.
 */
#include "remote/screens/PantallasRemoto.h"
#include "remote/screens/dlgRedTablet.h"
#include "remote/screens/dlgSoporte.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasRemoto()
{
    RegistrarAvisoServicio();
    Opciones::Registrar(QStringLiteral("dlgRedTablet"), [] { return new dlgRedTablet; });
    Opciones::Registrar(QStringLiteral("dlgSoporte"), [] { return new dlgSoporte; });
}
