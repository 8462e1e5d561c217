/*
 * Tests the printed papers of a table's account: pre-bills, invoices of the open day and of the
 * history, letter-size sheets, payment and credit receipts, courtesy vouchers and reservation
 * tickets. The Cuentas fixture builds on PruebaImpresionPos, which supplies guardar, linea,
 * cuenta, pago, dao, imprimir(), impresoras and persona. A test saves table 5's order, may settle
 * it through dao.CancelarCuenta, prints, then reads the Caja printer's documents by index and
 * compares them line by line with the shared blocks below. Settings are changed with FijarAjuste
 * before the print they should affect, and INSTANCIAR_MOTORES runs every TEST_P once per parameter
 * it supplies.
 */
#include "AjustesPrueba.h"
#include "FixtureImpresionPos.h"
#include "orders/DAO_Correcciones.h"
#include "pos_printing/Cuentas.h"

namespace {

// Fixture holding the table-5 order, a settle helper and the fixed text blocks every bill on the
// Caja printer repeats.
class Cuentas : public PruebaImpresionPos {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that the setting changed next overrides what it installed
        // instead of being overwritten by it.
        PruebaImpresionPos::SetUp();
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });   // the tickets are not what these tests look at
    }
    // Table 5: two burgers and a beer, for three persons.
    void mesa5() { guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)}, 3); }
    // Settles the table with the given payments, tip and global discount and returns the invoice
    // number. If the number is not positive, the test fails and shows the last message persona
    // recorded. For example, cobrar("5", {}, 0, 48000) settles the 48.000 order with no payment
    // and a discount of the whole subtotal.
    int cobrar(const QString& mesa, const QVector<RegistroPago>& pagos, double propina = 0, double descuento = 0)
    {
        RegistroFactura f = cuenta(mesa, pagos, propina);
        // The discount replaces whatever cuenta put there, rounded half to even at two decimals,
        // so 48000 stays 48.000,00.
        f.DescuentoGlobal = Dinero::DeValor(descuento, 2, Dinero::Redondeo::MitadPar);
        const int n = dao.CancelarCuenta(f, {});
        EXPECT_GT(n, 0) << persona.Ultimo().toStdString();
        return n;
    }
    // Lines of the n-th document printed on Caja, counting from 0 at the first one the test
    // produced.
    QStringList caja(int documento = 0) { return lineasDe(QStringLiteral("Caja"), documento); }
    // The blank lines each paper ends with; each one is a single space, not an empty string.
    static QStringList blancos(int n) { return QStringList(n, QStringLiteral(" ")); }
    // Header block shared by the bills, built from the fixture's business data; the document's
    // title follows it, which is why tests read the title at index 5.
    static QStringList encabezado()
    {
        return {"===================================", "         RESTAURANTE LA CEIBA", "           NIT 900.123.456-7",
                "           CALLE 10 # 4-32", "            TEL 6015551234"};
    }
    // Item table of mesa5: the 40.000 of two burgers plus the 8.000 of one beer make the 48.000
    // subtotal the bills print.
    static QStringList lineasMesa5()
    {
        return {"===================================", "CANT    PRODUCTO                  TOTAL", "",
                " 2    HAMBURGUESA                40.000", " 1    CERVEZA                     8.000",
                "==================================="};
    }
    // Tax block opened by a single-space line. The 48.000 subtotal splits into a base of 44.444
    // (48000 × 100/108) and 3.556 of tax (48000 × 8/108).
    static QStringList impuestos()
    {
        return {" ", "===================================", "IMPUESTO            BASE          VALOR", "IMPOCONSUMO       44.444          3.556",
                "==================================="};
    }
    // Resolution block printed after the payments on every invoice-like paper.
    static QStringList resolucion()
    {
        return {"===================================", "             REGIMEN COMUN", "     RESOLUCION DIAN 18760000001",
                "            DEL 2024-01-10", "          DESDE 1 HASTA 5000", "==================================="};
    }
    // Footer block that closes the bills before the trailing blanks.
    static QStringList pie()
    {
        return {"===================================", "Software Pelmar POS para restaurantes", "www.pelmarpos.com.co",
                "==================================="};
    }
};

