/*
 * Callers' codes are normalized with CodigoCatalogo::Normalizar before they reach a query. Reads
 * build a RegistroInsumo from a row and, on request, add its children, relation lines and first
 * recipe line in one query. Each write runs inside EnTransaccion, so the row, its audit entry, its
 * outbox entry and its PREPARACIONES entry land together. New codes take the prefix length from
 * LongitudPrefijoInv and the digit count from DigitosCodigoInv.
 */
#include "inventory/DAO_Inventar.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/ErrorInventario.h"
#include "shell/BitacoraCorrecciones.h"

#include <QDate>

// The supply register: one supply by code or name, creating, changing and deleting supplies with
// their audit rows and outbox entries, and code allocation under a classification prefix.
namespace dao_inventar {

double numeroO(const Recordset& rs, const QString& campo, double siNo)
{
    const QVariant v = rs.Field(campo);
    // A non-numeric field, such as NULL, gives siNo: a missing cantidad reads as 1 and a missing
    // CostoEstimado as 0.
    return EsNumerico(v) ? ValorNumerico(v) : siNo;
}

RegistroInsumo leerInsumo(const Recordset& rs)
{
    RegistroInsumo r;
    r.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.Inventario = qint16(rs.Entero(QStringLiteral("Inventario")));
    r.tipo = rs.Texto(QStringLiteral("tipo"));
    r.Categoria = rs.Texto(QStringLiteral("Categoria"));
    r.Padre = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Padre")));
    // A supply without a parent is its own parent, which is how later checks recognise a principal
    // supply.
    if (r.Padre.isEmpty())
        r.Padre = r.Codigo;
    r.medida = rs.Texto(QStringLiteral("medida"));
    r.cantidad = numeroO(rs, QStringLiteral("cantidad"), 1);
    r.Stock = rs.Doble(QStringLiteral("Stock"));
    r.StockMx = rs.Doble(QStringLiteral("StockMx"));
    r.Standar = rs.Texto(QStringLiteral("Standar"));
    r.TipoCosto = rs.Texto(QStringLiteral("TipoCosto"));
    r.Empaque = rs.Texto(QStringLiteral("Empaque"));
    const auto f = FechaDeValor(rs.Field(QStringLiteral("UInvF")));
    // A supply never counted reads as counted on 1 January of the current year.
    r.UInvF = f ? *f : QDate(QDate::currentDate().year(), 1, 1);
    r.UInvC = rs.Doble(QStringLiteral("UInvC"));
    r.CantKal = rs.Doble(QStringLiteral("CantKal"));
    r.EsProducto = rs.Bool(QStringLiteral("EsProducto"));
    r.CostoEstimado = numeroO(rs, QStringLiteral("CostoEstimado"), 0);
    r.Costo = rs.Doble(QStringLiteral("Costo"));
    // Defaults to the code's first LargoPrefijo characters; detalles may replace it with the
    // stored classification's code.
    r.CodigoCategoria = r.Codigo.left(DAO_Inventar::LargoPrefijo());
    return r;
}

// The classification, the children, the relation lines and the first own recipe line, in one
// read: a detailed lookup is one of the busiest reads of the screens.
void detalles(RegistroInsumo& r)
{
    const QString prefijo = CodigoCatalogo::Normalizar(r.Codigo.left(DAO_Inventar::LargoPrefijo()));
    // Four parts, told apart by Clase. 0 is the classification row, 1 the children other than the
    // supply itself, 2 the RELACION lines where this supply is the ingredient, and 3 the recipe
    // lines where it is the product. Rows are sorted by Clase, then IdRzs, then code. A prefix
    // that is not a numeric code is bound as an empty string.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT 0 AS Clase, Codigo, Nombre, NULL AS medida, NULL AS cantidad, NULL AS Categoria, NULL AS Inventario, NULL AS tipo, "
        "0 AS Orden FROM PuAb WHERE Codigo = ? "
        "UNION ALL SELECT 1, Codigo, Nombre, medida, cantidad, Categoria, Inventario, tipo, 0 FROM INSUMOS WHERE Padre = ? AND Codigo <> ? "
        "UNION ALL SELECT 2, IdProducto, Producto, Medida, Cantidad, NULL, NULL, NULL, IdRzs FROM RZS WHERE IdInsumo = ? AND Tipo = 'RELACION' "
        "UNION ALL SELECT 3, IdInsumo, Insumo, Medida, Cantidad, NULL, NULL, NULL, IdRzs FROM RZS WHERE IdProducto = ? "
        "ORDER BY 1, 9, 2"),
                                    {CodigoCatalogo::EsCodigo(prefijo) ? prefijo : QString(QLatin1String("")), r.Codigo, r.Codigo,
                                     r.Codigo, r.Codigo});
    bool conReceta = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
        switch (rs.Entero(QStringLiteral("Clase"))) {
        case 0:
            r.CodigoCategoria = rs.Texto(QStringLiteral("Codigo"));
            r.NombreCategoria = rs.Texto(QStringLiteral("Nombre"));
            break;
        case 1: {
            RegistroInsumoBasico b;
            b.Codigo = codigo;
            b.Nombre = rs.Texto(QStringLiteral("Nombre"));
            b.medida = rs.Texto(QStringLiteral("medida"));
            const QVariant cnt = rs.Field(QStringLiteral("cantidad"));
            // A child with a non-numeric quantity shows "1".
            b.cantidad = EsNumerico(cnt) ? TextoNumero(ValorNumerico(cnt)) : QStringLiteral("1");
            b.Categoria = rs.Texto(QStringLiteral("Categoria"));
            b.Inventario = qint16(rs.Entero(QStringLiteral("Inventario")));
            b.tipo = rs.Texto(QStringLiteral("tipo"));
            b.Padre = r.Codigo;
            r.Hijos.append(b);
            break;
        }
        case 2: {
            RegistroReceta l;
            l.IdProducto = codigo;
            l.IdInsumo = r.Codigo;
            l.Producto = rs.Texto(QStringLiteral("Nombre"));
            l.Insumo = r.Nombre;
            l.Cantidad = numeroO(rs, QStringLiteral("cantidad"), 1);
            r.Relaciones.append(l);
            break;
        }
        default:
            // Only the first recipe line in IdRzs order is kept.
            if (conReceta)
                break;
            conReceta = true;
            r.Receta.Codigo = codigo;
            r.Receta.cantidad = TextoNumero(rs.Doble(QStringLiteral("cantidad")));
            r.Receta.medida = rs.Texto(QStringLiteral("medida"));
            r.Receta.Nombre = rs.Texto(QStringLiteral("Nombre"));
        }
    }
    // Each list keeps at least one entry. ModificarInsumo reads Hijos.first(), and a blank name
    // there means no children to save.
    if (r.Hijos.isEmpty())
        r.Hijos.append(RegistroInsumoBasico());
    if (r.Relaciones.isEmpty())
        r.Relaciones.append(RegistroReceta());
}

