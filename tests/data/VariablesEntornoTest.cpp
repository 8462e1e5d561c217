#include "BaseDatosPrueba.h"
#include "data/DAO_XX0100.h"
#include "data/VariablesEntorno.h"
#include "orders/DAO_Comandas.h"
#include "pos_printing/RutasImpresion.h"

#include <QDir>
#include <QFile>

namespace {

class VariablesEntornoTest : public PruebaBD {
protected:
    DAO_XX0100 dao;
    void vaciar() { Conn().comando(QStringLiteral("DELETE FROM XX0100")); }
    void poner(const QString& clave, const QString& valor) { dao.setVariable(clave, valor); }
    void cargar()
    {
        VariablesEntorno();
        VariablesEntorno2();
    }
};

// Every on/off setting with its convention: "on 1", "on Aplica", "off 0", or the word True/False.
enum class Conv { En1, EnAplica, Apagado0 };
struct Interruptor {
    const char* clave;
    bool* global;
    Conv conv;
};
const Interruptor interruptores[] = {
    {"Terminal Cliente", &TerminalCliente, Conv::En1},
    {"Servidor Uno Uno", &ServidorUnoUno, Conv::En1},
    {"Servidor Uno Muchos", &ServidorUnoMuchos, Conv::En1},
    {"Sucursal Dependiente", &SucursalDependiente, Conv::En1},
    {"Preguntar Copia Factura", &PreguntarCopiaFactura, Conv::En1},
    {"Imprimir Comanda Mostrador", &ImprimirComandaMostrador, Conv::En1},
    {"Abrir Cajon Por Pago Efectivo", &AbrirCajonPagoEfectivo, Conv::En1},
    {"Imprimir Copia Comanda Respaldo", &ImprimirCopiaComandaRespaldo, Conv::En1},
    {"Propina", &PropinaActiva, Conv::EnAplica},
    {"Opcion Propina 5% y 10%", &OpcionPropinaCincoDiez, Conv::En1},
    {"Redondear Valores", &RedondearValores, Conv::Apagado0},
    {"Descuento", &DescuentoPermanente, Conv::EnAplica},
    {"Actualizar Saldo Entrega", &ActualizarSaldoEntrega, Conv::EnAplica},
    {"Dato Factura Cliente Nombre", &DatoFacturaClienteNombre, Conv::EnAplica},
    {"Dato Factura Cliente Direccion", &DatoFacturaClienteDireccion, Conv::EnAplica},
    {"Dato Factura Cliente Telefono", &DatoFacturaClienteTelefono, Conv::EnAplica},
    {"Dato Factura Cliente Cedula", &DatoFacturaClienteCedula, Conv::EnAplica},
    {"Dato Factura Empleado Nombre", &DatoFacturaEmpleadoNombre, Conv::EnAplica},
    {"Dato Factura Empleado Direccion", &DatoFacturaEmpleadoDireccion, Conv::EnAplica},
    {"Dato Factura Empleado Telefono", &DatoFacturaEmpleadoTelefono, Conv::EnAplica},
    {"Dato Factura Empleado Cedula", &DatoFacturaEmpleadoCedula, Conv::EnAplica},
    {"Numero Mesa Factura", &NumeroMesaFactura, Conv::En1},
    {"Imprimie Leyenda Propina Cuenta No Cerrada", &ImprimeLeyendaPropinaCuentaNoCerrada, Conv::En1},
    {"Imprimie Leyenda Propina Cuenta", &ImprimeLeyendaPropinaCuenta, Conv::En1},
    {"Imprimie Espacio Cliente Cuenta No Cerrada", &ImprimeEspacioClienteCuentaNoCerrada, Conv::En1},
    {"Imprimie Espacio Cliente Cuenta", &ImprimeEspacioClienteCuenta, Conv::En1},
    {"Hora Factura", &HoraFactura, Conv::En1},
    {"Permanencia Factura", &PermanenciaFactura, Conv::En1},
    {"Personas Factura", &PersonasFactura, Conv::En1},
    {"Nombre Mesero Factura", &NombreMeseroFactura, Conv::En1},
    {"ResaltarTotal Cuenta", &ResaltarTotalCuenta, Conv::En1},
    {"Agrupar Productos Cuenta", &AgruparProductosCuenta, Conv::EnAplica},
    {"Imprimir Turno", &ImprimirTurno, Conv::En1},
    {"Facturacion Localizador", &FacturacionLocalizador, Conv::En1},
    {"Facturacion Decimales", &FacturacionDecimales, Conv::En1},
    {"Medio Pago PreCuenta", &MedioPagoPreCuenta, Conv::En1},
    {"Clave Adicional", &ClaveAdicional, Conv::En1},
    {"Registro de comandas abierto", &RegistroComandasAbierto, Conv::En1},
    {"Preferencias automaticas", &PreferenciasAutomaticas, Conv::En1},
    {"Vale Anulacion Comandas", &ValeAnulacionComandas, Conv::En1},
    {"Despachar Comandas Sin Validacion", &DespacharComandasSinValidacion, Conv::En1},
    {"Asignar Ventas A Empleado", &AsignarVentasEmpleado, Conv::En1},
    {"Asigna Venta Mostrador", &AsignaVentaMostrador, Conv::En1},
    {"Asigna Recomendador", &AsignaRecomendador, Conv::En1},
    {"Numero Personas Comanda", &NumeroPersonasComanda, Conv::Apagado0},
    {"Comanda Codigos", &ComandaCodigos, Conv::En1},
    {"Comanda Mesa Variable", &ComandaMesaVariable, Conv::En1},
    {"Comanda solo mostrador", &ComandaSoloMostrador, Conv::En1},
    {"Numeracion Server", &NumeracionServer, Conv::En1},
    {"Numeracion Cuentas Abiertas", &NumeracionCuentasAbiertas, Conv::En1},
    {"Asignar Cliente Todas Cuentas", &AsignarClienteTodasCuentas, Conv::En1},
    {"Agrupar productos comanda", &AgruparProductosComanda, Conv::Apagado0},
    {"Imprimir Consolidado Cierre", &ImprimirConsolidadoCierre, Conv::En1},
    {"Imprimir Consolidado Cierre Productos", &ImprimirConsolidadoCierreProductos, Conv::En1},
    {"Imprimir Consolidado Cierre Categorias", &ImprimirConsolidadoCierreCategorias, Conv::En1},
    {"Imprimir Consolidado Cierre Categorias Descuentos", &ImprimirConsolidadoCierreCategoriasDescuentos, Conv::En1},
    {"Imprimir Consolidado Cierre Categorias Impuestos", &ImprimirConsolidadoCierreCategoriasImpuestos, Conv::En1},
    {"Imprimir Consolidado Cierre Negocio", &ImprimirConsolidadoCierreNegocio, Conv::En1},
    {"Imprimir Consolidado Cierre Negocio Descuentos", &ImprimirConsolidadoCierreNegocioDescuentos, Conv::En1},
    {"Imprimir Consolidado Cierre Negocio Impuestos", &ImprimirConsolidadoCierreNegocioImpuestos, Conv::En1},
    {"Imprimir Consolidado Compras Proveedores", &ImprimirConsolidadoComprasProveedores, Conv::En1},
    {"Imprimir Consolidado Cierre Compras", &ImprimirConsolidadoCierreCompras, Conv::En1},
    {"Imprimir Consolidado Cierre Terceros", &ImprimirConsolidadoCierreTerceros, Conv::En1},
    {"Imprimir Consolidado Cierre Medios", &ImprimirConsolidadoCierreMedios, Conv::En1},
    {"Imprimir Consolidado Cierre Traslados", &ImprimirConsolidadoCierreTraslados, Conv::En1},
    {"Imprimir Consolidado Cierre Mesa", &ImprimirConsolidadoCierreMesa, Conv::En1},
    {"Imprimir Cuadre Caja", &ImprimeCuadreCaja, Conv::En1},
    {"Imprimir Relacion Facturas", &ImprimirRelacionFacturas, Conv::En1},
    {"Imprimir Ventas Linea", &ImprimirVentasLinea, Conv::En1},
    {"Agrupa Ventas Linea", &AgrupaVentasLinea, Conv::En1},
    {"Agrupacion Reporte Facturas Mesa", &AgrupacionReporteFacturasMesa, Conv::En1},
    {"Liquidar Comision Cierre", &LiquidarComisionCierre, Conv::En1},
    {"Justificacion Reversiones", &JustificacionReversiones, Conv::En1},
    {"Cierre Parcial", &PermiteCierreParcial, Conv::En1},
    {"Imprimir Anulaciones Cierre", &ImprimirAnulacionesCierre, Conv::En1},
    {"Registro Completo Inventario", &RegistroCompletoInventario, Conv::En1},
    {"Manejo Inventario Sin Presentaciones", &ManejoInventarioSinPresentaciones, Conv::En1},
    {"No Comanda Inventario Negativo", &NoComandaInventarioNegativo, Conv::En1},
    {"Imprimir Notificaciones Compras", &ImprimirNotificacionesCompras, Conv::En1},
    {"Imprimir Notificaciones Egresos", &ImprimirNotificacionesEgresos, Conv::En1},
    {"Imprimir Notificaciones CxPg", &ImprimirNotificacionesCxPg, Conv::En1},
    {"Imprimir Notificaciones Creditos", &ImprimirNotificacionesCreditos, Conv::En1},
    {"Email Correccion Comandas", &EmailCorreccionComandas, Conv::En1},
    {"Email Entrega de Caja", &EmailEntregaCaja, Conv::En1},
    {"Email Reversion Facturas", &EmailReversionFacturas, Conv::En1},
    {"Fecha Pago Credito Ventas", &FechaPagoCreditoVentas, Conv::En1},
    {"Cupo Crediticio Clientes", &CupoCrediticioClientes, Conv::En1},
};
struct Palabra {
    const char* clave;
    QString* global;
};
const Palabra palabras[] = {
    {"Imprimir Recibo de Pago", &ImprimirReciboPago},
    {"Propina Antes Imprimir", &PropinaAntesImprimir},
    {"Propina Mostrador", &PropinaMostrador},
};

// The three edges of each convention: no row, a text of the other convention, the "on" text.
TEST_P(VariablesEntornoTest, EveryOnOffSettingKeepsItsConvention)
{
    struct Fase {
        const char* nombre;
        QString en1, enAplica, apagado0;        // texts written, per convention
        bool esperado1, esperadoAplica, esperado0;
    };
    const Fase fases[] = {
        {"sin fila", {}, {}, {}, false, false, true},
        {"otra convencion", QStringLiteral("Aplica"), QStringLiteral("1"), QStringLiteral("No Aplica"), false, false, true},
        {"casi", QStringLiteral(" 1"), QStringLiteral("aplica"), QStringLiteral("0 "), false, false, true},
        {"encendido", QStringLiteral("1"), QStringLiteral("Aplica"), QStringLiteral("0"), true, true, false},
    };
    for (const auto& f : fases) {
        vaciar();
        for (const auto& i : interruptores) {
            const QString t = i.conv == Conv::En1 ? f.en1 : i.conv == Conv::EnAplica ? f.enAplica : f.apagado0;
            if (!t.isNull())
                poner(QString::fromUtf8(i.clave), t);
        }
        for (const auto& p : palabras)
            if (!f.en1.isNull())
                poner(QString::fromUtf8(p.clave), f.en1);
        if (!f.en1.isNull())
            poner(QStringLiteral("Imprimir Venta Acompanamientos"), f.en1);
        // Start from the opposite of what the load must give, so that a key it misses shows.
        for (const auto& i : interruptores)
            *i.global = !(i.conv == Conv::En1 ? f.esperado1 : i.conv == Conv::EnAplica ? f.esperadoAplica : f.esperado0);
        cargar();
        for (const auto& i : interruptores) {
            const bool esperado = i.conv == Conv::En1 ? f.esperado1 : i.conv == Conv::EnAplica ? f.esperadoAplica : f.esperado0;
            EXPECT_EQ(*i.global, esperado) << f.nombre << ": " << i.clave;
        }
        for (const auto& p : palabras)
            EXPECT_EQ(*p.global, f.esperado1 ? QStringLiteral("True") : QStringLiteral("False")) << f.nombre << ": " << p.clave;
        EXPECT_EQ(ImprimirVentaAcompanamientos, QVariant(f.esperado1)) << f.nombre;
    }
}

TEST_P(VariablesEntornoTest, NumbersTakeTheirDefaultWhenNotNumeric)
{
    struct Numero {
        const char* clave;
        std::function<double()> global;
        double siNo;
    };
    const Numero numeros[] = {
        {"Numero Copias Facturas", [] { return NumeroCopiasFacturas; }, 1},
        {"Numero De Comandas", [] { return NumeroDeComandas; }, 0},
        {"Servicio", [] { return PorcentajeServicio; }, 0},
        {"Valor Descuento", [] { return ValorDescuento; }, 0},
        {"Valor Domicilio", [] { return ValorDomicilio; }, 3000},
        {"Digitos SubCategoria Inv", [] { return DigitosSubCategoriaInv; }, 1},
        {"Digitos Codigo Inv", [] { return DigitosCodigoInv; }, 4},
        {"Modo Funcionamiento", [] { return ModoFuncionamiento; }, 0},
    };
    const bool entero[] = {true, true, true, false, false, true, true, true};
    struct Caso { QString texto; double comoEntero, comoDoble; bool numerico; };
    const Caso casos[] = {
        {QString(), 0, 0, false},
        {QStringLiteral("letras"), 0, 0, false},
        {QStringLiteral("7"), 7, 7, true},
        {QStringLiteral("2,5"), 2, 2.5, true},
        {QStringLiteral("3.5"), 4, 3.5, true},
        {QStringLiteral(" 12 "), 12, 12, true},
    };
    for (const auto& c : casos) {
        vaciar();
        for (const auto& n : numeros)
            poner(QString::fromUtf8(n.clave), c.texto);
        cargar();
        for (size_t i = 0; i < std::size(numeros); ++i) {
            const double esperado = !c.numerico ? numeros[i].siNo : entero[i] ? c.comoEntero : c.comoDoble;
            EXPECT_EQ(numeros[i].global(), esperado) << numeros[i].clave << " = '" << c.texto.toStdString() << "'";
        }
    }
    poner(QStringLiteral("Numero De Comandas"), QStringLiteral("99999"));
    cargar();
    EXPECT_EQ(NumeroDeComandas, 32767) << "held within its 16-bit range";
}

TEST_P(VariablesEntornoTest, EmptyTableGivesEveryMissingRowValue)
{
    vaciar();
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                   {QStringLiteral("Valor Descuento"), QStringLiteral("7")});
    NombreEstablecimiento = QStringLiteral("viejo");
    cargar();
    EXPECT_EQ(NombreEstablecimiento, QString());
    EXPECT_EQ(ClaveSucursal, QString());
    EXPECT_EQ(NombreSucursal, QString());
    EXPECT_EQ(NombresListasPrecio, (QStringList{QStringLiteral("Precio Base"), QStringLiteral("Precio 1"), QStringLiteral("Precio 2"),
                                                QStringLiteral("Precio 3"), QStringLiteral("Precio 4"), QString()}));
    EXPECT_EQ(ValorDescuento, 7);
    EXPECT_EQ(TituloVendedor, QStringLiteral("Mesero"));
    EXPECT_EQ(ConceptoDomicilio, QStringLiteral("Domicilio"));
    EXPECT_EQ(LongitudPrefijoInv, 4);
    EXPECT_EQ(HoraFelizInicio, QStringLiteral("00:00:00"));
    EXPECT_EQ(HoraFelizFin, QStringLiteral("00:00:00"));
    EXPECT_EQ(HoraFelizDescuento, 0);
    EXPECT_EQ(NombreFacturaNoCerrada, QStringLiteral("Pre Boleto Fiscal"));
    EXPECT_EQ(NombreFacturaCerrada, QStringLiteral("Boleto Fiscal"));
    EXPECT_EQ(EncabezadoFactura, QString());
    ASSERT_EQ(ListaMediosPago.size(), 1);
    EXPECT_EQ(ListaMediosPago[0].Descripcion, QString());