// Lays out a whole pre-bill with the tip legend, the time of stay and the number of persons
// switched on, and checks face, size and the printed mark.
TEST_P(Cuentas, ThePreBillOfATableAsLaidOut)
{
    mesa5();
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeLeyendaPropinaCuentaNoCerrada = true; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PermanenciaFactura = true; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PersonasFactura = true; });
    // The expected tip of 4.444 is 10% of the 44.444 taxable base, not of the 48.000 subtotal. The
    // total is 48.000 + 4.444 = 52.444, and with a cash form both parts appear as cash lines.
    EXPECT_TRUE(imprimir().PreFactura(QStringLiteral("5"), Dinero(), 0, 0, true, QStringLiteral("Efectivo"), false, 0, 0));
    const QStringList esperadas =
        encabezado()
        // The number the invoice will take: the day's first, as no invoice was made yet.
        + QStringList{"Pre Factura No  1 ", "Mesa 5", "Fecha 15/03/2024 Hora 20:30:05", "Mesero  LUIS MESERO"} + lineasMesa5()
        + QStringList{"SUB TOTAL                        48.000", "PROPINA SUGERIDA                  4.444", "TOTAL                            52.444"}
        + impuestos()
        + QStringList{"propinas Efectivo                 4.444", "ventas Efectivo                  48.000", "",
                      "TOTAL PAGADO                     52.444"}
        + resolucion()
        + QStringList{"Por disposición de la Superintendencia ", "de Industria y Comercio, se informa que",
                      "en este establecimiento la propina es", "sugerida al consumidor y corresponde ",
                      "al 10% del total de la factura, el cual", "puede ser aceptado, modificado o ", "rechazado por usted de acuerdo con ",
                      "valoración del servicio prestado, si no ", "desea cancelar este valor, haga caso ", "omiso del mismo.", " ",
                      "Permanencia  0  Minutos ", "Personas 3"}
        + pie() + blancos(7);
    // The whole document must match, down to the seven trailing blanks, so any added or dropped
    // row fails here.
    EXPECT_EQ(caja(), (esperadas));
    // Bills print in the bill face at size 10.
    for (const TextoImpreso& t : impresoras.De(QStringLiteral("Caja")).first().textos) {
        EXPECT_EQ(t.fuente, QStringLiteral("Courier 14 CPI"));
        EXPECT_DOUBLE_EQ(t.tamano, 10);
    }
    // A printed pre-bill marks table 5 as printed.
    EXPECT_TRUE(dao.estaImpresa(QStringLiteral("5")));
}

