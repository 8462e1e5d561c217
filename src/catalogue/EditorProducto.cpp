/*
 * Moves a catalogue item between its stored rows and the editor's DatosArticulo. Cargar builds it
 * from the supply (DAO_Insumos), the product row (DAO_Productos) and the RZS lines (DAO_Rzs).
 * RevisarEntradas, Validar and PreguntaCentavos only inspect it and return a warning or question.
 * Guardar writes supply, product, add-on and fixed recipes and presentations in one Transaccion.
 * Eliminar removes the item and its lines once MotivoNoEliminar finds no reason to refuse. An item
 * counts as existing when its normalized code is longer than the configured prefix, so a code of
 * prefix length is a category for a new item.
 */
#include "catalogue/EditorProducto.h"
#include "data/Dinero.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_Rzs.h"
#include "catalogue/ReglasPrecio.h"
#include "data/Transaccion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/NumeroEntrada.h"
#include "data/TextoEntrada.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "catalogue/DAO_Insumos.h"

#include <QFileInfo>
#include <cmath>

namespace {

// Empty or non-numeric text counts as 0, which is why an unused list price is stored as 0.
double numeroO0(const QString& t)
{
    return EsNumerico(t) ? ValorNumerico(t) : 0;
}

// Falls back to 4 when the setting is zero or negative.
int largoPrefijo()
{
    return ajustes().inventario.LongitudPrefijoInv > 0 ? ajustes().inventario.LongitudPrefijoInv : 4;
}

// The product record the editor writes from what it shows.
// (the prices were checked: what is not empty is a number within the money rule)
void llenarVenta(const DatosArticulo& d, RegistroProducto& p)
{
    p.PrecioUnidad = numeroO0(d.Precio);
    p.Negocio = d.Area;
    p.Categoria = d.Categoria;
    // Under the common regime the stored tax is the combo index + 1, with -1 (nothing chosen)
    // giving 0 and index 0 giving 1. Otherwise it is 0. Cargar undoes this with ImpX - 1.
    const qint16 impuesto = ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento) ? qint16(qMax(d.IndiceImpuesto, -1) + 1) : qint16(0);
    p.ImpX = impuesto;
    p.ImpXVenta = impuesto;
    for (int i = 0; i < 3; ++i)
        p.Precio[size_t(i)] = numeroO0(d.PreciosLista[size_t(i)]);
    p.CodigoBarras = d.CodigoBarras;
}

// The supply fields that follow the characteristics "Lo compro" and "Lo cuento".
void llenarInsumo(const DatosArticulo& d, RegistroInsumo& s)
{
    s.Categoria = d.LoCompro ? QStringLiteral("Materia Prima") : QStringLiteral("Producto Terminado");
    // A counted supply with no list chosen (a new database has a single list, which the combo does not
    // offer) goes on the first list: 0 would mean "not counted" and drop the tick.
    s.Inventario = d.LoCuento ? qint16(d.Inventario > 0 ? d.Inventario : 1) : qint16(0);
    // Stock limits are written only for a counted supply. Otherwise an existing supply keeps its
    // stored limits. The minimum goes into Stock.
    if (d.LoCuento) {
        s.StockMx = numeroO0(d.StockMaximo);
        s.Stock = numeroO0(d.StockMinimo);
    }
}

const QString TituloRegistro = QStringLiteral("Registro de producto");

// The sale prices as typed, held to the money rule. A product for sale needs its unit price above
// 0, or 0 with a list price above 0 that sells it (a product priced only through its lists); an
// empty list price is an unused list.
std::optional<EditorProducto::Aviso> faltaPrecios(const DatosArticulo& d)
{
    // An item not for sale skips every price check.
    if (!d.LoVendo)
        return std::nullopt;
    bool conLista = false;
    for (size_t i = 0; i < d.PreciosLista.size(); ++i) {
        const QString t = d.PreciosLista[i].trimmed();
        if (t.isEmpty())
            continue;
        // Each non-empty list price must read as an amount or zero. A list above 0 lets the unit
        // price be 0.
        const LecturaNumero l = LeerNumero(t, ClaseNumero::MontoOCero);
        if (!l)
            return EditorProducto::Aviso{QStringLiteral("Precio %1 \"%2\": %3").arg(i + 1).arg(t, l.falta), TituloRegistro};
        conLista = conLista || *l.valor > 0;
    }
    // The unit price is required even when list prices are set.
    const QString t = d.Precio.trimmed();
    if (t.isEmpty())
        return EditorProducto::Aviso{QStringLiteral("Escriba el precio de venta: un producto que se vende (Lo vendo) necesita un precio."),
                                     TituloRegistro};
    // Lists "", "0", "1500" set conLista, so a unit price of "0" passes. With every list empty,
    // "0" is refused under Monto.
    const LecturaNumero l = LeerNumero(t, conLista ? ClaseNumero::MontoOCero : ClaseNumero::Monto);
    if (!l)
        return EditorProducto::Aviso{QStringLiteral("Precio de venta \"%1\": %2").arg(t, l.falta), TituloRegistro};
    return std::nullopt;
}

