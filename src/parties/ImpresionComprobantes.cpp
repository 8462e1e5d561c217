/*
 * Gives the one shared table of voucher printers, built on first use and kept for the rest of the
 * run.
 */
#include "parties/ImpresionComprobantes.h"

ImpresionComprobantes& ImpresionComprobantes::Instancia()
{
    static ImpresionComprobantes i;
    return i;
}
