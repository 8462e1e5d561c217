/*
 * Every code reaching SQL here is first passed through CodigoCatalogo::Normalizar. Each write that
 * changes a supply runs inside EnTransaccion on ConnAdmin. There it adds a PREPARACIONES row, a
 * correction-log row and an outbox copy read back from INSUMOS, so the copy carries the row as
 * stored. Prefix length and code digits come from the inventory settings, with 4 used whenever a
 * setting is not positive. Records read without details carry one blank child and one blank
 * relation in place of empty lists. BorrarMovimientosAnteriores is a hook assigned elsewhere that
 * NuevoInsumo obtains through Enlaces::Usar.
 */
#include "catalogue/DAO_Insumos.h"
#include "data/Enlaces.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/ErrorInventario.h"
#include "data/DAO_XX0100.h"
#include "data/Busqueda.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/BitacoraCorrecciones.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <utility>

// The supply register: one supply by code or name, creating, changing and deleting supplies with
// their audit rows and outbox entries, code allocation under a classification prefix; then the
// inventories, the classification levels and the lists the catalogue's editors ask for.
namespace dao_insumos {

// A numeric field, or the given fallback when the value is null or not numeric. A null cantidad
// becomes 1, for instance.
double numeroO(const Recordset& rs, const QString& campo, double siNo)
{
    const QVariant v = rs.Field(campo);
    return EsNumerico(v) ? ValorNumerico(v) : siNo;
}

// An empty Padre becomes the supply's own code, so a top-level supply is its own parent. A missing
// UInvF reads as 1 January of the current year. CodigoCategoria is the code's first LargoPrefijo
// characters, so "10020005" with a prefix of 4 gives "1002"; detalles may later replace it.
RegistroInsumo leerInsumo(const Recordset& rs)
{
    RegistroInsumo r;
    r.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.Inventario = qint16(rs.Entero(QStringLiteral("Inventario")));
    r.tipo = rs.Texto(QStringLiteral("tipo"));
    r.Categoria = rs.Texto(QStringLiteral("Categoria"));
    r.Padre = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Padre")));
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
    r.UInvF = f ? *f : QDate(QDate::currentDate().year(), 1, 1);
    r.UInvC = rs.Doble(QStringLiteral("UInvC"));
    r.CantKal = rs.Doble(QStringLiteral("CantKal"));
    r.EsProducto = rs.Bool(QStringLiteral("EsProducto"));
    r.CostoEstimado = numeroO(rs, QStringLiteral("CostoEstimado"), 0);
    r.Costo = rs.Doble(QStringLiteral("Costo"));
    r.CodigoCategoria = r.Codigo.left(DAO_Insumos::LargoPrefijo());
    return r;
}

// The classification, the children and the relation lines, in one read: a detailed lookup is
// one of the busiest reads of the screens.
void detalles(RegistroInsumo& r)
{
    // The classification code is the supply code's prefix normalised. When that prefix is not a
    // code, the PuAb branch receives an empty value instead.
    const QString prefijo = CodigoCatalogo::Normalizar(r.Codigo.left(DAO_Insumos::LargoPrefijo()));
    // The Clase column tells the three parts apart: 0 is the classification row from PuAb, 1 is
    // the children (Padre is this code, the supply itself excluded), and 2 is the RELACION lines
    // of RZS. Rows sort by class, then by column 9 (IdRzs, zero for the first two parts), then by
    // code.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT 0 AS Clase, Codigo, Nombre, NULL AS medida, NULL AS cantidad, NULL AS Categoria, NULL AS Inventario, NULL AS tipo, "
        "0 AS Orden FROM PuAb WHERE Codigo = ? "
        "UNION ALL SELECT 1, Codigo, Nombre, medida, cantidad, Categoria, Inventario, tipo, 0 FROM INSUMOS WHERE Padre = ? AND Codigo <> ? "
        "UNION ALL SELECT 2, IdProducto, Producto, Medida, Cantidad, NULL, NULL, NULL, IdRzs FROM RZS WHERE IdInsumo = ? AND Tipo = 'RELACION' "
        "ORDER BY 1, 9, 2"),
                                    {CodigoCatalogo::EsCodigo(prefijo) ? prefijo : QString(QLatin1String("")), r.Codigo, r.Codigo,
                                     r.Codigo});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("Codigo")));
        switch (rs.Entero(QStringLiteral("Clase"))) {
        // The classification code is kept as read, not normalised like the other codes.
        case 0:
            r.CodigoCategoria = rs.Texto(QStringLiteral("Codigo"));
            r.NombreCategoria = rs.Texto(QStringLiteral("Nombre"));
            break;
        case 1: {
            RegistroInsumo b;
            b.Codigo = codigo;
            b.Nombre = rs.Texto(QStringLiteral("Nombre"));
            b.medida = rs.Texto(QStringLiteral("medida"));
            const QVariant cnt = rs.Field(QStringLiteral("cantidad"));
            b.cantidad = EsNumerico(cnt) ? ValorNumerico(cnt) : 1;
            b.Categoria = rs.Texto(QStringLiteral("Categoria"));
            b.Inventario = qint16(rs.Entero(QStringLiteral("Inventario")));
            b.tipo = rs.Texto(QStringLiteral("tipo"));
            // Children are read with a few presentation fields only; costs and stock stay at their
            // defaults.
            b.Padre = r.Codigo;
            r.Hijos.append(b);
            break;
        }
        default: {
            RegistroReceta l;
            l.IdProducto = codigo;
            l.IdInsumo = r.Codigo;
            l.Producto = rs.Texto(QStringLiteral("Nombre"));
            l.Insumo = r.Nombre;
            l.Cantidad = numeroO(rs, QStringLiteral("cantidad"), 1);
            r.Relaciones.append(l);
            break;
        }
        }
    }
    // Like buscar without details, an empty list gets one blank entry.
    if (r.Hijos.isEmpty())
        r.Hijos.append(RegistroInsumo());
    if (r.Relaciones.isEmpty())
        r.Relaciones.append(RegistroReceta());
}

