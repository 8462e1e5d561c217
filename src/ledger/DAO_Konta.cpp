/*
 * Reads the chart of accounts and the journal. The prefix search is built through Busqueda. The
 * voucher is summed in whole centavos in SQL and then turned back into money fields.
 */
#include "ledger/DAO_Konta.h"
#include "data/Busqueda.h"
#include "data/TablaCruzada.h"
#include "data/clsConnAdmin.h"
#include "ledger/CentavosDiario.h"

Recordset DAO_Konta::CuentasArbolPuc(const QString& prefijo)
{
    // The code is cast to text so the match and the order are textual: "1" comes before "11", and
    // "11" comes before "1105".
    return ConnAdmin->Query(QStringLiteral("SELECT codigo, nombre FROM PUC WHERE ") + Busqueda::Condicion({QStringLiteral("CAST(codigo AS TEXT)")})
                                + QStringLiteral(" ORDER BY CAST(codigo AS TEXT)"),
                            {Busqueda::EmpiezaCon(prefijo)});
}

Recordset DAO_Konta::getComprobante(const QDate& fecha)
{
    const Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Fecha AS FECHA, Codigo AS CODIGO, Concepto AS CONCEPTO, SUM(%1) AS \"Débito\", SUM(%2) AS \"Crédito\" FROM Konta "
        "WHERE Fecha = ? GROUP BY Concepto, Codigo, Fecha ORDER BY Codigo, Concepto")
                                              .arg(CentavosDiario::Sql(QStringLiteral("Debito")), CentavosDiario::Sql(QStringLiteral("Credito"))),
                                          {fecha});
    // Columns 3 and 4 hold the debit and credit sums in centavos. For example, 1234.5 is stored as
    // 123450 and read back as 1234.50.
    QVector<QVariantList> filas = rs.Filas();
    for (QVariantList& f : filas)
        for (int i : {3, 4})
            f[i] = CentavosDiario::Leer(f.at(i)).Campo();
    return RecordsetMemoria(rs.Campos(), filas);
}