RegistroInsumo buscar(const QString& condicion, const QVariant& valor, bool conDetalles)
{
    // condicion is appended as text and takes the single bound value; it may carry its own ORDER
    // BY and LIMIT, as getInsumoNombre's does.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE ") + condicion, {valor});
    if (rs.Eof())
        return {};
    RegistroInsumo r = leerInsumo(rs);
    if (conDetalles)
        detalles(r);
    else {
        // Without details the lists still get the one blank entry that detalles would leave.
        r.Hijos = {RegistroInsumoBasico()};
        r.Relaciones = {RegistroReceta()};
    }
    return r;
}

Recordset filaInsumo(const QString& codigo)
{
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"), {codigo});
}

void encolar(Recordset& rs, const QString& funcion)
{
    DAO_Comunicaciones().EncolarCambio(rs, DAO_Inventar::TablaInsumos, funcion, DAO_Inventar::DestinoServidor());
}

QVariant fechaONula(const QDate& d)
{
    // An invalid date binds as a null of string type, so the column is written as NULL.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QString>());
}

} // namespace dao_inventar

int DAO_Inventar::LargoPrefijo()
{
    // A setting of 0 or less falls back to 4. LargoCodigo adds the code digits, which also default
    // to 4, giving 8.
    return LongitudPrefijoInv > 0 ? LongitudPrefijoInv : 4;
}

