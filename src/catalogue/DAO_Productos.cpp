/*
 * Reads and maintains the products of PRODUCTOS, each tied to a supply of the same code in the
 * supply register, and explodes recipes into the supplies they use. A write opens a Transaccion,
 * creates or changes the supply through DAO_Insumos, writes the product row, its image, a log row
 * and an outbox entry for the server, and confirms last. Prices come from ReglasPrecio, fed with
 * the stored list prices and, under the common tax regime, with the rate of the settings row
 * "Impuesto" plus the product's tax number. A product whose tax row is missing gets a reason it
 * cannot be sold. Recipes are exploded query by query, or over a Recetas snapshot read once.
 */
#include "catalogue/DAO_Productos.h"
#include "data/Busqueda.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Rzs.h"
#include "catalogue/ListaProductosVenta.h"
#include "catalogue/ReglasPrecio.h"
#include "data/Transaccion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/TextoEntrada.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "catalogue/DAO_Insumos.h"
#include "shell/BitacoraCorrecciones.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <optional>

namespace {

// A product row holds what a person may type: its prices within the one rule for money (0 for a
// list unused) and its texts without control characters. Raises before anything is written.
// Only the list prices the statement writes are looked at (listas of them).
void exigirEntradas(const RegistroProducto& p, size_t listas)
{
    // Each failure throws ErrorBD naming the product and the field at fault, so the first bad
    // field stops the whole save.
    const auto falla = [&](const QString& falta) {
        throw ErrorBD(-1, QStringLiteral("No se guardó el producto %1: %2").arg(p.NombreProducto.simplified(), falta));
    };
    if (const QString f = FaltaNumero(p.PrecioUnidad, ClaseNumero::MontoOCero); !f.isEmpty())
        falla(QStringLiteral("precio de venta: ") + f);
    // The bound is the smaller of `listas` and the number of prices held, so a caller may pass
    // more lists than exist.
    for (size_t i = 0; i < listas && i < p.Precio.size(); ++i)
        if (const QString f = FaltaNumero(p.Precio[i], ClaseNumero::MontoOCero); !f.isEmpty())
            falla(QStringLiteral("precio %1: ").arg(i + 1) + f);
    // Each text is checked by FaltaTexto under its label; an empty answer means the text passed.
    for (const auto& [campo, texto] : {std::pair{QStringLiteral("El nombre"), p.NombreProducto},
                                       std::pair{QStringLiteral("La categoría"), p.Categoria},
                                       std::pair{QStringLiteral("El área de preparación"), p.Negocio},
                                       std::pair{QStringLiteral("El código de barras"), p.CodigoBarras}})
        if (const QString f = FaltaTexto(texto, campo); !f.isEmpty())
            falla(f);
}

QString nombreImpuesto(int impx)
{
    // Tax 3 gives the row name "Impuesto3", the same text getProductoRs builds in SQL from ImpX.
    return QStringLiteral("Impuesto") + QString::number(impx);
}

// The rate of one tax row ("Impuesto" n), none when the row does not exist.
struct FilaImpuesto {
    QString descripcion;
    double tasa = 0;
};

std::optional<FilaImpuesto> filaImpuesto(int impx)
{
    // The tax row is looked up by its full name; no row means the tax is not configured.
    const auto f = DAO_XX0100().Fila(nombreImpuesto(impx));
    if (!f)
        return std::nullopt;
    // A rate that does not read as a number counts as 0.
    return FilaImpuesto{f->descripcion, NumeroDeTexto(f->vr).value_or(0)};
}

// Every tax row at once, by its number, for the catalogue load.
QHash<int, FilaImpuesto> filasImpuesto()
{
    QHash<int, FilaImpuesto> r;
    for (const FilaXX0100& f : DAO_XX0100().FilasDe(QStringLiteral("Impuesto"))) {
        bool ok = false;
        // The number follows the 8 letters of "Impuesto": "Impuesto 2" gives 2 after trimming, and
        // a row whose tail is not a number is skipped.
        const int n = f.nombre.mid(8).trimmed().toInt(&ok);
        // When two rows give the same number, the first one read is kept.
        if (ok && !r.contains(n))
            r.insert(n, {f.descripcion, NumeroDeTexto(f.vr).value_or(0)});
    }
    return r;
}

// A product without tax number has tax 1, in the lookups and in the sale catalogue alike.
qint16 impuestoDe(const QVariant& impx)
{
    // A null tax number counts as 1, matching the COALESCE(P.ImpX, 1) of getProductoRs.
    return impx.isNull() ? qint16(1) : qint16(impx.toInt());
}

QString motivoSinImpuesto(const QString& nombre, int impx)
{
    return QStringLiteral("El producto %1 no se puede vender: no existe el impuesto \"%2\" en la configuración")
        .arg(nombre, nombreImpuesto(impx));
}

void encolarProducto(const QString& codigo, const QString& funcion)
{
    // The whole row is read back after the write, so the queued copy carries the stored values,
    // including those the insert set itself; a code without a row queues nothing.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
    if (!rs.Eof())
        DAO_Comunicaciones().EncolarCambio(rs, DAO_Productos::TablaProductos, funcion, DAO_Comunicaciones::Servidor);
}

void guardarImagen(const QString& codigo, const QString& ruta)
{
    // An empty path leaves the stored image as it is.
    if (ruta.isEmpty())
        return;
    QFile f(ruta);
    // An unreadable file throws inside the caller's transaction, before its Confirmar is reached.
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorBD(-1, QStringLiteral("No se pudo leer la imagen %1").arg(ruta));
    // The file's bytes are stored whole in the Imagen column.
    ConnAdmin->comando(QStringLiteral("UPDATE PRODUCTOS SET Imagen = ? WHERE CodigoAB = ?"), {f.readAll(), codigo});
}

QStringList textosOUnoVacio(const Recordset& rs, int columna = 0)
{
    QStringList r;
    for (const auto& f : rs.Filas())
        r << f.at(columna).toString();
    // No rows give one empty text, so callers can always read the first element.
    if (r.isEmpty())
        r << QString();
    return r;
}

// A recordset made in memory with the given field names, for lists whose titles carry blanks.
Recordset recordsetMemoria(const QStringList& campos, const QVector<QVariantList>& filas)
{
    // The data is filled directly and marked open, so the recordset reads like a query result
    // though no query ran; field names are kept as given, blanks included.
    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    d->campos = campos;
    d->filas = filas;
    return Recordset(d);
}

EntradaPrecio entradaPrecio(const Recordset& rs)
{
    EntradaPrecio e;
    const QVariant pu = rs.Field(QStringLiteral("PrecioUnidad"));
    // A unit price that is not numeric becomes 0 instead of failing.
    e.PrecioUnidad = EsNumerico(pu) ? ValorNumerico(pu) : 0;
    // Columns Precio1 to Precio9 fill indexes 0 to 8.
    for (int i = 0; i < 9; ++i)
        e.Precio[size_t(i)] = rs.Doble(QStringLiteral("Precio") + QString::number(i + 1));
    // Whether Precio1 is null is recorded apart from its value.
    e.Precio1Nulo = rs.Field(QStringLiteral("Precio1")).isNull();
    e.ImpVrColumna = rs.Doble(QStringLiteral("ImpVr"));
    return e;
}

void clasificacion(RegistroProducto& p)
{
    // The answer is "code | name": "1203 | BEBIDAS" gives classification 1203 and name BEBIDAS.
    // With no classification row a message is shown and both fields keep their defaults.
    const QString padre = DAO_PUCAB().getCodigoPadre(p.CodigoAB);
    if (padre.isEmpty()) {
        MsgInformacion(QStringLiteral("Error en la codificacion del producto"));
        return;
    }
    const int sep = padre.indexOf(QStringLiteral(" | "));
    p.CodigoClasificacion = padre.left(sep).toInt();
    p.NombreClasificacion = padre.mid(sep + 3);
}

RegistroProducto productoVacio()
{
    RegistroProducto p;
    // A missing product is marked by code "0" and description "0", not by an empty record.
    p.CodigoAB = QStringLiteral("0");
    p.Descripcion = QStringLiteral("0");
    return p;
}

// Runs f and, on a database error, shows its description under the title and returns the fallback;
// an exception of any other type passes through.
template <typename F>
auto atrapar(const QString& titulo, F&& f, decltype(f()) siFalla) -> decltype(f())
{
    try {
        return f();
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), titulo);
        return siFalla;
    }
}

} // namespace

