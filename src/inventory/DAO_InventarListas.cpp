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

const QString esProducto = QStringLiteral(
    "CASE WHEN EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = INSUMOS.Codigo) THEN 'True' ELSE 'False' END");

// The cash transfers and the placeholder are no purchase or expense concept.
const QString sinReservados = QStringLiteral(
    "Nombre <> 'RECIBIR EFECTIVO' AND Nombre <> 'ENTREGAR EFECTIVO' AND Nombre <> '*'");

QVector<RegistroInsumo> unoVacio(QVector<RegistroInsumo> r)
{
    if (r.isEmpty())
        r.append(RegistroInsumo());
    return r;
}

double numeroO(const QVariant& v, double siNo)
{
    return EsNumerico(v) ? ValorNumerico(v) : siNo;
}

} // namespace dao_inventar_listas

QString DAO_Inventar::getNombresInsumosSql(int resultados, bool raiz)
{
    const int n = resultados > 0 ? resultados : 8;
    if (ModoFuncionamiento == 4)
        return QStringLiteral(
            "SELECT i.Codigo AS CODIGO, i.Nombre AS NOMBRE, 'False' AS ESPRODUCTO, i.medida AS MEDIDA, p.Categoria AS CATEGORIA, "
            "CASE WHEN %1 THEN 1 ELSE 2 END AS identificador, p.CodigoBarras AS CodigoBarras "
            "FROM INSUMOS AS i INNER JOIN PRODUCTOS AS p ON p.CodigoAB = i.Codigo "
            "WHERE %2 ORDER BY identificador, NOMBRE")
            .arg(Busqueda::Condicion({QStringLiteral("i.Nombre")}),
                 Busqueda::Condicion({QStringLiteral("p.Categoria"), QStringLiteral("i.Nombre")}));
    // Names that match rank before codes that match, in both searches.
    const QString rango = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 2 END").arg(Busqueda::Condicion({QStringLiteral("Nombre")}));
    const QString donde = Busqueda::Condicion({QStringLiteral("Codigo"), QStringLiteral("Nombre")});
    // The plain supplies and, cut to n rows, the product supplies, ranked together. A search box
    // shows the first few rows: more than a hundred would only be read to be hidden.
    return QStringLiteral(
               "SELECT CODIGO, NOMBRE, ESPRODUCTO, MEDIDA, CATEGORIA, identificador FROM ("
               "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, 'False' AS ESPRODUCTO, medida AS MEDIDA, Categoria AS CATEGORIA, "
               "%1 AS identificador FROM INSUMOS "
               "WHERE %4 %2 AND NOT EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = INSUMOS.Codigo) "
               "UNION ALL "
               "SELECT * FROM (SELECT Codigo AS CODIGO, Nombre AS NOMBRE, 'True' AS ESPRODUCTO, medida AS MEDIDA, Categoria AS CATEGORIA, "
               "%1 AS identificador FROM INSUMOS "
               "WHERE %4 AND EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = INSUMOS.Codigo) "
               "ORDER BY identificador, NOMBRE LIMIT %3) AS productos"
               ") AS busqueda ORDER BY identificador, NOMBRE LIMIT 100")
        .arg(rango, raiz ? QStringLiteral("AND Codigo = Padre") : QString(), QString::number(n), donde);
}

Recordset DAO_Inventar::getNombresProductoProceso()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) > ? "
        "AND (Categoria = 'Producto en Proceso' OR Categoria = 'Producto Terminado') AND medida = 'UNIDAD' ORDER BY Nombre"),
        {LargoPrefijo()});
}

