#pragma once
#include "data/RegistroMedioPago.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QtGlobal>
#include <functional>
#include <memory>

// The settings as this terminal last read them from XX0100: one value per key, grouped by the
// subsystem that uses it. Each field keeps its name of old; its stored key, missing-row value and
// reading rule are declared once in the loader's table (data/Ajustes.cpp). A field's initial value
// is what the program holds before the first load.
//
// A snapshot is never changed once published: a load, the configuration panel's save or another
// terminal's change of the payment means publishes a new one, seen by the next read of ajustes().
// The six price-list names when no "Precio" row exists.
QStringList ListasPrecioSinFilas();

// Reading rules of the comments: "on 1" true only for "1"; "on Aplica" true only for "Aplica";
// "off 0" false only for "0"; the texts marked True/False hold the word "True" only for "1".
struct Ajustes {
    struct Identidad {
        qint32 ModoFuncionamiento = 0;                          // "Modo Funcionamiento"; 0 when not numeric
        QString NombreRepresentanteLegal;                       // "Nombre Representante Legal"
        QString Apellido1RepresentanteLegal;                    // "Apellido 1 Representante Legal"
        QString Apellido2RepresentanteLegal;                    // "Apellido 2 Representante Legal"
        QString NombreEstablecimiento;                          // "Nombre Establecimiento"
        QString ActividadEconomica;                             // "Actividad Economica"
        QString NitEstablecimiento;                             // "Nit", else "Tipo Identificacion"
        QString NumeroIdentificacionEstablecimiento;            // "Numero Identificacion"
        QString RegimenEstablecimiento;                         // "Regimen": "Comun" or another
        QString CodigoActividadEconomica;                       // "Codigo Actividad Economica"
        QString DireccionEstablecimiento;                       // "Direccion"
        QString TelefonoEstablecimiento1;                       // "Telefono 1"
        QString TelefonoEstablecimiento2;                       // "Telefono 2"
    } identidad;

    struct Facturacion {
        QString FacturaPrefijo;                                 // "Factura Prefijo"
        QString ResolucionDianFacturacion;                      // "Resolucion Dian Facturacion"
        QString ResolucionDianFecha;                            // "Resolucion Dian Fecha"
        QString FacturaInicial;                                 // "Factura Inicial"
        QString FacturaFinal;                                   // "Factura Final"
    } facturacion;

    struct Sucursal {
        QString ClaveSucursal;                                  // "Clave"
        QString ImprimirAlGrabar;                               // "Imprimir al grabar"; readers compare with "Aplica"
        QString ClaveSucursalCopia;                             // "Clave" again
        QString CodigoSucursal;                                 // "Codigo Sucursales y Agencias"
        QString NombreSucursal;                                 // this branch's name in SucYAgen
        QString NombreSincronizador;                            // "Nombre Sincronizador"
        bool TerminalCliente = false;                           // "Terminal Cliente" on "1"
        bool ServidorUnoUno = false;                            // "Servidor Uno Uno" on "1"
        bool ServidorUnoMuchos = false;                         // "Servidor Uno Muchos" on "1"
        bool SucursalDependiente = false;                       // "Sucursal Dependiente" on "1"
        QString CodigoServidor;                                 // "Codigo Servidor"
    } sucursal;

    struct Soporte {
        QString RutaTeamViewer;                                 // "Direccion TeamViewer" (Descripcion + Vr)
        QString RutaWamp;                                       // "Direccion Wamp" (Descripcion + Vr)
    } soporte;

    struct Precios {
        QStringList NombresListasPrecio = ListasPrecioSinFilas(); // always 6 names, index 0 the base list
    } precios;

