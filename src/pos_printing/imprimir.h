#pragma once
#include "data/DAO_Comunicaciones.h"
#include "data/Dinero.h"
#include <QString>
#include <functional>

// The point-of-sale documents: kitchen and bar tickets per preparation area, cancellation
// tickets and the voided-line voucher, the pre-bill, the invoice (receipt roll, letter or
// half-letter sheet), the payment receipts, the courtesy vouchers and the reservation ticket.
// Each reads its data, composes its layout and sends it as one printer job per copy. A printout
// that fails raises ErrorImpresora saying what did not print and why, for the screen to show or
// the tablet monitor to note, and nothing else is printed in its place; so does a pre-bill, an
// invoice, its receipt or a ticket that has no printer to go to ("Ninguna", or the queue gone
// with no other installed). The cancellation tickets and the courtesy vouchers, which other
// work follows, stay silent without any printer (the answer is false, as it is when there is
// nothing to print). A ticket run gives every area its turn before it raises, once.
class imprimir {
public:
    // One ticket per preparation area with the lines of the table (or of the invoice) still
    // waiting for theirs, and the side dishes that another area prepares. A line loses its
    // mark only once its ticket printed; a line whose ticket failed goes on the next run.
    // The last ticket number drawn, 0 when no area ticket was printed.
    int ComandaFactura(const QString& mesa, const QString& mesero, int idFactura, bool tableta);
    // The same run in two steps, for lines a save claimed in its own transaction: reads and
    // numbers their tickets now, inside it; what it gives prints them once it is committed.
    // `previas` (the save's outbox rows) run first, where the engine allows in the same statement;
    // without `acompanamientos` the claimed lines have no side dishes to look for.
    std::function<int()> ComandasReclamadas(const QString& mesa, const QString& mesero, const QString& reclamo,
                                            const QVector<DAO_Comunicaciones::Sentencia>& previas = {}, bool acompanamientos = true);
    // One cancellation ticket per area with the deleted lines waiting for it.
    int EliminaComandaFactura(const QString& mesa, const QString& justificacion, int idFactura, bool tableta);
    // The pre-bill of an open account; unless a courtesy, the account is marked as printed, in
    // one transaction with the printout (or the caller's): a pre-bill that fails marks nothing.
    // idTercero, domicilio and listaPrecio are not read.
    bool PreFactura(const QString& idmesa, Dinero descuento, int idTercero, double domicilio, bool conPropina, const QString& medioPago,
                    bool esCortesia, int cntGroupones, int listaPrecio);
    // A settled invoice: of the open day when fecha is empty, else of that past day. On the
    // receipt printer, or on a letter or half-letter sheet as "Tamaño de Factura" says.
    bool Factura(int idFactura, const QString& mesa = {}, const QString& fecha = {}, const QString& titulo = {},
                 const QString& observaciones = {}, const QString& fechaPago = {});
    // The payment receipt of an invoice (receipt printer only).
    bool Recibo(int idFactura, const QString& mesa = {}, const QString& fecha = {}, const QString& titulo = {});
    // The settlement receipt of a credit sale; the name argument is not printed.
    bool ReciboVentaCredito(const QString& idFactura, const QString& fecha, const QString& nombre = {});
    // The special-courtesy voucher of the table's open account, numero its courtesy number;
    // nothing when the account has no line.
    bool ValeCortesia(const QString& mesa, const QString& concepto, int numero = 0);
    // The reprint of a recorded courtesy.
    bool CuentaCortesia(int id, const QString& fecha, const QString& concepto, const QString& hora);
    // The voucher of one voided line, on its area's printer.
    bool valeAnulacion(double cantidad, const QString& producto, const QString& mesa, const QString& mesero, const QString& hora,
                       const QString& negocio);
    // The ticket of one reservation.
    bool reserva(int codReserva);
    // Device name of the printer a setting names ("Factura" or "Comanda"), or of the default.
    static QString NombreImpresora(const QString& valor);
};
