/*
 * Tests the two settings loaders, VariablesEntorno and VariablesEntorno2, which read the
 * name/value rows of the XX0100 table into the snapshot returned by ajustes(). Each test seeds
 * rows through DAO_XX0100 or plain SQL, usually into an emptied table, runs one or both loaders,
 * and then reads the snapshot. The CAMPO macro turns a settings path into a captureless lambda
 * that returns a reference, and that lambda converts to a plain function pointer. This lets long
 * tables of keys and fields drive one loop, with FijarAjuste writing through the pointer and leer
 * reading through it.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "data/DAO_XX0100.h"
#include "data/VariablesEntorno.h"
#include "orders/DAO_Comandas.h"
#include "pos_printing/RutasImpresion.h"

#include <QDir>
#include <QFile>

namespace {

// A field of the settings, to change it in a copy or read it in the current snapshot.
#define CAMPO(ruta) [](Ajustes& a) -> decltype(auto) { return (a.ruta); }
// Copies the snapshot because the accessors need a non-const Ajustes; reading through the copy
// leaves the live settings untouched and returns the field by value.
template <class T>
T leer(T& (*campo)(Ajustes&))
{
    Ajustes copia = ajustes();
    return campo(copia);
}

// Fixture over a test database: dao and the helpers write raw settings rows, and cargar turns them
// into the snapshot.
class VariablesEntornoTest : public PruebaBD {
protected:
    DAO_XX0100 dao;
    // Removes every settings row, including those the database was created with, so a phase sees
    // only what it writes and missing keys take the loaders' defaults.
    void vaciar() { Conn().comando(QStringLiteral("DELETE FROM XX0100")); }
    void poner(const QString& clave, const QString& valor) { dao.setVariable(clave, valor); }
    // Runs the first batch and then the second; some tests call just one of them to show which
    // batch reads a given key.
    void cargar()
    {
        VariablesEntorno();
        VariablesEntorno2();
    }
};

// Every on/off setting with its convention: "on 1", "on Aplica", "off 0", or the word True/False.
enum class Conv { En1, EnAplica, Apagado0 };
// One switch: its row name, the snapshot field it sets, and the text rule that turns it on.
struct Interruptor {
    const char* clave;
    bool& (*global)(Ajustes&);
    Conv conv;
};
// Walked by the convention test, so a switch added here is checked in all four phases. Apagado0
// entries are on unless their text is exactly 0.
const Interruptor interruptores[] = {
    {"Terminal Cliente", CAMPO(sucursal.TerminalCliente), Conv::En1},
    {"Servidor Uno Uno", CAMPO(sucursal.ServidorUnoUno), Conv::En1},
    {"Servidor Uno Muchos", CAMPO(sucursal.ServidorUnoMuchos), Conv::En1},
    {"Sucursal Dependiente", CAMPO(sucursal.SucursalDependiente), Conv::En1},
    {"Preguntar Copia Factura", CAMPO(impresion.PreguntarCopiaFactura), Conv::En1},
    {"Imprimir Comanda Mostrador", CAMPO(impresion.ImprimirComandaMostrador), Conv::En1},
    {"Abrir Cajon Por Pago Efectivo", CAMPO(impresion.AbrirCajonPagoEfectivo), Conv::En1},
    {"Imprimir Copia Comanda Respaldo", CAMPO(impresion.ImprimirCopiaComandaRespaldo), Conv::En1},
    {"Propina", CAMPO(propinas.PropinaActiva), Conv::EnAplica},
    {"Opcion Propina 5% y 10%", CAMPO(propinas.OpcionPropinaCincoDiez), Conv::En1},
    {"Redondear Valores", CAMPO(propinas.RedondearValores), Conv::Apagado0},
    {"Descuento", CAMPO(propinas.DescuentoPermanente), Conv::EnAplica},
    {"Actualizar Saldo Entrega", CAMPO(propinas.ActualizarSaldoEntrega), Conv::EnAplica},
    {"Dato Factura Cliente Nombre", CAMPO(facturaDatos.DatoFacturaClienteNombre), Conv::EnAplica},
    {"Dato Factura Cliente Direccion", CAMPO(facturaDatos.DatoFacturaClienteDireccion), Conv::EnAplica},
    {"Dato Factura Cliente Telefono", CAMPO(facturaDatos.DatoFacturaClienteTelefono), Conv::EnAplica},
    {"Dato Factura Cliente Cedula", CAMPO(facturaDatos.DatoFacturaClienteCedula), Conv::EnAplica},
    {"Dato Factura Empleado Nombre", CAMPO(facturaDatos.DatoFacturaEmpleadoNombre), Conv::EnAplica},
    {"Dato Factura Empleado Direccion", CAMPO(facturaDatos.DatoFacturaEmpleadoDireccion), Conv::EnAplica},
    {"Dato Factura Empleado Telefono", CAMPO(facturaDatos.DatoFacturaEmpleadoTelefono), Conv::EnAplica},
    {"Dato Factura Empleado Cedula", CAMPO(facturaDatos.DatoFacturaEmpleadoCedula), Conv::EnAplica},
    {"Numero Mesa Factura", CAMPO(facturaDatos.NumeroMesaFactura), Conv::En1},
    {"Imprimie Leyenda Propina Cuenta No Cerrada", CAMPO(facturaDatos.ImprimeLeyendaPropinaCuentaNoCerrada), Conv::En1},
    {"Imprimie Leyenda Propina Cuenta", CAMPO(facturaDatos.ImprimeLeyendaPropinaCuenta), Conv::En1},
    {"Imprimie Espacio Cliente Cuenta No Cerrada", CAMPO(facturaDatos.ImprimeEspacioClienteCuentaNoCerrada), Conv::En1},
    {"Imprimie Espacio Cliente Cuenta", CAMPO(facturaDatos.ImprimeEspacioClienteCuenta), Conv::En1},
    {"Hora Factura", CAMPO(facturaDatos.HoraFactura), Conv::En1},
    {"Permanencia Factura", CAMPO(facturaDatos.PermanenciaFactura), Conv::En1},
    {"Personas Factura", CAMPO(facturaDatos.PersonasFactura), Conv::En1},
    {"Nombre Mesero Factura", CAMPO(facturaDatos.NombreMeseroFactura), Conv::En1},
    {"ResaltarTotal Cuenta", CAMPO(facturaDatos.ResaltarTotalCuenta), Conv::En1},
    {"Agrupar Productos Cuenta", CAMPO(facturaDatos.AgruparProductosCuenta), Conv::EnAplica},
    {"Imprimir Turno", CAMPO(facturaDatos.ImprimirTurno), Conv::En1},
    {"Facturacion Localizador", CAMPO(facturaDatos.FacturacionLocalizador), Conv::En1},
    {"Facturacion Decimales", CAMPO(facturaDatos.FacturacionDecimales), Conv::En1},
    {"Medio Pago PreCuenta", CAMPO(facturaDatos.MedioPagoPreCuenta), Conv::En1},
    {"Clave Adicional", CAMPO(comandas.ClaveAdicional), Conv::En1},
    {"Registro de comandas abierto", CAMPO(comandas.RegistroComandasAbierto), Conv::En1},
    {"Preferencias automaticas", CAMPO(comandas.PreferenciasAutomaticas), Conv::En1},
    {"Vale Anulacion Comandas", CAMPO(comandas.ValeAnulacionComandas), Conv::En1},
    {"Despachar Comandas Sin Validacion", CAMPO(comandas.DespacharComandasSinValidacion), Conv::En1},
    {"Asignar Ventas A Empleado", CAMPO(comandas.AsignarVentasEmpleado), Conv::En1},
    {"Asigna Venta Mostrador", CAMPO(comandas.AsignaVentaMostrador), Conv::En1},
    {"Asigna Recomendador", CAMPO(comandas.AsignaRecomendador), Conv::En1},
    {"Numero Personas Comanda", CAMPO(comandas.NumeroPersonasComanda), Conv::Apagado0},
    {"Comanda Codigos", CAMPO(comandas.ComandaCodigos), Conv::En1},
    {"Comanda Mesa Variable", CAMPO(comandas.ComandaMesaVariable), Conv::En1},
    {"Comanda solo mostrador", CAMPO(comandas.ComandaSoloMostrador), Conv::En1},
    {"Numeracion Server", CAMPO(comandas.NumeracionServer), Conv::En1},
    {"Numeracion Cuentas Abiertas", CAMPO(comandas.NumeracionCuentasAbiertas), Conv::En1},
    {"Asignar Cliente Todas Cuentas", CAMPO(comandas.AsignarClienteTodasCuentas), Conv::En1},
    {"Agrupar productos comanda", CAMPO(comandas.AgruparProductosComanda), Conv::Apagado0},
    {"Imprimir Consolidado Cierre", CAMPO(cierre.ImprimirConsolidadoCierre), Conv::En1},
    {"Imprimir Consolidado Cierre Productos", CAMPO(cierre.ImprimirConsolidadoCierreProductos), Conv::En1},
    {"Imprimir Consolidado Cierre Categorias", CAMPO(cierre.ImprimirConsolidadoCierreCategorias), Conv::En1},
    {"Imprimir Consolidado Cierre Categorias Descuentos", CAMPO(cierre.ImprimirConsolidadoCierreCategoriasDescuentos), Conv::En1},
    {"Imprimir Consolidado Cierre Categorias Impuestos", CAMPO(cierre.ImprimirConsolidadoCierreCategoriasImpuestos), Conv::En1},
    {"Imprimir Consolidado Cierre Negocio", CAMPO(cierre.ImprimirConsolidadoCierreNegocio), Conv::En1},
    {"Imprimir Consolidado Cierre Negocio Descuentos", CAMPO(cierre.ImprimirConsolidadoCierreNegocioDescuentos), Conv::En1},
    {"Imprimir Consolidado Cierre Negocio Impuestos", CAMPO(cierre.ImprimirConsolidadoCierreNegocioImpuestos), Conv::En1},
    {"Imprimir Consolidado Compras Proveedores", CAMPO(cierre.ImprimirConsolidadoComprasProveedores), Conv::En1},
    {"Imprimir Consolidado Cierre Compras", CAMPO(cierre.ImprimirConsolidadoCierreCompras), Conv::En1},
    {"Imprimir Consolidado Cierre Terceros", CAMPO(cierre.ImprimirConsolidadoCierreTerceros), Conv::En1},
    {"Imprimir Consolidado Cierre Medios", CAMPO(cierre.ImprimirConsolidadoCierreMedios), Conv::En1},
    {"Imprimir Consolidado Cierre Traslados", CAMPO(cierre.ImprimirConsolidadoCierreTraslados), Conv::En1},
    {"Imprimir Consolidado Cierre Mesa", CAMPO(cierre.ImprimirConsolidadoCierreMesa), Conv::En1},
    {"Imprimir Cuadre Caja", CAMPO(cierre.ImprimeCuadreCaja), Conv::En1},
    {"Imprimir Relacion Facturas", CAMPO(cierre.ImprimirRelacionFacturas), Conv::En1},
    {"Imprimir Ventas Linea", CAMPO(cierre.ImprimirVentasLinea), Conv::En1},
    {"Agrupa Ventas Linea", CAMPO(cierre.AgrupaVentasLinea), Conv::En1},
    {"Agrupacion Reporte Facturas Mesa", CAMPO(cierre.AgrupacionReporteFacturasMesa), Conv::En1},
    {"Liquidar Comision Cierre", CAMPO(cierre.LiquidarComisionCierre), Conv::En1},
    {"Justificacion Reversiones", CAMPO(cierre.JustificacionReversiones), Conv::En1},
    {"Cierre Parcial", CAMPO(cierre.PermiteCierreParcial), Conv::En1},
    {"Imprimir Anulaciones Cierre", CAMPO(cierre.ImprimirAnulacionesCierre), Conv::En1},
    {"Registro Completo Inventario", CAMPO(inventario.RegistroCompletoInventario), Conv::En1},
    {"Manejo Inventario Sin Presentaciones", CAMPO(inventario.ManejoInventarioSinPresentaciones), Conv::En1},
    {"No Comanda Inventario Negativo", CAMPO(inventario.NoComandaInventarioNegativo), Conv::En1},
    {"Imprimir Notificaciones Compras", CAMPO(notificaciones.ImprimirNotificacionesCompras), Conv::En1},
    {"Imprimir Notificaciones Egresos", CAMPO(notificaciones.ImprimirNotificacionesEgresos), Conv::En1},
    {"Imprimir Notificaciones CxPg", CAMPO(notificaciones.ImprimirNotificacionesCxPg), Conv::En1},
    {"Imprimir Notificaciones Creditos", CAMPO(notificaciones.ImprimirNotificacionesCreditos), Conv::En1},
    {"Email Correccion Comandas", CAMPO(notificaciones.EmailCorreccionComandas), Conv::En1},
    {"Email Entrega de Caja", CAMPO(notificaciones.EmailEntregaCaja), Conv::En1},
    {"Email Reversion Facturas", CAMPO(notificaciones.EmailReversionFacturas), Conv::En1},
    {"Fecha Pago Credito Ventas", CAMPO(creditos.FechaPagoCreditoVentas), Conv::En1},
    {"Cupo Crediticio Clientes", CAMPO(creditos.CupoCrediticioClientes), Conv::En1},
};
// A setting held in the snapshot as the text True or False rather than a bool; it is written with
// the En1 texts.
struct Palabra {
    const char* clave;
    QString& (*global)(Ajustes&);
};
const Palabra palabras[] = {
    {"Imprimir Recibo de Pago", CAMPO(impresion.ImprimirReciboPago)},
    {"Propina Antes Imprimir", CAMPO(propinas.PropinaAntesImprimir)},
    {"Propina Mostrador", CAMPO(propinas.PropinaMostrador)},
};

// The three edges of each convention: no row, a text of the other convention, the "on" text.
TEST_P(VariablesEntornoTest, EveryOnOffSettingKeepsItsConvention)
{
    // One phase: its label, the text written under each convention (a null text means no row) and
    // the value each convention must load.
    struct Fase {
        const char* nombre;
        QString en1, enAplica, apagado0;        // texts written, per convention
        bool esperado1, esperadoAplica, esperado0;
    };
    // Trace: with no rows, En1 and EnAplica switches are off and Apagado0 ones are on. Aplica on
    // an En1 key or 1 on an EnAplica key turns nothing on. A leading space, lowercase aplica or 0
    // with a trailing space count as other text. Only the exact texts 1, Aplica and 0 flip all
    // three.
    const Fase fases[] = {
        {"sin fila", {}, {}, {}, false, false, true},
        {"otra convencion", QStringLiteral("Aplica"), QStringLiteral("1"), QStringLiteral("No Aplica"), false, false, true},
        {"casi", QStringLiteral(" 1"), QStringLiteral("aplica"), QStringLiteral("0 "), false, false, true},
        {"encendido", QStringLiteral("1"), QStringLiteral("Aplica"), QStringLiteral("0"), true, true, false},
    };
    for (const auto& f : fases) {
        vaciar();
        for (const auto& i : interruptores) {
            // Picks this switch's text by its convention.
            const QString t = i.conv == Conv::En1 ? f.en1 : i.conv == Conv::EnAplica ? f.enAplica : f.apagado0;
            // Uses isNull rather than isEmpty, because the phase without rows uses
            // default-constructed texts to mean that no row is written at all.
            if (!t.isNull())
                poner(QString::fromUtf8(i.clave), t);
        }
        // Word settings and Imprimir Venta Acompanamientos get the En1 text, so they load True or
        // true only in the encendido phase.
        for (const auto& p : palabras)
            if (!f.en1.isNull())
                poner(QString::fromUtf8(p.clave), f.en1);
        if (!f.en1.isNull())
            poner(QStringLiteral("Imprimir Venta Acompanamientos"), f.en1);
        // Start from the opposite of what the load must give, so that a key it misses shows.
        for (const auto& i : interruptores)
            FijarAjuste([&](Ajustes& a) { i.global(a) = !(i.conv == Conv::En1 ? f.esperado1 : i.conv == Conv::EnAplica ? f.esperadoAplica : f.esperado0); });
        // Both loaders run, so a switch read by either batch is covered.
        cargar();
        for (const auto& i : interruptores) {
            const bool esperado = i.conv == Conv::En1 ? f.esperado1 : i.conv == Conv::EnAplica ? f.esperadoAplica : f.esperado0;
            EXPECT_EQ(leer(i.global), esperado) << f.nombre << ": " << i.clave;
        }
        for (const auto& p : palabras)
            EXPECT_EQ(leer(p.global), f.esperado1 ? QStringLiteral("True") : QStringLiteral("False")) << f.nombre << ": " << p.clave;
        // This setting is a QVariant, so the bool is wrapped; a loader that left it invalid would
        // fail even in the off phases.
        EXPECT_EQ(ajustes().cierre.ImprimirVentaAcompanamientos, QVariant(f.esperado1)) << f.nombre;
    }
}

TEST_P(VariablesEntornoTest, NumbersTakeTheirDefaultWhenNotNumeric)
{
    // A numeric setting: its row name, a getter over the live snapshot, and the value it takes
    // when the text is not a number.
    struct Numero {
        const char* clave;
        std::function<double()> global;
        double siNo;
    };
    const Numero numeros[] = {
        {"Numero Copias Facturas", [] { return ajustes().impresion.NumeroCopiasFacturas; }, 1},
        {"Numero De Comandas", [] { return ajustes().impresion.NumeroDeComandas; }, 0},
        {"Servicio", [] { return ajustes().propinas.PorcentajeServicio; }, 0},
        {"Valor Descuento", [] { return ajustes().propinas.ValorDescuento; }, 0},
        {"Valor Domicilio", [] { return ajustes().propinas.ValorDomicilio; }, 3000},
        {"Digitos SubCategoria Inv", [] { return ajustes().inventario.DigitosSubCategoriaInv; }, 1},
        {"Digitos Codigo Inv", [] { return ajustes().inventario.DigitosCodigoInv; }, 4},
        {"Modo Funcionamiento", [] { return ajustes().identidad.ModoFuncionamiento; }, 0},
    };
    // Runs parallel to numeros, in the same order and length; true marks a setting loaded as an
    // integer. Integers round halves to even, so 2,5 gives 2 and 3.5 gives 4, while doubles keep
    // 2.5 and 3.5; a comma reads as a decimal point.
    const bool entero[] = {true, true, true, false, false, true, true, true};
    struct Caso { QString texto; double comoEntero, comoDoble; bool numerico; };
    // A null text and letters fall back to each setting's own default; the spaces around 12 do not
    // stop it from counting as numeric.
    const Caso casos[] = {
        {QString(), 0, 0, false},
        {QStringLiteral("letras"), 0, 0, false},
        {QStringLiteral("7"), 7, 7, true},
        {QStringLiteral("2,5"), 2, 2.5, true},
        {QStringLiteral("3.5"), 4, 3.5, true},
        {QStringLiteral(" 12 "), 12, 12, true},
    };
    for (const auto& c : casos) {
        // Every number key gets the same text in one round, and all are then checked against that
        // text's expected reading.
        vaciar();
        for (const auto& n : numeros)
            poner(QString::fromUtf8(n.clave), c.texto);
        cargar();
        for (size_t i = 0; i < std::size(numeros); ++i) {
            // The default when the text is not numeric, otherwise the integer or double reading
            // for this setting.
            const double esperado = !c.numerico ? numeros[i].siNo : entero[i] ? c.comoEntero : c.comoDoble;
            EXPECT_EQ(numeros[i].global(), esperado) << numeros[i].clave << " = '" << c.texto.toStdString() << "'";
        }
    }
    // Written over the last round's rows without clearing; 99999 does not fit the setting's 16-bit
    // range, so it is held at 32767.
    poner(QStringLiteral("Numero De Comandas"), QStringLiteral("99999"));
    cargar();
    EXPECT_EQ(ajustes().impresion.NumeroDeComandas, 32767) << "held within its 16-bit range";
}

// Missing rows must reset their settings rather than keep earlier values, and the invoice names
// follow the regime row unless their own row is set.
TEST_P(VariablesEntornoTest, EmptyTableGivesEveryMissingRowValue)
{
    vaciar();
    // The one row present, so the test also shows that an existing row is read while every other
    // key is missing.
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                   {QStringLiteral("Valor Descuento"), QStringLiteral("7")});
    // A stale name set before loading, which the loader must replace with the empty default.
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("viejo"); });
    cargar();
    EXPECT_EQ(ajustes().identidad.NombreEstablecimiento, QString());
    EXPECT_EQ(ajustes().sucursal.ClaveSucursal, QString());
    EXPECT_EQ(ajustes().sucursal.NombreSucursal, QString());
    // With no Precio rows, the first five list names take fixed defaults and the sixth is empty.
    EXPECT_EQ(ajustes().precios.NombresListasPrecio, (QStringList{QStringLiteral("Precio Base"), QStringLiteral("Precio 1"), QStringLiteral("Precio 2"),
                                                QStringLiteral("Precio 3"), QStringLiteral("Precio 4"), QString()}));
    EXPECT_EQ(ajustes().propinas.ValorDescuento, 7);
    EXPECT_EQ(ajustes().impresion.TituloVendedor, QStringLiteral("Mesero"));
    EXPECT_EQ(ajustes().propinas.ConceptoDomicilio, QStringLiteral("Domicilio"));
    // The prefix length when no digit rows exist.
    EXPECT_EQ(ajustes().inventario.LongitudPrefijoInv, 4);
    EXPECT_EQ(ajustes().horaFeliz.HoraFelizInicio, QStringLiteral("00:00:00"));
    EXPECT_EQ(ajustes().horaFeliz.HoraFelizFin, QStringLiteral("00:00:00"));
    EXPECT_EQ(ajustes().horaFeliz.HoraFelizDescuento, 0);
    EXPECT_EQ(ajustes().impresion.NombreFacturaNoCerrada, QStringLiteral("Pre Boleto Fiscal"));
    EXPECT_EQ(ajustes().impresion.NombreFacturaCerrada, QStringLiteral("Boleto Fiscal"));
    EXPECT_EQ(ajustes().impresion.EncabezadoFactura, QString());
    // Without means-of-payment rows, the list still holds one entry, and its description is empty.
    ASSERT_EQ(ajustes().medios.ListaMediosPago.size(), 1);
    EXPECT_EQ(ajustes().medios.ListaMediosPago[0].Descripcion, QString());

    // The regime Comun switches both default invoice names.
    poner(QStringLiteral("Regimen"), QStringLiteral("Comun"));
    cargar();
    EXPECT_EQ(ajustes().impresion.NombreFacturaNoCerrada, QStringLiteral("Pre Factura"));
    EXPECT_EQ(ajustes().impresion.NombreFacturaCerrada, QStringLiteral("Factura"));
    // An explicit closed-invoice name takes precedence over the regime's default.
    poner(QStringLiteral("Nombre factura cerrada"), QStringLiteral("Factura de Venta"));
    poner(QStringLiteral("Regimen"), QStringLiteral("COMUN"));
    cargar();
    EXPECT_EQ(ajustes().impresion.NombreFacturaCerrada, QStringLiteral("Factura de Venta"));
    EXPECT_EQ(ajustes().impresion.NombreFacturaNoCerrada, QStringLiteral("Pre Boleto Fiscal")) << "the regime compares exactly";
}

// Unlike the other tests, the table is not cleared: the loaders run over the rows and control
// record of a freshly created database.
TEST_P(VariablesEntornoTest, NewDatabaseLoadsBothBatches)
{
    // A new database: the control row's working date, cash and the means of the program's flows.
    cargar();
    // The working date text must equal the first ten characters, the date part, of the control
    // row's Fecha.
    EXPECT_EQ(FechaTrabajoTexto(), Conn().Query(QStringLiteral("SELECT Fecha FROM RegistroControl")).Texto(QStringLiteral("Fecha")).left(10));
    QStringList medios;
    for (const RegistroMedioPago& m : ajustes().medios.ListaMediosPago)
        medios << m.Descripcion;
    EXPECT_EQ(medios, (QStringList{QStringLiteral("Efectivo"), QStringLiteral("Credito"), QStringLiteral("Reservas"), QStringLiteral("Cortesia")}));
    // Exactly one business printer entry, with an empty name.
    ASSERT_EQ(ImpresorasNegocio.size(), 1);
    EXPECT_EQ(ImpresorasNegocio[0].Nom, QString());
}

// Text settings are copied as stored: each key must read back its own name in guillemets, which
// shows the row reached the right field. Clave is listed twice because one row feeds both the
// branch key and its copy.
TEST_P(VariablesEntornoTest, FirstBatchCopiesTheIdentityAndBranch)
{
    struct Texto {
        const char* clave;
        QString& (*global)(Ajustes&);
    };
    const Texto textos[] = {
        {"Nombre Representante Legal", CAMPO(identidad.NombreRepresentanteLegal)},
        {"Apellido 1 Representante Legal", CAMPO(identidad.Apellido1RepresentanteLegal)},
        {"Apellido 2 Representante Legal", CAMPO(identidad.Apellido2RepresentanteLegal)},
        {"Nombre Establecimiento", CAMPO(identidad.NombreEstablecimiento)},
        {"Actividad Economica", CAMPO(identidad.ActividadEconomica)},
        {"Nit", CAMPO(identidad.NitEstablecimiento)},
        {"Factura Prefijo", CAMPO(facturacion.FacturaPrefijo)},
        {"Numero Identificacion", CAMPO(identidad.NumeroIdentificacionEstablecimiento)},
        {"Resolucion Dian Facturacion", CAMPO(facturacion.ResolucionDianFacturacion)},
        {"Resolucion Dian Fecha", CAMPO(facturacion.ResolucionDianFecha)},
        {"Factura Inicial", CAMPO(facturacion.FacturaInicial)},
        {"Factura Final", CAMPO(facturacion.FacturaFinal)},
        {"Regimen", CAMPO(identidad.RegimenEstablecimiento)},
        {"Codigo Actividad Economica", CAMPO(identidad.CodigoActividadEconomica)},
        {"Direccion", CAMPO(identidad.DireccionEstablecimiento)},
        {"Telefono 1", CAMPO(identidad.TelefonoEstablecimiento1)},
        {"Telefono 2", CAMPO(identidad.TelefonoEstablecimiento2)},
        {"Clave", CAMPO(sucursal.ClaveSucursal)},
        {"Clave", CAMPO(sucursal.ClaveSucursalCopia)},
        {"Imprimir al grabar", CAMPO(sucursal.ImprimirAlGrabar)},
        {"Codigo Sucursales y Agencias", CAMPO(sucursal.CodigoSucursal)},
        {"Nombre Sincronizador", CAMPO(sucursal.NombreSincronizador)},
        {"Codigo Servidor", CAMPO(sucursal.CodigoServidor)},
        {"Imprimir Comanda", CAMPO(impresion.ImprimirComanda)},
        {"Imprimir Factura En", CAMPO(impresion.ImprimirFacturaEn)},
        {"Marca Impresora", CAMPO(impresion.MarcaImpresora)},
        {"Imprimir Remision En", CAMPO(impresion.ImprimirRemisionEn)},
        {"Imprimir Comanda En", CAMPO(impresion.ImprimirComandaEn)},
        {"Tamaño de Factura", CAMPO(impresion.TamanoFactura)},
        {"Nombre factura no cerrada", CAMPO(impresion.NombreFacturaNoCerrada)},
        {"Nombre factura cerrada", CAMPO(impresion.NombreFacturaCerrada)},
        {"Titulo del Vendedor", CAMPO(impresion.TituloVendedor)},
        {"Presentacion Productos Cuenta", CAMPO(facturaDatos.PresentacionProductosCuenta)},
        {"Concepto Domicilio", CAMPO(propinas.ConceptoDomicilio)},
    };
    // A new till seeds the tables' tickets; here it is written as the others are.
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = 'Imprimir Comanda'"));
    // Only keys with no text yet are written. Since every key is expected back in guillemets, each
    // must start empty or absent, which the delete above ensures for Imprimir Comanda.
    for (const auto& t : textos)
        if (dao.getVariable(QString::fromUtf8(t.clave)).isEmpty())
            // Written in small letters: the name still finds its setting.
            poner(QString::fromUtf8(t.clave).toLower(), QStringLiteral("«") + QString::fromUtf8(t.clave) + QStringLiteral("»"));
    // A second row whose name differs from the lowercase nit row only in case; the expectation for
    // Nit below requires the loader to keep «Nit», not this value.
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                   {QStringLiteral("NIT"), QStringLiteral("segunda fila")});
    // A branch row keyed by the branch code and Clave texts written above; NombreSucursal must
    // come from its Nombre.
    Conn().comando(QStringLiteral("INSERT INTO SUCYAGEN (IdSyA, Nombre, idCliente) VALUES (?, ?, ?)"),
                   {QStringLiteral("«Codigo Sucursales y Agencias»"), QStringLiteral("Sede Norte"), QStringLiteral("«Clave»")});
    cargar();
    for (const auto& t : textos)
        EXPECT_EQ(leer(t.global), QStringLiteral("«") + QString::fromUtf8(t.clave) + QStringLiteral("»")) << t.clave;
    EXPECT_EQ(ajustes().sucursal.NombreSucursal, QStringLiteral("Sede Norte"));

    struct Modo { QString texto; int esperado; };
    // Only VariablesEntorno runs here, so the first batch is the one that reads Modo
    // Funcionamiento; halves round to even, and a null or non-numeric text gives 0.
    for (const auto& m : {Modo{QStringLiteral("4"), 4}, Modo{QStringLiteral("cuatro"), 0}, Modo{QStringLiteral("2.5"), 2},
                          Modo{QStringLiteral("3.5"), 4}, Modo{QString(), 0}}) {
        poner(QStringLiteral("Modo Funcionamiento"), m.texto);
        VariablesEntorno();
        EXPECT_EQ(ajustes().identidad.ModoFuncionamiento, m.esperado) << m.texto.toStdString();
    }
}

// A path is stored with its first fifty characters as the value and the rest as the second value,
// and the loader must join the two.
TEST_P(VariablesEntornoTest, PathsContinueInTheSecondValue)
{
    const QString ruta = QStringLiteral("/opt/programas/soporte remoto/versión 15/bin/") + QStringLiteral("teamviewer-lanzador");
    // Reading the path back whole shows the two halves are joined with nothing between them.
    dao.setVariable(QStringLiteral("Direccion TeamViewer"), ruta.left(50), ruta.mid(50));
    dao.setVariable(QStringLiteral("Direccion Wamp"), QStringLiteral("/srv/web/iniciar"));   // Vr keeps a single space
    VariablesEntorno();
    EXPECT_EQ(ajustes().soporte.RutaTeamViewer, ruta);
    EXPECT_EQ(ajustes().soporte.RutaWamp, QStringLiteral("/srv/web/iniciar"));

    const QString a = bd->Carpeta() + QStringLiteral("/a/teamviewer");
    const QString b = bd->Carpeta() + QStringLiteral("/b/teamviewer");
    // Only b's folder is made, and only b is created, as an empty file, so a stays absent.
    QDir().mkpath(bd->Carpeta() + QStringLiteral("/b"));
    QFile f(b);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The first candidate that exists is returned, and an empty text when none does.
    EXPECT_EQ(PrimeraRutaExistente({a, b}), b);
    EXPECT_EQ(PrimeraRutaExistente({a}), QString());
}

TEST_P(VariablesEntornoTest, LongValuesAndListsReachTheirGlobals)
{
    // Accented letters and a long dash, repeated four times, stored through the long-value path.
    const QString encabezado = QStringLiteral("Asadero La Ñapa — Régimen Común ").repeated(4);
    dao.setLongVariable(QStringLiteral("Encabezado de Factura"), encabezado);
    dao.setLongVariable(QStringLiteral("Pie de PreFactura"), QStringLiteral("Propina voluntaria"));
    dao.setVariable(QStringLiteral("Precio0"), QStringLiteral("Carta"));
    dao.setVariable(QStringLiteral("Precio1"), QStringLiteral("Domicilios"));
    dao.setVariable(QStringLiteral("Digitos Grupo Inv"), QStringLiteral("2"));
    dao.setVariable(QStringLiteral("Digitos Categoria Inv"), QStringLiteral("3"));
    cargar();
    EXPECT_EQ(ajustes().impresion.EncabezadoFactura, encabezado);
    EXPECT_EQ(ajustes().impresion.PiePreFactura, QStringLiteral("Propina voluntaria"));
    // Pie de Factura has no row here, so its field stays empty.
    EXPECT_EQ(ajustes().impresion.PieFactura, QString());
    // Precio0 and Precio1 fill the first two list names, and the third comes out empty.
    EXPECT_EQ(ajustes().precios.NombresListasPrecio.mid(0, 3), (QStringList{QStringLiteral("Carta"), QStringLiteral("Domicilios"), QString()}));
    // Derived from the digit rows: with group 2 and category 3 the prefix length loads as 7,
    // against 4 when no digit row exists.
    EXPECT_EQ(ajustes().inventario.LongitudPrefijoInv, 7);
}

// Happy hour for the working date: a row for that weekday with a numeric discount wins; otherwise
// the general range and discount rows apply, and without them everything is zero.
TEST_P(VariablesEntornoTest, HappyHourOfTheWorkingDay)
{
    // The first batch loads once; inside the loop only the second batch reruns, after the working
    // date is set.
    VariablesEntorno();
    struct Caso {
        QDate fecha;
        QString filaDia, ventanaDia, descuentoDia, rango, descuento;
        QString inicio, fin;
        double esperado;
    };
    // Windows are written as start**end; bare hours such as 18**20 become 18:00:00 and 20:00:00.
    const Caso casos[] = {
        // Saturday 2024-03-16 is day 7.
        {QDate(2024, 3, 16), QStringLiteral("Hora Feliz Dia 7"), QStringLiteral("18**20"), QStringLiteral("15"), {}, {},
         QStringLiteral("18:00:00"), QStringLiteral("20:00:00"), 15},
        // The day row is for another day: the general range, as stored.
        {QDate(2024, 3, 17), QStringLiteral("Hora Feliz Dia 7"), QStringLiteral("18**20"), QStringLiteral("15"),
         QStringLiteral("17:00:00**19:00:00"), QStringLiteral("10"), QStringLiteral("17:00:00"), QStringLiteral("19:00:00"), 10},
        // Hours of one digit are padded, or "9:00:00" would sort after "11:00:00" and the window
        // would run from midnight.
        {QDate(2024, 3, 16), QStringLiteral("Hora Feliz Dia 7"), QStringLiteral("9**11"), QStringLiteral("20"), {}, {},
         QStringLiteral("09:00:00"), QStringLiteral("11:00:00"), 20},
        {QDate(2024, 3, 17), QStringLiteral("Hora Feliz Dia 7"), QStringLiteral("18**20"), QStringLiteral("15"),
         QStringLiteral("9:30:00**11:00"), QStringLiteral("10"), QStringLiteral("09:30:00"), QStringLiteral("11:00:00"), 10},
        // A day row without a numeric discount does not count.
        {QDate(2024, 3, 17), QStringLiteral("Hora Feliz Dia 1"), QStringLiteral("18**20"), QStringLiteral("x"), {}, {},
         QStringLiteral("00:00:00"), QStringLiteral("00:00:00"), 0},
    };
    for (const auto& c : casos) {
        vaciar();
        // The weekday row holds the window as its value and the discount as its second value.
        dao.setVariable(c.filaDia, c.ventanaDia, c.descuentoDia);
        if (!c.rango.isEmpty())
            poner(QStringLiteral("Hora Feliz Rango"), c.rango);
        if (!c.descuento.isEmpty())
            poner(QStringLiteral("Hora Feliz Descuento"), c.descuento);
        // The second batch takes the weekday from this working date, so the date must be set
        // before it runs.
        PonerFechaTrabajo(c.fecha);
        VariablesEntorno2();
        EXPECT_EQ(ajustes().horaFeliz.HoraFelizInicio, c.inicio) << c.fecha.toString().toStdString();
        EXPECT_EQ(ajustes().horaFeliz.HoraFelizFin, c.fin) << c.fecha.toString().toStdString();
        EXPECT_EQ(ajustes().horaFeliz.HoraFelizDescuento, c.esperado) << c.fecha.toString().toStdString();
    }
    // The switch is the visible flag of the description's row; no row, no happy hour.
    EXPECT_FALSE(ajustes().horaFeliz.HoraFelizActiva);
    // Without a visible Hora Feliz Aplica A row, the detail text is empty too.
    EXPECT_TRUE(ajustes().horaFeliz.HoraFelizDetalle.isEmpty());
    poner(QStringLiteral("Hora Feliz Aplica A"), QStringLiteral("Cocteles"));
    // Set through the lowercase name; once the flag is visible, happy hour turns on and the row's
    // text becomes the detail.
    dao.SetVisible(QStringLiteral("hora feliz aplica a"), true);
    VariablesEntorno2();
    EXPECT_TRUE(ajustes().horaFeliz.HoraFelizActiva);
    EXPECT_EQ(ajustes().horaFeliz.HoraFelizDetalle, QStringLiteral("Cocteles"));
}

INSTANCIAR_MOTORES(VariablesEntornoTest);

} // namespace
