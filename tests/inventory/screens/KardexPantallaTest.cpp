/*
 * Fills a report grid with the kardex of one supply and checks the full and the compact layouts.
 * The fixture records a month of HARINA movements on fixed dates: two counts, a purchase, five
 * daily preparation uses, a shortage and a sale. The test loads the kardex up to 1 March 2024,
 * first in full view and then in compact view, and checks rows, headers, formatted cells and
 * column widths. A code with no supply leaves the grid with at most its header.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/screens/LlenarKardex.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/ModeloGrillaReporte.h"

#include <QTest>

namespace {

class KardexPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 0, 1, QStringLiteral("KILO"));
        // Fixed dates keep the kardex independent of the day the test runs.
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 10, QDate(2024, 2, 20));
        Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 25, QDate(2024, 2, 22), 2000, QStringLiteral("Compra Insumos 22/02/2024"));
        // Five uses of 2.75, from the 23rd to the 27th; with the other five movements they make
        // ten lines.
        for (int d = 23; d <= 27; ++d)
            Historia(QStringLiteral("15110001"), QStringLiteral("Producto Preparado para la Venta"), -2.75, QDate(2024, 2, d), 0,
                     QStringLiteral("Insumo de PAN TAJADO %1/02/2024").arg(d));
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 20, QDate(2024, 2, 27));
        Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 1.25, QDate(2024, 2, 27));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -19.5, QDate(2024, 2, 28), 0, QStringLiteral("Producto Vendido"));
        // The grid is shown at a fixed size so that widths and screenshots do not depend on the
        // screen.
        grilla.resize(1366, 700);
        grilla.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grilla));
    }
    // Only the code is set; the kardex query needs nothing else from the record.
    RegistroInsumo harina() const
    {
        RegistroInsumo s;
        s.Codigo = QStringLiteral("15110001");
        return s;
    }
    FlexGridReport grilla;
};

TEST_P(KardexPantalla, FullAndCompactViews)
{
    // The final argument false asks for the full view.
    LlenarKardex(grilla, DAO_Inventar().getKardex(harina(), QStringLiteral("2024-03-01"), false));
    // Eleven rows: the header and the ten movements.
    EXPECT_EQ(grilla.rows(), 11);
    EXPECT_EQ(grilla.TextMatrix(0, 3), QStringLiteral("Ingresos\r\nCantidad"));
    EXPECT_EQ(grilla.TextMatrix(0, 11), QStringLiteral("CONCEPTO"));
    EXPECT_EQ(grilla.TextMatrix(10, 7), QStringLiteral("0,50000"));
    EXPECT_EQ(grilla.TextMatrix(9, 5), QStringLiteral("-"));
    // Widths and hidden flags are read one column to the right of the index used by TextMatrix for
    // the same column.
    EXPECT_EQ(grilla.ColWidth(9 + 1), 1500);
    // A width of at most 2 counts as hidden, as the loop below checks for columns 0 and 8.
    EXPECT_LE(grilla.ColWidth(8 + 1), 2);   // the valuation stays hidden
    // Columns sized under a pixel show nothing, not a sliver headed "10000".
    for (int c : {0, 8})
        EXPECT_TRUE(grilla.TablaConsulta()->isColumnHidden(c + 1)) << grilla.TextMatrix(0, c).toStdString();
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(&grilla, QStringLiteral("inventory"), QStringLiteral("kardex_completo"));

    // The same grid is filled again with the compact view, which sets column 3 to zero width and
    // column 13 to 1000.
    LlenarKardex(grilla, DAO_Inventar().getKardex(harina(), QStringLiteral("2024-03-01"), true));
    EXPECT_EQ(grilla.ColWidth(3 + 1), 0);
    EXPECT_EQ(grilla.ColWidth(13 + 1), 1000);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(&grilla, QStringLiteral("inventory"), QStringLiteral("kardex_compacto"));

    // A code that is no supply leaves the grid empty.
    RegistroInsumo nada;
    nada.Codigo = QStringLiteral("99990001");
    LlenarKardex(grilla, DAO_Inventar().getKardex(nada, QStringLiteral("2024-03-01"), false));
    // At most one row, because the grid may keep its header.
    EXPECT_LE(grilla.rows(), 1);
}

INSTANCIAR_MOTORES(KardexPantalla);

} // namespace
