/*
 * Records the side dishes of order lines in ACOMPANAMIENTOS and books them to inventory. Anotar
 * works out each row's quantity and cost from two caches, supplies (m_insumos) and recipe
 * quantities (m_recetas), filled per pair on demand or all at once by Precargar; Escribir writes
 * the kept rows in one multi-row insert and Guardar queues what it returns for the server. The
 * readers build ticket, list and report elements from queries, padding an empty result to one
 * default element. ConsolidarCierre and ConsolidaComanda turn grouped quantities into outgoing
 * movements.
 */
#include "orders/DAO_Acompanamientos.h"
#include "catalogue/DAO_Productos.h"
#include "data/TextoSinMayusculas.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Encolar.h"
#include "shell/EntornoComandas.h"
#include "data/Utilidades.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills only these five fields; callers set any other, such as Usuario, themselves.
RegistroMovimiento movimiento(const QString& codigo, const QString& nombre, const QString& concepto, const QString& detalle,
                              double cantidad)
{
    RegistroMovimiento m;
    m.Codigo = codigo;
    m.Nombre = nombre;
    m.Concepto = concepto;
    m.Detalle = detalle;
    m.Cantidad = cantidad;
    return m;
}

// Folds consecutive rows of one code into one element.
QVector<RegistroComanda> plegarPorCodigo(Recordset rs)
{
    QVector<RegistroComanda> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = rs.Texto(QStringLiteral("CODIGO"));
        const double cant = std::abs(rs.Doble(QStringLiteral("CANT")));
        // Only adjacent rows merge, so the caller's ORDER BY decides the folding: rows (10,
        // "Arroz", 2) and (10, "Arroz", 3) give one element of 5, while a code listed under two
        // names stays two elements.
        if (!r.isEmpty() && r.last().CodigoABTexto == codigo) {
            r.last().Cantidad += cant;
            continue;
        }
        RegistroComanda e;
        e.CodigoABTexto = codigo;
        // A code that is not a number gives CodigoAB 0.
        e.CodigoAB = codigo.toLongLong();
        e.NombreProducto = rs.Texto(QStringLiteral("NOMBRE"));
        e.Cantidad = cant;
        r << e;
    }
    // An empty result still yields one default element, so callers can read element 0.
    if (r.isEmpty())
        r.resize(1);
    return r;
}

} // namespace

// One placeholder per code; codes not found stay out of m_insumos, and a later value() lookup then
// gives an empty name and zero costs.
void DAO_Acompanamientos::leerInsumos(const QStringList& codigos)
{
    QStringList marcas;
    Parametros p;
    for (const QString& c : codigos) {
        marcas << QStringLiteral("?");
        p << c;
    }
    Recordset s = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre, Costo, CostoEstimado FROM INSUMOS WHERE Codigo IN (%1)")
                                       .arg(marcas.join(',')), p);
    for (; !s.Eof(); s.MoveNext())
        m_insumos.insert(s.Texto(QStringLiteral("Codigo")), {s.Texto(QStringLiteral("Nombre")), s.Doble(QStringLiteral("Costo")),
                                                             s.Doble(QStringLiteral("CostoEstimado"))});
}

