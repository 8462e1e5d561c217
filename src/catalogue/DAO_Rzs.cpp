/*
 * Reads and rewrites the RZS recipe table through ConnAdmin, turning rows into RegistroReceta
 * vectors for the editors. The recipe loaders CargarRecetaFija, getRecetasInsumo and
 * CargarLineasReceta never return an empty vector. When nothing matches they hold one empty
 * RegistroReceta, so callers test the first element's Insumo. Each save opens a Transaccion,
 * deletes the item's lines of one kind, inserts the new lines through the helpers below and
 * confirms. Fixed and add-on saves also queue a deletion marker before the delete, and an "A"
 * entry per inserted line, with DAO_Comunicaciones. The name-keyed composite methods catch ErrorBD
 * and report it through MsgInformacion instead of letting it propagate.
 */
#include "catalogue/DAO_Rzs.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/Transaccion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "catalogue/DAO_Insumos.h"
#include "shell/BitacoraCorrecciones.h"

#include <QHash>
#include <QSet>

namespace {


// Every code read or bound goes through CodigoCatalogo::Normalizar, so the IdProducto and IdInsumo
// values stored, compared and passed as parameters share one form.
QString cod(const QVariant& v)
{
    return CodigoCatalogo::Normalizar(v);
}

// Re-reads the row just inserted by its IdRzs, so the outbox receives the columns as stored
// (normalized codes, Tipo, Actualiza, NombreGrupo). If the row is not found, nothing is queued.
void encolarLinea(qlonglong idRzs, const QString& funcion)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo, Actualiza, NombreGrupo FROM RZS WHERE IdRzs = ?"),
        {idRzs});
    if (!rs.Eof())
        DAO_Comunicaciones().EncolarCambio(rs, DAO_Rzs::TablaRzs, funcion, DAO_Comunicaciones::Servidor);
}

// The first stored line of an item's kind, queued as the deletion marker of those lines.
void encolarBorrado(const QString& condicion, const QString& id)
{
    // condicion is spliced into the SQL and must hold exactly one ? placeholder, which is bound to
    // id. When the item has no lines of that kind, no marker is queued.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo, Actualiza, NombreGrupo FROM RZS WHERE ")
        + condicion + QStringLiteral(" ORDER BY IdRzs LIMIT 1"), {id});
    if (!rs.Eof())
        DAO_Comunicaciones().EncolarCambio(rs, DAO_Rzs::TablaRzs, QStringLiteral("E"), DAO_Comunicaciones::Servidor);
}

// Returns the new IdRzs from ConnAdmin->Insert. encolarLinea needs it to read the row back. Both
// codes are normalized before binding.
qlonglong insertarLinea(const RegistroReceta& l, const QString& tipo, const QVariant& actualiza, const QVariant& grupo)
{
    return ConnAdmin->Insert(QStringLiteral(
        "INSERT INTO RZS (IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo, Actualiza, NombreGrupo) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {cod(l.IdProducto), cod(l.IdInsumo), l.Producto, l.Insumo, l.Cantidad, l.Medida, tipo, actualiza, grupo});
}

// One audit row per saved line, carrying the supply name and the line quantity under the concept
// the caller builds.
void auditar(const RegistroReceta& l, const QString& concepto)
{
    BitacoraCorrecciones().registrar(l.Insumo, concepto, QStringLiteral("Rzs"), l.Cantidad, QStringLiteral("0"), QStringLiteral("0"));
}

// A null QVariant of string type. It is bound to Actualiza or NombreGrupo when a line has no mark
// or group, instead of an empty string.
const QVariant kNulo = QVariant(QMetaType::fromType<QString>());

// A line as stored: codes, supply, measure and quantity (with its owner's name).
QVector<RegistroReceta> lineasGuardadas(Recordset rs)
{
    QVector<RegistroReceta> r;
    // Copies only codes, names, measure and quantity. Cost, Tipo, Actualiza and NombreGrupo keep
    // their defaults even though the query may return them.
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroReceta l;
        l.IdProducto = cod(rs.Field(QStringLiteral("IdProducto")));
        l.IdInsumo = cod(rs.Field(QStringLiteral("IdInsumo")));
        l.Insumo = rs.Texto(QStringLiteral("Insumo"));
        l.Producto = rs.Texto(QStringLiteral("Producto"));
        l.Medida = rs.Texto(QStringLiteral("Medida"));
        l.Cantidad = rs.Doble(QStringLiteral("Cantidad"));
        r.append(l);
    }
    return r;
}

// Fixed and relation lines: every line that names a supply, marked available, with its audit row
// and, when asked, its outbox entry.
void insertarLineas(const QVector<RegistroReceta>& lineas, const QString& tipo, bool encolar)
{
    for (const RegistroReceta& l : lineas) {
        // Unnamed elements are skipped, so an element passed only to identify the item inserts
        // nothing.
        if (l.Insumo.isEmpty())
            continue;
        // Relation saves pass encolar false: their lines are audited but never queued to the
        // outbox.
        const qlonglong nuevo = insertarLinea(l, tipo, QStringLiteral("X"), kNulo);
        auditar(l, QStringLiteral("Modificacion Receta ") + l.Producto);
        if (encolar)
            encolarLinea(nuevo, QStringLiteral("A"));
    }
}

} // namespace

