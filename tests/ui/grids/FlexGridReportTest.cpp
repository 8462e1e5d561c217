/*
 * Tests for the report grid: loading a recordset, the split between the visible grid and its full
 * copy, filtering, editing, deleting, sorting, colouring, copying and exporting to a workbook,
 * plus the number-to-text and text-width helpers the grid relies on. Before each test, the fixture
 * shows a 700 x 400 grid and loads a five-product sample. Many checks read both sides: the visible
 * grid through TextMatrix and Modelo()->…Visible, and the full copy through ValorAuxiliar and
 * Modelo()->…Completo. Filters, edits and deletions must keep these two consistent. The persona
 * collects the messages and titles the grid shows and supplies scripted answers to its questions;
 * exported files are read back with XlsxPrueba.
 */
#include "AjustesPrueba.h"
#include "AyudaGrillas.h"
#include "Impresion.h"
#include "PersonaGuionada.h"
#include "XlsxPrueba.h"
#include "data/VariablesEntorno.h"
#include "data/Utilidades.h"
#include "data/RutaPrograma.h"
#include "export/CarpetaExportacion.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/MedidorTexto.h"
#include "ui/grids/TextValidador.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace {

// Five products, each giving the grid a case to tell apart: a null tick column (102), an
// upper-case "(V)" (104), a tick with a leading space (105) and a price with decimals (18000.5).
Recordset Muestra()
{
    return RsDe({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Precio"), QStringLiteral("Lo Vendo")},
                {
                    {101, QStringLiteral("Pollo entero asado"), 25000.0, QStringLiteral("(v)")},
                    {102, QStringLiteral("Asado de pollo"), 18000.5, QVariant()},
                    {103, QStringLiteral("Arroz con pollo"), 12000.0, QStringLiteral("(v)")},
                    {104, QStringLiteral("Abc jugo"), 3500.0, QStringLiteral("(V)")},
                    {105, QStringLiteral("Pollo asado mitad"), 14000.0, QStringLiteral(" (v)")},
                });
}

class FlexGridReportTest : public ::testing::Test {
protected:
    // The window is shown and exposed before loading, so the view has real geometry when Pulsar
    // asks for cell rectangles.
    void SetUp() override
    {
        g.resize(700, 400);
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
        Recordset rs = Muestra();
        g.CargarTabla(rs);
    }
    // Clicks a visible data row (grid numbering) in a column.
    void Pulsar(int fila, int col)
    {
        QTableView* t = g.TablaConsulta();
        // The view's rows start one below grid numbering: Pulsar(2, 1) clicks view row 1, and the
        // grid then reports row() == 2.
        const QRect r = t->visualRect(g.Modelo()->index(fila - 1, col));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Declared before g, so the persona is built before the grid and destroyed after it.
    PersonaGuionada persona;
    FlexGridReport g;
};

// A number is written as printf's "%.15g" writes it, with a decimal comma and "E": whole numbers,
// decimals, numbers near the limits of the fixed form, very large and very small ones, negatives,
// and many drawn at random from every range.
TEST(TextoDeValorTest, ADoubleReadsAsFifteenSignificantDigits)
{
    // The expected text: printf's "%.15g", then the decimal point turned into a comma and the
    // exponent letter upper-cased.
    const auto esperado = [](double d) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return QString::fromLatin1(buf).replace(QLatin1Char('.'), QLatin1Char(',')).replace(QLatin1Char('e'), QLatin1Char('E'));
    };
    // Hand-picked values around the 15-digit limit and 1e15, the smallest subnormal, the smallest
    // normal and the largest double.
    QList<double> casos{1012.5, -0.5, 0.1, 1.0 / 3, 2.0 / 3, 1e-4, 1.5e-5, 0.000123, 123456789012345.6, 99999999999999.95,
                        999999999999999.9, 1.5e15, 1e15 + 0.5, 1e20, 1.25e300, -7.5e-300, 5e-324, 2.2250738585072014e-308,
                        std::numeric_limits<double>::max(), 1234567.125, 33333.333333333336, 0.30000000000000004};
    // A fixed seed makes the random cases the same on every run, so a failure can be repeated.
    std::mt19937_64 azar(53);
    for (int i = 0; i < 20000; ++i) {
        // Three kinds of random value take turns, so each kind gets about a third of the 20000
        // draws.
        const int tipo = i % 3;
        double d;
        if (tipo == 0) {
            // A random 64-bit pattern read as a double reaches every exponent; patterns that give
            // infinity or NaN are skipped.
            const quint64 bits = azar();
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isfinite(d))
                continue;
        } else if (tipo == 1) {
            // An integer between -1000000 and 999999 divided by a power of two up to 2^11 gives an
            // exact binary fraction, for example 3 / 4 = 0.75.
            d = double(qint64(azar() % 2000000) - 1000000) / double(1 << (azar() % 12));
        } else {
            // Up to eight digits scaled by a power of ten from 1e-20 to 1e19, covering both fixed
            // and exponent forms.
            d = double(qint64(azar() % 100000000)) * std::pow(10.0, int(azar() % 40) - 20);
        }
        // Zero is left out of the cases.
        if (d != 0)
            casos << d;
    }
    for (double d : casos) {
        // Only fractions and magnitudes of 1e15 or more are compared with the printf form. Smaller
        // whole numbers are left out of the loop, and the last check covers one of them.
        if (d != std::trunc(d) || std::fabs(d) >= 1e15) {
            // ASSERT stops at the first mismatch; the failing value is streamed into the message.
            ASSERT_EQ(ModeloGrillaReporte::TextoDeValor(QVariant(d)), esperado(d)) << d;
        }
    }
    EXPECT_EQ(ModeloGrillaReporte::TextoDeValor(QVariant(-4500.0)), QStringLiteral("-4500"));
}

