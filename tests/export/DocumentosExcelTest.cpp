/*
 * Checks the spreadsheet documents built from sales invoices, purchase invoices and supply
 * remissions, cell by cell. Each document is laid out as a HojaExcel, saved with GuardarDocumento
 * into a temporary documents folder and read back through XlsxPrueba. The fixture supplies a
 * sample issuer, a worked sales invoice, a worked purchase invoice and a small logo. The helper
 * checks cover page setup, column widths, header, title row, amount rows and closing block, and
 * take the row where each part lands, since that row moves with the data. Further tests cover file
 * names that stay in the folder, replacing a file, failed writes, how a number format turns into
 * shown text, and printing a purchase sheet to a printer or to the PDF printer.
 */
#include "AjustesPrueba.h"
#include "XlsxPrueba.h"
#include "CapturaPdf.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "data/ImpresorasSistema.h"
#include "data/VariablesEntorno.h"
#include "export/ImpresionHoja.h"
#include "export/DocumentosExcel.h"
#include "payment/FacturaVentaExcel.h"
#include "pos_printing/FacturaHoja.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Number format expected on every amount cell. The ImpresionHoja test shows what it renders: 1250
// as "1.250", -3000 as "(3.000)" and 0 as "-".
const QString Monto = QStringLiteral("_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)");

// An amount of the documents, in pesos and centavos.
Dinero P(double pesos)
{
    // Two decimals with half-to-even rounding, so each test amount is an exact centavo value. For
    // example, P(500000) is a line total, and the sheet derives a unit value of 25000 from it for
    // 20 units.
    return Dinero::DeValor(pesos, 2, Dinero::Redondeo::MitadPar);
}

// Each test gets its own temporary folder. The documents setting points at a "documentos"
// subfolder, and a 200×100 pixel logo is written beside it. escribir keeps the saved path in ruta
// so a test can check the file name.
class DocumentosExcelPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // GuardarDocumento writes into this folder, so every file a test saves lands inside the
        // temporary folder.
        setCarpetaDocumentos(dir.filePath(QStringLiteral("documentos")));
        logo = dir.filePath(QStringLiteral("ico.png"));
        // A 2:1 picture, so revisarPagina can check that it is scaled to 100×50 points with its
        // proportions kept.
        QImage im(200, 100, QImage::Format_RGB32);
        im.fill(Qt::darkBlue);
        ASSERT_TRUE(im.save(logo));
    }
    // Clears the folder setting so it does not keep pointing into the temporary folder, which
    // QTemporaryDir removes along with the fixture.
    void TearDown() override { setCarpetaDocumentos({}); }

    // The issuer every document shows in its header. revisarEncabezado expects these values
    // upper-cased and prefixed with "NIT: " and "TELEFONO: ", the two phones joined by " - ".
    static EmisorDocumento emisor()
    {
        return {QStringLiteral("Café Pelmar"), QStringLiteral("900123456-7"), QStringLiteral("Calle 10 # 5-20"),
                QStringLiteral("6041234"), QStringLiteral("3001234567")};
    }

    // Worked sales invoice whose total the sheet shows as given, not recomputed: line totals
    // 500000 + 200000 + 371000, less 5000 of discount and 22500 of withholding, make 1043500. With
    // the customer block on rows 7 and 8, titles go on 10, lines on 11 to 13, amount rows on 15 to
    // 20 and the total on 21.
    DocumentoFacturaVenta facturaEjemplo() const
    {
        DocumentoFacturaVenta d;
        d.emisor = emisor();
        d.regimenEmisor = QStringLiteral("Comun");
        d.titulo = QStringLiteral("Factura");
        // Lower-case prefix: the header expects "FV-815", the prefix upper-cased and joined to the
        // number by a dash.
        d.prefijo = QStringLiteral("fv");
        d.numero = 815;
        d.fecha = QDate(2026, 11, 30);
        // Customer id 57 shows as "CLIENTE: 57". The name on A7 comes from nombreCliente, not from
        // this party's own name field.
        d.cliente = {57, QStringLiteral("800555111"), QStringLiteral("Eventos Andinos"), QStringLiteral("Cra 7 # 1-1"),
                     QStringLiteral("3105550000"), QStringLiteral("Comun"), TerceroDocumento::Sucursal::Ninguna, {}, {}, {}};
        d.nombreCliente = QStringLiteral("Eventos Andinos SAS");
        // Line amounts are totals, and the unit value the sheet shows is total over quantity. For
        // example, the third line gives 371000 / 10 = 37100.
        d.lineas = {{QStringLiteral("101"), QStringLiteral("Bandeja paisa"), 20, P(500000), QStringLiteral("IVA 19%")},
                    {QStringLiteral("102"), QStringLiteral("Limonada"), 40, P(200000), QStringLiteral("IVA 19%")},
                    {QStringLiteral("103"), QStringLiteral("Postre"), 10, P(371000), QStringLiteral("INC 8%")}};
        d.impuestos = {{QStringLiteral("IVA 19%"), P(600000), P(100000)}, {QStringLiteral("INC 8%"), P(300000), P(71000)}};
        d.descuento = P(5000);
        d.retencion = P(22500);
        d.total = P(1043500);
        d.conRetencion = true;
        d.pie = QStringLiteral("Resolución DIAN 18760000001 del 2026-01-01");
        d.logo = logo;
        return d;
    }

    // Worked purchase invoice: three goods lines and two withholding entries, each marked by an
    // empty code and a zero quantity. The sheet lists only the goods. The withholdings become
    // "Rte. ICA" and "Rte. Fuente" rows under the tax rows, and they come off the total.
    DocumentoFacturaCompra compraEjemplo() const
    {
        DocumentoFacturaCompra d;
        d.emisor = emisor();
        d.regimenEmisor = QStringLiteral("COMUN");
        d.numero = QStringLiteral("fc-77");
        d.fecha = QDate(2026, 12, 1);
        d.proveedor = {61, QStringLiteral("811000222"), QStringLiteral("Distribuidora Sur"), QStringLiteral("Av 3 # 4-5"),
                       QStringLiteral("6045550000"), QStringLiteral("COMUN"), TerceroDocumento::Sucursal::Ninguna, {}, {}, {}};
        // Fields in order: code, description, quantity, line total, base, tax type and rate text.
        // The second line's quantity of -4 prints as 4, but its base still adds into the tax
        // group.
        d.lineas = {{QStringLiteral("201"), QStringLiteral("Arroz"), 10, P(119000), P(100000), QStringLiteral("IVA 19%"), QStringLiteral("19,00%")},
                    {QStringLiteral("202"), QStringLiteral("Frijol"), -4, P(47600), P(40000), QStringLiteral("IVA 19%"), QStringLiteral("19,00%")},
                    {QStringLiteral("203"), QStringLiteral("Sal"), 2, P(23800), P(20000), QStringLiteral("IVA 19%"), QStringLiteral("19,00%")},
                    {{}, QStringLiteral("RETENCION FUENTE"), 0, P(4000), P(0), {}, {}},
                    {{}, QStringLiteral("Retencion ICA"), 0, P(1000), P(0), {}, {}}};
        d.pie = QStringLiteral("Gracias por su compra");
        d.logo = logo;
        return d;
    }

    // Saves the sheet under nombre in the documents folder, keeps the path in ruta and opens the
    // written file for reading.
    XlsxPrueba escribir(const HojaExcel& h, const QString& nombre = QStringLiteral("doc.xlsx"))
    {
        ruta = GuardarDocumento(h, nombre);
        return XlsxPrueba(ruta);
    }

    // Builds a cell reference from a column letter and a row, e.g. R("C", 15) gives "C15".
    static QString R(const char* col, int fila) { return QString::fromLatin1(col) + QString::number(fila); }

    QTemporaryDir dir;
    QString logo;
    QString ruta;
};