// Each case checks that a pre-bill whose paper is not printed leaves table 5 unmarked, and that
// any error comes back as text rather than as a message shown to the user.
TEST_P(Cuentas, APreBillThatDoesNotPrintMarksNothing)
{
    struct Caso {
        const char* nombre;
        const char* mesa;
        bool cortesia;
        QStringList impresoras;   // installed printers
        QStringList fallan;
        bool imprime, marca;
        const char* aviso;
    };
    // Table 6 has no saved lines; a courtesy prints but does not mark. Only the last two cases
    // produce an error text, and it names the table.
    const Caso casos[] = {
        {"an empty account", "6", false, {"Caja"}, {}, false, false, nullptr},
        {"no printer installed", "5", false, {}, {}, false, false, "No se pudo imprimir la cuenta de la mesa 5: No hay impresoras instaladas."},
        {"a courtesy", "5", true, {"Caja"}, {}, true, false, nullptr},
        {"a failing printer", "5", false, {"Caja"}, {"Caja"}, false, false, "No se pudo imprimir la cuenta de la mesa 5: La impresora Caja no responde."},
    };
    for (const Caso& c : casos) {
        // The order is saved again in every pass because the previous pass ended by deleting it.
        mesa5();
        // Installs only the listed printers while this object lives; an empty list leaves none
        // installed.
        ImpresorasPrueba instaladas(c.impresoras);
        // Cleared so that the check at the end sees only what this case showed.
        persona.mostrados.clear();
        for (const QString& f : c.fallan)
            ImpresoraMemoria::MarcarFallida(f);
        bool impreso = false;
        const QString error =
            errorDe([&] { impreso = imprimir().PreFactura(QString::fromLatin1(c.mesa), Dinero(), 0, 0, true, QString(), c.cortesia, 0, 0); });
        EXPECT_EQ(impreso, c.imprime) << c.nombre;
        // The failing marks are lifted before the checks so that the next case starts with working
        // printers even when an expectation here fails.
        for (const QString& f : c.fallan)
            ImpresoraMemoria::MarcarFallida(f, false);
        int impresos = 0;
        // A document cancelled by a failing printer does not count as printed.
        for (const DocumentoImpreso& d : ImpresoraMemoria::Documentos())
            impresos += d.cancelado ? 0 : 1;
        EXPECT_EQ(impresos, c.imprime ? 1 : 0) << c.nombre;
        // Table 5 is checked in every case, so the empty-table case also proves that table 5 was
        // left unmarked.
        EXPECT_EQ(dao.estaImpresa(QStringLiteral("5")), c.marca) << c.nombre;
        EXPECT_EQ(error, c.aviso ? QString::fromUtf8(c.aviso) : QString()) << c.nombre;
        EXPECT_TRUE(persona.mostrados.isEmpty()) << c.nombre;
        // Clears the saved lines so the next case starts from an empty table, keeping the control
        // record rows.
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    }
}

// Settles table 5 and lays out its invoice, then reprints it with a number prefix.
TEST_P(Cuentas, TheInvoiceOfTheOpenDayAsLaidOut)
{
    mesa5();
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.HoraFactura = false; });   // the invoice's time is the settlement's own
    // Pays 52.444 in cash, of which 4.444 is tip.
    RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 52444)}, 4444);
    // With this change, the received amount prints as 52.444 + 7.556 = 60.000.
    f.Cambio = Dinero::DePesos(7556);
    const int n = dao.CancelarCuenta(f, {});
    ASSERT_GT(n, 0) << persona.Ultimo().toStdString();
    const QString mesa;
    EXPECT_TRUE(imprimir().Factura(n, mesa));
    EXPECT_TRUE(mesa.isEmpty());
    const QStringList esperadas =
        encabezado() + QStringList{"Factura No  1 ", "Mesa 5", "Fecha 15/03/2024", "Mesero  LUIS MESERO"} + lineasMesa5()
        + QStringList{"SUB TOTAL                        48.000", "PROPINA                           4.444", "TOTAL                            52.444"}
        + impuestos()
        + QStringList{" propinas Efectivo                4.444", " ventas Efectivo                 48.000", "",
                      "TOTAL PAGADO                     52.444", "===================================",
                      "Efectivo Recibido                60.000", "Cambio Entregado                  7.556"}
        + resolucion() + QStringList{" ", "==================================="} + pie() + blancos(10);
    // Unlike the pre-bill, the invoice says PROPINA without SUGERIDA, indents its payment lines by
    // one blank, adds the received and change rows, and ends with ten blanks.
    EXPECT_EQ(caja(), (esperadas));

    // With a prefix the number is printed after it; a turn for a counter sale uses the one formula.
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo = QStringLiteral("FE"); });
    // The second document on Caja is this reprint, read with caja(1).
    EXPECT_TRUE(imprimir().Factura(n));
    // Index 5 is the title right after the five header lines; the prefix and a dash replace the
    // blank before the number.
    EXPECT_EQ(caja(1).value(5), (QStringLiteral("Factura No FE-1")));
}

