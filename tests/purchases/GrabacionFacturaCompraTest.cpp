// Saving a supplier invoice over the open day, reloading it and saving it again.
#include "AjustesPrueba.h"
#include "purchases/FixtureCompras.h"
#include "data/DAO_Comunicaciones.h"
#include "parties/DAO_CxPg.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/GrabacionFacturaCompra.h"

namespace {

// Fixture for saving supplier invoices: it builds a sample invoice and reads the stored results
// back through SQL on the fixture's connection.
class GrabacionCompra : public PruebaCompras {
protected:
    // Every line gets the unit Kilo and the codes 1511 and 143005. Names and taxes are read as
    // UTF-8 so accents survive; quantities and amounts are read as Latin-1 digit text. A test that
    // needs another unit or code overwrites those fields afterwards.
    static LineaFacturaCompra linea(const char* nombre, const char* impuesto, const char* vrImp, bool tasa, const char* cantidad, const char* base,
                                    const char* total)
    {
        LineaFacturaCompra l;
        l.Nombre = QString::fromUtf8(nombre);
        l.Medida = QStringLiteral("Kilo");
        l.Cantidad = QString::fromLatin1(cantidad);
        l.Impuesto = QString::fromUtf8(impuesto);
        l.VrImp = QString::fromUtf8(vrImp);
        l.Tasa = tasa;
        l.Base = QString::fromLatin1(base);
        l.Total = QString::fromLatin1(total);
        l.Codigo = QStringLiteral("1511");
        l.CodigoC = QStringLiteral("143005");
        return l;
    }
    // The invoice is FV-1020 with two real lines. Their bases add up to 600000 + 400000 = 1000000
    // and their totals to 714000 + 400000 = 1114000. An empty third line follows; reloading
    // returns only two lines, so the empty one is never stored. The ICA withholding is 30000.
    FacturaCompraGrabar factura(const RegistroTercero& p, const QString& especie = QStringLiteral("Crédito"))
    {
        FacturaCompraGrabar f;
        f.Numero = QStringLiteral("FV-1020");
        f.Especie = especie;
        f.Proveedor = p;
        f.Lineas = {linea("pechuga", "IVA 19%", "19%", true, "10", "600000", "714000"),
                    linea("arroz", "Excento", "0", true, "20", "400000", "400000"), LineaFacturaCompra()};
        f.ReteIca = QStringLiteral("30000");
        return f;
    }
    // The payable the ledger holds for the invoice (a credit is negative there).
    double porPagar(const QString& numero)
    {
        // COALESCE makes an invoice with no payable read as 0 instead of null. Only the 'Cuenta
        // Por Pagar' rows under 'Compras y Gastos' are summed.
        return Conn().Query(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) AS v FROM CXPG WHERE IdFactura = ? AND Concepto = 'Compras y Gastos' "
                                           "AND NombreProducto = 'Cuenta Por Pagar'"),
                            {numero})
            .Doble(QStringLiteral("v"));
    }
    double valor(const QString& nombre)
    {
        // Sums the rows with that product name across every invoice, not only FV-1020, so a test
        // must keep the name unique to what it checks.
        return Conn().Query(QStringLiteral("SELECT SUM(Valor) AS v FROM COMANCYG WHERE NombreProducto = ?"), {nombre}).Doble(QStringLiteral("v"));
    }
};

