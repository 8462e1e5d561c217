#pragma once
#include <QDate>

// The daily close's period result in the journal Konta (the balances brought forward are
// CierreContable::ArrastrarSaldos). Joins the caller's transaction.
namespace SaldosCierre {
// The date's result: one "UTILIDAD DEL EJERCICIO" row crediting the balance of the date's
// postings in classes 4 to 6 (a loss gives a negative credit). It replaces the row an earlier
// close of the same date wrote, so a date holds its result once; none when the date has no
// such postings.
void UtilidadDelEjercicio(const QDate& fecha);
}
