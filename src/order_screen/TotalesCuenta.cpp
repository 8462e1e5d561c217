#include "order_screen/TotalesCuenta.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "shell/Utilidades.h"

#include <algorithm>
#include <numeric>

bool TotalesCuenta::AntesImpuesto(const QString& a, const QString& b)
{
    if (a.isEmpty() != b.isEmpty())
        return a.isEmpty();
    const auto na = NumeroDeTexto(a), nb = NumeroDeTexto(b);
    if (na && nb)
        return *na < *nb;
    if (bool(na) != bool(nb))
        return bool(na);
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

bool TotalesCuenta::EsDomicilio(const QString& idMesa)
{
    if (idMesa == QLatin1String("DOMICILIO"))
        return true;
    try {
        return TipoMesa(idMesa) == 2;
    } catch (const std::exception&) {
        return false;
    }
}

TotalesCuenta::Entrada TotalesCuenta::EntradaActual(const QString& idMesa, double porcentajeDescuento, int cantidadGroupon, double propina)
{
    Entrada e;
    e.IdMesa = idMesa;
    e.PorcentajeDescuento = porcentajeDescuento;
    e.CantidadGroupon = cantidadGroupon;
    e.Propina = propina;
    e.PropinaActiva = PropinaActiva;
    e.PorcentajeServicio = PorcentajeServicio;
    e.PropinaMostrador = PropinaMostrador.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || PropinaMostrador == QLatin1String("1");
    e.ValorDomicilio = ValorDomicilio;
    return e;
}

TotalesCuenta::Resultado TotalesCuenta::Calcular(const QVector<LineaPedido>& lineas, const Entrada& e)
{
    Resultado r;
    if (lineas.isEmpty())
        return r;
    r.Calculado = true;
    auto fila = [&r](const QString& etiqueta, double valor) { r.Filas << Fila{etiqueta, valor, FormatoMoneda(valor)}; };

    // Lines of one tax are taken together, in the order of their descriptions.
    QVector<int> orden(lineas.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(),
                     [&](int a, int b) { return AntesImpuesto(lineas[a].ImpuestoNombre, lineas[b].ImpuestoNombre); });
    struct Grupo {
        QString nombre;
        double impuesto = 0;
        double base = 0;
    };
    QVector<Grupo> grupos;
    const double p = e.PorcentajeDescuento;
    const double k = p > 0 ? (100 - p) / 100 : 1;
    double total = 0, impuestos = 0;
    for (int i : orden) {
        const LineaPedido& l = lineas[i];
        if (grupos.isEmpty() || grupos.last().nombre != l.ImpuestoNombre)
            grupos << Grupo{l.ImpuestoNombre};
        const double v = l.Valor, t = l.ImpuestoValor, d = l.DescuentoValor();
        // A line without value has nothing to discount.
        const double f = v != 0 ? 1 - d / v : 1;
        if (l.Descuento && v != 0)
            r.DescuentoProductos += d;
        grupos.last().impuesto += t * f * k;
        grupos.last().base += (v - t) * f * k;
        total += v * f * k;
        impuestos += t * f * k;
        if (p > 0)
            r.ValorDescuentoCuenta += v * f * p / 100;
    }
    if (r.DescuentoProductos > 0)
        fila(QStringLiteral("Descuento por producto"), r.DescuentoProductos);
    if (p > 0)
        fila(QStringLiteral("Descuento ") + FormatoMoneda(p) + QStringLiteral("%"), r.ValorDescuentoCuenta);
    if (!grupos.first().nombre.isEmpty())
        for (const Grupo& g : grupos) {
            fila(QStringLiteral("Base ") + g.nombre, g.base);
            if (g.impuesto > 0)
                fila(g.nombre, g.impuesto);
        }
    fila(QStringLiteral("Total Cuenta"), total);

    double propina = 0;
    if (EsDomicilio(e.IdMesa)) {
        propina = e.ValorDomicilio;
        fila(QStringLiteral("Valor Domiciio"), propina);
        fila(QStringLiteral("Valor Cuenta mas Domicilio"), propina + total);
    } else if (e.PropinaActiva && (e.PropinaMostrador || !Like(EtiquetaNombreMesa(e.IdMesa).toUpper(), QStringLiteral("*MOSTRADO*")))) {
        // A counter sale carries a tip only where the counter charges tips.
        propina = e.Propina >= 0 ? e.Propina : Redondear((total - impuestos) * e.PorcentajeServicio / 100, false);
        const double groupon = e.CantidadGroupon * e.PropinaGroupon;
        propina += groupon;
        if (propina > 0) {
            if (e.CantidadGroupon > 0)
                fila(QStringLiteral("Valor Propina Groupon"), groupon);
            fila(QStringLiteral("Valor Propina"), propina - groupon);
            fila(QStringLiteral("Valor Cuenta mas Propina"), propina + total);
        }
    }
    r.ValorPropina = propina;
    r.ValorCuenta = total;
    return r;
}