TEST_P(GrabacionCompra, ACreditInvoiceSavedReloadedEditedAndSavedAgain)
{
    // The supplier's withholding rate of 0.025 on bases of 1000000 gives the 25000 checked below.
    const RegistroTercero p = proveedor(QStringLiteral("AVICOLA SANTA FE"), QStringLiteral("900777"), QStringLiteral("Comun"), 0.025);
    FacturaCompraGrabar f = factura(p);
    ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
    ASSERT_TRUE(r.Grabada) << r.Mensaje.toStdString();
    // Bases of 1000000 reach the minimum: 25000 at source, plus the 30000 of ICA.
    EXPECT_EQ(FacturaCompra::Centavos(r.Total), FacturaCompra::Centavos(1114000 - 25000 - 30000));
    // Both withholdings are stored as negative rows.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("RETENCION ICA")), -30000);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("RETENCION FUENTE")), -25000);
    // Both withholding rows go to account 236540003.
    EXPECT_EQ(filas(QStringLiteral("CodigoC = '236540003' AND NombreProducto LIKE 'RETENCION%'")), 2);
    // The payable is 1114000 - 55000 = 1059000, negative because it is a credit.
    EXPECT_DOUBLE_EQ(porPagar(f.Numero), -(1114000 - 55000));
    // The product name is stored in upper case, and Detalle holds the supplier's name.
    EXPECT_EQ(filas(QStringLiteral("NombreProducto = 'PECHUGA' AND Especie = 'Crédito' AND Detalle = 'AVICOLA SANTA FE'")), 1);
    // Saving the invoice leaves the tercero flagged as a supplier.
    EXPECT_TRUE(DAO_Terceros().CargarTercero(p.idTercero).proveedor);

    // An invoice is looked up by its number together with its supplier.
    FacturaCompraCargada c = GrabacionFacturaCompra::Cargar(f.Numero, p.idTercero);
    ASSERT_TRUE(c.Encontrada);
    ASSERT_EQ(c.Lineas.size(), 2);
    EXPECT_DOUBLE_EQ(c.ReteFuente.Valor(), 25000);
    EXPECT_DOUBLE_EQ(c.ReteIca.Valor(), 30000);
    // The order of the reloaded lines is not assumed, so the line is picked by name.
    const LineaFacturaCompra& pechuga = c.Lineas[c.Lineas[0].Nombre == QStringLiteral("PECHUGA") ? 0 : 1];
    EXPECT_EQ(pechuga.Impuesto, QStringLiteral("IVA 19%"));
    EXPECT_TRUE(pechuga.Tasa);
    // VrImp comes back as text; ValorImpuesto turns "19%" into 19.
    EXPECT_DOUBLE_EQ(FacturaCompra::ValorImpuesto(pechuga.VrImp), 19);
    EXPECT_EQ(NumeroDeTexto(pechuga.Base).value_or(0), 600000);
    EXPECT_EQ(NumeroDeTexto(pechuga.Total).value_or(0), 714000);
    EXPECT_EQ(NumeroDeTexto(pechuga.Cantidad).value_or(0), 10);
    EXPECT_EQ(pechuga.Medida, QStringLiteral("Kilo"));
    EXPECT_EQ(pechuga.CodigoC, QStringLiteral("143005"));

    // Edited: one line dropped and the ICA removed; the invoice is replaced, not added to. Below
    // the minimum the withholding at source is no longer computed: the reloaded amount stays.
    const LineaFacturaCompra queda = c.Lineas[c.Lineas[0].Nombre == QStringLiteral("ARROZ") ? 0 : 1];
    // Only the 400000 line is kept, which is below the minimum.
    f.Lineas = {queda};
    f.ReteIca.clear();
    // The withholding at source is passed explicitly from the reloaded value, because it is no
    // longer computed at this base.
    f.ReteFuente = TextoNumero(c.ReteFuente.Valor());
    r = GrabacionFacturaCompra::Grabar(f);
    ASSERT_TRUE(r.Grabada) << r.Mensaje.toStdString();
    // Two rows remain: the rice line and the withholding at source.
    EXPECT_EQ(filas(QStringLiteral("IdFactura = 'FV-1020'")), 2);
    EXPECT_EQ(filas(QStringLiteral("IdFactura = 'FV-1020' AND NombreProducto = 'RETENCION ICA'")), 0);
    // Comparing centavos avoids exact floating-point equality. The expected payable is 400000 -
    // 25000 = 375000.
    EXPECT_EQ(FacturaCompra::Centavos(porPagar(f.Numero)), -FacturaCompra::Centavos(400000 - 25000));
    // A single CXPG row means the payable was replaced rather than a second one added.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM CXPG WHERE IdFactura = 'FV-1020'")), 1);
}

