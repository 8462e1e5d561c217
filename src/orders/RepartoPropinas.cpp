#include "orders/RepartoPropinas.h"
#include "data/TablaCruzada.h"

#include <QHash>
#include <algorithm>

QVector<RepartoPropinas::Venta> RepartoPropinas::JuntarSinMayusculas(const QVector<VentaDia>& filas)
{
    // The rows of each day's invoice, chained in the order they came; the invoices in the order
    // of their first row. Days and invoice numbers are digits: only names have case.
    QHash<QString, int> ultima;
    QVector<int> siguiente(filas.size(), -1), orden;
    for (int i = 0; i < filas.size(); ++i) {
        const QString clave = filas[i].dia + QChar(1) + filas[i].venta.factura;
        const auto it = ultima.find(clave);
        if (it == ultima.end()) {
            ultima.insert(clave, i);
            orden << i;
        } else {
            siguiente[*it] = i;
            *it = i;
        }
    }
    struct Grupo {
        QString mesero, negocio;   // lower case
        bool sinNegocio;
        Venta venta;
    };
    QVector<Venta> ventas;
    ventas.reserve(filas.size());
    QVector<Grupo> grupos;
    for (int i : std::as_const(orden)) {
        if (siguiente[i] < 0) {   // an invoice of one waiter and one line: nothing to put together
            ventas << filas[i].venta;
            continue;
        }
        grupos.clear();
        for (int k = i; k >= 0; k = siguiente[k]) {
            const Venta& v = filas[k].venta;
            Grupo g{v.mesero.toLower(), v.negocio.toString().toLower(), v.negocio.isNull(), v};
            const auto igual = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& o) {
                return o.sinNegocio == g.sinNegocio && o.mesero == g.mesero && o.negocio == g.negocio;
            });
            if (igual == grupos.end())
                grupos << std::move(g);
            else
                igual->venta.venta += v.venta;
        }
        std::stable_sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) {
            if (const int c = a.mesero.compare(b.mesero); c != 0)
                return c < 0;
            if (const int c = a.negocio.compare(b.negocio); c != 0)
                return c < 0;
            return a.sinNegocio && !b.sinNegocio;
        });
        for (Grupo& g : grupos)
            ventas << std::move(g.venta);
    }
    return ventas;
}

RepartoPropinas::Pesos RepartoPropinas::Pesar(const QVector<Venta>& ventas, const QVector<Propina>& propinas)
{
    QHash<QString, QVector<const Venta*>> porFactura;
    QHash<QString, Dinero> totalFactura;
    for (const Venta& v : ventas) {
        porFactura[v.factura] << &v;
        totalFactura[v.factura] += v.venta;
    }
    // Each share, |tip × what the pair sold / the invoice's sales|, is a fraction of a centavo:
    // it is added up at once into its waiter and line (a month holds tens of thousands), in the
    // order and with the spellings the crosstab would take them. Those sums are only weights: the
    // money is the tips shared, split once over the table below.
    Pesos r;
    QVector<Peso>& sumas = r.partes;
    QHash<std::pair<QString, QString>, int> indice;
    QHash<QString, QString> plegados;   // each line's text folded once, not once per share
    for (const Propina& p : propinas) {
        const Dinero total = totalFactura.value(p.factura);
        if (total.EsCero())
            continue;
        const QVector<const Venta*> deFactura = porFactura.value(p.factura);
        // With sales of one sign the shares make up the tip; a pair whose sales there add up below
        // zero takes its share's absolute value too, so then they come to more than the tip.
        Dinero vendido;
        for (const Venta* v : deFactura)
            vendido += v->venta.Abs();
        const double propina = double(p.valor.Abs().Centavos()), ventaFactura = double(total.Abs().Centavos());
        r.repartido += vendido == total.Abs() ? p.valor.Abs() : p.valor.Abs().Por(double(vendido.Centavos()) / ventaFactura);
        for (const Venta* v : deFactura) {
            QString negocio = v->negocio.toString();
            if (negocio.isEmpty())
                negocio = QStringLiteral("OTROS");
            auto plegado = plegados.constFind(negocio);
            if (plegado == plegados.constEnd())
                plegado = plegados.insert(negocio, negocio.toCaseFolded());
            const std::pair<QString, QString> clave{v->mesero, *plegado};
            auto it = indice.constFind(clave);
            if (it == indice.constEnd()) {
                it = indice.insert(clave, int(sumas.size()));
                sumas << Peso{v->mesero, negocio};
            }
            sumas[*it].centavos += propina * double(v->venta.Abs().Centavos()) / ventaFactura;
        }
    }
    return r;
}

void RepartoPropinas::Sumar(Pesos& a, const Pesos& b)
{
    QHash<std::pair<QString, QString>, qsizetype> indice;
    for (qsizetype i = 0; i < a.partes.size(); ++i)
        indice.insert({a.partes[i].mesero, a.partes[i].negocio.toCaseFolded()}, i);
    for (const Peso& p : b.partes) {
        const std::pair<QString, QString> clave{p.mesero, p.negocio.toCaseFolded()};
        if (const auto it = indice.constFind(clave); it != indice.constEnd()) {
            a.partes[*it].centavos += p.centavos;
        } else {
            indice.insert(clave, a.partes.size());
            a.partes << p;
        }
    }
    a.repartido += b.repartido;
}

Recordset RepartoPropinas::Repartir(const QVector<Venta>& ventas, const QVector<Propina>& propinas,
                                    const std::function<QVariant(Dinero)>& formato)
{
    return Tabla(Pesar(ventas, propinas), formato);
}

Recordset RepartoPropinas::Tabla(const Pesos& suma, const std::function<QVariant(Dinero)>& formato)
{
    const Dinero repartido = suma.repartido;
    QVector<QVariantList> partes;
    for (const Peso& s : suma.partes)
        partes << QVariantList{s.mesero, s.negocio, s.centavos};
    std::stable_sort(partes.begin(), partes.end(), [](const QVariantList& a, const QVariantList& b) {
        return a.at(0).toString().compare(b.at(0).toString(), Qt::CaseInsensitive) < 0;
    });
    const Recordset cruzada = TablaCruzada(RecordsetMemoria({QStringLiteral("MESERO"), QStringLiteral("NEGOCIO"), QStringLiteral("PROPINA")}, partes),
                                           {QStringLiteral("MESERO")}, QStringLiteral("NEGOCIO"), QStringLiteral("PROPINA"));
    // The tips are shared over the cells by their weights, row by row: every cell is its exact
    // share rounded down or up to the currency's unit, and the cells add up to the tips.
    QVector<QVariantList> filas = cruzada.Filas();
    QVector<double> pesos;
    for (const QVariantList& f : std::as_const(filas))
        for (int i = 1; i < f.size(); ++i)
            if (!f.at(i).isNull())
                pesos << f.at(i).toDouble();
    const QVector<Dinero> cuotas = repartido.Repartir(pesos);
    QStringList campos = cruzada.Campos();
    campos.insert(1, QStringLiteral("TOTAL PROPINA"));
    qsizetype k = 0;
    for (QVariantList& f : filas) {
        Dinero total;
        for (int i = 1; i < f.size(); ++i) {
            if (f.at(i).isNull())
                continue;
            const Dinero cuota = cuotas[k++];
            total += cuota;
            f[i] = formato ? formato(cuota) : cuota.Campo();
        }
        f.insert(1, formato ? formato(total) : total.Campo());
    }
    return RecordsetMemoria(campos, filas);
}
