#include "data/TablaCruzada.h"
#include "orders/RepartoPropinas.h"

#include <gtest/gtest.h>

#include <QHash>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The split as its definition reads: every share a row of the crosstab of waiters by business
// line. The split adds the shares up as it goes; a month of random invoices, with waiters and
// lines spelt in different cases and lines left empty, must give the very same table, to the
// last bit of every sum, the same spellings and the same order.
Recordset porDefinicion(const QVector<RepartoPropinas::Venta>& ventas, const QVector<RepartoPropinas::Propina>& propinas)
{
    QHash<QString, double> total;
    for (const auto& v : ventas)
        total[v.factura] += v.venta;
    QVector<QVariantList> partes;
    for (const auto& p : propinas) {
        const double t = total.value(p.factura);
        if (t == 0)
            continue;
        for (const auto& v : ventas)
            if (v.factura == p.factura) {
                const QString negocio = v.negocio.toString();
                partes << QVariantList{v.mesero, negocio.isEmpty() ? QStringLiteral("OTROS") : negocio, std::abs(p.valor * v.venta / t)};
            }
    }
    std::stable_sort(partes.begin(), partes.end(), [](const QVariantList& a, const QVariantList& b) {
        return a.at(0).toString().compare(b.at(0).toString(), Qt::CaseInsensitive) < 0;
    });
    const Recordset c = TablaCruzada(RecordsetMemoria({QStringLiteral("MESERO"), QStringLiteral("NEGOCIO"), QStringLiteral("PROPINA")}, partes),
                                     {QStringLiteral("MESERO")}, QStringLiteral("NEGOCIO"), QStringLiteral("PROPINA"));
    QStringList campos = c.Campos();
    campos.insert(1, QStringLiteral("TOTAL PROPINA"));
    QVector<QVariantList> filas;
    for (QVariantList f : c.Filas()) {
        double suma = 0;
        for (int i = 1; i < f.size(); ++i)
            if (!f.at(i).isNull())
                suma += f.at(i).toDouble();
        f.insert(1, suma);
        filas << f;
    }
    return RecordsetMemoria(campos, filas);
}

TEST(RepartoPropinas, AddingTheSharesUpAsTheyComeGivesTheTableOfEveryShare)
{
    const QStringList meseros{QStringLiteral("Ana"), QStringLiteral("ANA"), QStringLiteral("luis"), QStringLiteral("Luis"),
                              QStringLiteral("Ñandú"), QStringLiteral("ñANDÚ"), QStringLiteral("")};
    const QVariantList negocios{QStringLiteral("Cocina"), QStringLiteral("COCINA"), QStringLiteral("bar"), QStringLiteral("Bar"),
                                QStringLiteral(""), QVariant(), QStringLiteral("otros")};
    for (unsigned semilla = 1; semilla <= 20; ++semilla) {
        std::mt19937 azar(semilla);
        QVector<RepartoPropinas::Venta> ventas;
        QVector<RepartoPropinas::Propina> propinas;
        for (int f = 0; f < 300; ++f) {
            const QString factura = QString::number(f);
            for (int l = int(azar() % 4); l >= 0; --l)
                ventas << RepartoPropinas::Venta{factura, meseros[int(azar() % meseros.size())], negocios[int(azar() % negocios.size())],
                                                 azar() % 9 == 0 ? 0.0 : (int(azar() % 200000) + 1) / 3.0};
            for (int p = int(azar() % 3); p > 0; --p)
                propinas << RepartoPropinas::Propina{azar() % 20 == 0 ? QStringLiteral("sin venta") : factura, -(int(azar() % 5000) + 1) / 7.0};
        }
        const Recordset hecho = RepartoPropinas::Repartir(ventas, propinas), esperado = porDefinicion(ventas, propinas);
        ASSERT_EQ(hecho.Campos(), esperado.Campos()) << "semilla " << semilla;
        ASSERT_EQ(hecho.Filas().size(), esperado.Filas().size()) << "semilla " << semilla;
        for (int i = 0; i < hecho.Filas().size(); ++i) {
            const QVariantList &a = hecho.Filas()[i], &b = esperado.Filas()[i];
            ASSERT_EQ(a.size(), b.size());
            for (int k = 0; k < a.size(); ++k) {
                ASSERT_EQ(a[k].isNull(), b[k].isNull()) << "semilla " << semilla << " fila " << i << " columna " << k;
                if (k == 0) {
                    EXPECT_EQ(a[k].toString(), b[k].toString());
                } else if (!a[k].isNull()) {
                    EXPECT_EQ(a[k].toDouble(), b[k].toDouble()) << "semilla " << semilla << " fila " << i << " columna " << k;
                }
            }
        }
    }
}

// Rows grouped by their exact texts come back as a case-blind grouping gives them.
TEST(RepartoPropinas, SpellingsThatDifferOnlyInCaseAreOneGroup)
{
    using RepartoPropinas::Venta;
    using RepartoPropinas::VentaDia;
    const QString dia = QStringLiteral("2024-03-09"), otroDia = QStringLiteral("2024-03-10");
    const auto texto = [](const QVector<Venta>& ventas) {
        QStringList t;
        for (const Venta& v : ventas)
            t << QStringLiteral("%1|%2|%3|%4").arg(v.factura, v.mesero, v.negocio.isNull() ? QStringLiteral("null") : v.negocio.toString())
                     .arg(v.venta);
        return t;
    };
    struct Caso {
        const char* nombre;
        QVector<VentaDia> filas;
        QStringList esperado;
    };
    const QVector<Caso> casos{
        {"waiter and line in two cases on one invoice: one row, the first spelling, the sum",
         {{dia, {"7", "ANA", QStringLiteral("COCINA"), 100}}, {dia, {"7", "Ana", QStringLiteral("cocina"), 50}},
          {dia, {"7", "ana", QStringLiteral("Cocina"), 25}}},
         {"7|ANA|COCINA|175"}},
        {"accented capitals fold too",
         {{dia, {"7", "ÑANDÚ", QStringLiteral("BAR"), 10}}, {dia, {"7", "ñandú", QStringLiteral("bar"), 5}}},
         {"7|ÑANDÚ|BAR|15"}},
        {"another invoice, another day or another line stays apart; a null line apart from an empty one",
         {{dia, {"7", "ANA", QStringLiteral("BAR"), 1}}, {dia, {"8", "ana", QStringLiteral("BAR"), 2}},
          {otroDia, {"7", "ana", QStringLiteral("bar"), 4}}, {dia, {"7", "ana", QStringLiteral(""), 8}},
          {dia, {"7", "ANA", QVariant(), 16}}},
         {"7|ANA|null|16", "7|ana||8", "7|ANA|BAR|1", "8|ana|BAR|2", "7|ana|bar|4"}},
        {"invoices in the order of their first row, each one's rows by waiter and line whatever their case, "
         "wherever its rows came",
         {{dia, {"8", "beto", QStringLiteral("BAR"), 1}}, {dia, {"7", "LUIS", QStringLiteral("BAR"), 2}},
          {dia, {"8", "ANA", QStringLiteral("BAR"), 5}}, {dia, {"7", "ana", QStringLiteral("COCINA"), 3}},
          {dia, {"7", "ana", QStringLiteral("Bar"), 4}}},
         {"8|ANA|BAR|5", "8|beto|BAR|1", "7|ana|Bar|4", "7|ana|COCINA|3", "7|LUIS|BAR|2"}},
        {"nothing read", {}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(texto(RepartoPropinas::JuntarSinMayusculas(c.filas)), c.esperado) << c.nombre;
}

} // namespace
