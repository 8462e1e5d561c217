// What the open day uses, buys and commits of the supplies, the differences found by counts, and
// what the recipes of the products sold consumed of an item.
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/FechaTrabajo.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Produccion.h"
#include "catalogue/ErrorInventario.h"
#include "inventory/FechasInventario.h"

#include <QDate>
#include <cmath>

namespace dao_inventar_uso {

// Returns the list unchanged unless it is empty, in which case it holds one default
// RegistroInsumo, so callers always get at least one element.
QVector<RegistroInsumo> unoVacio(QVector<RegistroInsumo> r)
{
    if (r.isEmpty())
        r.append(RegistroInsumo());
    return r;
}

// Only the code and the quantity are set; every other field keeps its default.
RegistroInsumo elemento(const QString& codigo, double cantidad)
{
    RegistroInsumo e;
    e.Codigo = codigo;
    e.cantidad = cantidad;
    return e;
}

// A concept item's consumption per recipe product, as NumB × (F / q) / c of the sums the query
// gives, F the factor of the item's measure m and q how much m one counted unit holds.
QVector<RegistroNombreCantidad> consumo(DAO_Inventar& inv, const RegistroConcepto& concepto, const QString& desde, const QString& condicion,
                                        const Parametros& fechas)
{
    // The result is divided by q, so an item with no quantity per unit is refused before any query
    // runs.
    const double q = concepto.CantidadMedida;
    if (q == 0)
        throw ErrorInventario(QStringLiteral("El item %1 no tiene cantidad por unidad: no se puede calcular su consumo").arg(concepto.Nombre));
    QString m = concepto.Medida;
    // The parameters fill the placeholders in order: q for the CASE multiplier in SELECT, the
    // item's name for R.Insumo, m for C.Medida, then the date values the condition in %2 expects.
    Parametros p{q, concepto.Nombre, m};
    p << fechas;
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT R.Producto AS PRODUCTO, -(SUM(R.Cantidad * RV.Cantidad * C.Cantidad)) * "
        "CASE WHEN R.Medida = 'UNIDAD' OR R.Medida = 'PORCION' THEN 1 ELSE ? END AS NUMB "
        "FROM %1 RV INNER JOIN RZS R ON R.Producto = RV.NombreProducto INNER JOIN CONVERSION C ON C.Unidad = R.Medida "
        "WHERE R.Insumo = ? AND C.Medida = CASE WHEN R.Medida = 'UNIDAD' OR R.Medida = 'PORCION' THEN C.Unidad ELSE ? END AND %2 "
        "GROUP BY R.Producto, R.Medida, C.Unidad ORDER BY R.Producto").arg(desde, condicion),
                                    p);
    const double f = inv.unidad_fundamental(m);
    // With f = 1000 and q = 2, c is 2000 and a NUMB of -10 gives -10 × 500 / 2000 = -2.5. For
    // UNIDAD, or when f × q is 0, c is 1, so NUMB is only scaled by f / q.
    const double c = (m == QLatin1String("UNIDAD") || f * q == 0) ? 1 : f * q;
    // The list starts with one default entry whose name is empty; ConsumoDiario skips it.
    QVector<RegistroNombreCantidad> r(1);
    for (; !rs.Eof(); rs.MoveNext())
        r.append({rs.Texto(QStringLiteral("PRODUCTO")), ValorNumerico(rs.Field(QStringLiteral("NUMB"))) * (f / q) / c});
    return r;
}

} // namespace dao_inventar_uso

