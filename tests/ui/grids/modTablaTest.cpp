/*
 * Tests the grid helpers against a GrillaFlex placed on a shown window: filling it from a
 * Recordset, formatting numbers as text, finding columns by a one-line title, painting, deleting
 * and emptying rows, placing editors over cells, the wheel hook clsMW, and sizes given in twips.
 * Fixture tests build the window in SetUp, and most call Llenar before acting, so the grid has a
 * title row and three records. PersonaGuionada stands in for the person: tests read the last
 * message shown through Ultimo() and its caption through titulos. The format and title-lookup
 * cases run from tables, one expectation per row.
 */
#include "AyudaGrillas.h"
#include "Impresion.h"
#include "PersonaGuionada.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/Tactil.h"
#include "ui/grids/TextValidador.h"
#include "ui/grids/clsMW.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh window and grid, and the grid is owned by forma, so it goes with the
// fixture.
class modTablaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forma.resize(600, 400);
        g = new GrillaFlex(&forma);
        g->setGeometry(20, 30, 500, 300);
        forma.show();
        // Waiting for exposure gives the grid real geometry, which visualRect and the editor
        // placement below depend on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
    }
    void Llenar()
    {
        // The second title holds a line break, the second record has a null name and the third a
        // null value, so the lookup and null cases have something to find.
        Recordset rs = RsDe({QStringLiteral("Codigo"), QStringLiteral("Nombre\r\nProducto"), QStringLiteral("Valor")},
                            {{1, QStringLiteral("Arepa"), 2.5},
                             {2, QVariant(), 3.5},
                             {3, QStringLiteral("Café con leche"), QVariant()}});
        LlenarTablaRecordset(rs, g);
    }
    PersonaGuionada persona;
    QWidget forma;
    GrillaFlex* g = nullptr;
};

TEST_F(modTablaTest, FillsTitlesRowsAndWidthsAndClosesTheRecordset)
{
    Recordset rs = RsDe({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {{1, QStringLiteral("Arepa")}});
    LlenarTablaRecordset(rs, g);
    // Filling closes the recordset, and the grid gets one row per record plus the title row.
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->Cols(), 2);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Nombre"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Arepa"));
    // texts to the left, numbers keep the general alignment (right)
    g->setRow(1);
    g->setCol(1);
    EXPECT_EQ(g->CellAlignment(), 1);
    g->setCol(0);
    EXPECT_EQ(g->CellAlignment(), 9);
    // the standard look: bold centred titles, white title row 800 twips high
    g->setRow(0);
    EXPECT_TRUE(g->CellFontBold());
    EXPECT_EQ(g->CellAlignment(), 4);
    EXPECT_NEAR(g->RowHeight(0), 800, 20);
    // Filling alone already hooks the wheel handler, before any explicit call to EstiloTabla.
    EXPECT_TRUE(clsMW::Enganchada(g));
}

TEST_F(modTablaTest, NullsAndWholeNumbersAndEmptyResults)
{
    Llenar();
    EXPECT_EQ(g->TextMatrix(2, 1), QString());
    // A null shows as an empty text and 2.5 with a decimal comma.
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("2,5"));
    Recordset rs = RsDe({QStringLiteral("Valor")}, {{2.5}, {3.5}, {-2.5}});
    // With the third argument true, values are written as whole numbers with ties to the even one:
    // 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    LlenarTablaRecordset(rs, g, true);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("2"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("4"));
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("-2"));
    // no records: the title row only, the column as wide as its title + 240
    Recordset vacio = RsDe({QStringLiteral("Una columna")}, {});
    LlenarTablaRecordset(vacio, g);
    EXPECT_EQ(g->Rows(), 1);
    // A column with no records still gets its title's width plus 240 twips, so more than 240.
    EXPECT_GT(g->ColWidth(0), 240);
}

