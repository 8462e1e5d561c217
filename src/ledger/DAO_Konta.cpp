#include "ledger/DAO_Konta.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Konta::CuentasArbolPuc(const QString& prefijo)
{
    QString patron = prefijo;
    patron.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('%'), QLatin1String("\\%")).replace(QLatin1Char('_'), QLatin1String("\\_"));
    return ConnAdmin->Query(QStringLiteral(
        "SELECT codigo, nombre FROM PUC WHERE CAST(codigo AS TEXT) LIKE ? ESCAPE '\\' ORDER BY CAST(codigo AS TEXT)"),
                            {patron + QLatin1Char('%')});
}

Recordset DAO_Konta::getComprobante(const QDate& fecha)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Fecha AS FECHA, Codigo AS CODIGO, Concepto AS CONCEPTO, SUM(Debito) AS \"Débito\", SUM(Credito) AS \"Crédito\" FROM Konta "
        "WHERE Fecha = ? GROUP BY Concepto, Codigo, Fecha ORDER BY Codigo, Concepto"),
                            {fecha});
}
