#pragma once
#include "data/Dinero.h"

#include <QDate>

// How far the journal Konta is from balancing over a period, for the month close to tell the
// person (the close's own postings always balance; rows older versions wrote, or typed by hand,
// may not). Joins the caller's transaction.
namespace SaldosCierre {
// Debits less credits of the journal's postings dated from `desde` to `hasta`, both included,
// to the cent; the carry-forward rows are left out. 0 when the journal balances.
Dinero Descuadre(const QDate& desde, const QDate& hasta);
}
