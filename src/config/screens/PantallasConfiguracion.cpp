/*
 * Registers the "Configuracion General" option with a factory that creates a new
 * DialogConfiguracion on each call.
 */
#include "config/screens/PantallasConfiguracion.h"
#include "config/screens/DialogConfiguracion.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasConfiguracion()
{
    Opciones::Registrar(QStringLiteral("Configuracion General"), [] { return new DialogConfiguracion; });
}
