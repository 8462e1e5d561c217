/*
 * Tests the spreadsheet path for price lists. LeerExcelRecordset reads an .xlsx sheet into a
 * Recordset, with titles from row 7 and data from row 8. ImportacionPrecios::Importar applies each
 * row to PRODUCTOS by code and reports counts and refused rows with their reasons. ImportarArchivo
 * wraps reading and importing and shows any failure to the person. ExportacionCatalogo writes the
 * sheets that come back in. The libro helper builds workbooks in the export layout so each test
 * can state its rows inline, and PersonaGuionada captures what is shown.
 */
#include "FixtureCatalogo.h"
#include "PersonaGuionada.h"
#include "XlsxPrueba.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ExportacionCatalogo.h"
#include "catalogue/ImportacionPrecios.h"
#include "export/LeerExcelRecordset.h"
#include "export/LibroExcel.h"

#include <QFile>

namespace {

// A workbook in the table export's layout: an identity block above, titles in row 7, data
// from row 8 (numbers as numeric cells where the value is a number).
QString libro(const QString& carpeta, const QStringList& titulos, const QVector<QVariantList>& filas,
              const QString& nombre = QStringLiteral("precios.xlsx"))
{
    LibroExcel l;
    HojaExcel& h = l.AgregarHoja(QStringLiteral("Hoja1"));
    h.setTexto(1, 1, QStringLiteral("RESTAURANTE"));
    h.setTexto(6, 1, QStringLiteral("Lista de Precios"));
    for (int c = 0; c < titulos.size(); ++c)
        h.setTexto(7, c + 1, titulos.at(c));
    for (int r = 0; r < filas.size(); ++r)
        for (int c = 0; c < filas.at(r).size(); ++c) {
            const QVariant v = filas.at(r).at(c);
            // Only Int and Double values become numeric cells. Strings, even ones like "4.500",
            // stay text, and empty values leave the cell blank, which is how the tests make empty
            // cells.
            if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
                h.setNumero(r + 8, c + 1, v.toDouble());
            else if (!v.toString().isEmpty())
                h.setTexto(r + 8, c + 1, v.toString());
        }
    const QString ruta = carpeta + QLatin1Char('/') + nombre;
    l.Guardar(ruta);
    return ruta;
}

// The price-list titles; they give Importar every column it needs.
const QStringList kTitulos = {QStringLiteral("CODIGOAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Precio"),
                              QStringLiteral("CATEGORIA"), QStringLiteral("NEGOCIO"), QStringLiteral("Precio 1"),
                              QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};

TEST(LeerExcel, ReadsTitlesOfRowSevenAndRowsWhileAOrBHoldSomething)
{
    QTemporaryDir dir;
    // Row 3 has neither A nor B filled, so reading stops there and row 4 is never read; row 2
    // counts because B holds text.
    const QString ruta = libro(dir.path(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                               {{QStringLiteral("  12  "), 1500.5, QStringLiteral("x")},
                                {QString(), QStringLiteral("solo B"), 0.1},
                                {QString(), QString(), QStringLiteral("C sola corta los datos")},
                                {QStringLiteral("no se lee"), 1, 2}});
    QVector<QPair<int, int>> avance;
    Recordset rs = LeerExcelRecordset(ruta, [&](int v, int m) { avance.append({v, m}); });
    EXPECT_EQ(rs.Campos(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    ASSERT_EQ(rs.RecordCount(), 2);
    // Text is trimmed, and numeric cells come back with a dot decimal, as 1500.5 and 0.1.
    EXPECT_EQ(rs.Texto(QStringLiteral("A")), QStringLiteral("12"));
    EXPECT_EQ(rs.Texto(QStringLiteral("B")), QStringLiteral("1500.5"));
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("C")), QStringLiteral("0.1"));
    ASSERT_FALSE(avance.isEmpty());
    // The last progress call reports 2 of 2, the rows actually read.
    EXPECT_EQ(avance.last(), qMakePair(2, 2));
}

TEST(LeerExcel, RefusesLegacyWorkbooksAndOtherFilesWithAClearText)
{
    QTemporaryDir dir;
    QFile xls(dir.filePath(QStringLiteral("viejo.xls")));
    ASSERT_TRUE(xls.open(QIODevice::WriteOnly));
    xls.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0'));
    xls.close();
    try {
        LeerExcelRecordset(xls.fileName());
        ADD_FAILURE();
    } catch (const ErrorExcel& e) {
        // The error for the old .xls file must mention .xlsx, so the person knows which format to
        // save in.
        EXPECT_TRUE(e.Descripcion().contains(QStringLiteral(".xlsx"))) << e.Descripcion().toStdString();
    }
    QFile texto(dir.filePath(QStringLiteral("nota.xlsx")));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("no soy un libro");
    texto.close();
    EXPECT_THROW(LeerExcelRecordset(texto.fileName()), ErrorExcel);
    EXPECT_THROW(LeerExcelRecordset(dir.filePath(QStringLiteral("falta.xlsx"))), ErrorExcel);
    // Titles that repeat apart from case are refused, so Precio and PRECIO cannot both be columns.
    const QString doble = libro(dir.path(), {QStringLiteral("Precio"), QStringLiteral("PRECIO")}, {{1, 2}}, QStringLiteral("doble.xlsx"));
    EXPECT_THROW(LeerExcelRecordset(doble), ErrorExcel);
}

TEST(ImportacionPrecios, PriceCellsReadWithOneDecimalSeparator)
{
    struct Caso {
        const char* texto;
        std::optional<double> valor;
    };
    // A single dot or comma is taken as the decimal separator, so 1.500 is 1.5 here. A number with
    // both separators, a currency sign, a blank or letters gives nullopt.
    const Caso casos[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"1.500", 1.5}, {"1500", 1500}, {" -3 ", -3}, {",5", 0.5},
                          {"1.234,56", std::nullopt}, {"1,500.00", std::nullopt}, {"$1500", std::nullopt}, {"", std::nullopt},
                          {"abc", std::nullopt}};
    for (const Caso& c : casos)
        EXPECT_EQ(ImportacionPrecios::NumeroCelda(QString::fromLatin1(c.texto)), c.valor) << c.texto;
}

class Importacion : public PruebaCatalogo {};

TEST_P(Importacion, UpdatesPricesKeepsNamesAndCreatesNewProducts)
{
    Producto(QStringLiteral("13110001"), QStringLiteral("BANDEJA"), 20000, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 1,
             {18000, 17000, 16000});
    const QString ruta = libro(bd->Carpeta(), kTitulos,
                               {{QStringLiteral("13110001"), QString(), 21000.5, QStringLiteral("PLATOS"), QStringLiteral("COCINA"),
                                 19000, QStringLiteral("n/a"), 15000},
                                {QStringLiteral("13110002"), QStringLiteral("arepa"), QStringLiteral("4.500"), QStringLiteral("PLATOS"),
                                 QStringLiteral("COCINA"), QString(), QString(), QString()},
                                {QStringLiteral("13110003"), QStringLiteral("SIN CATEGORIA"), 100, QString(), QStringLiteral("COCINA")},
                                {QStringLiteral("ABC"), QStringLiteral("CODIGO MALO"), 100, QStringLiteral("PLATOS")}});
    Recordset hoja = LeerExcelRecordset(ruta);
    const auto r = ImportacionPrecios::Importar(hoja);
    // Row 1 updates, row 2 is new, row 3 has no category and ABC is not a number: Filas 4 = Nuevos
    // 1 + Modificados 1 + Omitidas 2.
    EXPECT_EQ(r.Filas, 4);
    EXPECT_EQ(r.Nuevos, 1);
    EXPECT_EQ(r.Modificados, 1);
    EXPECT_EQ(r.Omitidas, 2);

    DAO_Productos dao;
    const RegistroProducto b = dao.getProducto(QStringLiteral("13110001"));
    // An empty name cell keeps the stored name rather than blanking it.
    EXPECT_EQ(b.NombreProducto, QStringLiteral("BANDEJA"));   // the empty name cell keeps it
    EXPECT_EQ(b.PrecioUnidad, 21000.5);
    EXPECT_EQ(b.Precio[0], 19000);
    // The row is still taken; only the n/a cell is skipped.
    EXPECT_EQ(b.Precio[1], 17000);   // not a number: unchanged
    EXPECT_EQ(b.Precio[2], 15000);
    const RegistroProducto a = dao.getProducto(QStringLiteral("13110002"));
    EXPECT_EQ(a.NombreProducto, QStringLiteral("AREPA"));
    // The text cell "4.500" goes through the one-separator rule, so the price is 4.5.
    EXPECT_EQ(a.PrecioUnidad, 4.5);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), 2);
}

