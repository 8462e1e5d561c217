// The three statements over a small balanced journal, and how a statement is finished.
#include "AjustesPrueba.h"
#include "accounting/FixtureContable.h"
#include "accounting/EstadosFinancieros.h"

#include <gtest/gtest.h>

using EstadosFinancieros::Estado;

// Amounts in the third column become whole numbers with dotted thousands: 1234567,5 gives
// 1.234.568, -2,5 gives -2 and 0,4 gives 0. A name made only of digits is formatted too, and an
// empty cell stays empty. Only the rows coded "1" and "9" are marked as title rows here.
TEST(EstadosFinancieros, FormatoDeLaTablaPrincipal)
{
    EstadosFinancieros::Informe i;
    i.filas = {{QStringLiteral("1"), QStringLiteral("ACTIVO"), QStringLiteral("1234567,5")},
               {QStringLiteral("110505"), QStringLiteral("CAJA"), QStringLiteral("-2,5")},
               {QStringLiteral("1106"), QStringLiteral("2024"), QString()},        // a name of digits reads as an amount
               {QStringLiteral("9"), QStringLiteral("TOTAL"), QStringLiteral("0,4")}};
    EstadosFinancieros::FormatoTablaPrincipal(i);
    const QVector<QStringList> esperadas{{QStringLiteral("1"), QStringLiteral("ACTIVO"), QStringLiteral("1.234.568")},
                                         {QStringLiteral("110505"), QStringLiteral("CAJA"), QStringLiteral("-2")},
                                         {QStringLiteral("1106"), QStringLiteral("2.024"), QString()},
                                         {QStringLiteral("9"), QStringLiteral("TOTAL"), QStringLiteral("0")}};
    EXPECT_EQ(i.filas, esperadas);
    EXPECT_EQ(i.tituloFila, (QVector<bool>{true, false, false, true}));
    EstadosFinancieros::FormatoTablaPrincipal(i);   // a second time changes nothing
    EXPECT_EQ(i.filas, esperadas);
}

namespace {
class Estados : public PruebaContable {
protected:
    void SetUp() override
    {
        PruebaContable::SetUp();
        // Sets the four identity settings that the heading prints, then loads the small chart
        // through planPequeno.
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.ActividadEconomica = QStringLiteral("Expendio de comidas"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NitEstablecimiento = QStringLiteral("NIT"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento = QStringLiteral("900.123.456-7"); });
        planPequeno();
        // March 2024, balanced: the opening balances, a sale, a purchase on credit and an expense.
        const QDate marzo(2024, 3, 1);
        // The two opening rows net to 0, which is the TOTAL row's opening balance below.
        saldo(marzo, "110505001", 500000);
        saldo(marzo, "310505001", -500000);
        asiento(QDate(2024, 3, 5), "110505001", 119000, 0);
        asiento(QDate(2024, 3, 5), "414015001", 0, 100000);
        asiento(QDate(2024, 3, 5), "240801001", 0, 19000);
        asiento(QDate(2024, 3, 6), "140505001", 50000, 0, "Compra");
        asiento(QDate(2024, 3, 6), "220101001", 0, 50000, "Compra");
        asiento(QDate(2024, 3, 31), "513505001", 20000, 0, "Aseo");
        asiento(QDate(2024, 3, 31), "110505001", 0, 20000, "Aseo");
        asiento(QDate(2024, 2, 10), "110505001", 999, 0);         // February stays out
        asiento(QDate(2024, 4, 1), "110505001", 777, 0);          // April too
        // The expected TOTAL debits are 189.000 = 119.000 + 50.000 + 20.000, so these 5 on an
        // unknown code show in no row of the trial balance.
        asiento(QDate(2024, 3, 7), "999999001", 5, 0, "Sin cuenta");   // a code the chart lacks
    }
    // Joins each row's cells with '|' for comparison.
    static QStringList vista(const EstadosFinancieros::Informe& i)
    {
        QStringList r;
        for (const QStringList& f : i.filas)
            r << f.join(QLatin1Char('|'));
        return r;
    }
};
}

