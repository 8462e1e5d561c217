/*
 * Drives the catalogue blocking screens against a seeded database and checks what they write back.
 * The product screen lists products by category and toggles a block mark per row. It writes the
 * marks to PRODUCTOS when the category filter changes or on Aceptar. Its second tab edits
 * per-category time windows that are stored as BLQ variables. The add-on screen toggles the update
 * mark of recipe lines, and the price-list dialog offers one button per list in use. Each TEST_P
 * runs once per database engine.
 */
#include "AjustesPrueba.h"
#include "CapturasCatalogo.h"
#include "FixtureCatalogo.h"
#include "catalogue/ListaProductosVenta.h"
#include "catalogue/screens/dlgListaPrecio.h"
#include "catalogue/screens/frmBloquearAdicionales.h"
#include "catalogue/screens/frmBloquearProductos.h"
#include "data/DAO_XX0100.h"
#include "data/VariablesEntorno.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Seeds three visible products, two of them named LIMONADA in different categories, plus one NN
// product. CERVEZA starts blocked and COCTELES starts with a stored window.
class PantallaBloqueo : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        Producto(QStringLiteral("12110001"), QStringLiteral("LIMONADA"), 3000, QStringLiteral("BEBIDAS"));
        Producto(QStringLiteral("12110002"), QStringLiteral("LIMONADA"), 3500, QStringLiteral("COCTELES"));
        Producto(QStringLiteral("12110003"), QStringLiteral("CERVEZA"), 5000, QStringLiteral("BEBIDAS"));
        Producto(QStringLiteral("13110001"), QStringLiteral("BOLSA"), 100, QStringLiteral("NN"));
        Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET Bloquear = 1 WHERE CodigoAB = '12110003'"));
        DAO_XX0100().setVariable(QStringLiteral("BLQ COCTELES"), QStringLiteral("22**03"));
    }
    // Counts rows with any nonzero Bloquear, the figure the assertions compare after each write.
    int bloqueados() { return Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS WHERE Bloquear <> 0")); }
};

// Finds a row by category and name together, since a name alone is ambiguous here with two
// LIMONADA. It starts at 1 to skip the header row and returns -1 when nothing matches.
int filaDe(GrillaFlex* g, const QString& categoria, const QString& producto)
{
    for (int f = 1; f < g->Rows(); ++f)
        if (g->TextMatrix(f, 0) == categoria && g->TextMatrix(f, 1) == producto)
            return f;
    return -1;
}

