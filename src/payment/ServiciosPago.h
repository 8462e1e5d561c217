#pragma once
#include <QString>

// The neighbours' services a payment calls once the account is settled: the charge of a credit
// or prepaid sale to its holder's account (local ledger or the remote school service) and the
// invoice and receipt printouts.
namespace ServiciosPago {

// A "Cuenta Por Cobrar" entry of the amount for the holder; false (the person told why) when
// the ledger refused it.
bool CargarCuenta(int idTercero, double valor, const QString& concepto, const QString& documento, const QString& fechaPago);
// The amount charged to the remote school account of the document; false (the person told the
// service's message) when the service did not take it.
bool CargarCuentaRemota(const QString& documento, double valor);
// One copy of the invoice of the open day; false when it did not print.
bool Factura(int idFactura, const QString& mesa, const QString& fechaPago);
bool Recibo(int idFactura, const QString& mesa);

}