Recordset DAO_Inventar::getDetalleProductosRs()
{
    const QString recetaFija = QStringLiteral("EXISTS (SELECT 1 FROM RZS WHERE RZS.IdProducto = %1 AND RZS.Tipo = 'FIJO')");
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT P.CodigoAB AS CODIGOAB, P.NombreProducto AS Nombre_Producto, '(v)' AS Lo_Vendo, "
        "CASE WHEN I.Categoria = 'Materia Prima' THEN '(v)' ELSE '' END AS Lo_Compro, "
        "CASE WHEN I.Inventario = 0 THEN '' ELSE '(v)' END AS Lo_cuento, "
        "CASE WHEN %1 THEN '(v)' ELSE '' END AS Lo_preparo, "
        "P.PrecioUnidad AS Precio, P.Categoria AS CATEGORIA, P.Negocio AS Area, P.Precio1 AS P1, P.Precio2 AS P2, P.Precio3 AS P3 "
        "FROM PRODUCTOS AS P INNER JOIN INSUMOS AS I ON I.Codigo = P.CodigoAB "
        "UNION ALL "
        "SELECT Codigo, Nombre, '', "
        "CASE WHEN Categoria = 'Materia Prima' THEN '(v)' ELSE '' END, "
        "CASE WHEN Inventario = 0 THEN '' ELSE '(v)' END, "
        "CASE WHEN %2 THEN '(v)' ELSE '' END, 0, '', '', 0, 0, 0 "
        "FROM INSUMOS WHERE NOT EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = INSUMOS.Codigo) "
        "ORDER BY Nombre_Producto")
        .arg(recetaFija.arg(QStringLiteral("P.CodigoAB")), recetaFija.arg(QStringLiteral("INSUMOS.Codigo"))));
    // The window shows the names of the original list and the prices as grouped numbers.
    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    d->campos = {QStringLiteral("CODIGOAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Lo Vendo"),
                 QStringLiteral("Lo Compro"), QStringLiteral("Lo cuento"), QStringLiteral("Lo preparo"),
                 QStringLiteral("Precio"), QStringLiteral("CATEGORIA"), QStringLiteral("Area de Preparación"),
                 QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};
    const QList<int> precios = {6, 9, 10, 11};
    for (QVariantList fila : rs.Filas()) {
        for (int i : precios)
            fila[i] = FormatoDecimales(fila.at(i).toDouble(), 2);
        d->filas.append(fila);
    }
    return Recordset(d);
}

Recordset DAO_Inventar::getNombresInsumosRs(bool raiz, qint16 lInventario)
{
    // One inventory stands alone; otherwise main supplies with raiz.
    QString filtro = raiz ? QStringLiteral("Codigo = Padre") : QStringLiteral("1 = 1");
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
    Recordset rs = inventario == -1
        ? ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Inventario > 0 ORDER BY Nombre, Codigo"))
        : ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Inventario = ? ORDER BY Nombre, Codigo"), {int(inventario)});
    QVector<RegistroInsumo> r;
    r.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroInsumo s;
        const QVariant cnt = rs.Field(QStringLiteral("cantidad"));
        s.cantidad = cnt.isNull() ? 1 : ValorNumerico(cnt);
        s.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
        s.Costo = dao_inventar_listas::numeroO(rs.Field(QStringLiteral("Costo")), 0);
        const auto f = FechaDeValor(rs.Field(QStringLiteral("UInvF")));
        s.UInvF = f ? *f : QDate(2001, 1, 1);
        s.UInvC = rs.Doble(QStringLiteral("UInvC"));
        s.CantKal = rs.Doble(QStringLiteral("CantKal"));
        s.Inventario = qint16(rs.Entero(QStringLiteral("Inventario")));
        s.medida = rs.Texto(QStringLiteral("medida"));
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
    const int largo = LargoCodigo();
    if (materiaPrima)
        return ConnAdmin->Query(QStringLiteral("SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) = ? "
                                               "AND Categoria = 'Materia Prima' ORDER BY Nombre"), {largo});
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
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, medida AS MEDIDA, Costo AS costo FROM INSUMOS "
        "WHERE LENGTH(Codigo) > ? AND Categoria <> 'Materia Prima' AND UPPER(medida) = 'UNIDAD' ORDER BY Codigo"), {LargoPrefijo()});
}

