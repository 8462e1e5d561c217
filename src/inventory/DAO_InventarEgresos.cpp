// Expense and concept items (INVENTAR), the units of measure and the production runs of the
// inventory layer.
#include "catalogue/CodigoCatalogo.h"
#include "data/Dinero.h"
#include "data/Busqueda.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "catalogue/ErrorInventario.h"
#include "inventory/FechasInventario.h"
#include "inventory/LibroRvent.h"
#include "shell/EntornoComandas.h"

#include <QDate>
#include <cmath>

namespace dao_inventar_egresos {

// The fragment is trimmed, passed through Busqueda::Contiene, and the result is bound as the LIKE
// parameter in every name search below.
QString contiene(const QString& fragmento)
{
    return Busqueda::Contiene(fragmento.trimmed());
}

// Takes the first column of every row as text. With conCero an empty entry goes first, and an
// empty result still gives one empty entry, so callers never get an empty list. Rows A and B with
// conCero give "", A, B; no rows without conCero give "".
QStringList columna(Recordset rs, bool conCero)
{
    QStringList l;
    if (conCero)
        l << QString();
    for (; !rs.Eof(); rs.MoveNext())
        l << rs.Field(0).toString();
    if (l.isEmpty())
        l << QString();
    return l;
}

// The account and its ancestors, from the class down, one per line, the account's own name
// followed by three blanks, then one more line break per ancestor found.
QString textoCuenta(qint64 codigo)
{
    // Every leading prefix of the code's decimal text is looked up in a single query. For 5105
    // these are 5, 51, 510 and 5105.
    const QString c = QString::number(codigo);
    QHash<QString, QString> nombres;
    QStringList prefijos;
    Parametros p;
    // The loop runs up to the full length, so the account's own code is one of the prefixes.
    for (int k = 1; k <= c.size(); ++k) {
        prefijos << QStringLiteral("?");
        p << c.left(k);
    }
    // The query has one placeholder per prefix, in the same order as the values in p.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre FROM PUC WHERE Codigo IN (%1)").arg(prefijos.join(',')), p);
    for (; !rs.Eof(); rs.MoveNext())
        nombres.insert(rs.Texto(QStringLiteral("Codigo")), rs.Texto(QStringLiteral("Nombre")));
    QString t;
    // The account's own line is written first, and the ancestors are put in front of it, from the
    // nearest up.
    if (nombres.contains(c))
        t = nombres.value(c) + QStringLiteral("   ") + t + QLatin1Char('\n');
    // Prefixes with no PUC row are skipped. For 5105 with names for 5, 51 and 5105: first "N5105
    // \n", then 510 is skipped, then 51 gives "N51\nN5105   \n\n", and 5 gives "N5\nN51\nN5105
    // \n\n\n".
    for (int k = int(c.size()) - 1; k >= 1; --k)
        if (nombres.contains(c.left(k)))
            t = nombres.value(c.left(k)) + QLatin1Char('\n') + t + QLatin1Char('\n');
    return t;
}

} // namespace dao_inventar_egresos

// Looks the item up by its trimmed name. When there is no row, a default-constructed
// RegistroConcepto comes back, so callers can only tell a miss by its empty fields.
RegistroConcepto DAO_Inventar::getItemEgreso(const QString& nombre)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM INVENTAR WHERE Nombre = ?"), {nombre.trimmed()});
    RegistroConcepto r;
    if (rs.Eof())
        return r;
    r.idrg = int(rs.Entero(QStringLiteral("idrg")));
    r.Codigo = rs.Entero(QStringLiteral("Codigo"));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.Porcion = rs.Texto(QStringLiteral("Porcion"));
    r.Tipo = rs.Texto(QStringLiteral("Tipo"));
    // Valor, Numero, Entradas, Control and Filtro are narrowed to qint16 on the way in.
    r.Valor = qint16(rs.Entero(QStringLiteral("valor")));
    r.Fecha = rs.Texto(QStringLiteral("Fecha"));
    r.Cantidad = rs.Doble(QStringLiteral("Cantidad"));
    r.Numero = qint16(rs.Entero(QStringLiteral("Numero")));
    r.Entradas = qint16(rs.Entero(QStringLiteral("entradas")));
    r.Costo = rs.Doble(QStringLiteral("Costo"));
    r.Saldo = rs.Doble(QStringLiteral("saldo"));
    r.Control = qint16(rs.Entero(QStringLiteral("Control")));
    r.Filtro = qint16(rs.Entero(QStringLiteral("Filtro")));
    r.Medida = rs.Texto(QStringLiteral("Medida"));
    // An item written without its content counts one unit per unit.
    const QVariant cm = rs.Field(QStringLiteral("CantidadMedida"));
    r.CantidadMedida = EsNumerico(cm) ? ValorNumerico(cm) : 1;
    r.StockMin = ValorNumerico(rs.Field(QStringLiteral("StockMin")));
    r.StockMax = ValorNumerico(rs.Field(QStringLiteral("StockMax")));
    // This costs one more PUC query per item, to build the account-hierarchy text from the item's
    // code.
    r.TextoCuenta = dao_inventar_egresos::textoCuenta(r.Codigo);
    return r;
}

