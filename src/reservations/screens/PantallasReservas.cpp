/*
 * Registers the reservations screen under the option name "Reservas", building a new FrmReservas
 * each time it is opened.
 */
#include "reservations/screens/PantallasReservas.h"
#include "reservations/screens/FrmReservas.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasReservas()
{
    Opciones::Registrar(QStringLiteral("Reservas"), [] { return new FrmReservas; });
}