TEST(modTablaFormatos, FormatTexts)
{
    struct Caso { double v; const char* formato; const char* esperado; };
    // Zero is empty under "###,###" but "0" under "#,##0", and ties again round to even: 1234567.5
    // to 1.234.568, -1234.5 to -1.234, -1235.5 to -1.236.
    const Caso casos[] = {
        {1234567.5, "###,###,###", "1.234.568"},
        {0, "###,###", ""},
        {0, "#,##0", "0"},
        {1234.5, "0.00", "1234,50"},
        {1234.5, "#,##0.##", "1.234,5"},
        {-1234.5, "#,##0", "-1.234"},
        {-1235.5, "#,##0", "-1.236"},
        {1234.567, "Standard", "1.234,57"},
        {1234.567, "Fixed", "1234,57"},
        {0.125, "Percent", "12,50%"},
        {12345, "Scientific", "1,23E+04"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatoValor(c.v, QString::fromUtf8(c.formato)), QString::fromUtf8(c.esperado)) << c.formato << " " << c.v;
}

TEST_F(modTablaTest, ColumnsAreFoundByTheirOneLineTitle)
{
    Llenar();
    struct Caso { const char* titulo; int esperado; };
    // A title matches with its lines joined and no space, spaces trimmed and case ignored, so
    // "Nombre Producto" does not match; -1 means no column.
    const Caso casos[] = {
        {"Nombre\r\nProducto", 1},
        {"NombreProducto", 1},
        {"  nombreproducto ", 1},
        {"Nombre Producto", -1},
        {"valor", 2},
        {"no existe", -1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ColumnaPorTitulo(QString::fromUtf8(c.titulo), g), c.esperado) << c.titulo;
    // Over a list, the first match ignoring case wins, so "A" at index 1 comes before "a" at 2.
    EXPECT_EQ(ColumnaPorTitulo(QStringLiteral("a"), QStringList{"x", "A", "a"}), 1);
    EXPECT_EQ(TextoTituloColumna(2, g), QStringLiteral("Valor"));
}

TEST_F(modTablaTest, RowsArePaintedDeletedAndEmptied)
{
    Llenar();
    const QColor amarillo(255, 255, 0);
    // With no row given, the last row is painted in every column, and the current cell is left at
    // its last column.
    ColorearFilaTabla(g, amarillo);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 2);
    for (int c = 0; c < 3; ++c) {
        g->setCol(c);
        EXPECT_EQ(g->CellBackColor(), amarillo);
    }
    // deleting moves the texts up; colours stay where they were
    g->setRow(1);
    // Row 3 kept its colour before; the row now at 2 holds its texts but not its colour, and the
    // old last row is gone.
    EliminarFilaTabla(g);
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("2"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("Café con leche"));
    g->setRow(2);
    g->setCol(0);
    EXPECT_EQ(g->CellBackColor(), QColor());
    // the last row current only shrinks the grid
    EliminarFilaTabla(g);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("2"));
    // Emptying keeps the columns but leaves one row whose titles are cleared too.
    VaciarTabla(g);
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(0, 0), QString());
    // a grid with only its titles: the title row is painted
    ColorearFilaTabla(g, amarillo);
    EXPECT_EQ(g->Row(), 0);
}

TEST_F(modTablaTest, EditorsSitOverTheCellButNotOverTheTitleRow)
{
    Llenar();
    auto* caja = new QLineEdit(&forma);
    caja->hide();
    g->setRow(0);
    // The title row being current blocks the editor; the row and column where it sits come from
    // the arguments, as the call with row 3 and column 1 shows.
    EditarCelda(g, caja, 2, 1);
    EXPECT_FALSE(caja->isVisible());   // the title row was current: nothing
    g->setRow(1);
    EditarCelda(g, caja, 3, 1);
    ASSERT_TRUE(caja->isVisible());
    EXPECT_EQ(caja->text(), QStringLiteral("Café con leche"));
    EXPECT_EQ(caja->selectedText(), caja->text());
    const QRect celda = g->visualRect(g->Indice(3, 1));
    const QPoint esquina = g->viewport()->mapTo(&forma, celda.topLeft());
    EXPECT_NEAR(caja->x(), esquina.x(), 2);
    EXPECT_NEAR(caja->y(), esquina.y(), 2);
    EXPECT_NEAR(caja->width(), celda.width(), 2);

    auto* validada = new TextValidador(&forma);
    // A TextValidador gets the cell's text as well: row 1, column 2 holds 2,5.
    EditarCelda(g, validada, 1, 2);
    EXPECT_EQ(validada->Text(), QStringLiteral("2,5"));

    auto* combo = new QComboBox(&forma);
    combo->setEditable(true);
    combo->hide();
    g->setRow(0);
    // The combo's helper has no title-row check, so it shows even with row -1 and row 0 current.
    EditarCeldaCombo(g, combo, -1, 1);
    EXPECT_TRUE(combo->isVisible());   // the combo shows even with the title row current
}

