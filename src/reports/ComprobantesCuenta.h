#pragma once
#include <QString>

// The account-entry vouchers on the invoice printer, 40 columns: a centred title, the entry's
// date, third party, amount, concept and payment kind, and a signature block. Without an
// installed printer, or without the row, nothing prints. Printer errors rise (ErrorImpresora).
class ComprobantesCuenta {
public:
    // One entry of the accounts ledger (CXPG); an empty title takes its NombreProducto.
    void ReciboCxPg(qlonglong idRegistro, const QString& titulo = {});
    // One row of the day's purchases, expenses and outflows (COMANCYG), its amount without sign.
    void RegistroCompra(qlonglong idRegistro, const QString& titulo = {});
    // The same voucher from the values given (a payment toward a supplier invoice).
    void ReciboCxPgDetalles(const QString& nombre, double valor, const QString& concepto, const QString& especie,
                            const QString& titulo);
    // The pending entries of a party's account up to a day (every one with an empty text), with
    // their total turned positive for what is owed to it: the receipt of a supplier's services.
    void CuentaTercero(int idTercero, const QString& nombre, const QString& fecha);
};