int DAO_Inventar::LargoCodigo()
{
    return LargoPrefijo() + (DigitosCodigoInv > 0 ? DigitosCodigoInv : 4);
}

RegistroInsumo DAO_Inventar::getInsumo(const QVariant& codigo, bool conDetalles)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    if (c.isEmpty())
        return {};
    return dao_inventar::buscar(QStringLiteral("Codigo = ?"), c, conDetalles);
}

QHash<QString, RegistroInsumo> DAO_Inventar::getInsumos(const QStringList& codigos)
{
    QHash<QString, RegistroInsumo> r;
    // Reads in batches of 500 placeholders: 1200 codes take three queries of 500, 500 and 200.
    // Keys are normalized codes, so codes without a supply are absent and duplicates collapse.
    constexpr int porLectura = 500;
    for (int i = 0; i < codigos.size(); i += porLectura) {
        Parametros p;
        for (const QString& c : codigos.mid(i, porLectura))
            p << CodigoCatalogo::Normalizar(c);
        const QString marcas = QStringLiteral("?, ").repeated(int(p.size())).chopped(2);
        for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo IN (%1)").arg(marcas), p); !rs.Eof();
             rs.MoveNext()) {
            RegistroInsumo s = dao_inventar::leerInsumo(rs);
            s.Hijos = {RegistroInsumoBasico()};
            s.Relaciones = {RegistroReceta()};
            r.insert(s.Codigo, s);
        }
    }
    return r;
}

RegistroInsumo DAO_Inventar::getInsumoNombre(QString& nombre, bool conDetalles)
{
    // Uppercases the caller's string in place and matches the whole name; among supplies sharing a
    // name, the lowest code wins.
    nombre = nombre.toUpper();
    return dao_inventar::buscar(QStringLiteral("Nombre = ? ORDER BY Codigo LIMIT 1"), nombre, conDetalles);
}

RegistroInsumo DAO_Inventar::getInsumoHijo(const QString& codigo)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre, cantidad FROM INSUMOS "
                                                   "WHERE Padre <> Codigo AND Padre = ? ORDER BY Codigo LIMIT 1"),
                                    {c});
    RegistroInsumo r;
    // With no children, the code itself comes back with quantity 1 and no name.
    if (rs.Eof()) {
        r.Codigo = c;
        r.cantidad = 1;
        return r;
    }
    r.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.cantidad = rs.Doble(QStringLiteral("cantidad"));
    return r;
}

Recordset DAO_Inventar::getInsumoRs(const QString& codigo, bool porPadre)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    // By parent, a principal supply also lists itself, since its Padre equals its Codigo.
    return ConnAdmin->Query(porPadre ? QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? ORDER BY Codigo")
                                     : QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"),
                            {c});
}

Recordset DAO_Inventar::getAllRs()
{
    // Codes no longer than the prefix are left out.
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE LENGTH(Codigo) > ? ORDER BY Codigo"), {LargoPrefijo()});
}

Recordset DAO_Inventar::getAllInsumosRs()
{
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE (Padre = Codigo OR COALESCE(Padre, '') = '') "
                                           "AND LENGTH(Codigo) > ? ORDER BY Codigo"),
                            {LargoPrefijo()});
}

