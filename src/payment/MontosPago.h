#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// Money as the till takes it: amounts typed in the Spanish (Colombia) way, rounded to the
// currency's decimals ("Facturacion Decimales") and compared in whole minor units, never as raw
// doubles.
namespace MontosPago {

// The largest amount a cashier may type (a peso short of a trillion).
constexpr double MontoMaximo = 1e12;

// What a typed amount reads as: its value at the currency's decimals, or why it is refused.
struct Lectura {
    std::optional<double> Valor;
    QString Error;      // empty when read
    bool Vacia = false; // nothing typed
};

// "1.000,50", "1000.5", "$ 25.000": the Spanish (Colombia) reading. Empty, letters, zero,
// negative and amounts from MontoMaximo up are refused with a message.
Lectura Leer(const QString& texto);

// The amount in minor units of the currency (pesos, or centavos with decimals on).
qint64 Unidades(double monto);
double DeUnidades(qint64 unidades);
// The amount at the currency's decimals.
double Redondeado(double monto);
// -1, 0 or 1 as a is below, equal to or above b, once both are in minor units.
int Comparar(double a, double b);

// The text of an amount box while it is typed: the whole part grouped by thousands, the decimal
// comma and at most the currency's decimals kept as typed. Anything else is dropped.
QString TextoEnEdicion(const QString& texto);

}
