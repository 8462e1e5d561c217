/*
 * Checks the sold-units dialog against each database engine. SetUp stores three sales rows, kept
 * negative, and two purchase and expense rows in RVENT, then shows the dialog. The tests read the
 * result grid, pick entries in the combos and click the buttons, as a user would. On SQLite they
 * also save a screenshot of the dialog.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "ledger/screens/DialogUnidadesVendidas.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace unidades_vendidas_pantalla_test {

class UnidadesVendidasPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // The five placeholders take, in order, the working date, the day before, a month before,
        // and the working date twice more for the purchase rows.
        const QDate d = FechaTrabajo();
        // Units sold stored negative, as the close writes them.
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, CodigoC) VALUES "
                                      "('Ventas', 'AREPA DE CHOCLO', -3, 15000, ?, ''), ('Ventas', 'CAFE', -2, 6000, ?, ''), "
                                      "('Ventas', 'CAFE', -5, 15000, ?, ''), ('Compras y Gastos', 'HARINA', 10, 30000, ?, '143010001'), "
                                      "('Compras y Gastos', 'ASEO', 1, 45000, ?, '519530001')"),
                       {d, d.addDays(-1), d.addMonths(-1), d, d});
        // The dialog is built after the rows are stored, because the first test reads the grid at
        // once and clicks nothing before it.
        p = std::make_unique<DialogUnidadesVendidas>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        // The dialog is destroyed before the base fixture's teardown runs.
        p.reset();
        PruebaInventario::TearDown();
    }
    // Row 0 of the grid holds the column titles. This reads it across every column.
    QStringList titulos()
    {
        QStringList r;
        for (int c = 0; c < p->TablaResultado->Cols(); ++c)
            r << p->TablaResultado->TextMatrix(0, c);
        return r;
    }
    std::unique_ptr<DialogUnidadesVendidas> p;
};

TEST_P(UnidadesVendidasPantalla, OpensOnTheWorkingMonthAndTodosGivesTheYearByMonths)
{
    FlexGridReport* g = p->TablaResultado;
    ASSERT_EQ(g->rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("AREPA DE CHOCLO"));
    EXPECT_EQ(p->cboMesVentas->currentIndex(), FechaTrabajo().month() - 1);
    EXPECT_EQ(p->cboMesVentas->count(), 13);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("unidades_vendidas"));
    p->cboMesVentas->setCurrentIndex(12);
    p->ButtonConsultarVentas->Click();
    // There are two leading columns, then one column per month, which puts "Ene" at index 2.
    ASSERT_EQ(titulos().size(), 14);
    EXPECT_EQ(titulos().at(2), QStringLiteral("Ene"));
    // The 7 is the two CAFE rows stored as -2 and -5, shown as positive units.
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("7"));   // CAFE over the year
    p->btnVerValores->Click();
    // The same cell now shows value rather than units: 6000 + 15000.
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("21.000,00"));
    QString titulo;
    // The dialog fills the title through the reference the signal passes.
    emit g->SolicitudExportar(titulo);
    EXPECT_EQ(titulo, QStringLiteral("Ventas registradas mes Todos de %1 ").arg(FechaTrabajo().year()));
}

TEST_P(UnidadesVendidasPantalla, PurchasesAndWhatIsRefused)
{
    FlexGridReport* g = p->TablaResultado;
    // No filter chosen: nothing happens.
    p->cmdCyGCantidades->Click();
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("AREPA DE CHOCLO"));
    p->cboFiltroInsumo->setCurrentIndex(2);
    p->cmbMesCompras->setCurrentIndex(12);
    p->cmdCyGValores->Click();
    EXPECT_EQ(titulos().mid(0, 4), (QStringList{"NombreProducto", "Tipo", "total", "Ene"}));
    ASSERT_EQ(g->rows(), 3);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("unidades_compras"));
    // A year that is no year, and no month for sales: a message, the grid as it was.
    p->txtAnoCompras->setText(QString());
    p->cmdCyGCantidades->Click();
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("El año")));
    // "Gasto" in the Tipo column shows the grid was left as the purchase query drew it.
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Gasto"));
    // Index -1 clears the month selection.
    p->cboMesVentas->setCurrentIndex(-1);
    p->ButtonConsultarVentas->Click();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar un mes para la consulta"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Gasto"));
}

INSTANCIAR_MOTORES(UnidadesVendidasPantalla);

} // namespace unidades_vendidas_pantalla_test
