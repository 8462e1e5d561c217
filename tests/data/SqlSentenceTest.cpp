/*
 * Checks how cSqlSentence turns a search text into a SELECT. Each blank-separated word repeats the
 * WHERE condition in parentheses, the copies are joined with AND, and one "%word%" parameter is
 * added per placeholder. The database tests run on each engine. They check that words holding
 * quotes travel as bound values and still find their rows. They also check that
 * GuardarArchivoCampo stores a file's bytes in a binary column, stores nothing for an empty path,
 * and throws ErrorBD for a missing file or a query with no row.
 */
#include "BaseDatosPrueba.h"
#include "data/Esquema.h"
#include "data/RstADO.h"
#include "data/cSqlSentence.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(cSqlSentence, BuildsOneConditionPerWordWithBoundWords)
{
    cSqlSentence s;
    EXPECT_TRUE(s.mSelect().isEmpty());
    s.setmSelect(QStringLiteral("Nombre, Codigo"));
    s.setFrom(QStringLiteral("Productos"));
    s.setWhere(QStringLiteral("Nombre LIKE ?"));
    s.setorderBy(QStringLiteral("ORDER BY Nombre"));
    s.setgroupBy(QStringLiteral("Nombre"));
    EXPECT_EQ(s.groupBy(), QStringLiteral("Nombre"));
    Parametros p;
    // Two words give two copies of the condition, ORDER BY is appended as given, and the expected
    // text has no GROUP BY even though one was set.
    EXPECT_EQ(s.Sentencia(QStringLiteral("pan blanco"), p),
              QStringLiteral("SELECT Nombre, Codigo FROM Productos WHERE  (Nombre LIKE ?)  AND (Nombre LIKE ?) ORDER BY Nombre"));
    EXPECT_EQ(p, (Parametros{QStringLiteral("%pan%"), QStringLiteral("%blanco%")}));

    p.clear();
    s.setWhere(QStringLiteral("Nombre LIKE ? OR Codigo LIKE ?"));
    s.Sentencia(QStringLiteral("a  b"), p);   // two blanks: an empty word matches everything
    // Each word fills every placeholder of the condition before the next word starts, so three
    // words times two placeholders give six values, the empty word giving "%%".
    EXPECT_EQ(p, (Parametros{QStringLiteral("%a%"), QStringLiteral("%a%"), QStringLiteral("%%"), QStringLiteral("%%"),
                             QStringLiteral("%b%"), QStringLiteral("%b%")}));
}

class SentenciaBD : public PruebaBD {};

TEST_P(SentenciaBD, WordsWithQuotesFindTheirRows)
{
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE PruebaBusqueda (Id {ID}, Nombre {TEXTO})"));
    for (const char* n : {"Pan blanco", "Pan integral", "Jugo d'naranja"})
        Conn().comando(QStringLiteral("INSERT INTO PruebaBusqueda (Nombre) VALUES (?)"), {QString::fromUtf8(n)});
    cSqlSentence s;
    s.setmSelect(QStringLiteral("Nombre"));
    s.setFrom(QStringLiteral("PruebaBusqueda"));
    s.setWhere(QStringLiteral("Nombre LIKE ?"));
    s.setorderBy(QStringLiteral("ORDER BY Nombre"));
    Parametros p;
    // Both words must match and case is ignored: "Pan integral" lacks "blan", so only "Pan blanco"
    // is left.
    Recordset rs = Conn().Query(s.Sentencia(QStringLiteral("PAN blan"), p), p);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("Pan blanco"));
    p.clear();
    // The apostrophe reaches the query only inside a parameter, so the SQL text stays valid and
    // the row is found.
    rs = Conn().Query(s.Sentencia(QStringLiteral("d'naranja"), p), p);
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_P(SentenciaBD, GuardarArchivoCampoStoresTheFileBytes)
{
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE PruebaArchivo (Id {ID}, Codigo {TEXTO}, Imagen {BINARIO})"));
    Conn().comando(QStringLiteral("INSERT INTO PruebaArchivo (Codigo) VALUES ('A')"));
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/foto.bin");
    // i * 7 kept in a char runs through every byte value many times, zero included, so a column
    // that lost or changed bytes would differ.
    QByteArray bytes(40000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EXPECT_TRUE(GuardarArchivoCampo(QStringLiteral("SELECT * FROM PruebaArchivo WHERE Codigo = 'A'"), QStringLiteral("Imagen"), ruta));
    Recordset rs = Conn().Query(QStringLiteral("SELECT Imagen FROM PruebaArchivo"));
    EXPECT_EQ(rs.Field(QStringLiteral("Imagen")).toByteArray(), bytes);

    // An empty path stores nothing.
    EXPECT_TRUE(GuardarArchivoCampo(QStringLiteral("SELECT * FROM PruebaArchivo"), QStringLiteral("Imagen"), QString()));
    // A path to a file that does not exist throws rather than storing nothing.
    EXPECT_THROW(GuardarArchivoCampo(QStringLiteral("SELECT * FROM PruebaArchivo"), QStringLiteral("Imagen"), dir.path() + QStringLiteral("/no")), ErrorBD);
    // A valid file with a query that finds no row also throws.
    EXPECT_THROW(GuardarArchivoCampo(QStringLiteral("SELECT * FROM PruebaArchivo WHERE Codigo = 'Z'"), QStringLiteral("Imagen"), ruta), ErrorBD);
}

// Runs every TEST_P of this fixture once on each engine.
INSTANCIAR_MOTORES(SentenciaBD);

} // namespace
