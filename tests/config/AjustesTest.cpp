/*
 * Walks every setting of the configuration panel model through load, edit, apply and reload,
 * checking the settings store and the global that the running system reads. A table of cases
 * gives, for each key, what the panel shows with no stored row and with an out-of-range stored
 * text, what the test puts, what is then stored and what the global reads. The fixture's helpers
 * clear keys, read them back by their kind (long text or single row) and put a value by the box's
 * kind. Further tests check the visibility flags, that loading runs no click rule, the rules that
 * clicks do run, and that an apply writes only changed values.
 */
#include "FixtureConfiguracion.h"
#include "data/Runtime.h"

#include <functional>

namespace {

// A boolean as the text "1" or "0", the form enGlobal uses for boxes.
QString si(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// Numeric globals are compared as the text TextoNumero gives, so a rate of 12.5 is expected as
// "12,5".
QString num(double x) { return TextoNumero(x); }

// One setting walked through the panel: what it shows with its row missing and with a stored
// text outside its values, what the test puts on it (a box: "1" ticks it), what the store then
// holds, and what its global reads after the apply ("" when no global reads the key).
struct Caso {
    // The setting's name, used both as the store's key and as the panel's key.
    const char* clave;
    // What the panel shows once the row is deleted, or once a long text is cleared.
    const char* muestraSinFila;
    // A text written straight into the store that the setting does not accept. For most boxes this
    // is "x"; for boxes that store "Aplica", a bare "1" is also refused.
    const char* otro;
    // What that stored text shows as. A box falls back to its default: "Propina" with "1" stored
    // shows "0". Free text fields show the text unchanged.
    const char* muestraOtro;
    // Put on the panel: for a box, "1" ticks it and anything else clears it; other keys take the
    // text as is.
    const char* puesto;
    // What the store holds after Aplicar. Several boxes store "Aplica" instead of "1", and a few
    // keys store a default instead of what was put.
    const char* guardado;
    // Reads the key's global after the apply; null when no global reads the key, and then the
    // global check is skipped.
    std::function<QString()> global;
    // Compared with global() only when global is set; some boxes put as "1" read back as "True".
    const char* enGlobal;
};

// 50 'a', 50 'b' and 20 'c' make 120 characters, so the long header is stored in three parts of
// 50, 50 and 20. The test checks the last part as 20 'c'.
const QString texto120 = QString(50, QLatin1Char('a')) + QString(50, QLatin1Char('b')) + QString(20, QLatin1Char('c'));

// One case per key. The first test compares these keys with DefinicionesAjustes(), so a defined
// setting with no case fails, and so does a case for an undefined key.
std::vector<Caso> casos()
{
    // Worked rows: "Numero Copias Facturas" put as "0" is stored and read as "1". "Titulo del
    // Vendedor" put empty is stored as "Mesero". "Concepto Domicilio" put empty is stored empty,
    // but its global reads "Domicilio". "Resolucion Dian Fecha" holding "1/2/2020" shows
    // "01/01/1976", the same as with no row. "Activar envio de mensajes" holding "01" shows "1".
    return {
        // Informacion General
        {"Nombre Establecimiento", "", "x", "x", "El Fogón", "El Fogón", [] { return ajustes().identidad.NombreEstablecimiento; }, "El Fogón"},
        {"Actividad Economica", "", "x", "x", "Restaurante", "Restaurante", [] { return ajustes().identidad.ActividadEconomica; }, "Restaurante"},
        // No "Nit" row: the global takes the kind of document the panel stores.
        {"Tipo Identificacion", "", "x", "x", "NIT", "NIT", [] { return ajustes().identidad.NitEstablecimiento; }, "NIT"},
        {"Numero Identificacion", "", "x", "x", "900123", "900123", [] { return ajustes().identidad.NumeroIdentificacionEstablecimiento; }, "900123"},
        {"Direccion", "", "x", "x", "Calle 1 # 2-3", "Calle 1 # 2-3", [] { return ajustes().identidad.DireccionEstablecimiento; }, "Calle 1 # 2-3"},
        {"Telefono 1", "", "x", "x", "3101", "3101", [] { return ajustes().identidad.TelefonoEstablecimiento1; }, "3101"},
        {"Telefono 2", "", "x", "x", "3102", "3102", [] { return ajustes().identidad.TelefonoEstablecimiento2; }, "3102"},
        {"Nombre Representante Legal", "", "x", "x", "Ana", "Ana", [] { return ajustes().identidad.NombreRepresentanteLegal; }, "Ana"},
        {"Apellido 1 Representante Legal", "", "x", "x", "Pérez", "Pérez", [] { return ajustes().identidad.Apellido1RepresentanteLegal; }, "Pérez"},
        {"Apellido 2 Representante Legal", "", "x", "x", "O'Neill", "O'Neill", [] { return ajustes().identidad.Apellido2RepresentanteLegal; }, "O'Neill"},
        {"Cedula Representante Legal", "", "x", "x", "52000", "52000", nullptr, ""},
        {"Cedula Exp Representante Legal", "", "x", "x", "Bogotá", "Bogotá", nullptr, ""},
        // Facturacion
        {"Resolucion Dian Facturacion", "", "x", "x", "18760001", "18760001", [] { return ajustes().facturacion.ResolucionDianFacturacion; }, "18760001"},
        {"Resolucion Dian Fecha", "01/01/1976", "1/2/2020", "01/01/1976", "15/03/2021", "15/03/2021", [] { return ajustes().facturacion.ResolucionDianFecha; }, "15/03/2021"},
        {"Factura Inicial", "", "x", "x", "1000", "1000", [] { return ajustes().facturacion.FacturaInicial; }, "1000"},
        {"Factura Final", "", "x", "x", "2000", "2000", [] { return ajustes().facturacion.FacturaFinal; }, "2000"},
        {"Factura Prefijo", "", "x", "x", "FE", "FE", [] { return ajustes().facturacion.FacturaPrefijo; }, "FE"},
        {"Regimen", "", "comun", "comun", "Simplificado", "Simplificado", [] { return ajustes().identidad.RegimenEstablecimiento; }, "Simplificado"},
        {"Codigo Actividad Economica", "", "x", "x", "5611", "5611", [] { return ajustes().identidad.CodigoActividadEconomica; }, "5611"},
        {"Abrir Cajon Por Pago Efectivo", "0", "x", "0", "1", "1", [] { return si(ajustes().impresion.AbrirCajonPagoEfectivo); }, "1"},
        {"Clave Adicional", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.ClaveAdicional); }, "1"},
        {"Asignar Cliente Todas Cuentas", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.AsignarClienteTodasCuentas); }, "1"},
        // Shown as the running system reads it: on for "1" only.
        {"Registro de comandas abierto", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.RegistroComandasAbierto); }, "1"},
        {"Propina", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().propinas.PropinaActiva); }, "1"},
        {"Opcion Propina 5% y 10%", "0", "x", "0", "1", "1", [] { return si(ajustes().propinas.OpcionPropinaCincoDiez); }, "1"},
        {"Cobro Propina Total", "0", "x", "0", "1", "1", nullptr, ""},
        {"Propina Antes Imprimir", "0", "x", "0", "1", "1", [] { return ajustes().propinas.PropinaAntesImprimir; }, "True"},
        {"Propina Mostrador", "0", "x", "0", "1", "1", [] { return ajustes().propinas.PropinaMostrador; }, "True"},
        {"Servicio", "", "x", "x", "15", "15", [] { return num(double(ajustes().propinas.PorcentajeServicio)); }, "15"},
        // Manejo de Comandas; "Imprimir Comanda" prints on "Impresora" only.
        {"Imprimir Comanda", "0", "x", "0", "1", "Impresora", [] { return ajustes().impresion.ImprimirComanda; }, "Impresora"},
        {"Numero De Comandas", "0", "x", "0", "3", "3", [] { return num(double(ajustes().impresion.NumeroDeComandas)); }, "3"},
        {"Imprimir Comanda Mostrador", "0", "x", "0", "1", "1", [] { return si(ajustes().impresion.ImprimirComandaMostrador); }, "1"},
        {"Asignar Ventas A Empleado", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.AsignarVentasEmpleado); }, "1"},
        {"Asigna Venta Mostrador", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.AsignaVentaMostrador); }, "1"},
        {"Asigna Recomendador", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.AsignaRecomendador); }, "1"},
        {"Numero Personas Comanda", "1", "x", "1", "1", "1", [] { return si(ajustes().comandas.NumeroPersonasComanda); }, "1"},
        {"Preferencias automaticas", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.PreferenciasAutomaticas); }, "1"},
        {"Agrupar productos comanda", "1", "x", "1", "1", "1", [] { return si(ajustes().comandas.AgruparProductosComanda); }, "1"},
        {"Vale Anulacion Comandas", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.ValeAnulacionComandas); }, "1"},
        {"Despachar Comandas Sin Validacion", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.DespacharComandasSinValidacion); }, "1"},
        {"Facturacion Decimales", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.FacturacionDecimales); }, "1"},
        {"Redondear Valores", "1", "x", "1", "1", "1", [] { return si(ajustes().propinas.RedondearValores); }, "1"},
        {"Comanda Codigos", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.ComandaCodigos); }, "1"},
        {"Imprimir Turno", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.ImprimirTurno); }, "1"},
        {"Comanda Mesa Variable", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.ComandaMesaVariable); }, "1"},
        {"Facturacion Localizador", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.FacturacionLocalizador); }, "1"},
        {"Medio Pago PreCuenta", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.MedioPagoPreCuenta); }, "1"},
        {"Comanda solo mostrador", "0", "x", "0", "1", "1", [] { return si(ajustes().comandas.ComandaSoloMostrador); }, "1"},
        // Estructura de Factura
        {"Hora Factura", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.HoraFactura); }, "1"},
        {"Numero Mesa Factura", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.NumeroMesaFactura); }, "1"},
        {"Nombre Mesero Factura", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.NombreMeseroFactura); }, "1"},
        {"Personas Factura", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.PersonasFactura); }, "1"},
        {"Permanencia Factura", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.PermanenciaFactura); }, "1"},
        {"ResaltarTotal Cuenta", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.ResaltarTotalCuenta); }, "1"},
        {"Presentacion Productos Cuenta", "Simple", "compuesto", "Simple", "Compuesto", "Compuesto", [] { return ajustes().facturaDatos.PresentacionProductosCuenta; }, "Compuesto"},
        {"Agrupar Productos Cuenta", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.AgruparProductosCuenta); }, "1"},
        {"Dato Factura Cliente Nombre", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.DatoFacturaClienteNombre); }, "1"},
        {"Dato Factura Cliente Direccion", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.DatoFacturaClienteDireccion); }, "1"},
        {"Dato Factura Cliente Telefono", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.DatoFacturaClienteTelefono); }, "1"},
        {"Dato Factura Cliente Cedula", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.DatoFacturaClienteCedula); }, "1"},
        {"Dato Factura Empleado Nombre", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.DatoFacturaEmpleadoNombre); }, "1"},
        {"Dato Factura Empleado Direccion", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.DatoFacturaEmpleadoDireccion); }, "1"},
        {"Dato Factura Empleado Telefono", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.DatoFacturaEmpleadoTelefono); }, "1"},
        {"Dato Factura Empleado Cedula", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().facturaDatos.DatoFacturaEmpleadoCedula); }, "1"},
        {"Tamaño de Factura", "rollo", "Carta", "rollo", "media carta", "media carta", [] { return ajustes().impresion.TamanoFactura; }, "media carta"},
        // The titles' defaults follow the regime (none stored here: not "Comun").
        {"Nombre factura cerrada", "Boleto Fiscal", "x", "x", "Cuenta de cobro", "Cuenta de cobro", [] { return ajustes().impresion.NombreFacturaCerrada; }, "Cuenta de cobro"},
        {"Nombre factura no cerrada", "Pre Boleto Fiscal", "x", "x", "Su cuenta", "Su cuenta", [] { return ajustes().impresion.NombreFacturaNoCerrada; }, "Su cuenta"},
        {"Pie de PreFactura", "", "x", "x", "Gracias", "Gracias", [] { return ajustes().impresion.PiePreFactura; }, "Gracias"},
        {"Encabezado de PreFactura", "", "x", "x", "Bienvenidos\nal Fogón", "Bienvenidos\nal Fogón", [] { return ajustes().impresion.EncabezadoPreFactura; },
         "Bienvenidos\nal Fogón"},
        {"Pie de Factura", "", "x", "x", "Vuelva pronto", "Vuelva pronto", [] { return ajustes().impresion.PieFactura; }, "Vuelva pronto"},
        {"Encabezado de Factura", "", "x", "x", "", "", [] { return ajustes().impresion.EncabezadoFactura; }, ""},   // put below, 120 characters long
        {"Imprimie Espacio Cliente Cuenta", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.ImprimeEspacioClienteCuenta); }, "1"},
        {"Imprimie Leyenda Propina Cuenta", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.ImprimeLeyendaPropinaCuenta); }, "1"},
        {"Imprimie Leyenda Propina Cuenta No Cerrada", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.ImprimeLeyendaPropinaCuentaNoCerrada); }, "1"},
        {"Imprimie Espacio Cliente Cuenta No Cerrada", "0", "x", "0", "1", "1", [] { return si(ajustes().facturaDatos.ImprimeEspacioClienteCuentaNoCerrada); }, "1"},
        // An empty seller title is stored as the default.
        {"Titulo del Vendedor", "Mesero", "x", "x", "", "Mesero", [] { return ajustes().impresion.TituloVendedor; }, "Mesero"},
        // Productos: supply-code digits
        {"Digitos Grupo Inv", "1", "x", "1", "2", "2", nullptr, ""},
        {"Digitos SubGrupo Inv", "1", "x", "1", "2", "2", nullptr, ""},
        {"Digitos Categoria Inv", "1", "x", "1", "2", "2", nullptr, ""},
        {"Digitos SubCategoria Inv", "1", "x", "1", "2", "2", [] { return num(double(ajustes().inventario.DigitosSubCategoriaInv)); }, "2"},
        {"Digitos Codigo Inv", "4", "x", "4", "5", "5", [] { return num(double(ajustes().inventario.DigitosCodigoInv)); }, "5"},
        // Opciones caja y cierre
        {"Imprimir Cierre Publico", "0", "x", "0", "1", "1", nullptr, ""},
        {"Imprimir Consolidado Cierre", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierre); }, "1"},
        {"Imprimir Consolidado Compras Proveedores", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoComprasProveedores); }, "1"},
        {"Imprimir Consolidado Cierre Negocio Impuestos", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreNegocioImpuestos); }, "1"},
        {"Imprimir Consolidado Cierre Negocio Descuentos", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreNegocioDescuentos); }, "1"},
        {"Imprimir Consolidado Cierre Categorias Impuestos", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreCategoriasImpuestos); }, "1"},
        {"Imprimir Consolidado Cierre Categorias Descuentos", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreCategoriasDescuentos); }, "1"},
        {"Imprimir Consolidado Cierre Mesa", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreMesa); }, "1"},
        {"Imprimir Consolidado Cierre Traslados", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreTraslados); }, "1"},
        {"Imprimir Consolidado Cierre Negocio", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreNegocio); }, "1"},
        {"Imprimir Consolidado Cierre Categorias", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreCategorias); }, "1"},
        {"Imprimir Consolidado Cierre Terceros", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreTerceros); }, "1"},
        {"Imprimir Consolidado Cierre Compras", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreCompras); }, "1"},
        {"Imprimir Consolidado Cierre Medios", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreMedios); }, "1"},
        {"Imprimir Consolidado Cierre Productos", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirConsolidadoCierreProductos); }, "1"},
        {"Agrupa Ventas Linea", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.AgrupaVentasLinea); }, "1"},
        {"Imprimir Venta Acompanamientos", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirVentaAcompanamientos.toBool()); }, "1"},
        {"Agrupacion Reporte Facturas Mesa", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.AgrupacionReporteFacturasMesa); }, "1"},
        {"Imprimir Relacion Facturas", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirRelacionFacturas); }, "1"},
        {"Imprimir Ventas Linea", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirVentasLinea); }, "1"},
        {"Imprimir Cuadre Caja", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimeCuadreCaja); }, "1"},
        {"Imprimir Anulaciones Cierre", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.ImprimirAnulacionesCierre); }, "1"},
        {"Cierre Parcial", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.PermiteCierreParcial); }, "1"},
        {"Justificacion Reversiones", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.JustificacionReversiones); }, "1"},
        {"Liquidar Comision Cierre", "0", "x", "0", "1", "1", [] { return si(ajustes().cierre.LiquidarComisionCierre); }, "1"},
        {"Actualizar Saldo Entrega", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().propinas.ActualizarSaldoEntrega); }, "1"},
        // The staff's commission: one per cent until the owner sets another rate.
        {"Porcentaje Comision Cierre", "1", "3", "3", "2,5", "2,5", nullptr, ""},
        // Manejo de Impresoras
        {"Imprimir Factura En", "", "x", "x", "Caja", "Caja", [] { return ajustes().impresion.ImprimirFacturaEn; }, "Caja"},
        {"Imprimir Remision En", "Facturacion", "x", "x", "Facturacion", "Facturacion", [] { return ajustes().impresion.ImprimirRemisionEn; }, "Facturacion"},
        {"Marca Impresora", "Bixolon", "x", "x", "Epson", "Epson", [] { return ajustes().impresion.MarcaImpresora; }, "Epson"},
        // No copies is one copy.
        {"Numero Copias Facturas", "1", "x", "1", "0", "1", [] { return num(double(ajustes().impresion.NumeroCopiasFacturas)); }, "1"},
        {"Imprimir al grabar", "0", "1", "0", "1", "Aplica", [] { return ajustes().sucursal.ImprimirAlGrabar; }, "Aplica"},
        {"Preguntar Copia Factura", "0", "x", "0", "1", "1", [] { return si(ajustes().impresion.PreguntarCopiaFactura); }, "1"},
        {"Imprimir Recibo de Pago", "0", "x", "0", "1", "1", [] { return ajustes().impresion.ImprimirReciboPago; }, "True"},
        {"Activar envio de mensajes", "0", "01", "1", "1", "1", nullptr, ""},
        {"Imprimir Copia Comanda Respaldo", "0", "x", "0", "1", "1", [] { return si(ajustes().impresion.ImprimirCopiaComandaRespaldo); }, "1"},
        // Descuentos
        {"Descuento", "0", "1", "0", "1", "Aplica", [] { return si(ajustes().propinas.DescuentoPermanente); }, "1"},
        {"Valor Descuento", "0", "x", "0", "12,5", "12,5", [] { return num(double(ajustes().propinas.ValorDescuento)); }, "12,5"},
        // Inventarios
        {"Registro Completo Inventario", "0", "x", "0", "1", "1", [] { return si(ajustes().inventario.RegistroCompletoInventario); }, "1"},
        {"Manejo Inventario Sin Presentaciones", "0", "x", "0", "1", "1", [] { return si(ajustes().inventario.ManejoInventarioSinPresentaciones); }, "1"},
        {"No Comanda Inventario Negativo", "0", "x", "0", "1", "1", [] { return si(ajustes().inventario.NoComandaInventarioNegativo); }, "1"},
        {"Cierre Saldo Negativo", "0", "x", "0", "1", "1", nullptr, ""},
        // Domicilios: an empty concept is stored empty and read as the default.
        {"Valor Domicilio", "3000", "x", "3000", "4500", "4500", [] { return num(double(ajustes().propinas.ValorDomicilio)); }, "4500"},
        {"Concepto Domicilio", "Domicilio", "x", "x", "", "", [] { return ajustes().propinas.ConceptoDomicilio; }, "Domicilio"},
        // Creditos and Notificaciones
        {"Fecha Pago Credito Ventas", "0", "x", "0", "1", "1", [] { return si(ajustes().creditos.FechaPagoCreditoVentas); }, "1"},
        {"Cupo Crediticio Clientes", "0", "x", "0", "1", "1", [] { return si(ajustes().creditos.CupoCrediticioClientes); }, "1"},
        {"Imprimir Notificaciones Compras", "0", "Aplica", "0", "1", "1", [] { return si(ajustes().notificaciones.ImprimirNotificacionesCompras); }, "1"},
        {"Imprimir Notificaciones Egresos", "0", "Aplica", "0", "1", "1", [] { return si(ajustes().notificaciones.ImprimirNotificacionesEgresos); }, "1"},
        {"Imprimir Notificaciones CxPg", "0", "Aplica", "0", "1", "1", [] { return si(ajustes().notificaciones.ImprimirNotificacionesCxPg); }, "1"},
        {"Imprimir Notificaciones Creditos", "0", "Aplica", "0", "1", "1", [] { return si(ajustes().notificaciones.ImprimirNotificacionesCreditos); }, "1"},
        {"Email Correccion Comandas", "0", "x", "0", "1", "1", [] { return si(ajustes().notificaciones.EmailCorreccionComandas); }, "1"},
        {"Email Creditos", "0", "x", "0", "1", "1", nullptr, ""},
        {"Email Cierre", "0", "x", "0", "1", "1", nullptr, ""},
        {"Email Entrega de Caja", "0", "x", "0", "1", "1", [] { return si(ajustes().notificaciones.EmailEntregaCaja); }, "1"},
        {"Email Reversion Facturas", "0", "x", "0", "1", "1", [] { return si(ajustes().notificaciones.EmailReversionFacturas); }, "1"},
    };
}