    struct Impresion {
        bool PreguntarCopiaFactura = false;                     // "Preguntar Copia Factura" on "1"
        qint16 NumeroCopiasFacturas = 1;                        // "Numero Copias Facturas", default 1
        QString ImprimirComanda;                                // "Imprimir Comanda"
        bool ImprimirComandaMostrador = false;                  // "Imprimir Comanda Mostrador" on "1"
        QString ImprimirFacturaEn;                              // "Imprimir Factura En" (printer name)
        QString MarcaImpresora;                                 // "Marca Impresora"
        QString ImprimirRemisionEn;                             // "Imprimir Remision En"
        QString ImprimirComandaEn;                              // "Imprimir Comanda En"
        bool AbrirCajonPagoEfectivo = false;                    // "Abrir Cajon Por Pago Efectivo" on "1"
        QString ImprimirReciboPago = QStringLiteral("False");   // "Imprimir Recibo de Pago" True/False
        QString TamanoFactura;                                  // "Tamaño de Factura"
        QString NombreFacturaNoCerrada = QStringLiteral("Pre Boleto Fiscal"); // "Nombre factura no cerrada"
        QString NombreFacturaCerrada = QStringLiteral("Boleto Fiscal"); // "Nombre factura cerrada"
        QString TituloVendedor = QStringLiteral("Mesero");      // "Titulo del Vendedor", default "Mesero"
        QString EncabezadoFactura;                              // long value "Encabezado de Factura"
        QString PieFactura;                                     // long value "Pie de Factura"
        QString EncabezadoPreFactura;                           // long value "Encabezado de PreFactura"
        QString PiePreFactura;                                  // long value "Pie de PreFactura"
        bool ImprimirCopiaComandaRespaldo = false;              // "Imprimir Copia Comanda Respaldo" on "1"
        qint16 NumeroDeComandas = 0;                            // "Numero De Comandas", default 0
        qint16 ColumnasRolloImpresora = 42;                     // "Columnas Rollo Impresora": font A columns, 32 to 64, default 42
    } impresion;

    struct Propinas {
        qint16 PorcentajeServicio = 0;                          // "Servicio", default 0
        bool PropinaActiva = false;                             // "Propina" on "Aplica"
        bool OpcionPropinaCincoDiez = false;                    // "Opcion Propina 5% y 10%" on "1"
        QString PropinaAntesImprimir = QStringLiteral("False"); // "Propina Antes Imprimir" True/False
        QString PropinaMostrador = QStringLiteral("False");     // "Propina Mostrador" True/False
        bool RedondearValores = true;                           // "Redondear Valores" off "0"
        bool DescuentoPermanente = false;                       // "Descuento" on "Aplica"
        double ValorDescuento = 0;                              // "Valor Descuento", default 0
        bool ActualizarSaldoEntrega = false;                    // "Actualizar Saldo Entrega" on "Aplica"
        double ValorDomicilio = 3000;                           // "Valor Domicilio", default 3000
        QString ConceptoDomicilio = QStringLiteral("Domicilio"); // "Concepto Domicilio", default "Domicilio"
    } propinas;

    struct FacturaDatos {
        bool DatoFacturaClienteNombre = false;                  // "Dato Factura Cliente Nombre" on "Aplica"
        bool DatoFacturaClienteDireccion = false;               // "Dato Factura Cliente Direccion" on "Aplica"
        bool DatoFacturaClienteTelefono = false;                // "Dato Factura Cliente Telefono" on "Aplica"
        bool DatoFacturaClienteCedula = false;                  // "Dato Factura Cliente Cedula" on "Aplica"
        bool DatoFacturaEmpleadoNombre = false;                 // "Dato Factura Empleado Nombre" on "Aplica"
        bool DatoFacturaEmpleadoDireccion = false;              // "Dato Factura Empleado Direccion" on "Aplica"
        bool DatoFacturaEmpleadoTelefono = false;               // "Dato Factura Empleado Telefono" on "Aplica"
        bool DatoFacturaEmpleadoCedula = false;                 // "Dato Factura Empleado Cedula" on "Aplica"
        bool NumeroMesaFactura = false;                         // "Numero Mesa Factura" on "1"
        bool ImprimeLeyendaPropinaCuentaNoCerrada = false;      // "Imprimie Leyenda Propina Cuenta No Cerrada" on "1"
        bool ImprimeLeyendaPropinaCuenta = false;               // "Imprimie Leyenda Propina Cuenta" on "1"
        bool ImprimeEspacioClienteCuentaNoCerrada = false;      // "Imprimie Espacio Cliente Cuenta No Cerrada" on "1"
        bool ImprimeEspacioClienteCuenta = false;               // "Imprimie Espacio Cliente Cuenta" on "1"
        bool HoraFactura = false;                               // "Hora Factura" on "1"
        bool PermanenciaFactura = false;                        // "Permanencia Factura" on "1"
        bool PersonasFactura = false;                           // "Personas Factura" on "1"
        bool NombreMeseroFactura = false;                       // "Nombre Mesero Factura" on "1"
        bool ResaltarTotalCuenta = false;                       // "ResaltarTotal Cuenta" on "1"
        QString PresentacionProductosCuenta;                    // "Presentacion Productos Cuenta"
        bool AgruparProductosCuenta = false;                    // "Agrupar Productos Cuenta" on "Aplica"
        bool ImprimirTurno = false;                             // "Imprimir Turno" on "1"
        bool FacturacionLocalizador = false;                    // "Facturacion Localizador" on "1"
        bool FacturacionDecimales = false;                      // "Facturacion Decimales" on "1"
        bool MedioPagoPreCuenta = false;                        // "Medio Pago PreCuenta" on "1"
    } facturaDatos;