RegistroInsumo buscar(const QString& condicion, const QVariant& valor, bool conDetalles)
{
    // The condition is appended to the SQL as given, and only valor is bound. When no row matches,
    // the result is an empty record.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE ") + condicion, {valor});
    if (rs.Eof())
        return {};
    RegistroInsumo r = leerInsumo(rs);
    if (conDetalles)
        detalles(r);
    else {
        r.Hijos = {RegistroInsumo()};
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
    DAO_Comunicaciones().EncolarCambio(rs, DAO_Insumos::TablaInsumos, funcion, DAO_Insumos::DestinoServidor());
}

QVariant fechaONula(const QDate& d)
{
    // An invalid date is written as a null value.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QString>());
}

// The statement that writes the record over the supply of its code, and its values.
std::pair<QString, Parametros> sentenciaReescribir(const RegistroInsumo& in, const QString& codigo)
{
    // An empty Padre writes the supply's own code as its parent. The name is trimmed and
    // upper-cased, and Empaque is set to 'Ninguno' whatever the record holds.
    const QString padre = CodigoCatalogo::Normalizar(in.Padre);
    return {QStringLiteral(
        "UPDATE INSUMOS SET Nombre = ?, tipo = ?, Inventario = ?, medida = ?, cantidad = ?, Stock = ?, StockMx = ?, "
        "Costo = ?, TipoCosto = ?, Empaque = 'Ninguno', Standar = ?, Categoria = ?, EsProducto = ?, UInvC = ?, "
        "UInvF = ?, CostoEstimado = ?, Padre = ? WHERE Codigo = ?"),
        {in.Nombre.trimmed().toUpper(), in.tipo, int(in.Inventario), in.medida, in.cantidad, in.Stock, in.StockMx, in.Costo,
         in.TipoCosto, in.Standar, in.Categoria, in.EsProducto, in.UInvC, fechaONula(in.UInvF),
         in.CostoEstimado, padre.isEmpty() ? codigo : padre, codigo}};
}

// Writes the record over the supply of its code; the row as changed, none when there is none.
Recordset reescribir(const RegistroInsumo& in, const QString& codigo)
{
    const auto [sql, valores] = sentenciaReescribir(in, codigo);
    // RETURNING * yields the row after the change, or nothing when no supply has that code.
    return ConnAdmin->Query(sql + QStringLiteral(" RETURNING *"), valores);
}

// The log row of a supply rewritten.
FilaCorreccion filaModificacion(const QString& codigo, const QString& nombre)
{
    return BitacoraCorrecciones::Generica(codigo + QStringLiteral(" - ") + nombre, QStringLiteral("Modificacion Inusmo"), QStringLiteral("Insumos"), 1,
                                          QStringLiteral("0"), QStringLiteral("0"));
}

// A record without a name is refused when its supply exists; false when there is none to write.
bool conNombre(const RegistroInsumo& in, const QString& codigo)
{
    if (!in.Nombre.trimmed().isEmpty())
        return true;
    if (filaInsumo(codigo).Eof())
        return false;
    throw ErrorInventario(QStringLiteral("Escriba el nombre del insumo"));
}

} // namespace dao_insumos