// The REVERSADA title depends on the corrections log and on whether the sales lines are still
// unpaid, never on the amount alone.
TEST_P(Cuentas, OnlyTheLogMakesAnInvoiceReversed)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.HoraFactura = false; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.NombreMeseroFactura = false; });
    mesa5();
    // A sale discounted to nothing is still that sale.
    const int regalo = cobrar(QStringLiteral("5"), {}, 0, 48000);
    EXPECT_TRUE(imprimir().Factura(regalo));
    const QStringList gratis = caja(0);
    // A free sale keeps its item lines and shows the discount as a negative sales line.
    EXPECT_FALSE(gratis.join(u'\n').contains(QStringLiteral("REVERSADA")));
    EXPECT_TRUE(gratis.contains(QStringLiteral(" 2    HAMBURGUESA                40.000")));
    EXPECT_TRUE(gratis.contains(QStringLiteral("Descuento en Ventas             -48.000")));
    // Nothing to pay suggests no service: the total alone.
    EXPECT_TRUE(gratis.contains(QStringLiteral("TOTAL                                 0"))) << gratis.join(u'\n').toStdString();
    // With nothing to pay, no tip line is printed, neither suggested nor paid.
    EXPECT_FALSE(gratis.join(u'\n').contains(QStringLiteral("PROPINA")));

    // The log says this one was reversed, and its lines wait to be paid again: its reversed
    // lines under the title.
    mesa5();
    const int reversada = cobrar(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 48000)});
    // Putting its sales lines back to Pendiente makes the invoice look unpaid again.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Pendiente' WHERE IdFactura = ? AND Concepto = 'Ventas'"), {reversada});
    // Two log rows, one per product, each with quantity -1 and value 8.000, record the reversal
    // against invoice 2.
    for (const char* producto : {"HAMBURGUESA", "CERVEZA"})
        Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Responsable, "
                                      "Concepto, idFactura) VALUES ('5', ?, -1, 8000, '2024-03-15', '21:00:00', 'Factura Reversada', "
                                      "'ANA CAJERA', 'Reversion', ?)"),
                       {QString::fromLatin1(producto), reversada});
    // The log alone now reports the invoice as reversed.
    EXPECT_TRUE(DAO_Correcciones().FacturaReversada(reversada));
    EXPECT_TRUE(imprimir().Factura(reversada));
    const QStringList r = caja(1);
    // After the header come a blank line, the centred REVERSADA title, the number and the table.
    EXPECT_EQ(r.mid(5, 4), (QStringList{"", "           FACTURA REVERSADA", "Factura No  2 ", "Mesa 5"}));
    // The item row comes from the log row, quantity 1 at 8.000, not from the original line of two
    // burgers at 40.000.
    EXPECT_TRUE(r.contains(QStringLiteral(" 1    HAMBURGUESA                 8.000")));
    EXPECT_TRUE(r.contains(QStringLiteral("                                      0")));   // the one empty payment

    // Paid again under its number, it is the invoice again, whatever the log keeps.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Cancelado' WHERE IdFactura = ? AND Concepto = 'Ventas'"), {reversada});
    // The log rows stay in place, yet the invoice is no longer reversed and unpaid.
    EXPECT_FALSE(DAO_Correcciones().FacturaReversadaSinPagar(reversada));
    EXPECT_TRUE(imprimir().Factura(reversada));
    const QStringList otra = caja(2);
    EXPECT_FALSE(otra.join(u'\n').contains(QStringLiteral("REVERSADA"))) << otra.join(u'\n').toStdString();
    // The reprint is the third Caja document and is titled as a normal invoice again.
    EXPECT_TRUE(otra.contains(QStringLiteral("Factura No  2 ")));
}