QVector<RegistroInsumo> DAO_Inventar::getUsoInsumosHoy()
{
    // Every row of the three sources counts, also when two give a supply the same sum.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT C.CodigoAB AS CODIGO, SUM(ABS(C.Cantidad)) AS NUM, I.Inventario AS INVENTARIO FROM COMANDAS C "
        "INNER JOIN INSUMOS I ON I.Codigo = C.CodigoAB WHERE C.CodigoAB <> '' GROUP BY C.CodigoAB, I.Inventario "
        "UNION ALL SELECT C.CODINSUMO, SUM(ABS(C.CANTIDAD)), I.Inventario FROM ACOMPANAMIENTOS C "
        "INNER JOIN INSUMOS I ON I.Codigo = C.CODINSUMO GROUP BY C.CODINSUMO, I.Inventario "
        "UNION ALL SELECT C.Codigo, SUM(ABS(C.Cantidad)), I.Inventario FROM RVENT C INNER JOIN INSUMOS I ON I.Codigo = C.Codigo "
        "WHERE C.Concepto = 'Ventas' AND C.Fecha = ? GROUP BY C.Codigo, I.Inventario"),
                                    {FechaTrabajoTexto()});
    QVector<RegistroInsumo> r;
    DAO_Productos productos;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Only the RVENT branch of the union is filtered by the working date. A code met in
        // several branches yields one entry per branch, not a merged sum.
        const QString codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("CODIGO")));
        const double num = ValorNumerico(rs.Field(QStringLiteral("NUM")));
        if (rs.Entero(QStringLiteral("INVENTARIO")) != 0) {
            r.append(dao_inventar_uso::elemento(codigo, num));
            continue;
        }
        // Kept in no inventory: what it is made of is used instead.
        for (const RegistroInsumo& c : productos.getComponentesProducto(codigo, false, 0, QString()))
            if (!c.Codigo.isEmpty())
                r.append(dao_inventar_uso::elemento(c.Codigo, num * c.cantidad));
    }
    return dao_inventar_uso::unoVacio(r);
}

QVector<RegistroInsumo> DAO_Inventar::getComprasHoy()
{
    QVector<RegistroInsumo> r;
    // Columns are read by position: code first, then the purchase quantity.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Compra FROM COMPRASHOY ORDER BY Codigo")); !rs.Eof(); rs.MoveNext())
        r.append(dao_inventar_uso::elemento(CodigoCatalogo::Normalizar(rs.Field(0)), ValorNumerico(rs.Field(1))));
    return dao_inventar_uso::unoVacio(r);
}

QVector<RegistroInsumo> DAO_Inventar::getInsumosProduccion()
{
    const QVector<RegistroProduccion> abiertas = DAO_Produccion().getProduccionAbierta();
    // An empty code in the first open production is taken to mean there is none, and a single
    // default record is returned.
    if (abiertas.first().Codigo.isEmpty())
        return {RegistroInsumo()};
    QVector<RegistroInsumo> r;
    DAO_Productos productos;
    for (const RegistroProduccion& p : abiertas) {
        // Each production adds its product with a positive quantity, followed by its components
        // with negative quantities.
        RegistroInsumo producto = dao_inventar_uso::elemento(p.Codigo, p.Cantidad);
        producto.Nombre = p.Nombre;
        r.append(producto);
        for (RegistroInsumo c : productos.getComponentesProducto(p.Codigo, true, 0, QString())) {
            // Components without a code, and a component that is the product itself, are skipped.
            if (c.Codigo.isEmpty() || c.Codigo == p.Codigo)
                continue;
            if (c.Nombre.isEmpty())
                c.Nombre = p.Nombre;
            // A component quantity of 0 counts as 1. With a production of 5, a component of 0.3
            // gives -1.5, and a component of 0 gives -5.
            c.cantidad = -(p.Cantidad * (c.cantidad != 0 ? c.cantidad : 1));
            r.append(c);
        }
    }
    return r;
}