    poner(QStringLiteral("Regimen"), QStringLiteral("Comun"));
    cargar();
    EXPECT_EQ(NombreFacturaNoCerrada, QStringLiteral("Pre Factura"));
    EXPECT_EQ(NombreFacturaCerrada, QStringLiteral("Factura"));
    poner(QStringLiteral("Nombre factura cerrada"), QStringLiteral("Factura de Venta"));
    poner(QStringLiteral("Regimen"), QStringLiteral("COMUN"));
    cargar();
    EXPECT_EQ(NombreFacturaCerrada, QStringLiteral("Factura de Venta"));
    EXPECT_EQ(NombreFacturaNoCerrada, QStringLiteral("Pre Boleto Fiscal")) << "the regime compares exactly";
}

TEST_P(VariablesEntornoTest, NewDatabaseLoadsBothBatches)
{
    // A new database: the control row's working date, cash and the means of the program's flows.
    cargar();
    EXPECT_EQ(FechaTrabajoTexto(), Conn().Query(QStringLiteral("SELECT Fecha FROM RegistroControl")).Texto(QStringLiteral("Fecha")).left(10));
    QStringList medios;
    for (const RegistroMedioPago& m : ListaMediosPago)
        medios << m.Descripcion;
    EXPECT_EQ(medios, (QStringList{QStringLiteral("Efectivo"), QStringLiteral("Credito"), QStringLiteral("Reservas"), QStringLiteral("Cortesia")}));
    ASSERT_EQ(ImpresorasNegocio.size(), 1);
    EXPECT_EQ(ImpresorasNegocio[0].Nom, QString());
}

