#include "orders/ReglasFactura.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/Utilidades.h"

#include <cmath>

namespace ReglasFactura {

bool AplicaRetencion(const RegistroTercero& cliente)
{
    return RegimenEstablecimiento == QLatin1String("Comun") && cliente.regimen.toUpper() == QLatin1String("COMUN");
}

Retencion CalcularRetencion(double base, const RegistroTercero& cliente)
{
    if (!AplicaRetencion(cliente) || base < UmbralRetencion)
        return {};
    auto igual = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    Retencion r;
    double tasa = 0;
    if (cliente.ReteFuentePorcentaje > 0) {
        tasa = cliente.ReteFuentePorcentaje;
        r.Cuenta = igual(tasa, 0.015) ? QStringLiteral("236540002") : igual(tasa, 0.035) ? QStringLiteral("236540001")
                                                                                       : QStringLiteral("236540003");
    } else if (cliente.ReteIcaPorcentaje > 0) {
        tasa = cliente.ReteIcaPorcentaje;
        r.Cuenta = QStringLiteral("236801001");
    } else {
        return {};
    }
    r.Valor = Redondear(base * tasa, false);
    return r;
}

int DecimalesMoneda()
{
    return FacturacionDecimales ? 2 : 0;
}

double RedondearMoneda(double monto)
{
    return RedondearPar(monto, DecimalesMoneda());
}

bool MismoMonto(double a, double b)
{
    const double escala = std::pow(10.0, DecimalesMoneda());
    return std::llround(RedondearMoneda(a) * escala) == std::llround(RedondearMoneda(b) * escala);
}

double BaseConDescuentoLinea(double base, double valor, double descuento)
{
    if (valor == 0)
        return base;
    return RedondearPar(base * (1 - descuento / valor), 0);
}

double FactorDescuento(double descuento, double valorCuenta)
{
    if (descuento <= 0 || descuento + valorCuenta <= 0)
        return 0;
    return RedondearPar(1 - descuento / (descuento + valorCuenta), 10);
}

double BaseRetencion(const QVector<RegistroImpuesto>& impuestos, double factor)
{
    double b = 0;
    for (const RegistroImpuesto& i : impuestos)
        b += i.Base;
    return factor > 0 ? b * factor : b;
}

}