// A blank name is turned away with a message before anything is written. Otherwise it returns true
// only if a new row was inserted.
bool DAO_Inventar::RegistrarEgreso(const RegistroConcepto& item)
{
    const QString nombre = item.Nombre.trimmed();
    if (nombre.isEmpty()) {
        MsgInformacion(QStringLiteral("Escriba el nombre del egreso"), QStringLiteral("Registro de Egresos"));
        return false;
    }
    try {
        // A new item always starts as 'UNIDAD' with content 1, Filtro 0 and quantity 0, dated with
        // the machine's current date. Because of ON CONFLICT DO NOTHING, a clash with an existing
        // row returns 0 instead of throwing.
        const int n = ConnAdmin->comando(QStringLiteral(
            "INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Tipo, Fecha, Cantidad, Medida, CantidadMedida, Filtro) "
            "VALUES (?, ?, 'UNIDAD', ?, ?, 0, 'UNIDAD', 1, 0) ON CONFLICT DO NOTHING"),
            {item.Codigo, nombre, item.Tipo, QDate::currentDate()});
        // Any conflicting row lands here and is reported as an existing name.
        if (n == 0) {
            MsgInformacion(QStringLiteral("Ya existe un egreso con el nombre %1").arg(nombre), QStringLiteral("Registro de Egresos"));
            return false;
        }
        return true;
    } catch (const ErrorBD& e) {
        // Inside a caller's transaction the error is rethrown, so the caller can roll back.
        // Outside one, it is shown as a message and false is returned.
        if (ConnAdmin->EnTransaccion())
            throw;
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure RegistrarEgreso of Módulo de clase DAO_Inventar")
                           .arg(e.Numero())
                           .arg(e.Descripcion()));
        return false;
    }
}

// Matches the row by trimmed name and marks it with Actualiza = 'X'. The name, quantity, cost and
// date are left as they are. An unknown name throws ErrorInventario instead of passing silently.
void DAO_Inventar::ModificarItemEgreso(const RegistroConcepto& item)
{
    const int n = ConnAdmin->comando(QStringLiteral(
        "UPDATE INVENTAR SET Porcion = ?, Tipo = ?, Codigo = ?, Medida = ?, CantidadMedida = ?, Filtro = ?, Actualiza = 'X', "
        "StockMin = ?, StockMax = ? WHERE Nombre = ?"),
        {item.Porcion, item.Tipo, item.Codigo, item.Medida, item.CantidadMedida, int(item.Filtro), item.StockMin, item.StockMax,
         item.Nombre.trimmed()});
    if (n == 0)
        throw ErrorInventario(QStringLiteral("No existe el egreso %1").arg(item.Nombre.trimmed()));
}

// The int argument is ignored. The '*' placeholder row is left out, and a search with no hits
// returns one empty entry.
QStringList DAO_Inventar::ListaNombresGastos(const QString& fragmento, int)
{
    return dao_inventar_egresos::columna(
        ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE Nombre LIKE ? AND Nombre <> '*' ORDER BY Nombre"),
                         {dao_inventar_egresos::contiene(fragmento)}),
        false);
}

