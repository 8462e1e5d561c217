/*
 * Holds the order on the order screen: its lines, side dishes, discounts, customer, table and
 * totals. Choices that need a person (options, discounts, customers, payment means, employee,
 * price list) come through the Elecciones object e, and storage goes through the DAO classes. Each
 * change to the lines ends in CalculoTotalesCuenta, which recomputes the account through
 * TotalesCuenta and copies its values back. A line's Fila is its key: side dishes and transfer
 * choices refer to it, never to the line's position in Lineas. In ModoPedido 1, the discounts and
 * notes of stored lines are written at once; only in mode 2 can a line be removed.
 */
#include "order_screen/CuentaPedido.h"
#include "data/Dinero.h"
#include "data/NumeroEntrada.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "order_screen/DAO_PreferenciasX.h"
#include "orders/ErroresPedido.h"
#include "orders/DAO_Comandas.h"
#include "orders/Numeros.h"
#include "orders/PreciosEnMemoria.h"
#include "parties/DAO_Terceros.h"
#include "pos_printing/imprimir.h"
#include "shell/Dao_Pw.h"
#include "shell/Utilidades.h"
#include "shell/clsUsuario.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace cuenta_pedido {

// The counter and delivery ids are shown as they are, and customer and recommender writes skip
// them as stored tables.
const QString kMostrador = QStringLiteral("MOSTRADOR");
const QString kDomicilio = QStringLiteral("DOMICILIO");

// The product row's own blocked flag now: the catalogue's may be older.
bool bloqueadoAhora(const QString& codigo)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Bloquear FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
    // No product row means not blocked.
    return !rs.Eof() && ValorNumerico(rs.Field(0)) != 0;
}

} // namespace cuenta_pedido

using namespace cuenta_pedido;



// The tax inside a line's value: the unit tax in the proportion of the value charged to the
// unit price, so that a price rounded to the peso carries the tax of what is charged (as the
// reversal computes it again), not of the cents dropped.
static double ImpuestoDeValor(Dinero valor, double precio, double impuestoUnidad)
{
    // For example, with a unit price of 1050.40, a unit tax of 167.70 and a value of 1050, the
    // line carries 167.70 × 1050 / 1050.40 ≈ 167.64. A zero price gives no tax.
    return precio != 0 ? impuestoUnidad * valor.Valor() / precio : 0;
}

// A line's value: the unit price (a figure) times the quantity is money from there on, at the
// currency's decimals, a half to the even neighbour.
static Dinero ValorLinea(double precio, double cantidad)
{
    // Half to even means that, at zero decimals, 12.5 gives 12 and 13.5 gives 14.
    return Dinero::DeValor(precio * cantidad, Dinero::Redondeo::MitadPar);
}

CuentaPedido::CuentaPedido(Elecciones& elecciones) : e(elecciones)
{
    // Only the order part is cleared here; the table, the customer and the mode keep their
    // defaults until Reinicio runs.
    LimpiarPedido();
}

int CuentaPedido::ModoInicial()
{
    // Mode 3 (counter by code) wins over the counter-only setting; without either setting the mode
    // is 1.
    if (ajustes().comandas.ComandaCodigos || ajustes().identidad.ModoFuncionamiento == 4)
        return 3;
    if (ajustes().comandas.ComandaSoloMostrador)
        return 2;
    return 1;
}

void CuentaPedido::LimpiarPedido()
{
    // The table, the customer and the account value are left as they are; Reinicio clears those
    // before calling this.
    Mesero = QStringLiteral("Mesero");
    ComandasTraslado.clear();
    PorcentajeDescuentoCuenta = 0;
    ValorDescuentoCuenta = {};
    DescuentoProductos = {};
    Lineas.clear();
    // Side dishes belong to the grid's lines: the saved ones were stored with them.
    AdicionalesCuenta.clear();
    Totales.clear();
    CantidadGroupon = 0;
    AsignarRecomendadorVisible = true;
    AsignarClienteVisible = true;
}

void CuentaPedido::Reinicio()
{
    IdClienteCuenta = 0;
    IdRecomendadoCuenta = 0;
    NombreRecomendador.clear();
    DocumentoRecomendador.clear();
    ValorCuenta = {};
    ValorPropina = {};
    IdMesaActual.clear();
    MesaLibre = false;
    Aviso.clear();
    Cliente = {};
    Domicilio = {};
    DetalleDomicilio.clear();
    TerceroCuenta = RegistroTercero();
    ListaPrecioCuenta = 0;
    ModoPedido = ModoInicial();
    LimpiarPedido();
    // Modes 3 and 2 both end on the counter table; mode 1 leaves the table empty until one is
    // chosen.
    if (ModoPedido == 3)
        IdMesaActual = kMostrador;
    else if (ModoPedido == 2)
        IniciarMostrador();
}

QString CuentaPedido::Etiqueta() const
{
    if (IdMesaActual == kMostrador || IdMesaActual == kDomicilio)
        return IdMesaActual;
    // Any other id is shown through EtiquetaNombreMesa, trimmed.
    return EtiquetaNombreMesa(IdMesaActual).trimmed();
}

