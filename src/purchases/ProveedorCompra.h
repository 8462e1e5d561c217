#pragma once
#include "parties/RegistroTercero.h"

#include <QString>

// The supplier of a purchase invoice, found by the name typed or by a document, converted into
// a supplier or registered on the spot, after the person's answers.
namespace ProveedorCompra {

enum class Paso {
    Elegido,      // the supplier is known: the invoice number follows
    Documento,    // no party has that name: the document is asked for
    Sigue,        // nothing changes (the person said no, or may not register suppliers)
    Reiniciar,    // the person declined: the window starts again
    Invalido,     // the document is not valid (already told)
};

// The party of the list's row (its id).
Paso PorLista(int idTercero, RegistroTercero& t);
// Enter on a typed name: only for users with "Registrar Proveedores". The party whose name
// equals it (any case) becomes a supplier if the person agrees; none, the document is asked.
Paso PorNombre(const QString& nombre, RegistroTercero& t);
// Enter on a document: its party is renamed to the typed name and made a supplier, or a new
// supplier is registered with it, each when the person agrees.
Paso PorDocumento(const QString& documento, const QString& nombre, RegistroTercero& t);
// "Name\r\nDocument", as the window shows the chosen supplier.
QString Rotulo(const RegistroTercero& t);

} // namespace ProveedorCompra