void DAO_Acompanamientos::Precargar(const QVector<std::pair<QString, QString>>& pares)
{
    if (pares.isEmpty())
        return;
    QStringList codigos, productos;
    for (const auto& [producto, insumo] : pares) {
        codigos << producto << insumo;
        productos << producto;
    }
    // Duplicates are dropped so each code gets a single placeholder.
    codigos.removeDuplicates();
    productos.removeDuplicates();
    const auto marcas = [](const QStringList& valores, Parametros& p) {
        p << QVariantList(valores.cbegin(), valores.cend());
        return QStringList(valores.size(), QStringLiteral("?")).join(QLatin1Char(','));
    };
    Parametros p;
    // The calls must follow the placeholder order: codigos fill %1 (INSUMOS) before productos fill
    // %2 (RZS).
    const QString insumos = marcas(codigos, p), recetas = marcas(productos, p);
    // The supplies and the recipe lines in one reading: class 0 a supply (code, name, cost,
    // estimated cost), 1 and 2 a recipe line (product, add-on, quantity). A VARIABLE line (class 2)
    // comes last: it is the add-on's own quantity, another kind only when there is none.
    Recordset r = ConnAdmin->Query(QStringLiteral(
        "SELECT 0 AS Clase, Codigo AS Clave, Nombre AS Texto, Costo AS Valor, CostoEstimado AS Otro FROM INSUMOS WHERE Codigo IN (%1) "
        "UNION ALL SELECT CASE WHEN Tipo LIKE 'VARIABLE%' THEN 2 ELSE 1 END, IdProducto, IdInsumo, Cantidad, 0 FROM RZS "
        "WHERE IdProducto IN (%2) ORDER BY 1").arg(insumos, recetas), p);
    // ORDER BY 1 puts supplies first and class-2 recipe lines after class-1 ones; since
    // QHash::insert replaces, a VARIABLE line's quantity overwrites any other line of the same
    // pair.
    for (const QVariantList& f : r.Filas()) {
        // A null add-on id becomes an empty text in the key.
        const QString clave = f.at(1).toString(), texto = f.at(2).isNull() ? QString() : f.at(2).toString();
        if (f.at(0).toInt() == 0)
            m_insumos.insert(clave, {texto, f.at(3).toDouble(), f.at(4).toDouble()});
        else
            m_recetas.insert(clave + QChar(1) + texto, f.at(3).toDouble());
    }
    // From here on Anotar never queries RZS: any pair missing from m_recetas, preloaded or not,
    // counts one unit.
    m_precargado = true;
}

void DAO_Acompanamientos::Anotar(int idcomanda, const QString& codigoProducto, const QString& codigoInsumo, double unidades)
{
    // Both codes are read again when either is missing.
    if (!m_insumos.contains(codigoInsumo) || !m_insumos.contains(codigoProducto))
        leerInsumos({codigoInsumo, codigoProducto});
    const Insumo acompanamiento = m_insumos.value(codigoInsumo);
    const QString clave = codigoProducto + QChar(1) + codigoInsumo;
    // Same preference as Precargar: the VARIABLE line first. A pair without any recipe line is not
    // cached, so each later call queries it again.
    if (!m_precargado && !m_recetas.contains(clave)) {
        Recordset receta = ConnAdmin->Query(QStringLiteral(
            "SELECT Cantidad FROM RZS WHERE IdProducto = ? AND IdInsumo = ? ORDER BY CASE WHEN Tipo LIKE 'VARIABLE%' THEN 0 ELSE 1 END LIMIT 1"),
                                            {codigoProducto, codigoInsumo});
        if (!receta.Eof())
            m_recetas.insert(clave, receta.Doble(QStringLiteral("Cantidad")));
    }
    // Without a recipe line for the add-on, one unit of it per unit ordered.
    const double porUnidad = std::abs(m_recetas.value(clave, 1));
    const double cantidad = porUnidad * unidades;
    // ModoFuncionamiento 3 prices with the estimated cost; any other mode uses the cost.
    const double costo = ajustes().identidad.ModoFuncionamiento == 3 ? cantidad * acompanamiento.costoEstimado : acompanamiento.costo * cantidad;
    // The values follow Escribir's column list: IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO,
    // ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO.
    m_anotados << QVariantList{idcomanda, m_insumos.value(codigoProducto).nombre, codigoProducto, acompanamiento.nombre, codigoInsumo,
                               cantidad, costo};
}

void DAO_Acompanamientos::registrar(int idcomanda, const QString& codigoProducto, const QString& codigoInsumo, double unidades)
{
    // Rows kept earlier by Anotar are written and queued together with this one.
    Anotar(idcomanda, codigoProducto, codigoInsumo, unidades);
    Guardar();
}

