#pragma once
#include "data/Recordset.h"
#include "data/Dinero.h"
#include "data/clsConnAdmin.h"
#include "parties/AsientosCxPg.h"
#include "parties/RegistroCxPg.h"
#include "parties/RegistroTercero.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// The ledger of accounts with third parties, CXPG. Every movement is one entry, "Pendiente"
// until settled, then "Cancelado"; the balance of an account is the sum of Valor of its
// pending entries: positive is owed to the business, negative owed by it (payables, deposits
// held, prepaid balances). Account 1 holds the reservation deposits, account 2 the prepaid
// accounts. Every write and its outbox rows are one transaction (joining the caller's);
// vouchers print once the change is committed.
class DAO_CxPg {
public:
    // Reserved accounts.
    static constexpr int CuentaReservas = 1;
    static constexpr int CuentaPrepago = 2;
    static const QString NombreCuentaReservas;   // "CENTRAL RESERVAS"

    // ---- entries -----------------------------------------------------------------------
    // An amount the business owes the third party, or money received from it: a "Cuenta Por
    // Pagar" entry of minus |valor|. Kinds "Tarjeta" and "Efectivo" also book the cash that
    // came in as a "Pago Proveedores" row of the day's outflows. An empty document is stored
    // as "0"; the due date is kept only while "Fecha Pago Credito Ventas" is on and it reads
    // as a date. False (nothing written, the person told why) when the account is a reserved
    // one that a real party holds.
    bool RegistrarCredito(int idTercero, const QString& supervisor, Dinero valor, const QString& concepto,
                          const QString& tipo, const QVariant& documento, double codigo, const QString& fechaPago);
    // An amount the third party owes the business: "Cuenta Por Cobrar" of plus |valor|; cash
    // or card paid out is booked as a negative outflow row.
    bool RegistrarDebito(int idTercero, const QString& supervisor, Dinero valor, const QString& concepto,
                         const QString& tipo, const QString& documento, double codigo, const QString& fechaPago);
    // The number after "0" of the IdFactura of the first entry whose Ok is 0 (16-bit); 0 and
    // the error told when there is none.
    qint16 consecutivo();

    // ---- balances, statements and lists ----------------------------------------------------
    Dinero getSaldoTercero(int idTercero);
    // Open entries of the account dated up to the date (all when the text is empty), oldest
    // first: idcomanda, idempleado, fecha, concepto, valor, Supervisor, Hora. A date text that
    // is no date is told and gives no recordset.
    Recordset CuentaTercero(int idTercero, const QString& fecha);
    // One row per third party with open entries (IDEMPLEADO, NOMBRE, Documento, TOTAL as
    // money, Fecha Pago the latest due date, i 0), by name, then the "TOTAL" row (i 1). The
    // first role flag that is on filters; none lists everybody; the fourth changes nothing.
    Recordset ListaDeudas(bool clientes, bool proveedores, bool empleados, bool otros);
    // Suppliers with open purchases on credit: IDTERCERO, NOMBRE, CUENTA ("$###,###,###").
    Recordset CuentasProveedores();
    // The supplier's open invoices, oldest first: NUMERO FACTURA, CUENTA, FECHA REGISTRO.
    Recordset FacturasCuentasProveedores(int idTercero);
    // The statement of a supplier invoice: its credit lines in history and in the open day
    // (FECHA, CNT, PRODUCTO, CUENTA, RESPONSABLE), then, when the ledger holds pending entries,
    // a blank row, one row per entry (its concept and amount, sign reversed) and "Saldo".
    // Empty when the invoice has no credit line.
    Recordset CuentaProveedor(const QString& idFactura, int idProveedor);
    static QVector<int> AnchosCuentaProveedor() { return {1200, 1000, 3500, 1200, 2500}; }
    // The supplier invoice is among the settled purchases on credit (of that supplier when
    // an id above 0 is given).
    bool ExisteFacturaProveedor(const QVariant& factura, int idProveedor = 0);
    Recordset listaTotales(const QString& nombre, const QString& fecha);
    Recordset listaFiltro(const QString& nombre, const QString& fecha, const QString& texto);
    Dinero totalCxPg(const QString& fecha);

