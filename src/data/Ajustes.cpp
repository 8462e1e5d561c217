/*
 * Builds the application settings from the XX0100 table and publishes them as immutable snapshots
 * that readers reach through ajustes(). A reader takes the latest snapshot from an atomic pointer
 * without locking. A change copies the current snapshot, edits the copy and publishes it, and
 * every published snapshot is kept alive. Two tables of Clave entries pair a row name with a
 * member of Ajustes and a parsing rule, and FilasAjustes reads the table once and applies them.
 * VariablesEntorno loads the first batch, then VariablesEntorno2 loads the second batch and the
 * derived values, using the regimen the first batch read, and then runs the loaders registered
 * through RegistroCargaAjustes. ActualizarMediosPago republishes the payment means only when their
 * fingerprint changed on the same database.
 */
#include "data/Ajustes.h"
#include "data/DAO_XX0100.h"
#include "data/Dinero.h"
#include "data/FechaTrabajo.h"
#include "data/RstADO.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

// Hands ListaPreciosDe an empty row list, so the result comes from that function alone and the
// table is not read here.
QStringList ListasPrecioSinFilas()
{
    return DAO_XX0100::ListaPreciosDe(QStringList());
}

// ---- The current snapshot -------------------------------------------------------------------

namespace {
// Guards the list of published snapshots and the first store into actual. It is taken only after
// any call to ajustes(), because QMutex is not recursive by default and ajustes() may lock it too.
QMutex mutexPublicados;
// Every snapshot ever published stays alive: a reference handed out by ajustes() never dangles,
// whatever reloads come after it. Reloads are few (start-up, a save, a change of the means).
std::vector<std::shared_ptr<const Ajustes>>& publicados()
{
    // The list starts with a default-built Ajustes, so ajustes() has something to return before
    // any load and back() never runs on an empty list.
    static std::vector<std::shared_ptr<const Ajustes>> l{std::make_shared<const Ajustes>()};
    return l;
}
// The snapshot readers get, or null until the first ajustes() or PublicarAjustes. The release
// store pairs with the acquire load, so a reader that sees the pointer also sees the fully built
// object.
std::atomic<const Ajustes*> actual{nullptr};
} // namespace

// Returns an owning pointer to the snapshot ajustes() is handing out. It searches instead of
// taking back(), because republishing an older pointer makes it current without moving it to the
// end. The search runs from the newest, where the current one usually is, and it still succeeds if
// another publish lands between ajustes() and the lock, since nothing is ever removed.
std::shared_ptr<const Ajustes> InstantaneaAjustes()
{
    // Called before the lock: on the first call ajustes() locks the same mutex itself.
    const Ajustes* a = &ajustes();
    QMutexLocker l(&mutexPublicados);
    const auto& p = publicados();
    for (auto i = p.rbegin(); i != p.rend(); ++i)
        if (i->get() == a)
            return *i;
    return p.back();
}

const Ajustes& ajustes()
{
    if (const Ajustes* a = actual.load(std::memory_order_acquire))
        return *a;
    // First read, and nothing published yet: the newest kept snapshot, at start the default one,
    // becomes current. Two threads racing here store the same pointer.
    QMutexLocker l(&mutexPublicados);
    const Ajustes* a = publicados().back().get();
    actual.store(a, std::memory_order_release);
    return *a;
}

void PublicarAjustes(std::shared_ptr<const Ajustes> nuevos)
{
    // A null snapshot is ignored and the current one stays.
    if (!nuevos)
        return;
    QMutexLocker l(&mutexPublicados);
    auto& p = publicados();
    // A pointer already kept is not added again, but it still becomes current below.
    if (std::find(p.begin(), p.end(), nuevos) == p.end())
        p.push_back(nuevos);
    actual.store(nuevos.get(), std::memory_order_release);
}

// Each call starts from the snapshot current at the moment of the copy. Readers holding the old
// reference keep seeing the old values, because the old snapshot stays alive.
void CambiarAjustes(const std::function<void(Ajustes&)>& cambio)
{
    auto nuevos = std::make_shared<Ajustes>(ajustes());
    cambio(*nuevos);
    PublicarAjustes(std::move(nuevos));
}

// ---- The keys -------------------------------------------------------------------------------