TEST_P(PantallaBloqueo, MarksGoToEachProductByCodeAndWindowsAreKept)
{
    frmBloquearProductos w;
    w.resize(800, 600);
    w.show();
    GrillaFlex* g = w.TablaBloqueoProductos;
    ASSERT_EQ(g->Rows(), 4);   // "NN" never shown
    const int cerveza = filaDe(g, QStringLiteral("BEBIDAS"), QStringLiteral("CERVEZA"));
    // CERVEZA was blocked in SetUp, so it opens marked and in the colour of blocked rows.
    EXPECT_EQ(g->TextMatrix(cerveza, 2), frmBloquearProductos::Bloqueado);
    EXPECT_EQ(g->Celda(cerveza, 0)->background().color(), QColor(224, 224, 224));

    // The two LIMONADA: only the one of COCTELES is blocked.
    const int coctel = filaDe(g, QStringLiteral("COCTELES"), QStringLiteral("LIMONADA"));
    g->setCurrentCell(coctel - 1, 1);
    // Each toggle flips a mark: the COCTELES LIMONADA becomes blocked and CERVEZA unblocked, which
    // repaints the CERVEZA row.
    w.AlternarProducto(coctel);
    w.AlternarProducto(cerveza);
    EXPECT_EQ(g->Celda(cerveza, 1)->background().color(), QColor(192, 255, 192));
    CapturaCatalogo(&w, QStringLiteral("bloquear_productos"));

    // Choosing another category writes the marks first.
    w.Filtrar(QStringLiteral("BEBIDAS"));
    // The switch wrote the marks: only 12110002 is blocked now, and CERVEZA's block is cleared.
    EXPECT_EQ(Valor(QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE Bloquear <> 0")), QStringLiteral("12110002"));
    EXPECT_EQ(bloqueados(), 1);
    // Header plus the two BEBIDAS products.
    ASSERT_EQ(g->Rows(), 3);
    // Marks every listed row, and the button then offers the reverse. These marks reach the table
    // only on Aceptar below.
    w.BloquearTodo();
    EXPECT_EQ(w.cmdTodo->text(), QStringLiteral("Desbloquear Todo"));

    // Windows: the stored one shows enabled; a new one from 00 to 14 enables its row.
    w.tabs->setCurrentIndex(1);
    GrillaFlex* v = w.msgBloqueoCategorias;
    // Header, BEBIDAS and COCTELES. The COCTELES row shows its stored start hour and the X of an
    // enabled window.
    ASSERT_EQ(v->Rows(), 3);
    EXPECT_EQ(v->TextMatrix(2, 0), QStringLiteral("COCTELES"));
    EXPECT_EQ(v->TextMatrix(2, 1), QStringLiteral("22"));
    EXPECT_EQ(v->TextMatrix(2, 3), QStringLiteral("X"));
    w.EditarHora(1, 2);
    EXPECT_TRUE(w.cboHoraBloqueo->isVisible());
    // Choosing an hour hides the combo again. BEBIDAS gets an end of 14, so its window becomes
    // enabled and its row is painted.
    w.ElegirHora(QStringLiteral("14"));
    EXPECT_FALSE(w.cboHoraBloqueo->isVisible());
    EXPECT_EQ(v->TextMatrix(1, 3), QStringLiteral("X"));
    EXPECT_EQ(v->Celda(1, 0)->background().color(), QColor(0, 255, 0));
    w.EditarHora(2, 1);
    // Setting COCTELES to 00 to 00 clears its X: a window with equal ends is not enabled, and its
    // variable is saved empty below.
    w.ElegirHora(QStringLiteral("00"));
    w.EditarHora(2, 2);
    w.ElegirHora(QStringLiteral("00"));
    EXPECT_TRUE(v->TextMatrix(2, 3).isEmpty());
    CapturaCatalogo(&w, QStringLiteral("bloquear_categorias"));

    w.Aceptar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso completo"));
    EXPECT_EQ(bloqueados(), 3);   // both BEBIDAS blocked, the COCTELES one kept
    DAO_XX0100 ajustes;
    // BEBIDAS stored its start 00 and the chosen end 14 in this form.
    EXPECT_EQ(ajustes.getVariable(QStringLiteral("BLQ BEBIDAS")), QStringLiteral("00**14"));
    EXPECT_TRUE(ajustes.getVariable(QStringLiteral("BLQ COCTELES")).isEmpty());
}

TEST_P(PantallaBloqueo, AddOnsAreToggledAndWrittenOnGrabar)
{
    // Three RZS lines: 15110001 marked B, and 15110002 under two products. The grid has one row
    // per supply, so 15110002's two lines share row 2.
    Linea(QStringLiteral("13110009"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("B"));
    Linea(QStringLiteral("13110009"), QStringLiteral("15110002"), 1, QStringLiteral("VARIABLE 1"));
    Linea(QStringLiteral("13110008"), QStringLiteral("15110002"), 1, QStringLiteral("FIJO"));
    frmBloquearAdicionales w;
    w.show();
    ASSERT_EQ(w.msgAdicionales->Rows(), 3);
    // Row 1 is the B-marked supply: it reads Si and is painted red.
    EXPECT_EQ(w.msgAdicionales->TextMatrix(1, 2), QStringLiteral("Si"));
    EXPECT_EQ(w.msgAdicionales->Celda(1, 1)->background().color(), QColor(255, 0, 0));
    // Each toggle flips a row: 15110001 loses its B and 15110002 gains it.
    w.Alternar(1);
    w.Alternar(2);
    CapturaCatalogo(&w, QStringLiteral("bloquear_adicionales"));
    w.Grabar();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Actualiza FROM RZS WHERE IdInsumo = '15110001'")), QStringLiteral("X"));
    // The toggle reached both lines of 15110002, the FIJO one included.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE IdInsumo = '15110002' AND Actualiza = 'B'")), 2);
}

INSTANCIAR_MOTORES(PantallaBloqueo);

TEST(ListaPrecio, OneButtonPerListInUseAndTheChoiceReadAfterClosing)
{
    // Two lists besides the base make three buttons, although six names are configured.
    CuantasListasPrecio = 2;
    FijarAjuste([&](Ajustes& a) { a.precios.NombresListasPrecio = {QStringLiteral("Precio Base"), QStringLiteral("Mayorista"), QStringLiteral("Empleados"),
                           QString(), QString(), QString()}; });
    dlgListaPrecio w;
    w.show();
    EXPECT_EQ(w.mtzListaPrecios->NumeroElementos(), 3);
    EXPECT_EQ(w.mtzListaPrecios->Caption(1), QStringLiteral("Mayorista"));
    EXPECT_EQ(w.listaPrecio, 0);
    CapturaCatalogo(&w, QStringLiteral("lista_precio"));
    // Clicking the third button both sets the choice and accepts the dialog.
    QTest::mouseClick(w.mtzListaPrecios->Elemento(2), Qt::LeftButton);
    EXPECT_EQ(w.listaPrecio, 2);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    w.show();   // the same window opened again starts at the base list
    EXPECT_EQ(w.listaPrecio, 0);
    // Restored because the count lives outside the test and would carry into later tests.
    CuantasListasPrecio = 0;
}

}