Recordset DAO_Rzs::getAllRs()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo, Actualiza, NombreGrupo FROM RZS "
        "ORDER BY IdProducto, IdRzs"));
}

// With soloRzs the lines come from RZS alone and carry no cost. Otherwise each line is joined to
// INSUMOS for its current name and costs.
QVector<RegistroReceta> DAO_Rzs::CargarRecetaFija(const QVariant& codigo, bool soloRzs)
{
    const QString c = cod(codigo);
    QVector<RegistroReceta> r;
    if (soloRzs) {
        r = lineasGuardadas(ConnAdmin->Query(QStringLiteral("SELECT * FROM RZS WHERE Tipo = 'FIJO' AND IdProducto = ? ORDER BY IdRzs"), {c}));
    } else {
        // A supply without a stored cost counts as costing nothing.
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT I.Codigo, I.Nombre, R.IdProducto, R.Cantidad, R.Medida, R.Tipo, "
            "COALESCE(I.CostoEstimado, 0) * R.Cantidad AS CostoLineaEstimado, COALESCE(I.Costo, 0) * R.Cantidad AS CostoLinea "
            "FROM RZS AS R INNER JOIN INSUMOS AS I ON I.Codigo = R.IdInsumo "
            "WHERE R.Tipo = 'FIJO' AND R.IdProducto = ? ORDER BY R.IdRzs"), {c});
        // The inner join drops lines whose IdInsumo has no INSUMOS row. CostoLinea is cost ×
        // quantity: a supply costing 2.5 on a line of 4 gives Costo 10. Producto is not filled in
        // this branch.
        for (; !rs.Eof(); rs.MoveNext()) {
            RegistroReceta l;
            l.IdProducto = cod(rs.Field(QStringLiteral("IdProducto")));
            l.IdInsumo = cod(rs.Field(QStringLiteral("Codigo")));
            l.Insumo = rs.Texto(QStringLiteral("Nombre"));
            l.Costo = rs.Doble(QStringLiteral("CostoLinea"));
            const QVariant est = rs.Field(QStringLiteral("CostoLineaEstimado"));
            // COALESCE already turns a null estimate into 0; this check also turns a non-numeric
            // stored value into 0.
            l.CostoEstimado = EsNumerico(est) ? ValorNumerico(est) : 0;
            l.Medida = rs.Texto(QStringLiteral("Medida"));
            l.Cantidad = rs.Doble(QStringLiteral("Cantidad"));
            r.append(l);
        }
    }
    // The single empty element tells callers the item has no fixed recipe.
    if (r.isEmpty())
        r.append(RegistroReceta());
    return r;
}

QVector<RegistroReceta> DAO_Rzs::getRecetasInsumo(const QVariant& codigoInsumo)
{
    QVector<RegistroReceta> r = lineasGuardadas(ConnAdmin->Query(
        QStringLiteral("SELECT * FROM RZS WHERE Tipo = 'FIJO' AND IdInsumo = ? ORDER BY IdProducto, IdRzs"), {cod(codigoInsumo)}));
    if (r.isEmpty())
        r.append(RegistroReceta());
    return r;
}