// The constant columns give this the same shape as the expense half of getNombresCyG: code '0',
// Medida 'Unidad', Clase 2.
Recordset DAO_Inventar::getNombresGastos()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT '0' AS CODIGOAB, Nombre, CAST(Codigo AS TEXT) AS CODIGOC, 'Unidad' AS Medida, 2 AS Clase FROM INVENTAR "
        "WHERE Nombre <> 'RECIBIR EFECTIVO' AND Nombre <> 'ENTREGAR EFECTIVO' AND Nombre <> '*' ORDER BY Nombre"));
}

// COMANCYG rows for the name are taken with no date limit. RVENT rows are limited to the 90 days
// before the working date. UNION drops duplicate rows, and the result is ordered by date, then
// quantity.
Recordset DAO_Inventar::getHistoricoGastos(const QString& nombre)
{
    const QDate desde = FechaTrabajo().addDays(-90);
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto AS NOMBREPRODUCTO, Cantidad AS CANTIDAD, Valor AS VALORES, Fecha AS FECHA FROM COMANCYG "
        "WHERE NombreProducto = ? UNION SELECT NombreProducto, Cantidad, Valor, Fecha FROM RVENT "
        "WHERE NombreProducto = ? AND Fecha >= ? ORDER BY 4, 2"),
                                    {nombre, nombre, desde});
    QVector<QVariantList> filas;
    // Each row is copied and its third column (VALORES) is replaced by money text with two
    // decimals. The returned in-memory recordset therefore holds text, not numbers, in that
    // column.
    for (QVariantList f : rs.Filas()) {
        f[2] = FormatoMonedaSimbolo(ValorNumerico(f.at(2)), 2);
        filas.append(f);
    }
    return RecordsetMemoria(rs.Campos(), filas);
}

// Returns the latest 'Registro Inventario' date in RVENT. When there is none, or the maximum is
// null, it returns "1986-01-01".
QString DAO_Inventar::MaxFechaRegistro()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Fecha) AS fech FROM RVENT WHERE Concepto = 'Registro Inventario'"));
    const QString f = rs.Eof() ? QString() : rs.Texto(QStringLiteral("fech"));
    return f.isEmpty() ? QStringLiteral("1986-01-01") : f;
}

// A date that does not parse returns false without a query. Otherwise the result says whether a
// count row exists for that name on that day.
bool DAO_Inventar::esFechaRegistro(const QString& fecha, const QString& nombre)
{
    const auto f = FechaDeValor(fecha);
    if (!f)
        return false;
    return !ConnAdmin->Query(QStringLiteral("SELECT 1 FROM RVENT WHERE Concepto = 'Registro Inventario' AND NombreProducto = ? "
                                            "AND Fecha = ? LIMIT 1"), {nombre, *f}).Eof();
}

// The result is the counted quantity plus every non-count RVENT quantity after the count date. A
// count of 10 followed by movements of +5 and −3 gives 12. A Fecha that does not parse falls back
// to 2001-01-01.
double DAO_Inventar::getSaldoConcepto(const RegistroConcepto& item)
{
    const auto desde = FechaDeValor(item.Fecha);
    try {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT SUM(Cantidad) AS s FROM RVENT WHERE NombreProducto = ? AND Fecha > ? "
                                                       "AND Concepto <> 'Registro Inventario'"),
                                        {item.Nombre.trimmed(), desde ? *desde : QDate(2001, 1, 1)});
        return item.Cantidad + (rs.Eof() ? 0 : ValorNumerico(rs.Field(QStringLiteral("s"))));
    } catch (const ErrorBD&) {
        // The caller's transaction is spoilt by the failed statement: it must know.
        if (ConnAdmin->EnTransaccion())
            throw;
        // Outside a transaction, a failed query falls back to the counted quantity alone.
        return item.Cantidad;
    }
}

