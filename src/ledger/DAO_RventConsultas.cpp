// The read members of the summary ledger: inventory quantities, crosstabs, cost and profit.
#include "data/TablaCruzada.h"
#include "data/TextoSinMayusculas.h"
#include "data/clsConnAdmin.h"
#include "ledger/CostoVentaEstimado.h"
#include "ledger/CruzadaTotal.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/ResumenDiaVentas.h"

namespace tsm = texto_sin_mayusculas;

namespace dao_rvent_consultas {

// First day of the month (or of the year, mes 0) and first day after it.
std::pair<QDate, QDate> periodo(int ano, int mes)
{
    // Any mes outside 1..12 (0, negative, 13 and up) selects the whole year, and the end is the
    // first day after the period, so callers compare with "< end". For example, periodo(2024, 0)
    // gives 2024-01-01 and 2025-01-01.
    if (mes < 1 || mes > 12) {
        const QDate d(ano, 1, 1);
        return {d, d.addYears(1)};
    }
    // For mes 3 of 2024 this gives 2024-03-01 and 2024-04-01, which covers every day of March with
    // the end left out.
    const QDate d(ano, mes, 1);
    return {d, d.addMonths(1)};
}

// The date condition of the quantities: that day when both are equal, else the days after desde
// up to hasta.
QString condicionDias(const QDate& desde, const QDate& hasta, Parametros& p)
{
    // The date marks go into p before the caller adds its own, so the caller's later marks must
    // follow in the text. With desde 2024-05-01 and hasta 2024-05-03, only the 2nd and 3rd are
    // counted, because desde itself is left out.
    if (desde == hasta) {
        p << desde;
        return QStringLiteral("Fecha = ?");
    }
    p << desde << hasta;
    return QStringLiteral("Fecha > ? AND Fecha <= ?");
}

// Runs a one-value statement whose column is named numero; a statement that returns no row gives
// 0.
double suma(const QString& sql, const Parametros& p)
{
    Recordset rs = ConnAdmin->Query(sql, p);
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("numero"));
}

// medida is compared as text: "Cantidad" sums units and fills the cells as figures, and any other
// text sums Valor and fills them as money.
Recordset ventasProductoMes(int mes, int ano, const QString& negocio, const char* medida)
{
    const auto [desde, hasta] = periodo(ano, mes);
    Parametros p;
    // A month outside 1..12 is the whole year, one column per month, as purchases give it.
    const bool porMes = mes < 1 || mes > 12;
    // Dates are ISO texts "YYYY-MM-DD", so characters 6-7 are the month and 9-10 the day. For
    // example, "2024-03-15" pivots on "03" by month or on "15" by day.
    const QString pivote = porMes ? QStringLiteral("SUBSTR(R.Fecha, 6, 2)") : QStringLiteral("SUBSTR(R.Fecha, 9, 2)");
    // Sold lines carry their units negative: units sold are shown positive.
    const QString suma = QLatin1String(medida) == QLatin1String("Cantidad") ? QStringLiteral("-SUM(R.Cantidad)") : QStringLiteral("SUM(R.Valor)");
    // A year of summary rows: each name is lowered once and grouped as plain text.
    const QString producto = tsm::Clave(QStringLiteral("R.NombreProducto"));
    // %1 is the sum, %2 the pivot and %3 the shown name. Filas adds its marks to p here, before
    // the negocio mark, which is the order the marks have in the text.
    QString sql = QStringLiteral("SELECT %3 AS NombreProducto, %2 AS PIVOTE, %1 AS VALOR FROM ")
                      .arg(suma, pivote, tsm::Muestra(QStringLiteral("R.NombreProducto"))) +
                  ResumenDiaVentas::Filas(QStringLiteral("Ventas"), desde, hasta, p) + QStringLiteral(" R ");
    // The inner join keeps only summary rows whose name equals a PRODUCTOS name, and it keeps them
    // only when a business line is asked for.
    if (!negocio.isEmpty()) {
        sql += QStringLiteral("INNER JOIN PRODUCTOS P ON P.NombreProducto = R.NombreProducto WHERE P.Negocio = ? ");
        p << negocio;
    }
    sql += QStringLiteral("GROUP BY %1, %2 ORDER BY %1").arg(producto, pivote);
    // By month, the short month names are passed as the column captions. By day, an empty list is
    // passed, so the day pivot values head the columns.
    return CruzadaConTotal(sql, p, {QStringLiteral("NombreProducto")}, QStringLiteral("total"),
                           QLatin1String(medida) == QLatin1String("Cantidad") ? ValoresCruzada::Cifras : ValoresCruzada::Dinero,
                           porMes ? MesesCortos() : QStringList());
}

