// What the inventory reads of its own data as saved queries: the balance each supply should have
// since its last count, the final cost of each supply, the open day's purchases and the cost
// list; and the table of cost snapshots. After the tables they read (purchases, summary ledger).
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Conversion.h"

namespace esquema_costos {

// The unit cost of every purchase of a supply weighted by its quantity.
const char* const promedioCompras =
    "SELECT Codigo, SUM(ABS(COSTO * Cantidad)) / SUM(ABS(Cantidad)) AS Promedio FROM movinv "
    "WHERE Concepto = 'Compra' AND Cantidad <> 0 AND COSTO IS NOT NULL GROUP BY Codigo";

// Per supply: its last count, the movements of the history after it (counts and the
// differences they found are no movement), and their sum, the balance expected on hand.
void saldoUltimoCierre(clsConnAdmin& c)
{
    const QString movimientos = QStringLiteral(
        "SELECT SUM(M.Cantidad) FROM movinv M WHERE M.Codigo = I.Codigo AND M.Fecha > COALESCE(NULLIF(I.UInvF, ''), '2001-01-01') "
        "AND M.Concepto <> 'Registro Inventario' AND M.Concepto <> 'Faltante' AND M.Concepto <> 'Sobrante'");
    // The server copies a column's subquery into every expression that names the column, and
    // summed each supply's movements twice: there the sum is joined once per supply instead.
    if (c.motor() == Motor::PostgreSQL) {
        Esquema::Vista(c, QStringLiteral("SaldoInsumosUltimoCierre"), QStringLiteral(
            "SELECT I.Codigo AS Codigo, I.Nombre AS Nombre, I.medida AS Medida, COALESCE(I.UInvC, 0) AS Cantidad_Inicial, "
            "COALESCE(M.MovidoDesdeConteo, 0) AS Cantidad_Movimientos, COALESCE(I.UInvC, 0) + COALESCE(M.MovidoDesdeConteo, 0) AS Saldo, I.UInvF AS UINVF "
            "FROM INSUMOS I LEFT JOIN LATERAL (%1) AS M (MovidoDesdeConteo) ON TRUE").arg(movimientos));
        return;
    }
    Esquema::Vista(c, QStringLiteral("SaldoInsumosUltimoCierre"), QStringLiteral(
        "SELECT X.Codigo, X.Nombre, X.Medida, X.Cantidad_Inicial, X.Cantidad_Movimientos, "
        "X.Cantidad_Inicial + X.Cantidad_Movimientos AS Saldo, X.UINVF FROM ("
        "SELECT I.Codigo AS Codigo, I.Nombre AS Nombre, I.medida AS Medida, COALESCE(I.UInvC, 0) AS Cantidad_Inicial, "
        "COALESCE((%1), 0) AS Cantidad_Movimientos, I.UInvF AS UINVF FROM INSUMOS I) X").arg(movimientos));
}

void vistas(clsConnAdmin& c)
{
    saldoUltimoCierre(c);
    // The unit cost of each supply's latest purchase; a supply never bought is absent (it keeps
    // its cost).
    Esquema::Vista(c, QStringLiteral("COSTOFINALINSUMOS"), QStringLiteral(
        "SELECT Codigo, COSTO AS cVAlor FROM (SELECT Codigo, COSTO, "
        "ROW_NUMBER() OVER (PARTITION BY Codigo ORDER BY Fecha DESC, ID DESC) AS Orden FROM movinv WHERE Concepto = 'Compra') U "
        "WHERE U.Orden = 1"));
    // The quantities of the open day's purchases by supply code.
    Esquema::Vista(c, QStringLiteral("COMPRASHOY"), QStringLiteral(
        "SELECT CodigoAB AS Codigo, SUM(Cantidad) AS Compra FROM COMANCYG "
        "WHERE Concepto = 'Compras y Gastos' AND CodigoAB IS NOT NULL AND CodigoAB <> '' AND CodigoAB <> '0' GROUP BY CodigoAB"));
    // The costs of every supply in two parts each: what it costs as bought ("i") and what its
    // fixed recipe costs ("r"). Average: the purchases weighted by quantity (the stored cost
    // when never bought); UEPS: the stored unit cost, the cost of the latest purchase. A supply
    // with a recipe costs its lines: quantity times the component's cost.
    Esquema::Vista(c, QStringLiteral("CONSULTACOSTOS"), QStringLiteral(
        "SELECT I.Codigo AS Codigo, I.Nombre AS Nombre, I.medida AS medida, COALESCE(I.CostoEstimado, 0) AS estimado, "
        "CASE WHEN R.Codigo IS NULL THEN COALESCE(C.Promedio, I.Costo, 0) ELSE 0 END AS ipromedio, "
        "COALESCE(R.Promedio, 0) AS rpromedio, "
        "CASE WHEN R.Codigo IS NULL THEN COALESCE(I.Costo, 0) ELSE 0 END AS iueps, "
        "COALESCE(R.Ueps, 0) AS rueps "
        "FROM INSUMOS I LEFT JOIN (%1) C ON C.Codigo = I.Codigo "
        "LEFT JOIN (SELECT L.IdProducto AS Codigo, SUM(L.Cantidad * COALESCE(P.Promedio, K.Costo, 0)) AS Promedio, "
        "SUM(L.Cantidad * COALESCE(K.Costo, 0)) AS Ueps FROM RZS L INNER JOIN INSUMOS K ON K.Codigo = L.IdInsumo "
        "LEFT JOIN (%1) P ON P.Codigo = K.Codigo WHERE L.Tipo = 'FIJO' GROUP BY L.IdProducto) R ON R.Codigo = I.Codigo "
        "WHERE LENGTH(I.Codigo) > 4").arg(QString::fromLatin1(promedioCompras)));
}

// The cost list with the open day's purchases in it: before the close books them, a supply
// bought today for the first time would have no cost and drop out of the list.
void costosConComprasDelDia(clsConnAdmin& c)
{
    const char* const comprasHoy =
        "SELECT CodigoAB AS Codigo, ABS(Valor / Cantidad) AS Costo, Cantidad, IDCOMANDA AS Orden FROM COMANCYG "
        "WHERE Concepto = 'Compras y Gastos' AND CodigoAB IS NOT NULL AND CodigoAB <> '' AND CodigoAB <> '0' "
        "AND Cantidad <> 0 AND Valor IS NOT NULL";
    const QString promedio = QStringLiteral(
        "SELECT Codigo, SUM(ABS(Costo * Cantidad)) / SUM(ABS(Cantidad)) AS Promedio FROM ("
        "SELECT Codigo, COSTO AS Costo, Cantidad FROM movinv WHERE Concepto = 'Compra' AND Cantidad <> 0 AND COSTO IS NOT NULL "
        "UNION ALL SELECT Codigo, Costo, Cantidad FROM (%1) H) U GROUP BY Codigo").arg(QString::fromLatin1(comprasHoy));
    const QString ultimaHoy = QStringLiteral(
        "SELECT Codigo, Costo FROM (SELECT Codigo, Costo, ROW_NUMBER() OVER (PARTITION BY Codigo ORDER BY Orden DESC) AS N "
        "FROM (%1) H) U WHERE U.N = 1").arg(QString::fromLatin1(comprasHoy));
    Esquema::Vista(c, QStringLiteral("CONSULTACOSTOS"), QStringLiteral(
        "SELECT I.Codigo AS Codigo, I.Nombre AS Nombre, I.medida AS medida, COALESCE(I.CostoEstimado, 0) AS estimado, "
        "CASE WHEN R.Codigo IS NULL THEN COALESCE(C.Promedio, I.Costo, 0) ELSE 0 END AS ipromedio, "
        "COALESCE(R.Promedio, 0) AS rpromedio, "
        "CASE WHEN R.Codigo IS NULL THEN COALESCE(D.Costo, I.Costo, 0) ELSE 0 END AS iueps, "
        "COALESCE(R.Ueps, 0) AS rueps "
        "FROM INSUMOS I LEFT JOIN (%1) C ON C.Codigo = I.Codigo LEFT JOIN (%2) D ON D.Codigo = I.Codigo "
        "LEFT JOIN (SELECT L.IdProducto AS Codigo, SUM(L.Cantidad * COALESCE(P.Promedio, K.Costo, 0)) AS Promedio, "
        "SUM(L.Cantidad * COALESCE(Q.Costo, K.Costo, 0)) AS Ueps FROM RZS L INNER JOIN INSUMOS K ON K.Codigo = L.IdInsumo "
        "LEFT JOIN (%1) P ON P.Codigo = K.Codigo LEFT JOIN (%2) Q ON Q.Codigo = K.Codigo WHERE L.Tipo = 'FIJO' GROUP BY L.IdProducto) R "
        "ON R.Codigo = I.Codigo "
        "WHERE LENGTH(I.Codigo) > 4").arg(promedio, ultimaHoy));
}

// Movements of old held the quantity as typed: it stays as typed beside the quantity in the
// supply's unit. The close booked old purchases with the quantity of the invoice as typed: a
// day's purchase row of a supply takes the quantity its purchases hold in the supply's unit (once
// the purchases' module has turned them) and their cost per unit of it.
void movimientosEnUnidadInsumo(clsConnAdmin& c)
{
    for (const QString& tabla : {QStringLiteral("movinvhoy"), QStringLiteral("movinv")}) {
        c.comando(QStringLiteral("UPDATE %1 SET CantidadRegistro = Cantidad WHERE CantidadRegistro IS NULL").arg(tabla));
        DAO_Conversion::ConvertirGuardadas(c, {tabla, QStringLiteral("Codigo"), QStringLiteral("Unidad"), QStringLiteral("CantidadRegistro"),
                                               QStringLiteral("Cantidad"), QString()});
    }
    const QString compras = QStringLiteral(
        "FROM CONGEN G WHERE G.CodigoAB = movinv.Codigo AND G.fecha = movinv.Fecha AND G.Concepto = 'Compras y Gastos'");
    c.comando(QStringLiteral(
        "UPDATE movinv SET Cantidad = (SELECT SUM(G.cantidad) %1), CantidadRegistro = (SELECT SUM(G.cantidad) %1), "
        "COSTO = ABS((SELECT SUM(G.Valor - COALESCE(G.ImpVr, 0)) %1) / (SELECT SUM(G.cantidad) %1)) "
        "WHERE Concepto = 'Compra' "
        "AND EXISTS (SELECT 1 %1 AND G.CantidadRegistro IS NOT NULL AND G.cantidad <> G.CantidadRegistro) "
        "AND (SELECT SUM(G.cantidad) %1) <> 0 "
        "AND (SELECT COUNT(*) FROM movinv M WHERE M.Concepto = 'Compra' AND M.Codigo = movinv.Codigo AND M.Fecha = movinv.Fecha) = 1")
                  .arg(compras));
}

} // namespace esquema_costos

static const RegistroEsquema registroEsquemaCostos(QStringLiteral("costos"), 170, {
    [](clsConnAdmin& c) {
        // Cost snapshots, replicated in the order of their columns.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE COSTOS (IDRegistro {ID}, Fecha {FECHA}, Codigo {TEXTO}, Nombre {TEXTO}, Medida {TEXTO}, "
            "CostoP {DOBLE} DEFAULT 0, CostoUEPS {DOBLE} DEFAULT 0, CostoPEPS {DOBLE} DEFAULT 0)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COSTOS_FECHA ON COSTOS (Fecha)"));
        esquema_costos::vistas(c);
    },
    esquema_costos::costosConComprasDelDia,
    esquema_costos::movimientosEnUnidadInsumo,
    esquema_costos::saldoUltimoCierre,
});
