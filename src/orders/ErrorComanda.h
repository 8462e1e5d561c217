#pragma once
#include "data/Dinero.h"
#include <QString>
#include <stdexcept>

// A refusal of the order-line store that the person at the till must read (an invoice outside
// the authorised range, a counter range used up, an order that cannot be saved as given).
class ErrorComanda : public std::runtime_error {
public:
    explicit ErrorComanda(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}
    QString Mensaje() const { return m_mensaje; }
private:
    QString m_mensaje;
};

// The account changed on another terminal while this one was settling it: nothing was kept, and
// the account now comes to Total.
class CuentaCambiada : public ErrorComanda {
public:
    CuentaCambiada(const QString& mensaje, Dinero total) : ErrorComanda(mensaje), m_total(total) {}
    Dinero Total() const { return m_total; }
private:
    Dinero m_total;
};
