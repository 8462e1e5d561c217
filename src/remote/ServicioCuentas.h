#pragma once
#include "parties/RegistroTercero.h"
#include "data/Dinero.h"

#include <QString>

// The central account service's calls for a holder's document, at the web-service address of
// the acceso file. A service that does not answer gives 0, an empty record (the person told
// "Error en la conexion con el servidor local") and false.
namespace ServicioCuentas {
Dinero Saldo(const QString& documento);
// Name, document and available balance (Cupo: minus the remote balance) of a holder.
RegistroTercero Tercero(const QString& documento);
// Charges the amount to the holder's remote account as a consumption of this branch.
bool Debito(const QString& documento, Dinero valor);
}

// Puts the calls in the parties' slot (CuentasCentrales); called once, from the program's list
// of registrations.
void RegistrarCuentasCentrales();