// A text's width from its UTF-8 bytes, as an engine gives them, is its width decoded as the
// program decodes it: plain letters, accents, signs past the measured table, four-byte signs, and
// bytes that are not plain UTF-8 (a lone or cut sequence, an overlong form, a surrogate, a
// byte-order mark, a sign past the last one).
TEST(MedidorTextoTest, ATextMeasuresTheSameFromItsBytesAsDecoded)
{
    // The same checks run with the default font and with a bold 13.5-point font, since widths
    // depend on the face.
    QFont negrita = QApplication::font();
    negrita.setBold(true);
    negrita.setPointSizeF(13.5);
    for (const QFont& fuente : {QApplication::font(), negrita}) {
        const MedidorTexto medidor(fuente);
        // The byte strings cover the kinds named above, including the empty text, and some are not
        // valid UTF-8.
        const QList<QByteArray> textos{"", "Pollo entero asado 1.250", QStringLiteral("Ñame, ají, café y pingüino").toUtf8(),
                                       QStringLiteral("ÿĀāŉɏ").toUtf8(), QStringLiteral("€ 4.500 ☕").toUtf8(),
                                       QStringLiteral("𝄞 y más").toUtf8(), "A\xc3", "\xc3\xb1\xc3", "\xc0\xaf",
                                       "\xc1\xbf", "\xed\xa0\x80", "\xef\xbb\xbf" "A", "x\xe2\x82", "\xf4\x90\x80\x80",
                                       "\xff\xfe", "a\x80" "b"};
        // The expected width comes from Qt's own UTF-8 decoding. Failures print the bytes as hex
        // because they may not be printable.
        for (const QByteArray& t : textos)
            EXPECT_EQ(medidor.TwipsUtf8(t.constData(), t.size()), medidor.Twips(QString::fromUtf8(t))) << t.toHex().constData();
        // A check that the measure depends on the letters: two wide letters outmeasure two narrow
        // ones.
        EXPECT_GT(medidor.TwipsUtf8("WW", 2), medidor.TwipsUtf8("ii", 2));
        // A Latin-1 view and a QString with the same characters must give the same width.
        EXPECT_EQ(medidor.Twips(QLatin1StringView("12345,5")), medidor.Twips(QStringLiteral("12345,5")));
    }
}

TEST_F(FlexGridReportTest, LoadsTitlesRowsAndTheIndexColumn)
{
    // Six rows are the title row plus five records. ContadorColumnas counts the extra index column
    // (5), while Cols counts the host's four columns.
    EXPECT_EQ(g.rows(), 6);
    EXPECT_EQ(g.RowsAux(), 6);
    EXPECT_EQ(g.ContadorColumnas(), 5);
    EXPECT_EQ(g.Cols(), 4);
    const auto* m = g.Modelo();
    EXPECT_EQ(m->TextoVisible(0, 0), QString());
    EXPECT_EQ(m->TextoVisible(1, 0), QStringLiteral("1"));
    EXPECT_EQ(m->TextoVisible(5, 0), QStringLiteral("5"));
    // The index column holds row numbers but is kept at zero width and hidden from the view.
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_TRUE(g.TablaConsulta()->isColumnHidden(0));
    // host column n is grid column n + 1
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("102"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Nombre"));
    // A column can be named by its title; the decimals come out with a comma.
    EXPECT_EQ(g.TextMatrix(2, QStringLiteral("Precio")), QStringLiteral("18000,5"));
    EXPECT_EQ(g.TextMatrix(2, QStringLiteral("no existe")), QString());
    // null leaves the cell empty; "(v)" alone shows the tick
    EXPECT_EQ(g.TextMatrix(2, QStringLiteral("Lo Vendo")), QString());
    // Only the exact "(v)" becomes a tick, and TextMatrix then returns it behind two CR LF pairs.
    // "(V)" and " (v)" stay plain text, so the match is case- and space-sensitive.
    EXPECT_TRUE(m->EsTick(1, 4));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("\r\n\r\n(v)"));
    EXPECT_FALSE(m->EsTick(4, 4));
    EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("(V)"));
    EXPECT_FALSE(m->EsTick(5, 4));
    // numbers to the right, texts to the left
    EXPECT_TRUE(m->AlineacionVisible(1, 3) & Qt::AlignRight);
    EXPECT_TRUE(m->AlineacionVisible(1, 2) & Qt::AlignLeft);
    // A row past the last one throws ErrorGrilla instead of returning empty text.
    EXPECT_THROW(g.TextMatrix(9, 0), ErrorGrilla);
}