namespace {

// How a stored text becomes the value (see the conventions in Ajustes.h).
enum class Regla {
    Texto,    // Descripcion as it is
    TextoO,   // Descripcion, or the missing-row text when empty
    En1,      // true only for "1"
    EnAplica, // true only for "Aplica"
    Apagado0, // false only for "0"
    Palabra1, // "True" only for "1", else "False"
    Numero,   // a number, else the missing-row value
    Entero,   // a whole number (halves to the even one) held in its type and bounds, else the missing-row value
    Largo,    // a text over numbered rows "Nombre", "Nombre 2"...
    Ruta,     // Descripcion followed by Vr, a path longer than one column
};

// Returns the member Campo of the group member Grupo. CAMPO takes the address of one
// instantiation, so each key holds a plain function whose return type picks the Campo alternative
// and, through that, the branch leer takes. For example, CAMPO(impresion, PieFactura) yields a
// QString& accessor.
template <auto Grupo, auto Campo>
auto& campo(Ajustes& a)
{
    return (a.*Grupo).*Campo;
}
#define CAMPO(grupo, nombre) &campo<&Ajustes::grupo, &decltype(Ajustes::grupo)::nombre>

using Campo = std::variant<QString& (*)(Ajustes&), bool& (*)(Ajustes&), qint16& (*)(Ajustes&), qint32& (*)(Ajustes&),
                           double& (*)(Ajustes&), QVariant& (*)(Ajustes&)>;

// The value used when a row is missing or cannot be read. The implicit constructors let a table
// entry write 0, 3000 or "Mesero" directly as its fourth item; each constructor sets only one of
// the two members.
struct SiFalta {
    double numero = 0;
    const char* texto = "";
    constexpr SiFalta() = default;
    constexpr SiFalta(int n) : numero(n) {}
    constexpr SiFalta(double n) : numero(n) {}
    constexpr SiFalta(const char* t) : texto(t) {}
};

struct Clave {
    const char* nombre; // Nombre of its row in XX0100
    // Matters only within the branch chosen by the field's type: a bool field treats any rule
    // other than EnAplica and Apagado0 as En1, and a QString field treats any rule it does not
    // list as Texto.
    Regla regla;
    // Accessor for the member to fill, built with CAMPO.
    Campo campo;
    SiFalta siFalta{};
    // Whole numbers outside [minimo, maximo] read as the missing-row value; none when equal.
    int minimo = 0, maximo = 0;
};

// First batch: identity, invoicing resolution, branch and synchronisation.
const Clave clavesPrimerLote[] = {
    {"Modo Funcionamiento", Regla::Entero, CAMPO(identidad, ModoFuncionamiento), 0},
    {"Nombre Representante Legal", Regla::Texto, CAMPO(identidad, NombreRepresentanteLegal)},
    {"Apellido 1 Representante Legal", Regla::Texto, CAMPO(identidad, Apellido1RepresentanteLegal)},
    {"Apellido 2 Representante Legal", Regla::Texto, CAMPO(identidad, Apellido2RepresentanteLegal)},
    {"Nombre Establecimiento", Regla::Texto, CAMPO(identidad, NombreEstablecimiento)},
    {"Actividad Economica", Regla::Texto, CAMPO(identidad, ActividadEconomica)},
    {"Numero Identificacion", Regla::Texto, CAMPO(identidad, NumeroIdentificacionEstablecimiento)},
    {"Regimen", Regla::Texto, CAMPO(identidad, RegimenEstablecimiento)},
    {"Codigo Actividad Economica", Regla::Texto, CAMPO(identidad, CodigoActividadEconomica)},
    {"Direccion", Regla::Texto, CAMPO(identidad, DireccionEstablecimiento)},
    {"Telefono 1", Regla::Texto, CAMPO(identidad, TelefonoEstablecimiento1)},
    {"Telefono 2", Regla::Texto, CAMPO(identidad, TelefonoEstablecimiento2)},
    {"Factura Prefijo", Regla::Texto, CAMPO(facturacion, FacturaPrefijo)},
    {"Resolucion Dian Facturacion", Regla::Texto, CAMPO(facturacion, ResolucionDianFacturacion)},
    {"Resolucion Dian Fecha", Regla::Texto, CAMPO(facturacion, ResolucionDianFecha)},
    {"Factura Inicial", Regla::Texto, CAMPO(facturacion, FacturaInicial)},
    {"Factura Final", Regla::Texto, CAMPO(facturacion, FacturaFinal)},
    {"Clave", Regla::Texto, CAMPO(sucursal, ClaveSucursal)},
    {"Imprimir al grabar", Regla::Texto, CAMPO(sucursal, ImprimirAlGrabar)},
    {"Clave", Regla::Texto, CAMPO(sucursal, ClaveSucursalCopia)},
    {"Codigo Sucursales y Agencias", Regla::Texto, CAMPO(sucursal, CodigoSucursal)},
    {"Nombre Sincronizador", Regla::Texto, CAMPO(sucursal, NombreSincronizador)},
    {"Terminal Cliente", Regla::En1, CAMPO(sucursal, TerminalCliente)},
    {"Servidor Uno Uno", Regla::En1, CAMPO(sucursal, ServidorUnoUno)},
    {"Servidor Uno Muchos", Regla::En1, CAMPO(sucursal, ServidorUnoMuchos)},
    {"Sucursal Dependiente", Regla::En1, CAMPO(sucursal, SucursalDependiente)},
    {"Codigo Servidor", Regla::Texto, CAMPO(sucursal, CodigoServidor)},
    {"Direccion TeamViewer", Regla::Ruta, CAMPO(soporte, RutaTeamViewer)},
    {"Direccion Wamp", Regla::Ruta, CAMPO(soporte, RutaWamp)},
};

// Second batch: operation, printing, tips, bills, orders, closing, inventory, notifications.
const Clave clavesSegundoLote[] = {
    {"Preguntar Copia Factura", Regla::En1, CAMPO(impresion, PreguntarCopiaFactura)},
    {"Numero Copias Facturas", Regla::Entero, CAMPO(impresion, NumeroCopiasFacturas), 1},
    {"Imprimir Comanda", Regla::Texto, CAMPO(impresion, ImprimirComanda)},
    {"Imprimir Comanda Mostrador", Regla::En1, CAMPO(impresion, ImprimirComandaMostrador)},
    {"Imprimir Factura En", Regla::Texto, CAMPO(impresion, ImprimirFacturaEn)},
    {"Marca Impresora", Regla::Texto, CAMPO(impresion, MarcaImpresora)},
    {"Imprimir Remision En", Regla::TextoO, CAMPO(impresion, ImprimirRemisionEn), "Facturacion"},
    {"Imprimir Comanda En", Regla::Texto, CAMPO(impresion, ImprimirComandaEn)},
    {"Abrir Cajon Por Pago Efectivo", Regla::En1, CAMPO(impresion, AbrirCajonPagoEfectivo)},
    {"Imprimir Recibo de Pago", Regla::Palabra1, CAMPO(impresion, ImprimirReciboPago)},
    {"Tamaño de Factura", Regla::Texto, CAMPO(impresion, TamanoFactura)},
    {"Titulo del Vendedor", Regla::TextoO, CAMPO(impresion, TituloVendedor), "Mesero"},
    {"Encabezado de Factura", Regla::Largo, CAMPO(impresion, EncabezadoFactura)},
    {"Pie de Factura", Regla::Largo, CAMPO(impresion, PieFactura)},
    {"Encabezado de PreFactura", Regla::Largo, CAMPO(impresion, EncabezadoPreFactura)},
    {"Pie de PreFactura", Regla::Largo, CAMPO(impresion, PiePreFactura)},
    {"Imprimir Copia Comanda Respaldo", Regla::En1, CAMPO(impresion, ImprimirCopiaComandaRespaldo)},
    {"Numero De Comandas", Regla::Entero, CAMPO(impresion, NumeroDeComandas), 0},
    {"Servicio", Regla::Entero, CAMPO(propinas, PorcentajeServicio), 0},
    {"Propina", Regla::EnAplica, CAMPO(propinas, PropinaActiva)},
    {"Opcion Propina 5% y 10%", Regla::En1, CAMPO(propinas, OpcionPropinaCincoDiez)},
    {"Propina Antes Imprimir", Regla::Palabra1, CAMPO(propinas, PropinaAntesImprimir)},
    {"Propina Mostrador", Regla::Palabra1, CAMPO(propinas, PropinaMostrador)},
    {"Redondear Valores", Regla::Apagado0, CAMPO(propinas, RedondearValores)},
    {"Descuento", Regla::EnAplica, CAMPO(propinas, DescuentoPermanente)},
    {"Valor Descuento", Regla::Numero, CAMPO(propinas, ValorDescuento), 0},
    {"Actualizar Saldo Entrega", Regla::EnAplica, CAMPO(propinas, ActualizarSaldoEntrega)},
    {"Valor Domicilio", Regla::Numero, CAMPO(propinas, ValorDomicilio), 3000},
    {"Concepto Domicilio", Regla::TextoO, CAMPO(propinas, ConceptoDomicilio), "Domicilio"},
    {"Dato Factura Cliente Nombre", Regla::EnAplica, CAMPO(facturaDatos, DatoFacturaClienteNombre)},
    {"Dato Factura Cliente Direccion", Regla::EnAplica, CAMPO(facturaDatos, DatoFacturaClienteDireccion)},
    {"Dato Factura Cliente Telefono", Regla::EnAplica, CAMPO(facturaDatos, DatoFacturaClienteTelefono)},
    {"Dato Factura Cliente Cedula", Regla::EnAplica, CAMPO(facturaDatos, DatoFacturaClienteCedula)},
    {"Dato Factura Empleado Nombre", Regla::EnAplica, CAMPO(facturaDatos, DatoFacturaEmpleadoNombre)},
    {"Dato Factura Empleado Direccion", Regla::EnAplica, CAMPO(facturaDatos, DatoFacturaEmpleadoDireccion)},
    {"Dato Factura Empleado Telefono", Regla::EnAplica, CAMPO(facturaDatos, DatoFacturaEmpleadoTelefono)},
    {"Dato Factura Empleado Cedula", Regla::EnAplica, CAMPO(facturaDatos, DatoFacturaEmpleadoCedula)},
    {"Numero Mesa Factura", Regla::En1, CAMPO(facturaDatos, NumeroMesaFactura)},
    {"Imprimie Leyenda Propina Cuenta No Cerrada", Regla::En1, CAMPO(facturaDatos, ImprimeLeyendaPropinaCuentaNoCerrada)},
    {"Imprimie Leyenda Propina Cuenta", Regla::En1, CAMPO(facturaDatos, ImprimeLeyendaPropinaCuenta)},
    {"Imprimie Espacio Cliente Cuenta No Cerrada", Regla::En1, CAMPO(facturaDatos, ImprimeEspacioClienteCuentaNoCerrada)},
    {"Imprimie Espacio Cliente Cuenta", Regla::En1, CAMPO(facturaDatos, ImprimeEspacioClienteCuenta)},
    {"Hora Factura", Regla::En1, CAMPO(facturaDatos, HoraFactura)},
    {"Permanencia Factura", Regla::En1, CAMPO(facturaDatos, PermanenciaFactura)},
    {"Personas Factura", Regla::En1, CAMPO(facturaDatos, PersonasFactura)},
    {"Nombre Mesero Factura", Regla::En1, CAMPO(facturaDatos, NombreMeseroFactura)},
    {"ResaltarTotal Cuenta", Regla::En1, CAMPO(facturaDatos, ResaltarTotalCuenta)},
    {"Presentacion Productos Cuenta", Regla::Texto, CAMPO(facturaDatos, PresentacionProductosCuenta)},
    {"Agrupar Productos Cuenta", Regla::EnAplica, CAMPO(facturaDatos, AgruparProductosCuenta)},
    {"Imprimir Turno", Regla::En1, CAMPO(facturaDatos, ImprimirTurno)},
    {"Facturacion Localizador", Regla::En1, CAMPO(facturaDatos, FacturacionLocalizador)},
    {"Facturacion Decimales", Regla::En1, CAMPO(facturaDatos, FacturacionDecimales)},
    {"Medio Pago PreCuenta", Regla::En1, CAMPO(facturaDatos, MedioPagoPreCuenta)},
    {"Clave Adicional", Regla::En1, CAMPO(comandas, ClaveAdicional)},
    {"Registro de comandas abierto", Regla::En1, CAMPO(comandas, RegistroComandasAbierto)},
    {"Preferencias automaticas", Regla::En1, CAMPO(comandas, PreferenciasAutomaticas)},
    {"Vale Anulacion Comandas", Regla::En1, CAMPO(comandas, ValeAnulacionComandas)},
    {"Despachar Comandas Sin Validacion", Regla::En1, CAMPO(comandas, DespacharComandasSinValidacion)},
    {"Asignar Ventas A Empleado", Regla::En1, CAMPO(comandas, AsignarVentasEmpleado)},
    {"Asigna Venta Mostrador", Regla::En1, CAMPO(comandas, AsignaVentaMostrador)},
    {"Asigna Recomendador", Regla::En1, CAMPO(comandas, AsignaRecomendador)},
    {"Numero Personas Comanda", Regla::Apagado0, CAMPO(comandas, NumeroPersonasComanda)},
    {"Comanda Codigos", Regla::En1, CAMPO(comandas, ComandaCodigos)},
    {"Comanda Mesa Variable", Regla::En1, CAMPO(comandas, ComandaMesaVariable)},
    {"Comanda solo mostrador", Regla::En1, CAMPO(comandas, ComandaSoloMostrador)},
    {"Numeracion Server", Regla::En1, CAMPO(comandas, NumeracionServer)},
    {"Numeracion Cuentas Abiertas", Regla::En1, CAMPO(comandas, NumeracionCuentasAbiertas)},
    {"Asignar Cliente Todas Cuentas", Regla::En1, CAMPO(comandas, AsignarClienteTodasCuentas)},
    {"Agrupar productos comanda", Regla::Apagado0, CAMPO(comandas, AgruparProductosComanda)},
    {"Imprimir Consolidado Cierre", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierre)},
    {"Imprimir Consolidado Cierre Productos", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreProductos)},
    {"Imprimir Consolidado Cierre Categorias", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreCategorias)},
    {"Imprimir Consolidado Cierre Categorias Descuentos", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreCategoriasDescuentos)},
    {"Imprimir Consolidado Cierre Categorias Impuestos", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreCategoriasImpuestos)},
    {"Imprimir Consolidado Cierre Negocio", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreNegocio)},
    {"Imprimir Consolidado Cierre Negocio Descuentos", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreNegocioDescuentos)},
    {"Imprimir Consolidado Cierre Negocio Impuestos", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreNegocioImpuestos)},
    {"Imprimir Consolidado Compras Proveedores", Regla::En1, CAMPO(cierre, ImprimirConsolidadoComprasProveedores)},
    {"Imprimir Consolidado Cierre Compras", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreCompras)},
    {"Imprimir Consolidado Cierre Terceros", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreTerceros)},
    {"Imprimir Consolidado Cierre Medios", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreMedios)},
    {"Imprimir Consolidado Cierre Traslados", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreTraslados)},
    {"Imprimir Consolidado Cierre Mesa", Regla::En1, CAMPO(cierre, ImprimirConsolidadoCierreMesa)},
    {"Imprimir Cuadre Caja", Regla::En1, CAMPO(cierre, ImprimeCuadreCaja)},
    {"Imprimir Relacion Facturas", Regla::En1, CAMPO(cierre, ImprimirRelacionFacturas)},
    {"Imprimir Venta Acompanamientos", Regla::En1, CAMPO(cierre, ImprimirVentaAcompanamientos)},
    {"Imprimir Ventas Linea", Regla::En1, CAMPO(cierre, ImprimirVentasLinea)},
    {"Agrupa Ventas Linea", Regla::En1, CAMPO(cierre, AgrupaVentasLinea)},
    {"Agrupacion Reporte Facturas Mesa", Regla::En1, CAMPO(cierre, AgrupacionReporteFacturasMesa)},
    {"Liquidar Comision Cierre", Regla::En1, CAMPO(cierre, LiquidarComisionCierre)},
    {"Justificacion Reversiones", Regla::En1, CAMPO(cierre, JustificacionReversiones)},
    {"Cierre Parcial", Regla::En1, CAMPO(cierre, PermiteCierreParcial)},
    {"Imprimir Anulaciones Cierre", Regla::En1, CAMPO(cierre, ImprimirAnulacionesCierre)},
    {"Registro Completo Inventario", Regla::En1, CAMPO(inventario, RegistroCompletoInventario)},
    {"Manejo Inventario Sin Presentaciones", Regla::En1, CAMPO(inventario, ManejoInventarioSinPresentaciones)},
    {"No Comanda Inventario Negativo", Regla::En1, CAMPO(inventario, NoComandaInventarioNegativo)},
    {"Digitos SubCategoria Inv", Regla::Entero, CAMPO(inventario, DigitosSubCategoriaInv), 1},
    {"Digitos Codigo Inv", Regla::Entero, CAMPO(inventario, DigitosCodigoInv), 4},
    {"Imprimir Notificaciones Compras", Regla::En1, CAMPO(notificaciones, ImprimirNotificacionesCompras)},
    {"Imprimir Notificaciones Egresos", Regla::En1, CAMPO(notificaciones, ImprimirNotificacionesEgresos)},
    {"Imprimir Notificaciones CxPg", Regla::En1, CAMPO(notificaciones, ImprimirNotificacionesCxPg)},
    {"Imprimir Notificaciones Creditos", Regla::En1, CAMPO(notificaciones, ImprimirNotificacionesCreditos)},
    {"Email Correccion Comandas", Regla::En1, CAMPO(notificaciones, EmailCorreccionComandas)},
    {"Email Entrega de Caja", Regla::En1, CAMPO(notificaciones, EmailEntregaCaja)},
    {"Email Reversion Facturas", Regla::En1, CAMPO(notificaciones, EmailReversionFacturas)},
    {"Fecha Pago Credito Ventas", Regla::En1, CAMPO(creditos, FechaPagoCreditoVentas)},
    {"Cupo Crediticio Clientes", Regla::En1, CAMPO(creditos, CupoCrediticioClientes)},
    {"Hora Feliz Aplica A", Regla::Texto, CAMPO(horaFeliz, HoraFelizDetalle)},
    // The printers' font A on an 80 mm roll unless the roll is said to be another.
    {"Columnas Rollo Impresora", Regla::Entero, CAMPO(impresion, ColumnasRolloImpresora), 42, 32, 64},
};
#undef CAMPO