QString DAO_Inventar::NuevoCodigo(const QString& prefijo)
{
    const QString p = CodigoCatalogo::Normalizar(prefijo);
    // A non-numeric prefix is refused before any query.
    if (!CodigoCatalogo::EsCodigo(p))
        throw ErrorInventario(QStringLiteral("La categoría \"%1\" no es un código numérico: no se puede numerar el insumo")
                                  .arg(prefijo.trimmed()));
    const int digitos = DigitosCodigoInv > 0 ? DigitosCodigoInv : 4;
    // Codes under one prefix have one length, so the greatest text is the greatest number.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Codigo) AS COD FROM INSUMOS "
                                                   "WHERE Codigo >= ? AND Codigo <= ? AND LENGTH(Codigo) = ?"),
                                    {p + QString(digitos, QLatin1Char('0')), p + QString(digitos, QLatin1Char('9')),
                                     int(p.size()) + digitos});
    const QString max = rs.Eof() ? QString() : rs.Texto(QStringLiteral("COD"));
    // An empty range starts at 12030001 for prefix 1203 with 4 digits.
    if (max.isEmpty())
        return p + QString(digitos - 1, QLatin1Char('0')) + QStringLiteral("1");
    const QString siguiente = QString::number(CodigoCatalogo::Numero(max) + 1);
    // 12039999 + 1 = 12040000 leaves the prefix and is refused as a full category.
    if (!siguiente.startsWith(p) || siguiente.size() != max.size())
        throw ErrorInventario(QStringLiteral("No quedan códigos libres en la categoría %1").arg(p));
    return siguiente;
}

QString DAO_Inventar::NuevoInsumo(const RegistroInsumo& in)
{
    // Names are trimmed, cut to 200 characters and uppercased.
    const QString nombre = CortarCaracteres(in.Nombre.trimmed(), 200).toUpper();
    if (nombre.isEmpty())
        throw ErrorInventario(QStringLiteral("Escriba el nombre del insumo"));
    QString codigo = CodigoCatalogo::Normalizar(in.Codigo);
    // A missing code or "0" asks for numbering; any other code must be numeric and is used as
    // given.
    const bool numerar = codigo.isEmpty() || codigo == QLatin1String("0");
    if (!numerar && !CodigoCatalogo::EsCodigo(codigo))
        throw ErrorInventario(QStringLiteral("El código de insumo \"%1\" no es un número").arg(in.Codigo.trimmed()));
    QString prefijo;
    if (numerar) {
        // The prefix is taken from the category code; a category that is empty or "0" cannot be
        // numbered.
        prefijo = CodigoCatalogo::Normalizar(CodigoCatalogo::Normalizar(in.CodigoCategoria).left(LargoPrefijo()));
        if (prefijo.isEmpty() || prefijo == QLatin1String("0"))
            throw ErrorInventario(QStringLiteral("El insumo %1 no tiene código ni categoría: no se puede numerar").arg(nombre));
    }
    const QString padreDado = CodigoCatalogo::Normalizar(in.Padre);
    EnTransaccion(*ConnAdmin, [&] {
        // The insert decides: a code another terminal took meanwhile sends this one to the next.
        for (int intento = 0;; ++intento) {
            if (numerar)
                codigo = NuevoCodigo(prefijo);
            // ON CONFLICT DO NOTHING turns a clash into 0 rows. A given code then fails at once,
            // while a numbered one tries again, up to 101 attempts. A new supply starts as PEPS,
            // with a count of 0 dated 2001-01-01, quantity 1 unless one above 0 is given, and
            // itself as parent unless one is given.
            const int n = ConnAdmin->comando(QStringLiteral(
                "INSERT INTO INSUMOS (Codigo, Nombre, tipo, cantidad, Categoria, medida, Inventario, Stock, StockMx, EsProducto, "
                "Padre, UInvC, UInvF, CostoEstimado, Costo, TipoCosto, Empaque, Standar, lProduccion, CantKal) "
                "VALUES (?, ?, 'PEPS', ?, ?, ?, ?, ?, ?, ?, ?, 0, '2001-01-01', ?, 0, ?, 'Ninguno', 'Standar de Calidad', 'Ninguno', 0) "
                "ON CONFLICT DO NOTHING"),
                {codigo, nombre, in.cantidad > 0 ? in.cantidad : 1.0, in.Categoria, in.medida, int(in.Inventario), in.Stock,
                 in.StockMx, in.EsProducto, padreDado.isEmpty() ? codigo : padreDado, in.CostoEstimado, in.TipoCosto});
            if (n > 0)
                break;
            if (!numerar)
                throw ErrorInventario(QStringLiteral("Ya existe un insumo con el código %1").arg(codigo));
            if (intento >= 100)
                throw ErrorInventario(QStringLiteral("No se pudo numerar el insumo %1: inténtelo de nuevo").arg(nombre));
        }
        // Movements left in the history by an earlier supply of the same code are not this one's.
        ConnAdmin->comando(QStringLiteral("DELETE FROM movinv WHERE Codigo = ?"), {codigo});
        // The audit entry, the outbox entry of the new row and its PREPARACIONES entry follow
        // inside the same transaction.
        BitacoraCorrecciones().registrar(codigo + QStringLiteral(" - ") + nombre, QStringLiteral("Nuevo Inusmo"),
                                     QStringLiteral("Insumos"), 1, QStringLiteral("0"), QStringLiteral("0"));
        Recordset rs = dao_inventar::filaInsumo(codigo);
        dao_inventar::encolar(rs, QStringLiteral("A"));
        RegistrarPreparacion(codigo);
    });
    return codigo;
}