// Margins, header, portrait letter paper, no print area and the logo scaled into A1.
void revisarPagina(const XlsxPrueba& x, bool conLogo)
{
    // The header puts page number over page count at the right. With a logo there is exactly one
    // picture: anchored at A1, embedded, and sized 100×50 points within half a point, from the
    // 200×100 pixel file.
    EXPECT_EQ(x.Encabezado(), QStringLiteral("&RPagina &P/&N"));
    const auto m = x.MargenesPagina();
    EXPECT_DOUBLE_EQ(m.izquierda, 0.7);
    EXPECT_DOUBLE_EQ(m.derecha, 0.7);
    EXPECT_DOUBLE_EQ(m.superior, 0.75);
    EXPECT_DOUBLE_EQ(m.inferior, 0.75);
    EXPECT_DOUBLE_EQ(m.encabezado, 0.3);
    EXPECT_DOUBLE_EQ(m.pie, 0.3);
    EXPECT_TRUE(x.Vertical());
    EXPECT_EQ(x.Papel(), 1);   // letter, for "carta" and "media carta" alike
    EXPECT_EQ(x.AreaImpresion(), QString());
    if (!conLogo) {
        EXPECT_TRUE(x.Imagenes().isEmpty());
        return;
    }
    ASSERT_EQ(x.Imagenes().size(), 1);
    const auto im = x.Imagenes().first();
    EXPECT_EQ(im.celda, QStringLiteral("A1"));
    EXPECT_NEAR(im.anchoPuntos, 100, 0.5);
    EXPECT_NEAR(im.altoPuntos, 50, 0.5);
    EXPECT_TRUE(im.incrustada);
}

void revisarAnchos(const XlsxPrueba& x, double anchoB)
{
    const double esperados[] = {8, anchoB, 10, 10, 10, 10};
    for (int c = 1; c <= 6; ++c)
        EXPECT_NEAR(x.AnchoColumna(c).value_or(-1), esperados[c - 1], 0.72) << "columna " << c;
}

// The column titles: Calibri bold, a continuous edge above and below, A left, F right.
void revisarTitulos(const XlsxPrueba& x, int fila, const QStringList& titulos)
{
    // Checks columns A to F of the title row. The final check makes the print titles repeat rows 1
    // through this row on every page, so the header and column titles come back when lines run
    // onto another page.
    for (int c = 0; c < 6; ++c) {
        const QString ref = QChar(char16_t(u'A' + c)) + QString::number(fila);
        EXPECT_EQ(x.Texto(ref), titulos[c]) << ref.toStdString();
        const auto e = x.EstiloDe(ref);
        EXPECT_EQ(e.fuente, QStringLiteral("Calibri"));
        EXPECT_TRUE(e.negrita);
        EXPECT_FALSE(e.cursiva);
        EXPECT_DOUBLE_EQ(e.tamano, 9);
        EXPECT_EQ(e.bordeInferior, QStringLiteral("thin"));
        EXPECT_EQ(e.bordeSuperior, QStringLiteral("thin"));
        EXPECT_EQ(e.horizontal, c == 0 ? QStringLiteral("left") : c == 5 ? QStringLiteral("right") : QStringLiteral("center"));
    }
    EXPECT_EQ(x.TitulosImpresion(), QStringLiteral("Sheet1!$1:$%1").arg(fila));
}

// Checks one label-and-amount row. The label is in E and a numeric cell in F carries the amount
// format. Both are right-aligned, and both are bold only when negrita is set, which is the case
// for the total. The row height is set to 12.5.
void revisarFilaMonto(const XlsxPrueba& x, int fila, const QString& rotulo, double valor, bool negrita = false)
{
    const QString e = QStringLiteral("E%1").arg(fila), f = QStringLiteral("F%1").arg(fila);
    EXPECT_EQ(x.Texto(e), rotulo) << "fila " << fila;
    EXPECT_DOUBLE_EQ(x.Numero(f), valor) << "fila " << fila;
    EXPECT_EQ(x.Tipo(f), QStringLiteral("n")) << "fila " << fila;
    EXPECT_EQ(x.EstiloDe(e).horizontal, QStringLiteral("right"));
    EXPECT_EQ(x.EstiloDe(f).horizontal, QStringLiteral("right"));
    EXPECT_EQ(x.EstiloDe(f).formatoNumero, Monto);
    EXPECT_EQ(x.EstiloDe(e).negrita, negrita);
    EXPECT_EQ(x.EstiloDe(f).negrita, negrita);
    EXPECT_EQ(x.AltoFila(fila), 12.5) << "fila " << fila;
}

// Signatures three and four rows under the total, the closing text two rows further.
void revisarCierre(const XlsxPrueba& x, int total, const QString& textoFinal, bool combinado)
{
    // Rows total+1 to total+11 have a set height of 12.5 and total+12 has none, which marks where
    // the closing block ends. With the total on 21, the signature lines go on 24, the labels on 25
    // and the closing text on 27, merged over A27:F31 when combinado is set.
    for (int f = total + 1; f <= total + 11; ++f)
        EXPECT_EQ(x.AltoFila(f), 12.5) << "fila " << f;
    EXPECT_FALSE(x.AltoFila(total + 12).has_value());
    // Each signature line is 36 underscores.
    const QString firma(36, QLatin1Char('_'));
    EXPECT_EQ(x.Texto(QStringLiteral("A%1").arg(total + 3)), firma);
    EXPECT_EQ(x.Texto(QStringLiteral("D%1").arg(total + 3)), firma);
    EXPECT_EQ(x.Texto(QStringLiteral("A%1").arg(total + 4)), QStringLiteral("FIRMA Y SELLO DEL EMISOR"));
    EXPECT_EQ(x.Texto(QStringLiteral("D%1").arg(total + 4)), QStringLiteral("ACEPTADA POR"));
    const QString a = QStringLiteral("A%1").arg(total + 6);
    EXPECT_EQ(x.Texto(a), textoFinal);
    EXPECT_DOUBLE_EQ(x.EstiloDe(a).tamano, 7);
    const QString rango = QStringLiteral("A%1:F%2").arg(total + 6).arg(total + 10);
    EXPECT_EQ(x.Combinadas().contains(rango), combinado);
    if (combinado) {
        EXPECT_EQ(x.EstiloDe(a).horizontal, QStringLiteral("left"));
        EXPECT_TRUE(x.EstiloDe(a).ajustar);
    }
}