// A row with a price that cannot be taken writes nothing and is told with its sheet row and
// reason; it is never counted as modified nor makes a product at price 0.
TEST_P(Importacion, RowsNotTakenAreToldWithTheirRowAndReason)
{
    struct Caso {
        const char* codigo;
        bool existe;              // a product BANDEJA at 20000 has the code before
        const char* nombre;
        QVariant precio;
        QVariant precio2;
        const char* motivo;       // empty: the row is taken
        double precioDespues;     // -1: no product with the code
    };
    const QVariant nada;
    // Each case is one sheet row, in order from row 8. When existe is set, a BANDEJA product at
    // 20000 with list prices 18000, 17000 and 16000 is made under the code first.
    const Caso casos[] = {
        {"13110001", true, "", QStringLiteral("abc"), nada, "La celda \"Precio\" (\"abc\") no es un número.", 20000},
        {"13110002", true, "", nada, nada, "La celda \"Precio\" está vacía.", 20000},
        {"13110003", true, "", -500.0, nada, "La celda \"Precio\" (\"-500\"): El valor no puede ser negativo.", 20000},
        {"13110004", true, "", QStringLiteral("10000000000"), nada, "no puede ser mayor que 1.000.000.000", 20000},
        {"13110005", true, "", 21000.0, QStringLiteral("-5"), "La celda \"Precio 2\" (\"-5\"): El valor no puede ser negativo.", 20000},
        {"13110101", false, "ARROZ", QStringLiteral("abc"), nada, "La celda \"Precio\" (\"abc\") no es un número.", -1},
        {"13110102", false, "ARROZ", -500.0, nada, "El valor no puede ser negativo.", -1},
        {"13110103", false, "ARROZ", nada, nada, "La celda \"Precio\" está vacía.", -1},
        {"ABC", false, "CODIGO MALO", 100.0, nada, "El código \"ABC\" no es un número.", -1},
        {"13110104", false, "", 100.0, nada, "Ningún producto tiene el código 13110104", -1},
        // Its stock record is gone (removed below): the row is refused for that, name or not.
        {"13110008", true, "BANDEJA GRANDE", 22000.0, nada, "El producto 13110008 (BANDEJA) no tiene su registro de inventario", 20000},
        {"13110006", true, "", 21000.0, QStringLiteral("n/a"), "", 21000},
        {"13110105", false, "ARROZ", QStringLiteral("4,5"), nada, "", 4.5},
    };
    QVector<QVariantList> filas;
    for (const Caso& c : casos) {
        if (c.existe)
            Producto(QString::fromLatin1(c.codigo), QStringLiteral("BANDEJA"), 20000, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 1,
                     {18000, 17000, 16000});
        filas.append({QString::fromLatin1(c.codigo), QString::fromUtf8(c.nombre), c.precio, QStringLiteral("PLATOS"),
                      QStringLiteral("COCINA"), QVariant(), c.precio2, QVariant()});
    }
    // An extra row without a category follows the cases, so it is row 8 + n and the last refused
    // row.
    filas.append({QStringLiteral("13110007"), QStringLiteral("SIN CATEGORIA"), 100.0, QString(), QStringLiteral("COCINA")});
    // Removing 13110008's supply after its product was made leaves a product without its stock
    // record, which the import must refuse even with a new name.
    Conn().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = '13110008'"));
    Recordset hoja = LeerExcelRecordset(libro(bd->Carpeta(), kTitulos, filas));
    const auto r = ImportacionPrecios::Importar(hoja);

    const int n = int(std::size(casos));
    // Of the n cases only 13110006 (modified) and 13110105 (new) are taken. Adding the extra row
    // gives Filas n + 1 and Omitidas n − 2 + 1.
    EXPECT_EQ(r.Filas, n + 1);
    EXPECT_EQ(r.Nuevos, 1);
    EXPECT_EQ(r.Modificados, 1);
    EXPECT_EQ(r.Omitidas, n - 2 + 1);
    ASSERT_EQ(r.NoTomadas.size(), r.Omitidas);
    DAO_Productos dao;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.codigo);
        // Refused rows are listed in sheet order, so k walks NoTomadas alongside the cases that
        // have a motivo.
        if (*c.motivo) {
            ASSERT_LT(k, r.NoTomadas.size());
            // Fila is the sheet row, and data starts at row 8.
            EXPECT_EQ(r.NoTomadas[k].Fila, 8 + i);
            EXPECT_TRUE(r.NoTomadas[k].Motivo.contains(QString::fromUtf8(c.motivo))) << r.NoTomadas[k].Motivo.toStdString();
            ++k;
        }
        // Looked up under the normalised code. ABC stays as typed, and no product has that code.
        const RegistroProducto p = dao.getProducto(CodigoCatalogo::Normalizar(QString::fromLatin1(c.codigo)));
        if (c.precioDespues < 0) {
            EXPECT_TRUE(p.NombreProducto.isEmpty());
        } else {
            EXPECT_EQ(p.PrecioUnidad, c.precioDespues);
            if (c.existe) {
                // Precio 2 stays 17000 both in refused rows and in the taken row, whose n/a cell
                // is not applied.
                EXPECT_EQ(p.Precio[1], 17000);
            }
        }
    }
    EXPECT_EQ(r.NoTomadas.last().Fila, 8 + n);
    EXPECT_EQ(r.NoTomadas.last().Motivo, QStringLiteral("No tiene categoría."));

    PersonaGuionada persona;
    // With refused rows the message gives both counts; with an empty Resultado it is only the
    // short closing text.
    ImportacionPrecios::ContarResultado(r, QStringLiteral("Productos"));
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Importacion terminada: no se tomaron %1 de las %2 filas del archivo; estas son, con su motivo.")
                                    .arg(r.Omitidas)
                                    .arg(r.Filas));
    ImportacionPrecios::ContarResultado(ImportacionPrecios::Resultado{}, QStringLiteral("Productos"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Importacion terminada"));
}

TEST_P(Importacion, MissingColumnStopsBeforeAnyChange)
{
    Producto(QStringLiteral("13110001"), QStringLiteral("BANDEJA"), 20000);
    const QString ruta = libro(bd->Carpeta(), {QStringLiteral("CodigoAB"), QStringLiteral("Precio")},
                               {{QStringLiteral("13110001"), 1}});
    Recordset hoja = LeerExcelRecordset(ruta);
    // A missing column throws before any row is applied, so the price below is still 20000.
    EXPECT_THROW(ImportacionPrecios::Importar(hoja), ErrorBD);
    EXPECT_EQ(DAO_Productos().getProducto(QStringLiteral("13110001")).PrecioUnidad, 20000);
}

TEST_P(Importacion, AFileThatCannotBeReadOrAppliedIsToldAndTheImportGoesOn)
{
    Producto(QStringLiteral("13110001"), QStringLiteral("BANDEJA"), 20000, QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    const QString buena = libro(bd->Carpeta(), kTitulos,
                                {{QStringLiteral("13110001"), QString(), 21000, QStringLiteral("PLATOS"), QStringLiteral("COCINA")}});
    const QString mentirosa = libro(bd->Carpeta(), kTitulos, {{QStringLiteral("13110001"), QString(), 1, QStringLiteral("PLATOS")}},
                                    QStringLiteral("mentirosa.xlsx"));
    // The sheet part is made to declare a size the reader must refuse as too large.
    ASSERT_TRUE(XlsxPrueba::DeclararTamano(mentirosa, QStringLiteral("xl/worksheets/sheet1.xml"), 0xFFFFFF00u));
    const QString sinColumnas = libro(bd->Carpeta(), {QStringLiteral("CodigoAB"), QStringLiteral("Precio")},
                                      {{QStringLiteral("13110001"), 2}}, QStringLiteral("corta.xlsx"));
    QFile texto(bd->Carpeta() + QStringLiteral("/nota.xlsx"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("no soy un libro");
    texto.close();

    struct Caso {
        QString archivo;
        QString motivo;   // a part of the text the person is shown
    };
    const Caso casos[] = {{mentirosa, QStringLiteral("demasiado grande")},
                          {sinColumnas, QStringLiteral("no tiene la columna \"Nombre Producto\"")},
                          {texto.fileName(), QStringLiteral("no es un libro")}};
    PersonaGuionada persona;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo.toStdString());
        // Cleared for each file, so each failure is shown as exactly one message under the given
        // title.
        persona.mostrados.clear();
        // Any failure gives nullopt and leaves the product at 20000; the good file afterwards
        // returns its result and shows nothing.
        EXPECT_FALSE(ImportacionPrecios::ImportarArchivo(c.archivo, QStringLiteral("Productos")).has_value());
        ASSERT_EQ(persona.mostrados.size(), 1);
        EXPECT_TRUE(persona.Ultimo().contains(c.motivo)) << persona.Ultimo().toStdString();
        EXPECT_EQ(persona.titulos.last(), QStringLiteral("Productos"));
        EXPECT_EQ(DAO_Productos().getProducto(QStringLiteral("13110001")).PrecioUnidad, 20000);
    }
    persona.mostrados.clear();
    const auto r = ImportacionPrecios::ImportarArchivo(buena, QStringLiteral("Productos"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Modificados, 1);
    EXPECT_TRUE(persona.mostrados.isEmpty());
    EXPECT_EQ(DAO_Productos().getProducto(QStringLiteral("13110001")).PrecioUnidad, 21000);
}

INSTANCIAR_MOTORES(Importacion);

}

namespace {

class IdaYVuelta : public PruebaCatalogo {};

// The price list exported, edited and imported back: what was not edited comes back exactly.
TEST_P(IdaYVuelta, ExportEditImportRoundTrip)
{
    Producto(QStringLiteral("13110001"), QStringLiteral("BANDEJA"), 23800.5, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 1,
             {0.1, 17000, 1.234});
    Producto(QStringLiteral("13110002"), QStringLiteral("JUGO 1.500"), 1500, QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    const QString ruta = bd->Carpeta() + QStringLiteral("/lista");
    // The export writes the path with .xlsx appended, which is what is read back.
    ASSERT_TRUE(ExportacionCatalogo::ExportarListaPrecios(ruta));

    Recordset hoja = LeerExcelRecordset(ruta + QStringLiteral(".xlsx"));
    ASSERT_EQ(hoja.RecordCount(), 2);
    // The person raises one price in the sheet.
    hoja.MoveFirst();
    while (hoja.Texto(QStringLiteral("CODIGOAB")) != QStringLiteral("13110002"))
        hoja.MoveNext();
    // Edits the recordset's cell for the current row in memory, standing in for the person's
    // change to the sheet.
    hoja.datos()->filas[hoja.AbsolutePosition()][hoja.FieldIndex(QStringLiteral("Precio"))] = QStringLiteral("1600");
    const auto r = ImportacionPrecios::Importar(hoja);
    // Both rows count as modified, though only JUGO's price changed.
    EXPECT_EQ(r.Modificados, 2);

    DAO_Productos dao;
    const RegistroProducto b = dao.getProducto(QStringLiteral("13110001"));
    EXPECT_EQ(b.NombreProducto, QStringLiteral("BANDEJA"));
    EXPECT_EQ(b.PrecioUnidad, 23800.5);
    // Values that were not edited come back exactly, including 0.1 and 1.234. The name JUGO 1.500
    // stays text and is not read as a number.
    EXPECT_EQ(b.Precio[0], 0.1);
    EXPECT_EQ(b.Precio[1], 17000);
    EXPECT_EQ(b.Precio[2], 1.234);
    EXPECT_EQ(b.Categoria, QStringLiteral("PLATOS"));
    EXPECT_EQ(b.Negocio, QStringLiteral("COCINA"));
    const RegistroProducto j = dao.getProducto(QStringLiteral("13110002"));
    EXPECT_EQ(j.NombreProducto, QStringLiteral("JUGO 1.500"));
    EXPECT_EQ(j.PrecioUnidad, 1600);
    EXPECT_EQ(j.Precio[0], 0);   // an empty list price stays empty
}

TEST_P(IdaYVuelta, RecipeExportHoldsEveryLine)
{
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 2.5);
    Linea(QStringLiteral("13110001"), QStringLiteral("15110002"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("B"), QStringLiteral("SALSAS"));
    const QString ruta = bd->Carpeta() + QStringLiteral("/recetas.xls");
    ASSERT_TRUE(ExportacionCatalogo::ExportarRecetas(ruta));
    // Given a path ending in .xls, the export's file is found at that path with x appended.
    Recordset hoja = LeerExcelRecordset(ruta + QLatin1Char('x'));
    ASSERT_EQ(hoja.RecordCount(), 2);
    EXPECT_EQ(hoja.Campos().first(), QStringLiteral("IdProducto"));
    // The quantity 2.5 comes back with a dot decimal.
    EXPECT_EQ(hoja.Texto(QStringLiteral("Cantidad")), QStringLiteral("2.5"));
}

INSTANCIAR_MOTORES(IdaYVuelta);

}
