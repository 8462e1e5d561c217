#pragma once
#include "orders/RegistroFactura.h"

#include <QString>

// Undoing the settlement of a paid invoice of the open day: its sale lines go back to their
// table as an open account (keeping the invoice number), with base and tax worked out again from
// the product's tax; its payment rows are kept at 0 under a marked name; every changed row is
// copied first into the audit log as "Factura Reversada"; its discount, withholding, reservation
// deposit and credit entry are undone. One transaction, with the rows it queues for the central
// server; then the reversal copy prints.
namespace ReversionFactura {

// The base and tax of a reversed sale line of that value, as the product's tax row gives them
// under the "Comun" regime ("0", the value, 0 otherwise).
struct Impuesto {
    QString ImpX;
    Dinero BImp;
    Dinero ImpVr;
};
Impuesto ImpuestoLinea(const QString& nombreProducto, Dinero valor);

// Asks, refuses while the table has another open account, asks the justification when the
// settings want one, and reverses. True when the invoice was reversed.
bool Reversar(int idFactura, const RegistroFactura& resumen);

}
