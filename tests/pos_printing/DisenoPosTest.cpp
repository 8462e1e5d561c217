/*
 * Unit tests for the DisenoPos layout helpers that the bills are built from: word wrap and
 * centring, name cutting and amount columns, number formats and their rounding, the header and
 * resolution blocks, item tables in three or four columns, the totals block and the customer rows.
 * Each test writes into a fresh DocumentoPos and compares its Lineas() or Filas() with fixed text.
 * Settings are reset by AjustesPosDePrueba before each test, and again before each case where
 * cases change them with FijarAjuste.
 */
#include "AjustesPrueba.h"
#include "AjustesPos.h"
#include "Impresion.h"
#include "pos_printing/DisenoPos.h"
#include "data/Utilidades.h"
#include "pos_printing/FacturaHoja.h"

#include <gtest/gtest.h>

namespace {

using namespace DisenoPos;

// Fixture that only resets the settings and fixes the working date.
class DisenoPosTest : public ::testing::Test {
protected:
    // Resets the settings so that a FijarAjuste in one test never reaches the next.
    void SetUp() override { AjustesPosDePrueba(); }
    // The papers carry the working date of these settings.
    FechaTrabajoFija fecha{QDate(2024, 3, 15)};
};

// Wraps the text into a fresh document and returns its lines. ancho is the width, alineacion 2
// centres, and espacio is the starting column, so espacio 5 leaves four blanks.
QStringList lineasDe(const QString& texto, int ancho, int alineacion, int espacio)
{
    DocumentoPos d;
    ImprimeLineas(d, texto, ancho, alineacion, espacio);
    return d.Lineas();
}

TEST_F(DisenoPosTest, WrappedTextFollowsTheWordRules)
{
    struct Caso {
        QString texto;
        int ancho, alineacion, espacio;
        QStringList lineas;
    };
    // Centring at width 40 puts the text at column (40 − length) / 2 rounded half to even, and
    // pads with one blank fewer than that column: 10 characters give column 15 and 14 blanks, 11
    // characters give 14.5 → 14 and 13 blanks, 13 characters give 13.5 → 14 and 13 blanks, and a
    // single A gives 19.5 → 20 and 19 blanks.
    const Caso casos[] = {
        {"POLLO ASADO CON PAPAS A LA FRANCESA", 22, 0, 0, {"POLLO ASADO CON PAPAS", "A LA FRANCESA"}},
        // A word of the width or more takes the line whole and does not count.
        {"XXXXXXXXXXXX X Y", 10, 0, 0, {"XXXXXXXXXXXX X Y"}},
        // A leading blank prints nothing but still counts one character of the first line.
        {"ABCDEFGH I", 10, 0, 0, {"ABCDEFGH I"}},
        {" ABCDEFGH I", 10, 0, 0, {"ABCDEFGH", "I"}},
        // A trailing blank is an empty word that fits; a long word joins the line it meets.
        {"UNO DOS ", 4, 0, 0, {"UNO", "DOS"}},
        {"A BCDEFGHIJKLM C D", 4, 0, 0, {"A BCDEFGHIJKLM C", "D"}},
        // Lines split at CR LF; an empty line prints nothing, a line of blanks an empty line.
        {"uno\r\n\r\ndos", 40, 0, 0, {"UNO", "DOS"}},
        {"   ", 40, 0, 0, {""}},
        {"", 40, 0, 0, {}},
        // Upper case, accents and ñ included.
        {"piña colada con maracuyá", 40, 0, 0, {"PIÑA COLADA CON MARACUYÁ"}},
        // Centring at 40: halves go to the even column; a long line starts at column 1.
        {"0123456789", 40, 2, 0, {QString(14, u' ') + "0123456789"}},
        {"01234567890", 40, 2, 0, {QString(13, u' ') + "01234567890"}},
        {"0123456789012", 40, 2, 0, {QString(13, u' ') + "0123456789012"}},
        {QStringLiteral("A\r\n") + QString(45, u'B'), 40, 2, 0, {QString(19, u' ') + "A", QString(45, u'B')}},
        // From a column, or from column 1.
        {"uno dos", 4, 0, 5, {"    UNO", "    DOS"}},
        {"uno dos", 4, 0, 0, {"UNO", "DOS"}},
        {"uno dos", 3, 0, 0, {"UNO DOS"}},   // both as long as the width: neither counts
        // 65 blanks keep two after six passes: the empty word between them counts.
        {QStringLiteral("A") + QString(65, u' ') + QStringLiteral("B"), 40, 0, 0, {"A  B"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(lineasDe(c.texto, c.ancho, c.alineacion, c.espacio), c.lineas) << c.texto.toStdString();
    // The caller's text is left as it was.
    const QString minusculas = QStringLiteral("ñandú");
    lineasDe(minusculas, 40, 0, 0);
    EXPECT_EQ(minusculas, QStringLiteral("ñandú"));
}

// Checks the name cut point, the columns of amounts and the number formats.
TEST_F(DisenoPosTest, FittingNamesAndAligningAmounts)
{
    // The expected values match the 1-based position of the last blank among the first ancho
    // characters: within 12 it is the blank at position 12, within 11 the one after POLLO at 6,
    // and a name without a blank gives 0.
    EXPECT_EQ(AjustarTexto(QStringLiteral("POLLO ASADO CON PAPAS"), 12), 12);
    EXPECT_EQ(AjustarTexto(QStringLiteral("POLLO ASADO CON PAPAS"), 11), 6);
    EXPECT_EQ(AjustarTexto(QStringLiteral("HAMBURGUESADOBLECARNE"), 18), 0);
    EXPECT_EQ(AjustarTexto(QStringLiteral("SOPA"), 18), 5);   // a name that fits: one more than its length

    // 35 is 40 minus the five characters of the trimmed amount.
    EXPECT_EQ(ColumnaDerecha(QStringLiteral("  1.500 "), 40), 35);
    struct Monto {
        double x;
        int columna;
    };
    // The column narrows by one per extra digit and by one more at each thousands dot. Amounts
    // below 10, including negatives, and amounts from ten million up give 0.
    for (const Monto m : {Monto{-5, 0}, {0, 0}, {9, 0}, {10, 35}, {99, 35}, {100, 34}, {999, 34}, {1000, 32}, {9999, 32},
                          {10000, 31}, {99999, 31}, {100000, 30}, {999999, 30}, {1000000, 28}, {9999999, 28}, {10000000, 0}})
        EXPECT_EQ(ColumnaMonto(m.x), m.columna) << m.x;

    // Numero pads with a blank before non-negative values, always adds a trailing blank and uses a
    // decimal comma. Entero rounds to whole pesos with dots and prints 0 as an empty string.
    EXPECT_EQ(Numero(5), QStringLiteral(" 5 "));
    EXPECT_EQ(Numero(-989), QStringLiteral("-989 "));
    EXPECT_EQ(Numero(1.5), QStringLiteral(" 1,5 "));
    EXPECT_EQ(Entero(1234567.6), QStringLiteral("1.234.568"));
    EXPECT_EQ(Entero(-2000), QStringLiteral("-2.000"));
    EXPECT_EQ(Entero(0), QString());
    EXPECT_EQ(Moneda(1500), QStringLiteral("1.500"));
    // The same 1500 gains ",00" once invoices use decimals, so Moneda follows the setting.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    EXPECT_EQ(Moneda(1500), QStringLiteral("1.500,00"));
}

// The papers' amounts: the bills' money rounds a half to the even neighbour at the currency's
// decimals; the whole-peso figures of the vouchers and of the invoice sheet round a half away
// from zero. An amount given as Dinero prints as the same amount given as a number.
TEST_F(DisenoPosTest, AmountsRoundAsEachPaperRounds)
{
    // One amount with its expected text in each format, under the given decimals setting.
    struct Caso {
        bool decimales;
        double x;
        const char* moneda;
        const char* entero;
        const char* hoja;
    };
    // At 2.5, Moneda gives 2 (half to even) while Entero and the sheet give 3 (half away from
    // zero). The sheet shows negatives in parentheses and a whole-peso 0 as "-". With decimals,
    // 2.675 → 2,68 and 2.665 → 2,66, each half going to the even cent.
    const Caso casos[] = {
        {false, 2.5, "2", "3", "3"},
        {false, 3.5, "4", "4", "4"},
        {false, -2.5, "-2", "-3", "(3)"},
        {false, 0.4, "0", "", "-"},
        {false, 1234567.5, "1.234.568", "1.234.568", "1.234.568"},
        {true, 2.675, "2,68", "3", "3"},
        {true, 2.665, "2,66", "3", "3"},
        {true, -1500.5, "-1.500,50", "-1.501", "(1.501)"},
        {true, 0, "0,00", "", "-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        // The same amount as Dinero, rounded half to even at two decimals, must print exactly as
        // the double does.
        const Dinero centavos = Dinero::DeValor(c.x, 2, Dinero::Redondeo::MitadPar);
        EXPECT_EQ(Moneda(c.x), QString::fromUtf8(c.moneda));
        EXPECT_EQ(Moneda(centavos), QString::fromUtf8(c.moneda));
        EXPECT_EQ(FormatoMoneda(c.x), QString::fromUtf8(c.moneda));
        EXPECT_EQ(Entero(c.x), QString::fromUtf8(c.entero));
        EXPECT_EQ(Entero(centavos), QString::fromUtf8(c.entero));
        EXPECT_EQ(FacturaHoja::Monto(c.x), QString::fromUtf8(c.hoja));
        EXPECT_EQ(FacturaHoja::Monto(centavos), QString::fromUtf8(c.hoja));
    }
}

// Prints the header with two rows removed from the visible set, then the resolution and the
// footer. The phone row is absent, and the header ends with a date and time row before its closing
// rule.
TEST_F(DisenoPosTest, HeaderAndResolutionPrintTheVisibleRows)
{
    ContextoImpresion c = ContextoDePrueba();
    c.visibles.remove(QStringLiteral("Telefono 1"));
    c.visibles.remove(QStringLiteral("Actividad Economica"));
    DocumentoPos d;
    ImprimirEncabezado(d, c, true);
    ImprimirResolucion(d, c);
    InfoPelmar(d);
    const QStringList esperadas{
        "===================================",
        "         RESTAURANTE LA CEIBA",
        "   CODIGO ACTIVIDAD ECONOMICA 5611",
        "           NIT 900.123.456-7",
        "           MARTA ROJAS DÍAZ",
        "           CALLE 10 # 4-32",
        "Fecha 15/03/2024 Hora 20:30:05",
        "===================================",
        "             REGIMEN COMUN",
        "     RESOLUCION DIAN 18760000001",
        "            DEL 2024-01-10",
        "          DESDE 1 HASTA 5000",
        "===================================",
        "===================================",
        "Software Pelmar POS para restaurantes",
        "www.pelmarpos.com.co",
        "===================================",
    };
    EXPECT_EQ(d.Lineas(), esperadas);
}

// Builds an item line with its value held to the cent and its discount as text, "0" meaning none.
RegistroComanda lineaDe(const QString& nombre, double cantidad, double valor, const QString& descuento = QStringLiteral("0"))
{
    RegistroComanda l;
    l.NombreProducto = nombre;
    l.Cantidad = cantidad;
    l.Valor = Dinero::AlCentavo(valor);
    l.Descuento = descuento;
    return l;
}

// Item tables: quantities are stored negative and print positive, and a default first line prints
// no row.
TEST_F(DisenoPosTest, ItemLinesInThreeAndFourColumns)
{
    const QVector<RegistroComanda> lineas{
        RegistroComanda(),
        lineaDe(QStringLiteral("CERVEZA"), -3, 4500),
        lineaDe(QStringLiteral("POLLO ASADO CON PAPAS A LA FRANCESA"), -1, 25000, QStringLiteral("2000")),
        lineaDe(QStringLiteral("HAMBURGUESADOBLECARNE especial"), -1, 18000),
        lineaDe(QStringLiteral("TRASLADO"), -1, 0),     // transferred: never printed
        lineaDe(QStringLiteral("AGUA"), -12345, 12345),  // five digits reach column 7
    };
    DocumentoPos tres;
    ImprimirLineasProductos(tres, lineas);
    // The long name breaks after CON and continues indented by four. A discount gets its own row
    // with the name cut to eight characters and "...". A name with no blank inside the name column
    // leaves the first row without a name and prints on the next, and a five-digit quantity pushes
    // AGUA to a row of its own.
    EXPECT_EQ(tres.Lineas(), (QStringList{
                                 "===================================",
                                 "CANT    PRODUCTO                  TOTAL",
                                 "",
                                 " 3    CERVEZA                     4.500",
                                 " 1    POLLO ASADO CON            25.000",
                                 "    PAPAS A LA FRANCESA",
                                 "      Descuento POLLO AS...      -2.000",
                                 " 1                               18.000",
                                 "    HAMBURGUESADOBLECARNE ESPECIAL",
                                 " 12345 ",
                                 "      AGUA                       12.345",
                                 "===================================",
                             }));
    // The setting's value is compared case-sensitively, so the lower-case word keeps the
    // three-column layout.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PresentacionProductosCuenta = QStringLiteral("compuesto"); });   // another case: three columns still
    DocumentoPos otra;
    ImprimirLineasProductos(otra, lineas);
    EXPECT_EQ(otra.Lineas(), tres.Lineas());

    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PresentacionProductosCuenta = QStringLiteral("Compuesto"); });
    DocumentoPos cuatro;
    ImprimirLineasProductos(cuatro, QVector<RegistroComanda>{RegistroComanda(), lineas[1], lineas[2]});
    // In four columns the unit value is the total over the quantity: 4.500 / 3 = 1.500.
    EXPECT_EQ(cuatro.Lineas(), (QStringList{
                                   "===================================",
                                   "PRODUCTO       CANT     V.UNI     TOTAL",
                                   "",
                                   "CERVEZA            3    1.500     4.500",
                                   "POLLO ASADO        1   25.000    25.000",
                                   "CON PAPAS A LA FRANCESA",
                                   "Descuento POLLO AS...            -2.000",
                                   "===================================",
                               }));
    DocumentoPos vacia;
    // A single default line yields only the table frame.
    ImprimirLineasProductos(vacia, QVector<RegistroComanda>(1));
    EXPECT_EQ(vacia.Lineas().size(), 4);   // rule, heading, blank line, rule
}

// Builds an unpaid account with the amount due equal to the subtotal and one empty tax entry, so
// no tax table prints unless a case fills it in.
RegistroFactura cuentaDe(double subtotal, double propinaSugerida, const QString& mesa = QStringLiteral("5"))
{
    RegistroFactura f;
    f.Mesa = mesa;
    f.Subtotal = Dinero::DeValor(subtotal, 2, Dinero::Redondeo::MitadPar);
    f.PorPagar = f.Subtotal;
    f.PropinaSugerida = Dinero::DeValor(propinaSugerida, 2, Dinero::Redondeo::MitadPar);
    f.Impuestos.resize(1);
    return f;
}

TEST_F(DisenoPosTest, TotalsShowTheTipTheirWay)
{
    struct Caso {
        const char* nombre;
        std::function<void(RegistroFactura&)> preparar;
        QStringList lineas;
    };
    const QString regla = Regla();
    // Delivery tables 2005 and 2003 print DOMICILIO instead of the tip. The 5% and 10% options
    // compute 2.500 and 5.000 on 50.000. In the discount case, SUB TOTAL prints 65.000 − 6.500 =
    // 58.500 and TOTAL 58.500 + 5.350 = 63.850. A first tax entry without a name hides the whole
    // tax table even when a later entry is named.
    const Caso casos[] = {
        {"pre-bill with a suggested tip", [](RegistroFactura&) {},
         {"SUB TOTAL                        50.000", "PROPINA SUGERIDA                  5.000", "TOTAL                            55.000", regla}},
        {"tips off: the plain total", [](RegistroFactura&) { FijarAjuste([&](Ajustes& a) { a.propinas.PropinaActiva = false; }); }, {"TOTAL                            50.000", regla}},
        {"service 0: the plain total, highlighted", [](RegistroFactura&) { FijarAjuste([&](Ajustes& a) { a.propinas.PorcentajeServicio = 0; }); FijarAjuste([&](Ajustes& a) { a.facturaDatos.ResaltarTotalCuenta = true; }); },
         {" ** TOTAL 50.000 **", regla}},
        {"delivery pre-bill: the delivery charge", [](RegistroFactura& f) { f.Mesa = QStringLiteral("2005"); },
         {"SUB TOTAL                        50.000", "DOMICILIO                         3.000", "TOTAL                            53.000", regla}},
        {"5% and 10%: three lines to tick, no total", [](RegistroFactura&) { FijarAjuste([&](Ajustes& a) { a.propinas.OpcionPropinaCincoDiez = true; }); },
         {"SUB TOTAL                        50.000", "__ APRUEBA PROPINA 10%            5.000", "__ APRUEBA PROPINA 5%             2.500",
          "__ OTRO VALOR             _____________", regla}},
        {"paid with a tip", [](RegistroFactura& f) { f.ConPagos = true; f.Propina = Dinero::DePesos(5000); f.Pagado = Dinero::DePesos(50000); f.PropinaSugerida = Dinero::DePesos(5000); },
         {"SUB TOTAL                        50.000", "PROPINA                           5.000", "TOTAL                            55.000", regla}},
        {"paid with a tip after a discount larger than it: the tip shown, the paper adds up",
         [](RegistroFactura& f) {
             f.ConPagos = true;
             f.Subtotal = Dinero::DePesos(65000);
             f.DescuentoGlobal = Dinero::DePesos(6500);
             f.PorPagar = Dinero::DePesos(58500);
             f.Propina = Dinero::DePesos(5350);
             f.Pagado = Dinero::DePesos(58500);
             f.PropinaSugerida = Dinero::DePesos(5350);
         },
         {"SUB TOTAL                        58.500", "PROPINA                           5.350", "TOTAL                            63.850", regla}},
        {"paid without overpayment: no tip line, total only",
         [](RegistroFactura& f) { f.ConPagos = true; f.Propina = Dinero::DePesos(0); f.Pagado = Dinero::DePesos(50000); f.PropinaSugerida = Dinero::DePesos(5000); },
         {"TOTAL                            50.000", regla}},
        {"paid delivery: the delivery paid",
         [](RegistroFactura& f) { f.ConPagos = true; f.Mesa = QStringLiteral("2003"); f.Propina = Dinero::DePesos(4000); f.Pagado = Dinero::DePesos(50000); },
         {"SUB TOTAL                        50.000", "DOMICILIO                         4.000", "TOTAL                            54.000", regla}},
        {"highlighted tip total", [](RegistroFactura&) { FijarAjuste([&](Ajustes& a) { a.facturaDatos.ResaltarTotalCuenta = true; }); },
         {"SUB TOTAL                        50.000", "PROPINA SUGERIDA                  5.000", "** TOTAL 55.000 **", regla}},
        {"common regime: the tax table",
         [](RegistroFactura& f) {
             FijarAjuste([&](Ajustes& a) { a.propinas.PropinaActiva = false; });
             f.Impuestos = {RegistroImpuesto{QStringLiteral("Iva 19%"), Dinero::DePesos(7983), Dinero::DePesos(42017), {}, 0}, RegistroImpuesto{QStringLiteral("Impoconsumo"), Dinero::DePesos(593), Dinero::DePesos(7407), {}, 0}};
         },
         {"TOTAL                            50.000", " ", regla, "IMPUESTO            BASE          VALOR", "IVA 19%           42.017          7.983",
          "IMPOCONSUMO        7.407            593", regla}},
        {"an unnamed first tax line: no tax table",
         [](RegistroFactura& f) {
             FijarAjuste([&](Ajustes& a) { a.propinas.PropinaActiva = false; });
             f.Impuestos = {RegistroImpuesto{}, RegistroImpuesto{QStringLiteral("Iva 19%"), Dinero::DePesos(7983), Dinero::DePesos(42017), {}, 0}};
         },
         {"TOTAL                            50.000", regla}},
    };
    for (const Caso& c : casos) {
        // Reset on every pass, because preparar changes settings that would leak into the next
        // case.
        AjustesPosDePrueba();
        RegistroFactura f = cuentaDe(50000, 5000);
        c.preparar(f);
        DocumentoPos d;
        ImprimirTotales(d, f, 0);
        EXPECT_EQ(d.Lineas(), c.lineas) << c.nombre;
    }
    // The delivery pre-bill hands the charge back as the suggested tip.
    AjustesPosDePrueba();
    RegistroFactura domicilio = cuentaDe(50000, 5000, QStringLiteral("2005"));
    DocumentoPos d;
    ImprimirTotales(d, domicilio, 0);
    // ImprimirTotales writes the delivery charge of 3.000 back into the account's suggested tip,
    // replacing 5.000.
    EXPECT_EQ(domicilio.PropinaSugerida, Dinero::DePesos(3000));
    // The highlighted totals print large and bold.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ResaltarTotalCuenta = true; });
    DocumentoPos r;
    ImprimirTotales(r, domicilio, 0);
    // The total is the row before the closing rule; the rule keeps the normal size 10 and no bold.
    const FilaPos total = r.Filas()[r.Filas().size() - 2];
    EXPECT_DOUBLE_EQ(total.tamano, 15);
    EXPECT_TRUE(total.negrita);
    EXPECT_DOUBLE_EQ(r.Filas().last().tamano, 10);
    EXPECT_FALSE(r.Filas().last().negrita);
}

// Checks that the customer rows depend on the employee flag.
TEST_F(DisenoPosTest, CustomerLinesFollowTheEmployeeFlag)
{
    RegistroTercero c;
    c.idTercero = 8;
    c.Nombre = QStringLiteral("Luisa Fernández");
    c.Direccion = QStringLiteral("Cra 7 # 12-30");
    c.Telefono1 = QStringLiteral("3105550000");
    c.IdDocumento = QStringLiteral("52.111.222");
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.DatoFacturaClienteTelefono = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.DatoFacturaEmpleadoCedula = false; });
    DocumentoPos cliente;
    LineasCliente(cliente, c);
    // For a plain customer the phone row is off by setting, the document row shows, the name and
    // address are upper-cased, and the address label keeps its accent.
    EXPECT_EQ(cliente.Lineas(), (QStringList{"Nombre: LUISA FERNÁNDEZ", "Dirección: CRA 7 # 12-30", "Documento: 52.111.222"}));
    c.empleado = true;
    c.cliente = true;
    DocumentoPos empleado;
    LineasCliente(empleado, c);
    // For an employee, the phone row appears, the document row is hidden by its setting, and the
    // address label is written without the accent.
    EXPECT_EQ(empleado.Lineas(), (QStringList{"Nombre: LUISA FERNÁNDEZ", "Direccion: CRA 7 # 12-30", "Telefono: 3105550000"}));
}

} // namespace
