#include "accounting/SaldosCierre.h"
#include "accounting/CierreContable.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"

double SaldosCierre::Descuadre(const QDate& desde, const QDate& hasta)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT SUM(COALESCE(Debito, 0) - COALESCE(Credito, 0)) AS d FROM Konta WHERE Fecha >= ? AND Fecha <= ? "
        "AND (Concepto IS NULL OR Concepto <> ?)"), {desde, hasta, QString::fromLatin1(CierreContable::ConceptoSaldo)});
    return rs.Eof() ? 0 : RedondearPar(rs.Doble(QStringLiteral("d")), 2);
}
