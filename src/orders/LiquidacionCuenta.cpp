#include "orders/LiquidacionCuenta.h"

#include <algorithm>

namespace LiquidacionCuenta {

QString medioFila(const RegistroPago& p)
{
    return p.Etiqueta == QLatin1String("Efectivo") ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
}

QVector<ParteMedio> partesMedios(const QVector<FilaPago>& pagos)
{
    QVector<ParteMedio> r;
    QVector<int> codigos;
    for (const FilaPago& fila : pagos) {
        if (!fila.ventas)
            continue;
        const int i = int(codigos.indexOf(fila.pago.CodigoMedio));
        if (i >= 0) {
            r[i].pagado += fila.monto;
            continue;
        }
        const QString especie = medioFila(fila.pago);
        codigos << fila.pago.CodigoMedio;
        r << ParteMedio{especie, especie == QLatin1String("Efectivo") ? 0 : 99, fila.monto};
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
    r.descuento = factura.DescuentoGlobal + factura.DescuentoLineas;
    const bool porLinea = factura.DescuentoLineas > Dinero();

    // The account as the bill showed it: its value after every discount and its taxes (after the
    // line discounts) give the factor and the withholding.
    CalculoCuenta::Entrada entrada;
    entrada.lineas = lineas;
    entrada.descuentoCuenta = factura.DescuentoGlobal;
    entrada.descuentoLineas = factura.DescuentoLineas;
    entrada.valorCuenta = factura.Subtotal;
    entrada.impuestos = factura.Impuestos;
    entrada.cliente = factura.Cliente;
    const CalculoCuenta::Resultado cuenta = CalculoCuenta::Calcular(entrada);
    const double factor = cuenta.factor;
    r.retencion = cuenta.retencion;

    // Each line's discounted base and its share of its tax's amount; a line no discount touches
    // keeps what it has.
    const QHash<qlonglong, ImpuestoLinea>& repartidos = cuenta.lineas;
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
