#include "orders/CalculoCuenta.h"
#include "shell/Utilidades.h"

#include <QMap>
#include <algorithm>
#include <iterator>
#include <numeric>

namespace CalculoCuenta {

namespace {

// The tax of a line after its own discount and the account's factor, unrounded.
double impuestoExacto(const Linea& l, double factor, bool porLinea)
{
    if (l.impuesto <= 0)
        return 0;
    double impuesto = l.impuesto;
    if (porLinea && l.conDescuento && !l.valor.EsCero())
        impuesto *= 1 - l.descuento.Valor() / l.valor.Valor();   // the share the discount leaves: a rate
    return factor > 0 ? impuesto * factor : impuesto;
}

// The lines' places in the descriptions' order. An account has a few descriptions: they are
// ordered once, and each line is sorted by its description's place (descriptions the order holds
// as equal share it, so their lines keep their order).
QVector<int> ordenGrupos(const QVector<Linea>& lineas)
{
    QVector<QString> nombres;
    QVector<int> deLinea(lineas.size());
    for (int i = 0; i < lineas.size(); ++i) {
        const qsizetype n = nombres.indexOf(lineas[i].impx);
        deLinea[i] = int(n >= 0 ? n : nombres.size());
        if (n < 0)
            nombres << lineas[i].impx;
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
    return orden;
}

} // namespace

bool AntesImpuesto(const QString& a, const QString& b)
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

bool gravada(const QVariant& impx)
{
    if (impx.isNull())
        return false;
    const QString t = impx.toString();
    return !t.isEmpty() && t != QLatin1String("0");
}

std::pair<double, double> escalar(const Linea& l, double factor, bool porLinea)
{
    double base = l.base, impuesto = l.impuesto;
    if (porLinea && l.conDescuento && !l.valor.EsCero()) {
        base = ReglasFactura::BaseConDescuentoLinea(l.base, l.valor, l.descuento).Valor();
        impuesto = l.impuesto > 0 ? ReglasFactura::BaseConDescuentoLinea(l.impuesto, l.valor, l.descuento).Valor() : 0;
    }
    if (factor > 0) {
        base *= factor;
        impuesto = impuesto > 0 ? impuesto * factor : 0;
    }
    return {base, impuesto};
}

// Each tax's amount is rounded once from its lines' exact taxes and shared over them in
// proportion, so the stored lines add up to it to the centavo; a line's base takes what its tax
// gives up or gains, so base and tax still make its value.
QHash<qlonglong, ImpuestoLinea> impuestosPorLinea(const QVector<Linea>& lineas, bool porLinea, double factor)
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
            pesos << impuestoExacto(lineas[i], factor, porLinea);
            exacto += pesos.last();
        }
        const QVector<Dinero> partes = ReglasFactura::ImpuestoGrupo(exacto).Repartir(pesos);
        for (int k = 0; k < grupo.size(); ++k) {
            const Linea& l = lineas[grupo[k]];
            const auto [base, impuesto] = escalar(l, factor, porLinea);
            r.insert(l.id, ImpuestoLinea{base + impuesto - partes[k].Valor(), partes[k]});
        }
    }
    return r;
}

QVector<RegistroImpuesto> impuestosLineas(QVector<Linea> lineas, bool porLinea, double factor)
{
    std::stable_sort(lineas.begin(), lineas.end(), [](const Linea& a, const Linea& b) { return a.impx < b.impx; });
    const QHash<qlonglong, ImpuestoLinea> repartidos = impuestosPorLinea(lineas, porLinea, factor);
    QVector<RegistroImpuesto> r;
    // A tax's shares add up as money; a base keeps the fractions its line's scaling gave it
    // (as the settlement stores it) and is rounded once.
    double base = 0, sinReparto = 0;
    const auto cerrar = [&] {
        if (r.isEmpty())
            return;
        r.last().Base = Dinero::AlCentavo(base);
        r.last().Valor += Dinero::DeValor(sinReparto);
    };
    for (const Linea& l : lineas) {
        if (r.isEmpty() || r.last().Impuesto != l.impx) {
            cerrar();
            r << RegistroImpuesto{l.impx};
            base = sinReparto = 0;
        }
        if (const auto it = repartidos.constFind(l.id); it != repartidos.cend()) {
            base += it->base;
            r.last().Valor += it->impuesto;
        } else {
            const auto [baseLinea, impuestoLinea] = escalar(l, factor, porLinea);
            base += baseLinea;
            sinReparto += impuestoLinea;
        }
    }
    cerrar();
    if (r.isEmpty())
        r.resize(1);
    return r;
}