TEST_F(FlexGridReportTest, ColumnsAreAsWideAsTheirWidestTextAndTheTitleCounts)
{
    const auto* m = g.Modelo();
    // the name column is wider than the code column, and a wide title widens its column
    EXPECT_GT(m->AnchoVisible(2), m->AnchoVisible(1));
    // The second load replaces the columns. A title far longer than its values makes its column
    // more than five times as wide as the one-letter column.
    Recordset rs = RsDe({QStringLiteral("Un título mucho más largo que sus valores"), QStringLiteral("x")}, {{1, 2}});
    g.CargarTabla(rs);
    EXPECT_GT(g.Modelo()->AnchoVisible(1), g.Modelo()->AnchoVisible(2) * 5);
    // ColWidth reads by grid column, here the same column whose visible width was just checked.
    EXPECT_EQ(g.ColWidth(1), g.Modelo()->AnchoVisible(1));
}

TEST_F(FlexGridReportTest, ARecordsetIsClosedAfterALoadAndAnEmptyOneIsLeftAlone)
{
    Recordset rs = Muestra();
    g.CargarTabla(rs);
    // A load closes the recordset it consumed.
    EXPECT_FALSE(rs.IsOpen());
    Recordset vacio = RsDe({QStringLiteral("A")}, {});
    // An empty recordset is not closed, and the grid keeps only its title row. The five columns of
    // the previous load stay.
    g.CargarTabla(vacio);
    EXPECT_TRUE(vacio.IsOpen());
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.RowsAux(), 1);
    EXPECT_EQ(g.ContadorColumnas(), 5);   // the previous columns stay
}

TEST_F(FlexGridReportTest, ALoadMovesTheBarEveryHundredRecordsAndHidesIt)
{
    // 250 records move the bar at 100 and 200 only; the final 250 is not a step. Zero values are
    // ignored by the listener.
    QVector<QVariantList> filas;
    for (int i = 0; i < 250; ++i)
        filas.push_back({i, QStringLiteral("fila %1").arg(i)});
    Recordset rs = RsDe({QStringLiteral("N"), QStringLiteral("T")}, filas);
    QList<int> valores;
    QObject::connect(g.ProgressBar(), &QProgressBar::valueChanged, [&](int v) {
        if (v > 0)
            valores << v;
    });
    g.CargarTabla(rs);
    EXPECT_EQ(valores, (QList<int>{100, 200}));
    EXPECT_FALSE(g.ProgressBar()->isVisible());
    EXPECT_EQ(g.rows(), 251);
    // The load must turn the bar's painting back on, or the next load would move a bar that never
    // repaints.
    EXPECT_TRUE(g.ProgressBar()->updatesEnabled()) << "the bar paints again at the next load";

    // Loaded while its window paints nothing, the bar still paints once the window does.
    valores.clear();
    Recordset otra = RsDe({QStringLiteral("N"), QStringLiteral("T")}, filas);
    // Loading while the whole grid has painting off still emits the same steps and leaves the bar
    // able to paint.
    g.setUpdatesEnabled(false);
    g.CargarTabla(otra);
    g.setUpdatesEnabled(true);
    EXPECT_EQ(valores, (QList<int>{100, 200}));
    EXPECT_TRUE(g.ProgressBar()->updatesEnabled());
}

// 40000 records exceed 32767, the largest signed 16-bit value, so row counts and index numbers
// must use wider integers.
TEST_F(FlexGridReportTest, MoreRowsThanASixteenBitCounterHoldsAllLoad)
{
    QVector<QVariantList> filas;
    for (int i = 0; i < 40000; ++i)
        filas.push_back({i, QStringLiteral("fila %1").arg(i)});
    Recordset rs = RsDe({QStringLiteral("N"), QStringLiteral("T")}, filas);
    g.CargarTabla(rs);
    EXPECT_EQ(g.rows(), 40001);
    // The index column numbers rows from 1, while the records were numbered from 0, so grid row
    // 40000 shows "fila 39999".
    EXPECT_EQ(g.Modelo()->TextoVisible(40000, 0), QStringLiteral("40000"));
    EXPECT_EQ(g.TextMatrix(40000, 1), QStringLiteral("fila 39999"));
    // Filtering to the last record leaves one data row, and Origen maps visible row 1 back to full
    // row 40000.
    g.Filtrar(QStringLiteral("39999"), QStringLiteral("T"));
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.Modelo()->Origen(1), 40000);
}

TEST_F(FlexGridReportTest, HostColumnsAndGridColumnsDifferByOne)
{
    // The getter and the setter count columns differently: ColWidth(2) is grid column 2, while
    // setColWidth(2) changes grid column 3.
    const int ancho = g.ColWidth(2);   // grid column 2
    EXPECT_EQ(ancho, g.Modelo()->AnchoVisible(2));
    g.setColWidth(2, 1500);            // host column 2: grid column 3
    EXPECT_EQ(g.Modelo()->AnchoVisible(3), 1500);
    EXPECT_EQ(g.Modelo()->AnchoVisible(2), ancho);
    g.setColWidth(2, -900);            // by number, the width is taken as positive
    EXPECT_EQ(g.Modelo()->AnchoVisible(3), 900);
    // writing the title row writes the title of both grids
    g.setTextMatrix(0, 1, QStringLiteral("Producto"));
    EXPECT_EQ(g.Modelo()->TextoVisible(0, 2), QStringLiteral("Producto"));
    EXPECT_EQ(g.ValorAuxiliar(0, 1), QStringLiteral("Producto"));
    // Col after a click on the first data column
    Pulsar(2, 1);
    EXPECT_EQ(g.Col(), QStringLiteral("0"));
    EXPECT_EQ(g.row(), 2);
}