// The four issuer lines sit on B2 to B5, each merged over B to D, centred, 8 points and not
// wrapped. Date, title and number go on F2 to F4, with the number alone in 10-point bold.
void revisarEncabezado(const XlsxPrueba& x, const QString& fecha, const QString& titulo, const QString& numero)
{
    const QString esperados[] = {QStringLiteral("CAFÉ PELMAR"), QStringLiteral("NIT: 900123456-7"), QStringLiteral("CALLE 10 # 5-20"),
                                 QStringLiteral("TELEFONO: 6041234 - 3001234567")};
    for (int i = 0; i < 4; ++i) {
        const QString ref = QStringLiteral("B%1").arg(2 + i);
        EXPECT_EQ(x.Texto(ref), esperados[i]);
        EXPECT_TRUE(x.Combinadas().contains(QStringLiteral("B%1:D%1").arg(2 + i)));
        EXPECT_EQ(x.EstiloDe(ref).horizontal, QStringLiteral("center"));
        EXPECT_FALSE(x.EstiloDe(ref).ajustar);
        EXPECT_DOUBLE_EQ(x.EstiloDe(ref).tamano, 8);
    }
    EXPECT_EQ(x.Texto(QStringLiteral("F2")), QStringLiteral("FECHA: ") + fecha);
    EXPECT_EQ(x.Texto(QStringLiteral("F3")), titulo);
    EXPECT_EQ(x.Texto(QStringLiteral("F4")), numero);
    for (const char* f : {"F2", "F3"}) {
        EXPECT_DOUBLE_EQ(x.EstiloDe(QLatin1String(f)).tamano, 8);
        EXPECT_EQ(x.EstiloDe(QLatin1String(f)).horizontal, QStringLiteral("right"));
    }
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("F4")).tamano, 10);
    EXPECT_TRUE(x.EstiloDe(QStringLiteral("F4")).negrita);
}

// The worked sales invoice with every section present: customer block, discount, two tax groups
// and a withholding, each at the row the layout gives it.
TEST_F(DocumentosExcelPrueba, SalesInvoiceWorkedExampleCellByCell)
{
    const XlsxPrueba x = escribir(HojaFacturaVenta(facturaEjemplo()));
    ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
    revisarPagina(x, true);
    revisarAnchos(x, 30);
    revisarEncabezado(x, QStringLiteral("30/11/2026"), QStringLiteral("FACTURA"), QStringLiteral("FV-815"));
    // B1 stays empty unless the invoice is reversed.
    EXPECT_EQ(x.Texto(QStringLiteral("B1")), QString());
    // customer block: the caller's name, the rest of the party
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("EVENTOS ANDINOS SAS"));
    EXPECT_EQ(x.Texto(QStringLiteral("E7")), QStringLiteral("NIT/CEDULA: 800555111"));
    EXPECT_EQ(x.Texto(QStringLiteral("A8")), QStringLiteral("DIRECCIÓN: CRA 7 # 1-1"));
    EXPECT_EQ(x.Texto(QStringLiteral("C8")), QStringLiteral("CLIENTE: 57"));
    EXPECT_EQ(x.Texto(QStringLiteral("E8")), QStringLiteral("TELEFONO: 3105550000"));
    revisarTitulos(x, 10, {QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"), QStringLiteral("CANTIDAD"),
                           QStringLiteral("VLR. UNITARIO"), QStringLiteral("IMPUESTO"), QStringLiteral("TOTAL")});
    // lines 11 to 13
    EXPECT_EQ(x.Texto(QStringLiteral("A11")), QStringLiteral("101"));
    EXPECT_EQ(x.EstiloDe(QStringLiteral("A11")).horizontal, QStringLiteral("left"));
    EXPECT_EQ(x.Texto(QStringLiteral("B11")), QStringLiteral("Bandeja paisa"));
    EXPECT_TRUE(x.EstiloDe(QStringLiteral("B11")).ajustar);
    EXPECT_EQ(x.EstiloDe(QStringLiteral("B11")).vertical, QStringLiteral("center"));
    // The quantity is written as text with two decimals and a decimal comma, not as a number the
    // sheet could add.
    EXPECT_EQ(x.Texto(QStringLiteral("C11")), QStringLiteral("20,00"));
    EXPECT_EQ(x.Tipo(QStringLiteral("C11")), QStringLiteral("s"));
    EXPECT_EQ(x.EstiloDe(QStringLiteral("C11")).horizontal, QStringLiteral("center"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("D11")), 25000);
    EXPECT_EQ(x.EstiloDe(QStringLiteral("D11")).formatoNumero, Monto);
    EXPECT_EQ(x.Texto(QStringLiteral("E11")), QStringLiteral("IVA 19%"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F11")), 500000);
    EXPECT_EQ(x.EstiloDe(QStringLiteral("F11")).formatoNumero, Monto);
    EXPECT_EQ(x.Texto(QStringLiteral("B13")), QStringLiteral("Postre"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("D13")), 37100);
    // Line rows keep the default height, unlike the amount and closing rows.
    EXPECT_FALSE(x.AltoFila(11).has_value());
    // Row 14 stays blank between the last line and the first amount row.
    EXPECT_EQ(x.Texto(QStringLiteral("A14")), QString());
    // the rows below: top edge on 15
    for (const char* c : {"A", "B", "C", "D", "E", "F"})
        EXPECT_EQ(x.EstiloDe(R(c, 15)).bordeSuperior, QStringLiteral("thin")) << c;
    // Only the first amount row carries the top edge.
    EXPECT_EQ(x.EstiloDe(QStringLiteral("A16")).bordeSuperior, QString());
    // The discount and the withholding print negative. The tax rows come in pairs, base then tax,
    // in the order of d.impuestos.
    revisarFilaMonto(x, 15, QStringLiteral("Descuento en ventas "), -5000);
    revisarFilaMonto(x, 16, QStringLiteral("Base IVA 19%"), 600000);
    revisarFilaMonto(x, 17, QStringLiteral("IVA 19%"), 100000);
    revisarFilaMonto(x, 18, QStringLiteral("Base INC 8%"), 300000);
    revisarFilaMonto(x, 19, QStringLiteral("INC 8%"), 71000);
    revisarFilaMonto(x, 20, QStringLiteral("Rte. Fuente"), -22500);
    revisarFilaMonto(x, 21, QStringLiteral("TOTAL FACTURA"), 1043500, true);
    revisarCierre(x, 21, QStringLiteral("Resolución DIAN 18760000001 del 2026-01-01"), true);
    // everything else in 9 points, centred vertically
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("A7")).tamano, 9);
    EXPECT_EQ(x.EstiloDe(QStringLiteral("A7")).vertical, QStringLiteral("center"));
}

// Without a customer, rows 7 and 8 go away and the rest moves up three rows: titles on 7, lines on
// 8 and 9. A zero discount, a zero withholding and one tax group with empty fields add no rows, so
// the total is the first amount row, on 11.
TEST_F(DocumentosExcelPrueba, SalesInvoiceReversedZeroTotalAndWithoutCustomer)
{
    DocumentoFacturaVenta d = facturaEjemplo();
    d.reversada = true;
    d.cliente = {};
    d.prefijo.clear();
    d.impuestos = {{}};
    d.descuento = P(0);
    d.retencion = P(0);
    d.total = P(0);
    d.lineas = {{{}, QStringLiteral("Bandeja paisa"), -2, P(-50000), {}}, {{}, QStringLiteral("Cortesía"), 0, P(0), {}}};
    const XlsxPrueba x = escribir(HojaFacturaVenta(d));
    ASSERT_TRUE(x.Valido());
    // A reversed invoice puts its mark on B1, merged through D1, in 8-point bold.
    EXPECT_EQ(x.Texto(QStringLiteral("B1")), QStringLiteral("Factura Reversada"));
    EXPECT_TRUE(x.Combinadas().contains(QStringLiteral("B1:D1")));
    EXPECT_TRUE(x.EstiloDe(QStringLiteral("B1")).negrita);
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("B1")).tamano, 8);
    // With the prefix cleared, the number shows alone and no dash is added.
    EXPECT_EQ(x.Texto(QStringLiteral("F4")), QStringLiteral("815"));
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("COD. REF"));
    EXPECT_EQ(x.Texto(QStringLiteral("E8")), QString());
    EXPECT_EQ(x.TitulosImpresion(), QStringLiteral("Sheet1!$1:$7"));
    EXPECT_EQ(x.Texto(QStringLiteral("B7")), QStringLiteral("DESCRIPCIÓN"));
    // negative quantity and amount print positive; a zero quantity leaves the unit value empty
    EXPECT_EQ(x.Texto(QStringLiteral("C8")), QStringLiteral("2,00"));
    // The line total of -50000 over a quantity of -2 gives a unit value of 25000, and both values
    // print positive.
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("D8")), 25000);
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F8")), 50000);
    EXPECT_EQ(x.Texto(QStringLiteral("C9")), QStringLiteral("0,00"));
    // With quantity zero the unit cell is left unwritten, so it has no type at all.
    EXPECT_EQ(x.Tipo(QStringLiteral("D9")), QString());
    revisarFilaMonto(x, 11, QStringLiteral("TOTAL FACTURA"), 0, true);
    revisarCierre(x, 11, d.pie, true);
}

