#include "BaseDatosPrueba.h"
#include "data/Busqueda.h"
#include "data/Esquema.h"

#include <set>

// What the person types is what is looked for, with the same rows on both engines: wildcards
// typed are letters, case is ignored in every letter, also where two fields are joined.
namespace {

TEST(BusquedaPatron, TypedTextBecomesALiteralPattern)
{
    struct Caso {
        const char* texto;
        const char* contiene;
        const char* empieza;
        const char* palabras;
    };
    const Caso casos[] = {
        {"pan", "%pan%", "pan%", "%pan%"},
        {"pan  blanco", "%pan  blanco%", "pan  blanco%", "%pan%blanco%"},
        {"50%", "%50\\%%", "50\\%%", "%50\\%%"},
        {"a_b", "%a\\_b%", "a\\_b%", "%a\\_b%"},
        {"C:\\datos", "%C:\\\\datos%", "C:\\\\datos%", "%C:\\\\datos%"},
        {"a% b", "%a\\% b%", "a\\% b%", "%a\\%%b%"},   // the blank stays a wildcard after an escaped %
        {"", "%%", "%", "%"},
        {"   ", "%   %", "   %", "%"},
    };
    for (const Caso& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(Busqueda::Contiene(t), QString::fromUtf8(c.contiene)) << c.texto;
        EXPECT_EQ(Busqueda::EmpiezaCon(t), QString::fromUtf8(c.empieza)) << c.texto;
        EXPECT_EQ(Busqueda::Palabras(t), QString::fromUtf8(c.palabras)) << c.texto;
    }
}

class Busquedas : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Articulos (Id {ID}, Nombre {TEXTO}, Codigo {TEXTO})"));
        const std::pair<const char*, const char*> filas[] = {
            {"PAN BLANCO", "7701"},   {"PANADERO", "7702"},          {"Café con leche", "CAF-1"},
            {"O'Brien Whisky", "OB-1"}, {"Ñuñez Sánchez", "T-9"},     {"DESCUENTO 500", "D500"},
            {"Descuento 50%", "D50"}, {"A_B Salsa", "AB-1"},          {"AXB Salsa", "AXB"},
            {"Ruta C:\\datos", "R1"}, {"Aceite", nullptr},
        };
        for (const auto& [nombre, codigo] : filas)
            Conn().comando(QStringLiteral("INSERT INTO Articulos (Nombre, Codigo) VALUES (?, ?)"),
                           {QString::fromUtf8(nombre), codigo ? QVariant(QString::fromUtf8(codigo)) : QVariant()});
    }
    std::set<QString> buscar(const QStringList& campos, const QString& patron)
    {
        std::set<QString> r;
        Recordset rs = Conn().Query(QStringLiteral("SELECT Nombre FROM Articulos WHERE ") + Busqueda::Condicion(campos), {patron});
        for (; !rs.Eof(); rs.MoveNext())
            r.insert(rs.Texto(QStringLiteral("Nombre")));
        return r;
    }
};

TEST_P(Busquedas, TheSameRowsOnBothEnginesForWhatWasTyped)
{
    const QStringList unido{QStringLiteral("Nombre"), QStringLiteral("Codigo")};
    const QStringList solo{QStringLiteral("Nombre")};
    struct Caso {
        const char* texto;
        std::set<QString> filas;
    };
    const Caso casos[] = {
        {"pan", {"PAN BLANCO", "PANADERO"}},
        {"Pan", {"PAN BLANCO", "PANADERO"}},
        {"café", {"Café con leche"}},
        {"CAFÉ", {"Café con leche"}},
        {"o'brien", {"O'Brien Whisky"}},
        {"ñuñez", {"Ñuñez Sánchez"}},
        {"ÑUÑEZ S", {"Ñuñez Sánchez"}},
        {"50%", {"Descuento 50%"}},
        {"%", {"Descuento 50%"}},
        {"a_b", {"A_B Salsa"}},
        {"_", {"A_B Salsa"}},
        {"\\", {"Ruta C:\\datos"}},
        {"c:\\d", {"Ruta C:\\datos"}},
        {"aceite", {"Aceite"}},   // a missing code does not hide the name
        {"nada de esto", {}},
    };
    for (const Caso& c : casos) {
        const QString patron = Busqueda::Contiene(QString::fromUtf8(c.texto));
        EXPECT_EQ(buscar(solo, patron), c.filas) << c.texto;
        EXPECT_EQ(buscar(unido, patron), c.filas) << c.texto << " (name and code joined)";
    }
    // the joined fields find by the second one too, whatever its case
    EXPECT_EQ(buscar(unido, Busqueda::Contiene(QStringLiteral("caf-"))), std::set<QString>{QStringLiteral("Café con leche")});
    EXPECT_EQ(buscar(unido, Busqueda::Contiene(QStringLiteral("axb"))), std::set<QString>{QStringLiteral("AXB Salsa")});
    // words in the order typed, across the join
    EXPECT_EQ(buscar(unido, Busqueda::Palabras(QStringLiteral("pan 02"))), std::set<QString>{QStringLiteral("PANADERO")});
    EXPECT_EQ(buscar(unido, Busqueda::EmpiezaCon(QStringLiteral("desc"))),
              (std::set<QString>{QStringLiteral("DESCUENTO 500"), QStringLiteral("Descuento 50%")}));
}

// A pattern written without ESCAPE means the same on both engines: the backslash escapes, as the
// server's LIKE has it, and a pattern that ends in one is refused by both.
TEST_P(Busquedas, LikeWithoutEscapeTakesTheBackslashOnBothEngines)
{
    const auto filas = [&](const QString& patron) {
        return Conn().Query(QStringLiteral("SELECT Nombre FROM Articulos WHERE Nombre LIKE ?"), {patron}).RecordCount();
    };
    EXPECT_EQ(filas(QStringLiteral("%50\\%")), 1);
    EXPECT_EQ(filas(QStringLiteral("a\\_b%")), 1);
    EXPECT_EQ(filas(QStringLiteral("%\\\\%")), 1);
    EXPECT_EQ(filas(QStringLiteral("%50%")), 2);
    EXPECT_THROW(filas(QStringLiteral("%\\")), ErrorBD);
}

INSTANCIAR_MOTORES(Busquedas);

} // namespace