TEST_F(FlexGridReportTest, TheFilterKeepsTheWordsInOrderWhateverTheCase)
{
    // Collects the Nombre column of the visible rows, top to bottom.
    auto nombres = [&] {
        QStringList r;
        for (int f = 1; f < g.rows(); ++f)
            r << g.TextMatrix(f, QStringLiteral("Nombre"));
        return r;
    };
    struct Caso { const char* clave; QStringList esperados; };
    // "pollo asado" keeps names with both words in that order and drops "Asado de pollo". An empty
    // key shows every row. "a?c" matches "Abc", so "?" stands for one character. An unclosed "[x"
    // matches nothing instead of failing.
    const Caso casos[] = {
        {"pollo asado", {QStringLiteral("Pollo entero asado"), QStringLiteral("Pollo asado mitad")}},
        {"", {QStringLiteral("Pollo entero asado"), QStringLiteral("Asado de pollo"), QStringLiteral("Arroz con pollo"),
              QStringLiteral("Abc jugo"), QStringLiteral("Pollo asado mitad")}},
        {"a?c", {QStringLiteral("Abc jugo")}},
        {"ARROZ", {QStringLiteral("Arroz con pollo")}},
        {"[x", {}},
    };
    for (const auto& c : casos) {
        g.Filtrar(QString::fromUtf8(c.clave), QStringLiteral("Nombre"));
        EXPECT_EQ(nombres(), c.esperados) << c.clave;
        // every visible row names the full row it came from
        for (int f = 1; f < g.rows(); ++f)
            EXPECT_EQ(g.ValorAuxiliar(g.Modelo()->TextoVisible(f, 0).toInt(), QStringLiteral("Nombre")),
                      g.TextMatrix(f, QStringLiteral("Nombre")));
    }
    // a column that is not there lets every row pass; a number is a grid column
    g.Filtrar(QStringLiteral("zzz"), QStringLiteral("no existe"));
    EXPECT_EQ(g.rows(), 6);
    g.Filtrar(QStringLiteral("104"), QStringLiteral("1"));
    EXPECT_EQ(nombres(), QStringList{QStringLiteral("Abc jugo")});
}