// A number setting taken to a whole number (halves to the even one), held within the type's range.
template <class T>
T entero(double x)
{
    // The clamp is done in double before the conversion, so the conversion is always in range:
    // 70000.4 as qint16 rounds to 70000 and becomes 32767.
    const double r = Dinero::RedondearCifra(x);
    return T(std::clamp(r, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())));
}

// The whole settings table read once; every key is then a lookup. A name finds the first row
// written under it, whatever the letter case, as a query of the table does.
class FilasAjustes {
public:
    // Rows whose names differ only in letter case share one key. The first row keeps the name,
    // while later rows stay in m_filas, where largo, precios and mediosPago still see them.
    FilasAjustes()
    {
        DAO_XX0100::LeerTodas([this](FilaXX0100&& x) {
            const QString clave = x.nombre.toCaseFolded();
            if (!m_primera.contains(clave))
                m_primera.insert(clave, int(m_filas.size()));
            m_filas.append(std::move(x));
        });
    }

    QString texto(const QString& clave) const
    {
        // A name with no row gives an empty text. vr and visible below follow the same rule,
        // giving an empty text and false.
        const int i = m_primera.value(clave.toCaseFolded(), -1);
        return i < 0 ? QString() : m_filas.at(i).descripcion;
    }
    QString vr(const QString& clave) const
    {
        const int i = m_primera.value(clave.toCaseFolded(), -1);
        return i < 0 ? QString() : m_filas.at(i).vr;
    }
    bool visible(const QString& clave) const
    {
        const int i = m_primera.value(clave.toCaseFolded(), -1);
        return i >= 0 && m_filas.at(i).visible;
    }
    // Descripcion followed by Vr: a path longer than one column goes on in Vr. A plain write
    // leaves a single space in Vr, which is no part of the path.
    QString ruta(const QString& clave) const
    {
        // For example, Descripcion "D:\Datos\Larg" with Vr "o\x" gives "D:\Datos\Largo\x", while a
        // blank Vr adds nothing. A non-blank Vr is appended as it is, spaces included.
        const QString resto = vr(clave);
        return texto(clave) + (resto.trimmed().isEmpty() ? QString() : resto);
    }
    QString largo(const QString& nombre) const { return DAO_XX0100::UnirValorLargo(nombre, m_filas); }
    QStringList precios() const { return DAO_XX0100::ListaPreciosDe(m_filas); }
    // The visible payment means, as DAO_XX0100::getMediosPago(true) reads them.
    QVector<RegistroMedioPago> mediosPago() const { return DAO_XX0100::MediosPagoDe(m_filas, true); }