// The hook holds nothing until assigned elsewhere. NuevoInsumo calls it with each new code.
std::function<void(const QString&)> DAO_Insumos::BorrarMovimientosAnteriores;

int DAO_Insumos::LargoPrefijo()
{
    return ajustes().inventario.LongitudPrefijoInv > 0 ? ajustes().inventario.LongitudPrefijoInv : 4;
}

// Prefix plus numbering digits: with both settings unset, 4 + 4 = 8.
int DAO_Insumos::LargoCodigo()
{
    return LargoPrefijo() + (ajustes().inventario.DigitosCodigoInv > 0 ? ajustes().inventario.DigitosCodigoInv : 4);
}

// A blank code returns an empty record without a query.
RegistroInsumo DAO_Insumos::getInsumo(const QVariant& codigo, bool conDetalles)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    if (c.isEmpty())
        return {};
    return dao_insumos::buscar(QStringLiteral("Codigo = ?"), c, conDetalles);
}

// Codes are sent in blocks of 500 placeholders. Each record carries the blank child and relation
// placeholders. With comoEscritos the key is the code as stored, otherwise its normalised form, so
// a stored "0012" is keyed "0012" or "12". Codes with no row are simply absent.
QHash<QString, RegistroInsumo> DAO_Insumos::getInsumos(const QStringList& codigos, bool comoEscritos)
{
    QHash<QString, RegistroInsumo> r;
    constexpr int porLectura = 500;
    for (int i = 0; i < codigos.size(); i += porLectura) {
        Parametros p;
        for (const QString& c : codigos.mid(i, porLectura))
            p << CodigoCatalogo::Normalizar(c);
        for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo IN (%1)").arg(MarcasSql(p.size())), p); !rs.Eof();
             rs.MoveNext()) {
            RegistroInsumo s = dao_insumos::leerInsumo(rs);
            s.Hijos = {RegistroInsumo()};
            s.Relaciones = {RegistroReceta()};
            r.insert(comoEscritos ? rs.Field(QStringLiteral("Codigo")).toString() : s.Codigo, s);
        }
    }
    return r;
}

// The caller's nombre is upper-cased in place. The match is exact, and among equal names the
// lowest code wins.
RegistroInsumo DAO_Insumos::getInsumoNombre(QString& nombre, bool conDetalles)
{
    nombre = nombre.toUpper();
    return dao_insumos::buscar(QStringLiteral("Nombre = ? ORDER BY Codigo LIMIT 1"), nombre, conDetalles);
}

// Returns the child with the lowest code. With no child, the record carries the given code,
// quantity 1 and no name.
RegistroInsumo DAO_Insumos::getInsumoHijo(const QString& codigo)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre, cantidad FROM INSUMOS "
                                                   "WHERE Padre <> Codigo AND Padre = ? ORDER BY Codigo LIMIT 1"),
                                    {c});
    RegistroInsumo r;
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

// With porPadre the result lists every supply under that parent, the parent's own row included
// when it is its own parent.
Recordset DAO_Insumos::getInsumoRs(const QString& codigo, bool porPadre)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    return ConnAdmin->Query(porPadre ? QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? ORDER BY Codigo")
                                     : QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"),
                            {c});
}

Recordset DAO_Insumos::getAllRs()
{
    // Codes no longer than the prefix are left out, so only supplies numbered under a
    // classification are listed.
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE LENGTH(Codigo) > ? ORDER BY Codigo"), {LargoPrefijo()});
}

Recordset DAO_Insumos::getAllInsumosRs()
{
    // Only top-level supplies: Padre equal to the code, or null or empty.
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE (Padre = Codigo OR COALESCE(Padre, '') = '') "
                                           "AND LENGTH(Codigo) > ? ORDER BY Codigo"),
                            {LargoPrefijo()});
}