QVector<RegistroReceta> DAO_Rzs::CargarLineasReceta(const QVariant& codigo, const QString& tipo)
{
    Recordset rs;
    // In this mode codigo and tipo are ignored. Every "Materia Prima" supply is listed as a FIJO
    // line with Actualiza "X" and group "ok".
    if (ajustes().identidad.ModoFuncionamiento == 3) {
        rs = ConnAdmin->Query(QStringLiteral(
            "SELECT Codigo AS IDINSUMO, Nombre AS NOMBRE, 'FIJO' AS Tip, cantidad AS CANT, Costo AS COSTO, "
            "CostoEstimado AS COSTOESTIMADO, medida AS RMED, 'Unidad' AS IMED, 'ok' AS NombreGrupo, 'X' AS Actualiza, "
            "Empaque AS EMPAQUE FROM INSUMOS WHERE Categoria = 'Materia Prima' ORDER BY Nombre"));
    } else {
        const QString base = QStringLiteral(
            "SELECT R.IdInsumo AS IDINSUMO, I.Nombre AS NOMBRE, R.Tipo AS Tip, R.Cantidad AS CANT, I.Costo AS COSTO, "
            "I.CostoEstimado AS COSTOESTIMADO, R.Medida AS RMED, I.medida AS IMED, R.NombreGrupo, R.Actualiza, "
            "I.Empaque AS EMPAQUE FROM RZS AS R INNER JOIN INSUMOS AS I ON I.Codigo = R.IdInsumo WHERE R.IdProducto = ? ");
        // An empty tipo matches every kind that starts with VARIABLE; otherwise tipo must match
        // exactly.
        if (tipo.isEmpty())
            rs = ConnAdmin->Query(base + QStringLiteral("AND R.Tipo LIKE 'VARIABLE%' ORDER BY R.Tipo, I.Nombre"), {cod(codigo)});
        else
            rs = ConnAdmin->Query(base + QStringLiteral("AND R.Tipo = ? ORDER BY R.Tipo, I.Nombre"), {cod(codigo), tipo});
    }
    QVector<RegistroReceta> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroReceta l;
        l.IdInsumo = cod(rs.Field(QStringLiteral("IDINSUMO")));
        l.Insumo = rs.Texto(QStringLiteral("NOMBRE"));
        l.Medida = rs.Texto(QStringLiteral("RMED"));
        l.Cantidad = rs.Doble(QStringLiteral("CANT"));
        // COSTO and IMED are selected but not copied. Only the estimate reaches the line.
        const QVariant est = rs.Field(QStringLiteral("COSTOESTIMADO"));
        l.CostoEstimado = EsNumerico(est) ? ValorNumerico(est) : 0;
        l.Tipo = rs.Texto(QStringLiteral("Tip"));
        l.NombreGrupo = rs.Texto(QStringLiteral("NombreGrupo"));
        l.Actualiza = rs.Texto(QStringLiteral("Actualiza"));
        l.Empaque = rs.Texto(QStringLiteral("EMPAQUE"));
        r.append(l);
    }
    // Appended unconditionally. With n rows the result has n + 1 elements, and with none it holds
    // only the empty element, which is how Cargar detects an item without add-ons.
    r.append(RegistroReceta());
    return r;
}

QVector<RegistroGrupoAcompanamiento> DAO_Rzs::getProductosConAcompanamientos()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdProducto, Tipo FROM RZS WHERE Tipo LIKE 'VARIABLE%' GROUP BY IdProducto, Tipo ORDER BY IdProducto, Tipo"));
    const auto& filas = rs.Filas();
    if (filas.isEmpty())
        return {RegistroGrupoAcompanamiento()};
    // Products never outnumber rows, so rows + 1 slots suffice. Slot 0 stays empty and filling
    // starts at slot 1. Rows (P1,VARIABLE 1),(P1,VARIABLE 2),(P2,VARIABLE 1) give four slots:
    // empty, P1 with two kinds, P2 with one, empty.
    QVector<RegistroGrupoAcompanamiento> r(filas.size() + 1);
    int i = 1;
    for (int k = 0; k < filas.size();) {
        const QString producto = cod(filas.at(k).at(0));
        // Rows whose normalized product is empty are skipped and take no slot.
        if (producto.isEmpty()) {
            ++k;
            continue;
        }
        RegistroGrupoAcompanamiento& g = r[i++];
        g.IdProducto = producto;
        // Relies on ORDER BY IdProducto: a product's rows are contiguous, so this loop gathers all
        // of its kinds into one element.
        while (k < filas.size() && cod(filas.at(k).at(0)) == producto)
            g.Tipos << filas.at(k++).at(1).toString();
    }
    return r;
}

