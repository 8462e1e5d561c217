#include "parties/LibroCuentas.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <cmath>

QVariant LibroCuentas::Nulo()
{
    return QVariant(QMetaType::fromType<QString>());
}

QString LibroCuentas::FechaIso(const QString& texto)
{
    const auto f = FechaDeValor(texto.trimmed());
    return f && f->isValid() ? f->toString(Qt::ISODate) : QString();
}

QString LibroCuentas::Moneda(double valor)
{
    // The sign before the symbol, as a cashier reads it: "-$4.000,00".
    const double r = RedondearPar(valor, 2);
    return (r < 0 ? QStringLiteral("-") : QString()) + FormatoMonedaSimbolo(std::abs(r), 2);
}

QString LibroCuentas::Patron(double valor)
{
    const double entero = RedondearPar(valor, 0);
    return entero == 0 ? QString() : FormatoDecimales(entero, 0);
}

int LibroCuentas::DecimalesFacturacion()
{
    return FacturacionDecimales ? 2 : 0;
}

double LibroCuentas::RedondearFacturacion(double valor)
{
    // No negative zero: the lists test the sign.
    const double r = RedondearPar(valor, DecimalesFacturacion());
    return r == 0 ? 0.0 : r;
}