// Replaces the lines with the stored lines of the current table. Returns false when the bill holds
// nothing past its first entry; in that case the lines stay, but the value and the tip are already
// zeroed.
bool CuentaPedido::CargarCuentaMesa()
{
    int numero = 0;
    QString mesa = IdMesaActual;
    // Every stored line on its own row, whatever the bills group.
    RegistroFactura f = DAO_Comandas().getResumenFactura(numero, mesa, {}, false);
    // The delivery data belong to the delivery they came with: a table shows none of them.
    if (!TotalesCuenta::EsDomicilio(IdMesaActual)) {
        Domicilio = {};
        DetalleDomicilio.clear();
    }
    AsignarClienteVisible = true;
    ValorCuenta = {};
    ValorPropina = {};
    // The bill's entry 0 is never read as a line, so a size of 1 means no stored products.
    if (f.Lineas.size() <= 1)
        return false;
    Lineas.clear();
    AdicionalesCuenta.clear();
    Mesero = f.NombreMesero;
    // Each line's prices come from the sale catalogue as it stands (no copy of it); a product
    // not in it is read from the store once.
    QHash<QString, RegistroProducto> fueraDelCatalogo;
    Lineas.reserve(f.Lineas.size() - 1);
    // The products are looked up together first: each look-up waits on memory, and together
    // the waits overlap.
    QList<QString> codigos;
    // The code of entry 0 is collected too, so that productos[i] lines up with f.Lineas[i].
    codigos.reserve(f.Lineas.size());
    for (const RegistroComanda& c : std::as_const(f.Lineas))
        codigos << c.CodigoABTexto;
    const std::vector<const RegistroProducto*> productos = ProductosVenta(codigos);
    // The bill's lines are not used after this: their texts move into the grid's.
    for (int i = 1; i < f.Lineas.size(); ++i) {
        RegistroComanda& c = f.Lineas[i];
        const RegistroProducto* producto = productos[size_t(i)];
        if (!producto) {
            auto it = fueraDelCatalogo.find(c.CodigoABTexto);
            if (it == fueraDelCatalogo.end())
                it = fueraDelCatalogo.insert(c.CodigoABTexto, DAO_Productos().getProducto(c.CodigoABTexto));
            producto = &*it;
        }
        const RegistroProducto& p = *producto;
        LineaPedido l;
        l.Codigo = std::move(c.CodigoABTexto);
        l.Nombre = std::move(c.NombreProducto);
        // Lines are stored with negative quantities (see LeerLineasPedido), so the absolute value
        // gives the count back.
        l.Cnt = std::abs(c.Cantidad);
        l.Valor = c.Valor;
        l.ImpuestoNombre = std::move(c.ImpX);
        l.ImpuestoValor = c.ImpVr;
        l.Mesero = std::move(c.Mesero);
        l.IdComanda = c.IdComanda;
        l.Detalle = std::move(c.Detalle);
        l.Area = std::move(c.Negocio);
        // The bill's row index becomes the key; siguienteFila continues after the largest one.
        l.Fila = i;
        if (const std::optional<double> d = NumerosComanda::Leer(c.Descuento))
            l.Descuento = Dinero::AlCentavo(*d);
        if (l.DescuentoValor() > Dinero() && !l.Valor.EsCero())
            l.pDescuento = 1 - l.DescuentoValor().Valor() / l.Valor.Valor();
        l.Categoria = std::move(c.Categoria);
        // A line without quantity counts as one unit.
        const double unidades = l.Cnt != 0 ? l.Cnt : 1;
        // The unit price is derived back from the stored value: 3 units worth 4500 give 1500.
        l.PrecioBase = std::abs(l.Valor.Valor() / unidades);
        l.ImpuestoBase = std::abs(l.ImpuestoValor / unidades);
        // All nine list prices are copied, so AplicarListaPrecio can reprice without reading the
        // store.
        for (int k = 0; k < 9; ++k) {
            l.PrecioLista[size_t(k)] = p.Precio[size_t(k)];
            l.ImpuestoLista[size_t(k)] = p.ImpVrPrecio[size_t(k)];
        }
        Lineas << std::move(l);
    }
    contarGroupon();
    CalculoTotalesCuenta();
    // A customer on a table other than class 2 becomes the account's customer and hides the assign
    // button; on class 2 the data go to the delivery instead.
    if (f.Cliente.Nombre.isEmpty()) {
        Cliente = {};
    } else if (f.ClaseMesa != 2) {
        Cliente = {f.Cliente.Nombre, f.Cliente.Telefono1, f.Cliente.Direccion};
        AsignarClienteVisible = false;
    } else {
        Domicilio = {f.Cliente.Nombre, f.Cliente.Telefono1, f.Cliente.Direccion};
        DetalleDomicilio = f.DatosDomicilio.trimmed();
    }
    return true;
}