void DAO_Acompanamientos::Guardar()
{
    Recordset rs = Escribir();
    // A closed recordset means nothing was kept, so nothing is queued.
    if (rs.IsOpen())
        DAO_Comunicaciones().EncolarFilas(rs, CodigoTabla::Acompanamientos, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
}

Recordset DAO_Acompanamientos::Escribir()
{
    if (m_anotados.isEmpty())
        return {};
    QStringList filas;
    Parametros p;
    for (const QVariantList& f : std::as_const(m_anotados)) {
        filas << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
        p << f;
    }
    // The kept rows are dropped before the insert runs, so a failing insert does not leave them to
    // be written again.
    m_anotados.clear();
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) VALUES ")
                                        + filas.join(QLatin1Char(',')) + QStringLiteral(" RETURNING *"),
                                    p);
    // In the order they were written, as each was queued after its own insert.
    const int clave = rs.FieldIndex(QStringLiteral("ID"));
    QVector<QVariantList>& leidas = rs.datos()->filas;
    // The rows come back from RETURNING in no set order; sorting by ID puts them in insert order,
    // as the IDs rise in the order the rows were listed. The recordset's own rows are sorted in
    // place, so MoveFirst is needed to start from the first of them.
    std::sort(leidas.begin(), leidas.end(), [clave](const QVariantList& a, const QVariantList& b) { return a.at(clave).toLongLong() < b.at(clave).toLongLong(); });
    rs.MoveFirst();
    return rs;
}

Recordset DAO_Acompanamientos::getAcompanamientosRs(int idcomanda)
{
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM ACOMPANAMIENTOS WHERE IDCOMANDA = ? ORDER BY ID"), {idcomanda});
}

void DAO_Acompanamientos::ConsolidarCierre()
{
    // A day's side dishes are thousands of rows grouped by four texts: on the server each text
    // is lowered once, and the groups sorted by the lowered bytes (the order the case-blind
    // texts sort in).
    using namespace texto_sin_mayusculas;
    // Each column appears twice: muestra in the select list and clave in GROUP BY and ORDER BY.
    // The nine-argument arg fills %1 to %9, replacing every occurrence of %6 and %8, and the
    // second arg fills the remaining %10.
    const auto clave = [](const char* c) { return Clave(QString::fromLatin1(c)); };
    const auto muestra = [](const char* c) { return Muestra(QString::fromLatin1(c)); };
    // With the LEFT JOIN, side dishes without a matching order line have a null Especie and are
    // still booked.
    Recordset rs = ConnAdmin->Query(
        QStringLiteral("SELECT %1 AS CODPRODUCTO, %2 AS NOMBREPRODUCTO, %3 AS CODINSUMO, %4 AS ACOMPANAMIENTO, SUM(A.CANTIDAD) AS NUM, "
                       "I.Inventario, %5 AS Categoria FROM ACOMPANAMIENTOS A INNER JOIN INSUMOS I ON I.Codigo = A.CODINSUMO "
                       "LEFT JOIN COMANDAS C ON C.IDCOMANDA = A.IDCOMANDA WHERE C.Especie IS NULL OR C.Especie <> 'Cortesia' "
                       "GROUP BY %6, %7, %8, %9, I.Inventario, %10 ORDER BY %6, %8")
            .arg(muestra("A.CODPRODUCTO"), muestra("A.NOMBREPRODUCTO"), muestra("A.CODINSUMO"), muestra("A.ACOMPANAMIENTO"),
                 muestra("I.Categoria"), clave("A.CODPRODUCTO"), clave("A.NOMBREPRODUCTO"), clave("A.CODINSUMO"), clave("A.ACOMPANAMIENTO"))
            .arg(clave("I.Categoria")));
    // Booked together, in the order they are worked out here.
    QVector<DAO_MovInv::Movimiento> movimientos;
    DAO_Productos productos;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = rs.Texto(QStringLiteral("CODINSUMO"));
        const QString nombre = rs.Texto(QStringLiteral("ACOMPANAMIENTO"));
        const double num = rs.Doble(QStringLiteral("NUM"));
        // The amount is negated from its absolute value, so the add-on's own movement always takes
        // stock out.
        movimientos << DAO_MovInv::Movimiento{movimiento(codigo, nombre, QStringLiteral("Consumo Acompañamiento"),
                                                         QStringLiteral("Acompañamiento de ") + rs.Texto(QStringLiteral("NOMBREPRODUCTO")),
                                                         -std::abs(num)),
                                              0};
        // Expansion happens only when the supply keeps no stock (Inventario 0) or is a "Producto
        // Terminado".
        if (rs.Entero(QStringLiteral("Inventario")) != 0 && rs.Texto(QStringLiteral("Categoria")) != QLatin1String("Producto Terminado"))
            continue;
        // An add-on without stock of its own consumes its recipe.
        for (const RegistroInsumo& c : productos.getComponentesProducto(codigo)) {
            // Components without a code or naming the add-on itself are skipped, so the add-on is
            // not booked twice.
            if (c.Codigo.isEmpty() || c.Codigo == codigo)
                continue;
            RegistroMovimiento m = movimiento(c.Codigo, c.Nombre, QStringLiteral("Producto Preparado para la Venta"),
                                              QStringLiteral("Insumo de ") + nombre + QLatin1Char(' ') + FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy")),
                                              c.cantidad * num * -1);
            m.Usuario = EntornoComandas::NombreUsuario();
            movimientos << DAO_MovInv::Movimiento{m, 4};
        }
    }
    // Every movement, add-ons and their components, is booked in one call after the loop.
    DAO_MovInv().RegistrarMovimientos(movimientos);
}