TEST_P(Estados, BalanceDePruebaConTodasLasClasesCuadra)
{
    // Month 2 with year "2024" yields March, so the month is counted from 0. This overload returns
    // an optional, which is empty on bad input, as the last test shows.
    const auto i = EstadosFinancieros::Consultar(Estado::BalancePrueba, 2, QStringLiteral("2024"));
    ASSERT_TRUE(i.has_value());
    EXPECT_EQ(i->titulos, (QStringList{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("SALDO INICIAL"), QStringLiteral("DÉBITO"),
                                       QStringLiteral("CRÉDITO"), QStringLiteral("NUEVO SALDO")}));
    // Each row gives opening, debits, credits and new balance. Cash is 500.000 + 119.000 - 20.000
    // = 599.000, and ACTIVO adds the 50.000 of inventory for 649.000. Credit balances show
    // negative, such as -69.000 for PASIVO.
    EXPECT_EQ(vista(*i), (QStringList{
        QStringLiteral("1|ACTIVO|500.000|169.000|20.000|649.000"),
        QStringLiteral("11|DISPONIBLE|500.000|119.000|20.000|599.000"),
        QStringLiteral("1105|CAJA|500.000|119.000|20.000|599.000"),
        QStringLiteral("110505|CAJA GENERAL|500.000|119.000|20.000|599.000"),
        QStringLiteral("14|INVENTARIOS|0|50.000|0|50.000"),
        QStringLiteral("1405|MATERIAS PRIMAS|0|50.000|0|50.000"),
        QStringLiteral("140505|MATERIAS PRIMAS|0|50.000|0|50.000"),
        QStringLiteral("2|PASIVO|0|0|69.000|-69.000"),
        QStringLiteral("22|PROVEEDORES|0|0|50.000|-50.000"),
        QStringLiteral("2201|NACIONALES|0|0|50.000|-50.000"),
        QStringLiteral("220101|PROVEEDORES NACIONALES|0|0|50.000|-50.000"),
        QStringLiteral("24|IMPUESTOS|0|0|19.000|-19.000"),
        QStringLiteral("2408|IVA POR PAGAR|0|0|19.000|-19.000"),
        QStringLiteral("240801|IVA|0|0|19.000|-19.000"),
        QStringLiteral("3|PATRIMONIO|-500.000|0|0|-500.000"),
        QStringLiteral("31|CAPITAL SOCIAL|-500.000|0|0|-500.000"),
        QStringLiteral("3105|CAPITAL SUSCRITO|-500.000|0|0|-500.000"),
        QStringLiteral("310505|CAPITAL AUTORIZADO|-500.000|0|0|-500.000"),
        QStringLiteral("4|INGRESOS|0|0|100.000|-100.000"),
        QStringLiteral("41|OPERACIONALES|0|0|100.000|-100.000"),
        QStringLiteral("4140|RESTAURANTES|0|0|100.000|-100.000"),
        QStringLiteral("414015|RESTAURANTES|0|0|100.000|-100.000"),
        QStringLiteral("5|GASTOS|0|20.000|0|20.000"),
        QStringLiteral("51|ADMINISTRACION|0|20.000|0|20.000"),
        QStringLiteral("5135|SERVICIOS|0|20.000|0|20.000"),
        QStringLiteral("513505|ASEO Y VIGILANCIA|0|20.000|0|20.000"),
        QStringLiteral("9|TOTAL|0|189.000|189.000|0"),   // equity too: the balance adds up to nothing
    }));
    EXPECT_EQ(i->anchos, (QVector<int>{1200, 4500, 2500, 2500, 2500, 2500}));
    // Five classes, seven two-digit groups (11, 14, 22, 24, 31, 41, 51) and TOTAL make 13.
    EXPECT_EQ(i->tituloFila.count(true), 13);   // classes, groups and the total
    // The chosen month names the title and heading, whatever the working date.
    EXPECT_EQ(i->titulo, QStringLiteral("Balance de prueba al 31 de Marzo de 2024"));
    // The heading joins name, activity, "NIT" with two spaces and the number, and the statement's
    // name with the month, each part separated by CRLF.
    EXPECT_EQ(i->encabezado, QStringLiteral("Restaurante de Prueba\r\nExpendio de comidas\r\nNIT  900.123.456-7\r\nBalance de Comprobacion Marzo de 2024"));
}