// A supply kept in grams bought in kilos: stock and costs read grams, the invoice what was typed.
TEST_P(GrabacionCompra, ASuppliesLineIsStoredInItsUnitBesideWhatWasTyped)
{
    // The supply CARNE is kept in GRAMOS with inventory switched on, so buying it must convert the
    // unit.
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, medida, Inventario, cantidad) VALUES ('15110001', 'CARNE', 'GRAMOS', 1, 1)"));
    const RegistroTercero p = proveedor(QStringLiteral("CARNES DEL SUR"), QStringLiteral("900888"), QStringLiteral("Comun"), 0);
    // The supplier has a 0 rate, and the invoice is cash with no ICA, so only the supply line
    // matters here.
    FacturaCompraGrabar f = factura(p, QStringLiteral("Efectivo"));
    f.Lineas = {linea("carne", "Excento", "0", true, "2", "40000", "40000")};
    f.Lineas[0].Codigo = QStringLiteral("15110001");
    f.Lineas[0].Medida = QStringLiteral("KILO");
    f.ReteIca.clear();
    for (int vez = 0; vez < 2; ++vez) {   // saved, then reloaded and saved again: never turned twice
        const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
        ASSERT_TRUE(r.Grabada) << r.Mensaje.toStdString();
        Recordset rs = Conn().Query(QStringLiteral("SELECT Cantidad, Medida, CantidadRegistro, MedidaRegistro FROM COMANCYG WHERE CodigoAB = '15110001'"));
        ASSERT_FALSE(rs.Eof());
        // 2 KILO become 2000 GRAMOS. Cantidad and Medida hold the stock unit, while
        // CantidadRegistro and MedidaRegistro keep what was typed.
        EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Cantidad")), 2000);
        EXPECT_EQ(rs.Texto(QStringLiteral("Medida")), QStringLiteral("GRAMOS"));
        EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("CantidadRegistro")), 2);
        EXPECT_EQ(rs.Texto(QStringLiteral("MedidaRegistro")), QStringLiteral("KILO"));
        // The day's purchases of the code still read 2000 after the second pass, so saving again
        // replaces the quantity instead of adding to it.
        EXPECT_DOUBLE_EQ(Conn().Query(QStringLiteral("SELECT Compra FROM COMPRASHOY WHERE Codigo = '15110001'")).Field(0).toDouble(), 2000);
        const FacturaCompraCargada c = GrabacionFacturaCompra::Cargar(f.Numero, p.idTercero);
        ASSERT_EQ(c.Lineas.size(), 1);
        EXPECT_EQ(NumeroDeTexto(c.Lineas[0].Cantidad).value_or(0), 2);
        EXPECT_EQ(c.Lineas[0].Medida, QStringLiteral("KILO"));
        // The reloaded lines, still in KILO, feed the next save. This checks that what Cargar
        // returns is not converted a second time.
        f.Lineas = c.Lineas;
    }
    // A unit no rule turns into grams: the invoice is not saved, and the person is told why.
    f.Numero = QStringLiteral("FV-1021");
    // A new number lets the refusal be checked by the absence of any FV-1021 rows.
    f.Lineas[0].Medida = QStringLiteral("LITRO");
    const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
    EXPECT_FALSE(r.Grabada);
    EXPECT_TRUE(r.Mensaje.contains(QStringLiteral("No hay conversión de LITRO a GRAMOS para CARNE"))) << r.Mensaje.toStdString();
    EXPECT_EQ(filas(QStringLiteral("IdFactura = 'FV-1021'")), 0);
}

TEST_P(GrabacionCompra, ASettledCreditInvoiceIsRefusedAndStaysWhole)
{
    const RegistroTercero p = proveedor(QStringLiteral("AVICOLA SANTA FE"), QStringLiteral("900777"));
    FacturaCompraGrabar f = factura(p);
    ASSERT_TRUE(GrabacionFacturaCompra::Grabar(f).Grabada);
    // The payable is settled in cash, which makes the invoice a paid one.
    ASSERT_TRUE(DAO_CxPg().cerrarCuentaProveedor(f.Numero, QStringLiteral("Efectivo"), p));
    // Counts taken before the refused save, to prove it changes nothing in lines, payables or the
    // outbox.
    const int lineas = filas(QStringLiteral("IdFactura = 'FV-1020' AND Concepto = 'Compras y Gastos'"));
    const int cxpg = contar(QStringLiteral("SELECT COUNT(*) AS n FROM CXPG"));
    const int cola = contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMUNICACIONES"));
    // Dropping the empty line and the rice line makes a real edit, which must be refused.
    f.Lineas.removeLast();
    f.Lineas.removeLast();
    const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
    EXPECT_FALSE(r.Grabada);
    // The refusal reason reaches the scripted person as a shown message.
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("ya fue pagada"))) << persona.Ultimo().toStdString();
    EXPECT_EQ(filas(QStringLiteral("IdFactura = 'FV-1020' AND Concepto = 'Compras y Gastos'")), lineas);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM CXPG")), cxpg);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMUNICACIONES")), cola);
    // The same number of another supplier is another invoice.
    const RegistroTercero otro = proveedor(QStringLiteral("GRANOS DEL SUR"), QStringLiteral("900778"));
    // The same number under another supplier saves as a separate invoice.
    EXPECT_TRUE(GrabacionFacturaCompra::Grabar(factura(otro)).Grabada);
    // The first supplier's rows are left as they were.
    EXPECT_EQ(filas(QStringLiteral("IdFactura = 'FV-1020' AND Concepto = 'Compras y Gastos' AND Tercero = ?"), {QString::number(p.idTercero)}),
              lineas);
}