void DAO_Acompanamientos::ConsolidaComanda(int idcomanda, const QString& concepto)
{
    // Unlike the close, no courtesy filter applies, and each group is booked on its own.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT CODPRODUCTO, NOMBREPRODUCTO, CODINSUMO, ACOMPANAMIENTO, SUM(CANTIDAD) AS NUM FROM ACOMPANAMIENTOS "
        "WHERE IDCOMANDA = ? GROUP BY CODPRODUCTO, NOMBREPRODUCTO, CODINSUMO, ACOMPANAMIENTO ORDER BY CODINSUMO"),
                                    {idcomanda});
    DAO_MovInv mov;
    // The sum is negated as it stands, so a negative sum books a positive movement.
    for (; !rs.Eof(); rs.MoveNext())
        mov.RegistrarMovimiento(movimiento(rs.Texto(QStringLiteral("CODINSUMO")), rs.Texto(QStringLiteral("ACOMPANAMIENTO")),
                                           QStringLiteral("Consumo Acompañamiento ") + concepto,
                                           QStringLiteral("Acompañamiento de ") + rs.Texto(QStringLiteral("NOMBREPRODUCTO")),
                                           rs.Doble(QStringLiteral("NUM")) * -1),
                                0);
}

QVector<RegistroComanda> DAO_Acompanamientos::getAcompanamientosComanda(const QString& mesa, int, const QString& negocio, bool todas,
                                                                       bool tableta)
{
    // The ImprM mark looked for depends on tableta: "C" or "X".
    const QString marca = tableta ? QStringLiteral("C") : QStringLiteral("X");
    // With todas, every side dish of the table's marked lines; otherwise only add-ons whose
    // product, matched by name, belongs to negocio while the order line belongs to another.
    Recordset rs = todas
        ? ConnAdmin->Query(QStringLiteral(
              "SELECT A.NOMBREPRODUCTO, A.ACOMPANAMIENTO, A.CANTIDAD, A.IDCOMANDA FROM COMANDAS C "
              "INNER JOIN ACOMPANAMIENTOS A ON A.IDCOMANDA = C.IDCOMANDA WHERE C.IdMesa = ? AND C.ImprM = ? ORDER BY A.ID"),
                           {mesa, marca})
        : ConnAdmin->Query(QStringLiteral(
              "SELECT A.NOMBREPRODUCTO, A.ACOMPANAMIENTO, A.CANTIDAD, A.IDCOMANDA FROM COMANDAS C "
              "INNER JOIN ACOMPANAMIENTOS A ON A.IDCOMANDA = C.IDCOMANDA "
              "INNER JOIN PRODUCTOS P ON P.NombreProducto = A.ACOMPANAMIENTO "
              "WHERE C.IdMesa = ? AND C.ImprM = ? AND P.Negocio = ? AND P.Negocio <> C.Negocio ORDER BY A.ID"),
                           {mesa, marca, negocio});
    return AcompanamientosTicket(rs);
}