int CuentaPedido::siguienteFila() const
{
    int f = 0;
    for (const LineaPedido& l : Lineas)
        f = std::max(f, l.Fila);
    // Using the largest key, not the count, keeps keys unique after removals; an empty order gives
    // 1.
    return f + 1;
}

void CuentaPedido::contarGroupon()
{
    double n = 0;
    // Names are compared trimmed and in any case. Quantities are summed and then truncated, so 1.5
    // + 1 counts as 2.
    for (const LineaPedido& l : Lineas)
        if (QStringView(l.Nombre).trimmed().compare(QLatin1String("GROUPON"), Qt::CaseInsensitive) == 0)
            n += l.Cnt;
    CantidadGroupon = int(n);
}

void CuentaPedido::anotar(LineaPedido& l, const QString& texto)
{
    // Each further note goes on its own line, after a CRLF.
    l.Detalle = l.Detalle.isEmpty() ? texto : l.Detalle + QStringLiteral("\r\n") + texto;
}

RegistroProducto CuentaPedido::ProductoPorCodigo(const QString& codigo)
{
    const RegistroProducto* venta = ProductoVenta(codigo);
    RegistroProducto p = venta ? *venta : DAO_Productos().getProducto(codigo);
    // A single empty group makes agregar skip the side-dish questions for products added by code
    // or barcode.
    p.GruposAcompanamiento = QStringList{QString()};
    return p;
}

bool CuentaPedido::AgregarProducto(const RegistroProducto& p)
{
    return agregar(p, true);
}

bool CuentaPedido::agregar(const RegistroProducto& p, bool delPanel)
{
    // The zero-price check uses PrecioUnidad, even when a PrecioVenta would be charged.
    if (p.PrecioUnidad == 0) {
        MsgInformacion(QStringLiteral("El valor del producto ") + p.NombreProducto + QStringLiteral(" es cero, revise"));
        return false;
    }
    if (!p.Vendible()) {
        MsgInformacion(p.MotivoNoVendible);
        return false;
    }
    // The pad hides blocked products, and refuses one blocked since it was built; the code and
    // the name take them.
    if (delPanel && (p.Bloquear || bloqueadoAhora(p.CodigoAB))) {
        // The blocked check runs only for panel additions; it reads both the record's flag and the
        // store's current flag.
        MsgInformacion(QStringLiteral("El producto ") + p.NombreProducto + QStringLiteral(" está bloqueado"));
        return false;
    }
    LineaPedido l;
    l.Codigo = p.CodigoAB;
    l.Cnt = 1;
    l.Nombre = p.NombreProducto;
    l.Fila = siguienteFila();
    l.Area = p.Negocio;
    l.Categoria = p.Categoria;
    // PrecioVenta is used when set, otherwise PrecioUnidad. For example, 2500 gives a one-unit
    // value of 2500, with the tax in proportion.
    const double precio = p.PrecioVenta != 0 ? p.PrecioVenta : p.PrecioUnidad;
    l.Valor = ValorLinea(precio, 1);
    l.ImpuestoValor = ImpuestoDeValor(l.Valor, precio, p.ImpVr);
    l.ImpuestoNombre = p.Descripcion;
    l.PrecioBase = precio;
    l.ImpuestoBase = p.ImpVr;
    for (int k = 0; k < 9; ++k) {
        l.PrecioLista[size_t(k)] = p.Precio[size_t(k)];
        l.ImpuestoLista[size_t(k)] = p.ImpVrPrecio[size_t(k)];
    }
    // The groups are asked one by one; a group left unchosen is skipped. Each chosen option is
    // tied to this line by its key, and its name goes into the note.
    if (!p.GruposAcompanamiento.isEmpty() && !p.GruposAcompanamiento.first().isEmpty())
        for (const QString& grupo : p.GruposAcompanamiento) {
            const OpcionElegida o = e.OpcionGrupo(p.CodigoAB, grupo, p.NombreProducto);
            if (!o.Elegida())
                continue;
            clsAcompanamientos a;
            a.CodigoProducto = p.CodigoAB;
            a.CodigoAcompanamiento = o.Codigo;
            a.cantidad = o.Cantidad;
            a.fila = l.Fila;
            AdicionalesCuenta << a;
            anotar(l, o.Nombre);
        }
    // The automatic preferences are asked only when the product has some; an empty answer adds
    // nothing.
    if (ajustes().comandas.PreferenciasAutomaticas && DAO_PreferenciasX().TienePreferencias(p.Categoria, p.NombreProducto)) {
        const QString d = e.DetallePedido(p.NombreProducto, p.Categoria);
        if (!d.isEmpty())
            anotar(l, d);
    }
    // With "Agrupar productos comanda" on, a plain product touched again is one more unit of
    // its line not stored yet, when nothing sets the two apart (a note, add-ons, a discount, a
    // weighed quantity).
    auto sinAdicionales = [this](int fila) {
        for (const clsAcompanamientos& a : AdicionalesCuenta)
            if (a.fila == fila)
                return false;
        return true;
    };
    // An empty note also means that no option or preference was added to the new line. When a
    // match is found, the new line and its key are dropped.
    if (ajustes().comandas.AgruparProductosComanda && l.Detalle.isEmpty() && sinAdicionales(l.Fila))
        for (LineaPedido& otra : Lineas)
            if (!otra.Guardada() && otra.Codigo == l.Codigo && otra.Detalle.isEmpty() && !otra.Descuento && otra.Cnt >= 1
                && otra.Cnt == std::floor(otra.Cnt) && otra.PrecioBase == l.PrecioBase && sinAdicionales(otra.Fila)) {
                otra.Cnt += 1;
                // The value is recomputed from the unit price, not added to: a second touch of a
                // 2500 product gives 2 × 2500 = 5000.
                otra.Valor = ValorLinea(otra.PrecioBase, otra.Cnt);
                otra.ImpuestoValor = ImpuestoDeValor(otra.Valor, otra.PrecioBase, otra.ImpuestoBase);
                contarGroupon();
                CalculoTotalesCuenta();
                return true;
            }
    // Without a matching line, the product becomes a line of its own.
    Lineas << l;
    contarGroupon();
    CalculoTotalesCuenta();
    return true;
}

