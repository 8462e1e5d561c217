#pragma once
// The shell's own shared procedures; the general ones (formats, rounding, dates, files and
// processes) are in the ground and come with this header.
#include "data/Utilidades.h"

// Opens the cash drawer wired to the invoice printer ("Imprimir Factura En", else the default
// printer). Raises ErrorImpresora when there is no printer or the pulse cannot be sent.
void AbrirCajon();
