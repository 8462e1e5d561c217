#include "data/VariablesEntorno.h"
#include "data/DAO_XX0100.h"
#include "data/Dinero.h"
#include "data/RstADO.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"

#include <QCryptographicHash>
#include <optional>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <limits>

// ---- First batch --------------------------------------------------------------------------
qint32 ModoFuncionamiento = 0;
QString NombreRepresentanteLegal;
QString Apellido1RepresentanteLegal;
QString Apellido2RepresentanteLegal;
QString NombreEstablecimiento;
QString ActividadEconomica;
QString NitEstablecimiento;
QString FacturaPrefijo;
QString NumeroIdentificacionEstablecimiento;
QString ResolucionDianFacturacion;
QString ResolucionDianFecha;
QString FacturaInicial;
QString FacturaFinal;
QString RegimenEstablecimiento;
QString CodigoActividadEconomica;
QString DireccionEstablecimiento;
QString TelefonoEstablecimiento1;
QString TelefonoEstablecimiento2;
QString ClaveSucursal;
QString ImprimirAlGrabar;
QString ClaveSucursalCopia;
QString CodigoSucursal;
QString NombreSucursal;
QString NombreSincronizador;
QString RutaTeamViewer;
QString RutaWamp;
bool TerminalCliente = false;
bool ServidorUnoUno = false;
bool ServidorUnoMuchos = false;
bool SucursalDependiente = false;
QString CodigoServidor;
QStringList NombresListasPrecio = DAO_XX0100::ListaPreciosDe({});

// ---- Second batch -------------------------------------------------------------------------
bool PreguntarCopiaFactura = false;
qint16 NumeroCopiasFacturas = 1;
QString ImprimirComanda;
bool ImprimirComandaMostrador = false;
QString ImprimirFacturaEn;
QString MarcaImpresora;
QString ImprimirRemisionEn;
QString ImprimirComandaEn;
bool AbrirCajonPagoEfectivo = false;
QString ImprimirReciboPago = QStringLiteral("False");
QString TamanoFactura;
QString NombreFacturaNoCerrada = QStringLiteral("Pre Boleto Fiscal");
QString NombreFacturaCerrada = QStringLiteral("Boleto Fiscal");
QString TituloVendedor = QStringLiteral("Mesero");
QString EncabezadoFactura;
QString PieFactura;
QString EncabezadoPreFactura;
QString PiePreFactura;
bool ImprimirCopiaComandaRespaldo = false;
qint16 NumeroDeComandas = 0;
qint16 ColumnasRolloImpresora = 42;

qint16 PorcentajeServicio = 0;
bool PropinaActiva = false;
bool OpcionPropinaCincoDiez = false;
QString PropinaAntesImprimir = QStringLiteral("False");
QString PropinaMostrador = QStringLiteral("False");
bool RedondearValores = true;
bool DescuentoPermanente = false;
double ValorDescuento = 0;
bool ActualizarSaldoEntrega = false;
double ValorDomicilio = 3000;
QString ConceptoDomicilio = QStringLiteral("Domicilio");

bool DatoFacturaClienteNombre = false;
bool DatoFacturaClienteDireccion = false;
bool DatoFacturaClienteTelefono = false;
bool DatoFacturaClienteCedula = false;
bool DatoFacturaEmpleadoNombre = false;
bool DatoFacturaEmpleadoDireccion = false;
bool DatoFacturaEmpleadoTelefono = false;
bool DatoFacturaEmpleadoCedula = false;
bool NumeroMesaFactura = false;
bool ImprimeLeyendaPropinaCuentaNoCerrada = false;
bool ImprimeLeyendaPropinaCuenta = false;
bool ImprimeEspacioClienteCuentaNoCerrada = false;
bool ImprimeEspacioClienteCuenta = false;
bool HoraFactura = false;
bool PermanenciaFactura = false;
bool PersonasFactura = false;
bool NombreMeseroFactura = false;
bool ResaltarTotalCuenta = false;
QString PresentacionProductosCuenta;
bool AgruparProductosCuenta = false;
bool ImprimirTurno = false;
bool FacturacionLocalizador = false;
bool FacturacionDecimales = false;
bool MedioPagoPreCuenta = false;