    struct Comandas {
        bool ClaveAdicional = false;                            // "Clave Adicional" on "1"
        bool RegistroComandasAbierto = false;                   // "Registro de comandas abierto" on "1"
        bool PreferenciasAutomaticas = false;                   // "Preferencias automaticas" on "1"
        bool ValeAnulacionComandas = false;                     // "Vale Anulacion Comandas" on "1"
        bool DespacharComandasSinValidacion = false;            // "Despachar Comandas Sin Validacion" on "1"
        bool AsignarVentasEmpleado = false;                     // "Asignar Ventas A Empleado" on "1"
        bool AsignaVentaMostrador = false;                      // "Asigna Venta Mostrador" on "1"
        bool AsignaRecomendador = false;                        // "Asigna Recomendador" on "1"
        bool NumeroPersonasComanda = true;                      // "Numero Personas Comanda" off "0"
        bool ComandaCodigos = false;                            // "Comanda Codigos" on "1"
        bool ComandaMesaVariable = false;                       // "Comanda Mesa Variable" on "1"
        bool ComandaSoloMostrador = false;                      // "Comanda solo mostrador" on "1"
        bool NumeracionServer = false;                          // "Numeracion Server" on "1"
        bool NumeracionCuentasAbiertas = false;                 // "Numeracion Cuentas Abiertas" on "1"
        bool AsignarClienteTodasCuentas = false;                // "Asignar Cliente Todas Cuentas" on "1"
        bool AgruparProductosComanda = true;                    // "Agrupar productos comanda" off "0"
    } comandas;