// Fixture helpers that branch on the key's TipoAjuste, because long texts are written and read
// through their own calls rather than as one XX0100 row.
class Ajustes : public PruebaConfiguracion {
protected:
    // Rows of the walked keys (and of the long texts' parts) removed.
    void sinFilas(const std::vector<Caso>& cs)
    {
        // Long settings are emptied through setLongVariable; the others lose their XX0100 row, so
        // the next load treats them as missing.
        for (const Caso& c : cs) {
            const QString clave = QString::fromUtf8(c.clave);
            if (DefinicionAjusteDe(clave)->tipo == TipoAjuste::Largo)
                dao.setLongVariable(clave, QString());
            else
                Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre = ?"), {clave});
        }
    }
    // Reads with the getter matching the key's kind, so a long text comes back whole rather than
    // as one part.
    QString almacenado(const QString& clave)
    {
        return DefinicionAjusteDe(clave)->tipo == TipoAjuste::Largo ? dao.getLongVariable(clave) : dao.getVariable(clave);
    }
    // A box key is ticked only for exactly "1"; every other key takes the text through PonerTexto.
    void poner(ModeloConfiguracion& m, const QString& clave, const QString& valor)
    {
        if (DefinicionAjusteDe(clave)->tipo == TipoAjuste::Casilla)
            m.Marcar(clave, valor == QLatin1String("1"));
        else
            m.PonerTexto(clave, valor);
    }
};

