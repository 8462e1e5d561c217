#pragma once
#include "data/Recordset.h"
#include "orders/PreciosEnMemoria.h"
#include "orders/RegistroComanda.h"

#include <QString>
#include <QVector>

// The lines of an account's bill as the order store reads them, shared by its readers: the
// bill's own query and the summaries built from rows already in hand.
namespace lineas_cuenta {

// The bill line of the recordset's current COMANDAS row, its product's category given; a price
// replaced in memory takes the place of the stored one.
RegistroComanda Linea(const Recordset& rs, const QString& categoria, const PreciosEnMemoria* precios);

// One line per product name, code, tax and category, in the order they first appear; the
// first (empty) line stays first.
QVector<RegistroComanda> Agrupar(const QVector<RegistroComanda>& lineas);

} // namespace lineas_cuenta