    // The text is parsed by NumeroDeTexto. When it gives no value, each caller chooses its own
    // fallback.
    std::optional<double> numero(const QString& clave) const { return NumeroDeTexto(texto(clave)); }

    // Reads Descripcion once, then lets the type of the target member pick the branch at compile
    // time. Largo and Ruta read again by name because they use more than Descripcion.
    void leer(const Clave& c, Ajustes& a) const
    {
        const QString nombre = QString::fromUtf8(c.nombre);
        const QString t = texto(nombre);
        std::visit(
            [&](auto acceso) {
                auto& v = acceso(a);
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, QString>) {
                    switch (c.regla) {
                    // A missing row and an empty Descripcion both give the fallback: "Imprimir
                    // Remision En" with no text becomes "Facturacion".
                    case Regla::TextoO: v = t.isEmpty() ? QString::fromUtf8(c.siFalta.texto) : t; break;
                    // Any text but "1", a missing row included, gives "False".
                    case Regla::Palabra1: v = t == QLatin1String("1") ? QStringLiteral("True") : QStringLiteral("False"); break;
                    case Regla::Largo: v = largo(nombre); break;
                    case Regla::Ruta: v = ruta(nombre); break;
                    default: v = t; break;
                    }
                } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, QVariant>) {
                    switch (c.regla) {
                    // The match is exact and case-sensitive, so "aplica" reads as false.
                    case Regla::EnAplica: v = t == QLatin1String("Aplica"); break;
                    // A missing row gives an empty text, which is not "0", so it reads as true:
                    // "Redondear Valores" is on unless stored as "0".
                    case Regla::Apagado0: v = t != QLatin1String("0"); break;
                    // A missing row reads as false.
                    default: v = t == QLatin1String("1"); break;
                    }
                } else if constexpr (std::is_same_v<T, double>) {
                    // No bounds apply to doubles: a missing "Valor Domicilio" reads as 3000.
                    v = numero(nombre).value_or(c.siFalta.numero);
                } else {
                    const auto n = numero(nombre);
                    // A text that cannot be read takes the fallback, and anything else is rounded
                    // and clamped to the type.
                    T x = n ? entero<T>(*n) : T(c.siFalta.numero);
                    // For "Columnas Rollo Impresora" (fallback 42, bounds 32 to 64), 80 reads as
                    // 42 and 48 stays 48. Keys whose bounds are both 0 skip this check.
                    if (c.minimo != c.maximo && (x < c.minimo || x > c.maximo))
                        x = T(c.siFalta.numero);
                    v = x;
                }
            },
            c.campo);
    }

