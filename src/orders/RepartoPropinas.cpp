#include "orders/RepartoPropinas.h"
#include "data/TablaCruzada.h"

#include <QHash>
#include <algorithm>
#include <cmath>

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
    QHash<QString, int> indice;
    for (const Propina& p : propinas) {
        const double total = totalFactura.value(p.factura);
        if (total == 0)
            continue;
        for (const Venta* v : porFactura.value(p.factura)) {
            QString negocio = v->negocio.toString();
            if (negocio.isEmpty())
                negocio = QStringLiteral("OTROS");
            const QString clave = v->mesero + QChar(1) + negocio.toCaseFolded();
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
