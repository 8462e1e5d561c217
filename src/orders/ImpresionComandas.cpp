/*
 * One process-wide table of print slots, built on first call.
 */
#include "orders/ImpresionComandas.h"

ImpresionComandas& ImpresionComandas::Instancia()
{
    static ImpresionComandas i;
    return i;
}