// An invoice of a past day is rebuilt from the CONGEN history rows of invoice 900, table 7.
TEST_P(Cuentas, APastInvoiceIsReadFromTheHistory)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.HoraFactura = true; });
    // Inserts one history row. For sales rows, those whose concept starts with V, it stores the
    // consumption tax name and splits the value into tax (8/108) and base (100/108); other rows
    // carry no tax.
    const auto fila = [this](const char* nombre, double cantidad, double valor, const char* concepto, const char* hora, const char* detalle,
                             const char* detalle1, const char* detalle2) {
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, estado, idfactura, "
                                      "concepto, Detalle, detalle1, detalle2, Impx, ImpVr, BImp, Tercero) "
                                      "VALUES ('7', ?, ?, ?, '2024-03-10', ?, 'LUIS MESERO', 'Cancelado', '900', ?, ?, ?, ?, ?, ?, ?, '0')"),
                       {QString::fromLatin1(nombre), cantidad, valor, QString::fromLatin1(hora), QString::fromLatin1(concepto),
                        QString::fromLatin1(detalle), QString::fromLatin1(detalle1), QString::fromLatin1(detalle2),
                        QString::fromLatin1(*concepto == 'V' ? "IMPOCONSUMO" : ""), *concepto == 'V' ? valor * 8 / 108 : 0.0,
                        *concepto == 'V' ? valor * 100 / 108 : 0.0});
    };
    // The sale row's quantity -1 prints as 1, and its detalle2 of 2 matches the printed "Personas
    // 2".
    fila("HAMBURGUESA", -1, 21600, "Ventas", "13:00:00", "", "0", "2");
    // Payment row: detalle names the cash form, detalle1 holds the 400 of change and detalle2 the
    // 22.000 received, as the expected lines read them. Its time of 13:45 prints as the invoice's
    // time and is 45 minutes after the sale's 13:00, which is the stay the paper shows.
    fila("Valor recibido ventas", 0, -21600, "Caja Recibido", "13:45:00", "Efectivo", "400", "22000");
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PermanenciaFactura = true; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PersonasFactura = true; });
    EXPECT_TRUE(imprimir().Factura(900, QString(), QStringLiteral("2024-03-10")));
    const QStringList l = caja();
    EXPECT_EQ(l.mid(5, 3), (QStringList{"Factura No  900 ", "Mesa 7", "Fecha 10/03/2024 Hora 13:45:00"}));
    EXPECT_TRUE(l.contains(QStringLiteral(" 1    HAMBURGUESA                21.600")));
    EXPECT_TRUE(l.contains(QStringLiteral(" ventas Efectivo                 21.600")));
    EXPECT_TRUE(l.contains(QStringLiteral("Efectivo Recibido                22.000")));
    EXPECT_TRUE(l.contains(QStringLiteral("Cambio Entregado                    400")));
    EXPECT_TRUE(l.contains(QStringLiteral("Permanencia  45  Minutos ")));
    EXPECT_TRUE(l.contains(QStringLiteral("Personas 2")));
    // Server numbering never renumbers a past invoice.
    FijarAjuste([&](Ajustes& a) { a.comandas.NumeracionServer = true; });
    EXPECT_TRUE(imprimir().Factura(900, QString(), QStringLiteral("2024-03-10")));
    EXPECT_EQ(caja(1).value(5), (QStringLiteral("Factura No  900 ")));
    // An invoice the history lacks prints nothing.
    EXPECT_FALSE(imprimir().Factura(901, QString(), QStringLiteral("2024-03-10")));
}

