#pragma once
#include "data/Dinero.h"
#include "data/Recordset.h"
#include "orders/RegistroComanda.h"
#include "orders/RegistroFactura.h"
#include "ledger/TotalesMedioPago.h"
#include "ledger/RegistroComanCyG.h"

#include <QDate>
#include <QString>
#include <QVector>

// A supplier invoice read back from history for the accounting voucher.
struct RegistroFacturaCompra {
    QVector<RegistroComanCyG> Lineas;        // one per line, from 0: name, quantity, value, base, tax
    QVector<RegistroImpuesto> Impuestos;     // one per tax: name, Valor the tax, Base, Cantidad the tax's number
    QVector<RegistroPago> Pagos;             // one per payment kind: Etiqueta the kind, Valor its total
    QDate Fecha;                             // business date of the invoice
    bool Encontrada() const { return !Lineas.isEmpty(); }
};

// The history ledger CONGEN, where each close copies the day's order lines, payment rows and
// outflow rows: invoice lists, past invoices, waiter and product crosstabs, supplier statements,
// the tip split, service times, range totals and exports. Stateless. Queries return numbers
// (screens format them); every text and date is bound; a range whose end comes before its
// start gives nothing.
//
// Kinds of result as the open day's twins give them: order-line arrays hold a blank element 0
// and their rows from 1; tax and payment arrays hold their rows from 0, one blank element when
// there is none.
class Dao_ConGen {
public:
    // ---- Invoice lists, waiters and products ----
    // One row per invoice, table, date, payment kind and customer of the range (one day when
    // hasta is empty): Mesa, id, Total, SubTotal, Impuesto, Hrs, FECHA, Nombre, Documento,
    // Direccion, Telefono, Especie; by invoice number.
    Recordset FacturasDia(const QDate& desde, const QDate& hasta = {});
    // Sales per waiter by day of a month: MESERO, TOTAL, "01".."31". A failure is shown
    // ("Error ConGen ventas mesero mes") and gives no result.
    Recordset VentasMeseroMes(int mes, int anio);
    // Units per product by waiter: NOMBREPRODUCTO, TOTAL, one column per waiter; a business
    // line keeps the catalogue's products of that line.
    Recordset ventasProductoMesero(const QDate& desde, const QDate& hasta, const QString& negocio = {});
    // Invoices of the range with an entry in the accounts ledger: IDFACTURA, IDTERCERO, NOMBRE, EMPLEADO.
    Recordset ListaFacturasCredito(const QDate& desde, const QDate& hasta = {});
    // The discount of a past invoice (its first "Descuentos en Ventas" row), positive; 0 when none.
    Dinero getDescuentoFactura(int idFactura, const QString& mesa = {}, const QDate& fecha = {});
    // Units and value per product and category of the summary ledger, with the day's discount
    // total as a product "Descuentos en Ventas"; from element 1.
    QVector<RegistroComanda> getVentasProductosFechas(const QDate& desde, const QDate& hasta);
    QVector<RegistroComanda> getLineasFacturaHistorico(int idFactura, const QString& mesa = {}, const QDate& fecha = {});
    QVector<RegistroImpuesto> getImpuestosFacturaHistorico(int idFactura, const QString& mesa = {});
    QVector<RegistroPago> getPagosFacturaHistorico(int idFactura, const QString& mesa = {}, const QDate& fecha = {});

