#pragma once
#include "data/Dinero.h"
#include "orders/ClaseVenta.h"
#include "orders/RegistroFactura.h"
#include "parties/RegistroTercero.h"
#include <QString>
#include <QVector>

// Money rules of an invoice shared by the order screen, the summary, the settlement and the
// payment screen: each is written here once.
namespace ReglasFactura {

constexpr Dinero UmbralRetencion = Dinero::DePesos(803331);   // withholding base, inclusive

struct Retencion {
    Dinero Valor;
    QString Cuenta;     // account of the withholding row; empty when none applies
};

// Withholding applies when the business and the customer are both of the "Comun" regime.
bool AplicaRetencion(const RegistroTercero& cliente);
// The withholding on a taxable base: the source rate (or, without one, the ICA rate) of the
// customer, through Dinero::RedondeoValores, from the threshold up.
Retencion CalcularRetencion(Dinero base, const RegistroTercero& cliente);
// The withholding of an account: the bases of its taxes (after the line discounts), scaled by
// the share its discount leaves of the value after every discount.
Retencion RetencionCuenta(const QVector<RegistroImpuesto>& impuestos, Dinero descuento, Dinero valorCuenta,
                          const RegistroTercero& cliente);
// Whether an invoice's papers show its withholding row: the customer is withheld and the bases of
// its taxes, before the account's discount scales them, reach the threshold.
bool MuestraRetencion(const QVector<RegistroImpuesto>& impuestos, const RegistroTercero& cliente);
// What the customer owes for an account of the given value: the value less the withholding,
// down to the peso when there is one.
Dinero PorPagar(Dinero valor, Dinero retencion);
// The service: the percentage ("Servicio") of the account's value before taxes and after every
// discount, through Dinero::RedondeoValores.
Dinero PropinaServicio(double porcentaje, Dinero antesDeImpuestos);
// What a bill carries beside its total: nothing, the tip (the service) or the delivery fee.
enum class Cargo { Ninguno, Propina, Domicilio };
struct CargoCuenta {
    Cargo Tipo = Cargo::Ninguno;
    Dinero Valor;       // the suggested tip or the delivery fee
};
// The settings that decide it.
struct AjustesCargo {
    bool PropinaActiva = false;         // "Propina" on "Aplica"
    int PorcentajeServicio = 0;         // "Servicio"
    bool PropinaMostrador = false;      // "Propina Mostrador": counter sales carry the tip too
    Dinero ValorDomicilio;              // "Valor Domicilio"
    // As the run's settings hold them.
    static AjustesCargo Actuales();
};
// A delivery carries the delivery fee whatever the tips; any other account the service on its
// value before taxes when tips are on, except a counter sale where the counter charges none.
CargoCuenta CargoSugerido(ClaseVenta clase, Dinero antesDeImpuestos, const AjustesCargo& ajustes);
// The tip suggested for an account of a table of the given class, as the invoice's summary keeps
// it: nothing at the counter (0), the delivery fee on a delivery (2), else the service, whether or
// not tips are on.
Dinero PropinaSugerida(int claseMesa, Dinero antesDeImpuestos);
// The tax of a group of lines of one tax from the sum of their exact taxes (each after the
// shares its discounts leave, no step rounded): rounded once, at the currency's decimals, a half
// to the even neighbour.
Dinero ImpuestoGrupo(double exacto);
// The taxable base (or the tax, kept to 4 decimals) of a line after its own discount of a line
// worth valor, as the settlement stores it: whole pesos, a half to the even neighbour as every
// amount billed.
Dinero BaseConDescuentoLinea(double base, Dinero valor, Dinero descuento);
// The share f = 1 - D / (D + V) that the account's discount D leaves of each line, V being the
// account's value after every discount; 0 when there is no discount.
double FactorDescuento(Dinero descuento, Dinero valorCuenta);
// The withholding base of an account: the bases of its taxes (after the line discounts), scaled
// by the discount's factor when there is one, to the centavo.
Dinero BaseRetencion(const QVector<RegistroImpuesto>& impuestos, double factor);

}