TEST_F(FlexGridReportTest, EditsAfterAFilterReachTheRecordThePersonSees)
{
    // The filter leaves full rows 1 and 5, so visible row 2 is full row 5; the edits below must
    // land there.
    g.Filtrar(QStringLiteral("pollo asado"), QStringLiteral("Nombre"));
    ASSERT_EQ(g.TextMatrix(2, QStringLiteral("Nombre")), QStringLiteral("Pollo asado mitad"));
    // TextMatrix, ValorS and the two in-cell editors all write full row 5, never full row 2
    g.setTextMatrix(2, QStringLiteral("Precio"), QStringLiteral("15000"));
    EXPECT_EQ(g.ValorAuxiliar(5, QStringLiteral("Precio")), QStringLiteral("15000"));
    EXPECT_EQ(g.ValorAuxiliar(2, QStringLiteral("Precio")), QStringLiteral("18000,5"));
    // ValorS takes the visible row and the host column and writes full row 5's code, leaving full
    // row 2 unchanged.
    g.ValorS(2, 0, 205);
    EXPECT_EQ(g.ValorAuxiliar(5, 0), QStringLiteral("205"));
    EXPECT_EQ(g.ValorAuxiliar(2, 0), QStringLiteral("102"));

    // The key signal passes the key by reference; this handler only counts Enter, key code 13.
    int teclas = 0;
    QObject::connect(&g, &FlexGridReport::TextPivoteKeyPress, [&](int& k) {
        if (k == 13)
            ++teclas;
    });
    g.setRow(2);
    // The box opens on the current row under the named column, already holding that cell's text.
    g.UbicarTextBox(QStringLiteral("Nombre"));
    ASSERT_TRUE(g.TextPivote()->isVisible());
    EXPECT_EQ(g.TextPivote()->Text(), QStringLiteral("Pollo asado mitad"));
    g.TextPivote()->setText(QStringLiteral("Pollo asado 1/2"));
    // Enter raises the key signal once, hides the box and writes the text to both grids.
    QTest::keyClick(g.TextPivote()->Entrada(), Qt::Key_Return);
    EXPECT_EQ(teclas, 1);
    EXPECT_FALSE(g.TextPivote()->isVisible());
    EXPECT_EQ(g.ValorAuxiliar(5, QStringLiteral("Nombre")), QStringLiteral("Pollo asado 1/2"));
    EXPECT_EQ(g.TextMatrix(2, QStringLiteral("Nombre")), QStringLiteral("Pollo asado 1/2"));

    g.setRow(2);
    // The drop-down editor follows the same path: Enter writes to full row 5 and hides the editor.
    g.UbicarComboboxTabla(QStringLiteral("Lo Vendo"));
    ASSERT_TRUE(g.Combo()->isVisible());
    g.Combo()->setEditText(QStringLiteral("No"));
    QTest::keyClick(g.Combo()->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(g.Combo()->isVisible());
    EXPECT_EQ(g.ValorAuxiliar(5, QStringLiteral("Lo Vendo")), QStringLiteral("No"));
    EXPECT_EQ(g.ValorAuxiliar(2, QStringLiteral("Lo Vendo")), QString());
    EXPECT_EQ(g.Combo()->count(), 0);   // Enter writes the cell, it adds no item to the list
}

TEST_F(FlexGridReportTest, AnEditorsEnterWritesNumbersAsTheyAreAndAlignsTexts)
{
    g.setRow(3);
    // A column given as text that is a number counts as a host column: "2" is the price, grid
    // column 3.
    g.UbicarTextBox(QStringLiteral("2"));   // host column 2: the price
    g.TextPivote()->setText(QStringLiteral("999"));
    QTest::keyClick(g.TextPivote()->Entrada(), Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("999"));
    // A number written by the editor gets no alignment of its own.
    EXPECT_FALSE(g.Modelo()->EstiloVisible(3, 3).alineacion.has_value());
    // an empty column reopens the box on the column last chosen
    g.UbicarTextBox(QString());
    EXPECT_EQ(g.ColEdicion(), 3);
    g.TextPivote()->setText(QStringLiteral("caro"));
    QTest::keyClick(g.TextPivote()->Entrada(), Qt::Key_Return);
    // A text written into the price column gets alignment value 1.
    EXPECT_EQ(g.Modelo()->EstiloVisible(3, 3).alineacion.value_or(-1), 1);
    // a host that cancels Enter keeps it from the box
    QObject::connect(&g, &FlexGridReport::TextPivoteKeyPress, [](int& k) {
        if (k == 'x')
            k = 0;
    });
    g.UbicarTextBox(QString());
    g.TextPivote()->setText(QString());
    QTest::keyClicks(g.TextPivote()->Entrada(), QStringLiteral("axb"));
    EXPECT_EQ(g.TextPivote()->Text(), QStringLiteral("ab"));
}

TEST_F(FlexGridReportTest, DeletingARowReachesTheRecordSeenAndKeepsIndexNumbersRight)
{
    g.Filtrar(QStringLiteral("pollo asado"), QStringLiteral("Nombre"));
    // With the filter on, visible row 1 is full row 1.
    g.setRow(1);   // "Pollo entero asado", full row 1
    // Deleting removes the record from the full copy (6 rows become 5). The remaining match,
    // formerly full row 5, is renumbered 4 in the index column.
    g.EliminarFila(7);
    EXPECT_EQ(g.RowsAux(), 5);
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, QStringLiteral("Nombre")), QStringLiteral("Pollo asado mitad"));
    EXPECT_EQ(g.Modelo()->TextoVisible(1, 0), QStringLiteral("4"));
    // After a deletion, the full copy's index column is consecutive again, 1 to 4.
    for (int f = 1; f < g.RowsAux(); ++f)
        EXPECT_EQ(g.Modelo()->TextoCompleto(f, 0), QString::number(f));
    EXPECT_EQ(g.ValorAuxiliar(1, QStringLiteral("Nombre")), QStringLiteral("Asado de pollo"));
    // a later edit still reaches the right record
    g.setTextMatrix(1, QStringLiteral("Precio"), QStringLiteral("1"));
    EXPECT_EQ(g.ValorAuxiliar(4, QStringLiteral("Precio")), QStringLiteral("1"));
    g.Filtrar(QString(), QStringLiteral("Nombre"));
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.TextMatrix(4, QStringLiteral("Precio")), QStringLiteral("1"));
    // with the last row current only the last row goes
    g.setRow(4);
    g.EliminarFila();
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.TextMatrix(3, QStringLiteral("Nombre")), QStringLiteral("Abc jugo"));
}

TEST_F(FlexGridReportTest, TitleDoubleClicksSortAscendingThenDescendingKeepingRecordsTied)
{
    QHeaderView* h = g.TablaConsulta()->horizontalHeader();
    // Emitting the header's signal stands in for a double click. Section 3 is grid column 3, the
    // price.
    emit h->sectionDoubleClicked(3);   // Precio
    QStringList precios;
    for (int f = 1; f < g.rows(); ++f)
        precios << g.TextMatrix(f, 2);
    // The order is numeric: "3500" comes before "12000", which a text sort would put first.
    EXPECT_EQ(precios, (QStringList{"3500", "12000", "14000", "18000,5", "25000"}));
    emit h->sectionDoubleClicked(3);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("25000"));
    // the full copy follows: index numbers are positions again and edits reach their record
    for (int f = 1; f < g.rows(); ++f)
        EXPECT_EQ(g.ValorAuxiliar(g.Modelo()->TextoVisible(f, 0).toInt(), 1), g.TextMatrix(f, 1));
    g.Filtrar(QStringLiteral("jugo"), QStringLiteral("Nombre"));
    // The descending sort put 3500 last. After filtering, editing it to 4000 and clearing the
    // filter, it is still full row 5.
    g.setTextMatrix(1, 2, QStringLiteral("4000"));
    g.Filtrar(QString(), QStringLiteral("Nombre"));
    EXPECT_EQ(g.TextMatrix(5, QStringLiteral("Nombre")), QStringLiteral("Abc jugo"));
    EXPECT_EQ(g.TextMatrix(5, 2), QStringLiteral("4000"));
}

