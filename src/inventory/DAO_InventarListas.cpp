// The supply lists and searches the inventory, catalogue and purchase screens ask for. Supply rows
// that are also products (a PRODUCTOS row has their code) carry 'True' in ESPRODUCTO.
#include "catalogue/CodigoCatalogo.h"
#include "data/Busqueda.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"

#include <QDate>

namespace dao_inventar_listas {

// The fragment names INSUMOS by table name, so it fits only queries that select FROM INSUMOS
// without an alias. Its text values 'True'/'False' are compared as text when rows are read.
const QString esProducto = QStringLiteral(
    "CASE WHEN EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = INSUMOS.Codigo) THEN 'True' ELSE 'False' END");

// The cash transfers and the placeholder are no purchase or expense concept.
const QString sinReservados = QStringLiteral(
    "Nombre <> 'RECIBIR EFECTIVO' AND Nombre <> 'ENTREGAR EFECTIVO' AND Nombre <> '*'");

// Returns one default record in place of an empty result, so callers always get at least one
// element.
QVector<RegistroInsumo> unoVacio(QVector<RegistroInsumo> r)
{
    if (r.isEmpty())
        r.append(RegistroInsumo());
    return r;
}

// Returns the fallback for null or non-numeric values.
double numeroO(const QVariant& v, double siNo)
{
    return EsNumerico(v) ? ValorNumerico(v) : siNo;
}

} // namespace dao_inventar_listas

Recordset DAO_Inventar::getNombresInsumosRs(bool raiz, qint16 lInventario)
{
    // One inventory stands alone; otherwise main supplies with raiz.
    QString filtro = raiz ? QStringLiteral("Codigo = Padre") : QStringLiteral("1 = 1");
    // A positive inventory number replaces the raiz condition entirely. raiz true with inventory 2
    // binds only Inventario = 2.
    Parametros p;
    if (lInventario > 0) {
        filtro = QStringLiteral("Inventario = ?");
        p << int(lInventario);
    }
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, %1 AS ESPRODUCTO, medida AS MEDIDA, Categoria AS CATEGORIA, Costo AS costo, "
        "CostoEstimado AS costoestimado, Stock, StockMx AS stockMx FROM INSUMOS WHERE %2 ORDER BY Nombre, Codigo")
                                .arg(dao_inventar_listas::esProducto, filtro),
                            p);
}

QVector<RegistroInsumo> DAO_Inventar::getInsumosInventariados(bool raiz, const QString& fecha)
{
    // A date that parses only picks this branch; the date itself is not in the query. In this
    // branch raiz is ignored, every supply with any count is listed, and costs are 0. Otherwise
    // the list comes from getNombresInsumosRs with real costs.
    Recordset rs = FechaDeValor(fecha)
        ? ConnAdmin->Query(QStringLiteral(
              "SELECT Nombre AS NOMBRE, Codigo AS CODIGO, %1 AS ESPRODUCTO, medida AS MEDIDA, Categoria AS CATEGORIA, "
              "0 AS costo, 0 AS costoestimado FROM INSUMOS "
              "WHERE EXISTS (SELECT 1 FROM movinv m WHERE m.Codigo = INSUMOS.Codigo AND m.Concepto = 'Registro Inventario') "
              "ORDER BY Codigo").arg(dao_inventar_listas::esProducto))
        : getNombresInsumosRs(raiz, 0);
    QVector<RegistroInsumo> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("NOMBRE"));
        // Rows with an empty name are skipped.
        if (nombre.isEmpty())
            continue;
        RegistroInsumo s;
        s.Nombre = nombre;
        s.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("CODIGO")));
        s.EsProducto = rs.Texto(QStringLiteral("ESPRODUCTO")) == QLatin1String("True");
        s.medida = rs.Texto(QStringLiteral("MEDIDA"));
        s.Categoria = rs.Texto(QStringLiteral("CATEGORIA"));
        s.Costo = dao_inventar_listas::numeroO(rs.Field(QStringLiteral("costo")), 0);
        s.CostoEstimado = dao_inventar_listas::numeroO(rs.Field(QStringLiteral("costoestimado")), 0);
        r.append(s);
    }
    return dao_inventar_listas::unoVacio(r);
}