Resultado Calcular(const Entrada& e)
{
    Resultado r;
    // The value after the line discounts; a line without value has nothing to discount.
    Dinero neto;
    for (const Linea& l : e.lineas)
        if (!l.valor.EsCero()) {
            neto += l.valor - l.descuento;
            r.descuentoLineas += l.descuento;
        }
    if (e.descuentoLineas)
        r.descuentoLineas = *e.descuentoLineas;
    if (e.descuentoCuenta)
        r.descuentoCuenta = *e.descuentoCuenta;
    else if (e.porcentajeDescuento > 0)
        r.descuentoCuenta = Dinero::DeValor(neto.Valor() * e.porcentajeDescuento / 100, Dinero::Redondeo::MitadPar);
    const Dinero valor = e.valorCuenta && *e.valorCuenta > Dinero() ? *e.valorCuenta : neto - r.descuentoCuenta;
    r.valorCuenta = valor.Redondeado();
    // The taxes follow the discount's factor as the settlement stores them: what the screen and
    // the payment show is what the invoice keeps.
    r.factor = ReglasFactura::FactorDescuento(r.descuentoCuenta, valor);
    const bool porLinea = r.descuentoLineas > Dinero();
    r.lineas = impuestosPorLinea(e.lineas, porLinea, r.factor);

    // The groups, in the descriptions' order: each one's tax is rounded once from its lines'
    // exact taxes, as the settlement rounds them; its value is its lines' values less their
    // discounts, rounded on the running sum (each taking the share the account's discount leaves)
    // so that values add up to the total to the peso.
    const double queda = r.descuentoCuenta > Dinero() && !neto.EsCero() ? 1 - r.descuentoCuenta.Valor() / neto.Valor() : 1;
    QVector<Dinero> netos;
    QVector<double> exactos;
    for (int i : ordenGrupos(e.lineas)) {
        const Linea& l = e.lineas[i];
        if (r.grupos.isEmpty() || r.grupos.last().nombre != l.impx) {
            r.grupos << Grupo{l.impx, {}, {}};
            netos << Dinero();
            exactos << 0;
        }
        if (!l.valor.EsCero())
            netos.last() += l.valor - l.descuento;
        if (l.venta && gravada(l.impx))
            exactos.last() += impuestoExacto(l, r.factor, porLinea);
    }
    Dinero acumulado, redondeadoAntes;
    for (int g = 0; g < r.grupos.size(); ++g) {
        r.grupos[g].impuesto = ReglasFactura::ImpuestoGrupo(exactos[g]);
        acumulado += netos[g];
        const Dinero redondeado = g + 1 == r.grupos.size() ? r.valorCuenta : acumulado.Por(queda, Dinero::Redondeo::MitadPar);
        r.grupos[g].valor = redondeado - redondeadoAntes;
        redondeadoAntes = redondeado;
        r.impuestos += r.grupos[g].impuesto;
    }

    // The withholding on the taxes' bases the bill was shown with, or its taxed sale lines' own.
    QVector<Linea> gravadas;
    if (!e.impuestos)
        std::copy_if(e.lineas.cbegin(), e.lineas.cend(), std::back_inserter(gravadas), [](const Linea& l) { return l.venta && gravada(l.impx); });
    const QVector<RegistroImpuesto> impuestos = e.impuestos ? *e.impuestos : impuestosLineas(gravadas, porLinea, 0);
    r.retencion = ReglasFactura::RetencionCuenta(impuestos, r.descuentoCuenta, valor, e.cliente);
    r.porPagar = ReglasFactura::PorPagar(r.valorCuenta, r.retencion.Valor);

    r.cargo = ReglasFactura::CargoSugerido(e.clase, r.valorCuenta - r.impuestos, e.ajustesCargo);
    if (r.cargo.Tipo == ReglasFactura::Cargo::Domicilio)
        r.propina = r.cargo.Valor;
    else if (r.cargo.Tipo == ReglasFactura::Cargo::Propina)
        r.propina = e.propina.value_or(r.cargo.Valor) + e.propinaAdicional;
    return r;
}

} // namespace CalculoCuenta