TEST_F(FlexGridReportTest, ColoursOfTheFullGridSurviveAFilter)
{
    const QColor rojo(255, 0, 0), verde(0, 255, 0);
    // The colour is set on full row 5, so it shows on whichever visible row displays that record.
    g.PintarFila(5, rojo);
    g.setRow(3);
    g.setCol(0);
    // A value written only to the visible grid is lost when the filter rebuilds the view from the
    // full copy; row 3 reads "103" again.
    g.ValorSConsulta(3, 0, QStringLiteral("solo visible"));
    g.Filtrar(QStringLiteral("mitad"), QStringLiteral("Nombre"));
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.Modelo()->EstiloVisible(1, 2).fondo, rojo);
    g.Filtrar(QString(), QStringLiteral("Nombre"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("103"));   // what only the visible grid had is gone
    // a cell of the full grid, by title; the visible row showing it follows
    g.Filtrar(QStringLiteral("jugo"), QStringLiteral("Nombre"));
    // Colouring a full-copy cell by row and title also colours the visible cell showing it, here
    // visible row 1.
    g.ColorearCelda(verde, 4, QStringLiteral("Precio"));
    EXPECT_EQ(g.Modelo()->EstiloCompleto(4, 3).fondo, verde);
    EXPECT_EQ(g.Modelo()->EstiloVisible(1, 3).fondo, verde);
}

TEST_F(FlexGridReportTest, AnLShapedBandMeetsAtTheLastCell)
{
    Recordset rs = RsDe({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                        {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}});
    // Four records of three columns give 5 grid rows and 4 grid columns, counting the title row
    // and the index column.
    g.CargarTabla(rs);   // 5 rows × 4 columns
    int fila = -1, columna = -1;
    const QColor azul(0, 0, 255);
    // Starting at (1, 1), the band paints the bottom row across columns 1 to 3 and the last column
    // down rows 1 to 4. It hands back the corner (4, 3). Inner cell (2, 2) and the index column
    // stay unpainted.
    g.ColorearFilaColumna(FlexGridReport::Consulta, azul, fila, columna, 1, 1);
    EXPECT_EQ(fila, 4);
    EXPECT_EQ(columna, 3);
    const auto* m = g.Modelo();
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(m->EstiloVisible(4, c).fondo, azul) << c;
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(m->EstiloVisible(r, 3).fondo, azul) << r;
    EXPECT_FALSE(m->EstiloVisible(2, 2).fondo.has_value());
    EXPECT_FALSE(m->EstiloVisible(4, 0).fondo.has_value());
}