bool CuentaPedido::AgregarPorCodigoBarras(const QString& codigoBarras)
{
    const RegistroProducto p = DAO_Productos().getProductoCodigoBarras(codigoBarras);
    // An empty name means that no product has this barcode.
    if (p.NombreProducto.isEmpty())
        return false;
    // The product is re-read by its code, so catalogue prices apply. The result is true once the
    // product is found, whatever agregar decides.
    agregar(ProductoPorCodigo(p.CodigoAB), false);
    return true;
}

bool CuentaPedido::AgregarPorCodigo(const QString& codigo)
{
    // Unlike the panel, this path does not check the blocked flags.
    return agregar(ProductoPorCodigo(codigo), false);
}

void CuentaPedido::AgregarPreferencias()
{
    if (Lineas.isEmpty())
        return;
    // Only the last line receives preferences, whatever the PreferenciasAutomaticas setting is.
    LineaPedido& l = Lineas.last();
    if (!DAO_PreferenciasX().TienePreferencias(l.Categoria, l.Nombre))
        return;
    const QString d = e.DetallePedido(l.Nombre, l.Categoria);
    if (!d.isEmpty())
        anotar(l, d);
}

bool CuentaPedido::CambiarCantidadProducto(double cantidad, int fila)
{
    if (!valida(fila)) {
        MsgInformacion(QStringLiteral("No hay una línea a la que cambiar la cantidad"));
        return false;
    }
    // Written as !(cantidad > 0) so that NaN is refused along with zero and negatives.
    if (!(cantidad > 0)) {
        MsgInformacion(QStringLiteral("Cantidad no valida"));
        return false;
    }
    // A finger slip on the keypad (1e12 units) would be saved and sent to the kitchen.
    if (const QString falta = FaltaNumero(cantidad, ClaseNumero::Cantidad); !falta.isEmpty()) {
        MsgInformacion(falta);
        return false;
    }
    LineaPedido& l = Lineas[fila];
    l.Cnt = cantidad;
    // The discount amount is kept as it was. For example, 1.25 units at 12000 give 15000.
    l.Valor = ValorLinea(l.PrecioBase, cantidad);
    l.ImpuestoValor = ImpuestoDeValor(l.Valor, l.PrecioBase, l.ImpuestoBase);
    CalculoTotalesCuenta();
    return true;
}

bool CuentaPedido::PedirCantidad(int fila, const QString& titulo)
{
    if (!valida(fila))
        return false;
    // The keypad offers 1; cancelling changes nothing.
    const auto n = PedirNumero(QStringLiteral("Cantidad"), titulo, 1);
    if (!n)
        return false;
    return CambiarCantidadProducto(*n, fila);
}

bool CuentaPedido::DescuentoLinea(int fila)
{
    if (!valida(fila))
        return false;
    const DescuentoElegido d = e.Descuento();
    if (d.Cancelado)
        return false;
    LineaPedido& l = Lineas[fila];
    // A typed amount is compared as typed (to the centavo), then taken to the currency's decimals.
    Dinero descuento;
    // A percentage is taken from the line's value: 10% of 4500 is 450. With neither a percentage
    // nor an amount, the discount becomes zero, which removes it.
    if (d.Porcentaje > 0)
        descuento = Dinero::DeValor(l.Valor.Valor() * d.Porcentaje / 100, Dinero::Redondeo::MitadPar);
    else if (d.Valor > Dinero())
        descuento = d.Valor;
    if (descuento > l.Valor) {
        MsgInformacion(QStringLiteral("Esta haciendo un descuento por un valor mayor al del producto "));
        return false;
    }
    descuento = descuento.Redondeado(Dinero::Redondeo::MitadPar);
    l.Descuento = descuento;
    // In mode 1 a stored line's discount is written at once; in other modes it waits for the save.
    if (ModoPedido == 1 && l.Guardada())
        DAO_Comandas().setDescuentoComanda(l.IdComanda, descuento);
    CalculoTotalesCuenta();
    return true;
}

