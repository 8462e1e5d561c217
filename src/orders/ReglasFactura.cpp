/*
 * Computes an invoice's money figures as free functions over Dinero and the run's settings:
 * withholding, amount owed, service tip or delivery charge, group tax and discounted bases.
 * Withholding flows from AplicaRetencion through the threshold check to CalcularRetencion.
 * RetencionCuenta and MuestraRetencion feed it BaseRetencion, which FactorDescuento scales only
 * for the amount. Tip suggestions go from AjustesCargo::Actuales through CargoSugerido to
 * PropinaServicio.
 */
#include "orders/ReglasFactura.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <cmath>

namespace ReglasFactura {

using R = Dinero::Redondeo;

bool AplicaRetencion(const RegistroTercero& cliente)
{
    // The business regime must match exactly; the customer's is compared in upper case, so "comun"
    // qualifies too.
    return ::ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun") && cliente.regimen.toUpper() == QLatin1String("COMUN");
}

static bool alcanzaUmbral(Dinero base)
{
    return base >= UmbralRetencion;
}

Retencion CalcularRetencion(Dinero base, const RegistroTercero& cliente)
{
    if (!AplicaRetencion(cliente) || !alcanzaUmbral(base))
        return {};
    // Rates are doubles, so they are compared with a tolerance rather than exactly.
    auto igual = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    Retencion r;
    double tasa = 0;
    // The source rate wins when both are set; the ICA rate is used only when the source rate is 0
    // or below.
    if (cliente.ReteFuentePorcentaje > 0) {
        tasa = cliente.ReteFuentePorcentaje;
        // Each of the two known source rates has its own account; any other positive rate takes
        // the third.
        r.Cuenta = igual(tasa, 0.015) ? QStringLiteral("236540002") : igual(tasa, 0.035) ? QStringLiteral("236540001")
                                                                                       : QStringLiteral("236540003");
    } else if (cliente.ReteIcaPorcentaje > 0) {
        tasa = cliente.ReteIcaPorcentaje;
        r.Cuenta = QStringLiteral("236801001");
    } else {
        // A withheld customer with neither rate gets no withholding and an empty account.
        return {};
    }
    r.Valor = Dinero::RedondeoValores(base.Valor() * tasa);
    return r;
}

Retencion RetencionCuenta(const QVector<RegistroImpuesto>& impuestos, Dinero descuento, Dinero valorCuenta,
                          const RegistroTercero& cliente)
{
    if (!AplicaRetencion(cliente))
        return {};
    // AplicaRetencion is checked here before the bases are summed, and again inside
    // CalcularRetencion.
    return CalcularRetencion(BaseRetencion(impuestos, FactorDescuento(descuento, valorCuenta)), cliente);
}

bool MuestraRetencion(const QVector<RegistroImpuesto>& impuestos, const RegistroTercero& cliente)
{
    // Factor 0 makes BaseRetencion return the unscaled sum, so the account's discount never hides
    // the row.
    return AplicaRetencion(cliente) && alcanzaUmbral(BaseRetencion(impuestos, 0));
}

Dinero PorPagar(Dinero valor, Dinero retencion)
{
    // A withholding of zero or below leaves the value as it is, with no truncation.
    if (retencion <= Dinero())
        return valor;
    return (valor - retencion).RedondeadoA(100, R::Truncar);
}

Dinero PropinaServicio(double porcentaje, Dinero antesDeImpuestos)
{
    // An account discounted to nothing still shows its lines' taxes: it suggests no service.
    if (antesDeImpuestos <= Dinero())
        return {};
    // For example, 10 percent of 50,000 before taxes gives 5,000, which then goes through
    // RedondeoValores.
    return Dinero::RedondeoValores(antesDeImpuestos.Valor() * porcentaje / 100);
}

AjustesCargo AjustesCargo::Actuales()
{
    AjustesCargo a;
    a.PropinaActiva = ::ajustes().propinas.PropinaActiva;
    a.PorcentajeServicio = ::ajustes().propinas.PorcentajeServicio;
    // "True" in any case or "1" turns counter tips on; any other text leaves them off.
    a.PropinaMostrador = ::ajustes().propinas.PropinaMostrador.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || ::ajustes().propinas.PropinaMostrador == QLatin1String("1");
    a.ValorDomicilio = Dinero::DeValor(::ajustes().propinas.ValorDomicilio);
    return a;
}

CargoCuenta CargoSugerido(ClaseVenta clase, Dinero antesDeImpuestos, const AjustesCargo& ajustes)
{
    // Delivery is checked first, so its fee applies even with tips off.
    if (clase == ClaseVenta::Domicilio)
        return {Cargo::Domicilio, ajustes.ValorDomicilio};
    if (!ajustes.PropinaActiva || (clase == ClaseVenta::Mostrador && !ajustes.PropinaMostrador))
        return {};
    return {Cargo::Propina, PropinaServicio(ajustes.PorcentajeServicio, antesDeImpuestos)};
}

Dinero PropinaSugerida(int claseMesa, Dinero antesDeImpuestos)
{
    // The summary suggests the service even with tips off: the settlement measures the tip paid
    // against it.
    AjustesCargo a = AjustesCargo::Actuales();
    // Forcing tips on and counter tips off makes a counter table (0) suggest nothing and any class
    // other than 0 or 2 suggest the service.
    a.PropinaActiva = true;
    a.PropinaMostrador = false;
    const ClaseVenta clase = claseMesa == 0 ? ClaseVenta::Mostrador : claseMesa == 2 ? ClaseVenta::Domicilio : ClaseVenta::Mesa;
    return CargoSugerido(clase, antesDeImpuestos, a).Valor;
}

Dinero ImpuestoGrupo(double exacto)
{
    return Dinero::DeValor(exacto, Dinero::Redondeo::MitadPar);
}

Dinero BaseConDescuentoLinea(double base, Dinero valor, Dinero descuento)
{
    // No value: nothing to share the discount by; the base stands to the centavo.
    if (valor.EsCero())
        return Dinero::AlCentavo(base);
    // For example, base 10,000 on a line worth 20,000 with a 5,000 discount gives 10,000 × (1 −
    // 0.25) = 7,500.
    return Dinero::DeValor(base * (1 - descuento.Valor() / valor.Valor()), 0, R::MitadPar);
}

double FactorDescuento(Dinero descuento, Dinero valorCuenta)
{
    // No discount, or a D + V of zero or below, gives 0, which BaseRetencion reads as no scaling.
    if (descuento <= Dinero() || descuento + valorCuenta <= Dinero())
        return 0;
    // For example, D = 10,000 and V = 90,000 give 1 − 10,000 / 100,000 = 0.9, kept to 10 decimals.
    return Dinero::RedondearCifra(1 - descuento.Valor() / (descuento + valorCuenta).Valor(), 10);
}

Dinero BaseRetencion(const QVector<RegistroImpuesto>& impuestos, double factor)
{
    Dinero b;
    for (const RegistroImpuesto& i : impuestos)
        b += i.Base;
    // A factor of 0 or below returns the raw sum of the bases.
    return factor > 0 ? Dinero::DeValor(b.Valor() * factor, 2, R::MitadPar) : b;
}

}
