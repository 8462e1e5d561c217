#pragma once
// The document of goods received from a third party or sent to one, from the open day's stock
// movements: number, date, the party (or its branch) as origin or destination, one line per
// product with quantity and unit, and the receiver's signature line.
#include "parties/RegistroTercero.h"
#include "printing/pos/DocumentoPos.h"

class RemisionInsumos {
public:
    // recibo: goods received ("Recibo"); else sent ("Remision"). False without a printer.
    bool Imprimir(int numero, const RegistroTercero& tercero, bool recibo);
    DocumentoPos Documento(int numero, const RegistroTercero& tercero, bool recibo);
};
