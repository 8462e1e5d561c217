#pragma once
#include "orders/RegistroFactura.h"
#include "parties/RegistroTercero.h"
#include <QString>
#include <QVector>

// Money rules of an invoice shared by the summary, the settlement and the payment screen.
namespace ReglasFactura {

constexpr double UmbralRetencion = 803331;   // withholding base, inclusive

struct Retencion {
    double Valor = 0;
    QString Cuenta;     // account of the withholding row; empty when none applies
};

// Withholding applies when the business and the customer are both of the "Comun" regime.
bool AplicaRetencion(const RegistroTercero& cliente);
// The one computation of the withholding on a taxable base: the source rate (or, without
// one, the ICA rate) of the customer, through Redondear, from the threshold up.
Retencion CalcularRetencion(double base, const RegistroTercero& cliente);
// Decimals of the currency ("Facturacion Decimales").
int DecimalesMoneda();
// The amount at the currency's decimals, halves to even.
double RedondearMoneda(double monto);
// Two amounts are the same amount of money once rounded to the currency's decimals.
bool MismoMonto(double a, double b);
// The taxable base of a line after its own discount, as the settlement stores it: a whole
// number, a half to the even neighbour as every amount billed.
double BaseConDescuentoLinea(double base, double valor, double descuento);
// The share f = 1 - D / (D + V) that the account's discount D leaves of each line, V being the
// account's value after every discount; 0 when there is no discount.
double FactorDescuento(double descuento, double valorCuenta);
// The withholding base of an account: the bases of its taxes (after the line discounts), scaled
// by the discount's factor when there is one.
double BaseRetencion(const QVector<RegistroImpuesto>& impuestos, double factor);

}
