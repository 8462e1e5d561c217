#pragma once
#include "data/Dinero.h"

#include <QString>

// The neighbours' services a payment calls once the account is settled: the charge of a credit
// or prepaid sale to its holder's account (local ledger or the remote school service) and the
// invoice and receipt printouts.
namespace ServiciosPago {

// A "Cuenta Por Cobrar" entry of the amount for the holder; false (the person told why) when
// the ledger refused it.
bool CargarCuenta(int idTercero, Dinero valor, const QString& concepto, const QString& documento, const QString& fechaPago);
// The amount charged to the remote school account of the document; false (the person told the
// service's message) when the service did not take it.
bool CargarCuentaRemota(const QString& documento, Dinero valor);
// One copy of an invoice (of the open day when fecha is empty); false when it did not print.
bool Factura(int idFactura, const QString& mesa = {}, const QString& fecha = {}, const QString& titulo = {},
             const QString& observaciones = {}, const QString& fechaPago = {});
bool Recibo(int idFactura, const QString& mesa = {});
// The relation of invoices: of the open day with fecha1 empty, else of closed days.
void RelacionFacturas(bool agrupa, const QString& fecha1 = {}, const QString& fecha2 = {});

}
