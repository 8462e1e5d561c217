#include "orders/LiquidacionCuenta.h"

#include <QMap>
#include <algorithm>

namespace LiquidacionCuenta {

namespace {

// The tax of a line after its own discount and the account's factor, unrounded.
double impuestoExacto(const LineaGravada& l, double f, bool porLinea)
{
    if (l.impuesto <= 0)
        return 0;
    double impuesto = l.impuesto;
    if (porLinea && l.conDescuento && !l.valor.EsCero())
        impuesto *= 1 - l.descuento.Valor() / l.valor.Valor();   // the share the discount leaves: a rate
    return f > 0 ? impuesto * f : impuesto;
}

} // namespace

bool gravada(const QVariant& impx)
{
    if (impx.isNull())
        return false;
    const QString t = impx.toString();
    return !t.isEmpty() && t != QLatin1String("0");
}

QString medioFila(const RegistroPago& p)
{
    return p.Etiqueta == QLatin1String("Efectivo") ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
}

std::pair<double, double> escalar(const LineaGravada& l, double f, bool porLinea)
{
    double base = l.base, impuesto = l.impuesto;
    if (porLinea && l.conDescuento && !l.valor.EsCero()) {
        base = ReglasFactura::BaseConDescuentoLinea(l.base, l.valor, l.descuento).Valor();
        impuesto = l.impuesto > 0 ? ReglasFactura::BaseConDescuentoLinea(l.impuesto, l.valor, l.descuento).Valor() : 0;
    }
    if (f > 0) {
        base *= f;
        impuesto = impuesto > 0 ? impuesto * f : 0;
    }
    return {base, impuesto};
}

// Each tax's amount is rounded once from its lines' exact taxes and shared over them in
// proportion, so the stored lines add up to it to the centavo; a line's base takes what its tax
// gives up or gains, so base and tax still make its value.
QHash<qlonglong, ImpuestoLinea> impuestosPorLinea(const QVector<LineaGravada>& lineas, bool porLinea, double f)
{
    QHash<qlonglong, ImpuestoLinea> r;
    QMap<QString, QVector<int>> grupos;
    for (int i = 0; i < lineas.size(); ++i)
        if (lineas[i].venta && gravada(lineas[i].impx))
            grupos[lineas[i].impx] << i;
    for (const QVector<int>& grupo : std::as_const(grupos)) {
        QVector<double> pesos;
        double exacto = 0;
        for (int i : grupo) {
            pesos << impuestoExacto(lineas[i], f, porLinea);
            exacto += pesos.last();
        }
        const QVector<Dinero> partes = ReglasFactura::ImpuestoGrupo(exacto).Repartir(pesos);
        for (int k = 0; k < grupo.size(); ++k) {
            const LineaGravada& l = lineas[grupo[k]];
            const auto [base, impuesto] = escalar(l, f, porLinea);
            r.insert(l.id, ImpuestoLinea{base + impuesto - partes[k].Valor(), partes[k]});
        }
    }
    return r;
}

QVector<ParteMedio> partesMedios(const QVector<FilaPago>& pagos)
{
    QVector<ParteMedio> r;
    QVector<int> codigos;
    for (const FilaPago& f : pagos) {
        if (!f.ventas)
            continue;
        const int i = int(codigos.indexOf(f.pago.CodigoMedio));
        if (i >= 0) {
            r[i].pagado += f.monto;
            continue;
        }
        const QString especie = medioFila(f.pago);
        codigos << f.pago.CodigoMedio;
        r << ParteMedio{especie, especie == QLatin1String("Efectivo") ? 0 : 99, f.monto};
    }
    return r;
}

Liquidacion Calcular(const RegistroFactura& factura, const QVector<LineaGravada>& lineas)
{
    Liquidacion r;
    // Cash is the means captioned "Efectivo", wherever it stands in the list.
    r.especie = medioFila(factura.Pagos.value(0)) != QLatin1String("Efectivo") ? QStringLiteral("Tarjeta")
                : factura.Pagos.size() > 1                                   ? QStringLiteral("Mixto")
                                                                             : QStringLiteral("Efectivo");
    const bool enEfectivo = r.especie == QLatin1String("Efectivo");
    r.especieSalidas = enEfectivo ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
    r.okSalidas = enEfectivo ? 0 : 99;
    const Dinero descuentoGlobal = factura.DescuentoGlobal, descuentoLineas = factura.DescuentoLineas;
    r.descuento = descuentoGlobal + descuentoLineas;
    const bool porLinea = descuentoLineas > Dinero();

    // The account's value after every discount and its taxes (after the line discounts) give the
    // factor and the withholding base.
    Dinero valorLineas = -descuentoGlobal;
    for (const LineaGravada& l : lineas)
        valorLineas += l.valor - l.descuento;
    const Dinero valor = factura.Subtotal > Dinero() ? factura.Subtotal : valorLineas;
    const double factor = ReglasFactura::FactorDescuento(descuentoGlobal, valor);
    r.retencion = ReglasFactura::RetencionCuenta(factura.Impuestos, descuentoGlobal, valor, factura.Cliente);

    // Each line's discounted base and its share of its tax's amount; a line no discount touches
    // keeps what it has.
    const QHash<qlonglong, ImpuestoLinea> repartidos = impuestosPorLinea(lineas, porLinea, factor);
    for (const LineaGravada& l : lineas) {
        const auto it = repartidos.constFind(l.id);
        if (it == repartidos.cend() && ((!(porLinea && l.conDescuento) && factor <= 0) || r.descuento <= Dinero()))
            continue;
        const auto [base, impuesto] = it != repartidos.cend() ? std::pair{it->base, it->impuesto.Valor()} : escalar(l, factor, porLinea);
        r.bases << BaseLinea{l.id, base, impuesto};
    }

    // The tip comes out of the payments in order; what exceeds them is not recorded.
    QVector<RegistroPago> pagos = factura.Pagos;
    Dinero propina = factura.Propina;
    const QString nombrePropina = factura.ClaseMesa == 2 ? QStringLiteral("Valor recibido domicilio") : QStringLiteral("Valor recibido propinas");
    for (RegistroPago& p : pagos) {
        if (propina <= Dinero())
            break;
        const Dinero pago = p.Valor, parte = std::min(pago, propina);
        p.Valor = pago - parte;
        propina -= parte;
        r.pagos << FilaPago{nombrePropina, p, parte, false, {}, {}};
    }
    // The change goes with the first payment of the sale.
    Dinero cambio = factura.Cambio;
    for (const RegistroPago& p : pagos) {
        if (p.Etiqueta.isEmpty() || p.Valor <= Dinero())
            continue;
        r.pagos << FilaPago{QStringLiteral("Valor recibido ventas"), p, p.Valor, true, cambio, factura.PorPagar};
        cambio = Dinero();
    }
    r.medios = partesMedios(r.pagos);
    return r;
}

} // namespace LiquidacionCuenta