Recordset DAO_Inventar::getNombresCyG()
{
    const QString gastos = QStringLiteral("SELECT '0' AS CODIGOAB, Nombre, CAST(Codigo AS TEXT) AS CODIGOC, 'Unidad' AS Medida, %1 "
                                          "FROM INVENTAR WHERE ") + dao_inventar_listas::sinReservados;
    if (ModoFuncionamiento == 4)
        // Up to ten raw materials sold as products, and every expense item.
        return ConnAdmin->Query(QStringLiteral(
            "SELECT * FROM (SELECT p.CodigoAB AS CODIGOAB, i.Nombre AS Nombre, '143010001' AS CODIGOC, i.medida AS Medida, "
            "p.Categoria AS Categoria FROM PRODUCTOS p INNER JOIN INSUMOS i ON i.Codigo = p.CodigoAB "
            "WHERE LENGTH(i.Codigo) > ? AND i.Categoria = 'Materia Prima' ORDER BY i.Nombre LIMIT 10) AS materias "
            "UNION ") + gastos.arg(QStringLiteral("'' AS Categoria")) + QStringLiteral(" ORDER BY Nombre"),
                                {LargoPrefijo()});
    // With presentations only the raw materials counted in units are bought.
    const QString unidad = ManejoInventarioSinPresentaciones ? QString() : QStringLiteral(" AND medida = 'Unidad'");
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGOAB, Nombre, '143010001' AS CODIGOC, medida AS Medida, 1 AS Clase FROM INSUMOS "
        "WHERE LENGTH(Codigo) > ? AND Categoria = 'Materia Prima'") + unidad
                                + QStringLiteral(" UNION ") + gastos.arg(QStringLiteral("2")) + QStringLiteral(" ORDER BY Nombre"),
                            {LargoPrefijo()});
}

QString DAO_Inventar::getNombresCyGSQL()
{
    const QString gastos = QStringLiteral("SELECT '0' AS CODIGOAB, Nombre, CAST(Codigo AS TEXT) AS CODIGOC, 'Unidad' AS Medida, %1 "
                                          "FROM INVENTAR WHERE ") + Busqueda::Condicion({QStringLiteral("Nombre")}) + QStringLiteral(" AND ")
                          + dao_inventar_listas::sinReservados;
    const QString largo = QString::number(LargoPrefijo());
    if (ModoFuncionamiento == 4)
        return QStringLiteral(
            "SELECT * FROM (SELECT p.CodigoAB AS CODIGOAB, i.Nombre AS Nombre, '143010001' AS CODIGOC, i.medida AS Medida, "
            "p.CodigoBarras AS CodigoBarras, p.Categoria AS Categoria FROM PRODUCTOS p INNER JOIN INSUMOS i ON i.Codigo = p.CodigoAB "
            "WHERE %2 AND LENGTH(i.Codigo) > %1 AND i.Categoria = 'Materia Prima' "
            "ORDER BY i.Nombre LIMIT 10) AS materias UNION ").arg(largo, Busqueda::Condicion({QStringLiteral("p.CodigoBarras"), QStringLiteral("i.Nombre")}))
            + gastos.arg(QStringLiteral("'' AS CodigoBarras, '' AS Categoria")) + QStringLiteral(" ORDER BY Nombre");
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
    return ConnAdmin->Query(QStringLiteral("SELECT IdProducto AS IDPRODUCTO, Producto AS PRODUCTO FROM RZS WHERE Tipo = 'RELACION' "
                                           "GROUP BY IdProducto, Producto ORDER BY Producto"));
}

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
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, medida AS MEDIDA, CASE WHEN Categoria = 'Materia Prima' THEN '1' ELSE '' END AS M, "
        "CASE WHEN Categoria <> 'Materia Prima' THEN '1' ELSE '' END AS P, CASE WHEN EsProducto <> 0 THEN '1' ELSE '' END AS V "
        "FROM INSUMOS WHERE LENGTH(Codigo) <= ? OR (%2 AND (%1)) ORDER BY Codigo").arg(deCategoria, Busqueda::Condicion({QStringLiteral("Nombre")})),
                            {LargoPrefijo(), Busqueda::Contiene(nombre.trimmed())});
}
