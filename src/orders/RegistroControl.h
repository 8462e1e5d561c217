#pragma once
#include <QString>

// The order table's control row: one row that keeps what outlives the day (the working date,
// the order-ticket and invoice counters, the opening cash). The purchases' table keeps a row by
// the same name that its close leaves in place.
namespace RegistroControl {
// Its name as stored in NombreProducto.
const QString& Nombre();
// The condition that picks it, for a statement's WHERE: "NombreProducto = '…'".
const QString& Condicion();
}
