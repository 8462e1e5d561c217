/*
 * Puts the accounting window under the caption "Contabilidad"; each call of the factory builds a
 * new FrmRMes.
 */
#include "accounting/screens/PantallasContabilidad.h"
#include "accounting/screens/FrmRMes.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasContabilidad()
{
    Opciones::Registrar(QStringLiteral("Contabilidad"), [] { return new FrmRMes; });
}
