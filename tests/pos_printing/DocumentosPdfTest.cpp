/*
 * Tests kitchen tickets and invoices printed to the PDF back end, plus the warning shown when
 * kitchen tickets have no printer to go to. The PDF test sends the kitchen route and the invoice
 * printer to the PDF printer, saves an order and closes its account. It then reads the files back
 * from the program's PDF folder and checks their text. The second test runs two cases with
 * different installed printers and routes. Each case must still store every line and show a single
 * information box for the whole save. Both tests run once per engine on the restaurant fixture
 * with in-memory printers.
 */
#include "AjustesPrueba.h"
#include "CapturaPdf.h"
#include "FixtureImpresionPos.h"
#include "data/RutaPrograma.h"

#include <QDir>

namespace {

// The PDF tests reuse the printing fixture, adding only file lookup and a wrapper that collects
// what a save showed.
class DocumentosPdf : public PruebaImpresionPos {
protected:
    // The files the PDF printer wrote whose name starts so.
    static QStringList archivos(const QString& inicio)
    {
        const QDir carpeta(Impresoras::CarpetaPdf());
        QStringList r;
        // The pattern needs an underscore right after the prefix, so "Factura-7" matches
        // "Factura-7_x.pdf" but not "Factura-70_x.pdf"; sorting by name keeps the order stable.
        for (const QString& a : carpeta.entryList({inicio + QStringLiteral("_*.pdf")}, QDir::Files, QDir::Name))
            r << carpeta.filePath(a);
        return r;
    }
    // What saving an order told the person.
    QStringList avisosAlGuardar(const QString& mesa, const QVector<clsComandas>& lineas)
    {
        // Cleared first so the returned list holds only what this save showed, not earlier
        // messages.
        persona.mostrados.clear();
        // errorDe gives an empty string when no ErrorImpresora escaped, so a save that throws
        // fails here.
        EXPECT_EQ(errorDe([&] { guardar(mesa, lineas); }), QString());
        return persona.mostrados;
    }
};

TEST_P(DocumentosPdf, AKitchenTicketAndAnInvoiceLandAsReadablePdfFilesOfTheProgramFolder)
{
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = ImpresoraPdf(); });
    // Only the kitchen route points at the PDF printer; the bar keeps the in-memory "Bar" queue,
    // so the beer must not land in any PDF.
    ImpresorasNegocio = {ruta(QStringLiteral("COCINA"), ImpresoraPdf()), ruta(QStringLiteral("BAR"), QStringLiteral("Bar"))};
    guardar(QStringLiteral("12"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)});
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
    EXPECT_EQ(impresoras.De(QStringLiteral("Bar")).size(), 1);   // the bar keeps its own printer

    RegistroFactura f = cuenta(QStringLiteral("12"), {pago(QStringLiteral("Efectivo"), 48000)});
    // The returned invoice number names the invoice file; 0 or less means closing the account
    // failed, and the last message explains why.
    const int n = dao.CancelarCuenta(f, {});
    ASSERT_GT(n, 0) << persona.Ultimo().toStdString();
    EXPECT_TRUE(imprimir().Factura(n));

    EXPECT_TRUE(Impresoras::CarpetaPdf().startsWith(RutaAplicacion()));
    const QStringList comandas = archivos(QStringLiteral("Comanda-COCINA"));
    const QStringList facturas = archivos(QStringLiteral("Factura-%1").arg(n));
    // Exactly one file each, so leftovers from another run or a duplicate print would stop the
    // test here.
    ASSERT_EQ(comandas.size(), 1);
    ASSERT_EQ(facturas.size(), 1);
    // Blanks as the text comes out of the file: one between words.
    const QString comanda = TextoPdf(comandas.first()).simplified(), factura = TextoPdf(facturas.first()).simplified();
    EXPECT_TRUE(comanda.contains(QStringLiteral("MESA Nº: 12"))) << comanda.toStdString();
    EXPECT_TRUE(comanda.contains(QStringLiteral("2 HAMBURGUESA"))) << comanda.toStdString();
    EXPECT_FALSE(comanda.contains(QStringLiteral("CERVEZA")));
    EXPECT_TRUE(factura.contains(QStringLiteral("Factura No %1").arg(n))) << factura.toStdString();
    // The total is written with a dot as thousands separator, so 48000 reads "48.000".
    EXPECT_TRUE(factura.contains(QStringLiteral("TOTAL PAGADO 48.000"))) << factura.toStdString();
    EXPECT_EQ(GuardarPdfComoImagen(comandas.first(), QStringLiteral("impresion"), QStringLiteral("comanda-pdf")), 1);
    EXPECT_EQ(GuardarPdfComoImagen(facturas.first(), QStringLiteral("impresion"), QStringLiteral("factura-pdf")), 1);

    // The same invoice again is another file.
    EXPECT_TRUE(imprimir().Factura(n));
    // Reprinting must not overwrite: the same prefix now matches two distinct files.
    EXPECT_EQ(archivos(QStringLiteral("Factura-%1").arg(n)).size(), 2);
}

TEST_P(DocumentosPdf, KitchenTicketsWithNowhereToPrintAreToldOncePerSave)
{
    struct Caso {
        const char* nombre;
        QStringList instaladas;
        QVector<RegistroRutaImpresion> rutas;   // the routes left when an area says "Ninguna" for both
        QString aviso;
        int impresos;
    };
    // With nothing installed and no routes, both areas are named, BAR first, one per line; with
    // only the kitchen routed, just BAR is named and the kitchen's ticket prints.
    const Caso casos[] = {
        {"every area Ninguna, nothing installed", {}, {},
         QStringLiteral("El área BAR no tiene impresora: sus productos no se imprimieron.\n"
                        "El área COCINA no tiene impresora: sus productos no se imprimieron."),
         0},
        {"one area Ninguna", {"Caja", "Cocina", "Bar"}, {ruta(QStringLiteral("COCINA"), QStringLiteral("Cocina"))},
         QStringLiteral("El área BAR no tiene impresora: sus productos no se imprimieron."), 1},
    };
    // Pre-incremented per case, so the cases use tables 21 and 22 and the count of three lines
    // never includes an earlier case's lines.
    int mesa = 20;
    for (const Caso& c : casos) {
        // Declared inside the loop, so each case has its own installed list and it ends with the
        // iteration.
        ImpresorasPrueba instaladas(c.instaladas);
        ImpresorasNegocio = c.rutas;
        const QString m = QString::number(++mesa);
        // Three lines of two areas: one box for the save, not one per line or area.
        EXPECT_EQ(avisosAlGuardar(m, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1), linea(QStringLiteral("103"), 1)}),
                  QStringList{QStringLiteral("El pedido quedó grabado, pero sus comandas no se imprimieron: ") + c.aviso})
            << c.nombre;
        EXPECT_EQ(persona.CajaDe(persona.Ultimo()), PersonaGuionada::Caja::Informacion) << c.nombre;
        // Documents printed across all printers: 0 when nothing is routed, 1 when only the kitchen
        // is routed.
        EXPECT_EQ(impresoras.Documentos().size(), c.impresos) << c.nombre;
        // The order is stored in full whether or not any ticket printed.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas'"), {m}), 3) << c.nombre;
    }
}

INSTANCIAR_MOTORES(DocumentosPdf);

} // namespace
