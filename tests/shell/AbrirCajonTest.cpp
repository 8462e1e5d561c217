#include "AjustesPrueba.h"
#include "ImpresorasPrueba.h"
#include "shell/Utilidades.h"

#include <gtest/gtest.h>

#include "data/ImpresorasSistema.h"
#include "data/VariablesEntorno.h"

namespace {

TEST(AbrirCajon, PulsesTheInvoicePrinterWhateverTheBrand)
{
    ImpresorasPrueba impresoras({QStringLiteral("Cocina"), QStringLiteral("Caja")}, QStringLiteral("Cocina"));
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    for (const QString& marca : {QString(), QStringLiteral("Bixolon"), QStringLiteral("Epson")}) {
        FijarAjuste([&](Ajustes& a) { a.impresion.MarcaImpresora = marca; });
        AbrirCajon();
    }
    EXPECT_EQ(impresoras.Pulsos(), QStringList(3, QStringLiteral("Caja")));
    EXPECT_TRUE(impresoras.Documentos().isEmpty());   // the drawer costs no paper
    // The other brands leave the font at "20 cpi" for whatever prints next.
    EXPECT_EQ(Printer().FontName(), QStringLiteral("20 cpi"));
    FijarAjuste([&](Ajustes& a) { a.impresion.MarcaImpresora = QStringLiteral("Bixolon"); });
    AbrirCajon();
    EXPECT_EQ(Printer().FontName(), QStringLiteral("FontControl"));

    // An invoice printer that is not installed: the default printer's drawer.
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("caja"); });
    AbrirCajon();
    EXPECT_EQ(impresoras.Pulsos().last(), QStringLiteral("Cocina"));
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn.clear(); });
    FijarAjuste([&](Ajustes& a) { a.impresion.MarcaImpresora.clear(); });
}

// A queue with a driver (a PDF queue) would print the pulse as a blank page: it gets nothing.
TEST(AbrirCajon, SendsThePulseOnlyToAPrinterThatTakesRawBytes)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("PDF-Caja")});
    ImpresoraMemoria::MarcarConControlador(QStringLiteral("PDF-Caja"));
    for (const QString& marca : {QStringLiteral("Bixolon"), QStringLiteral("Epson")}) {
        FijarAjuste([&](Ajustes& a) { a.impresion.MarcaImpresora = marca; });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("PDF-Caja"); });
        EXPECT_NO_THROW(AbrirCajon());
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        AbrirCajon();
    }
    EXPECT_EQ(impresoras.Pulsos(), QStringList(2, QStringLiteral("Caja")));
    EXPECT_TRUE(impresoras.Documentos().isEmpty());
    ImpresoraMemoria::MarcarConControlador(QStringLiteral("PDF-Caja"), false);
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn.clear(); });
    FijarAjuste([&](Ajustes& a) { a.impresion.MarcaImpresora.clear(); });
}

TEST(AbrirCajon, RaisesWithoutPrinters)
{
    ImpresorasPrueba ninguna(QStringList{});
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Ninguna"); });
    try {
        AbrirCajon();
        ADD_FAILURE();
    } catch (const ErrorImpresora& e) {
        EXPECT_EQ(e.Descripcion(), QStringLiteral("No hay impresoras instaladas"));
    }
    // The PDF printer as invoice printer has no drawer: nothing happens, silently.
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = ImpresoraPdf(); });
    EXPECT_NO_THROW(AbrirCajon());
    EXPECT_TRUE(ninguna.Pulsos().isEmpty());
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn.clear(); });
}

} // namespace
