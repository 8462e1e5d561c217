#include "BaseDatosPrueba.h"
#include "data/Esquema.h"

// Text columns compare without regard to case on both engines, accented letters included, for
// =, LIKE, ORDER BY, GROUP BY and keys alike.
namespace {

class TextoSinCaso : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Nombres (Id {ID}, Nombre {TEXTO})"));
    }
    void Poner(const QStringList& nombres)
    {
        Conn().comando(QStringLiteral("DELETE FROM Nombres"));
        for (const QString& n : nombres)
            Conn().comando(QStringLiteral("INSERT INTO Nombres (Nombre) VALUES (?)"), {n});
    }
    int Contar(const QString& condicion, const QString& valor)
    {
        return Conn().Query(QStringLiteral("SELECT Id FROM Nombres WHERE Nombre ") + condicion, {valor}).RecordCount();
    }
};

TEST_P(TextoSinCaso, EqualityAndLikeIgnoreCaseOfEveryLetter)
{
    const struct { const char* guardado; const char* condicion; const char* valor; int filas; } casos[] = {
        {"Pan Blanco", "= ?", "PAN BLANCO", 1},
        {"JOSÉ ÁLVAREZ", "= ?", "josé álvarez", 1},
        {"Ñandú", "= ?", "ÑANDÚ", 1},
        {"Ñandú", "= ?", "nandu", 0},           // case, not accents
        {"piñata", "LIKE ?", "%IÑA%", 1},
        {"Crème Brûlée", "LIKE ?", "crème b_ûlée", 1},
        {"Crème Brûlée", "LIKE ?", "CREME%", 0},
        {"Ensalada", "LIKE ?", "%a%a%a", 1},    // a wildcard that has to backtrack
        {"Ensalada", "LIKE ?", "%a%a%a%a%", 0},
        {"50% off", "LIKE ?", "50%", 1},
        {"abc", "LIKE ?", "a_", 0},
        {"", "LIKE ?", "%", 1},
        {"Ana", "<> ?", "ANA", 0},
        {"Ana", "IN (?, 'x')", "aNa", 1},
    };
    for (const auto& k : casos) {
        Poner({QString::fromUtf8(k.guardado)});
        EXPECT_EQ(Contar(QString::fromUtf8(k.condicion), QString::fromUtf8(k.valor)), k.filas)
            << k.guardado << " " << k.condicion << " " << k.valor;
    }
}

// Plain ASCII texts and patterns (the program's own keys and most searches) mean on SQLite what
// they mean on the server: wildcards, the backslash and a chosen escape character, and an ASCII
// pattern over an accented text.
TEST_P(TextoSinCaso, AsciiPatternsMatchAsOnTheServer)
{
    const struct { const char* guardado; const char* condicion; const char* valor; int filas; } casos[] = {
        {"Precio1", "LIKE ?", "PRECIO%", 1},
        {"IMPRIME Bar", "LIKE ?", "imprime_bar", 1},
        {"DtoCD Lunes", "LIKE ?", "dtocd %", 1},
        {"DtoCDLunes", "LIKE ?", "dtocd %", 0},
        {"abc", "LIKE ?", "ABC", 1},
        {"abcd", "LIKE ?", "ABC", 0},
        {"ab", "LIKE ?", "ABC", 0},
        {"a_b", "LIKE ?", "A\\_B", 1},
        {"axb", "LIKE ?", "a\\_b", 0},
        {"100%", "LIKE ?", "100\\%", 1},
        {"1000", "LIKE ?", "100\\%", 0},
        {"C:\\datos", "LIKE ?", "c:\\\\DATOS", 1},
        {"a%b", "LIKE ? ESCAPE '!'", "A!%B", 1},
        {"axb", "LIKE ? ESCAPE '!'", "a!%b", 0},
        {"a!b", "LIKE ? ESCAPE '!'", "a!!b", 1},
        {"x", "LIKE ?", "", 0},
        {"", "LIKE ?", "", 1},
        {"Año", "LIKE ?", "A_O", 1},
        {"Año", "LIKE ?", "A__O", 0},
        {"PIÑA colada", "LIKE ?", "%COLADA", 1},
    };
    for (const auto& k : casos) {
        Poner({QString::fromUtf8(k.guardado)});
        EXPECT_EQ(Contar(QString::fromUtf8(k.condicion), QString::fromUtf8(k.valor)), k.filas)
            << k.guardado << " " << k.condicion << " " << k.valor;
    }
}