TEST_P(VariablesEntornoTest, FirstBatchCopiesTheIdentityAndBranch)
{
    struct Texto {
        const char* clave;
        QString* global;
    };
    const Texto textos[] = {
        {"Nombre Representante Legal", &NombreRepresentanteLegal},
        {"Apellido 1 Representante Legal", &Apellido1RepresentanteLegal},
        {"Apellido 2 Representante Legal", &Apellido2RepresentanteLegal},
        {"Nombre Establecimiento", &NombreEstablecimiento},
        {"Actividad Economica", &ActividadEconomica},
        {"Nit", &NitEstablecimiento},
        {"Factura Prefijo", &FacturaPrefijo},
        {"Numero Identificacion", &NumeroIdentificacionEstablecimiento},
        {"Resolucion Dian Facturacion", &ResolucionDianFacturacion},
        {"Resolucion Dian Fecha", &ResolucionDianFecha},
        {"Factura Inicial", &FacturaInicial},
        {"Factura Final", &FacturaFinal},
        {"Regimen", &RegimenEstablecimiento},
        {"Codigo Actividad Economica", &CodigoActividadEconomica},
        {"Direccion", &DireccionEstablecimiento},
        {"Telefono 1", &TelefonoEstablecimiento1},
        {"Telefono 2", &TelefonoEstablecimiento2},
        {"Clave", &ClaveSucursal},
        {"Clave", &ClaveSucursalCopia},
        {"Imprimir al grabar", &ImprimirAlGrabar},
        {"Codigo Sucursales y Agencias", &CodigoSucursal},
        {"Nombre Sincronizador", &NombreSincronizador},
        {"Codigo Servidor", &CodigoServidor},
        {"Imprimir Comanda", &ImprimirComanda},
        {"Imprimir Factura En", &ImprimirFacturaEn},
        {"Marca Impresora", &MarcaImpresora},
        {"Imprimir Remision En", &ImprimirRemisionEn},
        {"Imprimir Comanda En", &ImprimirComandaEn},
        {"Tamaño de Factura", &TamanoFactura},
        {"Nombre factura no cerrada", &NombreFacturaNoCerrada},
        {"Nombre factura cerrada", &NombreFacturaCerrada},
        {"Titulo del Vendedor", &TituloVendedor},
        {"Presentacion Productos Cuenta", &PresentacionProductosCuenta},
        {"Concepto Domicilio", &ConceptoDomicilio},
    };
    // A new till seeds the tables' tickets; here it is written as the others are.
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = 'Imprimir Comanda'"));
    for (const auto& t : textos)
        if (dao.getVariable(QString::fromUtf8(t.clave)).isEmpty())
            // Written in small letters: the name still finds its setting.
            poner(QString::fromUtf8(t.clave).toLower(), QStringLiteral("«") + QString::fromUtf8(t.clave) + QStringLiteral("»"));
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                   {QStringLiteral("NIT"), QStringLiteral("segunda fila")});
    Conn().comando(QStringLiteral("INSERT INTO SUCYAGEN (IdSyA, Nombre, idCliente) VALUES (?, ?, ?)"),
                   {QStringLiteral("«Codigo Sucursales y Agencias»"), QStringLiteral("Sede Norte"), QStringLiteral("«Clave»")});
    cargar();
    for (const auto& t : textos)
        EXPECT_EQ(*t.global, QStringLiteral("«") + QString::fromUtf8(t.clave) + QStringLiteral("»")) << t.clave;
    EXPECT_EQ(NombreSucursal, QStringLiteral("Sede Norte"));

    struct Modo { QString texto; int esperado; };
    for (const auto& m : {Modo{QStringLiteral("4"), 4}, Modo{QStringLiteral("cuatro"), 0}, Modo{QStringLiteral("2.5"), 2},
                          Modo{QStringLiteral("3.5"), 4}, Modo{QString(), 0}}) {
        poner(QStringLiteral("Modo Funcionamiento"), m.texto);
        VariablesEntorno();
        EXPECT_EQ(ModoFuncionamiento, m.esperado) << m.texto.toStdString();
    }
}