// The establishment's regime: the tax rows need exactly "Comun"; the withholding row shows with
// them when the invoice's rule says so.
TEST_F(DocumentosExcelPrueba, SalesInvoiceRegimesAndWithholdingRow)
{
    // establecimiento is the issuer's regime. impuestos and retencion say whether the tax rows and
    // the withholding row are expected.
    struct Caso {
        const char* establecimiento;
        bool conRetencion;
        bool impuestos, retencion;
    };
    // Only the exact spelling "Comun" brings the tax rows; "COMUN" and "comun" count as another
    // regime. The withholding row needs the tax rows and conRetencion together.
    const Caso casos[] = {
        {"Comun", true, true, true},    {"Comun", false, true, false},        {"COMUN", true, false, false},
        {"comun", true, false, false}, {"Simplificado", true, false, false},
    };
    for (const Caso& c : casos) {
        DocumentoFacturaVenta d = facturaEjemplo();
        // No discount, so the amount rows start on 15.
        d.descuento = P(0);
        d.regimenEmisor = QLatin1String(c.establecimiento);
        d.conRetencion = c.conRetencion;
        // A single tax group adds two rows, base and tax, on 15 and 16. That pushes the
        // withholding row to 17 and the total to 18.
        d.impuestos = {{QStringLiteral("IVA 19%"), P(900000), P(171000)}};
        const XlsxPrueba x = escribir(HojaFacturaVenta(d));
        const std::string que = std::string(c.establecimiento) + (c.conRetencion ? " / con retencion" : " / sin retencion");
        // Expected total row: 15 with no rows above it, 17 with the tax pair, 18 with the tax pair
        // and the withholding.
        int total = 15;
        if (c.impuestos) {
            EXPECT_EQ(x.Texto(QStringLiteral("E15")), QStringLiteral("Base IVA 19%")) << que;
            total += 2;
        }
        if (c.retencion) {
            EXPECT_EQ(x.Texto(QStringLiteral("E17")), QStringLiteral("Rte. Fuente")) << que;
            ++total;
        }
        EXPECT_EQ(x.Texto(QStringLiteral("E%1").arg(total)), QStringLiteral("TOTAL FACTURA")) << que;
    }
}

// The sheet and the workbook of one invoice show the withholding row in the same cases: a
// withheld customer ("Comun" in any case, the establishment "Comun") whose bases, added over the
// tax groups and before the account's discount, reach the threshold.
TEST_F(DocumentosExcelPrueba, TheSheetAndTheWorkbookShowTheWithholdingRowAlike)
{
    // The establishment regime lives in the shared settings. It is saved here and restored after
    // the loop, so later tests see the original value.
    const QString regimen = ajustes().identidad.RegimenEstablecimiento;
    struct Caso {
        const char* establecimiento;
        const char* cliente;
        QVector<double> bases;
        qint64 descuento;
        bool retencion;
    };
    // The threshold lies between 803330.99 and 803331 of summed bases. One group of 803331, or
    // groups of 500000 and 303331, show the row; 803330.99, split or not, does not. The customer
    // regime matches "Comun" in any letter case. An empty or different customer regime, or a
    // "Simplificado" establishment, hides the row.
    const Caso casos[] = {
        {"Comun", "Comun", {900000}, 0, true},
        {"Comun", "COMUN", {500000, 303331}, 0, true},
        {"Comun", "comun", {803331}, 0, true},
        {"Comun", "Comun", {803330.99}, 0, false},
        {"Comun", "Comun", {500000, 303330.99}, 0, false},
        {"Comun", "Comun", {803331}, 100000, true},   // the discount scales the withholding, not the row
        {"Comun", "Simplificado", {900000}, 0, false},
        {"Comun", "", {900000}, 0, false},
        {"Simplificado", "Comun", {900000}, 0, false},
    };
    for (const Caso& c : casos) {
        // The establishment regime of each case is given only through the settings, and both the
        // printed invoice and the workbook are built afterwards from the same record.
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QLatin1String(c.establecimiento); });
        RegistroFactura f;
        RegistroComanda l;
        l.NombreProducto = QStringLiteral("Banquete");
        // A default line plus a line of -1 × 1000000. The row decision rests on the tax groups'
        // bases, not on these line values.
        l.Cantidad = -1;
        l.Valor = Dinero::DePesos(1000000);
        f.Lineas = {RegistroComanda(), l};
        for (double b : c.bases)
            f.Impuestos.append(RegistroImpuesto{QStringLiteral("IVA 19%"), Dinero::AlCentavo(b * 0.19), Dinero::AlCentavo(b), {}, 0});
        f.Cliente.Nombre = QStringLiteral("Eventos Andinos");
        f.Cliente.regimen = QLatin1String(c.cliente);
        f.DescuentoGlobal = Dinero::DePesos(c.descuento);
        f.Retencion = Dinero::DePesos(20000);
        f.PorPagar = Dinero::DePesos(980000);
        const std::string que = std::string(c.establecimiento) + " / " + c.cliente + " / " + std::to_string(c.bases.value(0)) + " / "
                                + std::to_string(c.descuento);
        // The invoice composed for letter paper: the texts of its first page must contain "Rte.
        // Fuente" in exactly the cases the table marks.
        const QStringList hoja = FacturaHoja::Componer(f, 815, false, Papel::Carta).Textos(1);
        EXPECT_EQ(hoja.contains(QStringLiteral("Rte. Fuente")), c.retencion) << que;
        // The same record goes through DocumentoDeFactura into a workbook. The row can land
        // anywhere from 14 to 29, depending on which other rows show, so the whole range is
        // scanned.
        const XlsxPrueba x = escribir(HojaFacturaVenta(DocumentoDeFactura(f, 815, QDate(2026, 11, 30), false, f.Cliente.Nombre)));
        bool libro = false;
        for (int fila = 14; fila < 30; ++fila)
            libro = libro || x.Texto(QStringLiteral("E%1").arg(fila)) == QStringLiteral("Rte. Fuente");
        EXPECT_EQ(libro, c.retencion) << que;
    }
    // Restores the establishment regime saved at the start.
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = regimen; });
}