Recordset DAO_Inventar::getInconsistencias(qint16 mes, qint16 anio, const QString& dia)
{
    try {
        QString filtro;
        Parametros p;
        // A readable day filters that date alone; otherwise the month is clamped to 1–12 and the
        // range runs from its first day up to, but not including, the first day of the next month.
        // For example, mes 14 becomes December of anio.
        if (const auto f = FechaDeValor(dia)) {
            filtro = QStringLiteral("M.Fecha = ?");
            p << *f;
        } else {
            const QDate desde(anio, qBound(1, int(mes), 12), 1);
            filtro = QStringLiteral("M.Fecha >= ? AND M.Fecha < ?");
            p << desde << desde.addMonths(1);
        }
        // A movement belongs to the PuAb group whose code equals the first three characters of its
        // own code.
        return ConnAdmin->Query(QStringLiteral(
            "SELECT M.Codigo AS codigo, M.Fecha AS fecha, M.Nombre AS nombre, M.Concepto AS concepto, M.Cantidad AS cantidad, "
            "P.Codigo AS CGrupo, P.Nombre AS Grupo FROM PuAb P INNER JOIN movinv M ON P.Codigo = SUBSTR(M.Codigo, 1, 3) "
            "WHERE %1 AND (M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante') ORDER BY M.Codigo, M.ID").arg(filtro),
                                p);
    } catch (const ErrorBD& e) {
        // Inside an open transaction the error propagates so the caller can roll back. Otherwise
        // it is shown, and an empty Recordset is returned.
        if (ConnAdmin->EnTransaccion())
            throw;
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure getInconsistencias of Módulo de clase DAO_Inventar")
                           .arg(e.Numero())
                           .arg(e.Descripcion()));
        return Recordset();
    }
}

QVector<RegistroNombreCantidad> DAO_Inventar::getConsumoReceta(const RegistroConcepto& concepto, const QString& desde, const QString& hasta)
{
    // An unreadable start gives a null QDate, which is still bound as the parameter.
    const QDate inicio = FechaDeValor(desde).value_or(QDate());
    const auto fin = FechaDeValor(hasta);
    QString condicion = QStringLiteral("(RV.Concepto = 'Ventas' OR RV.Concepto = 'Inventario Cortesia') AND ");
    Parametros p;
    // With no end date, everything from the start on is counted. Equal dates count that single
    // day. Otherwise the start day is excluded and the end day is included.
    if (!fin) {
        condicion += QStringLiteral("RV.Fecha >= ?");
        p << inicio;
    } else if (*fin == inicio) {
        condicion += QStringLiteral("RV.Fecha = ?");
        p << inicio;
    } else {
        condicion += QStringLiteral("RV.Fecha > ? AND RV.Fecha <= ?");
        p << inicio << *fin;
    }
    return dao_inventar_uso::consumo(*this, concepto, QStringLiteral("RVENT"), condicion, p);
}

QVector<RegistroNombreCantidad> DAO_Inventar::getConsumoRecetaHoy(const RegistroConcepto& concepto)
{
    // The open day's orders carry no date condition, so no date parameters are passed.
    return dao_inventar_uso::consumo(*this, concepto, QStringLiteral("COMANDAS"), QStringLiteral("RV.Concepto = 'Ventas'"), {});
}

// Both dates must be readable; otherwise ErrorInventario is raised before any query.
Recordset DAO_Inventar::ConsumoDiario(const RegistroConcepto& concepto, const QString& desde, const QString& hasta)
{
    const auto inicio = FechaDeValor(desde);
    const auto fin = FechaDeValor(hasta);
    if (!inicio || !fin)
        throw ErrorInventario(QStringLiteral("Escriba las fechas del consumo diario"));
    QVector<QVariantList> filas;
    // Days run from the end back to the start, newest first; a start later than the end produces
    // no rows.
    for (QDate d = *fin; d >= *inicio; d = d.addDays(-1)) {
        const QString dia = d.toString(Qt::ISODate);
        const QString corta = FechasInventario::Corta(d);
        double total = 0;
        // Equal dates select the single-day branch of getConsumoReceta, one query per day.
        for (const RegistroNombreCantidad& r : getConsumoReceta(concepto, dia, dia)) {
            if (r.Nombre.isEmpty())
                continue;
            // Quantities are shown as absolute values, and each day closes with a Total Venta row
            // holding their sum.
            filas.append({corta, r.Nombre, std::abs(r.Cantidad)});
            total += std::abs(r.Cantidad);
        }
        filas.append({corta, QStringLiteral("Total Venta"), total});
    }
    return RecordsetMemoria({QStringLiteral("Fecha"), QStringLiteral("Producto"), QStringLiteral("Cantidad")}, filas);
}