private:
    // Every row in read order, duplicate names included.
    QVector<FilaXX0100> m_filas;
    // Case-folded name mapped to the index of its first row in m_filas.
    QHash<QString, int> m_primera;
};

} // namespace

// ---- Payment means seen by another terminal -------------------------------------------------

namespace medios_pago {
// What the means were when last read from the store, and which store (database) it was.
struct Lectura {
    // The connection's ruta(), or empty when there is no ConnAdmin, so a reading is compared only
    // against one taken on the same database.
    QString base;
    QByteArray huella;
};
// Empty until VariablesEntorno2 or ActualizarMediosPago first records a reading.
std::optional<Lectura> leidos;

QString base()
{
    return ConnAdmin ? ConnAdmin->ruta() : QString();
}

// Each field ends with the ASCII unit separator and each record with the record separator, so
// shifting text between fields changes the hash: Nombre "ab" with an empty Descripcion differs
// from Nombre "a" with Descripcion "b". Vr2 is written with 17 significant digits, enough to tell
// any two doubles apart, and the order of the list counts.
QByteArray huella(const QVector<RegistroMedioPago>& lista)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const RegistroMedioPago& m : lista) {
        for (const QString& t : {m.Nombre, m.Descripcion, m.Vr, m.Usuario, m.Acceso, QString::number(m.Vr2, 'g', 17)})
            h.addData(t.toUtf8() + '\x1f');
        h.addData(m.Imagen);
        h.addData("\x1e");
    }
    return h.result();
}
} // namespace medios_pago

