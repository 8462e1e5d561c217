/*
 * Keeps the process-wide report printer. Informes returns the one set by setInformesCaja,
 * otherwise a fallback InformesAnotados whose notes TomarInformesAnotados hands over.
 * ImprimirInformesParciales asks it for each report the cierre settings switch on.
 */
#include "cash/InformesCaja.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"

namespace informes_caja {
std::shared_ptr<InformesCaja>& registrados()
{
    static std::shared_ptr<InformesCaja> r;
    return r;
}
InformesAnotados& anotados()
{
    static InformesAnotados a;
    return a;
}
} // namespace informes_caja

InformesCaja& Informes()
{
    if (auto& r = informes_caja::registrados())
        return *r;
    return informes_caja::anotados();
}

void setInformesCaja(std::shared_ptr<InformesCaja> informes)
{
    // Passing an empty pointer brings back the fallback.
    informes_caja::registrados() = std::move(informes);
}

QStringList TomarInformesAnotados()
{
    QStringList l;
    // The swap empties the stored list, so each call returns only what was noted since the
    // previous call.
    l.swap(informes_caja::anotados().anotados);
    return l;
}

void ImprimirInformesParciales(const QString& fecha)
{
    // Each setting is checked on its own, and the reports always print in this order.
    if (ajustes().cierre.ImprimeCuadreCaja)
        Informes().CuadreCaja(fecha);
    if (ajustes().cierre.ImprimirRelacionFacturas)
        Informes().RelacionFacturas(ajustes().cierre.AgrupacionReporteFacturasMesa, fecha);
    if (ajustes().cierre.ImprimirVentasLinea)
        Informes().VentaDiaria(fecha);
    if (ajustes().cierre.ImprimirVentaAcompanamientos.toBool())
        Informes().VentaDiariaConAcompanamientos(fecha);
}