// The texts of the item as typed: one line each, no control character.
std::optional<EditorProducto::Aviso> faltaTextos(const DatosArticulo& d)
{
    QList<std::pair<QString, QString>> campos{{QStringLiteral("El nombre"), d.Nombre},
                                             {QStringLiteral("El código de barras"), d.CodigoBarras},
                                             {QStringLiteral("La categoría"), d.Categoria},
                                             {QStringLiteral("El área de preparación"), d.Area}};
    for (const FilaPresentacion& f : d.Presentaciones)
        campos.append({QStringLiteral("El nombre de la presentación"), f.Nombre});
    for (const FilaAdicional& f : d.Adicionales)
        campos.append({QStringLiteral("El grupo de adicionales"), f.Grupo});
    // Fields are checked in order: name, barcode, category, area, then each presentation and
    // add-on group. Only the first failure is reported.
    for (const auto& [campo, texto] : campos)
        if (const QString falta = FaltaTexto(texto, campo); !falta.isEmpty())
            return EditorProducto::Aviso{falta, TituloRegistro};
    return std::nullopt;
}

} // namespace

namespace EditorProducto {

bool EsExistente(const QString& codigo)
{
    // With prefix 4, a four-character code (a category) is new, and any longer code is existing.
    return CodigoCatalogo::Normalizar(codigo).size() > largoPrefijo();
}

double CostoLinea(const QString& cantidad, double costoUnitario)
{
    return numeroO0(cantidad) * costoUnitario;
}

double TotalReceta(const DatosArticulo& d)
{
    double total = 0;
    // Each line is quantity × unit cost, and a line without a unit cost adds 0. Quantities "2" and
    // "x" at costs 3 and 5 total 6.
    for (int i = 0; i < d.Receta.size(); ++i)
        total += CostoLinea(d.Receta.at(i).Cantidad, i < d.CostoUnitarioReceta.size() ? d.CostoUnitarioReceta.at(i) : 0);
    return total;
}

DatosArticulo Cargar(const QString& codigo)
{
    DatosArticulo d;
    DAO_Insumos inv;
    DAO_Rzs rzs;
    const RegistroInsumo s = inv.getInsumo(codigo, true);
    // When no supply is found, the given code is kept in normalized form, so Guardar treats a
    // category code as a new item.
    d.Codigo = s.Codigo.isEmpty() ? CodigoCatalogo::Normalizar(codigo) : s.Codigo;
    d.Nombre = s.Nombre;
    d.Unidad = s.medida;
    // A supply is a presentation when its Padre differs from its own code.
    d.EsPresentacion = !s.Codigo.isEmpty() && s.Codigo != s.Padre;
    d.LoCompro = s.Categoria == QLatin1String("Materia Prima");

    // "Lo vendo" follows the product row itself: a product priced only through its lists keeps
    // its row when saved as it opens.
    const RegistroProducto p = DAO_Productos().getProducto(d.Codigo);
    // A valid product code means the item is for sale, whatever its prices.
    d.TieneProducto = CodigoCatalogo::EsCodigo(p.CodigoAB);
    if (d.TieneProducto) {
        d.LoVendo = true;
        d.Precio = TextoNumero(p.PrecioUnidad);
        d.Area = p.Negocio;
        d.Categoria = p.Categoria;
        d.CodigoBarras = p.CodigoBarras;
        d.Imagen = p.Imagen;
        for (int i = 0; i < 3; ++i)
            d.PreciosLista[size_t(i)] = TextoNumero(p.Precio[size_t(i)]);
        d.IndiceImpuesto = p.ImpX - 1;
    }
    const QVector<RegistroReceta> variables = rzs.CargarLineasReceta(d.Codigo, QString());
    // CargarLineasReceta always returns at least one element, so first() is safe. An empty name
    // there means no add-ons.
    if (!variables.first().Insumo.isEmpty()) {
        d.Combo = true;
        d.Adicionales = GruposAcompanamiento::Filas(variables);
        d.OrdenGrupos = GruposAcompanamiento::ListaOrden(d.Adicionales);
    }
    if (s.Inventario > 0) {
        d.LoCuento = true;
        d.Inventario = s.Inventario;
    }
    d.StockMaximo = TextoNumero(s.StockMx);
    d.StockMinimo = TextoNumero(s.Stock);
    if (!s.Hijos.isEmpty() && !s.Hijos.first().Nombre.isEmpty()) {
        d.Presentacion = true;
        for (const RegistroInsumo& h : s.Hijos)
            d.Presentaciones.append({h.Codigo, h.Nombre, TextoNumero(h.cantidad), s.medida});
    }
    // Loaded with costs (soloRzs false) so the editor can show line costs.
    const QVector<RegistroReceta> fijas = rzs.CargarRecetaFija(d.Codigo, false);
    if (!fijas.first().Insumo.isEmpty()) {
        d.LoPreparo = true;
        for (const RegistroReceta& l : fijas) {
            d.Receta.append({l.IdInsumo, l.Insumo, TextoNumero(l.Cantidad), l.Medida});
            // The unit cost is recovered from the line: Costo 10 over quantity 4 gives 2.5. A zero
            // quantity falls back to the supply's own cost.
            d.CostoUnitarioReceta.append(l.Cantidad != 0 ? l.Costo / l.Cantidad : inv.getInsumo(l.IdInsumo).Costo);
        }
    }
    return d;
}

std::optional<Aviso> RevisarEntradas(const DatosArticulo& d)
{
    // Text problems are reported before price problems.
    if (auto a = faltaTextos(d))
        return a;
    return faltaPrecios(d);
}

std::optional<Aviso> Validar(const DatosArticulo& d)
{
    const QString titulo = TituloRegistro;
    if (d.Nombre.trimmed().isEmpty())
        return Aviso{QStringLiteral("Debe escribir un nombr de producto"), titulo};
    // This warning is the only one returned with an empty title.
    if (!d.LoVendo && !d.LoCompro && !d.LoCuento && !d.LoPreparo)
        return Aviso{QStringLiteral("Debe seleccionar una caracteristica para el insumo (Lo compro, Lo vendo , Lo cuento o Lo preparo)"),
                     QString()};
    if (auto a = RevisarEntradas(d))
        return a;
    // Existing items skip the category and duplicate-name checks.
    if (EsExistente(d.Codigo))
        return std::nullopt;
    // A new item is numbered under its classification: without one it cannot be stored.
    if (!CodigoCatalogo::EsCodigo(CodigoCatalogo::Normalizar(d.Codigo)))
        return Aviso{QStringLiteral("Debe seleccionar la categoria del nuevo insumo"), titulo};
    QString nombre = d.Nombre.trimmed();
    // Duplicate names are looked up through getInsumoNombre with the trimmed name.
    if (!DAO_Insumos().getInsumoNombre(nombre).Nombre.isEmpty())
        return Aviso{QStringLiteral("El nombre del producto ya esta registrado"), titulo};
    return std::nullopt;
}

QString PreguntaCentavos(const DatosArticulo& d)
{
    // An empty result means no question: the item is not sold, invoices allow decimals, or the
    // price is not a number.
    if (!d.LoVendo || ajustes().facturaDatos.FacturacionDecimales || !EsNumerico(d.Precio))
        return {};
    const double precio = ValorNumerico(d.Precio);
    // The price is rounded to no decimals, half to even. 1250.5 becomes 1250, a gap of 0.5, so the
    // question is asked. 1250.004 is not asked about.
    const double vendido = Dinero::DeValor(precio, 0, Dinero::Redondeo::MitadPar).Valor();
    if (std::abs(precio - vendido) < 0.005)
        return {};
    return QStringLiteral("El precio %1 tiene centavos y las facturas se hacen sin decimales: se venderá a %2.\n¿Desea guardarlo así?")
        .arg(FormatoMoneda(precio, true), FormatoMoneda(vendido, false));
}

QString Guardar(DatosArticulo& d)
{
    // Refused before anything is written: never a supply saved without the product it was to be.
    if (const auto a = RevisarEntradas(d))
        throw ErrorBD(-1, a->texto);
    Transaccion t;
    DAO_Insumos inv;
    DAO_Productos productos;
    DAO_Rzs rzs;
    QString codigo;

    // For a new item the normalized code is the category. NuevoInsumo returns the assigned code,
    // which the product row then reuses.
    if (!EsExistente(d.Codigo)) {
        const QString categoria = CodigoCatalogo::Normalizar(d.Codigo);
        RegistroInsumo s;
        RegistroProducto p;
        s.CodigoCategoria = categoria;
        p.CodigoClasificacion = qint32(CodigoCatalogo::Numero(categoria));
        // New names are uppercased. The existing-item path keeps the trimmed name as typed.
        s.Nombre = d.Nombre.trimmed().toUpper();
        p.NombreProducto = s.Nombre;
        llenarInsumo(d, s);
        // A supply that is not bought is measured in "Unidad".
        s.medida = d.LoCompro ? d.Unidad : QStringLiteral("Unidad");
        if (d.LoVendo)
            llenarVenta(d, p);
        codigo = inv.NuevoInsumo(s);
        d.Codigo = codigo;
        p.CodigoAB = codigo;
        if (d.LoVendo) {
            productos.NuevoProducto(p, d.RutaImagen);
            d.TieneProducto = true;
        }
    } else {
        codigo = CodigoCatalogo::Normalizar(d.Codigo);
        // Stored rows are read first, so fields the editor does not show keep their values.
        RegistroInsumo s = inv.getInsumo(codigo);
        RegistroProducto p = productos.getProducto(codigo);
        s.Nombre = d.Nombre.trimmed();
        p.NombreProducto = s.Nombre;
        s.medida = d.Unidad;
        llenarInsumo(d, s);
        if (d.LoVendo)
            llenarVenta(d, p);
        inv.ModificarInsumo(s);
        if (d.LoVendo) {
            // An item that starts being sold gets a new product row. One that stops being sold has
            // its row removed below.
            if (!d.TieneProducto) {
                p.CodigoAB = codigo;
                p.NombreProducto = s.Nombre;
                productos.NuevoProducto(p, d.RutaImagen);
                d.TieneProducto = true;
            } else {
                productos.ModificarProducto(p, d.RutaImagen);
            }
        } else if (d.TieneProducto) {
            productos.Eliminar(codigo, false);
            d.TieneProducto = false;
        }
    }

    // Add-ons are saved every time. An empty list clears the product's add-on lines.
    rzs.GuardarRecetaVariable(GruposAcompanamiento::Lineas(d.Adicionales, d.OrdenGrupos, codigo, d.Nombre.trimmed()));
    if (d.LoPreparo) {
        rzs.GuardarRecetaFija(RecetaFija::Lineas(d.Receta, codigo, d.Nombre.trimmed()));
        // The item's cost comes from the lines just stored and the supplies' costs now.
        inv.setCostoUEPS(RecetaFija::Costos(codigo).Costo, codigo);
    } else {
        // An item no longer prepared gets its fixed recipe cleared through an empty line set.
        rzs.GuardarRecetaFija(RecetaFija::Lineas({}, codigo, d.Nombre.trimmed()));
    }

    if (d.Presentacion && !d.Presentaciones.isEmpty()) {
        // Read back so that what this save stored (cost, kind, count date) is kept.
        RegistroInsumo s = inv.getInsumo(codigo);
        s.Padre = codigo;
        s.Hijos.clear();
        for (const FilaPresentacion& f : d.Presentaciones) {
            // Presentation rows without a name are dropped.
            if (f.Nombre.trimmed().isEmpty())
                continue;
            const RegistroInsumo e = inv.getInsumo(f.Codigo);
            // A presentation that already exists keeps its own category, kind and count. A new one
            // inherits them from the parent.
            const bool conNombre = !e.Nombre.isEmpty();
            RegistroInsumo h;
            h.Codigo = CodigoCatalogo::Normalizar(f.Codigo);
            h.Nombre = f.Nombre.trimmed().toUpper();
            h.Padre = codigo;
            h.medida = QStringLiteral("Unidad");
            h.Categoria = conNombre ? e.Categoria : s.Categoria;
            h.tipo = conNombre ? e.tipo : s.tipo;
            h.Inventario = conNombre ? e.Inventario : s.Inventario;
            // A non-numeric quantity becomes 1.
            h.cantidad = EsNumerico(f.Cantidad) ? ValorNumerico(f.Cantidad) : 1;
            s.Hijos.append(h);
        }
        s.cantidad = 1;
        // The parent is rewritten with its children only when at least one named row remains.
        if (!s.Hijos.isEmpty())
            inv.ModificarInsumo(s, true);
    }
    t.Confirmar();
    // For a new item this is the newly assigned code, also written back into d.Codigo.
    return codigo;
}

// An empty result means the item may be deleted.
QString MotivoNoEliminar(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    if (!EsExistente(codigo))
        return QStringLiteral("El insumo aún no está registrado");
    if (DAO_Insumos().getUsoHoy(codigo))
        return QStringLiteral("No se puede eliminar, el insumo se encuentra en uso ");
    // The item, and its presentations, may be consumed by other items' recipes.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT COALESCE(I.Nombre, R.Producto) AS Nombre, R.IdProducto FROM RZS AS R "
        "LEFT JOIN INSUMOS AS I ON I.Codigo = R.IdProducto WHERE R.IdInsumo IN "
        "(SELECT Codigo FROM INSUMOS WHERE Codigo = ? OR Padre = ?) "
        "AND R.IdProducto NOT IN (SELECT Codigo FROM INSUMOS WHERE Codigo = ? OR Padre = ?) "
        "ORDER BY R.IdProducto LIMIT 1"), {codigo, codigo, codigo, codigo});
    if (!rs.Eof()) {
        const QString producto = rs.Texto(QStringLiteral("Nombre"));
        // Shows the owner's supply name, else the stored Producto, else the raw IdProducto.
        return QStringLiteral("No se puede eliminar, el insumo se usa en la receta de %1")
            .arg(producto.isEmpty() ? rs.Texto(QStringLiteral("IdProducto")) : producto);
    }
    return {};
}