// ---- Lookups ----------------------------------------------------------------------------------

Recordset DAO_Productos::getProductoRs(const QVariant& codigo)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    // Under the common regime the product is joined to its tax row, so a product whose tax row is
    // missing gives no rows at all; otherwise only the product row is read.
    if (ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento))
        return ConnAdmin->Query(QStringLiteral(
            "SELECT P.*, X.Descripcion, X.Vr FROM PRODUCTOS AS P INNER JOIN %1 AS X "
            "ON X.Nombre = 'Impuesto' || CAST(COALESCE(P.ImpX, 1) AS TEXT) WHERE P.CodigoAB = ?").arg(DAO_XX0100::SubconsultaFilasImpuesto()), {c});
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {c});
}

RegistroProducto DAO_Productos::getProducto(const QVariant& codigo)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {c});
    if (rs.Eof())
        return productoVacio();
    RegistroProducto p;
    p.Categoria = rs.Texto(QStringLiteral("Categoria"));
    p.Negocio = rs.Texto(QStringLiteral("Negocio"));
    p.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
    // The sale tax number starts equal to the stored one.
    p.ImpX = impuestoDe(rs.Field(QStringLiteral("ImpX")));
    p.ImpXVenta = p.ImpX;
    p.CodigoAB = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("CodigoAB")));
    // A code without classification shows a message here but still returns the product.
    clasificacion(p);
    p.Imagen = rs.Field(QStringLiteral("Imagen")).toByteArray();
    p.TieneImagen = !p.Imagen.isEmpty();
    p.CodigoBarras = rs.Texto(QStringLiteral("CodigoBarras"));
    p.GruposAcompanamiento = QStringList{QString()};
    const EntradaPrecio e = entradaPrecio(rs);
    p.Precio = e.Precio;
    p.PrecioUnidad = e.PrecioUnidad;

    // tasa stays empty outside the common regime and when the tax row is missing; the product
    // still gets prices, but in the second case it carries MotivoNoVendible.
    std::optional<double> tasa;
    if (ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento)) {
        if (const auto fila = filaImpuesto(p.ImpX)) {
            tasa = fila->tasa;
            p.Descripcion = fila->descripcion;
        } else {
            p.MotivoNoVendible = motivoSinImpuesto(p.NombreProducto, p.ImpX);
        }
    }
    // PrecioProducto works from the raw list prices, regime, operating mode, work date and rate,
    // and its unit price replaces the raw one set above.
    const ResultadoPrecio r = ReglasPrecio::PrecioProducto(e, ajustes().identidad.RegimenEstablecimiento, ajustes().identidad.ModoFuncionamiento, FechaTrabajo(), tasa);
    p.PrecioUnidad = r.PrecioUnidad;
    p.PrecioVenta = r.PrecioVenta;
    p.ImpVr = r.ImpVr;
    p.ImpVrPrecio = r.ImpVrPrecio;
    return p;
}

RegistroProducto DAO_Productos::getProductoCodigoBarras(const QString& barras)
{
    // A blank barcode answers an empty record without querying.
    if (barras.trimmed().isEmpty())
        return {};
    // When several products share a barcode, the lowest code is taken.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE CodigoBarras = ? ORDER BY CodigoAB LIMIT 1"),
                                    {barras.trimmed()});
    if (rs.Eof())
        return {};
    // The full product, prices included, comes from getProducto by the code found.
    return getProducto(rs.Field(QStringLiteral("CodigoAB")));
}

