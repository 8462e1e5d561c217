/*
 * Tests for the Dinero money type. They cover turning doubles, engine fields and Colombian-style
 * text into whole centavos, and rounding figures and centavo amounts under each Redondeo mode.
 * They also cover writing amounts with thousand dots and a decimal comma, splitting a total into
 * shares, and reading typed amounts with their refusal messages. The fixture saves the two
 * settings the cases change and puts them back after each test, so a body may call FijarAjuste
 * freely. Several tests check the double-based RedondearCifra against the integer RedondeadoA on
 * the same amount, so both paths must agree to the centavo.
 */
#include "AjustesPrueba.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <gtest/gtest.h>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>

// googletest finds this overload when a Dinero appears in a failed comparison, so the failure
// shows its centavo count instead of the object's raw bytes.
void PrintTo(const Dinero& d, std::ostream* os) { *os << d.Centavos() << " centavos"; }

namespace {

// Each test sets the currency's decimals and the rounding of values it needs and puts the
// settings back.
class DineroTest : public ::testing::Test {
protected:
    // Read before the test body runs, so the values saved are the ones in force before any
    // FijarAjuste in the test.
    void SetUp() override
    {
        m_antes = ajustes().facturaDatos.FacturacionDecimales;
        m_redondear = ajustes().propinas.RedondearValores;
    }
    // googletest runs TearDown after an ASSERT failure too, so the settings come back even when a
    // test stops early.
    void TearDown() override
    {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = m_antes; });
        FijarAjuste([&](Ajustes& a) { a.propinas.RedondearValores = m_redondear; });
    }
    // m_antes holds FacturacionDecimales and m_redondear holds RedondearValores, as SetUp read
    // them.
    bool m_antes = false, m_redondear = false;
};

using R = Dinero::Redondeo;

