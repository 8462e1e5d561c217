/*
 * Checks the supply-movement dialog, which lists one supply's movements between two dates. Six
 * movements of HARINA are seeded over four days, from three days back to the working date. The
 * test reads the list the dialog shows when it opens and then queries a three-day range. It checks
 * which concepts appear, a column width, the export file name built from the dates, and the empty
 * result when the dates are reversed.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "inventory/screens/DialogDtllMovInsumo.h"
#include "ui/grids/FlexGridReport.h"

#include <QDateEdit>
#include <QTest>
#include <memory>

namespace dtll_mov_insumo_test {

// Seeds one supply with dated movements and opens the dialog; each test gets its own dialog,
// released before the fixture tears down.
class ListaMovimientos : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 0, 1, QStringLiteral("KILO"));
        // A count and a shortage on the same day, then a purchase and a surplus, then sales on the
        // day before and on the working date itself.
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 10, Dia(-3));
        Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 1, Dia(-3));
        Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 25, Dia(-2), 2000, QStringLiteral("Compra Insumos"));
        Historia(QStringLiteral("15110001"), QStringLiteral("Sobrante"), 2, Dia(-2));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -4.5, Dia(-1));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -1, Dia(0));
        // Built after the movements exist, since its first query runs when it opens.
        p = std::make_unique<DialogDtllMovInsumo>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        p.reset();
        PruebaInventario::TearDown();
    }
    std::unique_ptr<DialogDtllMovInsumo> p;
};

TEST_P(ListaMovimientos, RangeWithoutDifferencesAndExportTitle)
{
    // Opens on the working date: its one movement, with the grid's own widths.
    ASSERT_EQ(p->fgrListaMov->rows(), 2);
    // Only the sale dated Dia(0) falls on the working date.
    EXPECT_EQ(p->fgrListaMov->TextMatrix(1, 2), QStringLiteral("Producto Vendido"));

    p->dtpFechaInicial->setDate(Dia(-3));
    p->dtpFechaFinal->setDate(Dia(-1));
    // The query uses both date pickers; the range covers days -3 to -1.
    p->ConsultarMovimientos();
    // The header and three rows: the Faltante and Sobrante movements in the range do not appear,
    // and neither does the sale on Dia(0).
    ASSERT_EQ(p->fgrListaMov->rows(), 4);
    EXPECT_EQ(p->fgrListaMov->TextMatrix(1, 2), QStringLiteral("Registro Inventario"));
    EXPECT_EQ(p->fgrListaMov->TextMatrix(2, 2), QStringLiteral("Compra"));
    EXPECT_EQ(p->fgrListaMov->TextMatrix(3, 2), QStringLiteral("Producto Vendido"));
    // Widths are read by column caption, in the grid's own units.
    EXPECT_EQ(p->fgrListaMov->ColWidth("Usuario"), 3000);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("movimiento_insumos"));

    QString titulo;
    emit p->fgrListaMov->SolicitudExportar(titulo);
    // The export title is stored in NombreArchivo, with both dates written as dd/MM/yyyy.
    EXPECT_EQ(p->fgrListaMov->NombreArchivo, QStringLiteral("Movimiento insumos de %1 a %2")
                                                 .arg(Dia(-3).toString(QStringLiteral("dd/MM/yyyy")), Dia(-1).toString(QStringLiteral("dd/MM/yyyy"))));

    // Dates the wrong way round: an empty list, no message.
    p->dtpFechaInicial->setDate(Dia(0));
    p->dtpFechaFinal->setDate(Dia(-3));
    p->ConsultarMovimientos();
    // A start date after the end date gives the header row alone.
    EXPECT_EQ(p->fgrListaMov->rows(), 1);
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

INSTANCIAR_MOTORES(ListaMovimientos);

} // namespace dtll_mov_insumo_test