bool DAO_Inventar::ModificarInsumo(const RegistroInsumo& in, bool hijos)
{
    const QString codigo = CodigoCatalogo::Normalizar(in.Codigo);
    // An empty code changes nothing and reports success.
    if (codigo.isEmpty())
        return true;
    // A blank name passes silently only for a code without a supply; for an existing supply it is
    // refused.
    if (in.Nombre.trimmed().isEmpty()) {
        if (dao_inventar::filaInsumo(codigo).Eof())
            return true;
        throw ErrorInventario(QStringLiteral("Escriba el nombre del insumo"));
    }
    EnTransaccion(*ConnAdmin, [&] {
        const QString padre = CodigoCatalogo::Normalizar(in.Padre);
        // The changed row comes back with the change, for the outbox.
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "UPDATE INSUMOS SET Nombre = ?, tipo = ?, Inventario = ?, medida = ?, cantidad = ?, Stock = ?, StockMx = ?, "
            "Costo = ?, TipoCosto = ?, Empaque = 'Ninguno', Standar = ?, Categoria = ?, EsProducto = ?, UInvC = ?, "
            "UInvF = ?, CostoEstimado = ?, Padre = ? WHERE Codigo = ? RETURNING *"),
            {in.Nombre.trimmed().toUpper(), in.tipo, int(in.Inventario), in.medida, in.cantidad, in.Stock, in.StockMx, in.Costo,
             in.TipoCosto, in.Standar, in.Categoria, in.EsProducto, in.UInvC, dao_inventar::fechaONula(in.UInvF),
             in.CostoEstimado, padre.isEmpty() ? codigo : padre, codigo});
        // With no row under that code nothing more is done, and the method still returns true.
        if (rs.Eof())
            return;
        RegistrarPreparacion(codigo);
        BitacoraCorrecciones().registrar(codigo + QStringLiteral(" - ") + in.Nombre, QStringLiteral("Modificacion Inusmo"),
                                     QStringLiteral("Insumos"), 1, QStringLiteral("0"), QStringLiteral("0"));
        dao_inventar::encolar(rs, QStringLiteral("A"));

        const bool principal = padre.isEmpty() || padre == codigo;
        // Children are written only when asked, only for a principal supply, and only when the
        // first child has a name; the blank entry from buscar or detalles therefore skips them.
        if (!hijos || !principal || in.Hijos.isEmpty() || in.Hijos.first().Nombre.isEmpty())
            return;
        for (const RegistroInsumoBasico& h : in.Hijos) {
            if (h.Nombre.trimmed().isEmpty())
                continue;
            const QString ch = CodigoCatalogo::Normalizar(h.Codigo);
            // An existing child keeps what the presentation row does not carry (costs, stock
            // limits, counts); only the presentation's own fields change.
            RegistroInsumo w = ch.isEmpty() ? RegistroInsumo() : getInsumo(ch);
            const bool existe = !w.Codigo.isEmpty();
            // A code without a supply is cleared, so NuevoInsumo numbers the child.
            w.Codigo = existe ? w.Codigo : QString();
            w.Nombre = h.Nombre;
            w.cantidad = EsNumerico(h.cantidad) ? ValorNumerico(h.cantidad) : 1;
            w.Categoria = h.Categoria;
            w.Empaque = h.Empaque;
            w.Inventario = h.Inventario;
            w.medida = h.medida;
            w.Padre = codigo;
            w.tipo = h.tipo;
            // As category, the parent's code makes a new child numbered under the parent's first
            // LargoPrefijo characters.
            w.CodigoCategoria = codigo;
            // Existing children are updated with hijos false, so the walk goes only one level
            // deep.
            if (existe)
                ModificarInsumo(w, false);
            else
                NuevoInsumo(w);
        }
    });
    return true;
}