bool CuentaPedido::DescuentoCuenta()
{
    const DescuentoElegido d = e.Descuento();
    if (d.Cancelado)
        return false;
    if (d.Porcentaje > 0) {
        // A percentage is kept as it is; the amount is derived from it in CalculoTotalesCuenta.
        PorcentajeDescuentoCuenta = d.Porcentaje;
    } else if (d.Valor > Dinero()) {
        // The percentage of the account before any account discount.
        const Dinero total = TotalesCuenta::Calcular(Lineas, TotalesCuenta::EntradaActual(IdMesaActual, 0, CantidadGroupon, {})).ValorCuenta;
        if (total <= Dinero()) {
            MsgInformacion(QStringLiteral("La cuenta no tiene valor: no se le puede hacer un descuento por valor"));
            return false;
        }
        if (d.Valor > total) {
            MsgInformacion(QStringLiteral("El descuento es mayor que el valor de la cuenta"));
            return false;
        }
        // An amount becomes a share of the undiscounted account: 5000 off 20000 gives 25.
        PorcentajeDescuentoCuenta = d.Valor.Valor() * 100 / total.Valor();
    } else {
        PorcentajeDescuentoCuenta = 0;
    }
    // The amount is cleared so that the next calculation derives it from the percentage alone.
    ValorDescuentoCuenta = {};
    CalculoTotalesCuenta();
    return true;
}

void CuentaPedido::EditarDetalle(int fila, const QString& texto)
{
    if (!valida(fila))
        return;
    // The note is cut to 100 characters. In mode 1 a stored line's note is written at once.
    const QString nota = CortarCaracteres(texto, 100);
    LineaPedido& l = Lineas[fila];
    if (ModoPedido == 1 && l.Guardada())
        DAO_Comandas().setDetalleComanda(l.IdComanda, nota);
    l.Detalle = nota;
}

bool CuentaPedido::EliminarLinea(int fila)
{
    // Removal is allowed only on the counter (mode 2) and only for lines not yet stored.
    if (ModoPedido != 2 || !valida(fila) || Lineas[fila].Guardada())
        return false;
    const int clave = Lineas[fila].Fila;
    Lineas.removeAt(fila);
    // The loop runs backwards, so removeAt never skips a side dish that follows another of the
    // same key.
    for (int i = int(AdicionalesCuenta.size()) - 1; i >= 0; --i)
        if (AdicionalesCuenta[i].fila == clave)
            AdicionalesCuenta.removeAt(i);
    contarGroupon();
    CalculoTotalesCuenta();
    return true;
}

void CuentaPedido::AplicarListaPrecio(int lista)
{
    for (LineaPedido& l : Lineas) {
        double precio = l.PrecioBase, impuesto = l.ImpuestoBase;
        // For lists 1 to 9, a line with that list's price takes it; a list price of 0 or less
        // leaves the line as it is; a line without one falls back to its base price. Any other
        // list number restores the base prices, skipping lines whose base price is 0 or less.
        if (lista >= 1 && lista <= 9) {
            const std::optional<double> p = l.PrecioLista[size_t(lista - 1)];
            if (p) {
                if (*p <= 0)
                    continue;
                precio = *p;
                // A missing list tax counts as 0.
                impuesto = l.ImpuestoLista[size_t(lista - 1)].value_or(0);
            }
        } else if (l.PrecioBase <= 0) {
            continue;
        }
        l.Valor = ValorLinea(precio, l.Cnt);
        l.ImpuestoValor = ImpuestoDeValor(l.Valor, precio, impuesto);
    }
    CalculoTotalesCuenta();
}

void CuentaPedido::CalculoTotalesCuenta(std::optional<Dinero> propina)
{
    const TotalesCuenta::Resultado r =
        TotalesCuenta::Calcular(Lineas, TotalesCuenta::EntradaActual(IdMesaActual, PorcentajeDescuentoCuenta, CantidadGroupon, propina));
    ValorCuenta = r.ValorCuenta;
    ValorPropina = r.ValorPropina;
    ValorDescuentoCuenta = r.ValorDescuentoCuenta;
    DescuentoProductos = r.DescuentoProductos;
    // Value, tip and discounts are always copied; the total rows are replaced only when
    // TotalesCuenta reports Calculado.
    if (r.Calculado)
        Totales = r.Filas;
}