QString DAO_Insumos::NuevoCodigo(const QString& prefijo)
{
    // A prefix that does not normalise to a code raises the error. Normalising also removes its
    // leading zeros.
    const QString p = CodigoCatalogo::Normalizar(prefijo);
    if (!CodigoCatalogo::EsCodigo(p))
        throw ErrorInventario(QStringLiteral("La categoría \"%1\" no es un código numérico: no se puede numerar el insumo")
                                  .arg(prefijo.trimmed()));
    // For example prefix "1002" with 4 digits searches "10020000" to "10029999" among 8-character
    // codes.
    const int digitos = ajustes().inventario.DigitosCodigoInv > 0 ? ajustes().inventario.DigitosCodigoInv : 4;
    // Codes under one prefix have one length, so the greatest text is the greatest number.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Codigo) AS COD FROM INSUMOS "
                                                   "WHERE Codigo >= ? AND Codigo <= ? AND LENGTH(Codigo) = ?"),
                                    {p + QString(digitos, QLatin1Char('0')), p + QString(digitos, QLatin1Char('9')),
                                     int(p.size()) + digitos});
    const QString max = rs.Eof() ? QString() : rs.Texto(QStringLiteral("COD"));
    // With no code under the prefix the first one is digits-1 zeros then 1, so "10020001".
    if (max.isEmpty())
        return p + QString(digitos - 1, QLatin1Char('0')) + QStringLiteral("1");
    // Max "10020041" gives "10020042". Max "10029999" gives "10030000", which no longer starts
    // with "1002", so the error is raised.
    const QString siguiente = QString::number(CodigoCatalogo::Numero(max) + 1);
    if (!siguiente.startsWith(p) || siguiente.size() != max.size())
        throw ErrorInventario(QStringLiteral("No quedan códigos libres en la categoría %1").arg(p));
    return siguiente;
}

QString DAO_Insumos::NuevoInsumo(const RegistroInsumo& in)
{
    // The name is cut to 200 characters and upper-cased before any check.
    const QString nombre = CortarCaracteres(in.Nombre.trimmed(), 200).toUpper();
    if (nombre.isEmpty())
        throw ErrorInventario(QStringLiteral("Escriba el nombre del insumo"));
    QString codigo = CodigoCatalogo::Normalizar(in.Codigo);
    // An empty code or "0" means the code is allocated from the category prefix. Any other code
    // must be digits.
    const bool numerar = codigo.isEmpty() || codigo == QLatin1String("0");
    if (!numerar && !CodigoCatalogo::EsCodigo(codigo))
        throw ErrorInventario(QStringLiteral("El código de insumo \"%1\" no es un número").arg(in.Codigo.trimmed()));
    QString prefijo;
    if (numerar) {
        // Normalised, cut to the prefix length and normalised again: "00010020" becomes "10020"
        // and then "1002".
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
        Enlaces::Usar(BorrarMovimientosAnteriores, "DAO_Insumos::BorrarMovimientosAnteriores")(codigo);
        BitacoraCorrecciones().registrar(codigo + QStringLiteral(" - ") + nombre, QStringLiteral("Nuevo Inusmo"),
                                     QStringLiteral("Insumos"), 1, QStringLiteral("0"), QStringLiteral("0"));
        // The outbox copy is read back after the insert so it holds the defaults the insert wrote.
        Recordset rs = dao_insumos::filaInsumo(codigo);
        dao_insumos::encolar(rs, QStringLiteral("A"));
        RegistrarPreparacion(codigo);
    });
    return codigo;
}