// Reads the visible means now and compares them with the last reading. Nothing is published on the
// first reading or after a change of database, and then only the new reading is recorded. A
// snapshot is published only when the same database shows different means.
void ActualizarMediosPago()
{
    const QVector<RegistroMedioPago> ahora = DAO_XX0100().getMediosPago(true);
    const medios_pago::Lectura l{medios_pago::base(), medios_pago::huella(ahora)};
    if (medios_pago::leidos && medios_pago::leidos->base == l.base && medios_pago::leidos->huella != l.huella)
        CambiarAjustes([&](Ajustes& a) { a.medios.ListaMediosPago = ahora; });
    // Recorded in every case, so the next call compares against this reading.
    medios_pago::leidos = l;
}

// ---- Loaders --------------------------------------------------------------------------------

namespace variables_entorno {
// Guards the list of loaders between registration and the copy taken in VariablesEntorno2.
QMutex mutexRegistros;
// A function-local static is built on first use, so a RegistroCargaAjustes constructed during
// static initialisation finds the list ready.
std::vector<std::function<void()>>& cargas()
{
    static std::vector<std::function<void()>> l;
    return l;
}
} // namespace variables_entorno

// Loaders are never removed. They run in registration order at the end of every VariablesEntorno2.
RegistroCargaAjustes::RegistroCargaAjustes(std::function<void()> cargar)
{
    QMutexLocker l(&variables_entorno::mutexRegistros);
    variables_entorno::cargas().push_back(std::move(cargar));
}