TEST_P(Estados, BalanceGeneralYEstadoDeResultados)
{
    // The date overload returns the report itself, and the balance sheet has one amount column.
    const auto balance = EstadosFinancieros::Consultar(Estado::BalanceGeneral, QDate(2024, 3, 1));
    EXPECT_EQ(balance.titulos, (QStringList{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("periodo")}));
    const QStringList filasBalance = vista(balance);
    // ACTIVO is 649.000 as in the trial balance, and the TOTAL's -569.000 is PASIVO -69.000 plus
    // PATRIMONIO -500.000.
    EXPECT_EQ(filasBalance.first(), QStringLiteral("1|ACTIVO|649.000"));
    EXPECT_TRUE(filasBalance.contains(QStringLiteral("3|PATRIMONIO|-500.000")));
    EXPECT_TRUE(filasBalance.contains(QStringLiteral("310505|CAPITAL AUTORIZADO|-500.000")));
    EXPECT_FALSE(filasBalance.contains(QStringLiteral("4|INGRESOS|-100.000")));
    EXPECT_EQ(filasBalance.last(), QStringLiteral("9|TOTAL|-569.000"));   // liabilities and equity only
    EXPECT_EQ(balance.titulo, QStringLiteral("Balance general al 31 de Marzo de 2024"));

    // Added after the balance sheet query, so only the income statement sees them. January 2024
    // counts in Acumulado, and December 2023 counts in neither column.
    asiento(QDate(2024, 1, 20), "110505001", 30000, 0);
    asiento(QDate(2024, 1, 20), "414015001", 0, 30000);
    asiento(QDate(2023, 12, 20), "414015001", 0, 70000);   // last year's: not this year's result
    const auto resultados = EstadosFinancieros::Consultar(Estado::EstadoResultados, QDate(2024, 3, 1));
    // Income appears as a positive 100.000 though booked as a credit. Acumulado is 130.000 =
    // 100.000 + January's 30.000, and the result is 80.000 = 100.000 - 20.000, or 110.000 =
    // 130.000 - 20.000 accumulated.
    EXPECT_EQ(vista(resultados), (QStringList{
        // Income as earned, expenses as spent, the profit positive; January's sale only accumulates.
        QStringLiteral("4|INGRESOS|100.000|130.000"), QStringLiteral("41|OPERACIONALES|100.000|130.000"),
        QStringLiteral("4140|RESTAURANTES|100.000|130.000"), QStringLiteral("414015|RESTAURANTES|100.000|130.000"),
        QStringLiteral("5|GASTOS|20.000|20.000"), QStringLiteral("51|ADMINISTRACION|20.000|20.000"),
        QStringLiteral("5135|SERVICIOS|20.000|20.000"), QStringLiteral("513505|ASEO Y VIGILANCIA|20.000|20.000"),
        QStringLiteral("9|UTILIDAD OPERATIVA|80.000|110.000"),
    }));
    EXPECT_EQ(resultados.titulos.last(), QStringLiteral("Acumulado"));
    EXPECT_TRUE(resultados.encabezado.endsWith(QStringLiteral("Estado de Resultados mes a mes de Contabilidad Marzo de 2024")));
    EXPECT_EQ(resultados.titulo, QStringLiteral("Estado de Resultados al 31 de Marzo de 2024"));
}

TEST_P(Estados, UnMesSinMovimientoYEntradasQueNoSirven)
{
    // July 2023 has no movement, so only the TOTAL row remains, with opening 0 and debit, credit
    // and new balance empty. The income statement gives its result row with both amounts empty.
    const auto vacio = EstadosFinancieros::Consultar(Estado::BalancePrueba, QDate(2023, 7, 1));
    EXPECT_EQ(vista(vacio), QStringList{QStringLiteral("9|TOTAL|0|||")});
    EXPECT_EQ(vacio.tituloFila, QVector<bool>{true});
    EXPECT_EQ(vista(EstadosFinancieros::Consultar(Estado::EstadoResultados, QDate(2023, 7, 1))), QStringList{QStringLiteral("9|UTILIDAD OPERATIVA||")});

    // Messages that Consultar shows during the test are recorded in persona.mostrados, which is
    // cleared before each case.
    PersonaGuionada persona;
    // A month of -1, an empty year, a year with a trailing comma, or letters each leave the
    // optional empty and show a message.
    struct Caso { int mes; const char* anio; const char* mensaje; } malos[] = {
        {-1, "2024", "Seleccione un mes"}, {2, "", "Escriba un año válido"}, {2, "2024,", "Escriba un año válido"}, {2, "abcd", "Escriba un año válido"},
    };
    for (const auto& c : malos) {
        persona.mostrados.clear();
        EXPECT_FALSE(EstadosFinancieros::Consultar(Estado::BalanceGeneral, c.mes, QString::fromLatin1(c.anio)).has_value());
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
    }
}

// Instantiates the Estados tests over the database engines the macro supplies.
INSTANCIAR_MOTORES(Estados);