bool DAO_Productos::ExisteProducto(const QVariant& codigo)
{
    return !ConnAdmin->Query(QStringLiteral("SELECT 1 FROM PRODUCTOS WHERE CodigoAB = ?"), {CodigoCatalogo::Normalizar(codigo)}).Eof();
}

QString DAO_Productos::MotivoNoVendible(const QVariant& codigo)
{
    // Outside the common regime taxes never block a sale; an unknown code also gives an empty
    // reason.
    if (!ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento))
        return {};
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT NombreProducto, ImpX FROM PRODUCTOS WHERE CodigoAB = ?"),
                                    {CodigoCatalogo::Normalizar(codigo)});
    if (rs.Eof())
        return {};
    const qint16 impx = impuestoDe(rs.Field(QStringLiteral("ImpX")));
    return filaImpuesto(impx) ? QString() : motivoSinImpuesto(rs.Texto(QStringLiteral("NombreProducto")), impx);
}

RegistroProducto DAO_Productos::getProductoNombre(QString& nombre)
{
    // Both NuevoProducto and ModificarProducto store names upper-case, so the caller's text is
    // upper-cased, and handed back so, before the match.
    nombre = nombre.toUpper();
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE NombreProducto = ? ORDER BY CodigoAB LIMIT 1"),
                                    {nombre});
    if (rs.Eof()) {
        // Not found: code "0" with an empty description, unlike getProducto's "0" and "0".
        RegistroProducto p = productoVacio();
        p.Descripcion.clear();
        return p;
    }
    RegistroProducto p;
    p.Categoria = rs.Texto(QStringLiteral("Categoria"));
    p.Negocio = rs.Texto(QStringLiteral("Negocio"));
    p.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
    // The stored unit price is used as it is, without the price rules of getProducto.
    p.PrecioUnidad = rs.Doble(QStringLiteral("PrecioUnidad"));
    p.ImpX = impuestoDe(rs.Field(QStringLiteral("ImpX")));
    p.CodigoAB = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("CodigoAB")));
    clasificacion(p);
    if (ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento)) {
        if (const auto fila = filaImpuesto(p.ImpX)) {
            p.Descripcion = fila->descripcion;
            // A positive rate gives the tax included in the unit price; a rate of 0 or below is
            // copied as the tax value itself.
            p.ImpVr = fila->tasa > 0 ? ReglasPrecio::ImpuestoIncluido(p.PrecioUnidad, fila->tasa) : fila->tasa;
        } else {
            p.MotivoNoVendible = motivoSinImpuesto(p.NombreProducto, p.ImpX);
        }
    }
    return p;
}

// ---- Maintenance ------------------------------------------------------------------------------

QString DAO_Productos::NuevoProducto(RegistroProducto& p, const QString& rutaImagen)
{
    // Every list price is checked before the transaction opens, so a refusal writes nothing.
    exigirEntradas(p, p.Precio.size());
    Transaccion t;
    DAO_Insumos inv;
    QString codigo = CodigoCatalogo::Normalizar(p.CodigoAB);
    // A classification code: the supply register numbers the new item under it.
    QString prefijo;
    // A code exactly as long as a prefix is a classification, not an item: it moves to prefijo and
    // the code is left empty so the register allocates one. With 4-digit prefixes, "1203" becomes
    // prefix 1203 and a new code under it.
    if (codigo.size() == DAO_Insumos::LargoPrefijo())
        std::swap(prefijo, codigo);
    const QString nombre = p.NombreProducto.toUpper();

    // An existing supply of the code is reused and turned into a product; a missing one is created
    // below.
    RegistroInsumo s = codigo.isEmpty() ? RegistroInsumo() : inv.getInsumo(codigo);
    if (!s.Nombre.isEmpty()) {
        s.Nombre = nombre;
        s.EsProducto = true;
        // In operating mode 4 the supply's cost follows the unit price, and its inventory is the
        // one named after the category, created when missing.
        if (ajustes().identidad.ModoFuncionamiento == 4) {
            s.Costo = p.PrecioUnidad;
            if (!p.Categoria.trimmed().isEmpty())
                s.Inventario = inv.getCodigoInvetario(p.Categoria);
        }
        inv.ModificarInsumo(s);
    } else {
        RegistroInsumo n;
        n.Codigo = codigo;
        n.Nombre = nombre;
        n.EsProducto = true;
        n.Categoria = QStringLiteral("Producto Terminado");
        n.medida = QStringLiteral("Unidad");
        // The new supply's classification is the typed prefix, else the record's classification
        // when above 0, else empty.
        n.CodigoCategoria = !prefijo.isEmpty() ? prefijo
                            : p.CodigoClasificacion > 0 ? QString::number(p.CodigoClasificacion) : QString();
        // NuevoInsumo returns the code actually used, which is the one to store when the register
        // allocated it.
        codigo = inv.NuevoInsumo(n);
    }
    p.CodigoAB = codigo;

    // Under the common regime a tax number of 0 is stored as 1.
    const qint16 impx = (ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento) && p.ImpX == 0) ? qint16(1) : p.ImpX;
    // The name is cut to 200 characters and an empty business line becomes COCINA; the list prices
    // follow in order to fill Precio1 onward.
    Parametros v{codigo, nombre.left(200), p.Categoria.trimmed(),
                 p.Negocio.trimmed().isEmpty() ? QStringLiteral("COCINA") : p.Negocio, p.PrecioUnidad, int(impx), p.ImpVr,
                 p.CodigoBarras};
    for (double precio : p.Precio)
        v << precio;
    // New products start unblocked, with Actualiza set to 'X'.
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX, ImpVr, CodigoBarras, "
        "Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, Precio8, Precio9, Bloquear, Actualiza) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 'X')"), v);
    guardarImagen(codigo, rutaImagen);
    BitacoraCorrecciones().registrar(codigo + QStringLiteral(" - ") + nombre, QStringLiteral("Nuevo Producto"),
                                 QStringLiteral("Productos"), 1, QStringLiteral("0"), QStringLiteral("0"));
    // The outbox entry is queued inside the transaction, after the row and image are written.
    encolarProducto(codigo, QStringLiteral("A"));
    // Confirmar comes last: any throw above leaves the transaction unconfirmed.
    t.Confirmar();
    return codigo;
}