TEST_P(TextoSinCaso, OrderGroupAndDistinctFoldCase)
{
    Poner({QStringLiteral("banana"), QStringLiteral("Árbol"), QStringLiteral("Apple"), QStringLiteral("zeta"),
           QStringLiteral("BANANA"), QStringLiteral("árbol"), QStringLiteral("Éxito")});
    Recordset orden = Conn().Query(QStringLiteral("SELECT Nombre FROM Nombres ORDER BY Nombre, Id"));
    QStringList leidos;
    for (const auto& f : orden.Filas())
        leidos << f.at(0).toString();
    // lower-case code point order on both (accented letters after z)
    EXPECT_EQ(leidos, (QStringList{QStringLiteral("Apple"), QStringLiteral("banana"), QStringLiteral("BANANA"),
                                   QStringLiteral("zeta"), QStringLiteral("Árbol"), QStringLiteral("árbol"), QStringLiteral("Éxito")}));
    Recordset grupos = Conn().Query(QStringLiteral("SELECT COUNT(*) AS N FROM Nombres GROUP BY Nombre ORDER BY COUNT(*) DESC, MIN(Id)"));
    ASSERT_EQ(grupos.RecordCount(), 5);
    EXPECT_EQ(grupos.Entero(QStringLiteral("N")), 2);
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT DISTINCT Nombre FROM Nombres")).RecordCount(), 5);
}

// Texts that share their first bytes, some inside a letter of two or three bytes (Ä and Ö both
// start with 0xC3, € and ₤ with 0xE2 0x82): sorted and grouped as their lower-case code points.
TEST_P(TextoSinCaso, TextsSharingTheirFirstBytesSortByLowerCaseCodePoints)
{
    const QStringList textos = {
        QStringLiteral("Ä"), QStringLiteral("Ö"), QStringLiteral("ä"), QStringLiteral("a€"), QStringLiteral("A₤"),
        QStringLiteral("a€b"), QStringLiteral("a€B"), QStringLiteral("ÁRBOL"), QStringLiteral("árbol"), QStringLiteral("árbole"),
        QStringLiteral("Ñandú"), QStringLiteral("ÑANDÚ S"), QStringLiteral("ñandu"), QStringLiteral("pan"), QStringLiteral("PAN "),
        QStringLiteral("pana"), QStringLiteral("Pan1"), QStringLiteral("pa"), QStringLiteral("x😀"), QStringLiteral("X😁"),
        QStringLiteral("ÉXITO"), QStringLiteral("éxitos"), QStringLiteral("Z"), QStringLiteral("[")};
    Poner(textos);
    const auto plegado = [](const QString& t) {
        QList<uint> r = t.toUcs4();
        for (uint& c : r)
            c = QChar::toLower(c);
        return r;
    };
    QList<int> esperado;
    for (int i = 0; i < textos.size(); ++i)
        esperado << i;
    std::stable_sort(esperado.begin(), esperado.end(), [&](int x, int y) { return plegado(textos[x]) < plegado(textos[y]); });
    QStringList esperados, leidos;
    for (int i : esperado)
        esperados << textos[i];
    const Recordset orden = Conn().Query(QStringLiteral("SELECT Nombre FROM Nombres ORDER BY Nombre, Id"));
    for (const auto& f : orden.Filas())
        leidos << f.at(0).toString();
    EXPECT_EQ(leidos, esperados);
    // Ä and ä, a€b and a€B, ÁRBOL and árbol are one each
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT DISTINCT Nombre FROM Nombres")).RecordCount(), textos.size() - 3);
}

TEST_P(TextoSinCaso, KeysAndUniqueIndexesFoldCase)
{
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE ClientesPrueba (Id {ID}, Documento {TEXTO})"));
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE UNIQUE INDEX ClientesPruebaDocumento ON ClientesPrueba (Documento)"));
    Conn().comando(QStringLiteral("INSERT INTO ClientesPrueba (Documento) VALUES (?)"), {QStringLiteral("ÑX-1")});
    EXPECT_THROW(Conn().comando(QStringLiteral("INSERT INTO ClientesPrueba (Documento) VALUES (?)"), {QStringLiteral("ñx-1")}), ErrorBD);
    // the index finds the row whatever the case of the search
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT Id FROM ClientesPrueba WHERE Documento = ?"), {QStringLiteral("ñX-1")}).RecordCount(), 1);
}

INSTANCIAR_MOTORES(TextoSinCaso);

} // namespace