TEST_P(VariablesEntornoTest, PathsContinueInTheSecondValue)
{
    const QString ruta = QStringLiteral("/opt/programas/soporte remoto/versión 15/bin/") + QStringLiteral("teamviewer-lanzador");
    dao.setVariable(QStringLiteral("Direccion TeamViewer"), ruta.left(50), ruta.mid(50));
    dao.setVariable(QStringLiteral("Direccion Wamp"), QStringLiteral("/srv/web/iniciar"));   // Vr keeps a single space
    VariablesEntorno();
    EXPECT_EQ(RutaTeamViewer, ruta);
    EXPECT_EQ(RutaWamp, QStringLiteral("/srv/web/iniciar"));

    const QString a = bd->Carpeta() + QStringLiteral("/a/teamviewer");
    const QString b = bd->Carpeta() + QStringLiteral("/b/teamviewer");
    QDir().mkpath(bd->Carpeta() + QStringLiteral("/b"));
    QFile f(b);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(PrimeraRutaExistente({a, b}), b);
    EXPECT_EQ(PrimeraRutaExistente({a}), QString());
}

TEST_P(VariablesEntornoTest, LongValuesAndListsReachTheirGlobals)
{
    const QString encabezado = QStringLiteral("Asadero La Ñapa — Régimen Común ").repeated(4);
    dao.setLongVariable(QStringLiteral("Encabezado de Factura"), encabezado);
    dao.setLongVariable(QStringLiteral("Pie de PreFactura"), QStringLiteral("Propina voluntaria"));
    dao.setVariable(QStringLiteral("Precio0"), QStringLiteral("Carta"));
    dao.setVariable(QStringLiteral("Precio1"), QStringLiteral("Domicilios"));
    dao.setVariable(QStringLiteral("Digitos Grupo Inv"), QStringLiteral("2"));
    dao.setVariable(QStringLiteral("Digitos Categoria Inv"), QStringLiteral("3"));
    cargar();
    EXPECT_EQ(EncabezadoFactura, encabezado);
    EXPECT_EQ(PiePreFactura, QStringLiteral("Propina voluntaria"));
    EXPECT_EQ(PieFactura, QString());
    EXPECT_EQ(NombresListasPrecio.mid(0, 3), (QStringList{QStringLiteral("Carta"), QStringLiteral("Domicilios"), QString()}));
    EXPECT_EQ(LongitudPrefijoInv, 7);
}