// 143010001 is the purchase account (Compras) and any other code is an expense (Gastos). Ambas
// keeps both and adds a Tipo column that tells them apart.
enum class Cuenta { Gastos, Compras, Ambas };

// Purchase and expense items x day of a month, or x month of the year.
Recordset comprasGastos(int ano, int mes, int filtro, const char* medida, Cuenta cuenta)
{
    const auto [desde, hasta] = periodo(ano, mes);
    const bool porMes = mes < 1 || mes > 12;
    const QString pivote = porMes ? QStringLiteral("SUBSTR(R.Fecha, 6, 2)") : QStringLiteral("SUBSTR(R.Fecha, 9, 2)");
    // A withholding row is what the supplier was not paid, neither bought nor spent: shown apart
    // beside both, left out of each alone.
    const QString retencion = QStringLiteral("UPPER(TRIM(COALESCE(R.NombreProducto, ''))) IN ('RETENCION FUENTE', 'RETENCION ICA')");
    // The withholding test comes first, so a withholding row under 143010001 is typed 'Retencion'
    // rather than 'Compra'.
    const QString tipo =
        QStringLiteral("CASE WHEN %1 THEN 'Retencion' WHEN R.CodigoC <> '143010001' THEN 'Gasto' ELSE 'Compra' END").arg(retencion);
    QString sql = QStringLiteral("SELECT R.NombreProducto, ");
    if (cuenta == Cuenta::Ambas)
        sql += tipo + QStringLiteral(" AS Tipo, ");
    Parametros p;
    // medida is pasted in as the column name (Cantidad or Valor). Purchases are summed as stored,
    // without the negation that sold units get.
    sql += pivote + QStringLiteral(" AS PIVOTE, SUM(R.%1) AS VALOR FROM ").arg(QLatin1String(medida)) +
           ResumenDiaVentas::Filas(QStringLiteral("Compras y Gastos"), desde, hasta, p) + QStringLiteral(" R ");
    // With a filtro above 0, the inner join keeps only rows named like an INVENTAR item. The
    // filter mark is added after the marks of Filas, which matches their order in the text.
    if (filtro > 0)
        sql += QStringLiteral("INNER JOIN INVENTAR I ON I.Nombre = R.NombreProducto ");
    // 1 = 1 lets each optional condition below start with AND.
    sql += QStringLiteral("WHERE 1 = 1 ");
    if (cuenta == Cuenta::Gastos)
        sql += QStringLiteral("AND R.CodigoC <> '143010001' ");
    else if (cuenta == Cuenta::Compras)
        sql += QStringLiteral("AND R.CodigoC = '143010001' ");
    if (filtro > 0) {
        sql += QStringLiteral("AND I.filtro = ? ");
        p << filtro;
    }
    QStringList filas{QStringLiteral("NombreProducto")};
    QString grupo = QStringLiteral("R.NombreProducto");
    if (cuenta == Cuenta::Ambas) {
        filas << QStringLiteral("Tipo");
        grupo += QStringLiteral(", ") + tipo;
    }
    // With Ambas, the Tipo expression is grouped as well, so one name can give separate Compra,
    // Gasto and Retencion rows. Without it, HAVING drops the groups whose name is a withholding.
    sql += QStringLiteral("GROUP BY ") + grupo + QStringLiteral(", ") + pivote;
    // The names of a group differ only in case: a withholding is told once a group, not once a row.
    if (cuenta != Cuenta::Ambas)
        sql += QStringLiteral(" HAVING NOT (%1)").arg(retencion);
    // Ordering by the same columns as the grouping keeps the kinds of one product next to each
    // other.
    sql += QStringLiteral(" ORDER BY ") + grupo;
    return CruzadaConTotal(sql, p, filas, QStringLiteral("total"),
                           QLatin1String(medida) == QLatin1String("Cantidad") ? ValoresCruzada::Cifras : ValoresCruzada::Dinero,
                           porMes ? MesesCortos() : QStringList());
}

} // namespace dao_rvent_consultas

namespace drc = dao_rvent_consultas;

