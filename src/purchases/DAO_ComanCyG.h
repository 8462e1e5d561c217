#pragma once
#include "data/Dinero.h"
#include "data/Recordset.h"
#include "parties/RegistroTercero.h"
#include "ledger/RegistroComanCyG.h"
#include "ledger/TotalesMedioPago.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The open day's outflows, COMANCYG: purchase and expense lines with their withholdings, cash
// transfers, supplier payments and the sales discounts and withholdings of the settlement. The
// close copies the table into history and empties it. Every row written or deleted is queued for
// the central server (table 9), in the same transaction as the change; every write joins the
// caller's transaction (the close) or is one of its own.
//
// Times of day given to the totals ("HH:mm:ss") keep the rows stamped in a later minute of the
// business day, where the hours before 05:00 come after the evening; "" and "00:00:00" keep the
// whole day.
class DAO_ComanCyG {
public:
    // ---- totals of the open day
    // Each a sum of stored amounts, to the centavo; a failing query is told and gives 0.
    // Purchases and expenses, withholdings included, each as its absolute value.
    Dinero totalCyG(const QString& hora);
    // Cash transfers, signed: money into the till adds, money taken out subtracts.
    Dinero totalTraslados(const QString& hora);
    // Paid cash purchases and expenses, signed (net of their withholdings).
    Dinero totalEfectivo(const QString& hora);
    // Paid card purchases and expenses, as absolute values.
    Dinero totalTarjeta(const QString& hora);
    // Units bought of an item.
    double cantidadCompra(const QString& nombre);
    // The working date as yyyyMMdd.
    QString IdfacturaLocal();

    // ---- totals by payment means
    // Sales discounts of invoices (not those of no invoice): cash and card.
    TotalesMedioPago totalDescuentosVentas();
    // Supplier payments and money received on accounts, signed: cash and card.
    TotalesMedioPago totalPagoProveedores(const QString& hora);
    // The same rows of the open day split by direction: money in from parties (prepaid top-ups,
    // deposits) or paid out to them.
    TotalesMedioPago totalAbonosTerceros(bool entradas);
    // Purchases and expenses net of withholdings, sales discounts left out: cash, card, credit.
    TotalesMedioPago totalComprasGastos();

    // ---- lists
    // Paid purchase and expense lines, by name descending, from position 1 (position 0 blank);
    // with none, one entry at position 0 of quantity 0, value 0 and code "0".
    QVector<RegistroComanCyG> getListaComprasGastos(const QString& hora);
    // The lines of one supplier invoice from position 0 (one blank entry when it has none),
    // then an entry for its withholding at source and one for its ICA withholding when it has
    // them (name and absolute value). Lines keep their values before the supplier's CREE rate.
    QVector<RegistroComanCyG> getDetalleFacturaCompra(const QString& idFactura, int tercero);
    // The same for an invoice of a closed day, from history.
    QVector<RegistroComanCyG> getDetalleFacturaCompraCerrada(const QString& idFactura, int tercero);
    // The purchase lines of history dated the working date, then their withholdings.
    QVector<RegistroComanCyG> getComprasHistoricoDia();
    // The lines of one supplier invoice for its receipt, withholdings left out. Columns:
    // NOMBREPRODUCTO, MEDIDAREGISTRO, CANTIDADREGISTRO, IMPX, NombreImpuesto, Base, Total, x
    // (the tax is a rate), Costo, CODIGOAB, CodigoC, Especie; money as currency texts.
    Recordset ConsultarFacturaRegistradaRs(const QString& idFactura, int proveedor);
    // The outflows of a day. A closed day: that date's history and the ledger entries paid that
    // day, with one summary row per purchase invoice (OK 0, before its lines, OK 1), in order.
    // The working date: the open day's table, its lines only, in no order and without OK and
    // ORIGEN (ConsolidadoEgresos::Dia adds the summaries and the order, which the engine's
    // case-blind grouping made several times slower than the read). An empty text stands for the
    // working date and is written back. Columns: CANTIDAD, NOMBREPRODUCTO, VALOR, HORA, DETALLE,
    // ESPECIE, IDCOMANDA, MESERO, FECHA, CONCEPTO, idfactura, OK, ORIGEN (the table the row is
    // of: CONGEN or CXPG). A text that is no date, or a failing query, raises.
    Recordset getConsultaCCyGGRs(QString& fecha);
    // The same, with the working date as the caller read it.
    Recordset getConsultaCCyGGRs(QString& fecha, const QDate& fechaTrabajo);

    // ---- writers
    // One line: 0 written, 1 nothing written for a quantity of 0, 2 refused: a "Crédito" line of
    // an invoice of that supplier whose payable is already settled. The item is stored in upper
    // case, its value reduced by the supplier's CREE rate (Sangre); "ENTREGAR EFECTIVO" and
    // "RECIBIR EFECTIVO" are cash transfers. A supply's quantity is stored in its own unit
    // (Cantidad, Medida) beside the quantity and unit typed (CantidadRegistro, MedidaRegistro);
    // a unit with no conversion to the supply's rises as ErrorBD, nothing written.
    int RegistrarCompraGasto(const RegistroTercero& tercero, const QString& codigoAB, const QString& nombre, Dinero base, Dinero valor,
                             double cantidad, const QString& especie, const QString& detalle, const QString& idFactura,
                             const QString& impX, const QString& medida, const QString& codigoC);
    // The lines of one invoice: the rows escribir writes through RegistrarCompraGasto are queued
    // once it returns, in the order written, in one statement (one per row costs the invoice a
    // round trip a line). Inside the caller's transaction; nothing is queued when escribir throws.
    void RegistrarJuntas(const std::function<void()>& escribir);
    // A cash transfer, "ENTREGAR EFECTIVO" (out) or "RECIBIR EFECTIVO" (in), of the absolute
    // amount; the detail is cut to 50 characters. False, with the error shown, when it failed.
    bool RegistrarTraslado(const QString& nombre, Dinero valor, const QString& detalle);
    bool RegistrarDevolucion(Dinero valor, const QString& detalle, const QString& idFactura);

    // ---- deletions (a sales invoice's settlement rows are the order store's: DAO_SalidasFactura)
    // Every line of one supplier invoice (of that supplier only).
    void EliminarFacturaProveedor(const QString& idFactura, int tercero);
    // Deletes one row by its key with its audit row; false when no row has that key.
    bool EliminarConcepto(qlonglong idComanda);
    // Empties the table at the close, a row named as the control row (RegistroControl) kept; queues nothing.
    void InicializarTabla();
    // Every row but the oldest; queues nothing.
    void limpiarTabla();

    static constexpr int CodigoTabla = 9;
    static const QString CuentaTraslados;   // "132505001"

private:
    std::optional<QVector<qlonglong>> m_pendientes;
};