bool DAO_Insumos::ModificarInsumo(const RegistroInsumo& in, bool hijos)
{
    // True is returned on every path that does not throw, including a blank code and a code with
    // no row, where nothing is written. A nameless record for an existing supply throws.
    const QString codigo = CodigoCatalogo::Normalizar(in.Codigo);
    if (codigo.isEmpty() || !dao_insumos::conNombre(in, codigo))
        return true;
    EnTransaccion(*ConnAdmin, [&] {
        const QString padre = CodigoCatalogo::Normalizar(in.Padre);
        // The changed row comes back with the change, for the outbox.
        Recordset rs = dao_insumos::reescribir(in, codigo);
        // When no row was rewritten, no preparation, log or outbox entry is made.
        if (rs.Eof())
            return;
        RegistrarPreparacion(codigo);
        BitacoraCorrecciones::Anotar(dao_insumos::filaModificacion(codigo, in.Nombre));
        dao_insumos::encolar(rs, QStringLiteral("A"));

        // Children are written only when asked, only for a top-level supply, and only when the
        // first child has a name, so the blank placeholder from buscar stops the loop.
        const bool principal = padre.isEmpty() || padre == codigo;
        if (!hijos || !principal || in.Hijos.isEmpty() || in.Hijos.first().Nombre.isEmpty())
            return;
        for (const RegistroInsumo& h : in.Hijos) {
            if (h.Nombre.trimmed().isEmpty())
                continue;
            const QString ch = CodigoCatalogo::Normalizar(h.Codigo);
            // An existing child keeps what the presentation row does not carry (costs, stock
            // limits, counts); only the presentation's own fields change.
            RegistroInsumo w = ch.isEmpty() ? RegistroInsumo() : getInsumo(ch);
            const bool existe = !w.Codigo.isEmpty();
            w.Codigo = existe ? w.Codigo : QString();
            w.Nombre = h.Nombre;
            w.cantidad = std::isfinite(h.cantidad) ? h.cantidad : 1;
            w.Categoria = h.Categoria;
            w.Empaque = h.Empaque;
            w.Inventario = h.Inventario;
            w.medida = h.medida;
            w.Padre = codigo;
            w.tipo = h.tipo;
            w.CodigoCategoria = codigo;
            // The false argument keeps the child's own children from being touched.
            if (existe)
                ModificarInsumo(w, false);
            else
                NuevoInsumo(w);
        }
    });
    return true;
}

// Each record gets the same checks as ModificarInsumo, but children are not written and records
// that rewrite no row are skipped. Preparation rows, log rows and outbox copies then go in blocks
// of 500, so 1200 written codes take blocks of 500, 500 and 200.
void DAO_Insumos::ModificarInsumos(const QVector<RegistroInsumo>& insumos)
{
    EnTransaccion(*ConnAdmin, [&] {
        QStringList escritos;
        QVector<FilaCorreccion> bitacora;
        for (const RegistroInsumo& in : insumos) {
            const QString codigo = CodigoCatalogo::Normalizar(in.Codigo);
            if (codigo.isEmpty() || !dao_insumos::conNombre(in, codigo))
                continue;
            // The rows written are read back once, a block at a time, for their outbox copies.
            const auto [sql, valores] = dao_insumos::sentenciaReescribir(in, codigo);
            if (ConnAdmin->comando(sql, valores) < 1)
                continue;
            escritos << codigo;
            bitacora << dao_insumos::filaModificacion(codigo, in.Nombre);
        }
        constexpr int porSentencia = 500;
        for (int i = 0; i < escritos.size(); i += porSentencia) {
            const QStringList parte = escritos.mid(i, porSentencia);
            const Parametros codigos(parte.begin(), parte.end());
            ConnAdmin->comando(QStringLiteral("INSERT INTO PREPARACIONES (CODIGO) VALUES %1 ON CONFLICT DO NOTHING")
                                   .arg(QStringLiteral("(?), ").repeated(int(parte.size())).chopped(2)),
                               codigos);
            // The log rows keep the same order as escritos, so each block of codes takes its own
            // log rows.
            BitacoraCorrecciones::AnotarVarias(bitacora.mid(i, porSentencia));
            Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo IN (%1) ORDER BY Codigo")
                                                .arg(MarcasSql(parte.size())),
                                            codigos);
            DAO_Comunicaciones().EncolarFilas(rs, TablaInsumos, QStringLiteral("A"), DestinoServidor());
        }
    });
}

// Children are queued for deletion ("E") and deleted before the supply itself. A top-level supply
// is its own parent, so it goes with the children and the second read finds no row, which keeps it
// from being queued twice.
void DAO_Insumos::EliminarInsumo(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    if (codigo.isEmpty())
        return;
    EnTransaccion(*ConnAdmin, [&] {
        Recordset hijos = ConnAdmin->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? ORDER BY Codigo"), {codigo});
        for (; !hijos.Eof(); hijos.MoveNext())
            dao_insumos::encolar(hijos, QStringLiteral("E"));
        ConnAdmin->comando(QStringLiteral("DELETE FROM INSUMOS WHERE Padre = ?"), {codigo});
        Recordset propio = dao_insumos::filaInsumo(codigo);
        if (!propio.Eof())
            dao_insumos::encolar(propio, QStringLiteral("E"));
        ConnAdmin->comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = ?"), {codigo});
    });
}