// Returns 10^k for k ≥ 0 and 1 for any k ≤ 0, e.g. potencia(3) is 1000. It is used up to k = 14,
// far below qint64's limit.
qint64 potencia(int k)
{
    qint64 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// DeValor always gives centavos, whatever the decimals. At 0 decimals, 2468.5 goes half to even to
// 2468 pesos, which is 246800 centavos. NaN and an infinity both give zero.
TEST_F(DineroTest, ValuesBecomeCentavosAsEachRoundingSays)
{
    struct Caso { double valor; int decimales; R modo; qint64 centavos; };
    const Caso casos[] = {
        {2.675, 2, R::MitadPar, 268},       // the decimal value, not the double's noise
        {2.665, 2, R::MitadPar, 266},
        {0.29, 2, R::Truncar, 29},          // 0,29 * 100 is 28,999… as a double
        {0.291, 2, R::Truncar, 29},
        {-0.291, 2, R::Truncar, -29},
        {0.291, 2, R::Arriba, 30},
        {-0.291, 2, R::Arriba, -30},
        {2468.5, 0, R::MitadPar, 246800},
        {2469.5, 0, R::MitadPar, 247000},
        {2468.5, 0, R::MitadArriba, 246900},
        {-2468.5, 0, R::MitadArriba, -246900},
        {1234.99, 0, R::Truncar, 123400},
        {1234.01, 0, R::Arriba, 123500},
        {999999999999.0, 2, R::MitadPar, 99999999999900},
        {std::numeric_limits<double>::quiet_NaN(), 2, R::MitadPar, 0},
        {-std::numeric_limits<double>::infinity(), 2, R::MitadPar, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Dinero::DeValor(c.valor, c.decimales, c.modo).Centavos(), c.centavos)
            << c.valor << " a " << c.decimales << " decimales";
}

TEST_F(DineroTest, FiguresRoundHalfToEvenAndHalfAwayFromZero)
{
    struct Caso { double x; int dec; double par; double arriba; };
    const Caso casos[] = {
        {0.5, 0, 0, 1},     {1.5, 0, 2, 2},       {2.5, 0, 2, 3},      {3.5, 0, 4, 4},
        {-2.5, 0, -2, -3},  {-0.4, 0, 0, 0},      {2.4, 0, 2, 2},      {2.6, 0, 3, 3},
        {2.675, 2, 2.68, 2.68}, {2.665, 2, 2.66, 2.67}, {1.005, 2, 1.0, 1.01},
        {1250.5, 0, 1250, 1251}, {1251.5, 0, 1252, 1252}, {600.5, 0, 600, 601},
        {123.456, 1, 123.5, 123.5},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(Dinero::RedondearCifra(c.x, c.dec), c.par) << c.x;
        EXPECT_DOUBLE_EQ(Dinero::RedondearCifra(c.x, c.dec, R::MitadArriba), c.arriba) << c.x;
    }
    EXPECT_EQ(Dinero::RedondearCifra(600.5), 600);
    // Just above the half, so no tie: it goes up to 601 even under half to even.
    EXPECT_EQ(Dinero::RedondearCifra(600.500001), 601);
    // -0.4 rounds to zero, and the result must be +0, not -0, so a later sign test or format shows
    // no minus.
    EXPECT_FALSE(std::signbit(Dinero::RedondearCifra(-0.4)));
}

// Large amounts: a fraction near a half but not one must not be taken for a tie, however many
// digits stand before it; a true half still goes to the even neighbour.
TEST_F(DineroTest, FigureRoundingIsExactForEveryAmountHeld)
{
    struct Caso { double x; int dec; double par; double arriba; };
    const Caso casos[] = {
        // 10^3
        {1234.5, 0, 1234, 1235},            {1234.49999, 0, 1234, 1234},      {1235.5, 0, 1236, 1236},
        {1234.565, 2, 1234.56, 1234.57},    {1234.56501, 2, 1234.57, 1234.57}, {1234.12345, 4, 1234.1234, 1234.1235},
        {1234.12355, 4, 1234.1236, 1234.1236}, {-1234.565, 2, -1234.56, -1234.57},
        // 10^7
        {10000001.4995, 0, 10000001, 10000001}, {10000002.5, 0, 10000002, 10000003},
        {10000001.29493, 2, 10000001.29, 10000001.29}, {10000001.295, 2, 10000001.30, 10000001.30},
        {10000001.285, 2, 10000001.28, 10000001.29},   {10000001.12345, 4, 10000001.1234, 10000001.1235},
        {10000001.12344, 4, 10000001.1234, 10000001.1234},
        // the amounts that went wrong
        {100001.29493, 2, 100001.29, 100001.29}, {1000001.4995, 0, 1000001, 1000001},
        // 10^10
        {12345678901.5, 0, 12345678902, 12345678902}, {12345678900.5, 0, 12345678900, 12345678901},
        {12345678901.49, 0, 12345678901, 12345678901}, {12345678901.125, 2, 12345678901.12, 12345678901.13},
        {12345678901.1249, 2, 12345678901.12, 12345678901.12}, {12345678901.12345, 4, 12345678901.1234, 12345678901.1235},
        {-12345678901.5, 0, -12345678902, -12345678902},
        // 10^12
        {1000000000001.5, 0, 1000000000002, 1000000000002}, {1000000000000.5, 0, 1000000000000, 1000000000001},
        {1000000000001.4999, 0, 1000000000001, 1000000000001}, {1000000000001.125, 2, 1000000000001.12, 1000000000001.13},
        {1000000000001.1251, 2, 1000000000001.13, 1000000000001.13}, {1000000000001.0001, 4, 1000000000001.0001, 1000000000001.0001},
        {1000000000001.0001, 0, 1000000000001, 1000000000001},
        // an arithmetic step's noise does not move a half: 0.19 x 1234.5 is 234.555
        {0.19 * 1234.5, 2, 234.56, 234.56},  {1.15 * 100, 0, 115, 115},        {0.1 + 0.2, 1, 0.3, 0.3},
    };
    // EXPECT_EQ rather than EXPECT_DOUBLE_EQ: the result must be exactly the double the literal
    // names, not one a few ulps away.
    for (const auto& c : casos) {
        EXPECT_EQ(Dinero::RedondearCifra(c.x, c.dec), c.par) << std::setprecision(17) << c.x << " a " << c.dec;
        EXPECT_EQ(Dinero::RedondearCifra(c.x, c.dec, R::MitadArriba), c.arriba) << std::setprecision(17) << c.x << " a " << c.dec;
    }
    // The same amount written as text with two decimals shows ,29, because 0,29493 is well under
    // the half.
    EXPECT_EQ(FormatoDecimales(100001.29493, 2), QStringLiteral("100.001,29"));
    EXPECT_EQ(Dinero::RedondearCifra(1000001.4995), 1000001);
}

// A figure of whole centavos, as every stored amount is, rounds as its centavos do, from a centavo
// to a billion pesos, halves above all.
TEST_F(DineroTest, AFigureOfWholeCentavosRoundsAsItsCentavos)
{
    // A fixed seed makes the 20000 amounts the same on every run, so a failure can be reproduced.
    std::mt19937_64 azar(53);
    for (int i = 0; i < 20000; ++i) {
        // First a digit count from 1 to 14 is chosen, then a value below 10^count. For example, a
        // count of 3 gives 0–999 centavos. This spreads the amounts evenly over sizes up to 10^14
        // centavos.
        qint64 c = qint64(azar() % potencia(1 + int(azar() % 14)));
        // Every fourth amount ends in 50 centavos, a tie at 0 decimals; the next ends in 5, a tie
        // at 1 decimal. The rest are arbitrary.
        if (i % 4 == 0)
            c = c / 100 * 100 + 50;   // a half peso
        else if (i % 4 == 1)
            c = c / 10 * 10 + 5;      // a half ten-centavo
        if (azar() % 2)
            c = -c;
        // x is the nearest double to c/100, not the exact decimal, which is what a stored figure
        // holds.
        const double x = double(c) / 100;
        for (const int dec : {0, 1, 2}) {
            // Decimals in centavos: 0 decimals is a multiple of 100, 1 is a multiple of 10, 2 is a
            // single centavo.
            const qint64 multiplo = dec == 0 ? 100 : dec == 1 ? 10 : 1;
            // ASSERT stops at the first disagreement instead of printing thousands of failures for
            // one fault.
            for (const R r : {R::MitadPar, R::MitadArriba})
                ASSERT_EQ(Dinero::RedondearCifra(x, dec, r), double(Dinero::DeCentavos(c).RedondeadoA(multiplo, r).Centavos()) / 100)
                    << c << " centavos a " << dec << (r == R::MitadPar ? " mitad par" : " mitad arriba");
        }
    }
}

// Cutting and rounding up judge the decimal value as well, at any decimals a figure asks for.
TEST_F(DineroTest, FiguresAreCutOrRoundedUpOnTheirDecimalValue)
{
    // Truncar goes toward zero and Arriba away from zero, as the signed pairs show: -0.291 goes to
    // -0.29 and -0.3.
    struct Caso { double x; int dec; R modo; double esperado; };
    const Caso casos[] = {
        {0.29, 2, R::Truncar, 0.29},        {0.291, 2, R::Truncar, 0.29},     {-0.291, 2, R::Truncar, -0.29},
        {0.291, 2, R::Arriba, 0.3},         {-0.291, 2, R::Arriba, -0.3},     {1.15 * 100, 0, R::Truncar, 115},
        {2.00015, 4, R::Truncar, 2.0001},   {2.00011, 4, R::Arriba, 2.0002},  {-0.4, 0, R::Truncar, 0},
        {1234.99, 0, R::Truncar, 1234},     {1234.01, 0, R::Arriba, 1235},    {7, 0, R::Arriba, 7},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Dinero::RedondearCifra(c.x, c.dec, c.modo), c.esperado) << std::setprecision(17) << c.x << " a " << c.dec;
    // Cutting -0.4 also gives +0, not -0.
    EXPECT_FALSE(std::signbit(Dinero::RedondearCifra(-0.4, 0, R::Truncar)));
    // RedondearCifra passes an infinity through as infinite, unlike DeValor, which turns one into
    // zero.
    EXPECT_TRUE(std::isinf(Dinero::RedondearCifra(std::numeric_limits<double>::infinity(), 2, R::Truncar)));
}

// "Redondear Valores": on, down to a multiple of 50 pesos; off, to the peso, a half to even.
TEST_F(DineroTest, BilledValuesGoToFiftyPesosOrToThePeso)
{
    // With the setting on, amounts go down to a multiple of 50 pesos: 1849.99 becomes 1800 and
    // 1899.9 becomes 1850.
    struct Caso { bool redondear; double monto; qint64 pesos; };
    const Caso casos[] = {
        {true, 1849.99, 1800},
        {true, 1850, 1850},
        {true, 1899.9, 1850},
        {true, 1900.01, 1900},
        {true, 1249, 1200},
        {true, 1299, 1250},
        {true, 1300, 1300},
        {true, 1299.9999999999998, 1300},   // a product's noise is not a peso short
        {true, -160, -100},                 // below zero: the hundreds only
        {false, 1849.5, 1850},
        {false, 1850.5, 1850},              // half to even
        {false, 1250.5, 1250},
        {false, 1251.5, 1252},
        {false, 2592.6, 2593},
    };
    // Each case runs twice: once through the setting, and once with the rule passed as an argument
    // while the setting says the opposite. This shows the argument wins.
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.propinas.RedondearValores = c.redondear; });
        EXPECT_EQ(Dinero::RedondeoValores(c.monto), Dinero::DePesos(c.pesos)) << c.monto << (c.redondear ? " a 50" : " al peso");
        // Asked for by name, the rule holds whatever the setting says.
        FijarAjuste([&](Ajustes& a) { a.propinas.RedondearValores = !c.redondear; });
        EXPECT_EQ(Dinero::RedondeoValores(c.monto, c.redondear), Dinero::DePesos(c.pesos)) << c.monto;
    }
}

