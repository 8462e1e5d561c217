/*
 * Tests the production dialog: a product made in the house is searched, entered line by line with
 * its quantity, and registered. The fixture seeds one in-process product, one raw material and one
 * open production row of 3 units, so the consult grid has data and the row count in PRODUCCION
 * starts at 1. A line whose quantity is not confirmed blocks the register with a message that
 * names it. A complete register adds one row per line and closes the dialog. A second fixture with
 * no supplies checks that a search over an empty list leaves the dialog open and stores nothing.
 */
#include "data/Runtime.h"
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "inventory/screens/DialogProduccion.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace produccion_pantalla_test {

class ProduccionPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Only SALSA DE LA CASA carries the "Producto en Proceso" type; HARINA is left without it
        // and must not be offered.
        Supply(QStringLiteral("16110001"), QStringLiteral("SALSA DE LA CASA"), 1, 1500, 0, QStringLiteral("UNIDAD"), QString(),
               QStringLiteral("Producto en Proceso"));
        Supply(QStringLiteral("16110002"), QStringLiteral("HARINA"), 1, 800, 1, QStringLiteral("UNIDAD"));
        // An open production of 3 units of the sauce, dated on the working date, which the consult
        // grid shows as "3,00".
        Conn().comando(QStringLiteral("INSERT INTO PRODUCCION (IdProducto, Nombre, Cantidad, Ubase, Costo, Usuario, Fecha, Hora, Lote, "
                                      "Concepto, Estado) VALUES ('16110001', 'SALSA DE LA CASA', 3, 1, 4500, 'PRUEBA', ?, '08:00:00', "
                                      "'No definido', 'Produccion', 'Abierto')"),
                       {FechaTrabajo()});
        p = std::make_unique<DialogProduccion>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        p.reset();
        PruebaInventario::TearDown();
    }
    std::unique_ptr<DialogProduccion> p;
};

TEST_P(ProduccionPantalla, EnterRowsAndRegister)
{
    // Only what is made in the house is offered: raw materials are not.
    p->TextNombreInsumo->setText(QStringLiteral("A"));
    p->TextNombreInsumo->Buscar();
    // Both names contain "A", but only the in-process product is returned.
    EXPECT_EQ(p->TextNombreInsumo->NumeroResultados(), 1);
    ASSERT_EQ(p->fgrConsulta->rows(), 2);
    EXPECT_EQ(p->fgrConsulta->TextMatrix(1, 1), QStringLiteral("SALSA DE LA CASA"));
    EXPECT_EQ(p->fgrConsulta->TextMatrix(1, 2), QStringLiteral("3,00"));

    // Clicking row 1 of the entry grid opens the name search box over it.
    p->MSFlexGrid_Click(1);
    EXPECT_TRUE(p->TextNombreInsumo->isVisible());
    // The chosen option carries code, name, unit and cost, in that order.
    p->TextNombreInsumo_SelectOption({QStringLiteral("16110001"), QStringLiteral("SALSA DE LA CASA"), QStringLiteral("UNIDAD"),
                                      QStringLiteral("1500")});
    // Choosing closes the name box and opens the quantity box.
    EXPECT_FALSE(p->TextNombreInsumo->isVisible());
    EXPECT_TRUE(p->TextCantidad->isVisible());
    QTest::keyClicks(p->TextCantidad->Entrada(), QStringLiteral("2.5"));
    QTest::keyClick(p->TextCantidad->Entrada(), Qt::Key_Return);
    // The quantity as typed, read as the number it writes.
    EXPECT_EQ(p->MSFlexGrid->TextMatrix(1, 2), QStringLiteral("2.5"));
    EXPECT_EQ(NumeroDeTexto(p->MSFlexGrid->TextMatrix(1, 2)), 2.5);
    // Three rows: the header, the filled line and a new empty line.
    EXPECT_EQ(p->MSFlexGrid->Rows(), 3);
    // A second row left without its quantity confirmed is named and nothing is stored.
    p->MSFlexGrid_Click(2);
    p->TextNombreInsumo_SelectOption({QStringLiteral("16110001"), QStringLiteral("SALSA DE LA CASA"), QStringLiteral("UNIDAD"),
                                      QStringLiteral("1500")});
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("produccion_registro"));
    // Row 2 has a product but no confirmed quantity, so the message ends with that product's name
    // and the open production row stays the only one.
    p->ButtonGrabar_Click();
    EXPECT_TRUE(persona.Ultimo().endsWith(QStringLiteral(":\nSALSA DE LA CASA")));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCCION")), 1);
    EXPECT_TRUE(p->isVisible());

    p->MSFlexGrid_Click(2);
    p->TextNombreInsumo_SelectOption({QStringLiteral("16110001"), QStringLiteral("SALSA DE LA CASA"), QStringLiteral("UNIDAD"),
                                      QStringLiteral("1500")});
    QTest::keyClicks(p->TextCantidad->Entrada(), QStringLiteral("1"));
    QTest::keyClick(p->TextCantidad->Entrada(), Qt::Key_Return);
    // With the quantity confirmed the grid grows to four rows: header, two lines and the empty
    // one.
    EXPECT_EQ(p->MSFlexGrid->Rows(), 4);
    // The second tab is the consult view, opened for the screenshot.
    p->SSTab->setCurrentIndex(1);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("produccion_consulta"));
    p->ButtonGrabar_Click();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro completo"));
    // Three rows: the seeded one plus the two lines just registered.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCCION")), 3);
    // A complete register closes the dialog.
    EXPECT_FALSE(p->isVisible());
}

INSTANCIAR_MOTORES(ProduccionPantalla);

// Nothing is made in the house yet: typing a name in the empty "Nombre" cell searches an empty
// list and the window stays usable.
class ProduccionSinInsumos : public PruebaInventario {};

TEST_P(ProduccionSinInsumos, TypingANameOverAnEmptyListKeepsTheWindow)
{
    DialogProduccion p;
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    p.MSFlexGrid_Click(1);
    ASSERT_TRUE(p.TextNombreInsumo->isVisible());
    // The suggestion table is empty before anything is typed.
    ASSERT_EQ(p.TextNombreInsumo->Tabla2()->rowCount(), 0);
    p.TextNombreInsumo->TextBuscar()->setFocus();
    QTest::keyClicks(p.TextNombreInsumo->TextBuscar(), QStringLiteral("salsa"));
    // Waits up to 2000 ms for the search timer to stop, so that the typed text has been searched
    // before the count is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.TextNombreInsumo->Temporizador()->isActive(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(p.TextNombreInsumo->NumeroResultados(), 0);
    // Enter over no results must neither choose anything nor close the dialog.
    QTest::keyClick(p.TextNombreInsumo->TextBuscar(), Qt::Key_Return);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.MSFlexGrid->TextMatrix(1, 0), QString());   // nothing was chosen
    p.ButtonGrabar_Click();
    // Registering a grid with no line stores nothing.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCCION")), 0);
}

INSTANCIAR_MOTORES(ProduccionSinInsumos);

} // namespace produccion_pantalla_test