TEST_P(Ajustes, EverySettingIsShownByItsRuleStoredByItsPairAndReachesItsGlobal)
{
    const std::vector<Caso> cs = casos();
    // The table walks every single setting the panel edits, and nothing else.
    QStringList claves;
    // Both lists are sorted before comparing, so their order does not matter, but a missing, extra
    // or repeated key makes them differ.
    for (const Caso& c : cs)
        claves << QString::fromUtf8(c.clave);
    QStringList definidas;
    for (const DefinicionAjuste& d : DefinicionesAjustes())
        definidas << d.clave;
    claves.sort();
    definidas.sort();
    EXPECT_EQ(claves, definidas);

    // Missing rows.
    sinFilas(cs);
    ModeloConfiguracion m;
    m.Cargar();
    for (const Caso& c : cs)
        EXPECT_EQ(m.Texto(QString::fromUtf8(c.clave)), QString::fromUtf8(c.muestraSinFila)) << c.clave << " sin fila";

    // A stored text outside the setting's values.
    for (const Caso& c : cs) {
        const QString clave = QString::fromUtf8(c.clave);
        if (DefinicionAjusteDe(clave)->tipo == TipoAjuste::Largo)
            dao.setLongVariable(clave, QString::fromUtf8(c.otro));
        else
            dao.setVariable(clave, QString::fromUtf8(c.otro));
    }
    m.Cargar();
    for (const Caso& c : cs)
        EXPECT_EQ(m.Texto(QString::fromUtf8(c.clave)), QString::fromUtf8(c.muestraOtro)) << c.clave << " con " << c.otro;

    // Every setting put, applied, stored and loaded into its global; then shown again.
    sinFilas(cs);
    m.Cargar();
    for (const Caso& c : cs)
        poner(m, QString::fromUtf8(c.clave), QString::fromUtf8(c.puesto));
    // The header is put after the loop so its 120-character text replaces the empty text the case
    // puts.
    m.PonerTexto(QStringLiteral("Encabezado de Factura"), texto120);
    // On failure, the last message shown to the person is printed to explain why the apply
    // refused.
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    for (const Caso& c : cs) {
        const QString clave = QString::fromUtf8(c.clave);
        const QString esperado = clave == QLatin1String("Encabezado de Factura") ? texto120 : QString::fromUtf8(c.guardado);
        EXPECT_EQ(almacenado(clave), esperado) << c.clave;
        // Every key except the long ones must have its own row after the apply, including rows the
        // apply itself created.
        EXPECT_TRUE(existe(clave) || DefinicionAjusteDe(clave)->tipo == TipoAjuste::Largo) << c.clave << " has its row";
        if (c.global) {
            // The header's global reads the full 120 characters, even though the store splits them
            // into parts.
            const QString g = clave == QLatin1String("Encabezado de Factura") ? texto120 : QString::fromUtf8(c.enGlobal);
            EXPECT_EQ(c.global(), g) << c.clave << " global";
        }
    }
    // The long header lies over three rows of 50, 50 and 20 characters.
    EXPECT_EQ(guardado(QStringLiteral("Encabezado de Factura 3")), QString(20, QLatin1Char('c')));
    // 8 equals 2 + 2 + 2 + 2, the digit counts put above for group, subgroup, category and
    // subcategory.
    EXPECT_EQ(ajustes().inventario.LongitudPrefijoInv, 8);
    // On reopening, a box shows what was put ("1") even where it stored "Aplica". Other keys show
    // what was stored, the header shows the full text, and the empty delivery concept shows its
    // default.
    m.Cargar();
    for (const Caso& c : cs) {
        const QString clave = QString::fromUtf8(c.clave);
        const DefinicionAjuste* d = DefinicionAjusteDe(clave);
        QString muestra = d->tipo == TipoAjuste::Casilla ? QString::fromUtf8(c.puesto) : QString::fromUtf8(c.guardado);
        if (clave == QLatin1String("Encabezado de Factura"))
            muestra = texto120;
        if (clave == QLatin1String("Concepto Domicilio"))
            muestra = QStringLiteral("Domicilio");
        EXPECT_EQ(m.Texto(clave), muestra) << c.clave << " vuelto a abrir";
    }
}