// The worked purchase invoice: supplier block, three goods lines, one tax group, two withholdings
// and the total, with the title, tax column and footer of a purchase invoice.
TEST_F(DocumentosExcelPrueba, PurchaseInvoiceWorkedExampleCellByCell)
{
    const XlsxPrueba x = escribir(HojaFacturaCompra(compraEjemplo()));
    ASSERT_TRUE(x.Valido());
    revisarPagina(x, true);
    revisarAnchos(x, 30);
    revisarEncabezado(x, QStringLiteral("01/12/2026"), QStringLiteral("FACTURA DE COMPRA"), QStringLiteral("FC-77"));
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("DISTRIBUIDORA SUR"));
    EXPECT_EQ(x.Texto(QStringLiteral("E7")), QStringLiteral("NIT/CEDULA: 811000222"));
    EXPECT_EQ(x.Texto(QStringLiteral("A8")), QStringLiteral("DIRECCIÓN: AV 3 # 4-5"));
    // no internal number of ours on the supplier's document
    EXPECT_EQ(x.Texto(QStringLiteral("C8")), QString());
    EXPECT_EQ(x.Texto(QStringLiteral("E8")), QStringLiteral("TELEFONO: 6045550000"));
    revisarTitulos(x, 10, {QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"), QStringLiteral("CANTIDAD"),
                           QStringLiteral("VLR. UNITARIO"), QStringLiteral("IMPUESTO"), QStringLiteral("TOTAL")});
    EXPECT_EQ(x.Texto(QStringLiteral("A11")), QStringLiteral("201"));
    // quantities are numbers the sheet can add, shown with two decimals
    EXPECT_EQ(x.Tipo(QStringLiteral("C11")), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("C11")), 10);
    EXPECT_EQ(x.EstiloDe(QStringLiteral("C11")).formatoNumero, QStringLiteral("#,##0.00"));
    // The unit value is the line total over the quantity: 119000 / 10 = 11900.
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("D11")), 11900);
    // The tax column shows the rate text, not the tax type.
    EXPECT_EQ(x.Texto(QStringLiteral("E11")), QStringLiteral("19,00%"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F11")), 119000);
    // a negative line prints positive
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("C12")), 4);
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("D12")), 11900);
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F12")), 47600);
    EXPECT_EQ(x.Texto(QStringLiteral("B13")), QStringLiteral("Sal"));
    // withholdings are not lines
    EXPECT_EQ(x.Texto(QStringLiteral("B14")), QString());
    EXPECT_EQ(x.EstiloDe(QStringLiteral("C15")).bordeSuperior, QStringLiteral("thin"));
    // The bases of all three lines add up, the negative line's included: 100000 + 40000 + 20000 =
    // 160000. The tax at 19% is 30400.
    revisarFilaMonto(x, 15, QStringLiteral("Base IVA 19%"), 160000);
    revisarFilaMonto(x, 16, QStringLiteral("IVA 19%"), 30400);
    // ICA comes before Fuente, and both print negative.
    revisarFilaMonto(x, 17, QStringLiteral("Rte. ICA"), -1000);
    revisarFilaMonto(x, 18, QStringLiteral("Rte. Fuente"), -4000);
    // The total adds the line totals as printed, all positive, and takes off both withholdings:
    // 190400 - 5000 = 185400.
    revisarFilaMonto(x, 19, QStringLiteral("TOTAL "), 119000 + 47600 + 23800 - 1000 - 4000, true);
    revisarCierre(x, 19, QStringLiteral("Gracias por su compra"), true);
}

// Establishment × supplier regime: "COMUN" in any case makes a purchase invoice; the tax rows
// need the supplier "COMUN" too; the withholdings come off the total even when not shown.
TEST_F(DocumentosExcelPrueba, PurchaseDocumentRegimes)
{
    struct Caso {
        const char* establecimiento;
        const char* proveedor;
        bool factura, impuestos;
    };
    // The establishment decides the document: "COMUN" in any letter case makes an invoice, and
    // anything else, empty included, makes a remission. The tax rows also need a supplier regime
    // of "COMUN" in any case.
    const Caso casos[] = {
        {"COMUN", "COMUN", true, true},          {"Comun", "comun", true, true},
        {"comun", "Comun", true, true},          {"Comun", "Simplificado", true, false},
        {"Simplificado", "COMUN", false, false}, {"", "COMUN", false, false},
    };
    for (const Caso& c : casos) {
        DocumentoFacturaCompra d = compraEjemplo();
        d.regimenEmisor = QLatin1String(c.establecimiento);
        d.proveedor.regimen = QLatin1String(c.proveedor);
        const XlsxPrueba x = escribir(HojaFacturaCompra(d));
        const std::string que = std::string(c.establecimiento) + " / " + c.proveedor;
        EXPECT_EQ(x.Texto(QStringLiteral("F3")), c.factura ? QStringLiteral("FACTURA DE COMPRA") : QStringLiteral("REMISION")) << que;
        // With tax rows, the block is base, tax, two withholdings and the total on 19. Without
        // them, the total moves up to 15 and the withholding rows do not show.
        const int total = c.impuestos ? 19 : 15;
        EXPECT_EQ(x.Texto(QStringLiteral("E%1").arg(total)), QStringLiteral("TOTAL ")) << que;
        // The total is 190400 of line totals less 5000 of withholdings in every case, whether the
        // withholding rows show or not.
        EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F%1").arg(total)), 190400 - 5000) << que;
        if (c.factura) {
            EXPECT_EQ(x.Texto(QStringLiteral("C10")), QStringLiteral("CANTIDAD")) << que;
            EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("C11")), 10) << que;
            revisarCierre(x, total, d.pie, true);
            continue;
        }
        // the consignment remission: no tax column, the quantity a number
        const QString titulos[] = {QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"), QString(), QStringLiteral("CANTIDAD"),
                                   QStringLiteral("VLR. UNITARIO"), QStringLiteral("VALOR TOTAL")};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(x.Texto(QChar(char16_t(u'A' + k)) + QStringLiteral("10")), titulos[k]) << que;
        // C11 is unwritten in the remission.
        EXPECT_EQ(x.Tipo(QStringLiteral("C11")), QString()) << que;
        EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("D12")), 4) << que;
        EXPECT_EQ(x.EstiloDe(QStringLiteral("D12")).formatoNumero, Monto);
        EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("E12")), 11900) << que;
        // Remission descriptions do not wrap, unlike invoice descriptions.
        EXPECT_FALSE(x.EstiloDe(QStringLiteral("B12")).ajustar) << que;
        // The remission's closing text replaces the footer and is not merged.
        revisarCierre(x, total, QStringLiteral("MERCANCIA EN CONSIGNACIÓN"), false);
    }
}

// Tax groups are keyed by the exact tax-type text. The two "IVA" lines form one group, and "iva"
// gets its own pair of rows.
TEST_F(DocumentosExcelPrueba, PurchaseTaxTypesGroupOnlyWhenExactlyEqual)
{
    DocumentoFacturaCompra d = compraEjemplo();
    // An empty supplier name drops the supplier block. Titles then go on 7, lines on 8 to 10, and
    // the amount rows start on 12.
    d.proveedor.nombre.clear();
    d.lineas = {{QStringLiteral("1"), QStringLiteral("A"), 1, P(1190), P(1000), QStringLiteral("IVA"), {}},
                {QStringLiteral("2"), QStringLiteral("B"), 1, P(2380), P(2000), QStringLiteral("IVA"), {}},
                {QStringLiteral("3"), QStringLiteral("C"), 0, P(1080), P(1000), QStringLiteral("iva"), {}}};
    const XlsxPrueba x = escribir(HojaFacturaCompra(d));
    // no supplier block: titles on row 7, lines 8 to 10, the rows below from 12
    EXPECT_EQ(x.TitulosImpresion(), QStringLiteral("Sheet1!$1:$7"));
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("COD. REF"));
    EXPECT_EQ(x.Tipo(QStringLiteral("D10")), QString());   // quantity 0: no unit value
    // The bases 1000 + 2000 give 3000; the taxes (1190 - 1000) + (2380 - 2000) give 570.
    revisarFilaMonto(x, 12, QStringLiteral("Base IVA"), 3000);
    revisarFilaMonto(x, 13, QStringLiteral("IVA"), 570);
    // The lower-case group: base 1000 and tax 1080 - 1000 = 80. The line counts even though its
    // quantity is zero.
    revisarFilaMonto(x, 14, QStringLiteral("Base iva"), 1000);
    revisarFilaMonto(x, 15, QStringLiteral("iva"), 80);
    // 1190 + 2380 + 1080 = 4650, with no withholdings to take off.
    revisarFilaMonto(x, 16, QStringLiteral("TOTAL "), 4650, true);
}

