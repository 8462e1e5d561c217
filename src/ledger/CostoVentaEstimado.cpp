/*
 * Builds the estimated cost of sales from the sales rows of the summary ledger. The rows are taken
 * as a subquery, grouped by code and name in SQL, and given each product's fixed-recipe unit cost
 * through a correlated subquery. The money is then worked out row by row in memory.
 */
#include "ledger/CostoVentaEstimado.h"
#include "data/Dinero.h"
#include "data/TablaCruzada.h"
#include "data/clsConnAdmin.h"
#include "ledger/ResumenDiaVentas.h"

Recordset CostoVentaEstimado(const QDate& primero, const QDate& ultimo)
{
    Parametros p;
    // The day after the last date is passed as the end, so the last date itself is counted.
    const QString origen = ResumenDiaVentas::Filas(QStringLiteral("Ventas"), primero, ultimo.addDays(1), p);
    // COSTO only sums RZS rows of type 'FIJO'. A supply with no estimated cost counts as 0.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT V.Codigo, V.NombreProducto, V.UNIDADES, V.NETO, "
        "(SELECT SUM(Z.Cantidad * COALESCE(I.CostoEstimado, 0)) FROM RZS Z INNER JOIN INSUMOS I ON I.Codigo = Z.IdInsumo "
        "WHERE Z.Tipo = 'FIJO' AND Z.IdProducto = V.Codigo) AS COSTO "
        "FROM (SELECT Codigo, NombreProducto, SUM(Unidades) AS UNIDADES, SUM(SubTotal) AS NETO FROM %1 R "
        "GROUP BY Codigo, NombreProducto) V "
        "ORDER BY V.Codigo, V.NombreProducto").arg(origen),
                                    p);
    QVector<QVariantList> filas;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double unidades = rs.Doble(QStringLiteral("UNIDADES")), costo = rs.Doble(QStringLiteral("COSTO"));
        const Dinero neto = Dinero::DeCampo(rs.Field(QStringLiteral("NETO")));
        // The total is rounded to the centavo, half to even. For example, 0.125 × 1 unit gives
        // 0.12, and 1.125 × 2 units gives 2.25.
        const Dinero total = Dinero::DeValor(costo * unidades, 2, Dinero::Redondeo::MitadPar);
        // UTILIDAD is net sales less the rounded total cost, worked out as money.
        filas << QVariantList{rs.Field(QStringLiteral("Codigo")), rs.Field(QStringLiteral("NombreProducto")), unidades, costo, total.Campo(),
                              neto.Campo(), (neto - total).Campo()};
    }
    return RecordsetMemoria({QStringLiteral("CODIGO"), QStringLiteral("Producto"), QStringLiteral("CANTIDAD VENTA"), QStringLiteral("Costo Unitario"),
                             QStringLiteral("TOTAL COSTO"), QStringLiteral("VENTA NETA"), QStringLiteral("UTILIDAD")},
                            filas);
}