TEST_P(VariablesEntornoTest, HappyHourOfTheWorkingDay)
{
    VariablesEntorno();
    struct Caso {
        QDate fecha;
        QString filaDia, ventanaDia, descuentoDia, rango, descuento;
        QString inicio, fin;
        double esperado;
    };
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
        dao.setVariable(c.filaDia, c.ventanaDia, c.descuentoDia);
        if (!c.rango.isEmpty())
            poner(QStringLiteral("Hora Feliz Rango"), c.rango);
        if (!c.descuento.isEmpty())
            poner(QStringLiteral("Hora Feliz Descuento"), c.descuento);
        PonerFechaTrabajo(c.fecha);
        VariablesEntorno2();
        EXPECT_EQ(HoraFelizInicio, c.inicio) << c.fecha.toString().toStdString();
        EXPECT_EQ(HoraFelizFin, c.fin) << c.fecha.toString().toStdString();
        EXPECT_EQ(HoraFelizDescuento, c.esperado) << c.fecha.toString().toStdString();
    }
    // The switch is the visible flag of the description's row; no row, no happy hour.
    EXPECT_FALSE(HoraFelizActiva);
    EXPECT_TRUE(HoraFelizDetalle.isEmpty());
    poner(QStringLiteral("Hora Feliz Aplica A"), QStringLiteral("Cocteles"));
    dao.SetVisible(QStringLiteral("hora feliz aplica a"), true);
    VariablesEntorno2();
    EXPECT_TRUE(HoraFelizActiva);
    EXPECT_EQ(HoraFelizDetalle, QStringLiteral("Cocteles"));
}

INSTANCIAR_MOTORES(VariablesEntornoTest);

} // namespace
