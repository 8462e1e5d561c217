#include "order_screen/TotalesCuenta.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "orders/ReglasFactura.h"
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

TotalesCuenta::Entrada TotalesCuenta::EntradaActual(const QString& idMesa, double porcentajeDescuento, int cantidadGroupon,
                                                    std::optional<Dinero> propina)
{
    Entrada e;
    e.IdMesa = idMesa;
    e.PorcentajeDescuento = porcentajeDescuento;
    e.CantidadGroupon = cantidadGroupon;
    e.Propina = propina;
    const ReglasFactura::AjustesCargo a = ReglasFactura::AjustesCargo::Actuales();
    e.PropinaActiva = a.PropinaActiva;
    e.PorcentajeServicio = a.PorcentajeServicio;
    e.PropinaMostrador = a.PropinaMostrador;
    e.ValorDomicilio = a.ValorDomicilio;
    return e;
}

TotalesCuenta::Resultado TotalesCuenta::Calcular(const QVector<LineaPedido>& lineas, const Entrada& e)
{
    Resultado r;
    if (lineas.isEmpty())
        return r;
    r.Calculado = true;
    auto fila = [&r](const QString& etiqueta, Dinero valor) { r.Filas << Fila{etiqueta, valor, valor.Texto()}; };

    // Lines of one tax are taken together, in the order of their descriptions. An account has a
    // few descriptions: they are ordered once, and each line is sorted by its description's place
    // (descriptions the order holds as equal share it, so their lines keep their order).
    QVector<QString> nombres;
    QVector<int> deLinea(lineas.size());
    for (int i = 0; i < lineas.size(); ++i) {
        const qsizetype n = nombres.indexOf(lineas[i].ImpuestoNombre);
        deLinea[i] = int(n >= 0 ? n : nombres.size());
        if (n < 0)
            nombres << lineas[i].ImpuestoNombre;
    }
    QVector<int> porNombre(nombres.size());
    std::iota(porNombre.begin(), porNombre.end(), 0);
    std::sort(porNombre.begin(), porNombre.end(), [&](int a, int b) { return AntesImpuesto(nombres[a], nombres[b]); });
    QVector<int> lugar(nombres.size());
    for (int k = 0; k < porNombre.size(); ++k)
        lugar[porNombre[k]] = k > 0 && !AntesImpuesto(nombres[porNombre[k - 1]], nombres[porNombre[k]]) ? lugar[porNombre[k - 1]] : k;
    QVector<int> orden(lineas.size());
    std::iota(orden.begin(), orden.end(), 0);
    if (nombres.size() > 1)
        std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return lugar[deLinea[a]] < lugar[deLinea[b]]; });
    // A group's tax is exact (the lines' taxes, figures, by their discounts' shares) until it is
    // rounded once, below; its value is money: its lines' values less their discounts.
    struct Grupo {
        QString nombre;
        double impuesto = 0;
        Dinero neto = Dinero();
    };
    QVector<Grupo> grupos;
    // The account's value after the line discounts; the account's discount is an amount of money
    // (rounded once) and each line keeps the share k of its value that the discount leaves.
    Dinero neto;
    for (const LineaPedido& l : lineas)
        if (!l.Valor.EsCero())
            neto += l.Valor - l.DescuentoValor();
    const double p = e.PorcentajeDescuento;
    if (p > 0)
        r.ValorDescuentoCuenta = Dinero::DeValor(neto.Valor() * p / 100, Dinero::Redondeo::MitadPar);
    const double k = p > 0 && !neto.EsCero() ? 1 - r.ValorDescuentoCuenta.Valor() / neto.Valor() : 1;
    for (int i : orden) {
        const LineaPedido& l = lineas[i];
        if (grupos.isEmpty() || grupos.last().nombre != l.ImpuestoNombre)
            grupos << Grupo{l.ImpuestoNombre};
        const Dinero v = l.Valor, d = l.DescuentoValor();
        // A line without value has nothing to discount.
        const double f = v.EsCero() ? 1 : 1 - d.Valor() / v.Valor();
        if (!v.EsCero()) {
            if (l.Descuento)
                r.DescuentoProductos += d;
            grupos.last().neto += v - d;
        }
        grupos.last().impuesto += l.ImpuestoValor * f * k;
    }
    // Each tax is rounded once, on its group's exact amount; the groups' values are rounded on
    // their running sum so that bases and taxes add up to the total to the peso.
    const Dinero total = (neto - r.ValorDescuentoCuenta).Redondeado();
    Dinero impuestos, redondeadoAntes, acumulado;
    for (int g = 0; g < grupos.size(); ++g) {
        const Grupo& x = grupos[g];
        acumulado += x.neto;
        const Dinero redondeado = g + 1 == grupos.size() ? total : acumulado.Por(k, Dinero::Redondeo::MitadPar);
        const Dinero impuesto = ReglasFactura::ImpuestoGrupo(x.impuesto);
        r.Impuestos << GrupoImpuesto{x.nombre, redondeado - redondeadoAntes - impuesto, impuesto};
        redondeadoAntes = redondeado;
        impuestos += impuesto;
    }
    if (r.DescuentoProductos > Dinero())
        fila(QStringLiteral("Descuento por producto"), r.DescuentoProductos);
    if (p > 0)
        fila(QStringLiteral("Descuento ") + FormatoMoneda(p) + QStringLiteral("%"), r.ValorDescuentoCuenta);
    if (!grupos.first().nombre.isEmpty())
        for (const GrupoImpuesto& g : r.Impuestos) {
            fila(QStringLiteral("Base ") + g.Nombre, g.Base);
            if (g.Impuesto > Dinero())
                fila(g.Nombre, g.Impuesto);
        }
    fila(QStringLiteral("Total Cuenta"), total);

    const ReglasFactura::AjustesCargo ajustes{e.PropinaActiva, e.PorcentajeServicio, e.PropinaMostrador, e.ValorDomicilio};
    // The table's label only matters where it decides: tips on and none at the counter.
    const ClaseVenta clase = EsDomicilio(e.IdMesa) ? ClaseVenta::Domicilio
                             : e.PropinaActiva && !e.PropinaMostrador && EtiquetaNombreMesa(e.IdMesa).toUpper().contains(QLatin1String("MOSTRADO"))
                                 ? ClaseVenta::Mostrador
                                 : ClaseVenta::Mesa;
    const ReglasFactura::CargoCuenta cargo = ReglasFactura::CargoSugerido(clase, total - impuestos, ajustes);
    Dinero propina;
    if (cargo.Tipo == ReglasFactura::Cargo::Domicilio) {
        propina = cargo.Valor;
        fila(QStringLiteral("Valor Domiciio"), propina);
        fila(QStringLiteral("Valor Cuenta mas Domicilio"), propina + total);
    } else if (cargo.Tipo == ReglasFactura::Cargo::Propina) {
        propina = e.Propina ? *e.Propina : cargo.Valor;
        const Dinero groupon = Dinero::DeCentavos(e.CantidadGroupon * e.PropinaGroupon.Centavos());
        propina += groupon;
        if (propina > Dinero()) {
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