TEST_P(GrabacionCompra, BadInvoicesWriteNothing)
{
    const RegistroTercero p = proveedor(QStringLiteral("AVICOLA SANTA FE"), QStringLiteral("900777"));
    const int cola = contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMUNICACIONES"));
    // A linea of -1 leaves every line untouched. The text in mensaje must appear in the last
    // message shown. When sinLineas is set, the only line left is an empty one.
    struct Caso {
        const char* numero;
        int linea;
        const char* cantidad;
        const char* base;
        const char* total;
        const char* mensaje;
        const char* reteIca = "30000";
        bool sinLineas = false;
    };
    // In order, the cases are: a blank number, an empty quantity, a base that is not a number, a
    // malformed total, a zero quantity, no lines, a total below the base, and a negative ICA
    // written with an ASCII hyphen and with the U+2212 minus sign. The last case is an ICA that is
    // not a number.
    const Caso casos[] = {
        {"  ", -1, "", "", "", "numero de la factura"},
        {"FV-1", 1, "", "400000", "400000", "\"arroz\""},
        {"FV-1", 0, "10", "seis", "714000", "\"pechuga\""},
        {"FV-1", 1, "20", "400000", "4,,0", "\"arroz\""},
        {"FV-1", 0, "0", "600000", "714000", "\"pechuga\""},
        {"FV-1", -1, "", "", "", "La factura FV-1 no tiene líneas", "30000", true},
        {"FV-1", 0, "10", "100", "50", "La línea \"pechuga\" tiene un total (50) menor que su base (100): el impuesto no puede ser negativo."},
        {"FV-1", -1, "", "", "", "La retención \"Ret. ICA\" (\"-500\"): El valor no puede ser negativo.", "-500"},
        {"FV-1", -1, "", "", "", "La retención \"Ret. ICA\" (\"\u2212500\"): El valor no puede ser negativo.", "\u2212500"},
        {"FV-1", -1, "", "", "", "(\"quinientos\"): El valor no es un número.", "quinientos"},
    };
    for (const Caso& c : casos) {
        FacturaCompraGrabar f = factura(p);
        f.Numero = QString::fromLatin1(c.numero);
        if (c.linea >= 0) {
            f.Lineas[c.linea].Cantidad = QString::fromLatin1(c.cantidad);
            f.Lineas[c.linea].Base = QString::fromLatin1(c.base);
            f.Lineas[c.linea].Total = QString::fromLatin1(c.total);
        }
        // UTF-8 is needed here because one case carries the U+2212 minus sign.
        f.ReteIca = QString::fromUtf8(c.reteIca);
        if (c.sinLineas)
            f.Lineas = {LineaFacturaCompra()};
        EXPECT_FALSE(GrabacionFacturaCompra::Grabar(f).Grabada) << c.mensaje;
        EXPECT_TRUE(persona.Ultimo().contains(QString::fromUtf8(c.mensaje))) << persona.Ultimo().toStdString();
    }
    // None of the refused cases wrote a line or a payable, and none queued anything.
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM CXPG")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMUNICACIONES")), cola);

    // A discount line carries its negative share of the tax and is taken.
    {
        FacturaCompraGrabar f = factura(p);
        f.Numero = QStringLiteral("FV-2");
        // The line is inserted before the empty trailing line. Its -10000 base and -11900 total
        // keep the 19% ratio.
        f.Lineas.insert(2, linea("descuento", "IVA 19%", "19%", true, "1", "-10000", "-11900"));
        const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
        ASSERT_TRUE(r.Grabada) << r.Mensaje.toStdString();
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("DESCUENTO")), -11900);
    }

    // Saved once, an invoice saved again without lines keeps its lines and its payable.
    FacturaCompraGrabar f = factura(p);
    ASSERT_TRUE(GrabacionFacturaCompra::Grabar(f).Grabada);
    const int lineas = filas(QStringLiteral("IdFactura = 'FV-1020'"));
    const double debe = porPagar(f.Numero);
    // Clearing leaves no lines at all, not even an empty one.
    f.Lineas.clear();
    EXPECT_FALSE(GrabacionFacturaCompra::Grabar(f).Grabada);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("no tiene líneas"))) << persona.Ultimo().toStdString();
    EXPECT_EQ(filas(QStringLiteral("IdFactura = 'FV-1020'")), lineas);
    // The payable of the first save stays as it was.
    EXPECT_DOUBLE_EQ(porPagar(f.Numero), debe);
}