QVector<clsComandas> CuentaPedido::LeerLineasPedido(int vendedor) const
{
    RegistroUsuario v;
    // The seller's record is read only when a seller was chosen.
    if (vendedor != 0)
        v = Dao_Pw().getPw(vendedor);
    const clsUsuario& u = UsuarioActual();
    const QString hora = Ahora();
    // All lines of one save share the same time and work-day minute.
    const int minuto = int(MinutosJornadaHora());
    QVector<clsComandas> r;
    r.reserve(Lineas.size());
    for (const LineaPedido& l : Lineas) {
        clsComandas c;
        // A line not yet stored has no id: the payment stores exactly those.
        c.id = l.Guardada() ? l.IdComanda : 0;
        c.NombreProducto = l.Nombre;
        // Quantities are stored negative; CargarCuentaMesa reads them back with abs.
        c.cantidad = -l.Cnt;
        c.valor = l.Valor;
        c.ImpX = l.ImpuestoNombre.isEmpty() ? QStringLiteral("0") : l.ImpuestoNombre;
        // Stored exact: its group's tax is rounded once, from the exact taxes of its lines; a line
        // rounded first (to 4 decimals, say) would put some groups on a half centavo.
        c.ImpVr = l.ImpuestoValor;
        // The base is the value minus its exact tax.
        c.BImp = c.valor.Valor() - c.ImpVr;
        c.idmesa = IdMesaActual;
        c.Hora = hora;
        c.estado = QStringLiteral("Pendiente");
        c.detalle = CortarCaracteres(l.Detalle, 250);
        c.CodigoAB = l.Codigo;
        // A stored line keeps its waiter; otherwise the chosen seller is used, otherwise the
        // current user. The nick stays the current user's in the first case.
        if (!l.Mesero.isEmpty()) {
            c.Mesero = l.Mesero;
            c.nick = u.nick();
        } else if (vendedor != 0) {
            c.Mesero = v.Nombre;
            c.nick = v.nick;
        } else {
            c.Mesero = u.Nombre();
            c.nick = u.nick();
        }
        c.Concepto = QStringLiteral("Ventas");
        // IdProducto carries the work-day minute, and idComandServer carries the line's key.
        c.IdProducto = minuto;
        c.idComandServer = l.Fila;
        c.Negocio = l.Area;
        c.ok = QStringLiteral("0");
        c.desp = QStringLiteral("X");
        c.despCoc = QStringLiteral("Y");
        c.descuento = l.DescuentoValor();
        r << c;
    }
    return r;
}

bool CuentaPedido::GrabarComanda()
{
    // An empty order or one without a table is refused before anything is asked.
    if (Lineas.isEmpty()) {
        MsgInformacion(QStringLiteral("No hay productos para grabar"));
        return false;
    }
    if (IdMesaActual.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("El pedido no tiene mesa"));
        return false;
    }
    DAO_Comandas dao;
    int personas = 0;
    QString mesa = IdMesaActual;
    QString medioPago;
    if (IdMesaActual != kDomicilio) {
        if (ajustes().comandas.NumeroPersonasComanda && MesaLibre)
            while (const auto n = PedirNumero(QStringLiteral("Numero de personas"), QStringLiteral("Numero de personas"), 1)) {
                // Only 0 to 999 is accepted; cancelling the keypad leaves 0 people.
                if (*n >= 0 && *n < 1000) {
                    personas = int(Dinero::RedondearCifra(*n));
                    break;
                }
                MsgInformacion(QStringLiteral("Numero de personas no valido"));
            }
    } else {
        // Numbered now; a full range refuses the delivery and keeps the order on the screen.
        if (!ErroresPedido::Atrapar(QStringLiteral("Grabar"), [&] { mesa = QString::number(dao.getMesaDomicilioSiguiente()); }))
            return false;
        // The payment means is asked only for a delivery, after it has its number.
        medioPago = e.MedioPago();
    }
    int vendedor = 0;
    // Either setting makes the save ask for the seller.
    if (ajustes().comandas.AsignarVentasEmpleado || ajustes().comandas.AsignaVentaMostrador)
        vendedor = e.Empleado(QStringLiteral("MESERO, CAJERO"));
    const QString anterior = IdMesaActual;
    // The table is switched before reading the lines, because each line carries idmesa; it is put
    // back when the save fails.
    IdMesaActual = mesa;
    QVector<clsComandas> lineas = LeerLineasPedido(vendedor);
    const bool grabado = ErroresPedido::Atrapar(QStringLiteral("Grabar"), [&] {
        dao.setCuentaMesa(lineas, mesa, AdicionalesCuenta, IdClienteCuenta, personas, IdRecomendadoCuenta, false);
    });
    if (!grabado) {
        IdMesaActual = anterior;
        return false;
    }
    // The payment note is written after the save. Its outcome does not change the result, which is
    // true.
    if (!medioPago.isEmpty())
        ErroresPedido::Atrapar(QStringLiteral("Grabar"),
                               [&] { dao.setDetalleDomicilio(mesa, QStringLiteral("Pago en ") + medioPago); });
    return true;
}

