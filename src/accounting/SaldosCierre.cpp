/*
 * Measures debits less credits over a date range with a single sum. Whole calendar months are read
 * from KontaMes, restricted to its Movimiento and Resultado kinds. Any other range is read from
 * the Konta rows themselves, summed through CentavosDiario::Sql, leaving out rows whose Concepto
 * is the close's carry-forward concept.
 */
#include "accounting/SaldosCierre.h"
#include "ledger/CentavosDiario.h"
#include "accounting/CierreContable.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"

Dinero SaldosCierre::Descuadre(const QDate& desde, const QDate& hasta)
{
    // Whole calendar months are read from the journal's monthly sums its writer keeps.
    if (desde.day() == 1 && hasta.addDays(1).day() == 1) {
        // hasta closes a month when the next day is a 1st. From 1 January to 31 March 2024, this
        // reads Mes "2024-01" to "2024-03".
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT SUM(Debito - Credito) AS d FROM KontaMes WHERE Mes >= ? AND Mes <= ? "
                                                       "AND Tipo IN (?, ?)"),
                                        {desde.toString(QStringLiteral("yyyy-MM")), hasta.toString(QStringLiteral("yyyy-MM")),
                                         QString::fromLatin1(DiarioKonta::Movimiento), QString::fromLatin1(DiarioKonta::Resultado)});
        return rs.Eof() ? Dinero() : CentavosDiario::Leer(rs.Field(QStringLiteral("d")));
    }
    // Concepto IS NULL is tested on its own because NULL <> ? is unknown in SQL and would drop
    // rows that have no concept.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT SUM(%1 - %2) AS d FROM Konta WHERE Fecha >= ? AND Fecha <= ? "
                                                   "AND (Concepto IS NULL OR Concepto <> ?)")
                                        .arg(CentavosDiario::Sql(QStringLiteral("Debito")), CentavosDiario::Sql(QStringLiteral("Credito"))),
                                    {desde, hasta, QString::fromLatin1(CierreContable::ConceptoSaldo)});
    return rs.Eof() ? Dinero() : CentavosDiario::Leer(rs.Field(QStringLiteral("d")));
}
