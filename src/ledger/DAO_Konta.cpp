#include "ledger/DAO_Konta.h"
#include "data/Busqueda.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Konta::CuentasArbolPuc(const QString& prefijo)
{
    return ConnAdmin->Query(QStringLiteral("SELECT codigo, nombre FROM PUC WHERE ") + Busqueda::Condicion({QStringLiteral("CAST(codigo AS TEXT)")})
                                + QStringLiteral(" ORDER BY CAST(codigo AS TEXT)"),
                            {Busqueda::EmpiezaCon(prefijo)});
}

Recordset DAO_Konta::getComprobante(const QDate& fecha)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Fecha AS FECHA, Codigo AS CODIGO, Concepto AS CONCEPTO, SUM(Debito) AS \"Débito\", SUM(Credito) AS \"Crédito\" FROM Konta "
        "WHERE Fecha = ? GROUP BY Concepto, Codigo, Fecha ORDER BY Codigo, Concepto"),
                            {fecha});
}
