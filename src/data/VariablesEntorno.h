#pragma once
#include "data/FechaTrabajo.h"
#include "data/RegistroMedioPago.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QtGlobal>
#include <functional>

// The settings globals: copies of the settings table XX0100 that every subsystem reads.
// Each holds its missing-row value until the first load; every load replaces all of its
// batch, so a setting removed from the table falls back to that value.

// Loads the first batch (identity, invoicing, synchronisation). Start-up runs
// it right after opening the database; the configuration panel runs both batches again.
void VariablesEntorno();
// Loads the second batch (operation, printing, tips, closing reports, payment means, ticket
// routes, happy hour). Needs RegimenEstablecimiento from the first, and the working date.
void VariablesEntorno2();
// The visible payment means as the settings store holds them now, taken into ListaMediosPago when
// they changed since they were last read (by this terminal's configuration or another's): the
// till offers a means added without a restart. The first call of a run that never read the
// settings only takes note of them.
void ActualizarMediosPago();

// A subsystem that keeps state of its own drawn from the settings (the ticket routes of the
// printing) registers its loader at start-up, as the schema steps do; every load of the second
// batch runs the loaders at its end, in the order they were registered.
struct RegistroCargaAjustes {
    explicit RegistroCargaAjustes(std::function<void()> cargar);
};

// Where the remote-support program is looked for when its setting is empty; the first that exists.
QStringList RutasTeamViewerConocidas();
QString PrimeraRutaExistente(const QStringList& rutas);

// ---- First batch --------------------------------------------------------------------------
extern qint32 ModoFuncionamiento;                 // "Modo Funcionamiento"; 0 when not numeric
extern QString NombreRepresentanteLegal;          // "Nombre Representante Legal"
extern QString Apellido1RepresentanteLegal;       // "Apellido 1 Representante Legal"
extern QString Apellido2RepresentanteLegal;       // "Apellido 2 Representante Legal"
extern QString NombreEstablecimiento;             // "Nombre Establecimiento"
extern QString ActividadEconomica;                // "Actividad Economica"
extern QString NitEstablecimiento;                // "Nit", else "Tipo Identificacion"
extern QString FacturaPrefijo;                    // "Factura Prefijo"
extern QString NumeroIdentificacionEstablecimiento; // "Numero Identificacion"
extern QString ResolucionDianFacturacion;         // "Resolucion Dian Facturacion"
extern QString ResolucionDianFecha;               // "Resolucion Dian Fecha"
extern QString FacturaInicial;                    // "Factura Inicial"
extern QString FacturaFinal;                      // "Factura Final"
extern QString RegimenEstablecimiento;            // "Regimen": "Comun" or another
extern QString CodigoActividadEconomica;          // "Codigo Actividad Economica"
extern QString DireccionEstablecimiento;          // "Direccion"
extern QString TelefonoEstablecimiento1;          // "Telefono 1"
extern QString TelefonoEstablecimiento2;          // "Telefono 2"
extern QString ClaveSucursal;                     // "Clave"
extern QString ImprimirAlGrabar;                  // "Imprimir al grabar"; readers compare with "Aplica"
extern QString ClaveSucursalCopia;                // "Clave" again
extern QString CodigoSucursal;                    // "Codigo Sucursales y Agencias"
extern QString NombreSucursal;                    // this branch's name in SucYAgen
extern QString NombreSincronizador;               // "Nombre Sincronizador"
extern QString RutaTeamViewer;                    // "Direccion TeamViewer" (Descripcion + Vr)
extern QString RutaWamp;                          // "Direccion Wamp" (Descripcion + Vr)
extern bool TerminalCliente;                      // "Terminal Cliente" on "1"
extern bool ServidorUnoUno;                       // "Servidor Uno Uno" on "1"
extern bool ServidorUnoMuchos;                    // "Servidor Uno Muchos" on "1"
extern bool SucursalDependiente;                  // "Sucursal Dependiente" on "1"
extern QString CodigoServidor;                    // "Codigo Servidor"
extern QStringList NombresListasPrecio;           // always 6 names, index 0 the base list

