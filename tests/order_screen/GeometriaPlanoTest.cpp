/*
 * Checks the table-map geometry with everything built in memory. MapaMesas turns table records
 * into scaled plan buttons or an occupied-table grid, and gives each button a state, an enabled
 * flag and a colour. ManijasMesa places the corner handles and turns a dropped handle into a new
 * rectangle. EditorPlano moves a table by dragging or by typed measures.
 */
#include "FixturePedido.h"
#include "order_screen/EditorPlano.h"
#include "order_screen/MapaMesas.h"
#include "shell/clsUsuario.h"

#include <gtest/gtest.h>

namespace {

// Builds an active table record with the given zone, position and size; every other field keeps
// its default.
RegistroMesa mesaPlano(const QString& id, int zona, double x, double y, double ancho, double alto)
{
    RegistroMesa m;
    m.idmesa = id;
    m.Zona = qint16(zona);
    m.posicionX = x;
    m.posicionY = y;
    m.ancho = ancho;
    m.Alto = alto;
    m.Activa = true;
    return m;
}

TEST(GeometriaPlano, TheStoredPlanIsScaledWithTopFromPosicionX)
{
    RegistroZona z;
    z.id = QStringLiteral("0");
    z.Nombre = QStringLiteral("Salon");
    // This plan halves every measure: left 1000 comes from posicionY 2000, top 500 from posicionX
    // 1000, and 1200 x 800 becomes 600 x 400.
    const QVector<MapaMesas::BotonMesa> b =
        MapaMesas::Plano({z}, {mesaPlano(QStringLiteral("5"), 0, 1000, 2000, 1200, 800)}, 4500, 3750);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0].Rectangulo, QRectF(1000, 500, 600, 400));
    // A default-built zone with the same zone-0 table yields no buttons at all.
    EXPECT_TRUE(MapaMesas::Plano({RegistroZona()}, {mesaPlano(QStringLiteral("5"), 0, 0, 0, 1, 1)}, 900, 750).isEmpty());
}

TEST(GeometriaPlano, OccupiedTablesFillTheBoxInAGrid)
{
    struct Caso {
        int mesas, columnas, filas;
    };
    // Each case pairs a table count with the grid it must make: 5 tables take 3 columns and 2
    // rows, 10 take 4 by 3.
    for (const Caso c : {Caso{5, 3, 2}, Caso{1, 1, 1}, Caso{9, 3, 3}, Caso{10, 4, 3}}) {
        QVector<RegistroMesa> m(c.mesas);
        const QVector<MapaMesas::BotonMesa> b = MapaMesas::Ocupadas(m, 1200, 600);
        ASSERT_EQ(b.size(), c.mesas);
        EXPECT_DOUBLE_EQ(b[0].Rectangulo.width(), 1200.0 / c.columnas) << c.mesas;
        EXPECT_DOUBLE_EQ(b[0].Rectangulo.height(), 600.0 / c.filas) << c.mesas;
        // The last button sits in column (n - 1) mod columns; for 10 tables that is 9 mod 4 = 1,
        // so its left is 1 x 300 = 300.
        EXPECT_DOUBLE_EQ(b.last().Rectangulo.left(), ((c.mesas - 1) % c.columnas) * 1200.0 / c.columnas) << c.mesas;
    }
}

TEST(GeometriaPlano, TablesTakeTheirColourAndOtherWaitersTablesCloseToWaiters)
{
    const clsUsuario mesero = UsuarioConDerechos(QStringLiteral("LUIS"), {}, {});
    const clsUsuario cajero = UsuarioConDerechos(QStringLiteral("LUIS"), {}, {"Cerrar Cuentas"});
    // The fourth value, set only on table 2, is what makes that table Impresa; table 2 also
    // belongs to another waiter.
    const QVector<clsMesa> pendientes{{QStringLiteral("1"), true, 0, false, QStringLiteral("LUIS")},
                                      {QStringLiteral("2"), true, 0, true, QStringLiteral("ANA")},
                                      {QStringLiteral("a3"), true, 0, false, QStringLiteral("NN")}};
    const QStringList captions{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("A3"), QStringLiteral("4")};
    using E = MapaMesas::Estado;
    const auto m = MapaMesas::Estados(captions, pendientes, mesero, false);
    EXPECT_EQ(m[0].estado, E::Ocupada);
    EXPECT_EQ(m[1].estado, E::Impresa);
    // Pending table "a3" still matches caption "A3", so the match ignores case.
    EXPECT_EQ(m[2].estado, E::Ocupada);
    EXPECT_EQ(m[3].estado, E::Libre);
    EXPECT_TRUE(m[0].habilitado);
    EXPECT_FALSE(m[1].habilitado);
    EXPECT_FALSE(m[2].habilitado);   // no waiter recorded: "NN"
    EXPECT_TRUE(m[3].habilitado);
    // Holding the "Cerrar Cuentas" right, or passing true as the last argument, enables every
    // table whatever its waiter.
    for (const auto& e : MapaMesas::Estados(captions, pendientes, cajero, false))
        EXPECT_TRUE(e.habilitado);
    for (const auto& e : MapaMesas::Estados(captions, pendientes, mesero, true))
        EXPECT_TRUE(e.habilitado);
    // Each state maps to one fixed colour value.
    EXPECT_EQ(MapaMesas::Color(E::Libre), 0x00FF00u);
    EXPECT_EQ(MapaMesas::Color(E::Ocupada), 0x0000FFu);
    EXPECT_EQ(MapaMesas::Color(E::Impresa), 0x00FFFFu);
}

