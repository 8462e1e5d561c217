/*
 * Small conversions shared by the account classes: a typed null, a date text brought to ISO form,
 * and money rounded half-even into display texts.
 */
#include "parties/LibroCuentas.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <cmath>

QVariant LibroCuentas::Nulo()
{
    // A null of type QString, so a bound parameter is still typed as text.
    return QVariant(QMetaType::fromType<QString>());
}

QString LibroCuentas::FechaIso(const QString& texto)
{
    const auto f = FechaDeValor(texto.trimmed());
    // Text that does not parse, or parses to an invalid date, gives an empty string, not a default
    // date.
    return f && f->isValid() ? f->toString(Qt::ISODate) : QString();
}

QString LibroCuentas::Moneda(double valor)
{
    // The sign before the symbol, as a cashier reads it: "-$4.000,00".
    const Dinero r = Dinero::DeValor(valor, 2, Dinero::Redondeo::MitadPar);
    // The sign is taken from the rounded value and the symbol text is built from its absolute
    // value. For example, -4000 becomes "-" followed by the text of 4000.
    return (r.EsNegativo() ? QStringLiteral("-") : QString()) + r.Abs().TextoSimbolo(2);
}

QString LibroCuentas::Patron(double valor)
{
    // Rounds half-even to a whole number, so 2.5 gives 2 and 0.4 gives 0.
    const Dinero entero = Dinero::DeValor(valor, 0, Dinero::Redondeo::MitadPar);
    // Zero after rounding gives an empty text, so 0.4 shows nothing.
    return entero.EsCero() ? QString() : entero.Texto(0);
}

