/*
 * Tests dlgModificarFormulacion, which edits supply quantities for a product on a pending order
 * line under mode 3. The fixture creates three supplies, a product whose recipe has 0,25 kg of
 * LOMO DE RES, and a pending line marked EstadoServer 'X'. The dialog gets that product and line.
 * escribir picks a supply's row and types into the grid's entry. Saving must store every typed
 * quantity and clear the mark, while closing stores nothing.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "orders/screens/dlgModificarFormulacion.h"
#include "parties/screens/DialogosVecinos.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

namespace modificar_formulacion_pantalla_test {

class ModificarFormulacionPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 3; });
        Supply(QStringLiteral("15110001"), QStringLiteral("LOMO DE RES"), 1, 30000, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("PAPA CRIOLLA"), 1, 4000, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110003"), QStringLiteral("ACEITE DE GIRASOL"), 1, 12000, 1, QStringLiteral("LITRO"));
        // These supplies show 'BOLSA' as their reference.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = Costo, Empaque = 'BOLSA' WHERE Codigo LIKE '1511%'"));
        Producto(QStringLiteral("13110001"), QStringLiteral("PUNTA DE ANCA"), 38000);
        Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 0.25);
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Estado, Concepto, EstadoServer) "
                                      "VALUES ('5', 'PUNTA DE ANCA', '13110001', -1, 38000, 'Pendiente', 'Ventas', 'X')"));
        d = std::make_unique<dlgModificarFormulacion>();
        d->CodigoProducto = QStringLiteral("13110001");
        // The line just inserted has the highest IDCOMANDA.
        d->idcomanda = Valor(QStringLiteral("SELECT MAX(IDCOMANDA) FROM COMANDAS"));
    }
    void TearDown() override
    {
        // The dialog is destroyed before the mode is reset and the base fixture is torn down.
        d.reset();
        FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
        PruebaInventario::TearDown();
    }
    // Types a quantity on the row showing the supply, as a finger and the keypad would.
    void escribir(const QString& nombre, const QString& teclas)
    {
        FlexGridReport* g = d->msgFormulacion;
        // Row 0 is the heading, so the search starts at row 1.
        for (int f = 1; f < g->rows(); ++f)
            if (g->TextMatrix(f, QStringLiteral("Nombre")) == nombre) {
                g->setRow(f);
                d->msgFormulacion_SelectRow();
                QLineEdit* caja = g->TextPivote()->Entrada();
                ASSERT_TRUE(caja->isVisible());
                QTest::keyClicks(caja, teclas);
                QTest::keyClick(caja, Qt::Key_Return);
                return;
            }
        // Fails if no visible row has that name, for example when a filter hides it.
        FAIL() << qPrintable(nombre);
    }
    std::unique_ptr<dlgModificarFormulacion> d;
};

TEST_P(ModificarFormulacionPantalla, QuantitiesTypedAreStoredEvenWhenFilteredOut)
{
    EXPECT_TRUE(DialogosVecinos::Instancia().ModificarFormulacion);   // the pending board opens it
    ASSERT_TRUE(d->Cargar());
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    FlexGridReport* g = d->msgFormulacion;
    // The heading plus one row for each of the three supplies.
    ASSERT_EQ(g->rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("Nombre")), QStringLiteral("ACEITE DE GIRASOL"));
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("Referencia")), QStringLiteral("BOLSA"));
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("Cantidad")), QStringLiteral("0"));
    // Letters and a minus are not taken; a point stays and reads as the decimal comma.
    escribir(QStringLiteral("LOMO DE RES"), QStringLiteral("-a2.5"));
    escribir(QStringLiteral("ACEITE DE GIRASOL"), QStringLiteral("0,1"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(d.get(), QStringLiteral("inventory"), QStringLiteral("formulacion"));
    // The filter hides the oil: it is stored all the same.
    g->Filtrar(QStringLiteral("LOMO"), QStringLiteral("Nombre"));
    ASSERT_EQ(g->rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("Cantidad")), QStringLiteral("2.5"));   // as typed; read as 2,5
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(d.get(), QStringLiteral("inventory"), QStringLiteral("formulacion_filtrada"));
    // The first answer, "no", keeps the dialog open without saving; the second confirms.
    persona.respuestas = {false, true};
    d->cmdGrabar->Click();
    EXPECT_TRUE(d->isVisible());   // "no" leaves it open
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 0);
    d->cmdGrabar->Click();
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    EXPECT_FALSE(d->isVisible());
    // 0,625 equals the 2,5 typed times the recipe's 0,25. The oil, which has no recipe line, is
    // stored as typed.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT CANTIDAD FROM ACOMPANAMIENTOS WHERE CODINSUMO = '15110001'")).toDouble(), 0.625);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT CANTIDAD FROM ACOMPANAMIENTOS WHERE CODINSUMO = '15110003'")).toDouble(), 0.1);
    // Saving clears the line's 'X' mark.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE EstadoServer = 'X'")), 0);
}

TEST_P(ModificarFormulacionPantalla, LeavingStoresNothingAndAProductWithoutSuppliesIsRefused)
{
    ASSERT_TRUE(d->Cargar());
    d->show();
    escribir(QStringLiteral("PAPA CRIOLLA"), QStringLiteral("3"));
    // Closing rejects the dialog, stores nothing and leaves the mark.
    d->cmdCerrar->Click();
    EXPECT_EQ(d->result(), int(QDialog::Rejected));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE EstadoServer = 'X'")), 1);
    // Outside mode 3 the plate has no variable lines.
    FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    // Under mode 0, Cargar fails and explains why.
    dlgModificarFormulacion otro;
    otro.CodigoProducto = QStringLiteral("13110001");
    EXPECT_FALSE(otro.Cargar());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El producto no registra modificaciones para la formulacion"));
}

INSTANCIAR_MOTORES(ModificarFormulacionPantalla);

} // namespace modificar_formulacion_pantalla_test