void DAO_Insumos::RegistrarPreparacion(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    if (codigo.isEmpty())
        return;
    // ON CONFLICT keeps one row per code however often a supply is registered.
    ConnAdmin->comando(QStringLiteral("INSERT INTO PREPARACIONES (CODIGO) VALUES (?) ON CONFLICT DO NOTHING"), {codigo});
}

void DAO_Insumos::EliminarPreparacion(const QString& codigoDado)
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM PREPARACIONES WHERE CODIGO = ?"), {CodigoCatalogo::Normalizar(codigoDado)});
}

void DAO_Insumos::setCostoUEPS(double costo, const QString& codigo)
{
    ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET Costo = ? WHERE Codigo = ?"), {costo, CodigoCatalogo::Normalizar(codigo)});
}

void DAO_Insumos::setCostoEstimado(double costo, const QString& codigo)
{
    ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = ? WHERE Codigo = ?"),
                       {costo, CodigoCatalogo::Normalizar(codigo)});
}

// True when the code appears in the open orders (COMANCYG or COMANDAS), in today's movements, in
// the history on the working date, or in an open production.
bool DAO_Insumos::getUsoHoy(const QString& codigoDado)
{
    const QString c = CodigoCatalogo::Normalizar(codigoDado);
    // Today's movements are still in movinvhoy; the history holds them once the day is closed.
    return !ConnAdmin->Query(QStringLiteral(
                                 "SELECT 1 FROM COMANCYG WHERE CodigoAB = ? "
                                 "UNION SELECT 1 FROM COMANDAS WHERE CodigoAB = ? "
                                 "UNION SELECT 1 FROM movinv WHERE Codigo = ? AND Fecha = ? "
                                 "UNION SELECT 1 FROM movinvhoy WHERE Codigo = ? "
                                 "UNION SELECT 1 FROM PRODUCCION WHERE IdProducto = ? AND Estado = 'Abierto'"),
                             {c, c, c, FechaTrabajoTexto(), c, c})
                .Eof();
}

// ---- Inventories

namespace dao_insumos_inventarios {

// Number and name of every inventory row, by number; rows whose tail is not a number are no
// inventory.
QVector<RegistroInventario> inventarios()
{
    QVector<RegistroInventario> r;
    for (const auto& [nombre, descripcion] : DAO_XX0100().FilasQueEmpiezan(QStringLiteral("Inventario"))) {
        bool ok = false;
        // "Inventario" is 10 characters long, so the tail of "Inventario3" is 3. Only 1 to 32767
        // fits a qint16 number.
        const int n = nombre.mid(10).trimmed().toInt(&ok);
        if (ok && n > 0 && n <= 32767)
            r.append({qint16(n), descripcion.toString()});
    }
    std::sort(r.begin(), r.end(), [](const RegistroInventario& a, const RegistroInventario& b) { return a.Numero < b.Numero; });
    return r;
}

} // namespace dao_insumos_inventarios

QVector<RegistroInventario> DAO_Insumos::ListaTipos()
{
    QVector<RegistroInventario> r;
    // Inventories with a blank name are left out.
    for (const RegistroInventario& i : dao_insumos_inventarios::inventarios())
        if (!i.Nombre.trimmed().isEmpty())
            r.append(i);
    return r;
}

// Returns the number of the inventory whose name matches the upper-cased, trimmed name, creating
// the next number after the greatest when none does.
qint16 DAO_Insumos::getCodigoInvetario(const QString& nombre)
{
    const QString n = nombre.trimmed().toUpper();
    if (n.isEmpty())
        throw ErrorInventario(QStringLiteral("Escriba el nombre del inventario"));
    qint16 numero = 0;
    EnTransaccion(*ConnAdmin, [&] {
        // The insert decides: a number another terminal took meanwhile sends this one to the next,
        // unless it took it for the same name.
        for (int intento = 0; intento < 100; ++intento) {
            int mayor = 0;
            for (const RegistroInventario& i : dao_insumos_inventarios::inventarios()) {
                if (i.Nombre.toUpper() == n) {
                    numero = i.Numero;
                    return;
                }
                mayor = qMax(mayor, int(i.Numero));
            }
            if (mayor >= 32767)
                throw ErrorInventario(QStringLiteral("No se pueden crear más inventarios"));
            // CrearSiFalta answering false means another terminal created that row first, so the
            // list is read again. After 100 tries the error is raised.
            if (DAO_XX0100().CrearSiFalta(QStringLiteral("Inventario") + QString::number(mayor + 1), n)) {
                numero = qint16(mayor + 1);
                return;
            }
        }
        throw ErrorInventario(QStringLiteral("No se pudo crear el inventario %1: inténtelo de nuevo").arg(n));
    });
    return numero;
}