// Checks that the invoice size setting chooses the letter or half-letter sheet instead of the
// receipt, and that a failing sheet printer prints nothing.
TEST_P(Cuentas, LetterAndHalfLetterInvoicesAreDrawnOnTheSheet)
{
    mesa5();
    const int n = cobrar(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 48000)});
    struct Caso {
        const char* tamano;
        Papel papel;
    };
    // The match is case-sensitive: "carta" gives the letter sheet, but "Carta" falls back to the
    // default receipt paper.
    for (const Caso c : {Caso{"carta", Papel::Carta}, {"media carta", Papel::MediaCarta}, {"Carta", Papel::Predeterminado}}) {
        // Cleared on each pass so that Caja holds exactly this pass's one document.
        ImpresoraMemoria::Limpiar();
        FijarAjuste([&](Ajustes& a) { a.impresion.TamanoFactura = QString::fromLatin1(c.tamano); });
        EXPECT_TRUE(imprimir().Factura(n)) << c.tamano;
        ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1) << c.tamano;
        const DocumentoImpreso d = impresoras.De(QStringLiteral("Caja")).first();
        EXPECT_EQ(d.papel, c.papel) << c.tamano;
        QStringList textos;
        for (const TextoImpreso& t : d.textos)
            textos << t.texto;
        // Only the exact words choose the sheet; another case prints the receipt.
        EXPECT_EQ(textos.contains(QStringLiteral("TOTAL FACTURA")), c.papel != Papel::Predeterminado) << c.tamano;
        if (c.papel != Papel::Predeterminado) {
            EXPECT_TRUE(textos.contains(QStringLiteral("HAMBURGUESA")));
            EXPECT_TRUE(textos.contains(QStringLiteral("48.000")));
            // The sheet also draws strokes, not only text.
            EXPECT_FALSE(d.trazos.isEmpty());
        }
    }
    // The payment receipt exists on the receipt printer only.
    FijarAjuste([&](Ajustes& a) { a.impresion.TamanoFactura = QStringLiteral("carta"); });
    ImpresoraMemoria::Limpiar();
    // With a sheet size set, Recibo returns false and sends nothing to any printer.
    EXPECT_FALSE(imprimir().Recibo(n));
    EXPECT_TRUE(ImpresoraMemoria::Documentos().isEmpty());
    // A sheet that cannot print says so; nothing else prints in its place.
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"));
    // The error names the invoice number and the failing printer.
    EXPECT_EQ(errorDe([&] { imprimir().Factura(n); }), QStringLiteral("No se pudo imprimir la factura %1: La impresora Caja no responde.").arg(n));
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"), false);
    // Whatever reached the failing printer is cancelled, so no substitute paper was printed.
    for (const DocumentoImpreso& d : ImpresoraMemoria::Documentos())
        EXPECT_TRUE(d.cancelado);
}

// Lays out the payment receipt and the credit-sale cancellation receipt of a settled invoice, and
// rejects a non-numeric invoice number.
TEST_P(Cuentas, ReceiptsOfAnInvoice)
{
    mesa5();
    const int n = cobrar(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 48000)});
    // The receipt shows the 48.000 paid in cash with a change of 0, since exactly the total was
    // paid.
    EXPECT_TRUE(imprimir().Recibo(n, QStringLiteral("5")));
    EXPECT_EQ(caja(0), (encabezado() + QStringList{"Fecha 15/03/2024 Hora 20:30:05", " ", "         RECIBO DE PAGO", " ",
                                                  "Cancelacion factura No 1 ", "Fecha 15/03/2024", " ",
                                                  "TOTAL                            48.000"}
                           + impuestos()
                           + QStringList{" ventas Efectivo                 48.000", " ", "Efectivo Recibido                48.000",
                                         "Cambio Entregado                      0", " "}
                           + pie() + blancos(10)));
    // The invoice number is passed as text. The third argument's text does not appear anywhere in
    // the expected lines.
    EXPECT_TRUE(imprimir().ReciboVentaCredito(QString::number(n), FechaTrabajoTexto(), QStringLiteral("no se imprime")));
    EXPECT_EQ(caja(1), (encabezado() + QStringList{"Fecha 15/03/2024 Hora 20:30:05", "", "         CANCELACION DE CUENTA", "",
                                                  "===================================", "FACTURA No. 1", "FECHA FACTURA 2024-03-15",
                                                  "Valor: 48.000", "A NOMBRE DE:", "===================================", "", "", "",
                                                  "___________________________________", "CC:", "===================================",
                                                  "RESPONSABLE:", "ANA CAJERA", ""}
                           + pie()));
    // A number that is no number is said so.
    EXPECT_EQ(errorDe([] { imprimir().ReciboVentaCredito(QStringLiteral("12a"), FechaTrabajoTexto()); }),
              QStringLiteral("No se puede imprimir el recibo: \"12a\" no es un número de factura."));
    // Only the two successful receipts reached Caja; the rejected call added none.
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 2);
}

