/*
 * Tests pure order-screen rules with no database. They cover the category pad size by category
 * count, products filtered by category and their button captions, and account ids for counter and
 * delivery numbers. They also cover scale readings and weighed quantities, which table ids belong
 * to the room, and cutting notes by characters along with the courtesies export name.
 */
#include "catalogue/RegistroProducto.h"
#include "order_screen/CantidadPesada.h"
#include "order_screen/CuentaPedido.h"
#include "order_screen/ListasPedido.h"
#include "order_screen/PlanoMesas.h"

#include <gtest/gtest.h>

namespace {

TEST(ReglasListas, TheCategoryPadGrowsWithTheCategories)
{
    struct Caso {
        int n;
        double alto;
        int filas;
    };
    // The steps are: 0 to 4 categories give height 1000 and one row, 5 to 12 give 2000 and three
    // rows, 13 to 30 give 3000 and four, and 31 gives 4000 and five.
    for (const Caso c : {Caso{31, 4000, 5}, Caso{30, 3000, 4}, Caso{13, 3000, 4}, Caso{12, 2000, 3}, Caso{5, 2000, 3}, Caso{4, 1000, 1},
                         Caso{0, 1000, 1}}) {
        EXPECT_EQ(ListasPedido::PadCategorias(c.n).Alto, c.alto) << c.n;
        EXPECT_EQ(ListasPedido::PadCategorias(c.n).Filas, c.filas) << c.n;
    }
}

TEST(ReglasListas, ProductsOfACategoryAndTheirButtons)
{
    RegistroProducto a, b, c;
    a.CodigoAB = QStringLiteral("1");
    a.NombreProducto = QStringLiteral("ARROZ");
    a.Categoria = QStringLiteral("Platos");
    b = a;
    b.CodigoAB = QStringLiteral("2");
    b.NombreProducto = QStringLiteral("BANDEJA");
    b.Bloquear = true;
    c = a;
    c.CodigoAB = QStringLiteral("3");
    c.Categoria = QStringLiteral("BEBIDAS");
    // The category match ignores case, so "PLATOS" finds both "Platos" products, the blocked one
    // included.
    const QVector<RegistroProducto> v = ListasPedido::ProductosCategoria({a, b, c}, QStringLiteral("PLATOS"));
    ASSERT_EQ(v.size(), 2);
    EXPECT_TRUE(ListasPedido::ProductosCategoria({a, b, c}, QStringLiteral("POSTRES")).isEmpty());
    // A blocked product gets "BLOQUEADO" added and is disabled. A code in the second argument gets
    // "AGOTADO" added instead.
    EXPECT_EQ(ListasPedido::Boton(b).Caption, QStringLiteral("BANDEJA BLOQUEADO"));
    EXPECT_FALSE(ListasPedido::Boton(b).Habilitado);
    EXPECT_EQ(ListasPedido::Boton(a, {QStringLiteral("1")}).Caption, QStringLiteral("ARROZ AGOTADO"));
    EXPECT_TRUE(ListasPedido::Boton(a).Habilitado);
}

TEST(ReglasListas, CounterAndDeliveryNumbersGiveTheirAccounts)
{
    // A counter number adds 1000 and a delivery number adds 2000: "Mostrador 12" gives 1012. Text
    // with no digits gives an empty id.
    EXPECT_EQ(ListasPedido::IdMostrador(QStringLiteral("Mostrador 12")), QStringLiteral("1012"));
    EXPECT_EQ(ListasPedido::IdMostrador(QStringLiteral("3")), QStringLiteral("1003"));
    EXPECT_EQ(ListasPedido::IdMostrador(QStringLiteral("Hora")), QString());
    EXPECT_EQ(ListasPedido::IdDomicilio(QStringLiteral("7")), QStringLiteral("2007"));
}

TEST(ReglasListas, ScaleReadingsAndWeighedQuantities)
{
    struct Lectura {
        const char* mensaje;
        std::optional<QString> texto;
    };
    // The grams in a scale message become kilograms with a comma, so 1250 gives "1,25" and 375
    // gives "0,375". A message with no digits gives nothing.
    const Lectura lecturas[] = {{"ST,GS 1250 g", QStringLiteral("1,25")}, {"peso 375", QStringLiteral("0,375")}, {"sin peso", std::nullopt},
                                {"", std::nullopt}};
    for (const Lectura& l : lecturas)
        EXPECT_EQ(CantidadPesada::LecturaBascula(QString::fromUtf8(l.mensaje)), l.texto) << l.mensaje;
    struct Cantidad {
        const char* texto;
        std::optional<double> valor;
    };
    // Both comma and point are read, keeping three decimals, so 1,2345 gives 1.234. 0,0005, zero,
    // negatives, words and empty text are all refused.
    const Cantidad cantidades[] = {{"1,2345", 1.234}, {"0,0005", std::nullopt}, {"2.5", 2.5}, {"0", std::nullopt},
                                   {"-1", std::nullopt},  {"kilo", std::nullopt}, {"", std::nullopt}};
    for (const Cantidad& c : cantidades)
        EXPECT_EQ(CantidadPesada::Cantidad(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

TEST(ReglasListas, TableIdsOfTheRoom)
{
    // Valid ids are numbers 0 to 999 and names. Refused are empty text, 1000 and above, negatives,
    // "5,5", the counter, delivery and waiting ids whatever their case, and a leading space.
    const char* validas[] = {"1", "999", "0", "A1", "Terraza 2", "Barra"};
    const char* invalidas[] = {"", "1000", "2001", "-1", "5,5", "MOSTRADOR", "domicilio", "ESPERA 3", " 7"};
    for (const char* v : validas)
        EXPECT_TRUE(PlanoMesas::MotivoIdMesaInvalido(QString::fromUtf8(v)).isEmpty()) << v;
    for (const char* v : invalidas)
        EXPECT_FALSE(PlanoMesas::MotivoIdMesaInvalido(QString::fromUtf8(v)).isEmpty()) << v;
}

TEST(ReglasListas, NotesAreCutWithoutBreakingALetter)
{
    const QString emoji = QStringLiteral("🍔");   // two UTF-16 units
    // The limit counts UTF-16 units without splitting a surrogate pair, so 3 drops the two-unit
    // emoji and 4 keeps it. Each accented letter counts as one.
    EXPECT_EQ(CortarCaracteres(QStringLiteral("ab") + emoji, 3), QStringLiteral("ab"));
    EXPECT_EQ(CortarCaracteres(QStringLiteral("ab") + emoji, 4), QStringLiteral("ab") + emoji);
    EXPECT_EQ(CortarCaracteres(QStringLiteral("ñandú"), 3), QStringLiteral("ñan"));
    // Equal bounds give a single-value name, and different bounds give a "de … a …" range.
    EXPECT_EQ(NombreExportacionCortesias(QStringLiteral("01-03-2024"), QStringLiteral("01-03-2024")), QStringLiteral("Cortesias 01-03-2024"));
    EXPECT_EQ(NombreExportacionCortesias(QStringLiteral("01-03-2024"), QStringLiteral("05-03-2024")),
              QStringLiteral("Cortesias de 01-03-2024 a 05-03-2024"));
}

} // namespace
