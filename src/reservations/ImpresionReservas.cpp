/*
 * Gives the single shared ImpresionReservas, built on first call.
 */
#include "reservations/ImpresionReservas.h"

ImpresionReservas& ImpresionReservas::Instancia()
{
    static ImpresionReservas i;
    return i;
}
