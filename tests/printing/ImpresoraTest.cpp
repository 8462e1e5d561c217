#include "CupsFalso.h"
#include "data/ImpresorasSistema.h"
#include "ImpresorasPrueba.h"
#include "Impresion.h"
#include "printing/Impresora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Impresora, DeviceFontsMapToCharactersPerInch)
{
    struct Caso { const char* fuente; int cpi; };
    const Caso casos[] = {{"Courier 14 CPI", 14}, {"Courier 17 CPI", 17}, {"20 cpi", 20}, {"FontA1x1", 17},
                          {"Arial", 0}, {"control", 0}, {"", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(Impresora::CaracteresPorPulgada(QString::fromUtf8(c.fuente)), c.cpi) << c.fuente;
    EXPECT_TRUE(Impresora::EsFuenteControl(QStringLiteral("control")));
    EXPECT_TRUE(Impresora::EsFuenteControl(QStringLiteral("FontControl")));
    EXPECT_FALSE(Impresora::EsFuenteControl(QStringLiteral("Courier 14 CPI")));
}

TEST(Impresora, LineModelPlacesTextsByColumn)
{
    ImpresorasPrueba impresoras;
    Impresora& p = Printer();
    p.setFontSize(10);
    p.setFontName(QStringLiteral("Courier 14 CPI"));
    // On the roll the bill face takes the printer's 42 columns of font A.
    const double celda = p.ScaleWidth() / 42;
    EXPECT_DOUBLE_EQ(p.AnchoCaracter(), celda);
    EXPECT_DOUBLE_EQ(p.TextWidth(QStringLiteral("abcd")), 4 * celda);

    p.Print(QStringLiteral("TOTAL"));
    p.PrintSeguido(QStringLiteral("Valor"));
    p.Tab(20);                      // still ahead: same line
    p.PrintSeguido(QStringLiteral("1.500"));
    EXPECT_EQ(p.Columna(), 25);
    p.Tab(10);                      // passed: column 10 of the next line
    p.Print(QStringLiteral("x"));
    p.Print();                      // an empty line
    p.Tab(0);                       // below 1 counts as 1
    p.setFontBold(true);
    p.Print(QStringLiteral("FIN"));
    p.EndDoc();

    const auto docs = impresoras.Documentos();
    ASSERT_EQ(docs.size(), 1);
    const auto& d = docs[0];
    EXPECT_EQ(d.impresora, QStringLiteral("Caja"));   // no default: the first printer
    EXPECT_EQ(d.lineas, (QStringList{QStringLiteral("TOTAL"), QStringLiteral("Valor              1.500"),
                                     QStringLiteral("         x"), QString(), QStringLiteral("FIN")}));
    ASSERT_EQ(d.textos.size(), 5);
    EXPECT_EQ(d.textos[2].texto, QStringLiteral("1.500"));
    EXPECT_DOUBLE_EQ(d.textos[2].x, 19 * celda);
    EXPECT_DOUBLE_EQ(d.textos[2].y, d.textos[1].y);
    EXPECT_GT(d.textos[1].y, d.textos[0].y);
    EXPECT_EQ(d.textos[0].fuente, QStringLiteral("Courier 14 CPI"));
    EXPECT_DOUBLE_EQ(d.textos[0].tamano, 10);
    EXPECT_FALSE(d.textos[0].negrita);
    EXPECT_TRUE(d.textos[4].negrita);

    // The font outlives the document, as the next printout relies on.
    EXPECT_EQ(Printer().FontName(), QStringLiteral("Courier 14 CPI"));
    Printer().EndDoc();   // nothing open: nothing sent
    EXPECT_EQ(impresoras.Documentos().size(), 1);
}

TEST(Impresora, EveryChangeOfFaceOrSizeTakesEffectAtTheNextText)
{
    ImpresorasPrueba impresoras;
    Impresora& p = Printer();
    // On the roll: font A in 42 columns, font B in 57; 20 points and more print twice as wide.
    const double a = p.ScaleWidth() / 42, b = p.ScaleWidth() / 57;
    const struct {
        const char* fuente;
        double tamano;
        char letra;
        double ancho;
    } pasos[] = {
        {"Courier 14 CPI", 10, 'A', a},     {"Courier 17 CPI", 10, 'B', b}, {"Courier 17 CPI", 20, 'B', 2 * b},
        {"Courier 14 CPI", 20, 'A', 2 * a}, {"Courier 14 CPI", 10, 'A', a}, {"Arial", 10, 0, 10 * 20 * 0.6},
        {"Courier 14 CPI", 10, 'A', a},
    };
    for (const auto& x : pasos) {
        p.setFontName(QString::fromUtf8(x.fuente));
        p.setFontSize(x.tamano);
        EXPECT_EQ(p.Dispositivo().letra, x.letra) << x.fuente << " " << x.tamano;
        EXPECT_DOUBLE_EQ(p.AnchoCaracter(), x.ancho) << x.fuente << " " << x.tamano;
        p.Print(QStringLiteral("x"));
    }
    p.EndDoc();
    const auto docs = impresoras.Documentos();
    ASSERT_EQ(docs.size(), 1);
    ASSERT_EQ(docs[0].textos.size(), qsizetype(std::size(pasos)));
    for (qsizetype i = 0; i < docs[0].textos.size(); ++i) {
        EXPECT_EQ(docs[0].textos[i].dispositivo.letra, pasos[i].letra) << i;
        EXPECT_DOUBLE_EQ(docs[0].textos[i].anchoCaracter, pasos[i].ancho) << i;
    }
}

TEST(Impresora, ChoosingPrintersByNumberAndDefault)
{
    {
        ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina")}, QStringLiteral("Cocina"));
        EXPECT_EQ(Printer().DeviceName(), QStringLiteral("Cocina"));
        SeleccionarImpresora(0);
        EXPECT_EQ(Printer().DeviceName(), QStringLiteral("Caja"));
        Printer().Print(QStringLiteral("abierto"));
        SeleccionarImpresora(1);   // the open document of Caja is sent first
        EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
        // After the installed printers comes the built-in PDF printer, and nothing after it.
        EXPECT_THROW(SeleccionarImpresora(3), ErrorImpresora);
        EXPECT_EQ(Printer().DeviceName(), QStringLiteral("Cocina"));
        SeleccionarImpresora(2);
        EXPECT_EQ(Printer().DeviceName(), ImpresoraPdf());
    }
    // With nothing installed the PDF printer is still there to be chosen, but never by default.
    ImpresorasPrueba ninguna(QStringList{});
    EXPECT_THROW(Printer(), ErrorImpresora);
    SeleccionarImpresora(0);
    EXPECT_EQ(Printer().DeviceName(), ImpresoraPdf());
    EXPECT_THROW(SeleccionarImpresora(1), ErrorImpresora);
}

TEST(Impresora, ControlFontOpensTheDrawerAndPrintsNothing)
{
    ImpresorasPrueba impresoras;
    Impresora& p = Printer();
    p.setFontName(QStringLiteral("FontControl"));
    p.Print(QStringLiteral("A"));
    p.EndDoc();
    EXPECT_EQ(impresoras.Pulsos(), QStringList{QStringLiteral("Caja")});
    EXPECT_TRUE(impresoras.Documentos().isEmpty());   // no blank paper for a drawer pulse
}

TEST(Impresora, FailingPrinterRaisesAtTheFirstLine)
{
    ImpresorasPrueba impresoras;
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"));
    EXPECT_THROW(Printer().Print(), ErrorImpresora);
    EXPECT_FALSE(Printer().DocumentoAbierto());
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"), false);
    Printer().Print(QStringLiteral("ya"));
    Printer().EndDoc();
    ASSERT_EQ(impresoras.Documentos().size(), 1);
    EXPECT_EQ(impresoras.Documentos()[0].lineas, QStringList{QStringLiteral("ya")});
}

TEST(Impresora, PagesBreakOnTheirOwnAndOnRequest)
{
    ImpresoraMemoria p(QStringLiteral("Hoja"), 3 * 240);   // three lines of 10 points
    ImpresoraMemoria::Limpiar();
    for (int i = 1; i <= 7; ++i)
        p.Print(QString::number(i));
    EXPECT_EQ(p.Page(), 3);
    p.NewPage();
    p.Print(QStringLiteral("z"));
    p.KillDoc();
    const auto docs = ImpresoraMemoria::Documentos();
    ASSERT_EQ(docs.size(), 1);
    EXPECT_TRUE(docs[0].cancelado);
    EXPECT_EQ(docs[0].paginas, 4);
    EXPECT_EQ(docs[0].textos[3].pagina, 2);
    EXPECT_DOUBLE_EQ(docs[0].textos[3].y, 0);
    ImpresoraMemoria::Limpiar();
}

TEST(Impresora, ARollGoesOnAtTheNextLineWhenADeviceFontReachesItsEdge)
{
    ImpresorasPrueba impresoras;
    TrabajoImpresion t(QStringLiteral("Caja"));
    t->setFontSize(10);
    t->setFontName(QStringLiteral("Courier 14 CPI"));
    t->Print(QString(50, u'x'));                                  // 42 columns of font A, then the rest
    t->Print(QStringLiteral("a") + QStringLiteral("🌶").repeated(25));
    t->setFontSize(20);
    t->Print(QStringLiteral("ANULADO ANULADO ANULADO"));        // twice as wide: 21 to a line
    t->setFontName(QStringLiteral("Arial"));
    t->setFontSize(10);
    t->Print(QString(60, u'y'));                                  // not a device font: left as it is
    t.Terminar();
    const QStringList lineas = impresoras.Documentos().value(0).lineas;
    ASSERT_EQ(lineas.size(), 7);
    EXPECT_EQ(lineas[0], QString(42, u'x'));
    EXPECT_EQ(lineas[1], QString(8, u'x'));
    // An emoji is never cut in two.
    for (const QString& l : lineas.mid(2, 2))
        EXPECT_FALSE(l.isEmpty() || l.back().isHighSurrogate() || l.front().isLowSurrogate()) << l.toStdString();
    EXPECT_EQ(lineas[2].size() + lineas[3].size(), 51);
    EXPECT_EQ(lineas[4], QStringLiteral("ANULADO ANULADO ANULA"));
    EXPECT_EQ(lineas[5], QStringLiteral("DO"));
    EXPECT_EQ(lineas[6], QString(60, u'y'));
}

TEST(Impresora, EachPrintoutIsAJobOfItsOwnEndedOrDroppedByItsScope)
{
    ImpresorasPrueba impresoras;
    {
        TrabajoImpresion factura(QStringLiteral("Caja"));
        factura->Print(QStringLiteral("FACTURA 1"));
        {
            // A ticket from a timer in the middle: its own job, which cannot end the invoice.
            TrabajoImpresion ticket(QStringLiteral("Caja"));
            ticket->Print(QStringLiteral("COMANDA 7"));
            ticket.Terminar();
        }
        factura->Print(QStringLiteral("TOTAL"));
        factura.Terminar();
    }
    ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 2);
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja"))[0].Texto(), QStringLiteral("COMANDA 7"));
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja"))[1].Texto(), QStringLiteral("FACTURA 1\nTOTAL"));

    // An error in the middle of a document drops it: it is never left open nor sent half.
    try {
        TrabajoImpresion t(QStringLiteral("Cocina"));
        t->Print(QStringLiteral("2 HAMBURGUESA"));
        throw std::runtime_error("la consulta falló");
    } catch (const std::runtime_error&) {
    }
    ASSERT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), 1);
    EXPECT_TRUE(impresoras.De(QStringLiteral("Cocina"))[0].cancelado);

    // A printer that is not installed (any more) is said so when the job starts.
    try {
        TrabajoImpresion t(QStringLiteral("Barra Vieja"));
        ADD_FAILURE() << "opened a printer that does not exist";
    } catch (const ErrorImpresora& e) {
        EXPECT_EQ(e.Descripcion(), QStringLiteral("La impresora Barra Vieja no está instalada"));
    }
}

TEST(Impresora, RawBytesGoToTheNamedQueue)
{
    CupsFalso cups;
    cups.ColaCruda(QStringLiteral("Caja Principal"));
    cups.ColaCruda(QStringLiteral("Caja"));
    Impresoras::EnviarCrudo(QStringLiteral("Caja Principal"), Impresora::PulsoCajon());
    EXPECT_EQ(cups.Trabajos(QStringLiteral("Caja Principal")), QList<QByteArray>{QByteArray("\x1B\x70\x00\x19\xFA", 5)});
    EXPECT_TRUE(cups.Trabajos(QStringLiteral("Caja")).isEmpty());
}

} // namespace
