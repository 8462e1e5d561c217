/*
 * Range sums of the history ledger for the cash figures: cash transfers, taxes of settled sales
 * and gross sales. Each method runs one aggregate query with its dates bound as parameters and
 * reads the single row, or a zero amount when none comes back.
 */
#include "ledger/Dao_ConGen.h"
#include "data/Dinero.h"
#include "data/TextoSinMayusculas.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "ledger/CentavosDiario.h"
#include "orders/DAO_Comandas.h"

// Range twins of the open day's cash figures, read from the history ledger.

Dinero Dao_ConGen::totalTrasladosFechas(const QDate& desde, const QDate& hasta)
{
    Parametros p;
    // DiasDelRango writes the date test and appends its values to p, so the same p must go to
    // Query.
    const QString dias = DiasDelRango(QStringLiteral("fecha"), desde, hasta, p);
    // QString::arg fills %1, %2 and %3 in argument order: %1 is the sum, %2 the date test and %3
    // the concept test.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT %1 AS precio FROM CONGEN WHERE %3 AND %2")
                                        .arg(CentavosDiario::SumaPesos(QStringLiteral("Valor")), dias,
                                             texto_sin_mayusculas::Igual(QStringLiteral("concepto"), QStringLiteral("Traslado Efectivo"))),
                                    p);
    return rs.Eof() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("precio")));
}

QVector<RegistroImpuesto> Dao_ConGen::getImpuestosVentasFechas(const QDate& desde, const QDate& hasta)
{
    // Only settled sale rows with a tax code of two or more characters and a base count; both ends
    // of the range are included.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Impx AS IMPUESTO, SUM(BImp) AS BASE, SUM(ImpVr) AS IVA, COUNT(*) AS CANTIDAD FROM CONGEN "
        "WHERE concepto = 'Ventas' AND estado = 'Cancelado' AND LENGTH(Impx) > 1 AND BImp IS NOT NULL AND fecha >= ? AND fecha <= ? "
        "GROUP BY Impx ORDER BY Impx"),
                                    {desde, hasta});
    return DAO_Comandas::LeerImpuestos(rs);
}

Dinero Dao_ConGen::totalVentasFechas(const QDate& desde, const QDate& hasta)
{
    // ABS makes negative sale rows add to gross sales rather than lower it.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT %1 AS precio FROM CONGEN WHERE concepto = 'Ventas' AND fecha >= ? AND fecha <= ?")
                                        .arg(CentavosDiario::SumaPesos(QStringLiteral("ABS(Valor)"))),
                                    {desde, hasta});
    return rs.Eof() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("precio")));
}