bool DAO_Productos::CambiarImpuestoProducto(const QString& codigo, int impx)
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    bool hecho = false;
    EnTransaccion(*ConnAdmin, [&] {
        // Only a code with a row counts as done and is queued; an unknown code returns false with
        // nothing changed.
        hecho = ConnAdmin->comando(QStringLiteral("UPDATE PRODUCTOS SET ImpX = ? WHERE CodigoAB = ?"), {impx, c}) > 0;
        if (hecho)
            encolarProducto(c, QStringLiteral("A"));
    });
    return hecho;
}

bool DAO_Productos::ModificarProducto(const RegistroProducto& p, const QString& rutaImagen)
{
    const QString codigo = CodigoCatalogo::Normalizar(p.CodigoAB);
    // A code that fails the catalogue's check is refused before any read or write.
    if (!CodigoCatalogo::EsCodigo(codigo))
        return false;
    // Three prices are checked because the UPDATE below writes only Precio1 to Precio3.
    exigirEntradas(p, 3);
    Transaccion t;
    DAO_Insumos inv;
    RegistroInsumo s;
    // The supply is read only when the product row exists; a missing product or supply returns
    // false.
    if (ExisteProducto(codigo))
        s = inv.getInsumo(codigo);
    if (s.Nombre.isEmpty()) {
        t.Confirmar();   // nothing written
        return false;
    }
    // Only the supply's name follows the product; its other fields are written back as read.
    s.Nombre = p.NombreProducto.toUpper();
    inv.ModificarInsumo(s);
    // An empty category or business line is kept empty: such a product stays out of the sale
    // catalogue instead of joining a category named after the missing value.
    ConnAdmin->comando(QStringLiteral(
        "UPDATE PRODUCTOS SET Categoria = ?, Negocio = ?, NombreProducto = ?, PrecioUnidad = ?, ImpX = ?, ImpVr = ?, "
        "CodigoBarras = ?, Precio1 = ?, Precio2 = ?, Precio3 = ? WHERE CodigoAB = ?"),
        {p.Categoria.trimmed().toUpper(), p.Negocio.trimmed().toUpper(), p.NombreProducto.toUpper(), p.PrecioUnidad,
         int(p.ImpX), p.ImpVr, p.CodigoBarras, p.Precio[0], p.Precio[1], p.Precio[2], codigo});
    guardarImagen(codigo, rutaImagen);
    encolarProducto(codigo, QStringLiteral("A"));
    t.Confirmar();
    return true;
}

bool DAO_Productos::Eliminar(const QString& codigoDado, bool total)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    Transaccion t;
    try {
        // The row is read whole before the delete, so the outbox entry carries its values.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
        if (rs.Eof()) {
            t.Confirmar();   // nothing written
            return false;
        }
        // Order notes are stored against the product's name in the Categoria column, so they are
        // removed by that name.
        ConnAdmin->comando(QStringLiteral("DELETE FROM PREFERENCIASX WHERE Categoria = ?"), {rs.Texto(QStringLiteral("NombreProducto"))});
        // The "E" entry is queued while the row is still in hand, before the DELETE removes it.
        DAO_Comunicaciones().EncolarCambio(rs, TablaProductos, QStringLiteral("E"), DAO_Comunicaciones::Servidor);
        ConnAdmin->comando(QStringLiteral("DELETE FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
        DAO_Insumos inv;
        // total deletes the supply and its children; otherwise the supply stays as a plain supply
        // with its product flag cleared.
        if (total) {
            inv.EliminarInsumo(codigo);
        } else {
            RegistroInsumo s = inv.getInsumo(codigo);
            if (!s.Codigo.isEmpty()) {
                s.EsProducto = false;
                inv.ModificarInsumo(s);
            }
        }
        t.Confirmar();
        return true;
    } catch (const ErrorBD&) {
        // Inside an outer transaction the error is rethrown; in its own transaction it is left
        // unconfirmed and false is returned.
        if (!t.Propia())
            throw;   // the caller's transaction is lost: it must know
        return false;
    }
}

// ---- Lists ------------------------------------------------------------------------------------

Recordset DAO_Productos::getAllNombresRs()
{
    // A product named "*" is left out; on a database error the message is shown and an empty
    // recordset returned.
    return atrapar(QStringLiteral("Error dao_productos lista_productos"), [] {
        return ConnAdmin->Query(QStringLiteral(
            "SELECT CodigoAB AS codigoab, NombreProducto FROM PRODUCTOS WHERE NombreProducto <> '*' ORDER BY NombreProducto"));
    }, Recordset());
}

QString DAO_Productos::listaProductosBusqueda()
{
    // Precio1 is a factor of the unit price only in operating mode 4; in the other modes it is
    // a price of its own and the unit price shows as it is.
    const QString precio = ajustes().identidad.ModoFuncionamiento == 4
        ? QStringLiteral("P.PrecioUnidad / CASE WHEN COALESCE(P.Precio1, 0) = 0 THEN 1 ELSE P.Precio1 END")
        : QStringLiteral("P.PrecioUnidad");
    // The query is returned as text, not run; Busqueda::Condicion adds the match on name and
    // barcode, whose values the caller binds. The inner join keeps only products with a supply of
    // the same code, at most 20. In mode 4, unit price 12000 with Precio1 6 shows 2000; with
    // Precio1 0 or null it shows 12000.
    return QStringLiteral(
               "SELECT P.CodigoAB AS codigoab, P.NombreProducto, I.medida AS MEDIDA, %1 AS Precio "
               "FROM PRODUCTOS AS P INNER JOIN INSUMOS AS I ON I.Codigo = P.CodigoAB "
               "WHERE %2 AND P.NombreProducto <> '*' ORDER BY P.NombreProducto LIMIT 20")
        .arg(precio, Busqueda::Condicion({QStringLiteral("P.NombreProducto"), QStringLiteral("P.CodigoBarras")}));
}

Recordset DAO_Productos::getAllRs()
{
    return atrapar(QStringLiteral("Error dao_productos lista_productos"), [] {
        return ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE NombreProducto <> '*'"));
    }, Recordset());
}

QVector<RegistroProducto> DAO_Productos::listaProductosNombre(const QString& texto, int maximo)
{
    QString sql = QStringLiteral("SELECT NombreProducto, PrecioUnidad, CodigoAB FROM PRODUCTOS WHERE ")
                  + Busqueda::Condicion({QStringLiteral("NombreProducto")})
                  + QStringLiteral(" AND NombreProducto <> '*' ORDER BY NombreProducto");
    // A maximum below 1 leaves the list unlimited.
    if (maximo >= 1)
        sql += QStringLiteral(" LIMIT ") + QString::number(maximo);
    // The typed text is bound as a contains-pattern for the name condition built above.
    Recordset rs = ConnAdmin->Query(sql, {Busqueda::Contiene(texto)});
    QVector<RegistroProducto> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroProducto p;
        p.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        p.PrecioUnidad = rs.Doble(QStringLiteral("PrecioUnidad"));
        p.CodigoAB = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("CodigoAB")));
        r.append(p);
    }
    // No match gives one blank product.
    if (r.isEmpty())
        r.append(RegistroProducto());
    return r;
}