namespace {

// The components' cost; the supply's own when the item has no recipe.
double valorReceta(const QVariant& codigo, const QVector<RegistroInsumo>& c)
{
    // A first component with an empty name is the "no recipe" sentinel. Otherwise the components'
    // Costo values are summed, for example 3 + 4.5 = 7.5.
    if (!c.isEmpty() && !c.first().Nombre.isEmpty()) {
        double total = 0;
        for (const RegistroInsumo& i : c)
            total += i.Costo;
        return total;
    }
    return DAO_Insumos().getInsumo(codigo).Costo;
}

} // namespace

// Reads the item's components from the database on every call.
double DAO_Rzs::ValorReceta(const QVariant& codigo)
{
    return valorReceta(codigo, DAO_Productos().getComponentesProducto(codigo, false, 0, QString()));
}

// Takes the components from recetas, which were read beforehand, so costing many items does not
// query each one.
double DAO_Rzs::ValorReceta(const QVariant& codigo, const DAO_Productos::Recetas& recetas)
{
    return valorReceta(codigo, recetas.Componentes(codigo));
}

void DAO_Rzs::GuardarRecetaFija(const QVector<RegistroReceta>& lineas)
{
    // An empty vector does nothing, not even the delete. To clear a recipe, a caller passes one
    // element that names the item.
    if (lineas.isEmpty())
        return;
    const QString id = cod(lineas.first().IdProducto);
    Transaccion t;
    // The marker is queued before the DELETE because it reads the very rows the DELETE removes.
    encolarBorrado(QStringLiteral("IdProducto = ? AND Tipo = 'FIJO'"), id);
    ConnAdmin->comando(QStringLiteral("DELETE FROM RZS WHERE IdProducto = ? AND Tipo = 'FIJO'"), {id});
    // Lines are inserted only when element 0's IdInsumo is a valid code; otherwise the call only
    // deletes.
    if (CodigoCatalogo::EsCodigo(cod(lineas.first().IdInsumo)))
        insertarLineas(lineas, QStringLiteral("FIJO"), true);
    // Confirmar is reached only if no query above threw.
    t.Confirmar();
}

void DAO_Rzs::GuardarRecetaVariable(const QVector<RegistroReceta>& lineas)
{
    if (lineas.isEmpty())
        return;
    const QString id = cod(lineas.first().IdProducto);
    Transaccion t;
    // The blocking marks live on the lines; they are read before the lines are replaced so that
    // a blocked add-on stays blocked (a supply blocked on any add-on line stays blocked here).
    QHash<QString, QString> marcas;
    // Reads this product's add-on lines plus every add-on line marked B in any product, so a block
    // set elsewhere carries over to this product.
    Recordset rm = ConnAdmin->Query(QStringLiteral(
        "SELECT IdInsumo, Actualiza FROM RZS WHERE Tipo LIKE 'VARIABLE%' AND (IdProducto = ? OR Actualiza = 'B')"), {id});
    for (; !rm.Eof(); rm.MoveNext()) {
        const QString insumo = cod(rm.Field(QStringLiteral("IdInsumo")));
        const QString marca = rm.Texto(QStringLiteral("Actualiza")).toUpper();
        // B always overwrites; any other mark is kept only for the first row of that supply. A
        // supply marked X here and B elsewhere ends with B.
        if (marca == QLatin1String("B") || !marcas.contains(insumo))
            marcas.insert(insumo, marca);
    }
    encolarBorrado(QStringLiteral("IdProducto = ? AND Tipo LIKE 'VARIABLE%'"), id);
    ConnAdmin->comando(QStringLiteral("DELETE FROM RZS WHERE Tipo LIKE 'VARIABLE%' AND IdProducto = ?"), {id});
    // When element 0 has no supply name, the save only deletes, and RegistrarPreparacion is not
    // called.
    if (!lineas.first().Insumo.isEmpty()) {
        DAO_Insumos().RegistrarPreparacion(id);
        for (const RegistroReceta& l : lineas) {
            const QString marca = marcas.value(cod(l.IdInsumo));
            // A line without a group name takes its Tipo as group. A supply with no earlier mark
            // is stored with a null Actualiza.
            const qlonglong nuevo = insertarLinea(l, l.Tipo, marca.isEmpty() ? kNulo : QVariant(marca),
                                                  l.NombreGrupo.isEmpty() ? l.Tipo : l.NombreGrupo);
            auditar(l, QStringLiteral("Modificacion Receta Acompañamientos") + l.Producto);
            // Every add-on line is queued, and insertarLineas is not used here, so unnamed
            // elements are inserted too.
            encolarLinea(nuevo, QStringLiteral("A"));
        }
    }
    t.Confirmar();
}