void DAO_Inventar::RegistrarConteoConcepto(const RegistroConcepto& item, double contado)
{
    // !(contado >= 0) rejects negative values and NaN, and isfinite rejects infinity. All of them
    // get the same message.
    if (!(contado >= 0) || !std::isfinite(contado))
        throw ErrorInventario(QStringLiteral("La cantidad contada no puede ser negativa"));
    const QString nombre = item.Nombre.trimmed();
    // The count is dated the day before the working date.
    const QDate dia = FechasInventario::Trabajo().addDays(-1);
    // The count is stored in content units. Three boxes of 12 give 36.
    const double cantidad = item.CantidadMedida * contado;
    // The count's value is money: the unit cost, however fine, times the count, to the centavo.
    const Dinero valor = Dinero::DeValor(contado * item.Costo, 2, Dinero::Redondeo::MitadPar);
    // The INVENTAR update and the RVENT count row are written in one transaction, so a failure in
    // either leaves neither.
    EnTransaccion(*ConnAdmin, [&] {
        // An unknown name throws from inside the transaction, which rolls it back before any RVENT
        // write.
        if (ConnAdmin->comando(QStringLiteral("UPDATE INVENTAR SET Fecha = ?, Cantidad = ?, Actualiza = 'X' WHERE Nombre = ?"),
                               {dia, cantidad, nombre})
            == 0)
            throw ErrorInventario(QStringLiteral("No existe el egreso %1").arg(nombre));
        // A new count row is appended only when CorregirConteo returns 0.
        if (LibroRvent::CorregirConteo(nombre, dia, cantidad, valor.Campo()) == 0) {
            FilaRvent conteo;
            conteo.Concepto = QStringLiteral("Registro Inventario");
            conteo.NombreProducto = nombre;
            conteo.Cantidad = cantidad;
            // Valor stays 0. The count's money value goes into Costo and SubTotal.
            conteo.Valor = 0;
            conteo.Fecha = dia;
            conteo.Hora = EntornoComandas::HoraActual();
            conteo.Costo = valor.Campo();
            conteo.SubTotal = valor.Campo();
            LibroRvent::Anotar(conteo);
        }
    });
}

// Runs the same filter as ListaNombresGastos but returns the raw recordset.
Recordset DAO_Inventar::listaProductos(const QString& fragmento)
{
    return ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE Nombre LIKE ? AND Nombre <> '*' ORDER BY Nombre"),
                            {dao_inventar_egresos::contiene(fragmento)});
}

// Unlike ListaNombresGastos, this does not exclude '*', and the list always starts with an empty
// entry.
QStringList DAO_Inventar::ListaNombresInsumosFiltro(qint16 filtro, const QString& fragmento)
{
    return dao_inventar_egresos::columna(
        ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE Filtro = ? AND Nombre LIKE ? ORDER BY Nombre"),
                         {int(filtro), dao_inventar_egresos::contiene(fragmento)}),
        true);
}

// Returns 0 both for an unknown name and for an item whose filter is 0. The name is matched as
// given, without trimming.
qint16 DAO_Inventar::NumeroFiltro(const QString& nombre)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Filtro FROM INVENTAR WHERE Nombre = ?"), {nombre});
    return rs.Eof() ? 0 : qint16(rs.Entero(QStringLiteral("Filtro")));
}

// Returns the distinct non-null portions, after a leading empty entry.
QStringList DAO_Inventar::ListaPorciones()
{
    return dao_inventar_egresos::columna(
        ConnAdmin->Query(QStringLiteral("SELECT Porcion FROM INVENTAR WHERE Porcion IS NOT NULL GROUP BY Porcion ORDER BY Porcion")),
        true);
}

Recordset DAO_Inventar::ListaInsumosMedida(const QString& fragmento)
{
    return ConnAdmin->Query(QStringLiteral("SELECT Nombre, Porcion FROM INVENTAR WHERE Nombre LIKE ? ORDER BY Nombre"),
                            {dao_inventar_egresos::contiene(fragmento)});
}

// Drops items whose code text starts with 62. A null code also drops the row, since its NOT LIKE
// test yields null.
QStringList DAO_Inventar::listaEgresos()
{
    return dao_inventar_egresos::columna(
        ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE CAST(Codigo AS TEXT) NOT LIKE '62%' ORDER BY Nombre")),
        false);
}