// Starts from a copy of the current snapshot, so the members of the second batch keep their values
// until VariablesEntorno2 runs.
void DAO_XX0100::VariablesEntorno()
{
    const FilasAjustes f;
    auto a = std::make_shared<Ajustes>(ajustes());
    for (const Clave& c : clavesPrimerLote)
        f.leer(c, *a);
    // The configuration panel stores the kind of document ("NIT") as "Tipo Identificacion".
    a->identidad.NitEstablecimiento = f.texto(QStringLiteral("Nit"));
    if (a->identidad.NitEstablecimiento.isEmpty())
        a->identidad.NitEstablecimiento = f.texto(QStringLiteral("Tipo Identificacion"));
    // Runs after the loop, because it needs the branch code the first batch just read.
    a->sucursal.NombreSucursal = getNombreSucursal(a->sucursal.CodigoSucursal);
    // Used only when no path is stored: the first existing entry of the known paths is taken.
    if (a->soporte.RutaTeamViewer.isEmpty())
        a->soporte.RutaTeamViewer = PrimeraRutaExistente(RutasTeamViewerConocidas());
    a->precios.NombresListasPrecio = f.precios();
    PublicarAjustes(std::move(a));
}

// Needs the regimen loaded by VariablesEntorno, so it must run after it. Otherwise the default
// document names come from an older snapshot.
void DAO_XX0100::VariablesEntorno2()
{
    const FilasAjustes f;
    auto nuevos = std::make_shared<Ajustes>(ajustes());
    Ajustes& a = *nuevos;
    for (const Clave& c : clavesSegundoLote)
        f.leer(c, a);

    const bool comun = a.identidad.RegimenEstablecimiento == QLatin1String("Comun");
    a.impresion.NombreFacturaNoCerrada = f.texto(QStringLiteral("Nombre factura no cerrada"));
    if (a.impresion.NombreFacturaNoCerrada.isEmpty())
        a.impresion.NombreFacturaNoCerrada = comun ? QStringLiteral("Pre Factura") : QStringLiteral("Pre Boleto Fiscal");
    a.impresion.NombreFacturaCerrada = f.texto(QStringLiteral("Nombre factura cerrada"));
    if (a.impresion.NombreFacturaCerrada.isEmpty())
        a.impresion.NombreFacturaCerrada = comun ? QStringLiteral("Factura") : QStringLiteral("Boleto Fiscal");

    // Derived values
    const auto digitos = [&](const char* clave) {
        const auto n = f.numero(QString::fromUtf8(clave));
        return n ? entero<qint16>(*n) : qint16(1);
    };
    // The sum is taken in double and then clamped, so large counts cannot overflow qint16. Group
    // 2, subgroup 2, category 1 and a missing subcategory give 6.
    a.inventario.LongitudPrefijoInv = entero<qint16>(double(digitos("Digitos Grupo Inv")) + digitos("Digitos SubGrupo Inv")
                                                     + digitos("Digitos Categoria Inv") + digitos("Digitos SubCategoria Inv"));
    a.medios.ListaMediosPago = f.mediosPago();
    // Resets the last reading to this load, so a later ActualizarMediosPago publishes only changes
    // made after it.
    medios_pago::leidos = medios_pago::Lectura{medios_pago::base(), medios_pago::huella(a.medios.ListaMediosPago)};

    // Taken from the row's visible flag, not from its text.
    a.horaFeliz.HoraFelizActiva = f.visible(QStringLiteral("Hora Feliz Aplica A"));
    // Happy hour of the working day: the day's own row (whole hours), else the general range.
    // Times are compared as texts, so both ends are kept as "HH:mm:ss"; a window that cannot be
    // read is no window.
    const QDate dia = FechaTrabajo();
    const QString filaDia = QStringLiteral("Hora Feliz Dia %1").arg(DiaSemana(dia));
    QString ventana;
    // The day's row is used only when its Vr reads as a number. The discount then comes from Vr
    // and the window from Descripcion; otherwise both come from the general rows, with a discount
    // of 0 when that row cannot be read.
    if (const auto descuentoDia = NumeroDeTexto(f.vr(filaDia))) {
        a.horaFeliz.HoraFelizDescuento = *descuentoDia;
        ventana = f.texto(filaDia);
    } else {
        a.horaFeliz.HoraFelizDescuento = f.numero(QStringLiteral("Hora Feliz Descuento")).value_or(0);
        ventana = f.texto(QStringLiteral("Hora Feliz Rango"));
    }
    // The window is stored as start "**" end, and anything after a second "**" is ignored:
    // "18**20**x" gives the ends "18" and "20" before HoraCompleta.
    const int sep = ventana.indexOf(QLatin1String("**"));
    const QString inicio = sep < 0 ? QString() : HoraCompleta(ventana.left(sep));
    const QString fin = sep < 0 ? QString() : HoraCompleta(ventana.mid(sep + 2).section(QLatin1String("**"), 0, 0));
    if (inicio.isEmpty() || fin.isEmpty()) {
        // A window with no "**" or with an end HoraCompleta rejects leaves both ends at midnight.
        a.horaFeliz.HoraFelizInicio = a.horaFeliz.HoraFelizFin = QStringLiteral("00:00:00");
    } else {
        a.horaFeliz.HoraFelizInicio = inicio;
        a.horaFeliz.HoraFelizFin = fin;
    }
    // Published before the loaders run, so a loader calling ajustes() sees the new values.
    PublicarAjustes(std::move(nuevos));

    // What the subsystems keep of the settings (ticket routes...).
    std::vector<std::function<void()>> cargas;
    {
        // The list is copied under the lock and run outside it. A loader that registers another
        // loader then takes the mutex without deadlock, though the new one first runs on the next
        // load.
        QMutexLocker l(&variables_entorno::mutexRegistros);
        cargas = variables_entorno::cargas();
    }
    for (const auto& cargar : cargas)
        cargar();
}