// Worked supply remission: a title on B1, issuer and number on A3 to C5, the party on rows 8 to
// 10, titles on 12 and lines from 13. Its date and numbers are given as text.
TEST_F(DocumentosExcelPrueba, RemissionWorkedExample125)
{
    DocumentoRemision d;
    d.emisor = emisor();
    d.numero = QStringLiteral("125");
    d.fecha = QStringLiteral("12/12/2026");
    d.numeroRecibo = QStringLiteral("125");
    d.tercero = {58, QStringLiteral("900777888"), QStringLiteral("Sede Norte"), QStringLiteral("Calle 80 # 10-1"),
                 QStringLiteral("6047778888"), QStringLiteral("Comun"), TerceroDocumento::Sucursal::Ninguna, {}, {}, {}};
    d.lineas = {{QStringLiteral("3001"), QStringLiteral("Harina de trigo"), 3, QStringLiteral("Kg"), QStringLiteral("Standar de Calidad")},
                {QStringLiteral("3002"), QStringLiteral("Aceite"), 1250.5, QStringLiteral("Lt"), QStringLiteral("2")},
                {QStringLiteral("3003"), QStringLiteral("Huevos"), 30, QStringLiteral("Unidad"), QString()}};
    // The file name given is the name the file gets in the documents folder.
    const XlsxPrueba x = escribir(HojaRemisionInsumos(d), QStringLiteral("125.xlsx"));
    ASSERT_TRUE(x.Valido());
    EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("125.xlsx"));
    // No logo is set, so the page check expects no picture.
    revisarPagina(x, false);
    EXPECT_EQ(x.Texto(QStringLiteral("B1")), QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS"));
    EXPECT_DOUBLE_EQ(x.EstiloDe(QStringLiteral("B1")).tamano, 14);
    EXPECT_TRUE(x.EstiloDe(QStringLiteral("B1")).negrita);
    EXPECT_EQ(x.EstiloDe(QStringLiteral("B1")).horizontal, QStringLiteral("center"));
    const std::pair<const char*, QString> celdas[] = {
        {"A3", QStringLiteral("CAFÉ PELMAR")},        {"A4", QStringLiteral("NIT: 900123456-7")},
        {"A5", QStringLiteral("CALLE 10 # 5-20")},    {"A6", QStringLiteral("TELEFONO: 6041234")},
        {"C3", QStringLiteral("FECHA: 12/12/2026")},  {"C4", QStringLiteral("REMISION #: 125")},
        {"C5", QString()},                            {"A8", QStringLiteral("SEDE NORTE")},
        {"C8", QStringLiteral("NIT/CEDULA: 900777888")}, {"A9", QStringLiteral("DIRECCIÓN: CALLE 80 # 10-1")},
        {"C9", QStringLiteral("CLIENTE: 58")},        {"C10", QStringLiteral("TELEFONO: 6047778888")},
        {"A12", QStringLiteral("COD. REF")},          {"B12", QStringLiteral("DESCRIPCIÓN")},
        {"C12", QStringLiteral("CANTIDAD")},          {"D12", QStringLiteral("UNIDAD")},
        {"E12", QStringLiteral("STANDAR")},           {"B13", QStringLiteral("Harina de trigo")},
        {"C13", QStringLiteral("3,00")},              {"D13", QStringLiteral("Kg")},
        {"E13", QStringLiteral("Standar de Calidad")}, {"C14", QStringLiteral("1.250,50")},
        {"A21", QString(36, QLatin1Char('_'))},       {"C21", QString(36, QLatin1Char('_'))},
        {"A22", QStringLiteral("FIRMA Y SELLO ALMACEN")}, {"C22", QStringLiteral("ACEPTADA POR")},
    };
    for (const auto& [ref, texto] : celdas)
        EXPECT_EQ(x.Texto(QLatin1String(ref)), texto) << ref;
    // The code is stored as a number.
    EXPECT_EQ(x.Tipo(QStringLiteral("A13")), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("A13")), 3001);
    // A numeric standard is multiplied by the line's quantity: 2 × 1250.5 = 2501. A text standard
    // stays text as written.
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("E14")), 2501);   // a numeric standard times the quantity
    // Print titles repeat rows 1 to 12.
    EXPECT_EQ(x.TitulosImpresion(), QStringLiteral("Sheet1!$1:$12"));
    const char* alineaciones[] = {"left", "center", "center", "right", "right"};
    for (int c = 0; c < 5; ++c) {
        const QString ref = QChar(char16_t(u'A' + c)) + QStringLiteral("12");
        const auto e = x.EstiloDe(ref);
        EXPECT_EQ(e.fuente, QStringLiteral("Calibri"));
        EXPECT_TRUE(e.negrita && e.cursiva) << ref.toStdString();
        EXPECT_DOUBLE_EQ(e.tamano, 9);
        EXPECT_EQ(e.bordeInferior, QStringLiteral("double"));
        EXPECT_EQ(e.bordeSuperior, QStringLiteral("double"));
        EXPECT_EQ(e.horizontal, QLatin1String(alineaciones[c])) << ref.toStdString();
        // With three lines on 13 to 15, the double bottom edge is expected under row 16 and none
        // under row 15.
        EXPECT_EQ(x.EstiloDe(QChar(char16_t(u'A' + c)) + QStringLiteral("16")).bordeInferior, QStringLiteral("double"));
        EXPECT_EQ(x.EstiloDe(QChar(char16_t(u'A' + c)) + QStringLiteral("15")).bordeInferior, QString());
    }
    EXPECT_EQ(x.EstiloDe(QStringLiteral("A13")).horizontal, QStringLiteral("left"));
    EXPECT_TRUE(x.EstiloDe(QStringLiteral("B13")).ajustar);
    EXPECT_EQ(x.EstiloDe(QStringLiteral("C13")).horizontal, QStringLiteral("center"));
    EXPECT_EQ(x.EstiloDe(QStringLiteral("D13")).horizontal, QStringLiteral("right"));
    // Column B is 35 wide here, against 30 on the invoices.
    EXPECT_NEAR(x.AnchoColumna(2).value_or(0), 35, 0.72);
}