QStringList DAO_Productos::lista_negocio()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Negocio FROM PRODUCTOS WHERE NombreProducto <> '*' GROUP BY Negocio ORDER BY Negocio"));
    // The list opens with one empty entry, then each business line once.
    QStringList r{QString()};
    for (const auto& f : rs.Filas())
        r << f.at(0).toString();
    return r;
}

QStringList DAO_Productos::getGrupos()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Categoria FROM PRODUCTOS WHERE NombreProducto <> '*' AND Categoria <> '' AND Categoria <> 'NN' "
        "AND Categoria LIKE '%>%' GROUP BY Categoria ORDER BY Categoria"));
    QStringList r;
    // Only categories of the form "GROUP > NAME" are read; the group is the text before the first
    // '>', trimmed. "Bebidas > Frías" and "BEBIDAS > Calientes" give the one group "Bebidas",
    // since case is ignored.
    for (const auto& f : rs.Filas()) {
        const QString c = f.at(0).toString();
        const QString grupo = c.left(c.indexOf(QLatin1Char('>'))).trimmed();
        if (!r.contains(grupo, Qt::CaseInsensitive))
            r << grupo;
    }
    // No grouped category gives one empty entry.
    if (r.isEmpty())
        return {QString()};
    // OTROS heads the list; getCategorias reads it as the categories without a group.
    r.prepend(QStringLiteral("OTROS"));
    return r;
}

QStringList DAO_Productos::getCategorias(const QString& grupo)
{
    return atrapar(QStringLiteral("Error dao_productos lista categoria"), [&] {
        // On the server the case-blind type lowers both texts at every comparison and every
        // hash: the products are first grouped by their exact text, and the few categories
        // left are then filtered, grouped and sorted as the case-blind type does (OFFSET 0 keeps
        // the planner from moving those filters back into the scan of every product, where they
        // cost three times the rest). SQLite reads its index of categories.
        const QString origen = ConnAdmin->motor() == Motor::PostgreSQL
            ? QStringLiteral("(SELECT CAST(CAST(Categoria AS TEXT) AS CITEXT) AS Categoria FROM PRODUCTOS "
                             "WHERE CAST(NombreProducto AS TEXT) <> '*' GROUP BY CAST(Categoria AS TEXT) OFFSET 0) c WHERE ")
            : QStringLiteral("PRODUCTOS WHERE NombreProducto <> '*' AND ");
        // Empty categories and "NN" are never listed.
        QString sql = QStringLiteral("SELECT Categoria FROM ") + origen + QStringLiteral("Categoria <> '' AND Categoria <> 'NN' ");
        Parametros p;
        // OTROS takes categories without '>'; any other group those starting with "group >"; an
        // empty group takes every category.
        if (grupo == QLatin1String("OTROS")) {
            sql += QStringLiteral("AND Categoria NOT LIKE '%>%' ");
        } else if (!grupo.isEmpty()) {
            sql += QStringLiteral("AND ") + Busqueda::Condicion({QStringLiteral("Categoria")}) + QStringLiteral(" ");
            p << Busqueda::EmpiezaCon(grupo + QStringLiteral(" >"));
        }
        sql += QStringLiteral("GROUP BY Categoria ORDER BY Categoria");
        // No category gives one empty text.
        return textosOUnoVacio(ConnAdmin->Query(sql, p));
    }, QStringList{QString()});
}

int DAO_Productos::cantidadProductosRegistrados()
{
    return atrapar(QStringLiteral("Error dao_productos cantidad Productos Registrados"), [] {
        // On error the count is 0 after the message.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) AS numero FROM PRODUCTOS WHERE NombreProducto <> '*'"));
        return int(rs.Entero(QStringLiteral("numero")));
    }, 0);
}

Recordset DAO_Productos::listaProductoPrecioII()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT CodigoAB, NombreProducto, PrecioUnidad, Categoria, ImpX, ImpVr FROM PRODUCTOS "
        "WHERE Categoria <> 'NN' AND NombreProducto <> '*' ORDER BY NombreProducto"));
}

QVector<RegistroCodigoNombre> DAO_Productos::ListaClasificacionAB()
{
    // Classifications in code order; a blank first row precedes them, and with none the list is
    // only that blank row.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre FROM PuAb ORDER BY Codigo"));
    QVector<RegistroCodigoNombre> r;
    if (rs.Eof())
        return {RegistroCodigoNombre()};
    r.append(RegistroCodigoNombre());
    for (; !rs.Eof(); rs.MoveNext())
        r.append(RegistroCodigoNombre{rs.Texto(QStringLiteral("Codigo")), rs.Texto(QStringLiteral("Nombre"))});
    return r;
}