// Decimales() is 0 or 2, as the setting says, and DeValor, Redondeado and Por round to that many
// decimals.
TEST_F(DineroTest, TheCurrencyDecimalsRuleIsTheSetting)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    EXPECT_EQ(Dinero::Decimales(), 0);
    // At 0 decimals, 1500.5 goes half to even to 1500 pesos, which is 150000 centavos.
    EXPECT_EQ(Dinero::DeValor(1500.5).Centavos(), 150000);
    EXPECT_EQ(Dinero::DeCentavos(150050).Redondeado(), Dinero::DePesos(1500));   // half to even
    EXPECT_EQ(Dinero::DeCentavos(150150).Redondeado(), Dinero::DePesos(1502));
    EXPECT_EQ(Dinero::DePesos(1500).Por(0.333), Dinero::DePesos(500));   // 499,5 to the even peso
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    EXPECT_EQ(Dinero::Decimales(), 2);
    EXPECT_EQ(Dinero::DeValor(1500.5).Centavos(), 150050);
    EXPECT_EQ(Dinero::DePesos(1500).Por(0.333), Dinero::DeCentavos(49950));
    // Porcentaje takes the given percent: 19% of 10000 pesos is 1900.
    EXPECT_EQ(Dinero::DePesos(10000).Porcentaje(19), Dinero::DePesos(1900));
}