TEST_P(GrabacionCompra, ACashInvoiceOffersItsReceiptWhenTheSettingAsks)
{
    const RegistroTercero p = proveedor(QStringLiteral("AVICOLA SANTA FE"), QStringLiteral("900777"));
    QStringList impresos;
    // The callback records each offered receipt as number/supplier/historic.
    RegistrarReciboCompra([&](const QString& numero, int proveedor, bool historico) {
        impresos << QStringLiteral("%1/%2/%3").arg(numero).arg(proveedor).arg(historico);
    });
    FacturaCompraGrabar f = factura(p, QStringLiteral("Efectivo"));
    ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
    ASSERT_TRUE(r.Grabada);
    // A cash invoice leaves no payable.
    EXPECT_DOUBLE_EQ(porPagar(f.Numero), 0);
    GrabacionFacturaCompra::OfrecerRecibo(f, r);
    // With the setting off, nothing is shown.
    EXPECT_TRUE(persona.mostrados.isEmpty());
    FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCompras = true; });
    // The scripted person answers yes to the print question.
    persona.respuestas = {true};
    GrabacionFacturaCompra::OfrecerRecibo(f, r);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro de compra correcto\nDesea imprimir un recibo de compra"));
    // A historic flag of false is formatted as 0.
    EXPECT_EQ(impresos, QStringList{QStringLiteral("FV-1020/%1/0").arg(p.idTercero)});
    // The setting is restored and the callback cleared. The callback captures impresos by
    // reference, and that list does not outlive this test.
    FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCompras = false; });
    RegistrarReciboCompra({});
}

TEST_P(GrabacionCompra, TheSavedLinesAreQueuedAsEachLineAloneWouldQueueIt)
{
    // Fractions of a centavo from the CREE rate, letters beyond ASCII, a line without a code,
    // and both withholdings: every field goes to the outbox as its text.
    const RegistroTercero p = proveedor(QStringLiteral("PESCADERÍA ÑUÑOA"), QStringLiteral("900779"), QStringLiteral("Comun"), 0.025, 0.004);
    FacturaCompraGrabar f = factura(p, QStringLiteral("Efectivo"));
    // Quantities and amounts use a decimal comma.
    f.Lineas.insert(2, linea("limón tahití", "IVA 19%", "19%", true, "2,5", "1234,57", "1469,14"));
    f.Lineas[2].Codigo.clear();
    // The withholding at source is given directly.
    f.ReteFuente = QStringLiteral("25000");
    const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
    ASSERT_TRUE(r.Grabada) << r.Mensaje.toStdString();
    // Reads the outbox entries for table 9 with function 'A' in ID order. Each entry's fields are
    // turned to text and joined with '|'. ID is left out because queueing again assigns new IDs.
    const auto cola = [&] {
        QStringList filas;
        for (Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Tabla = 9 AND Funcion = 'A' ORDER BY ID")); !rs.Eof();
             rs.MoveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.FieldCount(); ++i)
                if (rs.FieldName(i).compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
                    campos << DAO_Comunicaciones::TextoCampo(rs.Field(i));
            filas << campos.join(QLatin1Char('|'));
        }
        return filas;
    };
    const QStringList juntas = cola();
    // Every row written for the invoice has exactly one outbox entry.
    ASSERT_EQ(juntas.size(), filas(QStringLiteral("IdFactura = 'FV-1020'")));
    // At least one withholding row is among them, so withholdings are covered by the comparison.
    ASSERT_GE(filas(QStringLiteral("IdFactura = 'FV-1020' AND NombreProducto LIKE 'RETENCION%'")), 1);
    // Each line queued alone, in the order written, gives the same entries.
    Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE Tabla = 9 AND Funcion = 'A'"));
    for (Recordset ids = Conn().Query(QStringLiteral("SELECT IDCOMANDA FROM COMANCYG WHERE IdFactura = 'FV-1020' ORDER BY IDCOMANDA")); !ids.Eof();
         ids.MoveNext())
        DAO_Comunicaciones().EncolarCambio(Conn().Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA = ?"), {ids.Field(0)}),
                                           DAO_ComanCyG::CodigoTabla, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    EXPECT_EQ(cola(), juntas);
}

INSTANCIAR_MOTORES(GrabacionCompra);

} // namespace