bool ClaveAdicional = false;
bool RegistroComandasAbierto = false;
bool PreferenciasAutomaticas = false;
bool ValeAnulacionComandas = false;
bool DespacharComandasSinValidacion = false;
bool AsignarVentasEmpleado = false;
bool AsignaVentaMostrador = false;
bool AsignaRecomendador = false;
bool NumeroPersonasComanda = true;
bool ComandaCodigos = false;
bool ComandaMesaVariable = false;
bool ComandaSoloMostrador = false;
bool NumeracionServer = false;
bool NumeracionCuentasAbiertas = false;
bool AsignarClienteTodasCuentas = false;
bool AgruparProductosComanda = true;

bool ImprimirConsolidadoCierre = false;
bool ImprimirConsolidadoCierreProductos = false;
bool ImprimirConsolidadoCierreCategorias = false;
bool ImprimirConsolidadoCierreCategoriasDescuentos = false;
bool ImprimirConsolidadoCierreCategoriasImpuestos = false;
bool ImprimirConsolidadoCierreNegocio = false;
bool ImprimirConsolidadoCierreNegocioDescuentos = false;
bool ImprimirConsolidadoCierreNegocioImpuestos = false;
bool ImprimirConsolidadoComprasProveedores = false;
bool ImprimirConsolidadoCierreCompras = false;
bool ImprimirConsolidadoCierreTerceros = false;
bool ImprimirConsolidadoCierreMedios = false;
bool ImprimirConsolidadoCierreTraslados = false;
bool ImprimirConsolidadoCierreMesa = false;
bool ImprimeCuadreCaja = false;
bool ImprimirRelacionFacturas = false;
QVariant ImprimirVentaAcompanamientos = false;
bool ImprimirVentasLinea = false;
bool AgrupaVentasLinea = false;
bool AgrupacionReporteFacturasMesa = false;
bool LiquidarComisionCierre = false;
bool JustificacionReversiones = false;
bool PermiteCierreParcial = false;
bool ImprimirAnulacionesCierre = false;

bool RegistroCompletoInventario = false;
bool ManejoInventarioSinPresentaciones = false;
bool NoComandaInventarioNegativo = false;
qint16 DigitosSubCategoriaInv = 1;
qint16 DigitosCodigoInv = 4;
bool ImprimirNotificacionesCompras = false;
bool ImprimirNotificacionesEgresos = false;
bool ImprimirNotificacionesCxPg = false;
bool ImprimirNotificacionesCreditos = false;
bool EmailCorreccionComandas = false;
bool EmailEntregaCaja = false;
bool EmailReversionFacturas = false;
bool FechaPagoCreditoVentas = false;
bool CupoCrediticioClientes = false;

qint16 LongitudPrefijoInv = 4;
QVector<RegistroMedioPago> ListaMediosPago;
double HoraFelizDescuento = 0;
QString HoraFelizInicio = QStringLiteral("00:00:00");
QString HoraFelizFin = QStringLiteral("00:00:00");
bool HoraFelizActiva = false;
QString HoraFelizDetalle;

void VariablesEntorno()
{
    DAO_XX0100().VariablesEntorno();
}

void VariablesEntorno2()
{
    DAO_XX0100().VariablesEntorno2();
}

namespace medios_pago {
// What the means were when last read from the store, and which store (database) it was.
struct Lectura {
    QString base;
    QByteArray huella;
};
std::optional<Lectura> leidos;

QString base()
{
    return ConnAdmin ? ConnAdmin->ruta() : QString();
}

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
}

