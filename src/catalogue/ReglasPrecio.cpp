/*
 * Computes a product's selling price and the tax it contains: PrecioProducto for the product
 * lookup, PrecioCatalogo for the sale catalogue, both built on RegimenComun and ImpuestoIncluido.
 * Outside "Comun" no tax is computed. Under "Comun" the rate comes from the caller, and it is
 * absent when the tax row is missing.
 */
#include "catalogue/ReglasPrecio.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"

namespace ReglasPrecio {

bool RegimenComun(const QString& regimen)
{
    return regimen == QLatin1String("Comun");
}

double ImpuestoIncluido(double precio, double tasa)
{
    // A rate of -100 would divide by zero, so it yields 0. For example, 119 at 19 gives 119*19/119
    // = 19.
    return tasa + 100 == 0 ? 0 : precio * tasa / (tasa + 100);
}

ResultadoPrecio PrecioProducto(const EntradaPrecio& e, const QString& regimen, int modo, const QDate& fechaTrabajo,
                               std::optional<double> tasa)
{
    ResultadoPrecio r;
    r.PrecioUnidad = e.PrecioUnidad;
    if (!RegimenComun(regimen)) {
        // No tax applies. In mode 4 Precio1 divides the unit price; an empty Precio1 is no factor.
        const double factor = (e.Precio1Nulo || e.Precio[0] == 0) ? 1 : e.Precio[0];
        // Example in mode 4: a unit price of 1000 with Precio1 4 sells at 250. Other modes sell at
        // the unit price.
        r.PrecioVenta = modo == 4 ? e.PrecioUnidad / factor : e.PrecioUnidad;
        r.PrecioUnidad = Dinero::RedondearCifra(r.PrecioUnidad, 4);
        r.PrecioVenta = Dinero::RedondearCifra(r.PrecioVenta, 4);
        return r;
    }
    const double vr = tasa.value_or(0);
    if (modo == 4) {
        // Mode 4 adds the tax on top: 1000 at 19 gives 1190. A positive Precio1 then multiplies
        // that and rounds it as money.
        r.PrecioVenta = e.PrecioUnidad * (100 + vr) / 100;
        if (e.Precio[0] > 0)
            r.PrecioVenta = Dinero::RedondeoValores(e.Precio[0] * r.PrecioVenta).Valor();
        // A zero rate falls back to the stored column, but a missing tax row zeroes the tax below.
        r.ImpVr = vr > 0 ? ImpuestoIncluido(r.PrecioVenta, vr) : e.ImpVrColumna;
        if (!tasa)
            r.ImpVr = 0;
        return r;
    }
    // An invalid date or a day outside 1..7 picks no weekday price. A weekday price of 0 also
    // leaves the unit price.
    const int dia = fechaTrabajo.isValid() ? DiaSemana(fechaTrabajo) : 0;
    const double delDia = dia >= 1 && dia <= 7 ? e.Precio[dia - 1] : 0;
    r.PrecioVenta = delDia != 0 ? delDia : e.PrecioUnidad;
    if (tasa && vr > 0) {
        // These taxes are taken from the unit price and each stored price, not from the weekday
        // price chosen above.
        r.ImpVr = ImpuestoIncluido(e.PrecioUnidad, vr);
        for (int i = 0; i < 9; ++i)
            r.ImpVrPrecio[i] = ImpuestoIncluido(e.Precio[i], vr);
    }
    return r;
}

ResultadoPrecio PrecioCatalogo(const EntradaPrecio& e, const QString& regimen, std::optional<double> tasa)
{
    ResultadoPrecio r;
    r.PrecioUnidad = e.PrecioUnidad;
    r.PrecioVenta = e.PrecioUnidad;
    if (!RegimenComun(regimen) || !tasa)
        return r;
    const double vr = *tasa;
    for (int i = 0; i < 9; ++i)
        r.ImpVrPrecio[i] = (e.Precio[i] == 0 || vr == 0) ? 0 : e.Precio[i] - e.Precio[i] / (1 + vr / 100);
    r.ImpVr = ImpuestoIncluido(r.PrecioVenta, vr);
    return r;
}

}