Recordset DAO_Inventar::getListaUltimoRegistroRs(qint16 lInventario)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, UInvF AS UINVF, UInvC AS CANTIDAD, Padre AS PADRE, medida AS MEDIDA "
        "FROM INSUMOS WHERE Inventario = ? ORDER BY Codigo"), {int(lInventario)});
}

Recordset DAO_Inventar::getSaldosInsumosRs(qint16 lInventario)
{
    // The condition ends in "AND ", so it joins the category test. With no inventory, the WHERE
    // starts straight at Categoria.
    QString filtro;
    Parametros p;
    if (lInventario > 0) {
        filtro = QStringLiteral("Inventario = ? AND ");
        p << int(lInventario);
    }
    // Finished products are sold, never counted on this list.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, %1 AS ESPRODUCTO, medida AS MEDIDA, Categoria AS CATEGORIA, Stock, "
        "StockMx, UInvF, UInvC, CantKal AS Saldo FROM INSUMOS WHERE %2 Categoria <> 'Producto Terminado' ORDER BY Codigo, Nombre")
                                .arg(dao_inventar_listas::esProducto, filtro),
                            p);
}

QVector<RegistroInsumo> DAO_Inventar::getInsumosInventario(qint16 inventario)
{
    // −1 means every inventory numbered above 0. Any other value, 0 included, must match exactly.
    Recordset rs = inventario == -1
        ? ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Inventario > 0 ORDER BY Nombre, Codigo"))
        : ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Inventario = ? ORDER BY Nombre, Codigo"), {int(inventario)});
    QVector<RegistroInsumo> r;
    r.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroInsumo s;
        const QVariant cnt = rs.Field(QStringLiteral("cantidad"));
        // A null quantity counts as 1.
        s.cantidad = cnt.isNull() ? 1 : ValorNumerico(cnt);
        s.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
        s.Costo = dao_inventar_listas::numeroO(rs.Field(QStringLiteral("Costo")), 0);
        const auto f = FechaDeValor(rs.Field(QStringLiteral("UInvF")));
        // A count date that does not parse becomes 2001-01-01.
        s.UInvF = f ? *f : QDate(2001, 1, 1);
        s.UInvC = rs.Doble(QStringLiteral("UInvC"));
        s.CantKal = rs.Doble(QStringLiteral("CantKal"));
        s.Inventario = qint16(rs.Entero(QStringLiteral("Inventario")));
        s.medida = rs.Texto(QStringLiteral("medida"));
        // An empty measure defaults to "Unidad".
        if (s.medida.isEmpty())
            s.medida = QStringLiteral("Unidad");
        s.Nombre = rs.Texto(QStringLiteral("Nombre"));
        s.Stock = dao_inventar_listas::numeroO(rs.Field(QStringLiteral("Stock")), 0);
        s.StockMx = dao_inventar_listas::numeroO(rs.Field(QStringLiteral("StockMx")), 0);
        s.Categoria = rs.Texto(QStringLiteral("Categoria"));
        s.Padre = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Padre")));
        r.append(std::move(s));
    }
    return dao_inventar_listas::unoVacio(r);
}