TEST_P(Ajustes, VisibleFlagsLandOnTheIdentityRows)
{
    ModeloConfiguracion m;
    // A fresh load on the test database, so every flag shows its factory visibility.
    m.Cargar();
    // A new database shows what a Colombian invoice must carry; the rest is the owner's choice.
    const QStringList deFabrica{QStringLiteral("Nombre Establecimiento"), QStringLiteral("Numero Identificacion"), QStringLiteral("Direccion"),
                                QStringLiteral("Telefono 1"), QStringLiteral("Regimen"), QStringLiteral("Resolucion Dian Facturacion"),
                                QStringLiteral("Resolucion Dian Fecha"), QStringLiteral("Factura Final")};
    // Each visibility key is on after a fresh load only if it is in deFabrica.
    for (const DefinicionVisible& v : DefinicionesVisibles())
        EXPECT_EQ(m.Visible(v.clave), deFabrica.contains(v.clave)) << v.clave.toStdString();
    // Every flag is turned off and applied; the store must then report each one hidden.
    for (const DefinicionVisible& v : DefinicionesVisibles())
        m.MarcarVisible(v.clave, false);
    ASSERT_TRUE(m.Aplicar());
    for (const DefinicionVisible& v : DefinicionesVisibles())
        EXPECT_FALSE(dao.EsVisible(v.clave)) << v.clave.toStdString();
    m.Cargar();
    // Every flag is turned back on in a fresh load and applied.
    for (const DefinicionVisible& v : DefinicionesVisibles())
        m.MarcarVisible(v.clave, true);
    ASSERT_TRUE(m.Aplicar());
    // On a new table the rows are made by the same apply, and the range's box sets both ends.
    for (const DefinicionVisible& v : DefinicionesVisibles())
        EXPECT_TRUE(dao.EsVisible(v.clave)) << v.clave.toStdString();
    EXPECT_TRUE(dao.EsVisible(QStringLiteral("Factura Inicial")));
    m.Cargar();
    EXPECT_TRUE(m.Visible(QStringLiteral("Factura Final")));
    // Clearing "Factura Final" alone also hides "Factura Inicial", while an unrelated flag such as
    // "Regimen" stays visible.
    m.MarcarVisible(QStringLiteral("Factura Final"), false);
    ASSERT_TRUE(m.Aplicar());
    EXPECT_FALSE(dao.EsVisible(QStringLiteral("Factura Inicial")));
    EXPECT_TRUE(dao.EsVisible(QStringLiteral("Regimen")));
}