Recordset DAO_Productos::getDetalleProductosRs()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT CodigoAB, NombreProducto, PrecioUnidad, Categoria, Negocio, Precio1, Precio2, Precio3 FROM PRODUCTOS "
        "ORDER BY NombreProducto"));
    // The query's rows are reused unchanged under new titles in the same column order;
    // PrecioUnidad shows as "Precio".
    return recordsetMemoria({QStringLiteral("CODIGOAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Precio"),
                             QStringLiteral("CATEGORIA"), QStringLiteral("NEGOCIO"), QStringLiteral("Precio 1"),
                             QStringLiteral("Precio 2"), QStringLiteral("Precio 3")},
                            rs.Filas());
}

Recordset DAO_Productos::ProductosBloqueados(const QString& filtro)
{
    // An empty filter or TODAS lists every category, sorted by category then name; any other text
    // is one exact category.
    if (!filtro.isEmpty() && filtro != QLatin1String("TODAS"))
        return ConnAdmin->Query(QStringLiteral(
            "SELECT Categoria, NombreProducto, Bloquear, CodigoAB FROM PRODUCTOS "
            "WHERE Categoria = ? AND Categoria <> 'NN' AND NombreProducto <> '*' ORDER BY NombreProducto"), {filtro});
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Categoria, NombreProducto, Bloquear, CodigoAB FROM PRODUCTOS "
        "WHERE Categoria <> 'NN' AND NombreProducto <> '*' ORDER BY Categoria, NombreProducto"));
}

Recordset DAO_Productos::RecordSet()
{
    // Only products whose unit price is not 0.
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE PrecioUnidad <> 0 ORDER BY NombreProducto"));
}

// ---- Recipe explosion ---------------------------------------------------------------------------

namespace {

// Column 0 is the supply code, which LineaReceta::De reads by position; the rest by name.
const QString ColumnasReceta = QStringLiteral(
    "SELECT I.Codigo, R.Cantidad AS CantidadReceta, I.Costo, I.Inventario, I.cantidad, I.medida, I.Nombre, R.IdProducto "
    "FROM INSUMOS AS I INNER JOIN RZS AS R ON I.Codigo = R.IdInsumo ");

// One fixed line of a recipe with what the explosion needs of its supply.
struct LineaReceta {
    QString codigo;
    double cantidadReceta = 0;
    double costo = 0;
    // 0 marks a supply that may be exploded through its first presentation.
    qlonglong inventario = 0;
    // Measure units in one unit of the supply; the line's quantity is divided by it, and 0 stops
    // the explosion with an error.
    double contenido = 0;
    QVariant medida;
    QString nombre;

    static LineaReceta De(const Recordset& rs)
    {
        return {CodigoCatalogo::Normalizar(rs.Field(0)), rs.Doble(QStringLiteral("CantidadReceta")), rs.Doble(QStringLiteral("Costo")),
                rs.Entero(QStringLiteral("Inventario")), rs.Doble(QStringLiteral("cantidad")), rs.Field(QStringLiteral("medida")),
                rs.Texto(QStringLiteral("Nombre"))};
    }
};

} // namespace

// Codes compare as the text columns do on both engines: letter case aside.
struct DAO_Productos::Recetas::Datos {
    QHash<QString, QVector<LineaReceta>> fijas;   // by product, in recipe order
    QSet<QString> conReceta;                      // products with a line of any kind
    // Lower-casing gives codes that differ only in case one key.
    static QString clave(const QString& codigo) { return codigo.toLower(); }
};

namespace {

// One explosion: leidas points at a Recetas snapshot when set, otherwise every lookup queries; inv
// serves leaf supplies and presentations either way.
struct Explosion {
    DAO_Insumos inv;
    const DAO_Productos::Recetas::Datos* leidas = nullptr;

    QVector<LineaReceta> lineas(const QString& codigo) const
    {
        // With a snapshot no query runs; otherwise the product's fixed lines are read in IdRzs
        // order.
        if (leidas)
            return leidas->fijas.value(DAO_Productos::Recetas::Datos::clave(codigo));
        QVector<LineaReceta> r;
        for (Recordset rs = ConnAdmin->Query(ColumnasReceta + QStringLiteral("WHERE R.IdProducto = ? AND R.Tipo = 'FIJO' ORDER BY R.IdRzs"),
                                             {codigo});
             !rs.Eof(); rs.MoveNext())
            r << LineaReceta::De(rs);
        return r;
    }

    // Lines of any type count here, not only the fixed ones exploded.
    bool tieneReceta(const QString& codigo) const
    {
        if (leidas)
            return leidas->conReceta.contains(DAO_Productos::Recetas::Datos::clave(codigo));
        return !ConnAdmin->Query(QStringLiteral("SELECT 1 FROM RZS WHERE IdProducto = ? LIMIT 1"), {codigo}).Eof();
    }