Recordset DAO_Inventar::listaNombres(bool materiaPrima, bool soloInsumos)
{
    // Only full-length codes are listed. materiaPrima takes precedence over soloInsumos.
    const int largo = LargoCodigo();
    if (materiaPrima)
        return ConnAdmin->Query(QStringLiteral("SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) = ? "
                                               "AND Categoria = 'Materia Prima' ORDER BY Nombre"), {largo});
    // Adds the expense names with an empty code. UNION merges rows that are identical.
    if (!soloInsumos)
        return ConnAdmin->Query(QStringLiteral(
            "SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) = ? "
            "UNION SELECT '' AS CODIGO, Nombre FROM INVENTAR WHERE Nombre <> 'ENTREGAR EFECTIVO' AND Nombre <> 'RECIBIR EFECTIVO' "
            "ORDER BY Nombre"), {largo});
    return ConnAdmin->Query(QStringLiteral("SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) = ? ORDER BY Nombre"),
                            {largo});
}

Recordset DAO_Inventar::listaInsumosProceso()
{
    // Lists longer-than-prefix codes that are not raw materials and are measured in units. The
    // measure is compared in upper case, so its capitalisation does not matter.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, medida AS MEDIDA, Costo AS costo FROM INSUMOS "
        "WHERE LENGTH(Codigo) > ? AND Categoria <> 'Materia Prima' AND UPPER(medida) = 'UNIDAD' ORDER BY Codigo"), {LargoPrefijo()});
}

Recordset DAO_Inventar::getNombresCyG()
{
    // %1 fills the fifth column of the expense half, so that it lines up with whichever supply
    // half is chosen.
    const QString gastos = QStringLiteral("SELECT '0' AS CODIGOAB, Nombre, CAST(Codigo AS TEXT) AS CODIGOC, 'Unidad' AS Medida, %1 "
                                          "FROM INVENTAR WHERE ") + dao_inventar_listas::sinReservados;
    // The inner ORDER BY with LIMIT keeps the first ten raw materials by name, before the union
    // adds the expenses.
    if (ajustes().identidad.ModoFuncionamiento == 4)
        // Up to ten raw materials sold as products, and every expense item.
        return ConnAdmin->Query(QStringLiteral(
            "SELECT * FROM (SELECT p.CodigoAB AS CODIGOAB, i.Nombre AS Nombre, '143010001' AS CODIGOC, i.medida AS Medida, "
            "p.Categoria AS Categoria FROM PRODUCTOS p INNER JOIN INSUMOS i ON i.Codigo = p.CodigoAB "
            "WHERE LENGTH(i.Codigo) > ? AND i.Categoria = 'Materia Prima' ORDER BY i.Nombre LIMIT 10) AS materias "
            "UNION ") + gastos.arg(QStringLiteral("'' AS Categoria")) + QStringLiteral(" ORDER BY Nombre"),
                                {LargoPrefijo()});
    // With presentations only the raw materials counted in units are bought.
    const QString unidad = ajustes().inventario.ManejoInventarioSinPresentaciones ? QString() : QStringLiteral(" AND medida = 'Unidad'");
    // Raw materials come back as Clase 1 and expenses as Clase 2, and every raw material gets the
    // code text '143010001'.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGOAB, Nombre, '143010001' AS CODIGOC, medida AS Medida, 1 AS Clase FROM INSUMOS "
        "WHERE LENGTH(Codigo) > ? AND Categoria = 'Materia Prima'") + unidad
                                + QStringLiteral(" UNION ") + gastos.arg(QStringLiteral("2")) + QStringLiteral(" ORDER BY Nombre"),
                            {LargoPrefijo()});
}

