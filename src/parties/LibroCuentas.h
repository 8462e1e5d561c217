#pragma once
// Small shared steps of the third-party classes: nulls, dates as stored, the money texts
// the lists show.
#include "data/Dinero.h"
#include "data/Recordset.h"

#include <QString>
#include <QVariant>

namespace LibroCuentas {
// A null text, for columns left empty.
QVariant Nulo();
// The stored form (yyyy-MM-dd) of a date text in any form the system reads; "" when no date.
QString FechaIso(const QString& texto);
// Money as the lists show it ("$1.234,00").
QString Moneda(Dinero valor);
// The same for a stored value, to the centavo.
QString Moneda(double valor);
// Whole grouped number of a "###,###,###" pattern: zero is an empty text.
QString Patron(double valor);
}