    // cadena is taken by value, so each branch carries only its own ancestors: a supply under two
    // siblings explodes twice, and only a true cycle is cut.
    QVector<RegistroInsumo> componentes(const QString& codigo, double cantidadPadre, QStringList cadena)
    {
        // A recipe that leads back to an item already being exploded stops there.
        if (cadena.contains(codigo)) {
            // The repeated item comes back as it is, with the quantity reached so far.
            RegistroInsumo r;
            r.Codigo = codigo;
            r.cantidad = cantidadPadre;
            return {r};
        }
        cadena << codigo;
        const QVector<LineaReceta> receta = lineas(codigo);
        // An item without fixed lines is a leaf: its supply's content, name and measure, or one
        // empty element when it is no supply.
        if (receta.isEmpty()) {
            const RegistroInsumo s = inv.getInsumo(codigo);
            RegistroInsumo r;
            if (!s.Codigo.isEmpty()) {
                r.Codigo = codigo;
                r.cantidad = s.cantidad;
                r.Nombre = s.Nombre;
                r.medida = s.medida;
            }
            return {r};
        }
        QVector<RegistroInsumo> r;
        for (const LineaReceta& l : receta) {
            const QString& cod = l.codigo;
            const double contenido = l.contenido;
            // A content of 0 throws instead of dividing.
            if (contenido == 0)
                throw ErrorBD(-1, QStringLiteral("El insumo %1 (%2) tiene contenido 0: no se puede calcular la receta de %3")
                                      .arg(l.nombre, cod, codigo));
            // The fraction of one unit of the supply (one bottle, one package) the line takes.
            const double num = l.cantidadReceta / contenido;
            // A line of inventory 0 goes through its first presentation when that one has a
            // recipe. With num 0.5 and presentation content 2, a component of 4 becomes 4 × 0.5 /
            // 2 = 1, and its cost is scaled the same way.
            if (l.inventario == 0) {
                const RegistroInsumo hijo = inv.getInsumoHijo(cod);
                if (tieneReceta(hijo.Codigo)) {
                    // A presentation of content 0 throws rather than divide in the scaling below.
                    if (hijo.cantidad == 0)
                        throw ErrorBD(-1, QStringLiteral("La presentación %1 tiene contenido 0: no se puede calcular la receta de %2")
                                              .arg(hijo.Codigo, codigo));
                    // The presentation's own components are exploded with num as their parent
                    // quantity.
                    for (const RegistroInsumo& c : componentes(hijo.Codigo, num, cadena)) {
                        RegistroInsumo e;
                        if (!c.Codigo.isEmpty()) {
                            e.Codigo = c.Codigo;
                            e.Nombre = c.Nombre;
                            e.medida = c.medida;
                            e.cantidad = c.cantidad * num / hijo.cantidad;
                            e.Costo = c.Costo * num / hijo.cantidad;
                        }
                        r.append(e);
                    }
                    continue;
                }
            }
            // Otherwise the line is a leaf. contenido × num equals the recipe quantity, and the
            // cost is the unit cost times it: 250 at 0.02 gives 5.
            RegistroInsumo e;
            // A line without a code is still appended, as an empty element.
            if (!cod.isEmpty()) {
                e.Codigo = cod;
                e.cantidad = contenido * num;
                e.Costo = l.costo * contenido * num;
                e.Nombre = l.nombre;
                // A null measure is shown as "Unidad".
                e.medida = l.medida.isNull() ? QStringLiteral("Unidad") : l.medida.toString();
            }
            r.append(e);
        }
        return r;
    }
};

} // namespace

QVector<RegistroInsumo> DAO_Productos::getComponentesProducto(const QVariant& codigo, bool anidado, double cantidadPadre,
                                                              const QString& codigoRaiz)
{
    // anidado has no effect on the result.
    Q_UNUSED(anidado);
    // Codes have one stored form, so a code passed with leading zeros or blanks explodes as the
    // stored one does.
    const QString c = CodigoCatalogo::Normalizar(codigo);
    const QString raiz = CodigoCatalogo::Normalizar(codigoRaiz);
    QStringList cadena;
    // The root enters the chain first, so a recipe leading back to it stops there.
    if (!raiz.isEmpty())
        cadena << raiz;
    // No snapshot is set, so each level of the explosion queries the database.
    return Explosion().componentes(c, cantidadPadre, cadena);
}

// Two queries read every fixed line and every product with any line; later Componentes calls read
// nothing from RZS, though leaf supplies and presentations are still looked up through
// DAO_Insumos.
DAO_Productos::Recetas::Recetas() : d(std::make_unique<Datos>())
{
    for (Recordset rs = ConnAdmin->Query(ColumnasReceta + QStringLiteral("WHERE R.Tipo = 'FIJO' ORDER BY R.IdRzs")); !rs.Eof(); rs.MoveNext())
        d->fijas[Datos::clave(rs.Texto(QStringLiteral("IdProducto")))] << LineaReceta::De(rs);
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT DISTINCT IdProducto FROM RZS WHERE IdProducto IS NOT NULL")); !rs.Eof();
         rs.MoveNext())
        d->conReceta.insert(Datos::clave(rs.Texto(0)));
}

DAO_Productos::Recetas::~Recetas() = default;

// Changes the cost of the supply in every cached line so later explosions use it; nothing is
// written to the database.
void DAO_Productos::Recetas::CambiarCosto(const QVariant& insumo, double costo)
{
    const QString clave = Datos::clave(CodigoCatalogo::Normalizar(insumo));
    for (QVector<LineaReceta>& receta : d->fijas)
        for (LineaReceta& l : receta)
            if (Datos::clave(l.codigo) == clave)
                l.costo = costo;
}

QVector<RegistroInsumo> DAO_Productos::Recetas::Componentes(const QVariant& codigo) const
{
    Explosion e;
    e.leidas = d.get();
    // Starts with parent quantity 0 and an empty chain.
    return e.componentes(CodigoCatalogo::Normalizar(codigo), 0, {});
}

// ---- Sale catalogue, availability and order notes -------------------------------------------------

void DAO_Productos::CargarListaProductosVenta()
{
    ::CargarListaProductosVenta();
}

