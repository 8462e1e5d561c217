/*
 * Tests the workbook writer by building a sheet in memory through LibroExcel and HojaExcel, saving
 * it into a temporary directory and reopening the saved file with XlsxPrueba to check cells,
 * styles, tables and page setup. Each test keeps the same order: add a sheet, fill cells and
 * formats, call Guardar, then inspect. The last test checks that saving to a missing folder or an
 * empty path throws ErrorExcel, and that saving over an existing file replaces it.
 */
#include "XlsxPrueba.h"
#include "export/LibroExcel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LibroExcel, WritesTypedCellsFormatsAndPageSetup)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("libro.xlsx"));
    LibroExcel libro;
    HojaExcel& h = libro.AgregarHoja();
    h.setTexto(1, 1, QStringLiteral("Nombre"));
    h.setTexto(1, 2, QStringLiteral("Valor"));
    h.setTexto(2, 1, QStringLiteral("Pollo & papas"));
    h.setNumero(2, 2, 1500.25);
    // A null QTime means midnight, so the cell holds the whole date serial 44328 with no fraction.
    h.setFecha(3, 1, QDateTime(QDate(2021, 5, 12), QTime()));
    // The leading '=' is dropped when stored; the file keeps the formula as B2*2.
    h.setFormula(3, 2, QStringLiteral("=B2*2"));
    h.Formato(1, 1).negrita = true;
    // Set after A1 was written, yet A1 and the later A4 both read back at size 9, while B1's own
    // size of 16 wins over the sheet size.
    h.setTamanoFuente(9);
    h.Formato(1, 2).tamano = 16;
    h.setTexto(4, 1, QStringLiteral("después"));   // a cell written later keeps the sheet's size
    h.Combinar(5, 1, 5, 3);
    h.setTexto(5, 1, QStringLiteral("Combinada"));
    // A width of 0 hides the column rather than leaving it visible and narrow.
    h.setAnchoColumna(3, 0);
    h.AutoAjustarColumna(1);
    // Freezing one row and one column puts the top-left of the movable pane at B2.
    h.Inmovilizar(1, 1);
    h.pagina.filaTituloDesde = 1;
    h.pagina.filaTituloHasta = 1;
    // Literal escapes the ampersand so the header shows A&&B, while the &P in the right header
    // stays a page-number code.
    h.pagina.encabezadoIzq = QStringLiteral("Auxiliar ") + HojaExcel::Literal(QStringLiteral("A&B"));
    h.pagina.encabezadoDer = QStringLiteral("Pagina &P");
    h.pagina.horizontal = true;
    libro.Guardar(ruta);

    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
    EXPECT_EQ(x.Texto(QStringLiteral("A2")), QStringLiteral("Pollo & papas"));
    EXPECT_EQ(x.Tipo(QStringLiteral("B2")), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("B2")), 1500.25);
    EXPECT_EQ(x.Tipo(QStringLiteral("A3")), QStringLiteral("d"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("A3")), 44328);   // 12 May 2021 as a sheet date
    EXPECT_EQ(x.celda(QStringLiteral("B3"))->formula, QStringLiteral("B2*2"));
    EXPECT_TRUE(x.EstiloDe(QStringLiteral("A1")).negrita);
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("A1")).tamano, 9);
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("B1")).tamano, 16);
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("A4")).tamano, 9);
    EXPECT_TRUE(x.Combinadas().contains(QStringLiteral("A5:C5")));
    EXPECT_TRUE(x.ColumnaOculta(3));
    EXPECT_GT(x.AnchoColumna(1).value_or(0), 5);
    EXPECT_EQ(x.PanelSuperiorIzquierdo(), QStringLiteral("B2"));
    EXPECT_EQ(x.EstadoPanel(), QStringLiteral("frozen"));
    EXPECT_EQ(x.Encabezado(), QStringLiteral("&LAuxiliar A&&B&RPagina &P"));
    EXPECT_TRUE(x.Horizontal());
    // The sheet was added without a name, so the print titles refer to it as Sheet1.
    EXPECT_EQ(x.TitulosImpresion(), QStringLiteral("Sheet1!$1:$1"));
}

TEST(LibroExcel, TableHeadersAreMadeUniqueAndNotEmpty)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("t.xlsx"));
    LibroExcel libro;
    HojaExcel& h = libro.AgregarHoja();
    h.setTexto(7, 2, QStringLiteral("Nombre"));
    h.setTexto(7, 3, QStringLiteral("nombre"));
    h.setNumero(8, 1, 1);
    // Style number 9 becomes TableStyleLight9. The empty A7 header is named Columna1, and C7
    // clashes with B7 ignoring case, so it becomes nombre2; the header cells themselves are
    // rewritten (see A7 and C7 below).
    h.AgregarTabla(7, 1, 9, 3, QStringLiteral("Tabla2"), 9);
    libro.Guardar(ruta);

    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido());
    ASSERT_EQ(x.Tablas().size(), 1);
    const auto t = x.Tablas().first();
    EXPECT_EQ(t.nombre, QStringLiteral("Tabla2"));
    EXPECT_EQ(t.rango, QStringLiteral("A7:C9"));
    EXPECT_EQ(t.estilo, QStringLiteral("TableStyleLight9"));
    EXPECT_EQ(t.columnas, (QStringList{QStringLiteral("Columna1"), QStringLiteral("Nombre"), QStringLiteral("nombre2")}));
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("Columna1"));
    EXPECT_EQ(x.Texto(QStringLiteral("C7")), QStringLiteral("nombre2"));
}

TEST(LibroExcel, AFailedSaveRaisesAndLeavesNoFile)
{
    QTemporaryDir dir;
    LibroExcel libro;
    libro.AgregarHoja().setTexto(1, 1, QStringLiteral("x"));
    // The parent folders do not exist, so the save must throw instead of leaving a partial file.
    EXPECT_THROW(libro.Guardar(dir.filePath(QStringLiteral("no/existe/libro.xlsx"))), ErrorExcel);
    EXPECT_THROW(libro.Guardar(QString()), ErrorExcel);
    // an existing file is replaced whole
    const QString ruta = dir.filePath(QStringLiteral("libro.xlsx"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("viejo");
    f.close();
    libro.Guardar(ruta);
    EXPECT_EQ(XlsxPrueba(ruta).Texto(QStringLiteral("A1")), QStringLiteral("x"));
    // Hidden files are counted too, so no temporary file is left beside the saved book.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