// The party block decides the title row: 12 without branch, 11 with the branch found, 10 with a
// branch that is not the party's, 8 without party.
TEST_F(DocumentosExcelPrueba, RemissionPartyBlockAndReceipt)
{
    using S = TerceroDocumento::Sucursal;
    // titulo is the expected title row. a8 and c9 are the texts expected on those cells in each
    // layout.
    struct Caso {
        int id;
        S sucursal;
        int titulo;
        const char* a8;
        const char* c9;
    };
    // A found branch joins its name to the party's and shows the branch phone on C9. A branch that
    // is not found leaves A8 and C9 empty. Id 0 means no party, so A8 is already the title row.
    const Caso casos[] = {
        {58, S::Ninguna, 12, "SEDE NORTE", "CLIENTE: 58"},
        {58, S::Hallada, 11, "SEDE NORTE - BODEGA SUR", "TELEFONO: 6040000"},
        {58, S::NoHallada, 10, "", ""},
        {0, S::Ninguna, 8, "COD. REF", "3,00"},
    };
    for (const Caso& c : casos) {
        DocumentoRemision d;
        d.emisor = emisor();
        d.numero = QStringLiteral("r-9");
        // A receipt turns the B1 heading into the reception one and adds the receipt number on C5.
        // Both numbers are upper-cased.
        d.esRecibo = true;
        d.numeroRecibo = QStringLiteral("r-9");
        d.tercero = {c.id, QStringLiteral("900777888"), QStringLiteral("Sede Norte"), QStringLiteral("Calle 80"), QStringLiteral("1"), {}, S::Ninguna, {}, {}, {}};
        d.tercero.sucursal = c.sucursal;
        d.tercero.nombreSucursal = QStringLiteral("Bodega Sur");
        d.tercero.direccionSucursal = QStringLiteral("Calle 1 sur");
        d.tercero.telefonoSucursal = QStringLiteral("6040000");
        // The quantity of -3 prints as "3,00".
        d.lineas = {{QStringLiteral("7"), QStringLiteral("Sal"), -3, QStringLiteral("Kg"), {}}};
        const XlsxPrueba x = escribir(HojaRemisionInsumos(d));
        EXPECT_EQ(x.Texto(QStringLiteral("B1")), QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS"));
        EXPECT_EQ(x.Texto(QStringLiteral("C4")), QStringLiteral("REMISION #: R-9"));
        EXPECT_EQ(x.Texto(QStringLiteral("C5")), QStringLiteral("RECIBO DE MERCANCIA #: R-9"));
        EXPECT_EQ(x.Texto(QStringLiteral("A8")), QLatin1String(c.a8)) << c.titulo;
        EXPECT_EQ(x.Texto(QStringLiteral("C9")), QLatin1String(c.c9)) << c.titulo;
        EXPECT_EQ(x.Texto(QStringLiteral("A%1").arg(c.titulo)), QStringLiteral("COD. REF"));
        EXPECT_EQ(x.Texto(QStringLiteral("C%1").arg(c.titulo + 1)), QStringLiteral("3,00"));   // absolute, fixed format
        // For a one-line remission the signature labels fall eight rows under the title row. In
        // the three-line worked example they fall ten rows under.
        EXPECT_EQ(x.Texto(QStringLiteral("A%1").arg(c.titulo + 8)), QStringLiteral("FIRMA Y SELLO ALMACEN"));
    }
}

// A missing file, a file that is not an image and an empty path each give a valid sheet with no
// picture and an unchanged layout, the total still on 21.
TEST_F(DocumentosExcelPrueba, MissingOrUnreadableLogoLeavesThePictureOut)
{
    QFile roto(dir.filePath(QStringLiteral("roto.png")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("no es una imagen");
    roto.close();
    for (const QString& l : {dir.filePath(QStringLiteral("no_existe.png")), roto.fileName(), QString()}) {
        DocumentoFacturaVenta d = facturaEjemplo();
        d.logo = l;
        const XlsxPrueba x = escribir(HojaFacturaVenta(d));
        ASSERT_TRUE(x.Valido()) << l.toStdString();
        revisarPagina(x, false);
        EXPECT_EQ(x.Texto(QStringLiteral("E21")), QStringLiteral("TOTAL FACTURA"));
    }
}

// Names derived from a document number. The cases show separators, quotes and backslashes turning
// into underscores, a run of dots into one underscore, control characters removed and outer spaces
// trimmed; e.g. "fc..1" gives "fc_1".
TEST_F(DocumentosExcelPrueba, FileNamesStayInTheDocumentsFolder)
{
    struct Caso {
        const char* numero;
        const char* archivo;
    };
    const Caso casos[] = {
        {"../x", "__x"}, {"a/b", "a_b"}, {"'", "_"}, {"a\\b\"c", "a_b_c"}, {" 125 ", "125"}, {"x\x01y\x7f", "xy"}, {"fc..1", "fc_1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NombreArchivoDocumento(QString::fromLatin1(c.numero)), QLatin1String(c.archivo)) << c.numero;
    // A number that leaves nothing usable throws ErrorExcel: empty, blank, control-only, or a lone
    // dot with or without spaces.
    for (const char* vacio : {"", "   ", "\x01\x02", ".", " . "})
        EXPECT_THROW(NombreArchivoDocumento(QString::fromLatin1(vacio)), ErrorExcel) << vacio;

    const QString carpeta = QDir(dir.filePath(QStringLiteral("documentos"))).absolutePath();
    // Each cleaned hostile name saves inside the documents folder.
    for (const char* hostil : {"../x", "a/b", "'"}) {
        const QString r = GuardarDocumento(HojaFacturaVenta(facturaEjemplo()), NombreArchivoDocumento(QLatin1String(hostil)) + QStringLiteral(".xlsx"));
        EXPECT_EQ(QFileInfo(r).absolutePath(), carpeta) << hostil;
        EXPECT_TRUE(QFileInfo::exists(r));
    }
    // Nothing was written one level up, where "../x" would have pointed.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.xlsx"))));
}

// Saving twice under the same name returns the same path and replaces the contents: the second
// save's total of 7 is what F21 holds. A folder that cannot be made or written makes the save
// throw ErrorExcel.
TEST_F(DocumentosExcelPrueba, LayingOutAgainReplacesTheFileAndAnUnwritableFolderFails)
{
    DocumentoFacturaVenta d = facturaEjemplo();
    const QString primera = GuardarDocumento(HojaFacturaVenta(d), QStringLiteral("Factura 815.xlsx"));
    d.total = P(7);
    const QString segunda = GuardarDocumento(HojaFacturaVenta(d), QStringLiteral("Factura 815.xlsx"));
    EXPECT_EQ(primera, segunda);
    EXPECT_DOUBLE_EQ(XlsxPrueba(segunda).Numero(QStringLiteral("F21")), 7);
    // Hidden files are counted too, so a leftover temporary file would show up here.
    EXPECT_EQ(QDir(CarpetaDocumentos()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // a folder that cannot be made, and one that cannot be written
    QFile archivo(dir.filePath(QStringLiteral("soy_archivo")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    // A folder under a regular file cannot be created.
    setCarpetaDocumentos(archivo.fileName() + QStringLiteral("/documentos"));
    EXPECT_THROW(GuardarDocumento(HojaFacturaVenta(d), QStringLiteral("Factura 815.xlsx")), ErrorExcel);
    const QString soloLectura = dir.filePath(QStringLiteral("solo_lectura"));
    ASSERT_TRUE(QDir().mkpath(soloLectura));
    QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::ExeOwner);
    // the administrator writes in spite of permissions: a system folder nobody writes then
    const QString destino = QFileInfo(soloLectura).isWritable() ? QStringLiteral("/proc") : soloLectura;
    setCarpetaDocumentos(destino);
    try {
        GuardarDocumento(HojaFacturaVenta(d), QStringLiteral("Factura 815.xlsx"));
        ADD_FAILURE() << "se esperaba un error";
    } catch (const ErrorExcel& e) {
        // The error's description starts with "No se pudo".
        EXPECT_TRUE(e.Descripcion().startsWith(QStringLiteral("No se pudo"))) << e.Descripcion().toStdString();
    }
    // The failed save leaves no file in the read-only folder.
    EXPECT_TRUE(QDir(soloLectura).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(destino + QStringLiteral("/Factura 815.xlsx")));
    // Write permission is restored so the temporary folder can be removed.
    QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// TextoCeldaHoja renders a cell as its number format shows it, with a dot for thousands and a
// comma for decimals. The printing test below expects the same forms, such as "185.400" and
// "(4.000)".
TEST(ImpresionHoja, ACellShowsAsItsNumberFormatSays)
{
    struct Caso {
        HojaExcel::Tipo tipo;
        double numero;
        const char* texto;
        const char* formato;
        const char* visto;
    };
    const char* monto = "_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)";
    // The amount format drops decimals (185400.4 shows as "185.400"). "#,##0.##" drops decimals it
    // does not need. No format leaves the digits ungrouped, "General" keeps the decimals, text
    // shows as is, and a formula shows empty.
    const Caso casos[] = {
        {HojaExcel::Tipo::Numero, 1250, "", monto, "1.250"},
        {HojaExcel::Tipo::Numero, -3000, "", monto, "(3.000)"},
        {HojaExcel::Tipo::Numero, 0, "", monto, "-"},
        {HojaExcel::Tipo::Numero, 185400.4, "", monto, "185.400"},
        {HojaExcel::Tipo::Numero, 10000, "", "#,##0.00", "10.000,00"},
        {HojaExcel::Tipo::Numero, 2.5, "", "#,##0.##", "2,5"},
        {HojaExcel::Tipo::Numero, 3, "", "#,##0.##", "3"},
        {HojaExcel::Tipo::Numero, 15110002, "", "", "15110002"},    // a code stays a code
        {HojaExcel::Tipo::Numero, 0.125, "", "General", "0,125"},
        {HojaExcel::Tipo::Texto, 0, "SAL REFINADA", "", "SAL REFINADA"},
        {HojaExcel::Tipo::Formula, 0, "=B8*2", "", ""},
    };
    for (const Caso& c : casos) {
        HojaExcel::Celda celda;
        celda.tipo = c.tipo;
        celda.numero = c.numero;
        celda.texto = QString::fromUtf8(c.texto);
        if (*c.formato)
            celda.formato.formatoNumero = QString::fromUtf8(c.formato);
        EXPECT_EQ(TextoCeldaHoja(celda), QString::fromUtf8(c.visto)) << c.numero << " " << c.formato;
    }
    HojaExcel::Celda fecha;
    fecha.tipo = HojaExcel::Tipo::Fecha;
    fecha.fecha = QDateTime(QDate(2026, 12, 1), QTime(14, 5));
    // A date shows day, month and year, and the time is dropped.
    EXPECT_EQ(TextoCeldaHoja(fecha), QStringLiteral("01/12/2026"));
}

// A supplier's invoice goes to the printer the settings name, the built-in PDF printer included,
// with no office program: the sheet is drawn through the printer layer.
TEST_F(DocumentosExcelPrueba, APurchaseInvoiceReachesThePrinterAndThePdfPrinterWithoutAnOfficeProgram)
{
    // Captures the messages shown to the user; Ultimo gives the last one, printed on failure and
    // compared in the no-printer case.
    PersonaGuionada persona;
    // The printer setting is saved here and restored at the end.
    const QString antes = ajustes().impresion.ImprimirFacturaEn;
    const HojaExcel hoja = HojaFacturaCompra(compraEjemplo());
    const QString documento = QStringLiteral("Factura de compra FC-77");
    {
        // A printer list holding only "Caja". The test reads back, through De, the documents
        // printed to it.
        ImpresorasPrueba impresoras({QStringLiteral("Caja")});
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        ASSERT_TRUE(ImprimirHoja(hoja, documento)) << persona.Ultimo().toStdString();
        ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
        const DocumentoImpreso d = impresoras.De(QStringLiteral("Caja")).first();
        EXPECT_EQ(d.papel, Papel::Carta);
        QStringList textos;
        double izquierda = 0;
        for (const TextoImpreso& t : d.textos) {
            textos << t.texto.trimmed();
            // Keeps the largest x among the printed texts, to check that no column falls off the
            // page.
            izquierda = std::max(izquierda, t.x);
        }
        for (const char* esperado : {"FACTURA DE COMPRA", "FC-77", "DISTRIBUIDORA SUR", "NIT/CEDULA: 811000222", "10,00", "4,00", "Arroz",
                                     "TOTAL", "185.400", "(4.000)", "(1.000)"})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado << "\n" << textos.join(QLatin1Char('|')).toStdString();
        // The purchase sheet carries no customer number.
        EXPECT_TRUE(textos.filter(QStringLiteral("CLIENTE")).isEmpty());
        EXPECT_FALSE(d.trazos.isEmpty());   // the rules under the titles and over the totals
        // The bound is the letter width, 8.5 inches, times 1440.
        EXPECT_LT(izquierda, 8.5 * 1440);   // every column on the letter page
    }
    {
        ImpresorasPrueba impresoras({QStringLiteral("Caja")});
        // Naming the built-in PDF printer sends the sheet to a file in the PDF folder, not to
        // "Caja".
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = ImpresoraPdf(); });
        const QDir carpeta(Impresoras::CarpetaPdf());
        // the file is named after the document, its words joined by dashes
        const auto pdfs = [&] { return carpeta.entryList({QStringLiteral("Factura-de-compra-FC-77_*.pdf")}, QDir::Files, QDir::Name); };
        // Earlier PDFs of this document are removed first, so exactly one new file can be counted.
        for (const QString& viejo : pdfs())
            QFile::remove(carpeta.filePath(viejo));
        ASSERT_TRUE(GuardarEImprimirHoja(hoja, documento)) << persona.Ultimo().toStdString();
        EXPECT_TRUE(impresoras.De(QStringLiteral("Caja")).isEmpty());
        ASSERT_EQ(pdfs().size(), 1);
        const QString pdf = carpeta.filePath(pdfs().first());
        // The PDF carries the footer and the withholding label, not only the amounts.
        const QString texto = TextoPdf(pdf).simplified();
        for (const char* esperado : {"FACTURA DE COMPRA", "DISTRIBUIDORA SUR", "10,00", "185.400", "Rte. Fuente", "Gracias por su compra"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("CLIENTE")));
        // The PDF is rendered to an image for inspection, and the call returns 1 for this file.
        EXPECT_EQ(GuardarPdfComoImagen(pdf, QStringLiteral("export"), QStringLiteral("factura-compra-pdf")), 1);
        // the workbook stays in the documents folder too
        EXPECT_TRUE(QFileInfo::exists(QDir(CarpetaDocumentos()).filePath(documento + QStringLiteral(".xlsx"))));
        QFile::remove(pdf);
    }
    {
        ImpresorasPrueba ninguna{QStringList{}};
        // With no printer named and none installed, printing fails and the user gets the message
        // naming the document.
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn.clear(); });
        EXPECT_FALSE(ImprimirHoja(hoja, documento));
        EXPECT_EQ(persona.Ultimo(), QStringLiteral("No hay impresora disponible: Factura de compra FC-77 no se imprimió"));
    }
    // Puts back the printer setting saved at the start.
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = antes; });
}

}  // namespace