// ---- Second batch -------------------------------------------------------------------------
// Conventions: "on 1" true only for "1"; "on Aplica" true only for "Aplica"; "off 0" false only
// for "0"; the texts marked True/False hold the word "True" only for "1".

// Printing and invoicing
extern bool PreguntarCopiaFactura;                // "Preguntar Copia Factura" on "1"
extern qint16 NumeroCopiasFacturas;               // "Numero Copias Facturas", default 1
extern QString ImprimirComanda;                   // "Imprimir Comanda"
extern bool ImprimirComandaMostrador;             // "Imprimir Comanda Mostrador" on "1"
extern QString ImprimirFacturaEn;                 // "Imprimir Factura En" (printer name)
extern QString MarcaImpresora;                    // "Marca Impresora"
extern QString ImprimirRemisionEn;                // "Imprimir Remision En"
extern QString ImprimirComandaEn;                 // "Imprimir Comanda En"
extern bool AbrirCajonPagoEfectivo;               // "Abrir Cajon Por Pago Efectivo" on "1"
extern QString ImprimirReciboPago;                // "Imprimir Recibo de Pago" True/False
extern QString TamanoFactura;                     // "Tamaño de Factura"
extern QString NombreFacturaNoCerrada;            // "Nombre factura no cerrada"
extern QString NombreFacturaCerrada;              // "Nombre factura cerrada"
extern QString TituloVendedor;                    // "Titulo del Vendedor", default "Mesero"
extern QString EncabezadoFactura;                 // long value "Encabezado de Factura"
extern QString PieFactura;                        // long value "Pie de Factura"
extern QString EncabezadoPreFactura;              // long value "Encabezado de PreFactura"
extern QString PiePreFactura;                     // long value "Pie de PreFactura"
extern bool ImprimirCopiaComandaRespaldo;         // "Imprimir Copia Comanda Respaldo" on "1"
extern qint16 NumeroDeComandas;                   // "Numero De Comandas", default 0
extern qint16 ColumnasRolloImpresora;             // "Columnas Rollo Impresora": font A columns, 32 to 64, default 42

// Tips, service, discounts, delivery and rounding
extern qint16 PorcentajeServicio;                 // "Servicio", default 0
extern bool PropinaActiva;                        // "Propina" on "Aplica"
extern bool OpcionPropinaCincoDiez;               // "Opcion Propina 5% y 10%" on "1"
extern QString PropinaAntesImprimir;              // "Propina Antes Imprimir" True/False
extern QString PropinaMostrador;                  // "Propina Mostrador" True/False
extern bool RedondearValores;                     // "Redondear Valores" off "0"
extern bool DescuentoPermanente;                  // "Descuento" on "Aplica"
extern double ValorDescuento;                     // "Valor Descuento", default 0
extern bool ActualizarSaldoEntrega;               // "Actualizar Saldo Entrega" on "Aplica"
extern double ValorDomicilio;                     // "Valor Domicilio", default 3000
extern QString ConceptoDomicilio;                 // "Concepto Domicilio", default "Domicilio"