void Eliminar(const QString& codigoDado)
{
    const QString codigo = CodigoCatalogo::Normalizar(codigoDado);
    const QString motivo = MotivoNoEliminar(codigo);
    if (!motivo.isEmpty())
        throw ErrorBD(-1, motivo);
    Transaccion t;
    DAO_Productos productos;
    // A sold item is removed through DAO_Productos, which throws here when that fails. Otherwise
    // the supply is removed.
    if (productos.ExisteProducto(codigo)) {
        if (!productos.Eliminar(codigo, true))
            throw ErrorBD(-1, QStringLiteral("No se pudo eliminar el producto %1").arg(codigo));
    } else {
        DAO_Insumos().EliminarInsumo(codigo);
    }
    DAO_Rzs rzs;
    // Fixed and add-on lines are cleared through the savers so their deletion markers are queued.
    // The DELETE then removes any other lines the item owns and its relation lines.
    rzs.GuardarRecetaFija(RecetaFija::Lineas({}, codigo, QString()));
    rzs.GuardarRecetaVariable(GruposAcompanamiento::Lineas({}, {}, codigo, QString()));
    ConnAdmin->comando(QStringLiteral("DELETE FROM RZS WHERE IdProducto = ? OR (IdInsumo = ? AND Tipo = 'RELACION')"), {codigo, codigo});
    t.Confirmar();
}

QString MotivoImagenNoValida(const QString& ruta)
{
    const QFileInfo f(ruta);
    // A missing or unreadable file is refused before its size is checked against
    // TamanoMaximoImagen.
    if (!f.exists() || !f.isReadable())
        return QStringLiteral("Imagen no Valida");
    if (f.size() > TamanoMaximoImagen)
        return QStringLiteral("El tamaño de la imagen es muy grande y puede hacer lento el sistema, seleccione imagenes de menos de 5kb ");
    return {};
}

}
