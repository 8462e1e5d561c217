#include "accounting/SaldosCierre.h"
#include "ledger/CentavosDiario.h"
#include "accounting/CierreContable.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"

Dinero SaldosCierre::Descuadre(const QDate& desde, const QDate& hasta)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT SUM(%1 - %2) AS d FROM Konta WHERE Fecha >= ? AND Fecha <= ? "
                                                   "AND (Concepto IS NULL OR Concepto <> ?)")
                                        .arg(CentavosDiario::Sql(QStringLiteral("Debito")), CentavosDiario::Sql(QStringLiteral("Credito"))),
                                    {desde, hasta, QString::fromLatin1(CierreContable::ConceptoSaldo)});
    return rs.Eof() ? Dinero() : CentavosDiario::Leer(rs.Field(QStringLiteral("d")));
}