TEST(GeometriaPlano, HandlesSitAtTheCornersAndResizeWhatTheyHold)
{
    const QRectF mesa(1000, 500, 1200, 800);
    using M = ManijasMesa::Manija;
    // Handles sit outside the table: left ones start 100 left of 1000, right ones at the right
    // edge 2200, top ones 100 above 500, and bottom ones at the bottom edge 1300.
    EXPECT_EQ(ManijasMesa::Posicion(M::SuperiorIzquierda, mesa).topLeft(), QPointF(900, 400));
    EXPECT_EQ(ManijasMesa::Posicion(M::SuperiorDerecha, mesa).topLeft(), QPointF(2200, 400));
    EXPECT_EQ(ManijasMesa::Posicion(M::InferiorIzquierda, mesa).topLeft(), QPointF(900, 1300));
    EXPECT_EQ(ManijasMesa::Posicion(M::InferiorDerecha, mesa).topLeft(), QPointF(2200, 1300));
    struct Caso {
        M manija;
        QPointF punto;
        QRectF resultado;
    };
    // The drop point is taken 50 towards the table, and the opposite corner stays put. Dropping
    // bottom-right at (2650, 1550) puts the corner at (2600, 1500), which gives 1600 x 1000.
    const Caso casos[] = {
        {M::InferiorDerecha, {2650, 1550}, {1000, 500, 1600, 1000}},
        {M::SuperiorIzquierda, {650, 250}, {700, 300, 1500, 1000}},
        {M::SuperiorDerecha, {2650, 150}, {1000, 200, 1600, 1100}},
        {M::InferiorIzquierda, {650, 1550}, {700, 500, 1500, 1000}},
        {M::InferiorDerecha, {500, 1550}, {1000, 500, 50, 1000}},        // left of the table: 50 wide
        {M::SuperiorIzquierda, {-300, -300}, {100, 100, 2100, 1200}},    // never past the area's corner
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ManijasMesa::Soltar(c.manija, c.punto, mesa), c.resultado) << c.manija << ' ' << c.punto.x();
}

TEST(GeometriaPlano, DraggingAndTypingStayInsideTheArea)
{
    EditorPlano e;
    e.Mesas << mesaPlano(QStringLiteral("1"), 0, 500, 1000, 1200, 800);
    // The table shifts by end minus start. dx -50 takes left 1000 to 950, and dy -1000 would take
    // top 500 to -500, so it stops at 0.
    e.Arrastrar(0, 100, 100, 50, -900);
    EXPECT_EQ(e.Rectangulo(0).topLeft(), QPointF(950, 0));
    e.Arrastrar(0, 0, 0, 20000, 0);
    // A drag far to the right stops once the right edge meets 9000, so left is 9000 - 1200 = 7800.
    EXPECT_EQ(e.Rectangulo(0).left(), 9000 - 1200);
    struct Caso {
        EditorPlano::Medida medida;
        const char* texto;
        bool aceptado;
    };
    // An empty return means the value was accepted. Blank, non-numeric, zero and negative entries
    // are refused, and a comma is read as the decimal point.
    const Caso casos[] = {{EditorPlano::Medida::Ancho, "1500", true}, {EditorPlano::Medida::Ancho, "", false},
                          {EditorPlano::Medida::Alto, "abc", false},  {EditorPlano::Medida::Alto, "0", false},
                          {EditorPlano::Medida::X, "-5", false},      {EditorPlano::Medida::Y, "250,5", true}};
    for (const Caso& c : casos)
        EXPECT_EQ(e.AplicarMedida(c.medida, QString::fromUtf8(c.texto)).isEmpty(), c.aceptado) << c.texto;
    // Only accepted values change the table: width 1500 from the first case and top 250.5 from the
    // Y case.
    EXPECT_EQ(e.Rectangulo(0).width(), 1500);
    EXPECT_EQ(e.Rectangulo(0).top(), 250.5);
}

} // namespace