void ActualizarMediosPago()
{
    const QVector<RegistroMedioPago> ahora = DAO_XX0100().getMediosPago(true);
    const medios_pago::Lectura l{medios_pago::base(), medios_pago::huella(ahora)};
    if (medios_pago::leidos && medios_pago::leidos->base == l.base && medios_pago::leidos->huella != l.huella)
        ListaMediosPago = ahora;
    medios_pago::leidos = l;
}

namespace variables_entorno {
QMutex mutexRegistros;
std::vector<std::function<void()>>& cargas()
{
    static std::vector<std::function<void()>> l;
    return l;
}
} // namespace variables_entorno

RegistroCargaAjustes::RegistroCargaAjustes(std::function<void()> cargar)
{
    QMutexLocker l(&variables_entorno::mutexRegistros);
    variables_entorno::cargas().push_back(std::move(cargar));
}

namespace {

// A number setting taken to a whole number (halves to the even one), held within the type's range.
template <class T>
T entero(double x)
{
    const double r = Dinero::RedondearCifra(x);
    return T(std::clamp(r, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())));
}

// The whole settings table read once; every key is then a lookup. A name finds the first row
// written under it, whatever the letter case, as a query of the table does.
class Ajustes {
public:
    Ajustes()
    {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, Descripcion, Vr FROM XX0100 ORDER BY Id"));
        const auto& filas = rs.Filas();
        m_filas.reserve(filas.size());
        for (const auto& f : filas) {
            Fila x{f.at(0).toString(), f.at(1).toString(), f.at(2).toString()};
            const QString clave = x.nombre.toCaseFolded();
            if (!m_primera.contains(clave))
                m_primera.insert(clave, int(m_filas.size()));
            m_filas.append(std::move(x));
        }
        CerrarRs(rs);
    }

    QString texto(const QString& clave) const
    {
        const int i = m_primera.value(clave.toCaseFolded(), -1);
        return i < 0 ? QString() : m_filas.at(i).descripcion;
    }
    QString vr(const QString& clave) const
    {
        const int i = m_primera.value(clave.toCaseFolded(), -1);
        return i < 0 ? QString() : m_filas.at(i).vr;
    }
    // Descripcion followed by Vr: a path longer than one column goes on in Vr. A plain write
    // leaves a single space in Vr, which is no part of the path.
    QString ruta(const QString& clave) const
    {
        const QString resto = vr(clave);
        return texto(clave) + (resto.trimmed().isEmpty() ? QString() : resto);
    }
    QString largo(const QString& nombre) const
    {
        QVector<QPair<QString, QString>> filas;
        for (const auto& f : m_filas)
            if (f.nombre.startsWith(nombre, Qt::CaseInsensitive))
                filas.append({f.nombre, f.descripcion});
        return DAO_XX0100::UnirValorLargo(nombre, filas);
    }
    QStringList precios() const
    {
        QStringList d;
        for (const auto& f : m_filas)
            if (f.nombre.startsWith(QLatin1String("Precio"), Qt::CaseInsensitive))
                d << f.descripcion;
        return DAO_XX0100::ListaPreciosDe(d);
    }

    bool en1(const QString& clave) const { return texto(clave) == QLatin1String("1"); }
    bool enAplica(const QString& clave) const { return texto(clave) == QLatin1String("Aplica"); }
    bool apagado0(const QString& clave) const { return texto(clave) != QLatin1String("0"); }
    QString palabra1(const QString& clave) const { return en1(clave) ? QStringLiteral("True") : QStringLiteral("False"); }
    QString textoO(const QString& clave, const QString& siVacio) const
    {
        const QString t = texto(clave);
        return t.isEmpty() ? siVacio : t;
    }
    double numero(const QString& clave, double siNo) const
    {
        return NumeroDeTexto(texto(clave)).value_or(siNo);
    }
    qint16 entero16(const QString& clave, qint16 siNo) const
    {
        const auto n = NumeroDeTexto(texto(clave));
        return n ? entero<qint16>(*n) : siNo;
    }

private:
    struct Fila {
        QString nombre, descripcion, vr;
    };
    QVector<Fila> m_filas;
    QHash<QString, int> m_primera;
};

} // namespace