// Prints a courtesy voucher for an open account, then refuses one for a table with no lines.
TEST_P(Cuentas, TheCourtesyVoucherOfAnOpenAccount)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.HoraFactura = false; });   // the account's time is the clock's
    mesa5();
    // The second argument becomes the upper-cased title and the third the voucher number, printed
    // as "Cortesia Especial No 3".
    EXPECT_TRUE(imprimir().ValeCortesia(QStringLiteral("5"), QStringLiteral("Consumo Administrativo"), 3));
    EXPECT_EQ(caja(), (encabezado() + QStringList{"", "        CONSUMO ADMINISTRATIVO", " ", "Cortesia Especial No 3", "Mesa 5",
                                                 "Fecha 15/03/2024"}
                          + lineasMesa5()
                          + QStringList{"           CORTESIA ESPECIAL", " ", "NOMBRE: _____________________________",
                                        "CEDULA: _____________________________", "DIRECCION: __________________________", " ",
                                        "==================================="}
                          + pie() + blancos(10)));
    // Table 6 has no lines, so no voucher is printed and the call returns false.
    EXPECT_FALSE(imprimir().ValeCortesia(QStringLiteral("6"), QStringLiteral("Cortesia"), 4));   // no lines, no voucher
}

// Prints reservation tickets from RESERVAS rows and checks the row order, the optional rows and
// the font.
TEST_P(Cuentas, TheReservationTicket)
{
    // Inserts a pending reservation for six persons at table 14, paid by cash, varying only the
    // code, the deposit and the details.
    const auto reservar = [this](int codigo, double abono, const char* detalles) {
        Conn().comando(QStringLiteral("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, FechaReserva, Hora, Personas, Mesa, Abono, "
                                      "Detalles, Especie, Estado) VALUES (?, '2024-03-14', 'Juliana Peña', '3001112233', '2024-03-20', '19:30', "
                                      "6, '14', ?, ?, 'Efectivo', 'Pendiente')"),
                       {codigo, abono, QString::fromUtf8(detalles)});
    };
    reservar(7, 50000, "Cumpleaños, torta a las 9");
    reservar(8, 0, "");
    EXPECT_TRUE(imprimir().reserva(7));
    EXPECT_TRUE(imprimir().reserva(8));
    // No reservation 99 exists, so nothing prints.
    EXPECT_FALSE(imprimir().reserva(99));
    const QString puntos(57, u'.');
    // The customer's name is upper-cased, the deposit is printed with a currency sign and
    // thousands dots, and the payment form follows it.
    EXPECT_EQ(caja(0), (QStringList{"Reserva Dia 20/03/2024", "==========================", "Cliente: ", "   JULIANA PEÑA", "Telefono: ",
                                    "   3001112233", puntos, "Hora: 19:30", "Mesa: 14", "Cumpleaños, torta a las 9", puntos,
                                    "Abono: $50.000", "Efectivo", puntos, "Responsable: ", "ANA CAJERA",
                                    "Registro Realizado el: 14/03/2024", "==========================="}));
    // No deposit and no details: the dotted rows follow one another.
    EXPECT_EQ(caja(1).mid(6, 4), (QStringList{puntos, "Hora: 19:30", "Mesa: 14", puntos}));
    // The same gap moves the responsible row up to index 10.
    EXPECT_EQ(caja(1).value(10), (QStringLiteral("Responsable: ")));
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 2);
    const DocumentoImpreso d = impresoras.De(QStringLiteral("Caja")).first();
    // The ticket's first text prints at size 18 in the 17 CPI face, not at the bills' size 10.
    EXPECT_DOUBLE_EQ(d.textos.first().tamano, 18);
    EXPECT_EQ(d.textos.first().fuente, QStringLiteral("Courier 17 CPI"));
}

// Instantiates every TEST_P of Cuentas once per parameter the macro supplies.
INSTANCIAR_MOTORES(Cuentas);

} // namespace
