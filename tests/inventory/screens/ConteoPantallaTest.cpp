/*
 * Screen test of counting an inventory in FrmIInv. SetUp seeds three supplies in inventory 2, with
 * last counts recorded both in INSUMOS and in history. The first test selects the inventory, types
 * counts row by row, checks the colours, difference and date shown, then saves, prints and checks
 * the stored movements. The second checks that a header click sorts descending first and a second
 * click reverses the order. Screenshots are saved only on SQLite.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "inventory/screens/FrmIInv.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace {

// Inventory 2 "BAR" (inventory 1 unnamed): ACEITE counted long ago, HARINA counted for the day,
// SAL never counted.
class ConteoPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
        // Inventory 1 gets an empty description, so that it is left out of the category combo.
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES ('Inventario1', ''), ('Inventario2', 'BAR')"));
        Supply(QStringLiteral("15110001"), QStringLiteral("ACEITE"), 1, 0, 2, QStringLiteral("LITRO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("HARINA"), 1, 0, 2, QStringLiteral("GRAMOS"));
        Supply(QStringLiteral("15110003"), QStringLiteral("SAL"), 1, 0, 2);
        // The last count is set in INSUMOS (quantity and date) and as a history entry, so both
        // sources agree.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvC = 3, UInvF = ? WHERE Codigo = '15110001'"), {Dia(-45)});
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 3, Dia(-45));
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvC = 8, UInvF = ? WHERE Codigo = '15110002'"), {Dia(-1)});
        Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 8, Dia(-1));
        // Raw pointer owned by the fixture and deleted in TearDown, before the base teardown.
        f = new FrmIInv;
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    void TearDown() override
    {
        delete f;
        PruebaInventario::TearDown();
    }
    // Background of a row's name cell; the tests read from it whether and when the row was
    // counted.
    QColor fondo(int fila) const { return f->mshTablaRegistro->Celda(fila, 1)->background().color(); }
    // Records the messages the form shows and answers questions from its respuestas list.
    PersonaGuionada persona;
    FrmIInv* f = nullptr;
};

TEST_P(ConteoPantalla, CountsTypedRowByRowAreSaved)
{
    ASSERT_EQ(f->cmbCategorias->count(), 1);   // the unnamed inventory is not offered
    EXPECT_FALSE(f->ButtonGrabar->isVisible());
    // Asking to view the count before choosing an inventory only shows an information message.
    f->VerRegistro();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Seleccione una categoria de invantario"));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);

    f->cmbCategorias->setCurrentIndex(0);
    QTest::keyClick(f->cmbCategorias, Qt::Key_Return);
    // One header row plus the three supplies.
    ASSERT_EQ(f->mshTablaRegistro->Rows(), 4);
    EXPECT_TRUE(f->ButtonGrabar->isVisible());
    EXPECT_FALSE(f->pgrProcesoGuardado->isVisible());
    EXPECT_EQ(f->mshTablaRegistro->TextMatrix(1, 1), QStringLiteral("ACEITE"));
    EXPECT_EQ(fondo(1), QColor(255, 255, 0));
    // ACEITE, last counted 45 days ago, is yellow; HARINA, counted yesterday, is light red.
    EXPECT_EQ(fondo(2), QColor(255, 128, 128));
    EXPECT_EQ(f->mshTablaRegistro->TextMatrix(2, 3), QStringLiteral("8"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(f, QStringLiteral("inventory"), QStringLiteral("conteo_cargado"));

    // Typing: what is typed stays as typed (a lone point read as the decimal one), a letter is
    // refused with the rule of number boxes, Enter commits and moves on.
    f->EditarFila(1);
    ASSERT_TRUE(f->txtPivote->isVisible());
    QTest::keyClicks(f->txtPivote, QStringLiteral("2x.5"));
    EXPECT_EQ(f->txtPivote->text(), QStringLiteral("2.5"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Aquí van solo cifras: los dígitos, el punto de los miles y la coma decimal."));
    QTest::keyClick(f->txtPivote, Qt::Key_Return);
    // Enter writes the typed text into the count column as typed.
    EXPECT_EQ(f->mshTablaRegistro->TextMatrix(1, 4), QStringLiteral("2.5"));
    // Before it is saved, the count shows the balance it is held against and what it finds,
    // under the day it will be dated.
    EXPECT_EQ(f->mshTablaRegistro->TextMatrix(1, 5), QStringLiteral("3"));
    // The difference is the count minus the balance, 2.5 − 3 = −0.5, shown with a decimal comma
    // and two places.
    EXPECT_EQ(f->mshTablaRegistro->TextMatrix(1, 6), QStringLiteral("-0,50"));
    EXPECT_EQ(f->lblDia->text(), QStringLiteral("Conteo al cierre del ") + Dia(-1).toString(QStringLiteral("dd/MM/yyyy")));
    if (GetParam() == Motor::SQLite)
        for (const int ancho : {1366, 1024}) {
            f->resize(ancho, 768);
            QApplication::processEvents();
            GuardarCaptura(f, QStringLiteral("inventory"), QStringLiteral("conteo_diferencia_%1").arg(ancho));
        }
    EXPECT_EQ(fondo(1), QColor(255, 128, 128));
    // After Enter the cursor is on the next row with the editor still open.
    EXPECT_EQ(f->mshTablaRegistro->Row(), 2);
    QTest::keyClick(f->txtPivote, Qt::Key_Down);   // an empty editor just moves down
    EXPECT_EQ(f->mshTablaRegistro->Row(), 3);
    EXPECT_EQ(fondo(2), QColor(255, 128, 128));    // left behind, a row counted for the day stays so
    QTest::keyClicks(f->txtPivote, QStringLiteral("4"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(f, QStringLiteral("inventory"), QStringLiteral("conteo_editando"));
    QTest::keyClick(f->txtPivote, Qt::Key_Down);   // on the last row a commit closes the editor
    EXPECT_FALSE(f->txtPivote->isVisible());
    // SAL's count of 4 was committed by the Down key on the last row.
    EXPECT_EQ(f->mshTablaRegistro->TextMatrix(3, 4), QStringLiteral("4"));

    // Saved, it asks whether to print: yes prints the inventory's counts.
    ImpresorasPrueba impresoras;
    // One scripted "yes", for the print question asked after saving.
    persona.respuestas = {true};
    f->Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El Registro de Inventario ha Finalizado \r\n ¿Desea Imprimir el Registro?"));
    ASSERT_EQ(impresoras.Documentos().size(), 1);
    EXPECT_TRUE(impresoras.Documentos().first().Texto().contains(QStringLiteral("ACEITE                    2,5"))) << impresoras.Documentos().first().Texto().toStdString();
    EXPECT_FALSE(f->isVisible());
    auto conteos = [this](const QString& codigo) {
        return Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = ? AND Concepto = 'Registro Inventario' AND Fecha = ?"),
                      {codigo, Dia(-1)});
    };
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = '15110001' AND Concepto = 'Sobrante' AND Cantidad = 0.5")), 0);
    // The −0.5 difference is stored as a Faltante of 0.5, not as a Sobrante.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = '15110001' AND Concepto = 'Faltante' AND Cantidad = 0.5")), 1);
    // HARINA, skipped without typing, still has just the one count dated yesterday from SetUp.
    EXPECT_EQ(conteos(QStringLiteral("15110002")), 1);
    EXPECT_EQ(conteos(QStringLiteral("15110003")), 1);
}

TEST_P(ConteoPantalla, HeaderSortsDescendingFirst)
{
    f->cmbCategorias->setCurrentIndex(0);
    f->VerRegistro();
    // With SAL first, the first click sorts names descending: SAL, HARINA, ACEITE, leaving ACEITE
    // in row 3.
    f->OrdenarPor(1);
    EXPECT_EQ(f->mshTablaRegistro->TextMatrix(1, 1), QStringLiteral("SAL"));
    EXPECT_EQ(fondo(3), QColor(255, 255, 0));
    f->OrdenarPor(1);
    EXPECT_EQ(f->mshTablaRegistro->TextMatrix(1, 1), QStringLiteral("ACEITE"));
}

INSTANCIAR_MOTORES(ConteoPantalla);

} // namespace