QStringList RutasTeamViewerConocidas()
{
    return {QStringLiteral("/opt/teamviewer/tv_bin/script/teamviewer"), QStringLiteral("/usr/bin/teamviewer"),
            QStringLiteral("/usr/local/bin/teamviewer")};
}

QString PrimeraRutaExistente(const QStringList& rutas)
{
    for (const QString& r : rutas)
        if (QFileInfo(r).isFile())
            return r;
    return QString();
}

void DAO_XX0100::VariablesEntorno()
{
    const Ajustes a;
    const auto modo = NumeroDeTexto(a.texto(QStringLiteral("Modo Funcionamiento")));
    ModoFuncionamiento = modo ? entero<qint32>(*modo) : 0;
    NombreRepresentanteLegal = a.texto(QStringLiteral("Nombre Representante Legal"));
    Apellido1RepresentanteLegal = a.texto(QStringLiteral("Apellido 1 Representante Legal"));
    Apellido2RepresentanteLegal = a.texto(QStringLiteral("Apellido 2 Representante Legal"));
    NombreEstablecimiento = a.texto(QStringLiteral("Nombre Establecimiento"));
    ActividadEconomica = a.texto(QStringLiteral("Actividad Economica"));
    // The configuration panel stores the kind of document ("NIT") as "Tipo Identificacion".
    NitEstablecimiento = a.textoO(QStringLiteral("Nit"), a.texto(QStringLiteral("Tipo Identificacion")));
    FacturaPrefijo = a.texto(QStringLiteral("Factura Prefijo"));
    NumeroIdentificacionEstablecimiento = a.texto(QStringLiteral("Numero Identificacion"));
    ResolucionDianFacturacion = a.texto(QStringLiteral("Resolucion Dian Facturacion"));
    ResolucionDianFecha = a.texto(QStringLiteral("Resolucion Dian Fecha"));
    FacturaInicial = a.texto(QStringLiteral("Factura Inicial"));
    FacturaFinal = a.texto(QStringLiteral("Factura Final"));
    RegimenEstablecimiento = a.texto(QStringLiteral("Regimen"));
    CodigoActividadEconomica = a.texto(QStringLiteral("Codigo Actividad Economica"));
    DireccionEstablecimiento = a.texto(QStringLiteral("Direccion"));
    TelefonoEstablecimiento1 = a.texto(QStringLiteral("Telefono 1"));
    TelefonoEstablecimiento2 = a.texto(QStringLiteral("Telefono 2"));
    ClaveSucursal = a.texto(QStringLiteral("Clave"));
    ImprimirAlGrabar = a.texto(QStringLiteral("Imprimir al grabar"));
    ClaveSucursalCopia = a.texto(QStringLiteral("Clave"));
    CodigoSucursal = a.texto(QStringLiteral("Codigo Sucursales y Agencias"));
    NombreSucursal = getNombreSucursal(CodigoSucursal);
    NombreSincronizador = a.texto(QStringLiteral("Nombre Sincronizador"));
    RutaTeamViewer = a.ruta(QStringLiteral("Direccion TeamViewer"));
    if (RutaTeamViewer.isEmpty())
        RutaTeamViewer = PrimeraRutaExistente(RutasTeamViewerConocidas());
    RutaWamp = a.ruta(QStringLiteral("Direccion Wamp"));
    TerminalCliente = a.en1(QStringLiteral("Terminal Cliente"));
    ServidorUnoUno = a.en1(QStringLiteral("Servidor Uno Uno"));
    ServidorUnoMuchos = a.en1(QStringLiteral("Servidor Uno Muchos"));
    SucursalDependiente = a.en1(QStringLiteral("Sucursal Dependiente"));
    CodigoServidor = a.texto(QStringLiteral("Codigo Servidor"));
    NombresListasPrecio = a.precios();
}

