/*
 * Screen test of the inventory-assignment grid in FrmIInv. SetUp names inventory 1 COCINA and
 * inventory 2 BAR, adds two supplies in inventory 1, then shows the form and waits until it is
 * exposed. TearDown destroys the form before the base fixture tears down. The test opens the
 * assignment view, checks which widgets are shown, moves RON to BAR with one click, checks that a
 * click on the name column changes nothing, then leaves for a count.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "inventory/screens/FrmIInv.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

namespace asignacion_pantalla_test {

class AsignacionPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Removing the existing inventory names first leaves exactly these two.
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES ('Inventario1', 'COCINA'), ('Inventario2', 'BAR')"));
        Supply(QStringLiteral("15110001"), QStringLiteral("ARROZ"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("RON"), 1, 0, 1, QStringLiteral("BOTELLA"));
        p = std::make_unique<FrmIInv>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        // The form is destroyed before the base fixture's own teardown runs.
        p.reset();
        PruebaInventario::TearDown();
    }
    std::unique_ptr<FrmIInv> p;
};

TEST_P(AsignacionPantalla, OneClickMovesASupply)
{
    p->AbrirAsignacion();
    GrillaFlex* g = p->mshTablaAsignacionLista;
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(p->mshTablaRegistro->isVisible());
    EXPECT_TRUE(p->lblConfigurando->isVisible());
    EXPECT_FALSE(p->ButtonConfiguracion->isVisible());
    // Inventory columns follow the name column: inventory 1 is column 3 and inventory 2 (BAR) is
    // column 4. XXX marks the inventory each supply row belongs to.
    ASSERT_EQ(g->Cols(), 5);
    EXPECT_EQ(g->TextMatrix(0, 4), QStringLiteral("BAR"));
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("XXX"));

    p->mshTablaAsignacionLista_Click(2, 4);   // RON to the empty BAR
    EXPECT_EQ(Valor(QStringLiteral("SELECT Inventario FROM INSUMOS WHERE Codigo = '15110002'")), QStringLiteral("2"));
    EXPECT_TRUE(g->TextMatrix(2, 3).isEmpty());
    // The mark moves from column 3 to column 4 in the grid as well as in INSUMOS.
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("XXX"));
    p->mshTablaAsignacionLista_Click(1, 1);   // the name column changes nothing
    EXPECT_EQ(Valor(QStringLiteral("SELECT Inventario FROM INSUMOS WHERE Codigo = '15110001'")), QStringLiteral("1"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("asignacion_inventarios"));

    // Leaving for a count shows only that inventory's supplies.
    p->cmbCategorias->setCurrentIndex(1);
    p->VerRegistro();
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(p->Conteo().Filas().size(), 1);
}

INSTANCIAR_MOTORES(AsignacionPantalla);

} // namespace asignacion_pantalla_test