void CuentaPedido::ImprimirPreCuenta()
{
    // The tip goes in without a question unless the setting asks it; never asked for a delivery.
    const bool preguntar = ajustes().propinas.PropinaAntesImprimir.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || ajustes().propinas.PropinaAntesImprimir == QLatin1String("1");
    // The setting counts as on for "True" in any case, or for "1". Deliveries and an off setting
    // include the tip without asking.
    const bool conPropina = TotalesCuenta::EsDomicilio(IdMesaActual) || !preguntar
        || MsgPregunta(QStringLiteral("¿Desea incluir la propina en la cuenta?"));
    const QString medioPago = ajustes().facturaDatos.MedioPagoPreCuenta ? e.MedioPago() : QString();
    auto prefactura = [&] {
        imprimir().PreFactura(IdMesaActual, ValorDescuentoCuenta, 0, 0, conPropina, medioPago, false, CantidadGroupon, 0);
    };
    // Without price lists, or when no list is chosen, the bill prints the current prices.
    if (CuantasListasPrecio <= 0) {
        prefactura();
        return;
    }
    ListaPrecioCuenta = e.ListaPrecio();
    if (ListaPrecioCuenta < 1) {
        prefactura();
        return;
    }
    // The bill reads the account repriced in memory; the stored prices stay.
    AplicarListaPrecio(ListaPrecioCuenta);
    // The in-memory prices live until the function returns, so they cover the print call. The
    // lines stay repriced in memory afterwards.
    const PreciosEnMemoria precios(IdMesaActual, LeerLineasPedido(0));
    prefactura();
}

QVector<clsComandas> CuentaPedido::LineasParaPago()
{
    // A table gets no lines here unless price lists exist; the counter always gets its lines.
    if (IdMesaActual != kMostrador && CuantasListasPrecio <= 0)
        return {};
    const int vendedor = ajustes().comandas.AsignaVentaMostrador ? e.Empleado(QStringLiteral("MESERO, CAJERO")) : 0;
    return LeerLineasPedido(vendedor);
}

int CuentaPedido::LineasSinGrabar() const
{
    // Counts the lines not yet stored, the ones without an id.
    return int(std::count_if(Lineas.cbegin(), Lineas.cend(), [](const LineaPedido& l) { return !l.Guardada(); }));
}

void CuentaPedido::LineasGrabadasEn(const QString& mesa)
{
    // The tip is kept first, because CargarCuentaMesa zeroes it; if nothing loads, the totals are
    // not recomputed.
    const Dinero propina = ValorPropina;
    IdMesaActual = mesa;
    if (CargarCuentaMesa())
        CalculoTotalesCuenta(propina);
}

void CuentaPedido::IniciarMostrador()
{
    IdMesaActual = kMostrador;
}

bool CuentaPedido::IniciarDomicilio()
{
    const TerceroElegido t = e.ClienteDomicilio();
    // A cancelled choice leaves the order and the mode as they were.
    if (!t.Elegido())
        return false;
    AsignarClienteVisible = false;
    Cliente = {t.Nombre, t.Telefono, t.Direccion};
    IdClienteCuenta = t.Id;
    DetalleDomicilio.clear();
    IdMesaActual = kDomicilio;
    // The totals are recomputed only when the account has value, now as a delivery.
    if (ValorCuenta > Dinero())
        CalculoTotalesCuenta();
    ModoPedido = 2;
    return true;
}

bool CuentaPedido::AsignarCliente()
{
    // Without a table there is no account to give a customer.
    if (IdMesaActual.isEmpty())
        return false;
    const TerceroElegido t = e.Cliente();
    if (!t.Elegido())
        return false;
    const RegistroTercero r = DAO_Terceros().CargarTercero(t.Id);
    AsignarClienteVisible = false;
    Cliente = {t.Nombre, r.Telefono1, r.Direccion};
    IdClienteCuenta = t.Id;
    TerceroCuenta = r;
    // A stored account takes its customer at once; new lines take it when saved or paid.
    if (IdMesaActual != kMostrador && IdMesaActual != kDomicilio)
        DAO_Comandas().setClienteFactura(t.Id, 0, IdMesaActual);
    if (ValorCuenta > Dinero())
        CalculoTotalesCuenta();
    return true;
}

bool CuentaPedido::AsignarRecomendador()
{
    const TerceroElegido t = e.Recomendador();
    if (!t.Elegido())
        return false;
    const RegistroTercero r = DAO_Terceros().CargarTercero(t.Id);
    AsignarRecomendadorVisible = false;
    NombreRecomendador = t.Nombre;
    DocumentoRecomendador = r.IdDocumento;
    IdRecomendadoCuenta = t.Id;
    // A stored table gets its recommender written at once; the counter and delivery wait for the
    // save.
    if (!IdMesaActual.isEmpty() && IdMesaActual != kMostrador && IdMesaActual != kDomicilio)
        DAO_Comandas().setRecomendadorFactura(t.Id, 0, IdMesaActual);
    if (ValorCuenta > Dinero())
        CalculoTotalesCuenta();
    return true;
}

void CuentaPedido::IniciarTrasladoMesa()
{
    // Modes 4 and 5 make the next table touch a destination; the notice tells the person so.
    ModoPedido = 4;
    Aviso = QStringLiteral("Seleccione la mesa destino");
}