// A record's figure keeps its centavos whatever the setting; a fraction of a centavo goes half to
// even.
TEST_F(DineroTest, ARecordsFigureIsReadToTheCentavoWhateverTheDecimals)
{
    // AlCentavo rounds to the centavo under both settings. 0.125 is 12.5 centavos, which goes half
    // to even to 12, and -190.0798 is -19007.98 centavos, which becomes -19008.
    for (const bool decimales : {false, true}) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = decimales; });
        EXPECT_EQ(Dinero::AlCentavo(1500.5).Centavos(), 150050);
        EXPECT_EQ(Dinero::AlCentavo(0.125).Centavos(), 12);
        EXPECT_EQ(Dinero::AlCentavo(-190.0798).Centavos(), -19008);
        // Given a Dinero, AlCentavo returns the same amount.
        EXPECT_EQ(Dinero::AlCentavo(Dinero::DeCentavos(7)), Dinero::DeCentavos(7));
    }
}

// A stored figure is the same money whether the engine hands it over as a number, as a whole
// number or as text; whole amounts of any size stay as they are.
TEST_F(DineroTest, AFieldIsTheSameMoneyWhateverKindTheEngineGivesIt)
{
    // The double 1.005 lies below the decimal 1.005, yet the expected 100 centavos is the decimal
    // tie going half to even. So DeCampo follows the decimal value, like the 2.675 to 268 case.
    struct Caso { double valor; qint64 centavos; };
    const Caso casos[] = {
        {0, 0}, {-0.0, 0}, {1500, 150000}, {-1500, -150000}, {2.675, 268}, {1.005, 100}, {0.125, 12}, {-0.125, -12},
        {1234.565, 123456}, {999999999999.0, 99999999999900}, {123456789012345.0, 12345678901234500},
    };
    for (const Caso& c : casos) {
        // Seventeen significant digits let the text read back as exactly the same double.
        const QVariant numero(c.valor), texto(QString::number(c.valor, 'g', 17));
        EXPECT_EQ(Dinero::DeCampo(numero).Centavos(), c.centavos) << std::setprecision(17) << c.valor;
        EXPECT_EQ(Dinero::DeCampo(texto).Centavos(), c.centavos) << texto.toString().toStdString();
        // Only whole values can be handed over as a qlonglong, read as pesos: 1500 gives 150000
        // centavos.
        if (c.valor == std::trunc(c.valor)) {
            EXPECT_EQ(Dinero::DeCampo(QVariant(qlonglong(c.valor))).Centavos(), c.centavos) << std::setprecision(17) << c.valor;
        }
    }
    // These are 2^53 − 1, 2^53, 2^53 + 2, and ±1e17, where neighbouring doubles are 2 or more
    // apart. Rounding them at any decimals must return them unchanged.
    for (const double entero : {9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 1e17, -1e17})
        for (const int decimales : {0, 2, 4}) {
            EXPECT_EQ(Dinero::RedondearCifra(entero, decimales), entero) << std::setprecision(17) << entero;
            EXPECT_EQ(Dinero::RedondearCifra(entero, decimales, R::MitadArriba), entero) << std::setprecision(17) << entero;
        }
    // A NaN number and a null variant both give the zero amount.
    EXPECT_EQ(Dinero::DeCampo(QVariant(std::numeric_limits<double>::quiet_NaN())), Dinero());
    EXPECT_EQ(Dinero::DeCampo(QVariant()), Dinero());
}