    struct Cierre {
        bool ImprimirConsolidadoCierre = false;                 // "Imprimir Consolidado Cierre"
        bool ImprimirConsolidadoCierreProductos = false;        // "... Cierre Productos"
        bool ImprimirConsolidadoCierreCategorias = false;       // "... Cierre Categorias"
        bool ImprimirConsolidadoCierreCategoriasDescuentos = false; // "... Cierre Categorias Descuentos"
        bool ImprimirConsolidadoCierreCategoriasImpuestos = false; // "... Cierre Categorias Impuestos"
        bool ImprimirConsolidadoCierreNegocio = false;          // "... Cierre Negocio"
        bool ImprimirConsolidadoCierreNegocioDescuentos = false; // "... Cierre Negocio Descuentos"
        bool ImprimirConsolidadoCierreNegocioImpuestos = false; // "... Cierre Negocio Impuestos"
        bool ImprimirConsolidadoComprasProveedores = false;     // "Imprimir Consolidado Compras Proveedores"
        bool ImprimirConsolidadoCierreCompras = false;          // "... Cierre Compras"
        bool ImprimirConsolidadoCierreTerceros = false;         // "... Cierre Terceros"
        bool ImprimirConsolidadoCierreMedios = false;           // "... Cierre Medios"
        bool ImprimirConsolidadoCierreTraslados = false;        // "... Cierre Traslados"
        bool ImprimirConsolidadoCierreMesa = false;             // "... Cierre Mesa"
        bool ImprimeCuadreCaja = false;                         // "Imprimir Cuadre Caja" on "1"
        bool ImprimirRelacionFacturas = false;                  // "Imprimir Relacion Facturas" on "1"
        QVariant ImprimirVentaAcompanamientos = false;          // "Imprimir Venta Acompanamientos" on "1", a bool
        bool ImprimirVentasLinea = false;                       // "Imprimir Ventas Linea" on "1"
        bool AgrupaVentasLinea = false;                         // "Agrupa Ventas Linea" on "1"
        bool AgrupacionReporteFacturasMesa = false;             // "Agrupacion Reporte Facturas Mesa" on "1"
        bool LiquidarComisionCierre = false;                    // "Liquidar Comision Cierre" on "1"
        bool JustificacionReversiones = false;                  // "Justificacion Reversiones" on "1"
        bool PermiteCierreParcial = false;                      // "Cierre Parcial" on "1"
        bool ImprimirAnulacionesCierre = false;                 // "Imprimir Anulaciones Cierre" on "1"
    } cierre;

    struct Inventario {
        bool RegistroCompletoInventario = false;                // "Registro Completo Inventario" on "1"
        bool ManejoInventarioSinPresentaciones = false;         // "Manejo Inventario Sin Presentaciones" on "1"
        bool NoComandaInventarioNegativo = false;               // "No Comanda Inventario Negativo" on "1"
        qint16 DigitosSubCategoriaInv = 1;                      // "Digitos SubCategoria Inv", default 1
        qint16 DigitosCodigoInv = 4;                            // "Digitos Codigo Inv", default 4
        qint16 LongitudPrefijoInv = 4;                          // digits of group + subgroup + category + subcategory
    } inventario;

    struct Notificaciones {
        bool ImprimirNotificacionesCompras = false;             // "Imprimir Notificaciones Compras" on "1"
        bool ImprimirNotificacionesEgresos = false;             // "Imprimir Notificaciones Egresos" on "1"
        bool ImprimirNotificacionesCxPg = false;                // "Imprimir Notificaciones CxPg" on "1"
        bool ImprimirNotificacionesCreditos = false;            // "Imprimir Notificaciones Creditos" on "1"
        bool EmailCorreccionComandas = false;                   // "Email Correccion Comandas" on "1"
        bool EmailEntregaCaja = false;                          // "Email Entrega de Caja" on "1"
        bool EmailReversionFacturas = false;                    // "Email Reversion Facturas" on "1"
    } notificaciones;

    struct Creditos {
        bool FechaPagoCreditoVentas = false;                    // "Fecha Pago Credito Ventas" on "1"
        bool CupoCrediticioClientes = false;                    // "Cupo Crediticio Clientes" on "1"
    } creditos;

    struct Medios {
        QVector<RegistroMedioPago> ListaMediosPago;             // visible payment means, by code
    } medios;

    struct HoraFeliz {
        double HoraFelizDescuento = 0;                          // happy-hour discount of the working day
        QString HoraFelizInicio = QStringLiteral("00:00:00");   // HH:mm:ss
        QString HoraFelizFin = QStringLiteral("00:00:00");      // HH:mm:ss
        bool HoraFelizActiva = false;                           // visible flag of "Hora Feliz Aplica A"
        QString HoraFelizDetalle;                               // "Hora Feliz Aplica A"
    } horaFeliz;
};

// The current snapshot. A reference taken stays valid after a reload (snapshots are kept), but
// reads what was current when it was taken.
const Ajustes& ajustes();
std::shared_ptr<const Ajustes> InstantaneaAjustes();
void PublicarAjustes(std::shared_ptr<const Ajustes> nuevos);
// Publishes a copy of the current snapshot with a change (a value the session decides, such as
// the regime of the signed-in user).
void CambiarAjustes(const std::function<void(Ajustes&)>& cambio);
