#pragma once
// The receipt of a supplier invoice registered in the open day: its lines with quantities and
// line totals, the invoice total, its number and the supplier.
#include "pos_printing/DocumentoPos.h"

#include <QString>

class ReciboCompra {
public:
    // False without a printer, or when the invoice has no line in the open day (historica
    // reads nothing: no history source exists for it).
    bool Imprimir(const QString& idFactura, int idTercero, bool historica = false);
    // Empty when the invoice has no line.
    DocumentoPos Documento(const QString& idFactura, int idTercero);
};
