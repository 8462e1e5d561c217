/*
 * Tests the traceability colour lookup and the traceability rows built from inventory data. The
 * first test checks Color against a table of category, kind and relation-holds cases, and checks
 * that Titulos has ten entries. The second seeds supplies, a product, a recipe line and history
 * entries through the fixture, then checks each code's row of seven colours in the "Materia Prima"
 * and "Producto Terminado" categories.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/Trazabilidad.h"

namespace trazabilidad_test {

using namespace Trazabilidad;

TEST(TrazabilidadColores, EachKindByItsCategory)
{
    // Each case gives the colour expected when the relation of that kind holds (si) and when it
    // does not (no); the category "Otra" gets Blanco both ways.
    struct Caso {
        const char* categoria;
        int kind;
        quint32 si, no;
    };
    const Caso casos[] = {
        {"Materia Prima", 0, Blanco, Rojo},         {"Producto en Proceso", 0, Rojo, Blanco},  {"Materia Prima", 1, Amarillo, Blanco},
        {"Producto Terminado", 1, Blanco, Rojo},    {"Producto en Proceso", 2, Blanco, Blanco}, {"Producto Terminado", 2, Amarillo, Blanco},
        {"Producto en Proceso", 3, Rojo, Blanco},   {"Producto Terminado", 3, Blanco, Rojo},  {"Producto en Proceso", 4, Blanco, Amarillo},
        {"Producto Terminado", 4, Rojo, Blanco},    {"Materia Prima", 5, Rojo, Blanco},       {"Materia Prima", 6, Blanco, Amarillo},
        {"Producto Terminado", 6, Amarillo, Blanco}, {"Otra", 0, Blanco, Blanco},
    };
    for (const Caso& c : casos) {
        // The trace names the category and kind, because every case fails at the same two
        // assertion lines.
        SCOPED_TRACE(std::string(c.categoria) + " " + std::to_string(c.kind));
        EXPECT_EQ(Color(QString::fromLatin1(c.categoria), c.kind, true), c.si);
        EXPECT_EQ(Color(QString::fromLatin1(c.categoria), c.kind, false), c.no);
    }
    // Ten titles are expected, although each row carries only seven colours.
    EXPECT_EQ(Titulos().size(), 10);
}

class TrazabilidadPrueba : public PruebaInventario {};

TEST_P(TrazabilidadPrueba, OneRowPerCodeWithTheColoursOfItsRelations)
{
    // HARINA: bought, counted, received from another terminal and in a recipe; never sold.
    Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 0, 1);
    Supply(QStringLiteral("15110002"), QStringLiteral("HARINA"), 1, 0, 1);   // same name, own row
    Producto(QStringLiteral("13110001"), QStringLiteral("PAN"), 3000);
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 0.1);
    for (const char* concepto : {"Compra", "Registro Inventario", "Inventario Recibido POS"})
        Historia(QStringLiteral("15110001"), QString::fromLatin1(concepto), 1, Dia(-2));
    Historia(QStringLiteral("15110002"), QStringLiteral("Faltante"), 1, Dia(-2));   // no relation
    Historia(QStringLiteral("15110002"), QStringLiteral("Producido"), 1, Dia(-2));
    // Both supplies come back in code order, which the indexed checks below rely on.
    const QVector<Fila> filas = Filas(QStringLiteral("Materia Prima"));
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].Codigo, QStringLiteral("15110001"));
    EXPECT_EQ(filas[0].Categoria, QStringLiteral("Materia Prima"));
    EXPECT_EQ(filas[0].Colores, (std::array<quint32, 7>{Blanco, Blanco, Blanco, Blanco, Blanco, Blanco, Amarillo}));
    EXPECT_EQ(filas[1].Codigo, QStringLiteral("15110002"));
    // The Faltante entry adds no relation, so this row differs from the first by the entries it
    // lacks.
    EXPECT_EQ(filas[1].Colores, (std::array<quint32, 7>{Rojo, Blanco, Rojo, Rojo, Rojo, Rojo, Amarillo}));
    // The finished product: a recipe of its own and no sales.
    const QVector<Fila> terminados = Filas(QStringLiteral("Producto Terminado"));
    ASSERT_EQ(terminados.size(), 1);
    EXPECT_EQ(terminados[0].Colores, (std::array<quint32, 7>{Blanco, Rojo, Blanco, Rojo, Blanco, Blanco, Amarillo}));
}

INSTANCIAR_MOTORES(TrazabilidadPrueba);

} // namespace trazabilidad_test
