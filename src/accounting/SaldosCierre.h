#pragma once
#include <QDate>

// The period closing of the journal Konta, shared by the daily close and the accounting month
// close. Both join the caller's transaction.
namespace SaldosCierre {
// The date's result: one "UTILIDAD DEL EJERCICIO" row crediting the balance of the date's
// postings in classes 4 to 6 (a loss gives a negative credit). It replaces the row an earlier
// close of the same date wrote, so a date holds its result once; none when the date has no
// such postings.
void UtilidadDelEjercicio(const QDate& fecha);
// The balances brought forward of a year up to a month: every "Saldo al cierre ***" row of the
// year's months is rebuilt, one per account and month m, dated the first day of month m + 1, holding in
// CentroCosto the account's Debito − Credito from January to month m.
void SaldosAlCierre(int anio, int mesHasta);
}
