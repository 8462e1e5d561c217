#include "XlsxPrueba.h"
#include "export/LeerExcelRecordset.h"
#include "export/LibroExcel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

const QString kHoja = QStringLiteral("xl/worksheets/sheet1.xml");
const QString kCompartidos = QStringLiteral("xl/sharedStrings.xml");

// A small price list in the layout the reader expects: titles in row 7, data from row 8.
QString listaPequena(const QString& ruta)
{
    LibroExcel l;
    HojaExcel& h = l.AgregarHoja(QStringLiteral("Hoja1"));
    h.setTexto(7, 1, QStringLiteral("CodigoAB"));
    h.setTexto(7, 2, QStringLiteral("Precio"));
    h.setTexto(8, 1, QStringLiteral("13110001"));
    h.setNumero(8, 2, 1500);
    l.Guardar(ruta);
    return ruta;
}

// Replaces an entry's content, compressed at the fastest level.
bool reemplazar(const QString& ruta, const QString& entrada, const QByteArray& contenido)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), 0, &error);
    if (!z)
        return false;
    zip_source_t* s = zip_source_buffer(z, contenido.constData(), zip_uint64_t(contenido.size()), 0);
    const zip_int64_t i = zip_name_locate(z, entrada.toUtf8().constData(), 0);
    if (!s || i < 0 || zip_file_replace(z, zip_uint64_t(i), s, 0) != 0
        || zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 1) != 0) {
        zip_source_free(s);
        zip_discard(z);
        return false;
    }
    return zip_close(z) == 0;
}

TEST(LeerExcel, APartThatDeclaresOrReachesMoreThanTheLimitIsRefusedAndReadingGoesOn)
{
    QTemporaryDir dir;
    // Well-formed XML whose whitespace unpacks past 64 MB from a few tens of KB; written once.
    const QString bomba = listaPequena(dir.filePath(QStringLiteral("bomba.xlsx")));
    {
        QByteArray hoja = QByteArrayLiteral("<?xml version=\"1.0\"?><worksheet><sheetData>");
        hoja += QByteArray(65 * 1024 * 1024, ' ');
        hoja += QByteArrayLiteral("</sheetData></worksheet>");
        ASSERT_TRUE(reemplazar(bomba, kHoja, hoja));
    }

    struct Caso {
        const char* que;
        QString entrada;
        bool expandir;        // the sheet really unpacks past the limit; otherwise only the declared size lies
        quint32 declarado;
    };
    const Caso casos[] = {
        {"sheet declares 4 GB", kHoja, false, 0xFFFFFF00u},
        {"shared texts declare 4 GB", kCompartidos, false, 0xFFFFFF00u},
        {"sheet declares 65 MB", kHoja, true, 0},
        {"sheet declares 2 KB and expands past the limit", kHoja, true, 2048},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = dir.filePath(QStringLiteral("lista.xlsx"));
        QFile::remove(ruta);
        if (c.expandir) {
            ASSERT_TRUE(QFile::copy(bomba, ruta));
        } else {
            listaPequena(ruta);
        }
        if (c.declarado) {
            ASSERT_TRUE(XlsxPrueba::DeclararTamano(ruta, c.entrada, c.declarado));
        }
        ASSERT_LT(QFile(ruta).size(), 512 * 1024);
        try {
            LeerExcelRecordset(ruta);
            ADD_FAILURE() << "read";
        } catch (const ErrorExcel& e) {
            EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("demasiado grande"))) << e.Descripcion().toStdString();
            EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("lista.xlsx"))) << e.Descripcion().toStdString();
        }
    }
    // The reader is left fit for the next file.
    Recordset rs = LeerExcelRecordset(listaPequena(dir.filePath(QStringLiteral("buena.xlsx"))));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("Precio")), QStringLiteral("1500"));
}

// The sheet is read as it streams: the data end at the first row whose A and B are empty (or
// that is missing), and nothing after it is read, not even a broken end; columns past the
// titles are never taken, and a cell without reference follows the one before.
TEST(LeerExcel, ReadingStopsWhereTheDataEnd)
{
    QTemporaryDir dir;
    const QByteArray cabeza = QByteArrayLiteral("<?xml version=\"1.0\"?><worksheet><sheetData>"
                                                "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>LISTA</t></is></c></row>"
                                                "<row r=\"7\"><c r=\"A7\" t=\"inlineStr\"><is><t>CodigoAB</t></is></c>"
                                                "<c t=\"inlineStr\"><is><t>Precio</t></is></c></row>"
                                                "<row r=\"8\"><c r=\"A8\"><v>13110001</v></c><c><v>1500</v></c><c r=\"Z8\"><v>9</v></c></row>"
                                                "<row r=\"9\"><c r=\"A9\"><v>13110002</v></c><c r=\"B9\"><v>2500.5</v></c></row>");
    struct Caso {
        const char* que;
        QByteArray resto;
        int filas;
    };
    const Caso casos[] = {
        {"an empty row ends the data before a broken end",
         QByteArrayLiteral("<row r=\"10\"><c r=\"C10\"><v>1</v></c></row><row r=\"11\"><c r=\"A11\"><v>1</v></c></row><row><c"), 2},
        {"a missing row ends the data before a broken end", QByteArrayLiteral("<row r=\"11\"><c r=\"A11\"><v>1</v></c></row><c <c"), 2},
        {"the whole sheet", QByteArrayLiteral("<row r=\"10\"><c r=\"B10\"><v>7</v></c></row></sheetData></worksheet>"), 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = dir.filePath(QStringLiteral("lista.xlsx"));
        QFile::remove(ruta);
        listaPequena(ruta);
        ASSERT_TRUE(reemplazar(ruta, kHoja, cabeza + c.resto));
        Recordset rs = LeerExcelRecordset(ruta);
        EXPECT_EQ(rs.Campos(), (QStringList{QStringLiteral("CodigoAB"), QStringLiteral("Precio")}));
        ASSERT_EQ(rs.RecordCount(), c.filas);
        EXPECT_EQ(rs.Texto(QStringLiteral("Precio")), QStringLiteral("1500"));
        rs.MoveNext();
        EXPECT_EQ(rs.Texto(QStringLiteral("CodigoAB")), QStringLiteral("13110002"));
        EXPECT_EQ(rs.Texto(QStringLiteral("Precio")), QStringLiteral("2500.5"));
    }
}

} // namespace