// Counts are the RVENT rows of concept "Registro Inventario". Among several on the newest date,
// the one with the highest Id wins.
RegistroConteo DAO_Rvent::RegistroInventario(const QString& nombre, const QDate& fecha)
{
    Parametros p{nombre};
    QString sql = QStringLiteral("SELECT NombreProducto, Fecha, Cantidad FROM RVENT WHERE Concepto = 'Registro Inventario' AND NombreProducto = ?");
    // A default, invalid date adds no bound, so the newest count of any date is taken.
    if (fecha.isValid()) {
        sql += QStringLiteral(" AND Fecha <= ?");
        p << fecha;
    }
    Recordset rs = ConnAdmin->Query(sql + QStringLiteral(" ORDER BY Fecha DESC, Id DESC LIMIT 1"), p);
    if (rs.Eof())
        return {nombre, 0, QDate(QDate::currentDate().year(), 1, 1)};
    // Fecha is parsed as ISO, so a stored text in any other form gives an invalid QDate.
    return {rs.Texto(QStringLiteral("NombreProducto")), rs.Doble(QStringLiteral("Cantidad")),
            QDate::fromString(rs.Texto(QStringLiteral("Fecha")), Qt::ISODate)};
}

// Courtesy rows count with the sales. The sum is returned with the sign it is stored with, so no
// negation is applied here, unlike in the unit crosstabs.
double DAO_Rvent::cantidad_vendida_desde_hasta(const QString& nombre, const QDate& desde, const QDate& hasta)
{
    Parametros p;
    // condicionDias puts the date marks into p first, and then the name is appended, which follows
    // the order of the ? marks in the text.
    const QString dias = drc::condicionDias(desde, hasta, p);
    p << nombre;
    return drc::suma(QStringLiteral("SELECT SUM(Cantidad) AS numero FROM RVENT WHERE (Concepto = 'Ventas' OR Concepto = 'Inventario Cortesia') AND ")
                    + dias + QStringLiteral(" AND NombreProducto = ?"),
                p);
}

// Rows with Cantidad 0 are left out of the sum.
double DAO_Rvent::cantidad_comprada_desde_hasta(const QString& nombre, const QDate& desde, const QDate& hasta)
{
    Parametros p;
    const QString dias = drc::condicionDias(desde, hasta, p);
    p << nombre;
    return drc::suma(QStringLiteral("SELECT SUM(Cantidad) AS numero FROM RVENT WHERE Concepto = 'Compras y Gastos' AND ") + dias
                    + QStringLiteral(" AND Cantidad <> 0 AND NombreProducto = ?"),
                p);
}

Recordset DAO_Rvent::UnidadesVendidasProductoMes(int mes, int ano, const QString& negocio)
{
    return drc::ventasProductoMes(mes, ano, negocio, "Cantidad");
}

Recordset DAO_Rvent::ValorVendidasProductoMes(int mes, int ano, const QString& negocio)
{
    return drc::ventasProductoMes(mes, ano, negocio, "Valor");
}

// Reads the detailed ledger CONGEN rather than RVENT and pivots on the first two characters of
// hora, so "14:35" goes under "14 Hrs". The join is inner even without negocio, so only products
// found in PRODUCTOS appear.
Recordset DAO_Rvent::UnidadesVendidasProductoDia(const QDate& fecha, const QString& negocio)
{
    Parametros p{fecha};
    QString sql = QStringLiteral(
        "SELECT C.NombreProducto, SUBSTR(C.hora, 1, 2) || ' Hrs' AS PIVOTE, -SUM(C.cantidad) AS VALOR FROM CONGEN C "
        "INNER JOIN PRODUCTOS P ON P.NombreProducto = C.NombreProducto WHERE C.concepto = 'Ventas' AND C.fecha = ? ");
    if (!negocio.isEmpty()) {
        sql += QStringLiteral("AND P.Negocio = ? ");
        p << negocio;
    }
    sql += QStringLiteral("GROUP BY C.NombreProducto, SUBSTR(C.hora, 1, 2) ORDER BY C.NombreProducto");
    return CruzadaConTotal(sql, p, {QStringLiteral("NombreProducto")}, QStringLiteral("total"), ValoresCruzada::Cifras);
}

