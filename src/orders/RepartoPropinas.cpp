#include "orders/RepartoPropinas.h"
#include "data/TablaCruzada.h"

#include <QHash>
#include <algorithm>
#include <cmath>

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

Recordset RepartoPropinas::Repartir(const QVector<Venta>& ventas, const QVector<Propina>& propinas,
                                    const std::function<QVariant(double)>& formato)
{
    QHash<QString, QVector<const Venta*>> porFactura;
    QHash<QString, double> totalFactura;
    for (const Venta& v : ventas) {
        porFactura[v.factura] << &v;
        totalFactura[v.factura] += v.venta;
    }
    // Each share added up at once into its waiter and line (a month holds tens of thousands),
    // in the order and with the spellings the crosstab would take them: the sums come out the same.
    struct Parte {
        QString mesero, negocio;
        double propina = 0;
    };
    QVector<Parte> sumas;
    QHash<std::pair<QString, QString>, int> indice;
    QHash<QString, QString> plegados;   // each line's text folded once, not once per share
    for (const Propina& p : propinas) {
        const double total = totalFactura.value(p.factura);
        if (total == 0)
            continue;
        for (const Venta* v : porFactura.value(p.factura)) {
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
                sumas << Parte{v->mesero, negocio};
            }
            sumas[*it].propina += std::abs(p.valor * v->venta / total);
        }
    }
    QVector<QVariantList> partes;
    for (const Parte& s : std::as_const(sumas))
        partes << QVariantList{s.mesero, s.negocio, s.propina};
    std::stable_sort(partes.begin(), partes.end(), [](const QVariantList& a, const QVariantList& b) {
        return a.at(0).toString().compare(b.at(0).toString(), Qt::CaseInsensitive) < 0;
    });
    const Recordset cruzada = TablaCruzada(RecordsetMemoria({QStringLiteral("MESERO"), QStringLiteral("NEGOCIO"), QStringLiteral("PROPINA")}, partes),
                                           {QStringLiteral("MESERO")}, QStringLiteral("NEGOCIO"), QStringLiteral("PROPINA"));
    QStringList campos = cruzada.Campos();
    campos.insert(1, QStringLiteral("TOTAL PROPINA"));
    QVector<QVariantList> filas;
    for (QVariantList f : cruzada.Filas()) {
        double total = 0;
        for (int i = 1; i < f.size(); ++i) {
            if (f.at(i).isNull())
                continue;
            total += f.at(i).toDouble();
            if (formato)
                f[i] = formato(f.at(i).toDouble());
        }
        f.insert(1, formato ? formato(total) : QVariant(total));
        filas << f;
    }
    return RecordsetMemoria(campos, filas);
}