// Returns SQL text for the caller to run instead of running it. The prefix length is written in as
// a number, and the search conditions come from Busqueda::Condicion.
QString DAO_Inventar::getNombresCyGSQL()
{
    const QString gastos = QStringLiteral("SELECT '0' AS CODIGOAB, Nombre, CAST(Codigo AS TEXT) AS CODIGOC, 'Unidad' AS Medida, %1 "
                                          "FROM INVENTAR WHERE ") + Busqueda::Condicion({QStringLiteral("Nombre")}) + QStringLiteral(" AND ")
                          + dao_inventar_listas::sinReservados;
    const QString largo = QString::number(LargoPrefijo());
    // In this mode the supply half adds CodigoBarras, so the expense half fills in both
    // CodigoBarras and Categoria with '' to keep six columns.
    if (ajustes().identidad.ModoFuncionamiento == 4)
        return QStringLiteral(
            "SELECT * FROM (SELECT p.CodigoAB AS CODIGOAB, i.Nombre AS Nombre, '143010001' AS CODIGOC, i.medida AS Medida, "
            "p.CodigoBarras AS CodigoBarras, p.Categoria AS Categoria FROM PRODUCTOS p INNER JOIN INSUMOS i ON i.Codigo = p.CodigoAB "
            "WHERE %2 AND LENGTH(i.Codigo) > %1 AND i.Categoria = 'Materia Prima' "
            "ORDER BY i.Nombre LIMIT 10) AS materias UNION ").arg(largo, Busqueda::Condicion({QStringLiteral("p.CodigoBarras"), QStringLiteral("i.Nombre")}))
            + gastos.arg(QStringLiteral("'' AS CodigoBarras, '' AS Categoria")) + QStringLiteral(" ORDER BY Nombre");
    // .arg puts the prefix length into %1 and the code-or-name condition into %2.
    return QStringLiteral(
               "SELECT Codigo AS CODIGOAB, Nombre, '143010001' AS CODIGOC, medida AS Medida, 1 AS Clase FROM INSUMOS "
               "WHERE %2 AND LENGTH(Codigo) > %1 AND Categoria = 'Materia Prima' UNION ").arg(largo, Busqueda::Condicion({QStringLiteral("Codigo"), QStringLiteral("Nombre")}))
        + gastos.arg(QStringLiteral("2")) + QStringLiteral(" ORDER BY Nombre");
}

Recordset DAO_Inventar::getNombresMateriaPrima()
{
    return ConnAdmin->Query(QStringLiteral("SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) > ? "
                                           "AND Categoria = 'Materia Prima' ORDER BY Nombre"), {LargoPrefijo()});
}

Recordset DAO_Inventar::getNombresInsumosRelacionados()
{
    // Returns one row per related product out of the RELACION rows of RZS.
    return ConnAdmin->Query(QStringLiteral("SELECT IdProducto AS IDPRODUCTO, Producto AS PRODUCTO FROM RZS WHERE Tipo = 'RELACION' "
                                           "GROUP BY IdProducto, Producto ORDER BY Producto"));
}

// The int argument is ignored. Each flag adds its category and the chosen ones are joined with OR;
// with no flag set, every category matches.
Recordset DAO_Inventar::listaInsumos(int, const QString& nombre, bool materiaPrima, bool proceso, bool venta)
{
    QStringList categorias;
    if (materiaPrima)
        categorias << QStringLiteral("Categoria = 'Materia Prima'");
    if (proceso)
        categorias << QStringLiteral("Categoria = 'Producto en Proceso'");
    if (venta)
        categorias << QStringLiteral("Categoria = 'Producto Terminado'");
    const QString deCategoria = categorias.isEmpty() ? QStringLiteral("1 = 1") : categorias.join(QStringLiteral(" OR "));
    // Codes no longer than the prefix are always listed, whatever their name or category. Other
    // rows must match both the name and a category. The prefix length is bound first, then the
    // name pattern. M, P and V hold '1' or ''.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, medida AS MEDIDA, CASE WHEN Categoria = 'Materia Prima' THEN '1' ELSE '' END AS M, "
        "CASE WHEN Categoria <> 'Materia Prima' THEN '1' ELSE '' END AS P, CASE WHEN EsProducto <> 0 THEN '1' ELSE '' END AS V "
        "FROM INSUMOS WHERE LENGTH(Codigo) <= ? OR (%2 AND (%1)) ORDER BY Codigo").arg(deCategoria, Busqueda::Condicion({QStringLiteral("Nombre")})),
                            {LargoPrefijo(), Busqueda::Contiene(nombre.trimmed())});
}