Recordset DAO_Insumos::listaCategorias(const QString& padre)
{
    const QString p = CodigoCatalogo::Normalizar(padre);
    // Lists the next level under a parent: codes starting with the parent that have the shortest
    // length found anywhere in PuAb above the parent's length. With an empty parent, every code
    // matches and the length must exceed 1. Parent "10" lists codes beginning "10" of the shortest
    // length above 2.
    const int largo = p.isEmpty() ? 1 : int(p.size());
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo, Nombre FROM PuAb WHERE Codigo LIKE ? AND LENGTH(Nombre) > 0 "
        "AND LENGTH(Codigo) = (SELECT MIN(LENGTH(Codigo)) FROM PuAb WHERE LENGTH(Codigo) > ?) ORDER BY Codigo"),
        {p + QStringLiteral("%"), largo});
}

// ---- Lists of the catalogue's editors

QString DAO_Insumos::getNombresInsumosSql(int resultados, bool raiz)
{
    // n only caps the branch of supplies that are products; the whole search stops at 100 rows.
    const int n = resultados > 0 ? resultados : 8;
    // In operating mode 4 only supplies that are products are searched, joined to PRODUCTOS for
    // category and barcode. The match covers category and name, and name matches rank first.
    if (ajustes().identidad.ModoFuncionamiento == 4)
        return QStringLiteral(
            "SELECT i.Codigo AS CODIGO, i.Nombre AS NOMBRE, 'False' AS ESPRODUCTO, i.medida AS MEDIDA, p.Categoria AS CATEGORIA, "
            "CASE WHEN %1 THEN 1 ELSE 2 END AS identificador, p.CodigoBarras AS CodigoBarras "
            "FROM INSUMOS AS i INNER JOIN PRODUCTOS AS p ON p.CodigoAB = i.Codigo "
            "WHERE %2 ORDER BY identificador, NOMBRE")
            .arg(Busqueda::Condicion({QStringLiteral("i.Nombre")}),
                 Busqueda::Condicion({QStringLiteral("p.Categoria"), QStringLiteral("i.Nombre")}));
    // Names that match rank before codes that match, in both searches.
    const QString rango = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 2 END").arg(Busqueda::Condicion({QStringLiteral("Nombre")}));
    // The root restriction applies only to the plain-supply branch. The product branch is filtered
    // by the search condition alone.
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

// Supplies numbered beyond the prefix, in process or finished, measured in UNIDAD, sorted by name.
Recordset DAO_Insumos::getNombresProductoProceso()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGO, Nombre FROM INSUMOS WHERE LENGTH(Codigo) > ? "
        "AND (Categoria = 'Producto en Proceso' OR Categoria = 'Producto Terminado') AND medida = 'UNIDAD' ORDER BY Nombre"),
        {LargoPrefijo()});
}

Recordset DAO_Insumos::getDetalleProductosRs()
{
    // The EXISTS test for a fixed recipe is filled once per branch with that branch's code column.
    const QString recetaFija = QStringLiteral("EXISTS (SELECT 1 FROM RZS WHERE RZS.IdProducto = %1 AND RZS.Tipo = 'FIJO')");
    // Products come joined with their supply. Supplies that are no product follow with an empty
    // sale mark, zero prices and blank category and area. "(v)" marks each yes.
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
    // Twelve headings replacing the SQL aliases, in the same order as the select.
    d->campos = {QStringLiteral("CODIGOAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Lo Vendo"),
                 QStringLiteral("Lo Compro"), QStringLiteral("Lo cuento"), QStringLiteral("Lo preparo"),
                 QStringLiteral("Precio"), QStringLiteral("CATEGORIA"), QStringLiteral("Area de Preparación"),
                 QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};
    // Positions of Precio, Precio 1, Precio 2 and Precio 3, which are turned into text with two
    // decimals.
    const QList<int> precios = {6, 9, 10, 11};
    for (QVariantList fila : rs.Filas()) {
        for (int i : precios)
            fila[i] = FormatoDecimales(fila.at(i).toDouble(), 2);
        d->filas.append(fila);
    }
    // A new in-memory recordset, so the formatted values and headings replace those of the query.
    return Recordset(d);
}
