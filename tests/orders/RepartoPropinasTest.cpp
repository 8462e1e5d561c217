/*
 * Tests the tip split in RepartoPropinas two ways: against a reference built straight from its
 * definition over random invoices, and against hand-worked cases. porDefinicion gives each sale
 * the share of each tip of its invoice that the sale's value bears to the invoice's total. It lays
 * those shares out as a waiter-by-line crosstab with a total column, which the split's figures
 * must match to under one currency unit. The last test checks that JuntarSinMayusculas folds case
 * when grouping. ConDecimales holds the decimals setting for a scope, so each case runs under the
 * setting it names.
 */
#include "AjustesPrueba.h"
#include "data/TablaCruzada.h"
#include "data/VariablesEntorno.h"
#include "orders/RepartoPropinas.h"

#include <gtest/gtest.h>

#include <QHash>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

using RepartoPropinas::Propina;
using RepartoPropinas::Venta;

// The currency's decimals for one block, back as they were after it.
struct ConDecimales {
    // Initialised before the constructor body runs, so it captures the setting as it was, and the
    // destructor puts that value back.
    bool antes = ajustes().facturaDatos.FacturacionDecimales;
    explicit ConDecimales(bool d) { FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = d; }); }
    ~ConDecimales() { FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = antes; }); }
};