// The six purchase and expense crosstabs differ only in the measure summed and in the accounts
// kept.
Recordset DAO_Rvent::getUnidadesGastosMes(int ano, int mes, int filtro) { return drc::comprasGastos(ano, mes, filtro, "Cantidad", drc::Cuenta::Gastos); }
Recordset DAO_Rvent::getValorGastosMes(int ano, int mes, int filtro) { return drc::comprasGastos(ano, mes, filtro, "Valor", drc::Cuenta::Gastos); }
Recordset DAO_Rvent::getUnidadesCompradasMes(int ano, int mes, int filtro) { return drc::comprasGastos(ano, mes, filtro, "Cantidad", drc::Cuenta::Compras); }
Recordset DAO_Rvent::getValorComprasMes(int ano, int mes, int filtro) { return drc::comprasGastos(ano, mes, filtro, "Valor", drc::Cuenta::Compras); }
Recordset DAO_Rvent::getUnidadesComprasGastosMes(int ano, int mes, int filtro) { return drc::comprasGastos(ano, mes, filtro, "Cantidad", drc::Cuenta::Ambas); }
Recordset DAO_Rvent::getValorCompraGastosMes(int ano, int mes, int filtro) { return drc::comprasGastos(ano, mes, filtro, "Valor", drc::Cuenta::Ambas); }

// A day is added to fechaFinal because the end passed to Filas is the first day left out. That
// way, both dates given are included.
Recordset DAO_Rvent::TablaCostoUtilidad(const QDate& fechaInicial, const QDate& fechaFinal)
{
    Parametros p;
    const QString origen = ResumenDiaVentas::Filas(QStringLiteral("Ventas"), fechaInicial, fechaFinal.addDays(1), p);
    const QString codigo = tsm::Clave(QStringLiteral("Codigo")), producto = tsm::Clave(QStringLiteral("NombreProducto"));
    // Codes and names are grouped by their lowered keys. Units and subtotals are summed, and the
    // cost is the largest one stored in the group.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT %2 AS Codigo, %3 AS NombreProducto, SUM(Unidades) AS UNIDADES, MAX(Costo) AS COSTO, SUM(SubTotal) AS NETO FROM %1 R "
        "GROUP BY %4, %5 ORDER BY %4, %5").arg(origen, tsm::Muestra(QStringLiteral("Codigo")), tsm::Muestra(QStringLiteral("NombreProducto")),
                                               codigo, producto),
                                    p);
    QVector<QVariantList> filas;
    // A null typed as double, so an undefined cell still carries a numeric type.
    const QVariant nulo(QMetaType::fromType<double>());
    for (; !rs.Eof(); rs.MoveNext()) {
        // The unit cost keeps the decimals it was stored with; the costs and sales it gives are money.
        const double u = rs.Doble(QStringLiteral("UNIDADES")), costo = rs.Doble(QStringLiteral("COSTO"));
        const Dinero neto = Dinero::DeCampo(rs.Field(QStringLiteral("NETO")));
        // Example: 3 units at cost 1.125 give 3.375, which rounds half to even at 2 decimals to
        // 3.38. With a net of 9.00, the profit is 5.62.
        const Dinero totalCosto = Dinero::DeValor(costo * u, 2, Dinero::Redondeo::MitadPar), utilidad = neto - totalCosto;
        // Units that add up to nothing leave the price, the sale and the profit undefined.
        const QVariant precio = u != 0 ? QVariant(neto.Valor() / u) : nulo;
        const QVariant venta = u != 0 ? neto.Campo() : nulo;
        const QVariant ganancia = u != 0 ? utilidad.Campo() : nulo;
        // The percentage also needs a nonzero net. In the example above, 5.62 / 9.00 gives about
        // 0.6244.
        const QVariant porcentaje = u != 0 && !neto.EsCero() ? QVariant(utilidad.Valor() / neto.Valor()) : nulo;
        filas << QVariantList{rs.Field(QStringLiteral("Codigo")), rs.Field(QStringLiteral("NombreProducto")), u, costo, precio, totalCosto.Campo(),
                              venta, ganancia, porcentaje};
    }
    return RecordsetMemoria({QStringLiteral("CODIGO"), QStringLiteral("Producto"), QStringLiteral("CANTIDAD VENTA"), QStringLiteral("Costo Unitario"),
                             QStringLiteral("VALOR"), QStringLiteral("TOTAL COSTO"), QStringLiteral("TOTAL VENTA"), QStringLiteral("UTILIDAD"),
                             QStringLiteral("% UTILIDAD")},
                            filas);
}

// All the work is done by CostoVentaEstimado with the same two dates.
Recordset DAO_Rvent::TablaCostoUtilidadEstiado(const QDate& fechaInicial, const QDate& fechaFinal)
{
    return CostoVentaEstimado(fechaInicial, fechaFinal);
}