QVector<RegistroProducto> DAO_Productos::getProductosVenta()
{
    CuantasListasPrecio = 0;
    const bool comun = ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento);
    // The tax rows are read once for the whole catalogue instead of once per product.
    const QHash<int, FilaImpuesto> impuestos = comun ? filasImpuesto() : QHash<int, FilaImpuesto>();
    // For sale: a price above 0 and a category other than "NN" (no sales category). An empty
    // category or business line still sells: the editor saves products so.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT PrecioUnidad, NombreProducto, CodigoAB, Negocio, Categoria, Imagen, Bloquear, ImpX, ImpVr, "
        "Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, Precio8, Precio9 FROM PRODUCTOS "
        "WHERE COALESCE(Categoria, '') <> 'NN' AND NombreProducto <> '*' AND PrecioUnidad > 0 "
        "ORDER BY NombreProducto"));
    // Rows are read by position as the SELECT lists them: 7 is ImpX, 9 to 17 Precio1 to Precio9.
    QVector<RegistroProducto> r;
    r.reserve(rs.RecordCount());
    for (const QVariantList& f : rs.Filas()) {
        const int impx = impuestoDe(f.at(7));
        std::optional<double> tasa;
        QString descripcion;
        if (comun) {
            const auto it = impuestos.constFind(impx);
            if (it == impuestos.constEnd())
                continue;   // without its tax row a product is not offered
            tasa = it->tasa;
            descripcion = it->descripcion;
        }
        EntradaPrecio e;
        e.PrecioUnidad = f.at(0).toDouble();
        for (int i = 0; i < 9; ++i)
            e.Precio[size_t(i)] = f.at(9 + i).toDouble();
        // Unlike getProducto, the catalogue price takes no operating mode or work date.
        const ResultadoPrecio pr = ReglasPrecio::PrecioCatalogo(e, ajustes().identidad.RegimenEstablecimiento, tasa);
        RegistroProducto p;
        p.PrecioUnidad = pr.PrecioUnidad;
        p.PrecioVenta = pr.PrecioVenta;
        p.Precio = e.Precio;
        p.ImpVrPrecio = pr.ImpVrPrecio;
        p.ImpVr = pr.ImpVr;
        // The sale tax value equals the computed tax value.
        p.ImpVrVenta = pr.ImpVr;
        p.Descripcion = descripcion;
        p.CodigoAB = CodigoCatalogo::Normalizar(f.at(2));
        p.NombreProducto = f.at(1).toString();
        p.Negocio = f.at(3).toString();
        p.Categoria = f.at(4).toString();
        p.ImpXVenta = qint16(impx);
        p.Bloquear = f.at(6).toInt() != 0;
        p.Imagen = f.at(5).toByteArray();
        p.TieneImagen = !p.Imagen.isEmpty();
        r.append(std::move(p));
    }
    // An empty catalogue gives one blank product.
    if (r.isEmpty())
        r.append(RegistroProducto());
    return r;
}

int DAO_Productos::getCuantasListasPrecio()
{
    try {
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT SUM(Precio1) AS p1, SUM(Precio2) AS p2, SUM(Precio3) AS p3 FROM PRODUCTOS"));
        int n = 0;
        // A list counts when its column sums above 0 over every product: sums 5000, 0 and 1200
        // give 2. Only lists 1 to 3 are looked at.
        for (const char* c : {"p1", "p2", "p3"})
            if (rs.Doble(QString::fromLatin1(c)) > 0)
                ++n;
        return n;
    } catch (const ErrorBD& e) {
        // On error the message is shown and 0 lists returned.
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure getCuantasListasPrecio of Módulo de clase DAO_Productos")
                     .arg(e.Numero()).arg(e.Descripcion()));
        return 0;
    }
}

QStringList DAO_Productos::getProductosAgotados()
{
    // A product is out when a recipe supply, or the product's own code, has a total of 0 or below;
    // UNION lists each product once.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT R.IdProducto FROM RZS AS R INNER JOIN INSUMOSAGOTADOS AS I ON I.CODIGO = R.IdInsumo WHERE I.TOTAL <= 0 "
        "UNION "
        "SELECT P.CodigoAB FROM PRODUCTOS AS P INNER JOIN INSUMOSAGOTADOS AS I ON I.CODIGO = P.CodigoAB WHERE I.TOTAL <= 0"));
    return textosOUnoVacio(rs);
}

QStringList DAO_Productos::getProductosCategoriaBloqueados(const QString& categoria)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT CodigoAB FROM PRODUCTOS WHERE Bloquear <> 0 AND Categoria = ? ORDER BY NombreProducto"), {categoria});
    // No blocked product gives the single code "0" instead of an empty text.
    QStringList r = textosOUnoVacio(rs);
    if (r.size() == 1 && r.first().isEmpty())
        r.first() = QStringLiteral("0");
    return r;
}

QStringList DAO_Productos::getPreferencias(const QString& producto, const QString& categoria)
{
    // The notes of the product and of its category in one list, only the note text (column 1),
    // ordered by note.
    return textosOUnoVacio(ConnAdmin->Query(QStringLiteral(
        "SELECT Categoria, Preferencia FROM PREFERENCIASX WHERE Categoria = ? OR Categoria = ? ORDER BY Preferencia"),
        {producto, categoria}), 1);
}

QStringList DAO_Productos::preferencias(const QString& producto, const QString& categoria)
{
    return getPreferencias(producto, categoria);
}

bool DAO_Productos::setPreferencia(const QString& categoriaOProducto, const QString& preferencia)
{
    try {
        // A duplicate is answered false without trying the insert, which on the server would
        // spoil a caller's open transaction.
        if (!ConnAdmin->Query(QStringLiteral("SELECT 1 FROM PREFERENCIASX WHERE Categoria = ? AND Preferencia = ?"),
                              {categoriaOProducto, preferencia}).Eof())
            return false;
        ConnAdmin->comando(QStringLiteral("INSERT INTO PREFERENCIASX (Categoria, Preferencia) VALUES (?, ?)"),
                           {categoriaOProducto, preferencia});
        return true;
    } catch (const ErrorBD&) {
        // Any database error answers false.
        return false;
    }
}

bool DAO_Productos::EliminarPreferencia(const QString& categoriaOProducto, const QString& preferencia)
{
    try {
        // Deleting a note that does not exist still answers true.
        ConnAdmin->comando(QStringLiteral("DELETE FROM PREFERENCIASX WHERE Categoria = ? AND Preferencia = ?"),
                           {categoriaOProducto, preferencia});
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

void DAO_Productos::GuardarBloqueoProductos(const QVector<QPair<QString, bool>>& marcas)
{
    Transaccion t;
    // All marks are written in one transaction; codes are normalised, and an unknown code changes
    // nothing.
    for (const auto& m : marcas)
        ConnAdmin->comando(QStringLiteral("UPDATE PRODUCTOS SET Bloquear = ? WHERE CodigoAB = ?"),
                           {m.second, CodigoCatalogo::Normalizar(m.first)});
    t.Confirmar();
}