    // ---- prepaid accounts, credits and receivables -----------------------------------------
    Dinero getSaldoPrePago(const QString& tipo, const QString& id);
    Recordset getCuentaPrePago(const QString& tipo, const QString& id);
    Recordset getCuentaCerradaTerceroRs(int idTercero, const QString& desde, const QString& hasta);
    // The same settled entries as stored (Fecha, Concepto, Valor, IdProducto, FechaPago), nothing
    // formatted; nullopt after a date that is not one, which the person was told of.
    std::optional<Recordset> CuentaCerradaTercero(int idTercero, const QString& desde, const QString& hasta);
    Recordset getCreditos(const QString& desde, const QString& hasta);
    // Payment due date of a credit invoice of that date ("" when none).
    QString getFechaLimitePago(int idFactura, const QDate& fecha);
    // Sum of the invoice's open entries of that third party (0 when none).
    Dinero getValorFactura(const QString& factura, int idTercero);
    RegistroCxPg getPagosProveedor(int idTercero, const QString& factura);
    RegistroCxPg getPagosCreditoFactura(int idFactura);
    // Debtors with a positive balance and a due date, in name order; one empty element
    // (empty Nombre) when there is none.
    QVector<RegistroCxPg> getCarteraPorEdades();

    // ---- remote accounts (school registers) ----------------------------------------------
    // The central account service, at the web-service address of the acceso file, through the
    // calls the remote subsystem registers (CuentasCentrales). A service that does not answer
    // gives 0, an empty record (the person told "Error en la conexion con el servidor local")
    // and false.
    Dinero getSaldoRemoto(const QString& documento);
    // Name, document and available balance (Cupo: minus the remote balance) of a holder.
    RegistroTercero getTerceroRemoto(const QString& documento);
    // Charges the amount to the holder's remote account as a consumption of this branch.
    bool setDebitoRemoto(const QString& documento, Dinero valor);
    // Books the account movements the central server left in the inbox (code 101): a charge
    // as a debit, a top-up as a credit of the holder found by document. Each row is claimed by
    // deleting it as it is booked, so that one terminal books it; rows that cannot be booked
    // (no document, no holder, no amount) are logged in the audit log. Never runs inside an
    // open transaction: it waits for the next poll.
    void aplicarMovimientoRemoto();
    // One inbox row as it was read: claimed, then booked or logged, in one transaction. False
    // when the row was no longer there (another terminal took it).
    bool aplicarMovimiento(qlonglong id, const QString& documento, const QString& valor, const QString& concepto);

    // ---- settlement ----------------------------------------------------------------------
    // Settles every open entry of the party dated up to the limit (all with an empty text)
    // and books one payment row for their sum; prints its voucher. False when none was open.
    bool cerrarCuenta(int idTercero, const QString& especie, const QString& fechaLimite);
    // Settles exactly those entries of the party (the ones a screen listed) that are still
    // open, with one payment row for their sum; prints its voucher. False when none was open.
    bool cerrarEntradas(int idTercero, const QVector<qlonglong>& entradas, const QString& especie);
    // Settles one open entry and books its payment row. False, with nothing written, when the
    // entry does not exist or is already settled.
    bool setCerrarRegistro(qlonglong idComanda, const QString& especie);
    // Deletes every entry of the annulled sale invoice of the working date (consumption,
    // courtesy and prepaid payment). The customer takes no part in the choice.
    void EliminarVenta(int idFactura, int idEmpleado);
    // Deletes the purchase entries of a supplier invoice; its instalments stay.
    void EliminarCompra(const QString& factura, int idProveedor);
    // Settles every open entry of one supplier invoice with one payment row per entry.
    bool cerrarCuentaProveedor(const QString& factura, const QString& especie, const RegistroTercero& proveedor);
    // One instalment toward a supplier invoice: a debit entry, the cash that left, and when
    // the invoice reaches zero every one of its entries settled. Refused, nothing written,
    // for an amount of 0 or less, above what is owed, or on an invoice with nothing owed.
    bool abonarCuentaProveedor(const QString& factura, const QString& especie, const RegistroTercero& proveedor, Dinero valor);

private:
    bool registrar(bool credito, int idTercero, const QString& supervisor, Dinero valor, const QString& concepto,
                   const QString& tipo, const QString& documento, double codigo, const QString& fechaPago);
    // The reserved account may take the entry; tells the person when not.
    bool cuentaDisponible(int idTercero);
    // Inserts an entry and queues it; its key.
    qlonglong insertarEntrada(FilaCxPg entrada);
    // Inserts a row of the day's outflows and queues it; its key.
    qlonglong insertarCaja(const QStringList& columnas, const Parametros& valores);
    // Marks an open entry settled; false when it no longer was open.
    bool liquidar(qlonglong idComanda, const QString& especie);
    // Settles the entries, each only while still open and of the party, and books one payment
    // row for their sum; its key, 0 when none was settled.
    qlonglong liquidarCuenta(int idTercero, const QVector<qlonglong>& entradas, const QString& especie);
    void encolarEntrada(qlonglong idComanda, const QString& funcion);
};