// The split as its definition reads: every exact share a row of the crosstab of waiters by
// business line, added up as numbers. The split adds the shares up as it goes and makes money of
// them; a month of random invoices, with waiters and lines spelt in different cases and lines left
// empty, must give the same table (spellings, order, the cells that have a share) with every
// figure less than a unit of the currency from the definition's, and not a centavo lost or made.
Recordset porDefinicion(const QVector<Venta>& ventas, const QVector<Propina>& propinas)
{
    // A signed sum per invoice, so a negative sale can cancel a positive one and leave a total of
    // zero.
    QHash<QString, double> total;
    for (const auto& v : ventas)
        total[v.factura] += v.venta.Valor();
    QVector<QVariantList> partes;
    for (const auto& p : propinas) {
        // Invoices with no sales, such as the test's "sin venta", give 0 here. Zero-total invoices
        // are skipped, so their tip is never shared, and the random test's expected total leaves
        // them out as well.
        const double t = total.value(p.factura);
        if (t == 0)
            continue;
        for (const auto& v : ventas)
            if (v.factura == p.factura) {
                const QString negocio = v.negocio.toString();
                // A null or empty line gets the name "OTROS". The share is the absolute value of
                // tip × sale ÷ total: a 10.000 tip on sales of 60.000 and 40.000 gives 6.000 and
                // 4.000.
                partes << QVariantList{v.mesero, negocio.isEmpty() ? QStringLiteral("OTROS") : negocio,
                                       std::abs(p.valor.Valor() * v.venta.Valor() / t)};
            }
    }
    // A stable sort keeps shares with the same waiter, in any case, in the order they arrived, and
    // puts waiters in case-blind order before the crosstab is built.
    std::stable_sort(partes.begin(), partes.end(), [](const QVariantList& a, const QVariantList& b) {
        return a.at(0).toString().compare(b.at(0).toString(), Qt::CaseInsensitive) < 0;
    });
    const Recordset c = TablaCruzada(RecordsetMemoria({QStringLiteral("MESERO"), QStringLiteral("NEGOCIO"), QStringLiteral("PROPINA")}, partes),
                                     {QStringLiteral("MESERO")}, QStringLiteral("NEGOCIO"), QStringLiteral("PROPINA"));
    QStringList campos = c.Campos();
    // The total column goes at position 1, right after the waiter, so columns read MESERO, TOTAL
    // PROPINA, then one per line.
    campos.insert(1, QStringLiteral("TOTAL PROPINA"));
    QVector<QVariantList> filas;
    for (QVariantList f : c.Filas()) {
        // The sum runs before the insert, so it covers only the line columns. Null cells mark a
        // line where the waiter had no share.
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
    // Waiters and lines differ only in case, or carry accents. There is an empty waiter, empty and
    // null lines, and a lowercase "otros" that differs only in case from the name the reference
    // gives lines without one.
    const QStringList meseros{QStringLiteral("Ana"), QStringLiteral("ANA"), QStringLiteral("luis"), QStringLiteral("Luis"),
                              QStringLiteral("Ñandú"), QStringLiteral("ñANDÚ"), QStringLiteral("")};
    const QVariantList negocios{QStringLiteral("Cocina"), QStringLiteral("COCINA"), QStringLiteral("bar"), QStringLiteral("Bar"),
                                QStringLiteral(""), QVariant(), QStringLiteral("otros")};
    // Every seed runs under both currency settings, and ConDecimales restores the setting after
    // each pass.
    for (bool decimales : {true, false}) {
        const ConDecimales conDecimales(decimales);
        const double unidad = decimales ? 0.01 : 1;   // tips in centavos with decimals, in pesos without
        // A seeded mt19937 makes each case repeatable, and its seed is named in every failure
        // message.
        for (unsigned semilla = 1; semilla <= 10; ++semilla) {
            const std::string caso = "semilla " + std::to_string(semilla) + (decimales ? " con decimales" : " sin decimales");
            std::mt19937 azar(semilla);
            QVector<Venta> ventas;
            QVector<Propina> propinas;
            Dinero repartible;   // the tips of the invoices that sold something
            for (int f = 0; f < 300; ++f) {
                const QString factura = QString::number(f);
                Dinero vendido;
                // azar() % 4 gives 0 to 3, and the loop runs down to 0 inclusive, so each invoice
                // has 1 to 4 sales.
                for (int l = int(azar() % 4); l >= 0; --l) {
                    // About one sale in nine is zero. The rest are 1 to 20.000.000 centavos, so
                    // every sale here is zero or positive.
                    const Dinero venta = azar() % 9 == 0 ? Dinero() : Dinero::DeCentavos(qint64(azar() % 20000000) + 1);
                    ventas << Venta{factura, meseros[int(azar() % meseros.size())], negocios[int(azar() % negocios.size())], venta};
                    vendido += venta;
                }
                // 0 to 2 tips per invoice; about one in twenty goes to the "sin venta" invoice,
                // which has no sales.
                for (int p = int(azar() % 3); p > 0; --p) {
                    const bool sinVenta = azar() % 20 == 0;
                    const qint64 unidades = qint64(azar() % 500000) + 1;
                    // Tips are negative. Without decimals they are whole pesos: 12.345 units
                    // become 12.345 / 100 + 1 = 124 pesos.
                    const Dinero propina = -(decimales ? Dinero::DeCentavos(unidades) : Dinero::DePesos(unidades / 100 + 1));
                    propinas << Propina{sinVenta ? QStringLiteral("sin venta") : factura, propina};
                    // Only tips on invoices with something sold count as shareable. Their absolute
                    // value is used because the split shows shares as positive.
                    if (!sinVenta && !vendido.EsCero())
                        repartible += propina.Abs();
                }
            }
            const Recordset hecho = RepartoPropinas::Repartir(ventas, propinas), esperado = porDefinicion(ventas, propinas);
            // Columns and row count must match exactly before the cells are compared one by one.
            ASSERT_EQ(hecho.Campos(), esperado.Campos()) << caso;
            ASSERT_EQ(hecho.Filas().size(), esperado.Filas().size()) << caso;
            Dinero repartido;
            for (int i = 0; i < hecho.Filas().size(); ++i) {
                const QVariantList &a = hecho.Filas()[i], &b = esperado.Filas()[i];
                ASSERT_EQ(a.size(), b.size());
                EXPECT_EQ(a[0].toString(), b[0].toString()) << caso << " fila " << i;
                Dinero fila;
                for (int k = 1; k < a.size(); ++k) {
                    // A cell must be null in both tables or in neither, so the split gives a
                    // figure exactly where the definition has a share.
                    ASSERT_EQ(a[k].isNull(), b[k].isNull()) << caso << " fila " << i << " columna " << k;
                    if (a[k].isNull())
                        continue;
                    const Dinero cifra = Dinero::DeCampo(a[k]);
                    // The cell read back as money must equal its raw number, so no figure carries
                    // a fraction below the currency unit.
                    EXPECT_EQ(a[k].toDouble(), cifra.Valor()) << caso << " fila " << i << " columna " << k;   // money, no fraction
                    // Column 1 is the row total, checked below against the sum of the row's
                    // rounded figures rather than against the definition.
                    if (k == 1)
                        continue;
                    // Each line figure lies within one unit of the exact share: 0,01 with
                    // decimals, 1 without.
                    EXPECT_LT(std::abs(cifra.Valor() - b[k].toDouble()), unidad) << caso << " fila " << i << " columna " << k;
                    fila += cifra;
                }
                // The total equals the sum of the row's own figures, so rounding never makes the
                // total differ from its parts.
                EXPECT_EQ(Dinero::DeCampo(a[1]), fila) << caso << " fila " << i;
                repartido += fila;
            }
            // Not a centavo lost or made: the table adds up to the tips there were to share.
            EXPECT_EQ(repartido, repartible) << caso;
        }
    }
}

// The table's figures are money at the currency's decimals and add up to the tips; shown on the
// day's screen as currency.
TEST(RepartoPropinas, EachTipIsSharedToTheLastUnitOfTheCurrency)
{
    // A null line name becomes a null QVariant, and sales are given in whole pesos.
    const auto venta = [](const char* factura, const char* mesero, const char* negocio, qint64 pesos) {
        return Venta{QString::fromLatin1(factura), QString::fromLatin1(mesero), negocio ? QVariant(QString::fromLatin1(negocio)) : QVariant(),
                     Dinero::DePesos(pesos)};
    };
    // Tips are given in centavos and made negative: 1.000.000 centavos is a tip of 10.000.
    const auto propina = [](const char* factura, qint64 centavos) { return Propina{QString::fromLatin1(factura), -Dinero::DeCentavos(centavos)}; };
    // Renders each row as its cells joined by "|", with "-" for a null cell.
    const auto texto = [](const Recordset& r) {
        QStringList t;
        for (const QVariantList& f : r.Filas()) {
            QStringList c;
            for (const QVariant& v : f)
                c << (v.isNull() ? QStringLiteral("-") : v.toString());
            t << c.join(u'|');
        }
        return t;
    };
    struct Caso {
        const char* nombre;
        bool decimales;
        QVector<Venta> ventas;
        QVector<Propina> propinas;
        QStringList esperado;
    };
    // Worked numbers: 10.000 / 3 = 3.333,33 three times leaves 0,01, which goes to A; without
    // decimals the leftover is 1 peso. A tip of 1.000 on sales of 200 and 100 gives 666,67 and
    // 333,33, shown as 667 and 333. Sales of 150 and -50 total 100, so a 100 tip gives 150 and
    // |-50| = 50. A zero total keeps its tip, and the table is empty.
    const QVector<Caso> casos{
        {"the worked example: 60.000 and 40.000 share a tip of 10.000",
         true, {venta("120", "A", "L1", 60000), venta("120", "B", "L2", 40000)}, {propina("120", 1000000)},
         {"A|6000|6000|-", "B|4000|-|4000"}},
        {"three equal sales: the centavo a third leaves goes to one of them, with decimals",
         true, {venta("7", "A", "L1", 10000), venta("7", "B", "L1", 10000), venta("7", "C", "L2", 10000)}, {propina("7", 1000000)},
         {"A|3333.34|3333.34|-", "B|3333.33|3333.33|-", "C|3333.33|-|3333.33"}},
        {"and the peso, without decimals",
         false, {venta("7", "A", "L1", 10000), venta("7", "B", "L1", 10000), venta("7", "C", "L2", 10000)}, {propina("7", 1000000)},
         {"A|3334|3334|-", "B|3333|3333|-", "C|3333|-|3333"}},
        {"three invoices of thirds: each waiter's exact share is whole, and so is his figure",
         false, {venta("1", "A", "L1", 1), venta("1", "B", "L1", 1), venta("1", "C", "L1", 1),
                 venta("2", "A", "L1", 1), venta("2", "B", "L1", 1), venta("2", "C", "L1", 1),
                 venta("3", "A", "L1", 1), venta("3", "B", "L1", 1), venta("3", "C", "L1", 1)},
         {propina("1", 10000), propina("2", 10000), propina("3", 10000)},
         {"A|100|100", "B|100|100", "C|100|100"}},
        {"one waiter in two lines: a share under each, both in the total; no line is \"OTROS\"",
         false, {venta("9", "A", "L1", 200), venta("9", "A", nullptr, 100)}, {propina("9", 100000)},
         {"A|1000|667|333"}},
        {"a pair whose sales add up below zero still takes its share's absolute value",
         false, {venta("5", "A", "L1", 150), venta("5", "B", "L1", -50)}, {propina("5", 10000)},
         {"A|150|150", "B|50|50"}},
        {"an invoice whose sales add up to nothing keeps its tip",
         false, {venta("5", "A", "L1", 50), venta("5", "B", "L1", -50), venta("6", "A", "L1", 0)}, {propina("5", 10000), propina("6", 10000)},
         {}},
    };
    for (const Caso& c : casos) {
        // Each case runs under its own decimals setting, which is restored at the end of each
        // pass.
        const ConDecimales conDecimales(c.decimales);
        EXPECT_EQ(texto(RepartoPropinas::Repartir(c.ventas, c.propinas)), c.esperado) << c.nombre;
    }
    const ConDecimales conDecimales(true);
    // The third argument formats every figure as text: 10.000 × 10.000 / 30.000 = 3.333,33 and
    // 6.666,67, printed with the symbol, dots for thousands and a comma for decimals.
    const Recordset hoy = RepartoPropinas::Repartir({venta("7", "A", "L1", 10000), venta("7", "B", "L1", 20000)}, {propina("7", 1000000)},
                                                    [](Dinero x) { return QVariant(x.TextoSimbolo(2)); });
    EXPECT_EQ(texto(hoy), (QStringList{"A|$3.333,33|$3.333,33", "B|$6.666,67|$6.666,67"}));
}

// Rows grouped by their exact texts come back as a case-blind grouping gives them.
TEST(RepartoPropinas, SpellingsThatDifferOnlyInCaseAreOneGroup)
{
    using RepartoPropinas::VentaDia;
    const QString dia = QStringLiteral("2024-03-09"), otroDia = QStringLiteral("2024-03-10");
    // Prints a null line as "null", so it can be told apart from an empty one.
    const auto texto = [](const QVector<Venta>& ventas) {
        QStringList t;
        for (const Venta& v : ventas)
            t << QStringLiteral("%1|%2|%3|%4").arg(v.factura, v.mesero, v.negocio.isNull() ? QStringLiteral("null") : v.negocio.toString())
                     .arg(v.venta.Valor());
        return t;
    };
    struct Caso {
        const char* nombre;
        QVector<VentaDia> filas;
        QStringList esperado;
    };
    // The grouping key is day, invoice, waiter and line. Within a group a null line comes first,
    // then an empty one, then the named ones, and each kept row shows the first spelling met.
    const QVector<Caso> casos{
        {"waiter and line in two cases on one invoice: one row, the first spelling, the sum",
         {{dia, {"7", "ANA", QStringLiteral("COCINA"), Dinero::DePesos(100)}}, {dia, {"7", "Ana", QStringLiteral("cocina"), Dinero::DePesos(50)}},
          {dia, {"7", "ana", QStringLiteral("Cocina"), Dinero::DePesos(25)}}},
         {"7|ANA|COCINA|175"}},
        {"accented capitals fold too",
         {{dia, {"7", "ÑANDÚ", QStringLiteral("BAR"), Dinero::DePesos(10)}}, {dia, {"7", "ñandú", QStringLiteral("bar"), Dinero::DePesos(5)}}},
         {"7|ÑANDÚ|BAR|15"}},
        {"another invoice, another day or another line stays apart; a null line apart from an empty one",
         {{dia, {"7", "ANA", QStringLiteral("BAR"), Dinero::DePesos(1)}}, {dia, {"8", "ana", QStringLiteral("BAR"), Dinero::DePesos(2)}},
          {otroDia, {"7", "ana", QStringLiteral("bar"), Dinero::DePesos(4)}}, {dia, {"7", "ana", QStringLiteral(""), Dinero::DePesos(8)}},
          {dia, {"7", "ANA", QVariant(), Dinero::DePesos(16)}}},
         {"7|ANA|null|16", "7|ana||8", "7|ANA|BAR|1", "8|ana|BAR|2", "7|ana|bar|4"}},
        {"invoices in the order of their first row, each one's rows by waiter and line whatever their case, "
         "wherever its rows came",
         {{dia, {"8", "beto", QStringLiteral("BAR"), Dinero::DePesos(1)}}, {dia, {"7", "LUIS", QStringLiteral("BAR"), Dinero::DePesos(2)}},
          {dia, {"8", "ANA", QStringLiteral("BAR"), Dinero::DePesos(5)}}, {dia, {"7", "ana", QStringLiteral("COCINA"), Dinero::DePesos(3)}},
          {dia, {"7", "ana", QStringLiteral("Bar"), Dinero::DePesos(4)}}},
         {"8|ANA|BAR|5", "8|beto|BAR|1", "7|ana|Bar|4", "7|ana|COCINA|3", "7|LUIS|BAR|2"}},
        {"nothing read", {}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(texto(RepartoPropinas::JuntarSinMayusculas(c.filas)), c.esperado) << c.nombre;
}

} // namespace
