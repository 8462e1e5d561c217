/*
 * Holds the one shared attendance reader, created on first use.
 */
#include "parties/AsistenciaTerceros.h"

AsistenciaTerceros& AsistenciaTerceros::Instancia()
{
    static AsistenciaTerceros a;
    return a;
}
