/*
 * Checks how NivelCategorias loads one level of PuAb categories below a prefix, and which entries
 * it lets be chosen. Each level lists the category codes under the prefix and ends with a way-back
 * entry that has an empty name. In these cases EsElegible is true just for a category whose code
 * length equals the LongitudPrefijoInv setting.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "catalogue/NivelCategorias.h"

namespace {

class NivelCategoriasPrueba : public PruebaInventario {};

QStringList codigosNivel(const NivelCategorias& n)
{
    QStringList c;
    for (const auto& e : n.Entradas())
        c << e.Codigo;
    return c;
}

TEST_P(NivelCategoriasPrueba, LevelsEndWithTheWayBackAndOnlyPrefixLengthIsChosen)
{
    // An unnamed category is never shown; a code longer than the prefix opens but is never chosen.
    Conn().comando(QStringLiteral("INSERT INTO PuAb (Codigo, Nombre) VALUES ('18', 'VARIOS'), ('181', ''), ('11115', 'LARGO')"));
    struct Caso {
        const char* prefijo;
        QStringList codigos;   // categories, then the way back
        int largo;             // LongitudPrefijoInv
        QList<bool> elegibles;
    };
    const Caso casos[] = {
        {"", {"11", "12", "13", "14", "15", "16", "17", "18", ""}, 4, {false, false, false, false, false, false, false, false, false}},
        {"11", {"111", ""}, 4, {false, false}},
        {"111", {"1111", "11"}, 4, {true, false}},
        {"111", {"1111", "11"}, 3, {false, false}},
        {"18", {""}, 4, {false}},
        {"1111", {"11115", "111"}, 4, {false, false}},
        {"11", {"111", ""}, 3, {true, false}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.prefijo);
        // The setting is changed before each level loads, so one prefix can give different
        // choices: under 111, 1111 is eligible with length 4 but not with length 3.
        FijarAjuste([&](Ajustes& a) { a.inventario.LongitudPrefijoInv = qint16(c.largo); });
        NivelCategorias n;
        n.Cargar(QString::fromLatin1(c.prefijo));
        EXPECT_EQ(codigosNivel(n), c.codigos);
        EXPECT_TRUE(n.Entradas().constLast().Nombre.isEmpty());
        for (int i = 0; i < c.elegibles.size(); ++i)
            EXPECT_EQ(n.EsElegible(i), c.elegibles.at(i)) << i;
        // Indexes before the first entry or past the last are never eligible.
        EXPECT_FALSE(n.EsElegible(-1));
        EXPECT_FALSE(n.EsElegible(int(c.codigos.size())));
    }
}

INSTANCIAR_MOTORES(NivelCategoriasPrueba);

} // namespace
