#pragma once
#include <QString>
#include <QVariant>

// Product and supply codes have one form everywhere: the decimal digits of the whole number,
// without blanks or leading zeros, stored as text in PRODUCTOS.CodigoAB, INSUMOS.Codigo and
// Padre, RZS.IdProducto and IdInsumo. Values coming from elsewhere (numbers, typed text,
// spreadsheet cells) are brought to that form here and nowhere else.
namespace CodigoCatalogo {
// The stored form of a value: a whole number or a text of digits becomes its digits without
// leading zeros ("0" stays "0"); a null or blank value gives ""; any other text comes back
// trimmed, unchanged, so that it simply finds nothing.
QString Normalizar(const QVariant& v);
// True for a text of digits (the stored form of a real code, "0" excluded).
bool EsCodigo(const QString& codigo);
// The numeric value of a code, 0 when it is none.
qlonglong Numero(const QString& codigo);
}