// Data printed on bills and invoices
extern bool DatoFacturaClienteNombre;             // "Dato Factura Cliente Nombre" on "Aplica"
extern bool DatoFacturaClienteDireccion;          // "Dato Factura Cliente Direccion" on "Aplica"
extern bool DatoFacturaClienteTelefono;           // "Dato Factura Cliente Telefono" on "Aplica"
extern bool DatoFacturaClienteCedula;             // "Dato Factura Cliente Cedula" on "Aplica"
extern bool DatoFacturaEmpleadoNombre;            // "Dato Factura Empleado Nombre" on "Aplica"
extern bool DatoFacturaEmpleadoDireccion;         // "Dato Factura Empleado Direccion" on "Aplica"
extern bool DatoFacturaEmpleadoTelefono;          // "Dato Factura Empleado Telefono" on "Aplica"
extern bool DatoFacturaEmpleadoCedula;            // "Dato Factura Empleado Cedula" on "Aplica"
extern bool NumeroMesaFactura;                    // "Numero Mesa Factura" on "1"
extern bool ImprimeLeyendaPropinaCuentaNoCerrada; // "Imprimie Leyenda Propina Cuenta No Cerrada" on "1"
extern bool ImprimeLeyendaPropinaCuenta;          // "Imprimie Leyenda Propina Cuenta" on "1"
extern bool ImprimeEspacioClienteCuentaNoCerrada; // "Imprimie Espacio Cliente Cuenta No Cerrada" on "1"
extern bool ImprimeEspacioClienteCuenta;          // "Imprimie Espacio Cliente Cuenta" on "1"
extern bool HoraFactura;                          // "Hora Factura" on "1"
extern bool PermanenciaFactura;                   // "Permanencia Factura" on "1"
extern bool PersonasFactura;                      // "Personas Factura" on "1"
extern bool NombreMeseroFactura;                  // "Nombre Mesero Factura" on "1"
extern bool ResaltarTotalCuenta;                  // "ResaltarTotal Cuenta" on "1"
extern QString PresentacionProductosCuenta;       // "Presentacion Productos Cuenta"
extern bool AgruparProductosCuenta;               // "Agrupar Productos Cuenta" on "Aplica"
extern bool ImprimirTurno;                        // "Imprimir Turno" on "1"
extern bool FacturacionLocalizador;               // "Facturacion Localizador" on "1"
extern bool FacturacionDecimales;                 // "Facturacion Decimales" on "1"
extern bool MedioPagoPreCuenta;                   // "Medio Pago PreCuenta" on "1"

// Orders, log-in and numbering
extern bool ClaveAdicional;                       // "Clave Adicional" on "1"
extern bool RegistroComandasAbierto;              // "Registro de comandas abierto" on "1"
extern bool PreferenciasAutomaticas;              // "Preferencias automaticas" on "1"
extern bool ValeAnulacionComandas;                // "Vale Anulacion Comandas" on "1"
extern bool DespacharComandasSinValidacion;       // "Despachar Comandas Sin Validacion" on "1"
extern bool AsignarVentasEmpleado;                // "Asignar Ventas A Empleado" on "1"
extern bool AsignaVentaMostrador;                 // "Asigna Venta Mostrador" on "1"
extern bool AsignaRecomendador;                   // "Asigna Recomendador" on "1"
extern bool NumeroPersonasComanda;                // "Numero Personas Comanda" off "0"
extern bool ComandaCodigos;                       // "Comanda Codigos" on "1"
extern bool ComandaMesaVariable;                  // "Comanda Mesa Variable" on "1"
extern bool ComandaSoloMostrador;                 // "Comanda solo mostrador" on "1"
extern bool NumeracionServer;                     // "Numeracion Server" on "1"
extern bool NumeracionCuentasAbiertas;            // "Numeracion Cuentas Abiertas" on "1"
extern bool AsignarClienteTodasCuentas;           // "Asignar Cliente Todas Cuentas" on "1"
extern bool AgruparProductosComanda;              // "Agrupar productos comanda" off "0"

