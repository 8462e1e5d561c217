#pragma once
// The document of goods received from a third party or sent to one, from the open day's stock
// movements: number, date, the party (or its branch) as origin or destination, one line per
// product with quantity and unit, and the receiver's signature line.
#include "parties/RegistroTercero.h"
#include "pos_printing/DocumentoPos.h"

class RemisionInsumos {
public:
    // recibo: goods received ("Recibo"); else sent ("Remision"). hoy: the lines are read from the
    // open day, else from history (a document of an earlier day). False without a printer.
    bool Imprimir(int numero, const RegistroTercero& tercero, bool recibo, bool hoy = true);
    DocumentoPos Documento(int numero, const RegistroTercero& tercero, bool recibo, bool hoy = true);
};

// Puts the printed remission and its workbook in place of the notes the remission screens take
// (the program does it at start).
void RegistrarImpresionRemision();