// DeTexto reads dots as thousands and a comma as decimals, ignores a leading "$ ", and also takes
// "1000.5" as 1000,50. Text that is no number gives an empty optional.
TEST_F(DineroTest, ColombianTextBothWays)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    EXPECT_EQ(Dinero::DeTexto(QStringLiteral("1.234,50")), Dinero::DeCentavos(123450));
    EXPECT_EQ(Dinero::DeTexto(QStringLiteral("$ 25.000")), Dinero::DePesos(25000));
    EXPECT_EQ(Dinero::DeTexto(QStringLiteral("1000.5")), Dinero::DeCentavos(100050));
    EXPECT_FALSE(Dinero::DeTexto(QStringLiteral("diez")).has_value());
    EXPECT_EQ(Dinero::DeCentavos(123456789).Texto(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(Dinero::DeCentavos(-50).Texto(), QStringLiteral("-0,50"));
    EXPECT_EQ(Dinero::DeCentavos(246850).Texto(0), QStringLiteral("2.468"));   // half to even
    EXPECT_EQ(Dinero::DeCentavos(246950).Texto(0), QStringLiteral("2.470"));
    // Grouped by thousands at each count of digits, the sign before them.
    struct Caso { qint64 centavos; int decimales; const char* texto; };
    // The rounding comes before grouping and sign. 99999 centavos at 0 decimals is 999,99, which
    // rounds to "1.000". -49 centavos rounds to 0 and shows no minus. -150 is -1,5, which goes
    // half to even to "-2".
    const Caso casos[] = {
        {0, 0, "0"},              {0, 2, "0,00"},                 {5, 1, "0,0"},                  {99, 2, "0,99"},
        {99999, 0, "1.000"},      {-99999, 2, "-999,99"},         {100000, 2, "1.000,00"},        {-12345678, 1, "-123.456,8"},
        {-49, 0, "0"},            {-150, 0, "-2"},                {1234567, 0, "12.346"},         {-100000000, 0, "-1.000.000"},
        {99999999999999, 2, "999.999.999.999,99"},                {-99999999999950, 0, "-1.000.000.000.000"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Dinero::DeCentavos(c.centavos).Texto(c.decimales), QString::fromLatin1(c.texto)) << c.centavos << " a " << c.decimales;
    // DeCampo reads text fields with the same Colombian rules as DeTexto.
    EXPECT_EQ(Dinero::DeCampo(QVariant(QStringLiteral("1.234,5"))), Dinero::DeCentavos(123450));
    EXPECT_EQ(Dinero::DeCampo(QVariant()), Dinero());
    // Campo hands the amount back as pesos, so 123450 centavos is 1234.5.
    EXPECT_EQ(Dinero::DeCentavos(123450).Campo().toDouble(), 1234.5);
}

// Repartir splits a total in proportion to the weights, and the shares must add up to the total
// exactly. In these cases the leftover unit goes to the first share: 10000 pesos in three gives
// 3334, 3333, 3333. All-zero weights split equally.
TEST_F(DineroTest, SharesAddUpToTheAmount)
{
    struct Caso { bool decimales; Dinero total; QVector<double> pesos; QVector<qint64> centavos; };
    const Caso casos[] = {
        {false, Dinero::DePesos(10000), {1, 1, 1}, {333400, 333300, 333300}},
        {true, Dinero::DePesos(100), {1, 1, 1}, {3334, 3333, 3333}},
        {false, Dinero::DePesos(5000), {30000, 10000}, {375000, 125000}},
        {false, Dinero::DePesos(-10000), {1, 1, 1}, {-333400, -333300, -333300}},
        {false, Dinero::DePesos(10), {0, 0}, {500, 500}},
        {false, Dinero::DeCentavos(1001), {1, 1}, {501, 500}},   // not whole pesos: by centavos
    };
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        const QVector<Dinero> partes = c.total.Repartir(c.pesos);
        ASSERT_EQ(partes.size(), c.centavos.size());
        // A default Dinero is zero, so the sum starts empty.
        Dinero suma;
        for (qsizetype i = 0; i < partes.size(); ++i) {
            EXPECT_EQ(partes[i].Centavos(), c.centavos[i]) << c.total.Centavos() << " parte " << i;
            suma += partes[i];
        }
        EXPECT_EQ(suma, c.total);
    }
}

// The multiple is in centavos, so 5000 is 50 pesos. 127500 is 25,5 multiples, which goes half to
// even to 26, giving 130000. 122500 is 24,5, which goes to 24, giving 120000.
TEST_F(DineroTest, RoundingToAMultiple)
{
    struct Caso { qint64 centavos; qint64 multiplo; R modo; qint64 esperado; };
    const Caso casos[] = {
        {123456, 5000, R::Truncar, 120000},
        {127500, 5000, R::MitadPar, 130000},
        {122500, 5000, R::MitadPar, 120000},
        {122500, 5000, R::MitadArriba, 125000},
        {-122500, 5000, R::MitadArriba, -125000},
        {120001, 5000, R::Arriba, 125000},
        {150, 100, R::MitadPar, 200},
        {250, 100, R::MitadPar, 200},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Dinero::DeCentavos(c.centavos).RedondeadoA(c.multiplo, c.modo).Centavos(), c.esperado)
            << c.centavos << " a " << c.multiplo;
}

TEST_F(DineroTest, TypedAmountsAreReadOrRefusedWithTheirReason)
{
    struct Caso { bool decimales; const char* texto; qint64 centavos; const char* error; };
    const Caso casos[] = {
        {true, "1.000,50", 100050, ""},
        {true, "1000.5", 100050, ""},
        {true, "$ 25.000", 2500000, ""},
        {false, "1.000,50", 100000, ""},                          // half to even, to the peso
        {false, "1.001,50", 100200, ""},
        {true, "1.000.000.000", 100000000000, ""},                 // the rule's limit itself
        {true, "", 0, "Escriba el valor recibido"},
        {true, "   ", 0, "Escriba el valor recibido"},
        // Past that, the one rule for typed amounts, in its words.
        {true, "mil", 0, "El valor no es un número."},
        {true, "0", 0, "El valor debe ser mayor que 0."},
        {true, "0,004", 0, "El valor debe ser al menos 0,01."},
        {false, "0,4", 0, "El valor debe ser mayor que 0."},       // nothing once at the peso
        {true, "-5", 0, "El valor debe ser mayor que 0."},
        {true, "1.000.000.000,01", 0, "El valor no puede ser mayor que 1.000.000.000."},
        {true, "999.999.999.999,99", 0, "El valor no puede ser mayor que 1.000.000.000."},
        {true, "999.999.999.999.999", 0, "El valor no puede ser mayor que 1.000.000.000."},
        {false, "99999999999999999999999", 0, "El valor no puede ser mayor que 1.000.000.000."},
    };
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        const LecturaDinero l = Dinero::Leer(QString::fromUtf8(c.texto));
        EXPECT_EQ(l.Error, QString::fromUtf8(c.error)) << c.texto;
        // A value is present exactly when there is no error message.
        EXPECT_EQ(l.Valor.has_value(), *c.error == 0) << c.texto;
        EXPECT_EQ(l.Valor.value_or(Dinero()).Centavos(), c.centavos) << c.texto;
        // Vacia is true only for text that is empty after trimming.
        EXPECT_EQ(l.Vacia, QString::fromUtf8(c.texto).trimmed().isEmpty()) << c.texto;
    }
}

// TextoEnEdicion drops what is not a digit, along with leading zeros and typed dots, and regroups
// the whole part by thousands. It keeps a comma with at most the currency decimals, cutting any
// extra: "1234,567" becomes "1.234,56", and with no decimals "1234,56" becomes "1.234".
TEST_F(DineroTest, AnAmountBoxGroupsWhatIsTypedAndKeepsTheCurrencyDecimals)
{
    struct Caso { bool decimales; const char* tecleado; const char* texto; };
    const Caso casos[] = {
        {true, "1234567", "1.234.567"},
        {true, "1234,5", "1.234,5"},
        {true, "1234,567", "1.234,56"},
        {false, "1234,56", "1.234"},
        {true, ",5", "0,5"},
        {true, "0012a3", "123"},
        {true, "1.2.3", "123"},
        {true, "", ""},
    };
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        EXPECT_EQ(Dinero::TextoEnEdicion(QString::fromUtf8(c.tecleado)), QString::fromUtf8(c.texto)) << c.tecleado;
    }
}

}