// The load shows each box by its global's rule and runs none of the rules a click runs.
TEST_P(Ajustes, LoadingRunsNoClickRule)
{
    // Stored values that a click would change: the 5%/10% option on while the tip is off, a
    // service of 8, tickets printing on "Pantalla", and a closing sub-section on under an unticked
    // section.
    dao.setVariable(QStringLiteral("Opcion Propina 5% y 10%"), QStringLiteral("1"));
    dao.setVariable(QStringLiteral("Propina"), QStringLiteral("No Aplica"));
    dao.setVariable(QStringLiteral("Servicio"), QStringLiteral("8"));
    dao.setVariable(QStringLiteral("Imprimir Comanda"), QStringLiteral("Pantalla"));
    dao.setVariable(QStringLiteral("Imprimir Consolidado Cierre Categorias"), QStringLiteral("0"));
    dao.setVariable(QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos"), QStringLiteral("1"));
    ModeloConfiguracion m;
    m.Cargar();
    // Loading keeps the tip unticked and the service at 8, although ticking the option by a click
    // would tick the tip and set 10.
    EXPECT_FALSE(m.Marcado(QStringLiteral("Propina")));
    EXPECT_EQ(m.Texto(QStringLiteral("Servicio")), QStringLiteral("8"));
    // The section stays unticked and its sub-section stays ticked; loading does not run the rule
    // that ties them.
    EXPECT_FALSE(m.Marcado(QStringLiteral("Imprimir Consolidado Cierre Categorias")));
    EXPECT_TRUE(m.Marcado(QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos")));
    // Ticket copies are enabled only when "Imprimir Comanda" is ticked, and "Pantalla" loads it
    // unticked.
    EXPECT_FALSE(m.CopiasComandaHabilitadas());
    // Nothing was changed after the load, so the apply leaves the stored texts as they were.
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(guardado(QStringLiteral("Propina")), QStringLiteral("No Aplica"));
    EXPECT_EQ(guardado(QStringLiteral("Servicio")), QStringLiteral("8"));
    // A section left under a report that is off stays as it was stored.
    EXPECT_EQ(guardado(QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos")), QStringLiteral("1"));
}

TEST_P(Ajustes, ClickRulesBindTheTipsTheTicketCopiesAndTheCloseSections)
{
    ModeloConfiguracion m;
    m.Cargar();
    // Ticking the tip replaces a typed service of 7 with 10; clearing the tip sets it to 0.
    m.PonerTexto(QStringLiteral("Servicio"), QStringLiteral("7"));
    m.Marcar(QStringLiteral("Propina"), true);
    EXPECT_EQ(m.Texto(QStringLiteral("Servicio")), QStringLiteral("10"));
    m.Marcar(QStringLiteral("Propina"), false);
    EXPECT_EQ(m.Texto(QStringLiteral("Servicio")), QStringLiteral("0"));
    // Ticking the option also ticks the tip and sets the service back to 10. Clearing the option
    // later leaves the tip ticked and a typed 12 unchanged.
    m.Marcar(QStringLiteral("Opcion Propina 5% y 10%"), true);
    EXPECT_TRUE(m.Marcado(QStringLiteral("Propina")));
    EXPECT_EQ(m.Texto(QStringLiteral("Servicio")), QStringLiteral("10"));
    m.PonerTexto(QStringLiteral("Servicio"), QStringLiteral("12"));
    m.Marcar(QStringLiteral("Opcion Propina 5% y 10%"), false);
    EXPECT_TRUE(m.Marcado(QStringLiteral("Propina")));
    EXPECT_EQ(m.Texto(QStringLiteral("Servicio")), QStringLiteral("12"));

    // The copies box follows "Imprimir Comanda" both ways.
    m.Marcar(QStringLiteral("Imprimir Comanda"), true);
    EXPECT_TRUE(m.CopiasComandaHabilitadas());
    m.Marcar(QStringLiteral("Imprimir Comanda"), false);
    EXPECT_FALSE(m.CopiasComandaHabilitadas());

    // Two closing sections, each with its taxes and discounts sub-sections.
    const struct {
        const char *principal, *sub1, *sub2;
    } secciones[] = {
        {"Imprimir Consolidado Cierre Categorias", "Imprimir Consolidado Cierre Categorias Impuestos",
         "Imprimir Consolidado Cierre Categorias Descuentos"},
        {"Imprimir Consolidado Cierre Negocio", "Imprimir Consolidado Cierre Negocio Impuestos", "Imprimir Consolidado Cierre Negocio Descuentos"},
    };
    for (const auto& s : secciones) {
        const QString p = QString::fromUtf8(s.principal), a = QString::fromUtf8(s.sub1), b = QString::fromUtf8(s.sub2);
        // Ticking one sub-section ticks its section. Clearing the section then clears both
        // sub-sections, including the one ticked second.
        m.Marcar(a, true);
        EXPECT_TRUE(m.Marcado(p)) << s.sub1;
        m.Marcar(b, true);
        m.Marcar(p, false);
        EXPECT_FALSE(m.Marcado(a));
        EXPECT_FALSE(m.Marcado(b));
        // The general report neither ticks nor clears a section.
        m.Marcar(QStringLiteral("Imprimir Consolidado Cierre"), true);
        // The section was cleared just before and stays unticked after the general report is
        // ticked.
        EXPECT_FALSE(m.Marcado(p));
    }
}

// Only what differs from what the panel loaded is written.
TEST_P(Ajustes, AnApplyLeavesWhatItDidNotChange)
{
    ModeloConfiguracion m;
    m.Cargar();
    ASSERT_TRUE(m.Aplicar());   // a new table: every missing row is made
    // Two cells are edited straight in the table after the panel's first apply: a description
    // column, and an out-of-range value for a box.
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Carta' WHERE Nombre = 'Tamaño de Factura'"));
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Vr = 'marca' WHERE Nombre = 'Clave Adicional'"));
    m.Cargar();
    // The row count is taken after the first apply has made every missing row; the second apply
    // must add none.
    const int filas = Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100"));
    // The panel's values equal what it just loaded, so this apply must not write over either
    // hand-edited cell.
    ASSERT_TRUE(m.Aplicar());
    EXPECT_EQ(guardado(QStringLiteral("Tamaño de Factura")), QStringLiteral("Carta"));
    EXPECT_EQ(dao.getValor(QStringLiteral("Clave Adicional")), QStringLiteral("marca"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100")), filas);
}

// Every TEST_P above runs only for the parameters this instantiation supplies.
INSTANCIAR_MOTORES(Ajustes);

} // namespace
