/*
 * Fills a FlexGridReport with LlenarConsumoDiario for cheese over days -3 to 0, where four pizzas
 * were sold on days -3, -1 and 0. The test then checks the row count, the place of the day totals,
 * and one total converted into 500 g blocks. A screenshot is saved only on SQLite.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "inventory/screens/LlenarConsumoDiario.h"
#include "ui/grids/FlexGridReport.h"

#include <QTest>

namespace {

class ConsumoDiarioPantalla : public PruebaInventario {};

TEST_P(ConsumoDiarioPantalla, DaysWithTheirTotals)
{
    Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo) "
                                  "VALUES ('13110001', '15110001', 'PIZZA', 'QUESO', 100, 'GRAMOS', 'FIJO')"));
    for (int d : {-3, -1, 0})
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha) VALUES ('Ventas', 'PIZZA', 4, ?)"),
                       {Dia(d)});
    RegistroConcepto queso;
    queso.Nombre = QStringLiteral("QUESO");
    queso.Medida = QStringLiteral("GRAMOS");
    queso.CantidadMedida = 500;
    FlexGridReport grilla;
    grilla.resize(1366, 700);
    grilla.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grilla));
    LlenarConsumoDiario(grilla, queso, Dia(-3).toString(Qt::ISODate), Dia(0).toString(Qt::ISODate));
    // Four days, the empty one with its total alone.
    EXPECT_EQ(grilla.rows(), 1 + 7);
    EXPECT_EQ(grilla.TextMatrix(2, 1), QStringLiteral("Total Venta"));
    // Row 5 is day -2's lone total, which has no sales and so shows 0.
    EXPECT_EQ(grilla.TextMatrix(5, 1), QStringLiteral("Total Venta"));
    EXPECT_EQ(grilla.TextMatrix(5, 2), QStringLiteral("0"));
    EXPECT_EQ(grilla.TextMatrix(2, 2), QStringLiteral("0,8"));   // four pizzas of 100 g in blocks of 500 g
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(&grilla, QStringLiteral("inventory"), QStringLiteral("consumo_diario"));
}

INSTANCIAR_MOTORES(ConsumoDiarioPantalla);

} // namespace