void DAO_XX0100::VariablesEntorno2()
{
    const Ajustes a;
    const bool comun = RegimenEstablecimiento == QLatin1String("Comun");

    // Printing and invoicing
    PreguntarCopiaFactura = a.en1(QStringLiteral("Preguntar Copia Factura"));
    NumeroCopiasFacturas = a.entero16(QStringLiteral("Numero Copias Facturas"), 1);
    ImprimirComanda = a.texto(QStringLiteral("Imprimir Comanda"));
    ImprimirComandaMostrador = a.en1(QStringLiteral("Imprimir Comanda Mostrador"));
    ImprimirFacturaEn = a.texto(QStringLiteral("Imprimir Factura En"));
    MarcaImpresora = a.texto(QStringLiteral("Marca Impresora"));
    ImprimirRemisionEn = a.textoO(QStringLiteral("Imprimir Remision En"), QStringLiteral("Facturacion"));
    ImprimirComandaEn = a.texto(QStringLiteral("Imprimir Comanda En"));
    AbrirCajonPagoEfectivo = a.en1(QStringLiteral("Abrir Cajon Por Pago Efectivo"));
    ImprimirReciboPago = a.palabra1(QStringLiteral("Imprimir Recibo de Pago"));
    TamanoFactura = a.texto(QStringLiteral("Tamaño de Factura"));
    NombreFacturaNoCerrada = a.textoO(QStringLiteral("Nombre factura no cerrada"),
                                      comun ? QStringLiteral("Pre Factura") : QStringLiteral("Pre Boleto Fiscal"));
    NombreFacturaCerrada = a.textoO(QStringLiteral("Nombre factura cerrada"),
                                    comun ? QStringLiteral("Factura") : QStringLiteral("Boleto Fiscal"));
    TituloVendedor = a.textoO(QStringLiteral("Titulo del Vendedor"), QStringLiteral("Mesero"));
    EncabezadoFactura = a.largo(QStringLiteral("Encabezado de Factura"));
    PieFactura = a.largo(QStringLiteral("Pie de Factura"));
    EncabezadoPreFactura = a.largo(QStringLiteral("Encabezado de PreFactura"));
    PiePreFactura = a.largo(QStringLiteral("Pie de PreFactura"));
    ImprimirCopiaComandaRespaldo = a.en1(QStringLiteral("Imprimir Copia Comanda Respaldo"));
    NumeroDeComandas = a.entero16(QStringLiteral("Numero De Comandas"), 0);
    {
        // The printers' font A on an 80 mm roll unless the roll is said to be another.
        const qint16 c = a.entero16(QStringLiteral("Columnas Rollo Impresora"), 42);
        ColumnasRolloImpresora = c >= 32 && c <= 64 ? c : 42;
    }

    // Tips, service, discounts, delivery and rounding
    PorcentajeServicio = a.entero16(QStringLiteral("Servicio"), 0);
    PropinaActiva = a.enAplica(QStringLiteral("Propina"));
    OpcionPropinaCincoDiez = a.en1(QStringLiteral("Opcion Propina 5% y 10%"));
    PropinaAntesImprimir = a.palabra1(QStringLiteral("Propina Antes Imprimir"));
    PropinaMostrador = a.palabra1(QStringLiteral("Propina Mostrador"));
    RedondearValores = a.apagado0(QStringLiteral("Redondear Valores"));
    DescuentoPermanente = a.enAplica(QStringLiteral("Descuento"));
    ValorDescuento = a.numero(QStringLiteral("Valor Descuento"), 0);
    ActualizarSaldoEntrega = a.enAplica(QStringLiteral("Actualizar Saldo Entrega"));
    ValorDomicilio = a.numero(QStringLiteral("Valor Domicilio"), 3000);
    ConceptoDomicilio = a.textoO(QStringLiteral("Concepto Domicilio"), QStringLiteral("Domicilio"));

    // Data printed on bills and invoices
    DatoFacturaClienteNombre = a.enAplica(QStringLiteral("Dato Factura Cliente Nombre"));
    DatoFacturaClienteDireccion = a.enAplica(QStringLiteral("Dato Factura Cliente Direccion"));
    DatoFacturaClienteTelefono = a.enAplica(QStringLiteral("Dato Factura Cliente Telefono"));
    DatoFacturaClienteCedula = a.enAplica(QStringLiteral("Dato Factura Cliente Cedula"));
    DatoFacturaEmpleadoNombre = a.enAplica(QStringLiteral("Dato Factura Empleado Nombre"));
    DatoFacturaEmpleadoDireccion = a.enAplica(QStringLiteral("Dato Factura Empleado Direccion"));
    DatoFacturaEmpleadoTelefono = a.enAplica(QStringLiteral("Dato Factura Empleado Telefono"));
    DatoFacturaEmpleadoCedula = a.enAplica(QStringLiteral("Dato Factura Empleado Cedula"));
    NumeroMesaFactura = a.en1(QStringLiteral("Numero Mesa Factura"));
    ImprimeLeyendaPropinaCuentaNoCerrada = a.en1(QStringLiteral("Imprimie Leyenda Propina Cuenta No Cerrada"));
    ImprimeLeyendaPropinaCuenta = a.en1(QStringLiteral("Imprimie Leyenda Propina Cuenta"));
    ImprimeEspacioClienteCuentaNoCerrada = a.en1(QStringLiteral("Imprimie Espacio Cliente Cuenta No Cerrada"));
    ImprimeEspacioClienteCuenta = a.en1(QStringLiteral("Imprimie Espacio Cliente Cuenta"));
    HoraFactura = a.en1(QStringLiteral("Hora Factura"));
    PermanenciaFactura = a.en1(QStringLiteral("Permanencia Factura"));
    PersonasFactura = a.en1(QStringLiteral("Personas Factura"));
    NombreMeseroFactura = a.en1(QStringLiteral("Nombre Mesero Factura"));
    ResaltarTotalCuenta = a.en1(QStringLiteral("ResaltarTotal Cuenta"));
    PresentacionProductosCuenta = a.texto(QStringLiteral("Presentacion Productos Cuenta"));
    AgruparProductosCuenta = a.enAplica(QStringLiteral("Agrupar Productos Cuenta"));
    ImprimirTurno = a.en1(QStringLiteral("Imprimir Turno"));
    FacturacionLocalizador = a.en1(QStringLiteral("Facturacion Localizador"));
    FacturacionDecimales = a.en1(QStringLiteral("Facturacion Decimales"));
    MedioPagoPreCuenta = a.en1(QStringLiteral("Medio Pago PreCuenta"));

    // Orders, log-in and numbering
    ClaveAdicional = a.en1(QStringLiteral("Clave Adicional"));
    RegistroComandasAbierto = a.en1(QStringLiteral("Registro de comandas abierto"));
    PreferenciasAutomaticas = a.en1(QStringLiteral("Preferencias automaticas"));
    ValeAnulacionComandas = a.en1(QStringLiteral("Vale Anulacion Comandas"));
    DespacharComandasSinValidacion = a.en1(QStringLiteral("Despachar Comandas Sin Validacion"));
    AsignarVentasEmpleado = a.en1(QStringLiteral("Asignar Ventas A Empleado"));
    AsignaVentaMostrador = a.en1(QStringLiteral("Asigna Venta Mostrador"));
    AsignaRecomendador = a.en1(QStringLiteral("Asigna Recomendador"));
    NumeroPersonasComanda = a.apagado0(QStringLiteral("Numero Personas Comanda"));
    ComandaCodigos = a.en1(QStringLiteral("Comanda Codigos"));
    ComandaMesaVariable = a.en1(QStringLiteral("Comanda Mesa Variable"));
    ComandaSoloMostrador = a.en1(QStringLiteral("Comanda solo mostrador"));
    NumeracionServer = a.en1(QStringLiteral("Numeracion Server"));
    NumeracionCuentasAbiertas = a.en1(QStringLiteral("Numeracion Cuentas Abiertas"));
    AsignarClienteTodasCuentas = a.en1(QStringLiteral("Asignar Cliente Todas Cuentas"));
    AgruparProductosComanda = a.apagado0(QStringLiteral("Agrupar productos comanda"));

    // Closing and reports
    ImprimirConsolidadoCierre = a.en1(QStringLiteral("Imprimir Consolidado Cierre"));
    ImprimirConsolidadoCierreProductos = a.en1(QStringLiteral("Imprimir Consolidado Cierre Productos"));
    ImprimirConsolidadoCierreCategorias = a.en1(QStringLiteral("Imprimir Consolidado Cierre Categorias"));
    ImprimirConsolidadoCierreCategoriasDescuentos = a.en1(QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos"));
    ImprimirConsolidadoCierreCategoriasImpuestos = a.en1(QStringLiteral("Imprimir Consolidado Cierre Categorias Impuestos"));
    ImprimirConsolidadoCierreNegocio = a.en1(QStringLiteral("Imprimir Consolidado Cierre Negocio"));
    ImprimirConsolidadoCierreNegocioDescuentos = a.en1(QStringLiteral("Imprimir Consolidado Cierre Negocio Descuentos"));
    ImprimirConsolidadoCierreNegocioImpuestos = a.en1(QStringLiteral("Imprimir Consolidado Cierre Negocio Impuestos"));
    ImprimirConsolidadoComprasProveedores = a.en1(QStringLiteral("Imprimir Consolidado Compras Proveedores"));
    ImprimirConsolidadoCierreCompras = a.en1(QStringLiteral("Imprimir Consolidado Cierre Compras"));
    ImprimirConsolidadoCierreTerceros = a.en1(QStringLiteral("Imprimir Consolidado Cierre Terceros"));
    ImprimirConsolidadoCierreMedios = a.en1(QStringLiteral("Imprimir Consolidado Cierre Medios"));
    ImprimirConsolidadoCierreTraslados = a.en1(QStringLiteral("Imprimir Consolidado Cierre Traslados"));
    ImprimirConsolidadoCierreMesa = a.en1(QStringLiteral("Imprimir Consolidado Cierre Mesa"));
    ImprimeCuadreCaja = a.en1(QStringLiteral("Imprimir Cuadre Caja"));
    ImprimirRelacionFacturas = a.en1(QStringLiteral("Imprimir Relacion Facturas"));
    ImprimirVentaAcompanamientos = a.en1(QStringLiteral("Imprimir Venta Acompanamientos"));
    ImprimirVentasLinea = a.en1(QStringLiteral("Imprimir Ventas Linea"));
    AgrupaVentasLinea = a.en1(QStringLiteral("Agrupa Ventas Linea"));
    AgrupacionReporteFacturasMesa = a.en1(QStringLiteral("Agrupacion Reporte Facturas Mesa"));
    LiquidarComisionCierre = a.en1(QStringLiteral("Liquidar Comision Cierre"));
    JustificacionReversiones = a.en1(QStringLiteral("Justificacion Reversiones"));
    PermiteCierreParcial = a.en1(QStringLiteral("Cierre Parcial"));
    ImprimirAnulacionesCierre = a.en1(QStringLiteral("Imprimir Anulaciones Cierre"));

    // Inventory, notifications and credit
    RegistroCompletoInventario = a.en1(QStringLiteral("Registro Completo Inventario"));
    ManejoInventarioSinPresentaciones = a.en1(QStringLiteral("Manejo Inventario Sin Presentaciones"));
    NoComandaInventarioNegativo = a.en1(QStringLiteral("No Comanda Inventario Negativo"));
    DigitosSubCategoriaInv = a.entero16(QStringLiteral("Digitos SubCategoria Inv"), 1);
    DigitosCodigoInv = a.entero16(QStringLiteral("Digitos Codigo Inv"), 4);
    ImprimirNotificacionesCompras = a.en1(QStringLiteral("Imprimir Notificaciones Compras"));
    ImprimirNotificacionesEgresos = a.en1(QStringLiteral("Imprimir Notificaciones Egresos"));
    ImprimirNotificacionesCxPg = a.en1(QStringLiteral("Imprimir Notificaciones CxPg"));
    ImprimirNotificacionesCreditos = a.en1(QStringLiteral("Imprimir Notificaciones Creditos"));
    EmailCorreccionComandas = a.en1(QStringLiteral("Email Correccion Comandas"));
    EmailEntregaCaja = a.en1(QStringLiteral("Email Entrega de Caja"));
    EmailReversionFacturas = a.en1(QStringLiteral("Email Reversion Facturas"));
    FechaPagoCreditoVentas = a.en1(QStringLiteral("Fecha Pago Credito Ventas"));
    CupoCrediticioClientes = a.en1(QStringLiteral("Cupo Crediticio Clientes"));

    // Derived values
    LongitudPrefijoInv = entero<qint16>(double(a.entero16(QStringLiteral("Digitos Grupo Inv"), 1))
                                  + a.entero16(QStringLiteral("Digitos SubGrupo Inv"), 1)
                                  + a.entero16(QStringLiteral("Digitos Categoria Inv"), 1)
                                  + a.entero16(QStringLiteral("Digitos SubCategoria Inv"), 1));
    ListaMediosPago = getMediosPago(true);
    medios_pago::leidos = medios_pago::Lectura{medios_pago::base(), medios_pago::huella(ListaMediosPago)};

    HoraFelizActiva = EsVisible(QStringLiteral("Hora Feliz Aplica A"));
    HoraFelizDetalle = a.texto(QStringLiteral("Hora Feliz Aplica A"));
    // Happy hour of the working day: the day's own row (whole hours), else the general range.
    // Times are compared as texts, so both ends are kept as "HH:mm:ss"; a window that cannot be
    // read is no window.
    const QDate dia = FechaTrabajo();
    const QString filaDia = QStringLiteral("Hora Feliz Dia %1").arg(DiaSemana(dia));
    QString ventana;
    if (const auto descuentoDia = NumeroDeTexto(a.vr(filaDia))) {
        HoraFelizDescuento = *descuentoDia;
        ventana = a.texto(filaDia);
    } else {
        HoraFelizDescuento = a.numero(QStringLiteral("Hora Feliz Descuento"), 0);
        ventana = a.texto(QStringLiteral("Hora Feliz Rango"));
    }
    const int sep = ventana.indexOf(QLatin1String("**"));
    const QString inicio = sep < 0 ? QString() : HoraCompleta(ventana.left(sep));
    const QString fin = sep < 0 ? QString() : HoraCompleta(ventana.mid(sep + 2).section(QLatin1String("**"), 0, 0));
    if (inicio.isEmpty() || fin.isEmpty()) {
        HoraFelizInicio = HoraFelizFin = QStringLiteral("00:00:00");
    } else {
        HoraFelizInicio = inicio;
        HoraFelizFin = fin;
    }

    // What the subsystems keep of the settings (ticket routes...).
    std::vector<std::function<void()>> cargas;
    {
        QMutexLocker l(&variables_entorno::mutexRegistros);
        cargas = variables_entorno::cargas();
    }
    for (const auto& cargar : cargas)
        cargar();
}
