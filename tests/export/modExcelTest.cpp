/*
 * Tests the two grid exports of modExcel. ExportarTablaFormatoExcel writes the establishment
 * identity and a title above a table whose titles are in row 7 and whose typed data start in row
 * 8. ExportarTablaExcel writes a header block from stored settings, with titles in row 5.
 * TablaPrueba serves a grid of texts and twip widths through FuenteTabla, and BarraPrueba records
 * every progress value it receives through BarraAvance. Each test exports to a temporary path and
 * reads the result back with XlsxPrueba; the ExportarEncabezado tests are instantiated through
 * INSTANCIAR_MOTORES.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "XlsxPrueba.h"
#include "data/TextoTemporal.h"
#include "data/DAO_XX0100.h"
#include "data/VariablesEntorno.h"
#include "export/modExcel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A grid as the exports read it: rows of texts (row 0 the titles) and widths in twips.
class TablaPrueba : public FuenteTabla {
public:
    // Row 0 holds the titles. The tests show that a width of 0, and small widths such as 2, 5 and
    // 9, make the export hide or drop that column.
    TablaPrueba(QVector<QStringList> filas, QVector<int> anchos) : m_filas(std::move(filas)), m_anchos(std::move(anchos)) {}
    int Filas() const override { return int(m_filas.size()); }
    // A grid with no rows reports zero columns, so first() is never called on an empty vector.
    int Columnas() const override { return m_filas.isEmpty() ? 0 : int(m_filas.first().size()); }
    QString Texto(int f, int c) const override { return m_filas.at(f).at(c); }
    int AnchoColumna(int c) const override { return m_anchos.at(c); }
private:
    QVector<QStringList> m_filas;
    QVector<int> m_anchos;
};

class BarraPrueba : public BarraAvance {
public:
    void setMinimo(int v) override { minimo = v; }
    void setMaximo(int v) override { maximo = v; }
    // Every value is kept, so a test can compare the whole sequence of steps and not only the
    // final value.
    void setValor(int v) override { valores << v; }
    // Returns 0 before any value has been set.
    int Valor() const override { return valores.isEmpty() ? 0 : valores.last(); }
    int Maximo() const override { return maximo; }
    // Starting at -1 lets a test tell whether setMinimo and setMaximo were ever called.
    int minimo = -1, maximo = -1;
    QList<int> valores;
};

class ExportarFormato : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each setting is changed in its own FijarAjuste call, and the identity written into rows
        // 1 to 4 comes from these values.
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Asadero La Brasa"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento = QStringLiteral("900123456-7"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.DireccionEstablecimiento = QStringLiteral("Calle 10 # 5-20"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.TelefonoEstablecimiento1 = QStringLiteral("6017654321"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    }
    // The mode is reset after each test so that the mode-4 test cannot leak its setting into the
    // others.
    void TearDown() override { FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; }); }
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
    QTemporaryDir dir;
};

TEST_F(ExportarFormato, TitlesInRowSevenTypedDataFromRowEightAndTheIdentityAbove)
{
    // The data cover leading zeros, formula-like text, a comma decimal, a dot thousands separator,
    // a day/month/year date, an ISO date with a time, and a time alone. Column 0 has width 0 and
    // is hidden, so the identity block starts in column B.
    const TablaPrueba t({{"", "Codigo", "Nombre", "Valor", "Fecha"},
                         {"1", "00125", "=SUM(A1)", "12,5", "12/05/2021"},
                         {"2", "7", "Mesa 4", "1.500", "2024-05-01 10:30:00"},
                         {"3", "8", "Pollo & papas", "", "10:30"}},
                        {0, 900, 2400, 1200, 1300});
    const QString ruta = Ruta(QStringLiteral("formato.xlsx"));
    ASSERT_TRUE(ExportarTablaFormatoExcel(ruta, t, QStringLiteral("Lista de Precios")));
    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido()) << x.Error().toStdString();

    // identity in the first visible column, in capitals; row 5 empty; the title in row 6
    EXPECT_EQ(x.Texto(QStringLiteral("B1")), QStringLiteral("ASADERO LA BRASA"));
    EXPECT_EQ(x.Texto(QStringLiteral("B2")), QStringLiteral("NIT: 900123456-7"));
    EXPECT_EQ(x.Texto(QStringLiteral("B3")), QStringLiteral("CALLE 10 # 5-20"));
    EXPECT_EQ(x.Texto(QStringLiteral("B4")), QStringLiteral("TELEFONO: 6017654321"));
    // An empty type means no cell exists there, so row 5 is left blank.
    EXPECT_EQ(x.Tipo(QStringLiteral("B5")), QString());
    EXPECT_EQ(x.Texto(QStringLiteral("B6")), QStringLiteral("LISTA DE PRECIOS"));
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("B6")).tamano, 16);
    EXPECT_TRUE(x.EstiloDe(QStringLiteral("B6")).negrita);

    // The empty first title is named the same way as an empty table header.
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("Columna1"));
    EXPECT_EQ(x.Texto(QStringLiteral("B7")), QStringLiteral("Codigo"));
    EXPECT_EQ(x.Texto(QStringLiteral("E7")), QStringLiteral("Fecha"));

    struct Celda { const char* ref; const char* tipo; const char* valor; };
    const Celda celdas[] = {
        {"A8", "n", "1"},
        {"B8", "n", "125"},               // leading zeros: a number
        {"C8", "s", ".SUM(A1)"},          // no text becomes a formula
        {"D8", "n", "12.5"},
        {"E8", "d", "44328"},             // 12 May 2021
        {"C9", "s", "Mesa 4"},
        {"D9", "n", "1500"},
        {"C10", "s", "Pollo & papas"},
        {"D10", "", ""},
        {"E10", "s", "10:30"},            // a time alone is no date
    };
    for (const auto& c : celdas) {
        EXPECT_EQ(x.Tipo(QString::fromUtf8(c.ref)), QString::fromUtf8(c.tipo)) << c.ref;
        if (*c.valor) {
            EXPECT_EQ(x.Texto(QString::fromUtf8(c.ref)), QString::fromUtf8(c.valor)) << c.ref;
        }
    }
    // 2024-05-01 is serial 45413, and 10:30 is 10.5/24 = 0.4375 of a day.
    EXPECT_NEAR(x.Numero(QStringLiteral("E9")), 45413.4375, 1e-6);   // the time stays with its date
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("C9")).tamano, 9);

    ASSERT_EQ(x.Tablas().size(), 1);
    const auto tabla = x.Tablas().first();
    EXPECT_EQ(tabla.nombre, QStringLiteral("Tabla2"));
    // The data end in row 10; the range reaches row 11 by one empty row.
    EXPECT_EQ(tabla.rango, QStringLiteral("A7:E11"));   // one empty row closes it
    EXPECT_EQ(tabla.estilo, QStringLiteral("TableStyleLight9"));

    EXPECT_TRUE(x.ColumnaOculta(1));
    EXPECT_FALSE(x.ColumnaOculta(2));
    EXPECT_EQ(x.PanelSuperiorIzquierdo(), QStringLiteral("B8"));
    EXPECT_EQ(x.EstadoPanel(), QStringLiteral("frozen"));
    // Column B, the first visible column, repeats on every printed page together with rows 1 to 7.
    EXPECT_EQ(x.TitulosImpresion(), QStringLiteral("Hoja1!$B:$B,Hoja1!$1:$7"));
    EXPECT_EQ(x.Encabezado(), QStringLiteral("&LAuxiliar Lista de Precios&RPagina &P"));
    EXPECT_EQ(x.Pie(), QStringLiteral("&C") + PieExportacion);
    EXPECT_TRUE(x.Horizontal());
}

// Whatever the grid size, the bar runs from 0 to 5 and is advanced by the export itself.
TEST_F(ExportarFormato, TheBarClimbsFiveStepsWhateverTheRows)
{
    struct Caso { int filas; QList<int> valores; };
    const Caso casos[] = {
        {21, {0, 1, 2, 3, 4, 5}},   // step 4: sheet rows 8, 12, 16, 20 and 24
        {2, {0, 1}},                // step 0: every row, one data row
        {1, {0}},                   // titles only
        {60, {0, 1, 2, 3, 4, 5}},   // never beyond the maximum
    };
    for (const auto& c : casos) {
        // The titles row plus c.filas - 1 data rows, each one a single column wide.
        QVector<QStringList> filas{{"Titulo"}};
        for (int i = 1; i < c.filas; ++i)
            filas << QStringList{QString::number(i)};
        BarraPrueba barra;
        ASSERT_TRUE(ExportarTablaFormatoExcel(Ruta(QStringLiteral("barra.xlsx")), TablaPrueba(filas, {1000}),
                                              QStringLiteral("x"), false, &barra));
        EXPECT_EQ(barra.minimo, 0);
        EXPECT_EQ(barra.maximo, 5);
        // The sequence starts at 0 and adds one value per step, never passing the maximum of 5.
        EXPECT_EQ(barra.valores, c.valores) << c.filas;
    }
}

// In mode 4 the Valor Unitario column is written as a formula over column D of the same row,
// guarded against division by zero; in mode 0 the plain value is written instead.
TEST_F(ExportarFormato, ModeFourTiesValueColumnsToColumnD)
{
    const TablaPrueba t({{"", "Codigo", "Cantidad", "Total", "Valor Unitario"},
                         {"1", "A1", "2", "5000", "2500"},
                         {"2", "A2", "0", "0", "0"}},
                        {0, 900, 900, 900, 900});
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 4; });
    const QString ruta = Ruta(QStringLiteral("modo4.xlsx"));
    // The return value is not checked here; only the formulas in the saved file matter.
    ExportarTablaFormatoExcel(ruta, t, QStringLiteral("Costos"));
    XlsxPrueba x(ruta);
    EXPECT_EQ(x.celda(QStringLiteral("E8"))->formula, QStringLiteral("IF(D8=0, 0, $D$8/D8)"));
    EXPECT_EQ(x.celda(QStringLiteral("E9"))->formula, QStringLiteral("IF(D9=0, 0, $D$9/D9)"));
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    ExportarTablaFormatoExcel(ruta, t, QStringLiteral("Costos"));
    XlsxPrueba y(ruta);
    EXPECT_EQ(y.Tipo(QStringLiteral("E8")), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(y.Numero(QStringLiteral("E8")), 2500);
}

TEST_F(ExportarFormato, WithEveryColumnHiddenThereIsNoIdentityBlock)
{
    // Widths 0 and 5 hide both columns, so there is no visible column to hold the identity or the
    // title, and the print titles fall back to column A.
    const TablaPrueba t({{"A", "B"}, {"1", "2"}}, {0, 5});
    const QString ruta = Ruta(QStringLiteral("ocultas.xlsx"));
    ExportarTablaFormatoExcel(ruta, t, QStringLiteral("Nada"));
    XlsxPrueba x(ruta);
    EXPECT_EQ(x.Tipo(QStringLiteral("A1")), QString());
    EXPECT_EQ(x.Tipo(QStringLiteral("A6")), QString());
    EXPECT_TRUE(x.ColumnaOculta(1));
    EXPECT_TRUE(x.ColumnaOculta(2));
    EXPECT_EQ(x.TitulosImpresion(), QStringLiteral("Hoja1!$A:$A,Hoja1!$1:$7"));
}

TEST_F(ExportarFormato, AnUnwritablePathRaises)
{
    const TablaPrueba t({{"A"}, {"1"}}, {900});
    // A path that cannot be written raises ErrorExcel instead of returning false.
    EXPECT_THROW(ExportarTablaFormatoExcel(QStringLiteral("/no/existe/x.xlsx"), t, QStringLiteral("x")), ErrorExcel);
}

class ExportarEncabezado : public PruebaBD {};

TEST_P(ExportarEncabezado, HeaderBlockTitlesInRowFiveAndClosingBorder)
{
    // These settings are stored through DAO_XX0100 in the test database and feed the labels and
    // values in rows 1 to 3.
    DAO_XX0100 ajustes;
    ajustes.setVariable(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Asadero La Brasa"));
    ajustes.setVariable(QStringLiteral("Actividad Economica"), QStringLiteral("Restaurante"));
    ajustes.setVariable(QStringLiteral("Numero Identificacion"), QStringLiteral("900123456-7"));
    // Row 4 shows this text exactly, trailing spaces included; when it is empty, row 4 shows the
    // title instead, as the titles-only test shows.
    TextoTemporal = QStringLiteral("Caja  Bancos  ");
    const TablaPrueba t({{"Mesa", "Valor", "Fecha", "Oculta"},
                         {"Mesa 4", "00125", "12/05/2021", "x"},
                         {"Mesa 5", "1.500,25", "03/01/2022", "y"}},
                        {1200, 1200, 1200, 9});
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("comisiones.xlsx"));
    ASSERT_TRUE(ExportarTablaExcel(ruta, t, QStringLiteral("Comisiones"), true));
    // TextoTemporal is shared state, so it is cleared at once to keep it out of later exports.
    TextoTemporal.clear();
    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido()) << x.Error().toStdString();

    EXPECT_EQ(x.Texto(QStringLiteral("A1")), QStringLiteral("Nombre Establecimiento: "));
    EXPECT_EQ(x.Texto(QStringLiteral("D1")), QStringLiteral("Asadero La Brasa"));
    EXPECT_EQ(x.Texto(QStringLiteral("A2")), QStringLiteral("Actividad Economica: "));
    EXPECT_EQ(x.Texto(QStringLiteral("D2")), QStringLiteral("Restaurante"));
    EXPECT_EQ(x.Texto(QStringLiteral("A3")), QStringLiteral("Tipo Identificacion: "));
    EXPECT_EQ(x.Texto(QStringLiteral("D3")), QStringLiteral("900123456-7"));
    EXPECT_EQ(x.Texto(QStringLiteral("A4")), QStringLiteral("Caja  Bancos  "));
    // Each label is merged across A:C, leaving its value in D, while the row-4 text spans only
    // A:B.
    for (const char* r : {"A1:C1", "A2:C2", "A3:C3", "A4:B4"})
        EXPECT_TRUE(x.Combinadas().contains(QString::fromUtf8(r))) << r;
    const auto etiqueta = x.EstiloDe(QStringLiteral("A1"));
    EXPECT_TRUE(etiqueta.negrita && etiqueta.cursiva);
    EXPECT_DOUBLE_EQ(etiqueta.tamano, 12);
    EXPECT_EQ(x.EstiloDe(QStringLiteral("A4")).horizontal, QStringLiteral("center"));

    // titles in row 5; the first stays centred
    const auto titulo = x.EstiloDe(QStringLiteral("B5"));
    EXPECT_EQ(x.Texto(QStringLiteral("B5")), QStringLiteral("Valor"));
    EXPECT_EQ(titulo.fuente, QStringLiteral("Calibri"));
    EXPECT_TRUE(titulo.negrita && titulo.cursiva);
    // Titles are size 9, one point above the size-8 data rows.
    EXPECT_DOUBLE_EQ(titulo.tamano, 9);
    EXPECT_EQ(titulo.bordeInferior, QStringLiteral("double"));
    EXPECT_EQ(x.EstiloDe(QStringLiteral("A5")).horizontal, QStringLiteral("center"));

    // data from row 6, typed; the last row closes with the title font and a double border
    EXPECT_EQ(x.Tipo(QStringLiteral("A6")), QStringLiteral("s"));
    EXPECT_EQ(x.Tipo(QStringLiteral("B6")), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("B6")), 125);
    EXPECT_EQ(x.Tipo(QStringLiteral("C6")), QStringLiteral("d"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("C6")), 44328);
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("A6")).tamano, 8);
    // Only the last data row closes with a double bottom border; the rows before it have none.
    EXPECT_EQ(x.EstiloDe(QStringLiteral("A6")).bordeInferior, QString());
    // A dot as the thousands separator and a comma as the decimal mark parse to 1500.25.
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("B7")), 1500.25);
    const auto ultima = x.EstiloDe(QStringLiteral("A7"));
    EXPECT_DOUBLE_EQ(ultima.tamano, 8);
    EXPECT_TRUE(ultima.negrita && ultima.cursiva);
    EXPECT_EQ(ultima.bordeInferior, QStringLiteral("double"));

    // the hidden column is not in the sheet at all
    for (const char* ref : {"D5", "D6", "D7"})
        EXPECT_EQ(x.Texto(QString::fromUtf8(ref)), QString()) << ref;
    EXPECT_FALSE(x.ColumnaOculta(1));
    // Unlike the formatted export, only the titles row repeats, and no column does.
    EXPECT_EQ(x.TitulosImpresion(), QStringLiteral("Hoja1!$5:$5"));
    EXPECT_EQ(x.Encabezado(), QStringLiteral("&LAuxiliar Comisiones&RPagina &P"));
    EXPECT_TRUE(x.Horizontal());
}

// A grid's hidden columns (its index column, an inner key between two shown ones) leave no title
// or value in the sheet: the shown columns sit side by side from column A.
TEST_P(ExportarEncabezado, HiddenColumnsLeaveNoCellInTheSheet)
{
    // The index column (width 2) and the inner key (width 0) are hidden, so Fecha, Concepto and
    // Saldo land in A, B and C.
    const TablaPrueba t({{"#", "Fecha", "Clave", "Concepto", "Saldo"},
                         {"1", "12/05/2021", "K-77", "Recibo", "10000"},
                         {"2", "13/05/2021", "K-78", "Conteo", "9500"}},
                        {2, 1200, 0, 1500, 1000});
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("kardex.xlsx"));
    ASSERT_TRUE(ExportarTablaExcel(ruta, t, QStringLiteral("Kardex CARNE RES")));
    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
    const struct {
        const char* ref;
        const char* texto;
    } celdas[] = {{"A5", "Fecha"}, {"B5", "Concepto"}, {"C5", "Saldo"}, {"D5", ""}, {"B6", "Recibo"}, {"B7", "Conteo"}, {"D6", ""}};
    for (const auto& c : celdas)
        EXPECT_EQ(x.Texto(QString::fromUtf8(c.ref)), QString::fromUtf8(c.texto)) << c.ref;
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("C7")), 9500);
    // mid(1) drops the single column letter, so every reference from row 5 down is gathered,
    // titles and data alike.
    QStringList textos;
    for (const QString& ref : x.Referencias())
        if (ref.mid(1).toInt() >= 5)
            textos << x.Texto(ref);
    for (const char* oculto : {"#", "Clave", "K-77", "K-78"})
        EXPECT_FALSE(textos.contains(QString::fromUtf8(oculto))) << oculto << "\n" << textos.join(u'|').toStdString();
}

TEST_P(ExportarEncabezado, AGridWithOnlyTitlesHasNoClosingBorder)
{
    // A grid with titles only and no data rows.
    const TablaPrueba t({{"Mesa", "Valor"}}, {1200, 1200});
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("vacia.xlsx"));
    ASSERT_TRUE(ExportarTablaExcel(ruta, t, QStringLiteral("Vacia")));
    XlsxPrueba x(ruta);
    EXPECT_EQ(x.Texto(QStringLiteral("A5")), QStringLiteral("Mesa"));
    // Row 5 is the last row, so no data and no closing border row follow the titles.
    EXPECT_EQ(x.UltimaFila(), 5);
    EXPECT_EQ(x.Texto(QStringLiteral("D1")), QString());   // no settings yet
    EXPECT_EQ(x.Texto(QStringLiteral("A4")), QStringLiteral("Vacia"));   // what the sheet holds, under the identity
    EXPECT_THROW(ExportarTablaExcel(QStringLiteral("/no/existe/x.xlsx"), t, QStringLiteral("x")), ErrorExcel);
}

// Runs every ExportarEncabezado test once for each parameter supplied by INSTANCIAR_MOTORES.
INSTANCIAR_MOTORES(ExportarEncabezado);

} // namespace
