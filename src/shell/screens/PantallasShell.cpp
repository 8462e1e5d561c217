#include "shell/screens/PantallasShell.h"
#include "data/Enlaces.h"
#include "shell/screens/FrmAcceso.h"
#include "shell/screens/FrmClave.h"
#include "shell/screens/Frmmesero.h"
#include "shell/screens/MDIForm1.h"
#include "shell/screens/RegistroOpcion.h"
#include "shell/screens/frmConfigAccesos.h"

void RegistrarPantallasShell()
{
    // Start-up ends by showing the log-in screen in the main window.
    Enlaces::Marcar("MDIForm1::RegistrarInicioSesion");
    MDIForm1::RegistrarInicioSesion(&Frmmesero::MostrarEn);
    Opciones::Registrar(QStringLiteral("Usuarios"), [] { return new FrmAcceso; });
    Opciones::Registrar(QStringLiteral("Cambio de Contraseña"), [] { return new FrmClave; });
    Opciones::Registrar(QStringLiteral("Configurar Accesos"), [] { return new frmConfigAccesos; });
}
