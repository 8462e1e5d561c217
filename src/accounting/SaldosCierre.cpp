#include "accounting/SaldosCierre.h"
#include "accounting/CierreContable.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"

Dinero SaldosCierre::Descuadre(const QDate& desde, const QDate& hasta)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT SUM(COALESCE(Debito, 0) - COALESCE(Credito, 0)) AS d FROM Konta WHERE Fecha >= ? AND Fecha <= ? "
        "AND (Concepto IS NULL OR Concepto <> ?)"), {desde, hasta, QString::fromLatin1(CierreContable::ConceptoSaldo)});
    return rs.Eof() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("d")));
}
