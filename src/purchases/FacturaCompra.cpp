/*
 * Works out a purchase invoice's amounts from the grid's texts. Cell texts are read as numbers,
 * and a line's tax is its total less its base. CalcularTotales sums the lines in use by tax
 * description, then applies the withholdings and the supplier's CREE share to the net. Centavos
 * turns doubles into whole cents, so thresholds and rates compare without binary noise.
 */
#include "purchases/FacturaCompra.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "orders/ClaseVenta.h"

#include <algorithm>
#include <cmath>

namespace factura_compra {

double numero(const QString& texto)
{
    // Text that is no number counts as 0, so an empty or mistyped cell adds nothing to any sum.
    return NumeroDeTexto(texto).value_or(0);
}

} // namespace factura_compra

qint64 FacturaCompra::Centavos(double valor)
{
    return Dinero::DeValor(valor, 2, Dinero::Redondeo::MitadPar).Centavos();
}

double FacturaCompra::ValorImpuesto(const QString& vrImp)
{
    QString t = vrImp.trimmed();
    // Only a trailing "%" is dropped before parsing, so "19,00%" and "19,00" read alike.
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    return factura_compra::numero(t);
}

double FacturaCompra::TotalDesdeBase(double base, double r, bool tasa)
{
    // With a rate r = 19, a base of 100 gives 119; a fixed tax r = 500 on the same base gives 600.
    return tasa ? base * (r + 100) / 100 : base + r;
}

double FacturaCompra::BaseDesdeTotal(double total, double r, bool tasa)
{
    return tasa ? total * 100 / (r + 100) : total - r;
}

QString FacturaCompra::CuentaRetencion(double tasa)
{
    // The rate is a fraction: 0.015 times 100 is 1.5, whose 150 cents pick the first account;
    // 0.035 picks the second and any other rate the third.
    if (Centavos(tasa * 100) == 150)
        return QStringLiteral("236540002");
    if (Centavos(tasa * 100) == 350)
        return QStringLiteral("236540001");
    return QStringLiteral("236540003");
}

QVector<LineaFacturaCompra> FacturaCompra::LineasUsadas(const QVector<LineaFacturaCompra>& lineas)
{
    QVector<LineaFacturaCompra> r;
    for (const LineaFacturaCompra& l : lineas) {
        // A line without a name ends the list, so named lines after a blank one are never counted.
        if (l.Vacia())
            break;
        r << l;
    }
    return r;
}

QString FacturaCompra::Monto(double valor)
{
    return FormatoMoneda(valor);
}

TotalesFacturaCompra FacturaCompra::CalcularTotales(const QVector<LineaFacturaCompra>& lineas, const RegistroTercero& proveedor,
                                                    const QString& reteFuente, const QString& reteIca)
{
    using factura_compra::numero;
    TotalesFacturaCompra t;
    for (const LineaFacturaCompra& l : LineasUsadas(lineas)) {
        const double base = numero(l.Base), total = numero(l.Total);
        // Lines of one tax description share an entry: bases 100 and 200 with totals 119 and 238
        // give Base 300 and Impuesto 57.
        auto it = std::find_if(t.Impuestos.begin(), t.Impuestos.end(), [&](const ImpuestoFactura& i) { return i.Descripcion == l.Impuesto; });
        if (it == t.Impuestos.end()) {
            t.Impuestos << ImpuestoFactura{l.Impuesto, 0, 0};
            it = t.Impuestos.end() - 1;
        }
        it->Impuesto += total - base;
        it->Base += base;
        t.Bases += base;
        t.Bruto += total;
    }
    t.ConRetenciones = RegimenComun();
    if (t.ConRetenciones) {
        t.ReteFuente = numero(reteFuente);
        t.ReteIca = numero(reteIca);
        // A supplier read from the register carries no rate: the amount typed then stands.
        if (RegimenComun(proveedor.regimen) && proveedor.ReteFuentePorcentaje != 0
            && Centavos(t.Bases) >= Centavos(BaseMinimaRetencion))
            t.ReteFuente = Dinero::DeValor(t.Bases * proveedor.ReteFuentePorcentaje, 0, Dinero::Redondeo::MitadPar).Valor();
    }
    t.Neto = t.Bruto - t.ReteFuente - t.ReteIca;
    // With Sangre 0.4 the label reads "CREE 40%" and, below it, the amount of 0.6 times the net.
    if (proveedor.Sangre != 0)
        t.Etiqueta = QStringLiteral("CREE ") + TextoNumero(proveedor.Sangre * 100) + QStringLiteral("%\n") + Monto((1 - proveedor.Sangre) * t.Neto);
    else
        t.Etiqueta = Monto(t.Neto);
    return t;
}