QVector<RegistroComanda> DAO_Acompanamientos::getAcompanamientosReclamados(const QString& negocio, const QString& reclamo)
{
    // As getAcompanamientosComanda's filtered form, but selecting lines by the claim mark instead
    // of by table.
    return AcompanamientosTicket(ConnAdmin->Query(QStringLiteral(
        "SELECT A.NOMBREPRODUCTO, A.ACOMPANAMIENTO, A.CANTIDAD, A.IDCOMANDA FROM COMANDAS C "
        "INNER JOIN ACOMPANAMIENTOS A ON A.IDCOMANDA = C.IDCOMANDA "
        "INNER JOIN PRODUCTOS P ON P.NombreProducto = A.ACOMPANAMIENTO "
        "WHERE C.ImprM = ? AND P.Negocio = ? AND P.Negocio <> C.Negocio ORDER BY A.ID"),
                                                  {reclamo, negocio}));
}

QVector<RegistroComanda> DAO_Acompanamientos::AcompanamientosTicket(Recordset rs)
{
    QVector<RegistroComanda> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda e;
        e.IdComanda = int(rs.Entero(QStringLiteral("IDCOMANDA")));
        e.NombreProducto = rs.Texto(QStringLiteral("ACOMPANAMIENTO"));
        e.Cantidad = rs.Doble(QStringLiteral("CANTIDAD"));
        // The \r\n puts the main dish's name on its own line under the label.
        e.Detalle = QStringLiteral("Acompañante de \r\n") + rs.Texto(QStringLiteral("NOMBREPRODUCTO"));
        r << e;
    }
    // Padded to one default element when empty, as the readers index element 0.
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroAcompanamiento> DAO_Acompanamientos::getListaAcompanamientos(int idcomanda)
{
    QVector<RegistroAcompanamiento> r;
    // One element per row, in ID order; an order line without side dishes still returns one
    // default element.
    for (Recordset rs = getAcompanamientosRs(idcomanda); !rs.Eof(); rs.MoveNext()) {
        RegistroAcompanamiento a;
        a.CodigoProducto = rs.Texto(QStringLiteral("CODPRODUCTO"));
        a.CodigoAcompanamiento = rs.Texto(QStringLiteral("CODINSUMO"));
        a.cantidad = rs.Doble(QStringLiteral("CANTIDAD"));
        a.Costo = rs.Doble(QStringLiteral("COSTO"));
        a.insumo = rs.Texto(QStringLiteral("ACOMPANAMIENTO"));
        a.producto = rs.Texto(QStringLiteral("NOMBREPRODUCTO"));
        r << a;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroComanda> DAO_Acompanamientos::getUnidadesVendidasHoy()
{
    // Order-line units (as absolute values) and side-dish quantities are unioned and then folded
    // by code, so a code sold both ways adds up when both carry the same name.
    return plegarPorCodigo(ConnAdmin->Query(QStringLiteral(
        "SELECT CodigoAB AS CODIGO, NombreProducto AS NOMBRE, SUM(ABS(Cantidad)) AS CANT FROM COMANDAS WHERE Concepto = 'Ventas' "
        "GROUP BY CodigoAB, NombreProducto "
        "UNION ALL SELECT CODINSUMO AS CODIGO, ACOMPANAMIENTO AS NOMBRE, SUM(CANTIDAD) AS CANT FROM ACOMPANAMIENTOS "
        "GROUP BY CODINSUMO, ACOMPANAMIENTO ORDER BY 2, 1")));
}

QVector<RegistroComanda> DAO_Acompanamientos::getUnidadesVendidasFechas(const QDate& desde, const QDate& hasta)
{
    // Both dates are inclusive; sold products and side-dish consumption are counted together from
    // inventory movements.
    return plegarPorCodigo(ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, SUM(ABS(Cantidad)) AS CANT FROM movinv "
        "WHERE (Concepto = 'Producto Vendido' OR Concepto = 'Consumo Acompañamiento') AND (Fecha >= ? AND Fecha <= ?) "
        "GROUP BY Codigo, Nombre ORDER BY Nombre, Codigo"),
                                            {desde, hasta}));
}
