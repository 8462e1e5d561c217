/*
 * A function-local static gives one shared instance, built on first call.
 */
#include "inventory/ImpresionInventario.h"

ImpresionInventario& ImpresionInventario::Instancia()
{
    static ImpresionInventario i;
    return i;
}