TEST_F(FlexGridReportTest, TheClipboardTextTurnsNumbersIntoPlainValues)
{
    // "1.500,00" is a number written with a thousands dot and decimal comma.
    Recordset rs = RsDe({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                        {{QStringLiteral("x"), QStringLiteral("1.500,00"), QStringLiteral("(v)")}});
    g.CargarTabla(rs);
    g.CopiarPortapapeles();
    // Each line ends with a tab and CR LF and starts with the index column. "1.500,00" becomes the
    // plain value 1500, and the tick comes out as "  (v)".
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("\tA\tB\tC\t\r\n1\tx\t1500\t  (v)\t\r\n"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Las filas del Flexgrid se copiaron al portapapeles "));
}

TEST_F(FlexGridReportTest, ClicksRaiseSelectRowAndCaptureTheRowValues)
{
    // One click raises SelectRow once and captures the clicked row's values in ListArray, starting
    // with the code.
    QSignalSpy selecciones(&g, &FlexGridReport::SelectRow);
    Pulsar(3, 2);
    EXPECT_EQ(selecciones.count(), 1);
    EXPECT_EQ(g.ListArray(), (QStringList{"103", "Arroz con pollo", "12000", "\r\n\r\n(v)", ""}));
    // The edit position is the clicked cell in grid numbering: row 3, column 2.
    EXPECT_EQ(g.FilaEdicion(), 3);
    EXPECT_EQ(g.ColEdicion(), 2);
    // the title row chooses the filter column only while the search band is on
    QHeaderView* h = g.TablaConsulta()->horizontalHeader();
    // Without the search band, a title click leaves the filter label at its default; with it on,
    // the label names the clicked column.
    emit h->sectionClicked(2);
    EXPECT_EQ(g.LabelFiltro()->text(), QStringLiteral("Filtro de Busqueda"));
    g.setFiltro(true);
    emit h->sectionClicked(2);
    EXPECT_EQ(g.LabelFiltro()->text(), QStringLiteral("Filtro Nombre"));
    QTest::keyClicks(g.TextBuscar(), QStringLiteral("pollo asado"));
    QTest::keyClick(g.TextBuscar(), Qt::Key_Return);
    // Typing into the search box and pressing Enter filters on the chosen column, leaving two
    // records plus the title row.
    EXPECT_EQ(g.rows(), 3);
}

TEST_F(FlexGridReportTest, ProgressBarValuesAndFixedColumnsFollowTheirRules)
{
    // A negative value is clamped to 0; asking for the bar to be visible still reads false here.
    g.setProgressBarValue(-5);
    EXPECT_EQ(g.ProgressBarValue(), 0);
    g.setProgressBarVisible(true);
    EXPECT_FALSE(g.ProgressBarVisible());
    g.setFixedCols(2);
    EXPECT_EQ(g.FixedCols(), 2);
    Recordset rs = RsDe({QStringLiteral("A")}, {{1}});
    // A separate grid with one record has only two rows, so a request for fixed columns leaves
    // FixedCols at 0.
    FlexGridReport pequena;
    pequena.CargarTabla(rs);
    pequena.setFixedCols(1);   // 2 rows or fewer: nothing
    EXPECT_EQ(pequena.FixedCols(), 0);
}

TEST_F(FlexGridReportTest, AddItemNumbersTheRowInColumnZero)
{
    // The grid is cleared and rebuilt by hand: two host columns titled through row 0, then
    // tab-separated items.
    g.Limpiar();
    g.setCols(2);
    g.setTextMatrix(0, 0, QStringLiteral("Uno"));
    g.setTextMatrix(0, 1, QStringLiteral("Dos"));
    g.AddItem(QStringLiteral("a\tb"));
    g.AddItem(QStringLiteral("c\t7"));
    // FormatoTabla sets the alignments after the items are in: the text "a" gets value 1, the
    // number 7 none, and the index column stays at zero width.
    g.FormatoTabla();
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.Modelo()->TextoVisible(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("a"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("7"));
    EXPECT_EQ(g.Modelo()->EstiloVisible(1, 1).alineacion.value_or(-1), 1);
    EXPECT_FALSE(g.Modelo()->EstiloVisible(2, 2).alineacion.has_value());
    EXPECT_EQ(g.ColWidth(0), 0);
}

TEST_F(FlexGridReportTest, ExportWritesTheVisibleGridIntoATableAndOpensIt)
{
    // The establishment's data fills the workbook's heading rows.
    FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Asadero La Brasa"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento = QStringLiteral("900123456-7"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.DireccionEstablecimiento = QStringLiteral("Calle 10 # 5-20"); });
    FijarAjuste([&](Ajustes& a) { a.identidad.TelefonoEstablecimiento1 = QStringLiteral("6017654321"); });
    QStringList abiertos;
    // The opener is replaced so the test records the path instead of opening a viewer; it is reset
    // right after the export.
    InstalarAbridor([&](const QString& r) { abiertos << r; });
    // With the name cleared, the export makes its own "Reporte PelmarPOS …" name and stores it
    // back in NombreArchivo.
    g.NombreArchivo.clear();
    // Only the four records with "pollo" are exported, since the export writes the visible grid.
    g.Filtrar(QStringLiteral("pollo"), QStringLiteral("Nombre"));
    QString url;
    g.ExportarExcel(url);
    InstalarAbridor({});

    ASSERT_EQ(abiertos, QStringList{url});
    const QFileInfo info(url);
    // where a person finds it: the program folder's documents, and the message says which file
    EXPECT_EQ(info.absolutePath(), QFileInfo(QDir(RutaAplicacion()).filePath(QStringLiteral("Documentos"))).absoluteFilePath());
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("Reporte PelmarPOS ")));
    EXPECT_TRUE(g.NombreArchivo.startsWith(QStringLiteral("Reporte PelmarPOS ")));
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Proceso completo"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Datos totalmente exportados\nArchivo: ") + QDir::toNativeSeparators(url));
    EXPECT_FALSE(g.ProgressBar()->isVisible());

    XlsxPrueba x(url);
    ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
    // The grid's own row numbers stay out: the workbook starts at the host's first column.
    EXPECT_FALSE(x.ColumnaOculta(1));
    // Rows 1 to 6 are the heading, with the name upper-cased. Row 7 holds the titles and rows 8 to
    // 11 the four records. Row 12 is the table's empty row, so the table spans A7:D12.
    EXPECT_EQ(x.Texto(QStringLiteral("A1")), QStringLiteral("ASADERO LA BRASA"));
    EXPECT_EQ(x.Texto(QStringLiteral("A2")), QStringLiteral("NIT: 900123456-7"));
    EXPECT_EQ(x.Texto(QStringLiteral("A6")), g.NombreArchivo.toUpper());
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("Codigo"));
    EXPECT_EQ(x.Texto(QStringLiteral("B8")), QStringLiteral("Pollo entero asado"));
    EXPECT_EQ(x.Tipo(QStringLiteral("A8")), QStringLiteral("n"));
    EXPECT_EQ(x.Tipo(QStringLiteral("C9")), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("C9")), 18000.5);
    EXPECT_EQ(x.Texto(QStringLiteral("B11")), QStringLiteral("Pollo asado mitad"));
    EXPECT_EQ(x.Tipo(QStringLiteral("B12")), QString());   // four rows shown, then the table's empty row
    ASSERT_EQ(x.Tablas().size(), 1);
    EXPECT_EQ(x.Tablas().first().rango, QStringLiteral("A7:D12"));
    // The frozen pane starts at B8, keeping the title row and the code column in view.
    EXPECT_EQ(x.PanelSuperiorIzquierdo(), QStringLiteral("B8"));
}

