#pragma once
#include "parties/RegistroTercero.h"

#include <QString>
#include <functional>

// The accounts that the central web service keeps for the holders of every branch (school
// registers). The remote subsystem talks to the service, sits above this one and puts its calls
// here once, at start-up, from the program's one list of registrations (Enlaces::Poner); a slot
// used while empty stops the program (Enlaces::Usar). DAO_CxPg answers through them.
struct CuentasCentrales {
    std::function<double(const QString& documento)> Saldo;
    std::function<RegistroTercero(const QString& documento)> Tercero;
    std::function<bool(const QString& documento, double valor)> Debito;

    static CuentasCentrales& Instancia();
};
