#include "BaseDatosPrueba.h"
#include "data/Esquema.h"
#include "data/InsercionFilas.h"

#include <algorithm>
#include <set>

namespace {

struct FilaPrueba {
    QVariant Nombre, Cantidad, Estado, Nota;
};

constexpr ColumnaFila<FilaPrueba> Columnas[] = {
    {"Nombre", &FilaPrueba::Nombre},
    {"Cantidad", &FilaPrueba::Cantidad},
    {"Estado", &FilaPrueba::Estado},
    {"Nota", &FilaPrueba::Nota},
};

class InsercionFilasBD : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // One NOT NULL column with a default, one nullable with a default, one without.
        Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE FilasPrueba (Id {ID}, Nombre {TEXTO}, Cantidad {ENTERO} NOT NULL DEFAULT 7, "
                                                 "Estado {TEXTO} DEFAULT 'Activo', Nota {TEXTO})"));
    }
    // Every stored row in the order it was added.
    QStringList guardadas() { return texto(Conn().Query(QStringLiteral("SELECT * FROM FilasPrueba"))); }
    // The rows by key, "Nombre|Cantidad|Estado|Nota" (NULL as "NULL").
    static QStringList texto(const Recordset& rs)
    {
        QVector<QVariantList> filas = rs.Filas();
        const int id = rs.FieldIndex(QStringLiteral("Id"));
        std::sort(filas.begin(), filas.end(), [id](const QVariantList& a, const QVariantList& b) { return a.at(id).toLongLong() < b.at(id).toLongLong(); });
        QStringList todas;
        for (const QVariantList& f : filas) {
            QStringList partes;
            for (const char* c : {"Nombre", "Cantidad", "Estado", "Nota"}) {
                const QVariant& v = f.at(rs.FieldIndex(QLatin1String(c)));
                partes << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            todas << partes.join(QLatin1Char('|'));
        }
        return todas;
    }
};

FilaPrueba fila(const QString& nombre, const QVariant& cantidad = {}, const QVariant& estado = {}, const QVariant& nota = {})
{
    return {nombre, cantidad, estado, nota};
}

const QVariant Nulo = QVariant(QMetaType::fromType<QString>()), NuloEntero = QVariant(QMetaType::fromType<int>());

} // namespace

// Each run of rows that give the same columns is one statement over those columns, in order: a
// column a row leaves out keeps its default (even a NOT NULL one), a value a later row gives is
// written, a NULL given is NULL. What `leer` gives back is every row as stored.
TEST_P(InsercionFilasBD, EachRunOfEqualColumnsKeepsTheDefaultsOfWhatItLeavesOut)
{
    struct Caso {
        const char* nombre;
        QVector<FilaPrueba> filas;
        int sentencias;
        QStringList quedan;
    };
    const Caso casos[] = {
        {"equal columns",
         {fila("Ñame", 1), fila("Café", 2), fila("Té", 3)},
         1,
         {"Ñame|1|Activo|NULL", "Café|2|Activo|NULL", "Té|3|Activo|NULL"}},
        {"a later row gives more",
         {fila("Ñame"), fila("Café", 3, "Baja"), fila("Té", {}, {}, "sin azúcar")},
         3,
         {"Ñame|7|Activo|NULL", "Café|3|Baja|NULL", "Té|7|Activo|sin azúcar"}},
        {"runs come back to earlier columns",
         {fila("A", 1), fila("B", 2), fila("C"), fila("D", 4), fila("E", 5)},
         3,
         {"A|1|Activo|NULL", "B|2|Activo|NULL", "C|7|Activo|NULL", "D|4|Activo|NULL", "E|5|Activo|NULL"}},
        {"a NULL given is written", {fila("Ñame", 1, Nulo), fila("Café", 2)}, 2, {"Ñame|1|NULL|NULL", "Café|2|Activo|NULL"}},
        {"a row that gives nothing", {FilaPrueba{}, fila("Café")}, 2, {"NULL|7|Activo|NULL", "Café|7|Activo|NULL"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(InsercionFilas(QStringLiteral("FilasPrueba"), Columnas, k.filas, Conn().MaximoParametros()).size(), k.sentencias);
        for (const bool leer : {false, true}) {
            SCOPED_TRACE(leer);
            Conn().comando(QStringLiteral("DELETE FROM FilasPrueba"));
            const Recordset rs = InsertarFilas(QStringLiteral("FilasPrueba"), Columnas, k.filas, leer);
            EXPECT_EQ(guardadas(), k.quedan);
            if (leer) {
                EXPECT_EQ(texto(rs), k.quedan);
            }
        }
    }
}

// Rows that bind more values than the engine takes in one statement are cut into several, none
// over the limit, every row landing once, and all of them read back.
TEST_P(InsercionFilasBD, RowsBeyondTheParameterLimitLandOnceAndComeBack)
{
    const int maximo = Conn().MaximoParametros();
    QVector<FilaPrueba> filas;
    const int n = maximo / 2 + maximo / 3 + 17;   // two columns each: more values than one statement binds
    for (int i = 0; i < n; ++i)
        filas << fila(QStringLiteral("F%1").arg(i), i);
    const QVector<SentenciaFilas> sentencias = InsercionFilas(QStringLiteral("FilasPrueba"), Columnas, filas, maximo);
    ASSERT_EQ(sentencias.size(), 2);
    for (const SentenciaFilas& s : sentencias)
        EXPECT_LE(s.valores.size(), maximo);

    const Recordset rs = InsertarFilas(QStringLiteral("FilasPrueba"), Columnas, filas, true);
    ASSERT_EQ(rs.RecordCount(), n);
    std::set<qlonglong> claves;
    const int id = rs.FieldIndex(QStringLiteral("Id"));
    for (const QVariantList& f : rs.Filas())
        claves.insert(f.at(id).toLongLong());
    EXPECT_EQ(claves.size(), size_t(n));
    Recordset suma = Conn().Query(QStringLiteral("SELECT COUNT(*) AS n, SUM(Cantidad) AS s, MIN(Estado) AS e FROM FilasPrueba"));
    EXPECT_EQ(suma.Entero(QStringLiteral("n")), n);
    EXPECT_EQ(suma.Entero(QStringLiteral("s")), qlonglong(n) * (n - 1) / 2);
    EXPECT_EQ(suma.Texto(QStringLiteral("e")), QStringLiteral("Activo"));
}

// A later statement that fails leaves none of the call's rows behind.
TEST_P(InsercionFilasBD, ALaterStatementThatFailsLeavesNothing)
{
    for (const bool leer : {false, true}) {
        SCOPED_TRACE(leer);
        EXPECT_ANY_THROW(InsertarFilas(QStringLiteral("FilasPrueba"), Columnas,
                                       QVector<FilaPrueba>{fila("Ñame", 1), fila("Café", 2), fila("Té", NuloEntero)}, leer));
        EXPECT_TRUE(guardadas().isEmpty());
    }
}

INSTANCIAR_MOTORES(InsercionFilasBD);