void DAO_Rzs::GuardarRecetaRelacion(const QVector<RegistroReceta>& lineas)
{
    if (lineas.isEmpty())
        return;
    const QString insumo = cod(lineas.first().IdInsumo);
    Transaccion t;
    // Relation lines are keyed by the supply, not the product. No deletion marker and no outbox
    // entries are produced.
    ConnAdmin->comando(QStringLiteral("DELETE FROM RZS WHERE IdInsumo = ? AND Tipo = 'RELACION'"), {insumo});
    insertarLineas(lineas, QStringLiteral("RELACION"), false);
    t.Confirmar();
}

QVector<DAO_Rzs::LineaCompuesta> DAO_Rzs::lista_producto_compuesto(const QString& producto)
{
    try {
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT Insumo, Cantidad FROM RZS WHERE Producto = ? AND Tipo = 'PRODUCTO' ORDER BY Insumo"), {producto});
        // Element 0 is an empty placeholder. Quantities come back as text through TextoNumero.
        QVector<LineaCompuesta> r{LineaCompuesta()};
        for (; !rs.Eof(); rs.MoveNext())
            r.append({rs.Texto(QStringLiteral("Insumo")), TextoNumero(rs.Doble(QStringLiteral("Cantidad")))});
        return r;
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error dao_rzs lista_producto_compuesto"));
        // On error the vector is empty, without the placeholder, which sets it apart from "no
        // lines".
        return {};
    }
}

bool DAO_Rzs::registrar_proucto_compuesto(const QString& producto, const QString& insumo, double cantidad)
{
    try {
        // Stores names only, without codes. Failure shows the message and returns false.
        ConnAdmin->comando(QStringLiteral("INSERT INTO RZS (Producto, Insumo, Cantidad, Tipo) VALUES (?, ?, ?, 'PRODUCTO')"),
                           {producto, insumo, cantidad});
        return true;
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion());
        return false;
    }
}

bool DAO_Rzs::EliminarProductoCompuesto(const QString& producto, const QString& insumo)
{
    try {
        // Matches by names alone, whatever the Tipo.
        ConnAdmin->comando(QStringLiteral("DELETE FROM RZS WHERE Producto = ? AND Insumo = ?"), {producto, insumo});
        return true;
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error dao_rzs EliminarProductoCompuesto"));
        return false;
    }
}

void DAO_Rzs::correccionInventario(const QString& insumo)
{
    // usuarios lists the items whose lines consume the supply name; propias lists the lines the
    // supply owns as a product.
    Recordset usuarios = ConnAdmin->Query(QStringLiteral("SELECT Producto FROM RZS WHERE Insumo = ?"), {insumo});
    Recordset propias = ConnAdmin->Query(QStringLiteral("SELECT * FROM RZS WHERE Producto = ? ORDER BY IdRzs"), {insumo});
    // Returns before opening a transaction when either set is empty.
    if (usuarios.Eof() || propias.Eof())
        return;
    Transaccion t;
    // For each user, propias is rewound and every own line is inserted under the user's name with
    // its Tipo. Two users and three lines give six inserts. Existing lines are kept.
    for (; !usuarios.Eof(); usuarios.MoveNext())
        for (propias.MoveFirst(); !propias.Eof(); propias.MoveNext())
            ConnAdmin->comando(QStringLiteral("INSERT INTO RZS (Producto, Insumo, Medida, Cantidad, Tipo) VALUES (?, ?, ?, ?, ?)"),
                               {usuarios.Texto(QStringLiteral("Producto")), propias.Texto(QStringLiteral("Insumo")),
                                propias.Texto(QStringLiteral("Medida")), propias.Doble(QStringLiteral("Cantidad")),
                                propias.Texto(QStringLiteral("Tipo"))});
    t.Confirmar();
}
