// The daily sales goal: the 19-date window, goals kept as numbers, and what saving leaves alone.
#include "AjustesPrueba.h"
#include "staff/FixturePersonal.h"
#include "staff/MetasDiarias.h"

#include <gtest/gtest.h>

TEST(MetasDiarias, VentanaDeDiecinueveFechas)
{
    // From 2024-03-09 the window runs from 2024-03-04 to 2024-03-22, five days before and thirteen
    // after, which makes 19 dates. From 2024-12-30 the same rule ends on 2025-01-12.
    const auto v = MetasDiarias::Ventana(QDate(2024, 3, 9));
    ASSERT_EQ(v.size(), 19);
    EXPECT_EQ(v.first(), QDate(2024, 3, 4));
    EXPECT_EQ(v.last(), QDate(2024, 3, 22));
    const auto fin = MetasDiarias::Ventana(QDate(2024, 12, 30));
    EXPECT_EQ(fin.last(), QDate(2025, 1, 12));   // the window runs into the next year

    // The goal's text is at the currency's decimals.
    const bool antes = ajustes().facturaDatos.FacturacionDecimales;
    // Without decimals, 123456 centavos rounds to "1.235", and with them it shows "1.234,56". A
    // zero amount still prints "0", while an absent goal prints "Sin Asignar".
    struct Caso { std::optional<Dinero> meta; bool decimales; const char* texto; } casos[] = {
        {Dinero::DePesos(150000), true, "150.000,00"}, {Dinero::DePesos(150000), false, "150.000"},
        {Dinero::DeCentavos(123456), false, "1.235"}, {Dinero::DeCentavos(123456), true, "1.234,56"},
        {Dinero(), false, "0"}, {std::nullopt, false, "Sin Asignar"},
    };
    for (const auto& c : casos) {
        // FijarAjuste changes a shared setting, so each case sets its own flag rather than relying
        // on the case before it.
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        EXPECT_EQ(MetasDiarias::Texto(c.meta), QString::fromLatin1(c.texto));
    }
    // Puts back the flag read before the loop, so later tests see the setting they started with.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = antes; });
}

namespace {
class Metas : public PruebaPersonal {};
}

TEST_P(Metas, LasMetasSeGuardanComoNumerosYLasVaciasNoTocanNada)
{
    // With the working date at 2024-03-09, the window starts on 2024-03-04, so this goal lands at
    // index 6. The 2024-03-12 goal lands at index 8, and the April one falls past the window's
    // end.
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Comision) VALUES ('Meta Asignada', '2024-03-10', 500000)"));
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Comision) VALUES ('Meta Asignada', '2024-03-12', 300000)"));
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Comision) VALUES ('Meta Asignada', '2024-04-10', 900000)"));  // outside
    // A person's attendance row shares the Program table and a date with a goal. Loading must not
    // read it as one.
    dia(QStringLiteral("LUIS"), QDate(2024, 3, 10), QStringLiteral("08:00:00"));
    auto metas = MetasDiarias::Cargar(FechaTrabajo());
    ASSERT_EQ(metas.size(), 19);
    EXPECT_EQ(metas[0].fecha, QDate(2024, 3, 4));
    EXPECT_EQ(metas[0].dia, QStringLiteral("Lunes"));
    EXPECT_FALSE(metas[0].valor.has_value());
    EXPECT_EQ(metas[6].valor, Dinero::DePesos(500000));
    EXPECT_EQ(metas[8].valor, Dinero::DePesos(300000));

    // 12500075 centavos is 125000.75 pesos. The raw Comision query below checks that the stored
    // text keeps those cents.
    metas[0].valor = Dinero::DeCentavos(12500075);   // a new goal keeps its decimals
    metas[6].valor = Dinero::DeCentavos(48000050);   // a changed one too
    // An emptied entry is skipped on save, so the stored 300000 for 2024-03-12 survives, as the
    // Leer check after Guardar shows.
    metas[8].valor.reset();                          // emptied: the stored goal stays
    MetasDiarias::Guardar(metas);
    EXPECT_EQ(MetasDiarias::Leer(QDate(2024, 3, 4)), Dinero::DeCentavos(12500075));
    EXPECT_EQ(MetasDiarias::Leer(QDate(2024, 3, 10)), Dinero::DeCentavos(48000050));
    EXPECT_EQ(MetasDiarias::Leer(QDate(2024, 3, 12)), Dinero::DePesos(300000));
    EXPECT_EQ(filas(QStringLiteral("SELECT Comision FROM Program WHERE Nombre = 'Meta Asignada' AND Fecha = '2024-03-04'")),
              QStringList{QStringLiteral("125000.75")});
    // A date inside the window that never had a goal reads back as no value rather than zero.
    EXPECT_FALSE(MetasDiarias::Leer(QDate(2024, 3, 5)).has_value());
    // One goal row per date; the person's row of that date is not a goal.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Nombre = 'Meta Asignada'")), QStringList{QStringLiteral("4")});
    // LUIS's attendance row keeps its unset Comision, which filas renders as "-", even though it
    // shares 2024-03-10 with a goal.
    EXPECT_EQ(filas(QStringLiteral("SELECT Comision FROM Program WHERE Nombre = 'LUIS'")), QStringList{QStringLiteral("-")});
    // Saving the same list a second time still leaves four goal rows, so repeated saves add no
    // duplicates per date.
    MetasDiarias::Guardar(metas);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Nombre = 'Meta Asignada'")), QStringList{QStringLiteral("4")});
}

// Instantiates the parameterised Metas tests through the project's INSTANCIAR_MOTORES macro.
INSTANCIAR_MOTORES(Metas);