TEST_F(modTablaTest, TheStandardLookTwiceLeavesOneWheelHandlerThatScrollsOneLine)
{
    QVector<QVariantList> filas;
    // Two hundred rows make the vertical bar scroll.
    for (int i = 0; i < 200; ++i)
        filas.push_back({i});
    Recordset rs = RsDe({QStringLiteral("N")}, filas);
    LlenarTablaRecordset(rs, g);
    EstiloTabla(g, 8);
    // Applying the look a second time must not add a second hook child.
    EXPECT_EQ(g->findChildren<clsMW*>().size(), 1);
    QScrollBar* barra = g->verticalScrollBar();
    barra->setValue(10);
    // A wheel event with the given vertical angle delta is sent straight to the viewport; negative
    // goes down.
    auto rueda = [&](int distancia) {
        const QPointF p(50, 100);
        QWheelEvent e(p, g->viewport()->mapToGlobal(p), QPoint(), QPoint(0, distancia), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(g->viewport(), &e);
    };
    const int linea = barra->singleStep();
    // Each event moves one single step, whatever its size: -120 and -30 both move one line.
    rueda(-120);   // towards the person: down one line
    EXPECT_EQ(barra->value(), 10 + linea);
    rueda(-30);    // a small step of a fine wheel is still one line
    EXPECT_EQ(barra->value(), 10 + 2 * linea);
    rueda(120);
    EXPECT_EQ(barra->value(), 10 + linea);
}

TEST_F(modTablaTest, TheWheelRefusesASecondHookAndNoWindow)
{
    clsMW rueda;
    // The same grid cannot be hooked twice by one clsMW; the refusal shows a message with an error
    // caption.
    EXPECT_TRUE(rueda.InitMouseWheel(g));
    EXPECT_FALSE(rueda.InitMouseWheel(g));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Window handle is already subclassed."));
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Error in clsMW.ssc_Subclass"));
    // A null window is refused with its own message.
    EXPECT_FALSE(rueda.InitMouseWheel(nullptr));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Invalid window handle."));
    // a window of another kind is hooked, and nothing moves
    QLineEdit otra(&forma);
    EXPECT_TRUE(rueda.InitMouseWheel(&otra));
    {
        // a hook whose window goes first comes off with it
        auto* efimera = new GrillaFlex(&forma);
        EXPECT_TRUE(rueda.InitMouseWheel(efimera));
        delete efimera;
    }
}

TEST_F(modTablaTest, GridSizesAreTwips)
{
    Llenar();
    g->setColWidth(1, 1500);
    // Widths are set in twips and go through pixels, so the read-back may differ by one pixel's
    // twips.
    EXPECT_NEAR(g->ColWidth(1), 1500, Twips::TwipsPorPixel());
    // A width of zero hides the column.
    g->setColWidth(1, 0);
    EXPECT_EQ(g->ColWidth(1), 0);
    EXPECT_TRUE(g->isColumnHidden(1));
    // Row 9 lies past the four rows and throws ErrorGrilla.
    EXPECT_THROW(g->TextMatrix(9, 0), ErrorGrilla);
    // without a fixed row, row 0 is a data row
    g->setFixedRows(0);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Codigo"));
    EXPECT_EQ(g->rowCount(), 4);
    g->setFixedRows(1);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("Codigo"));
    EXPECT_EQ(g->rowCount(), 3);
}

TEST_F(modTablaTest, TitlesAreNeverCutAndRowsFitAFingertip)
{
    Llenar();
    EstiloTabla(g, 8);
    // A screen's column narrower than its title's longest word is widened to it; the title
    // may still wrap between its words.
    g->setTextMatrix(0, 2, QStringLiteral("Cantidad Pedida"));
    // 300 twips is narrower than "Cantidad" in bold, so the column is widened to the title's
    // minimum width.
    g->setColWidth(2, 300);
    EXPECT_GT(g->AnchoMinimoTitulo(2), Twips::aPx(300));
    EXPECT_GE(g->columnWidth(2), g->AnchoMinimoTitulo(2));
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    EXPECT_GT(g->columnWidth(2), QFontMetrics(negrita).horizontalAdvance(QStringLiteral("Cantidad")));
    // A wide column stays as the screen set it; hidden stays hidden.
    g->setColWidth(1, 3000);
    EXPECT_NEAR(g->ColWidth(1), 3000, Twips::TwipsPorPixel());
    g->setColWidth(0, 0);
    EXPECT_TRUE(g->isColumnHidden(0));
    // No data row is lower than a fingertip, whatever a screen asks; the grid drags.
    g->setRowHeight(1, 120);
    // The title lives in the header, so grid row f is table row f - 1; every data row, including
    // the one asked for at 120 twips, stays at least a fingertip high.
    for (int f = 1; f < g->Rows(); ++f)
        EXPECT_GE(g->rowHeight(f - 1), Tactil::AltoDedo) << f;
    EXPECT_TRUE(Tactil::EsArrastrable(g));
}

TEST_F(modTablaTest, Screenshot)
{
    Llenar();
    // The last argument paints row 2 instead of the last row.
    ColorearFilaTabla(g, QColor(200, 230, 255), 2);
    Capturar(&forma, QStringLiteral("grilla_simple"));
}

} // namespace