void DAO_Inventar::EliminarInsumo(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    if (codigo.isEmpty())
        return;
    EnTransaccion(*ConnAdmin, [&] {
        // Each row whose parent is this code is queued and then deleted. A principal supply is its
        // own parent, so its own row goes in this first pass.
        Recordset hijos = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? ORDER BY Codigo"), {codigo});
        for (; !hijos.Eof(); hijos.MoveNext())
            dao_inventar::encolar(hijos, QStringLiteral("E"));
        ConnAdmin->comando(QStringLiteral("DELETE FROM INSUMOS WHERE Padre = ?"), {codigo});
        // Only a supply whose parent is another code still has its row here, so no row is queued
        // twice.
        Recordset propio = dao_inventar::filaInsumo(codigo);
        if (!propio.Eof())
            dao_inventar::encolar(propio, QStringLiteral("E"));
        ConnAdmin->comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = ?"), {codigo});
    });
}

bool DAO_Inventar::setFechasConteo(const RegistroInsumo& in)
{
    try {
        // True when a row changed; a code without a supply gives false.
        return ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET UInvC = ?, UInvF = ? WHERE Codigo = ?"),
                                  {in.UInvC, dao_inventar::fechaONula(in.UInvF), CodigoCatalogo::Normalizar(in.Codigo)})
               > 0;
    } catch (const ErrorBD&) {
        // Inside a caller's transaction the failure is the caller's to roll back.
        if (ConnAdmin->EnTransaccion())
            throw;
        // Outside a transaction, a database error becomes false instead of an exception.
        return false;
    }
}

void DAO_Inventar::RegistrarPreparacion(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    if (codigo.isEmpty())
        return;
    // ON CONFLICT DO NOTHING makes registering an existing preparation harmless, so each save may
    // call this.
    ConnAdmin->comando(QStringLiteral("INSERT INTO PREPARACIONES (CODIGO) VALUES (?) ON CONFLICT DO NOTHING"), {codigo});
}

void DAO_Inventar::EliminarPreparacion(const QString& codigoDado)
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM PREPARACIONES WHERE CODIGO = ?"), {CodigoCatalogo::Normalizar(codigoDado)});
}

void DAO_Inventar::setCostoUEPS(double costo, const QString& codigo)
{
    // Writes the Costo column.
    ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET Costo = ? WHERE Codigo = ?"), {costo, CodigoCatalogo::Normalizar(codigo)});
}

void DAO_Inventar::setCostoEstimado(double costo, const QString& codigo)
{
    ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = ? WHERE Codigo = ?"),
                       {costo, CodigoCatalogo::Normalizar(codigo)});
}