TEST_F(FlexGridReportTest, AnExportGoesToTheStickThePersonAcceptsElseToTheDocumentsFolder)
{
    QTemporaryDir media;
    // Two stick folders under a fake removable root. Each scripted answer accepts or refuses one
    // stick, and refusing both falls back to the documents folder.
    ASSERT_TRUE(QDir(media.path()).mkpath(QStringLiteral("KINGSTON")));
    ASSERT_TRUE(QDir(media.path()).mkpath(QStringLiteral("SANDISK")));
    CarpetaExportacion::setRaicesExtraibles({media.path()});
    InstalarAbridor([](const QString&) {});
    struct Caso {
        const char* nombre;
        QVariantList respuestas;
        QString carpeta;
        int preguntas;
    };
    const Caso casos[] = {
        {"the first stick", {true}, QDir(media.path()).filePath(QStringLiteral("KINGSTON")), 1},
        {"the second stick", {false, true}, QDir(media.path()).filePath(QStringLiteral("SANDISK")), 2},
        {"neither", {false, false}, CarpetaExportacion::Documentos(), 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        persona.mostrados.clear();
        persona.respuestas = c.respuestas;
        QString url;
        g.ExportarExcel(url);
        EXPECT_EQ(QFileInfo(url).absolutePath(), QFileInfo(c.carpeta).absoluteFilePath());
        EXPECT_TRUE(XlsxPrueba(url).Valido());
        // The number of USB questions equals the sticks offered before one was accepted: one for
        // the first stick, two otherwise.
        EXPECT_EQ(persona.mostrados.filter(QStringLiteral("¿Guardar la exportación en la memoria USB")).size(), c.preguntas);
        EXPECT_EQ(persona.Ultimo(), CarpetaExportacion::Aviso(url));
    }
    // a second export of the same second gets its own file
    EXPECT_NE(CarpetaExportacion::RutaLibre(media.path(), QStringLiteral("SANDISK")), QDir(media.path()).filePath(QStringLiteral("SANDISK")));
    InstalarAbridor({});
    // The removable roots and the opener are process-wide, so they are reset for the tests that
    // follow.
    CarpetaExportacion::setRaicesExtraibles({});
}

TEST_F(FlexGridReportTest, AFailedExportIsToldAndOpensNothing)
{
    QStringList abiertos;
    InstalarAbridor([&](const QString& r) { abiertos << r; });
    // A path in a folder that does not exist makes the write fail.
    QString url = QStringLiteral("/no/existe/reporte.xlsx");
    g.ExportarExcel(url);
    InstalarAbridor({});
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("No se exportaron los datos"));
    EXPECT_FALSE(g.ProgressBar()->isVisible());
}

TEST_F(FlexGridReportTest, Screenshot)
{
    // Forty records cycle the names, tick every third and carry dates from day 01 to 28. The
    // pictures are for a person to look at; nothing is asserted.
    QVector<QVariantList> filas;
    const QStringList nombres{"Pollo entero asado", "Asado de pollo", "Arroz con pollo", "Jugo de mora en agua",
                              "Gaseosa 400 ml", "Bandeja paisa", "Sancocho de gallina", "Ajiaco santafereño"};
    for (int i = 0; i < 40; ++i)
        filas.push_back({1000 + i, nombres[i % nombres.size()], 3500.0 + i * 1250.5,
                         i % 3 == 0 ? QVariant(QStringLiteral("(v)")) : QVariant(), QStringLiteral("2024-05-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
    Recordset rs = RsDe({QStringLiteral("Codigo"), QStringLiteral("Nombre Producto"), QStringLiteral("Precio Venta"),
                         QStringLiteral("Lo Vendo"), QStringLiteral("Fecha")},
                        filas);
    g.setFiltro(true);
    g.resize(760, 460);
    g.CargarTabla(rs);
    g.PintarFila(2, QColor(255, 255, 160));
    g.Titulo2(1);
    g.setRow(4);
    // Pending events are processed so the painted row, the current row and the editor are drawn
    // before the capture.
    QApplication::processEvents();
    Capturar(&g, QStringLiteral("grilla_reporte"));
    g.setRow(3);
    g.UbicarTextBox(QStringLiteral("Precio Venta"));
    QApplication::processEvents();
    Capturar(&g, QStringLiteral("grilla_reporte_edicion"));
}

} // namespace

namespace {

// The printer key under a grid is there only when the screen prints it, and then it prints.
TEST_F(FlexGridReportTest, ThePrinterKeyShowsOnlyWhereSomethingPrints)
{
    // isVisibleTo checks against the grid itself: the key starts hidden, and connecting a receiver
    // to SolicitudImprimir shows it. One click then emits one request.
    EXPECT_FALSE(g.BotonImprimir()->isVisibleTo(&g));
    int impresos = 0;
    QObject::connect(&g, &FlexGridReport::SolicitudImprimir, &g, [&] { ++impresos; });
    ASSERT_TRUE(g.BotonImprimir()->isVisibleTo(&g));
    QTest::mouseClick(g.BotonImprimir(), Qt::LeftButton);
    EXPECT_EQ(impresos, 1);
}

} // namespace