    // ---- One past invoice ----
    // Minutes from the first sale line to the last payment, on the business-day clock (hours
    // before 05:00 after the evening); 0 without a payment row or without a sale line.
    int getPermanenciaFactura(int idFactura, const QString& mesa = {}, const QDate& fecha = {});
    // Marks the invoice's sale lines for a reprint.
    void MarcarFactura(const QString& idFactura);
    int IdCLienteFactura(int idFactura);
    // The invoice's date; 1 January 2000 when history holds none.
    QDate getFechaCuenta(int idFactura);
    // Gives the invoice's rows of that date a customer; the rows changed.
    int setClienteFactura(int idTercero, int idFactura, const QDate& fecha);
    // The record of a past invoice, as the open day's summary gives it. An empty table id is
    // filled with the table of its first sale line (written back).
    RegistroFactura getResumenFacturaHistorico(int idFactura, QString& mesa, const QDate& fecha = {});
    // The same on the last date history holds the number, read at once: fecha gets that date
    // (getFechaCuenta's).
    RegistroFactura getResumenFacturaUltimoDia(int idFactura, QString& mesa, QDate& fecha);
    QString getMesaFacturaHistorico(int idFactura, const QDate& fecha = {});
    QString getMeseroFacturaHistorico(int idFactura, const QDate& fecha = {});
    int getPersonasFacturaHistorico(int idFactura, const QDate& fecha = {});
    int getTerceroFacturaHistorico(int idFactura, const QDate& fecha = {});
    // The change given in cash, and the largest amount tendered, as the payment rows keep them.
    Dinero getCambioFacturaHistorico(int idFactura);
    Dinero getPagoFacturaHistorico(int idFactura, const QString& mesa = {});
    // The time of its last row; now for invoice 0; "00:00:00" when history holds none.
    QString getHoraFacturaHistorico(int idFactura, const QDate& fecha = {});

    // ---- Supplier invoice for the accounting voucher ----
    RegistroFacturaCompra getDetalleFacturaCompraHistorico(const QString& idFactura, int idProveedor);

    // ---- Tips ----
    // The tips of the range shared among the waiters who sold on each invoice: MESERO, TOTAL
    // PROPINA, one column per business line ("OTROS" for none).
    Recordset RepartoPropinas(const QDate& desde, const QDate& hasta);

    // ---- Range totals, service times, purchases by supplier, exports ----
    // Invoices of the range (one day when hasta is empty). Under "Comun": IDFACTURA, TOTAL, BASE,
    // IMPUESTO, MESA, Especie of rows not worth 0; otherwise IDFACTURA, TOTAL (positive), MESA,
    // Especie of settled rows. By kind of sale then number when agrupa, else by number.
    Recordset RelacionFaturas(const QDate& desde, bool agrupa, const QDate& hasta = {});
    Recordset RelacionFaturasDescuentos(const QDate& desde, const QDate& hasta = {});
    // Per product: NOMBREPRODUCTO, 'TIEMPO MAXIMO', 'TIEMPO MINIMO', PROMEDIO, DATOS of the
    // dispatched lines.
    Recordset getTiemposServicioRs(const QDate& desde, const QDate& hasta);
    Recordset getInsumoProveedorRs(const QString& codigo, const QDate& desde, const QDate& hasta);
    Recordset getProveedorInsumoRs(int idProveedor, const QDate& desde, const QDate& hasta);
    // Amounts received on a date per kind and user, one column per payment means.
    Recordset getVentaCajeroRs(const QDate& fecha);
    // Amounts received on a date per zone, kind and payment means: Nombre, NombreProducto, Detalle, Valor.
    Recordset getVentaAreaRs(const QDate& fecha);
    // The sale lines of the range with payment means, customer and seller. A failure is shown
    // and gives no result.
    Recordset getVentasParaExportacionRs(const QDate& desde, const QDate& hasta);
    // Received per kind and payment means, sales first; from 0.
    QVector<RegistroComanda> getValoresRecibidosFechas(const QDate& desde, const QDate& hasta);
    TotalesMedioPago totalDescuentosVentasFechas(const QDate& desde, const QDate& hasta);
    // Purchases and expenses of the range by payment means, those without invoice number too.
    TotalesMedioPago totalComprasGastosFechas(const QDate& desde, const QDate& hasta);
    // Supplier payments by payment means, after a time of the business day ("" the whole day).
    TotalesMedioPago totalPagoProveedoresFechas(const QDate& desde, const QDate& hasta, const QString& hora = {});
    // The same rows of a range split by direction: money in from parties, or paid out to them.
    TotalesMedioPago totalAbonosTercerosFechas(const QDate& desde, const QDate& hasta, bool entradas);
    // Cash transfers of the range, signed (money taken out of the till is negative).
    Dinero totalTrasladosFechas(const QDate& desde, const QDate& hasta);
    // Taxes of the range's paid sales lines by tax code (ascending); one blank row when none.
    QVector<RegistroImpuesto> getImpuestosVentasFechas(const QDate& desde, const QDate& hasta);
    // Gross sales of the range: the absolute values of its sales lines.
    Dinero totalVentasFechas(const QDate& desde, const QDate& hasta);
};