void DAO_Inventar::ActualizarSaldos(const QString& nombre, double saldo)
{
    // The affected-row count is ignored, so an unknown name changes nothing and reports nothing.
    ConnAdmin->comando(QStringLiteral("UPDATE INVENTAR SET saldo = ? WHERE Nombre = ?"), {saldo, nombre});
}

Recordset DAO_Inventar::SubProductosProduccion(const QString& fragmento)
{
    // Returns recipe products that also have an INVENTAR row with Filtro above 0. GROUP BY keeps
    // one row per product and portion, and at most five come back.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT R.Producto AS PRODUCTO, I.Porcion AS PORCION FROM RZS R INNER JOIN INVENTAR I ON I.Nombre = R.Producto "
        "WHERE R.Producto LIKE ? AND I.Filtro > 0 GROUP BY R.Producto, I.Porcion ORDER BY R.Producto LIMIT 5"),
                            {dao_inventar_egresos::contiene(fragmento)});
}

// ---- Units -----------------------------------------------------------------------------------

double DAO_Inventar::unidad_fundamental(QString& unidad)
{
    // The caller's string is upper-cased in place, and that form is also the cache key.
    unidad = unidad.toUpper();
    // Looked-up factors, including fallbacks of 1, are cached in m_unidades. Each unit therefore
    // reaches CONVERSION at most once per object, and later table changes are not seen.
    if (auto it = m_unidades.constFind(unidad); it != m_unidades.constEnd())
        return *it;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Cantidad) AS numero FROM CONVERSION WHERE Unidad = ?"), {unidad});
    // The largest conversion quantity for the unit is used. A unit with rows of 1000 and 1 gives
    // 1000. A missing row gives 1, and a factor of 0 is turned into 1 below, so the result is
    // never a zero divisor.
    double factor = rs.Eof() ? 1 : ValorNumerico(rs.Field(QStringLiteral("numero")));
    if (factor == 0)
        factor = 1;
    m_unidades.insert(unidad, factor);
    return factor;
}

QString DAO_Inventar::porcion_insumo(const QString& nombre)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Porcion FROM INVENTAR WHERE Nombre = ?"), {nombre});
    // Returns an empty string when the name is unknown.
    return rs.Eof() ? QString() : rs.Texto(QStringLiteral("Porcion"));
}

QString DAO_Inventar::MedidaInsumo(const QString& nombre)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Medida FROM INVENTAR WHERE Nombre = ?"), {nombre});
    return rs.Eof() ? QString() : rs.Texto(QStringLiteral("Medida"));
}

double DAO_Inventar::CantidadMedidaInsumo(const QString& nombre)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT CantidadMedida FROM INVENTAR WHERE Nombre = ?"), {nombre});
    // An unknown name gives 0 here, whereas getItemEgreso defaults a missing content to 1.
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("CantidadMedida"));
}

// ---- Production ------------------------------------------------------------------------------

bool DAO_Inventar::RegistrarProduccion(const RegistroInsumo& insumo, double cantidad)
{
    // The code is normalized before it is checked. An invalid code, a negative or NaN quantity, or
    // a supply that getInsumo cannot find all return false without writing anything.
    const QString codigo = CodigoCatalogo::Normalizar(insumo.Codigo);
    if (!CodigoCatalogo::EsCodigo(codigo) || !(cantidad >= 0) || getInsumo(codigo).Codigo.isEmpty())
        return false;
    // Opens a production run in state 'Abierto' with lot 'No definido'. Its cost is the unit cost
    // times the quantity: 2.5 × 4 gives 10. The run is dated with the working date's text and
    // carries the session's user and time.
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO PRODUCCION (IdProducto, Nombre, Cantidad, Ubase, Costo, Usuario, Fecha, Hora, Lote, Concepto, Estado) "
        "VALUES (?, ?, ?, 1, ?, ?, ?, ?, 'No definido', 'Produccion', 'Abierto')"),
        {codigo, insumo.Nombre, cantidad, insumo.Costo * cantidad, EntornoComandas::NombreUsuario(),
         FechaTrabajoTexto(), EntornoComandas::HoraActual()});
    return true;
}
