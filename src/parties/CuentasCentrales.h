#pragma once
#include "parties/RegistroTercero.h"
#include "data/Dinero.h"

#include <QString>
#include <functional>
#include <stdexcept>

// The service gave no answer that can be taken for a holder (none in time, no connection, an
// answer cut or malformed): what the person reads, once, in place of any name or balance.
class ErrorCuentaCentral : public std::runtime_error {
public:
    explicit ErrorCuentaCentral(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    QString Texto() const { return m_texto; }
private:
    QString m_texto;
};

// The accounts that the central web service keeps for the holders of every branch (school
// registers). The remote subsystem talks to the service, sits above this one and puts its calls
// here once, at start-up, from the program's one list of registrations (Enlaces::Poner); a slot
// used while empty stops the program (Enlaces::Usar). DAO_CxPg answers through them.
struct CuentasCentrales {
    std::function<Dinero(const QString& documento)> Saldo;
    // An empty record when the service knows no such holder; raises ErrorCuentaCentral when
    // its answer cannot be taken for one.
    std::function<RegistroTercero(const QString& documento)> Tercero;
    std::function<bool(const QString& documento, Dinero valor)> Debito;

    static CuentasCentrales& Instancia();
};
