#pragma once
#include "orders/CalculoCuenta.h"

// A line of an account in whole pesos, as the tables of the account's calculation give them.
inline CalculoCuenta::Linea lineaCuenta(qlonglong id, const char* impuesto, qint64 valor, double base, double iva, qint64 descuento = 0)
{
    CalculoCuenta::Linea l;
    l.id = id;
    l.impx = QString::fromUtf8(impuesto);
    l.valor = Dinero::DePesos(valor);
    l.base = base;
    l.impuesto = iva;
    l.descuento = Dinero::DePesos(descuento);
    l.conDescuento = descuento != 0;
    return l;
}