// Closing and reports
extern bool ImprimirConsolidadoCierre;                      // "Imprimir Consolidado Cierre"
extern bool ImprimirConsolidadoCierreProductos;             // "... Cierre Productos"
extern bool ImprimirConsolidadoCierreCategorias;            // "... Cierre Categorias"
extern bool ImprimirConsolidadoCierreCategoriasDescuentos;  // "... Cierre Categorias Descuentos"
extern bool ImprimirConsolidadoCierreCategoriasImpuestos;   // "... Cierre Categorias Impuestos"
extern bool ImprimirConsolidadoCierreNegocio;               // "... Cierre Negocio"
extern bool ImprimirConsolidadoCierreNegocioDescuentos;     // "... Cierre Negocio Descuentos"
extern bool ImprimirConsolidadoCierreNegocioImpuestos;      // "... Cierre Negocio Impuestos"
extern bool ImprimirConsolidadoComprasProveedores;          // "Imprimir Consolidado Compras Proveedores"
extern bool ImprimirConsolidadoCierreCompras;               // "... Cierre Compras"
extern bool ImprimirConsolidadoCierreTerceros;              // "... Cierre Terceros"
extern bool ImprimirConsolidadoCierreMedios;                // "... Cierre Medios"
extern bool ImprimirConsolidadoCierreTraslados;             // "... Cierre Traslados"
extern bool ImprimirConsolidadoCierreMesa;                  // "... Cierre Mesa"
extern bool ImprimeCuadreCaja;                    // "Imprimir Cuadre Caja" on "1"
extern bool ImprimirRelacionFacturas;             // "Imprimir Relacion Facturas" on "1"
extern QVariant ImprimirVentaAcompanamientos;     // "Imprimir Venta Acompanamientos" on "1", a bool
extern bool ImprimirVentasLinea;                  // "Imprimir Ventas Linea" on "1"
extern bool AgrupaVentasLinea;                    // "Agrupa Ventas Linea" on "1"
extern bool AgrupacionReporteFacturasMesa;        // "Agrupacion Reporte Facturas Mesa" on "1"
extern bool LiquidarComisionCierre;               // "Liquidar Comision Cierre" on "1"
extern bool JustificacionReversiones;             // "Justificacion Reversiones" on "1"
extern bool PermiteCierreParcial;                 // "Cierre Parcial" on "1"
extern bool ImprimirAnulacionesCierre;            // "Imprimir Anulaciones Cierre" on "1"

// Inventory, notifications and credit
extern bool RegistroCompletoInventario;           // "Registro Completo Inventario" on "1"
extern bool ManejoInventarioSinPresentaciones;    // "Manejo Inventario Sin Presentaciones" on "1"
extern bool NoComandaInventarioNegativo;          // "No Comanda Inventario Negativo" on "1"
extern qint16 DigitosSubCategoriaInv;             // "Digitos SubCategoria Inv", default 1
extern qint16 DigitosCodigoInv;                   // "Digitos Codigo Inv", default 4
extern bool ImprimirNotificacionesCompras;        // "Imprimir Notificaciones Compras" on "1"
extern bool ImprimirNotificacionesEgresos;        // "Imprimir Notificaciones Egresos" on "1"
extern bool ImprimirNotificacionesCxPg;           // "Imprimir Notificaciones CxPg" on "1"
extern bool ImprimirNotificacionesCreditos;       // "Imprimir Notificaciones Creditos" on "1"
extern bool EmailCorreccionComandas;              // "Email Correccion Comandas" on "1"
extern bool EmailEntregaCaja;                     // "Email Entrega de Caja" on "1"
extern bool EmailReversionFacturas;               // "Email Reversion Facturas" on "1"
extern bool FechaPagoCreditoVentas;               // "Fecha Pago Credito Ventas" on "1"
extern bool CupoCrediticioClientes;               // "Cupo Crediticio Clientes" on "1"

// Derived
extern qint16 LongitudPrefijoInv;                 // digits of group + subgroup + category + subcategory
extern QVector<RegistroMedioPago> ListaMediosPago; // visible payment means, by code
extern double HoraFelizDescuento;                 // happy-hour discount of the working day
extern QString HoraFelizInicio;                   // HH:mm:ss
extern QString HoraFelizFin;                      // HH:mm:ss
extern bool HoraFelizActiva;                      // visible flag of "Hora Feliz Aplica A"
extern QString HoraFelizDetalle;                  // "Hora Feliz Aplica A"
