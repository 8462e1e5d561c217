/*
 * Registers the password-change and access-configuration screens by caption; each factory builds a
 * new screen on every call.
 */
#include "shell/screens/PantallasShell.h"
#include "shell/screens/FrmClave.h"
#include "shell/screens/RegistroOpcion.h"
#include "shell/screens/frmConfigAccesos.h"

void RegistrarPantallasShell()
{
    Opciones::Registrar(QStringLiteral("Cambio de Contraseña"), [] { return new FrmClave; });
    Opciones::Registrar(QStringLiteral("Configurar Accesos"), [] { return new frmConfigAccesos; });
}