void CuentaPedido::IniciarTrasladoProductos()
{
    ModoPedido = 5;
    ComandasTraslado.clear();
    Aviso = QStringLiteral("Seleccione los productos de la mesa ") + IdMesaActual + QStringLiteral(" y luego seleccione la mesa destino");
}

bool CuentaPedido::Elegida(int fila) const
{
    if (!valida(fila))
        return false;
    // Lines are matched by key, so a choice survives changes in position.
    for (const LineaTraslado& t : ComandasTraslado)
        if (t.Fila == Lineas[fila].Fila)
            return true;
    return false;
}

bool CuentaPedido::ElegirLineaTraslado(int fila, const QString& textoCelda)
{
    if (ModoPedido != 5 || !valida(fila))
        return false;
    const clsUsuario& u = UsuarioActual();
    const LineaPedido& l = Lineas[fila];
    // The grid shows no column with the waiter: a line is the user's own when it was stored
    // under the user's name, as well as when the touched cell holds the user's nick.
    const bool propia = (!u.nick().isEmpty() && textoCelda == u.nick())
                        || (!u.Nombre().isEmpty() && l.Mesero.trimmed().compare(u.Nombre(), Qt::CaseInsensitive) == 0);
    // Anyone may move their own lines; others' lines need the function. Unstored lines and lines
    // whose quantity rounds to 0 or less are refused.
    const bool puede = propia || u.FuncionActiva(QStringLiteral("Trasladar Productos Comandas"));
    const double cantidad = Dinero::RedondearCifra(l.Cnt);
    if (!puede || cantidad <= 0 || !l.Guardada())
        return false;
    // A second touch on a chosen line removes it from the choice.
    for (int i = 0; i < ComandasTraslado.size(); ++i)
        if (ComandasTraslado[i].Fila == l.Fila) {
            ComandasTraslado.removeAt(i);
            return true;
        }
    ComandasTraslado << LineaTraslado{l.IdComanda, l.Nombre, cantidad, l.Fila};
    return true;
}

QString CuentaPedido::AyudaTraslado()
{
    return QStringLiteral("Traslado de mesa: con la cuenta abierta, mantenga el dedo sobre la mesa de destino");
}

QString CuentaPedido::TextoTraslado() const
{
    if (ComandasTraslado.isEmpty())
        return AyudaTraslado();
    // The lines by their names, as the account lists them.
    QString t = QStringLiteral("Trasladando:");
    // The text shows each line's current quantity, not the rounded quantity that was recorded for
    // the transfer.
    for (const LineaTraslado& c : ComandasTraslado)
        for (const LineaPedido& l : Lineas)
            if (l.Fila == c.Fila)
                t += QStringLiteral("\r\n") + TextoNumero(l.Cnt) + QLatin1Char(' ') + l.Nombre;
    return t;
}

bool CuentaPedido::TrasladarMesaA(const QString& destino)
{
    // An empty destination and the same table, compared in any case, both get the same message.
    if (destino.trimmed().isEmpty() || destino.compare(IdMesaActual, Qt::CaseInsensitive) == 0) {
        MsgInformacion(QStringLiteral("La mesa destino es la misma mesa de origen"));
        return false;
    }
    DAO_Comandas().TransladarMesa(IdMesaActual, destino);
    return true;
}

bool CuentaPedido::TrasladarProductosA(const QString& destino)
{
    if (ComandasTraslado.isEmpty())
        return false;
    if (destino.trimmed().isEmpty() || destino.compare(IdMesaActual, Qt::CaseInsensitive) == 0) {
        MsgInformacion(QStringLiteral("La mesa destino es la misma mesa de origen"));
        return false;
    }
    DAO_Comandas dao;
    // Choices with the same IdComanda share what is left: of 3 units with 2 moved, 1 remains.
    QHash<int, double> movido;   // units already moved of each line
    for (const LineaTraslado& t : ComandasTraslado) {
        const double disponible = t.Cantidad - movido.value(t.IdComanda);
        if (disponible <= 0)
            continue;
        double cantidad = 1;
        // A single unit moves without asking; any other quantity is asked until it is positive and
        // not above what remains.
        if (t.Cantidad != 1) {
            std::optional<double> n;
            while ((n = PedirNumero(QStringLiteral("Cantidad a trasladar ") + t.Nombre, QStringLiteral("Traslado de producto"), 1))) {
                if (*n > disponible)
                    MsgInformacion(QStringLiteral("La cantidad trasladada de ") + t.Nombre + QStringLiteral(" no es consistente"));
                else if (!(*n > 0))
                    MsgInformacion(QStringLiteral("Cantidad no valida"));
                else
                    break;
            }
            if (!n)
                continue;   // the person gave up on this line
            cantidad = *n;
        }
        dao.TrasladarProducto(t.IdComanda, destino, cantidad);
        movido[t.IdComanda] += cantidad;
    }
    // The result is true even when every line was skipped.
    return true;
}
