#include "AjustesPrueba.h"
#include "CapturaPdf.h"
#include "FechaTrabajoFija.h"
#include "ImpresorasPrueba.h"
#include "data/ImpresorasSistema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "pos_printing/EnvioPos.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program folder in a folder of the test's own, and the invoice printer setting, put back after.
class CarpetaPrograma {
public:
    CarpetaPrograma() : m_antes(RutaAplicacion()), m_factura(ajustes().impresion.ImprimirFacturaEn) { setRutaPrograma(m_dir.path()); }
    ~CarpetaPrograma()
    {
        setRutaPrograma(m_antes);
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = m_factura; });
    }
    QStringList Archivos() const
    {
        return QDir(Impresoras::CarpetaPdf()).entryList(QDir::Files, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
    QString m_antes, m_factura;
};

TEST(ImpresoraPdf, IsListedLastAndTakesDocumentsOnlyWhereASettingNamesIt)
{
    CarpetaPrograma carpeta;
    struct Caso {
        const char* nombre;
        QStringList instaladas;
        QString predeterminada;
        QString factura;      // "Imprimir Factura En"
        QString esperada;     // the invoice printer found
    };
    const QString pdf = ImpresoraPdf();
    const Caso casos[] = {
        {"nothing set: the first installed", {"Caja", "Cocina"}, {}, {}, "Caja"},
        {"Ninguna: the default printer", {"Caja", "Cocina"}, "Cocina", "Ninguna", "Cocina"},
        {"the PDF printer chosen beside a queue", {"Caja"}, {}, pdf, pdf},
        {"the PDF printer chosen, nothing installed", {}, {}, pdf, pdf},
        {"Ninguna, nothing installed: nowhere", {}, {}, "Ninguna", {}},
        {"nothing set, nothing installed: nowhere", {}, {}, {}, {}},
        {"the chosen queue gone, no other: nowhere", {}, {}, "Caja", {}},
    };
    for (const Caso& c : casos) {
        ImpresorasPrueba impresoras(c.instaladas, c.predeterminada);
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = c.factura; });
        EXPECT_EQ(Impresoras::Lista(), c.instaladas + QStringList{pdf}) << c.nombre;
        EXPECT_EQ(ListaImpresorasSistema().nombres, c.instaladas + QStringList{pdf}) << c.nombre;
        EXPECT_EQ(EnvioPos::ImpresoraFactura(), c.esperada) << c.nombre;
        EXPECT_EQ(ListaImpresorasSistema().PrimeraInstalada(), c.instaladas.value(0)) << c.nombre;
        if (c.instaladas.isEmpty()) {
            // The current printer is never the PDF one by default either.
            try {
                Printer();
                ADD_FAILURE() << c.nombre;
            } catch (const ErrorImpresora& e) {
                EXPECT_EQ(e.Descripcion(), QStringLiteral("No hay impresoras instaladas")) << c.nombre;
            }
        }
    }
    // No queue name has blanks: the PDF printer cannot be taken for one.
    EXPECT_TRUE(pdf.contains(u' '));
    EXPECT_TRUE(Impresoras::Estado(pdf).Impedimento(pdf).isEmpty());
}

TEST(ImpresoraPdf, EachDocumentIsAReadableFileOfItsOwnAndNothingElseLeavesOne)
{
    CarpetaPrograma carpeta;
    ImpresorasPrueba impresoras(QStringList{});
    // The business day, not the computer's date, names the files (a day worked past midnight,
    // or a till whose clock is wrong, still files its papers under the day they belong to).
    const FechaTrabajoFija fecha(QDate(2024, 3, 9));
    // Two receipts in the same second, and a sheet.
    for (const char* texto : {"PRIMERA", "SEGUNDA"}) {
        TrabajoImpresion t(ImpresoraPdf(), Papel::Rollo, QStringLiteral("Factura 7"));
        t->setFontName(QStringLiteral("Courier 14 CPI"));
        t->Print(QString::fromLatin1(texto));
        t.Terminar();
    }
    {
        TrabajoImpresion t(ImpresoraPdf(), Papel::Carta, QStringLiteral("Cuenta mesa 5/ñ"));
        t->setFontName(QStringLiteral("Arial"));
        t->Print(QStringLiteral("HOJA"));
        t.Terminar();
    }
    // A document dropped half-way, and the drawer pulse, leave no file and raise nothing.
    {
        TrabajoImpresion t(ImpresoraPdf(), Papel::Rollo, QStringLiteral("Abandonado"));
        t->Print(QStringLiteral("NUNCA"));
    }
    {
        TrabajoImpresion t(ImpresoraPdf());
        t->setFontName(QStringLiteral("FontControl"));
        EXPECT_NO_THROW(t->Print(QStringLiteral("A")));
        EXPECT_NO_THROW(t.Terminar());
    }

    const QStringList archivos = carpeta.Archivos();
    ASSERT_EQ(archivos.size(), 3) << archivos.join(u' ').toStdString();
    // Named after the document, the working date and the hour, and a counter.
    const QRegularExpression forma(QStringLiteral(R"(^(Cuenta-mesa-5-ñ|Factura-7)_2024-03-09_\d\d-\d\d-\d\d_\d{3}\.pdf$)"));
    for (const QString& a : archivos)
        EXPECT_TRUE(forma.match(a).hasMatch()) << a.toStdString();
    QStringList textos;
    for (const QString& a : archivos)
        textos << TextoPdf(QDir(Impresoras::CarpetaPdf()).filePath(a)).simplified();
    EXPECT_EQ(textos, (QStringList{"HOJA", "PRIMERA", "SEGUNDA"}));
}

TEST(ImpresoraPdf, AFileNameIsNeverTakenTwice)
{
    CarpetaPrograma carpeta;
    const QDateTime ahora(QDate(2026, 3, 5), QTime(14, 30, 0));
    const QString primera = Impresoras::ArchivoPdf(QStringLiteral("Comanda COCINA"), ahora);
    const QString segunda = Impresoras::ArchivoPdf(QStringLiteral("Comanda COCINA"), ahora);
    EXPECT_TRUE(primera.endsWith(QStringLiteral("/Comanda-COCINA_2026-03-05_14-30-00_001.pdf"))) << primera.toStdString();
    EXPECT_TRUE(segunda.endsWith(QStringLiteral("/Comanda-COCINA_2026-03-05_14-30-00_002.pdf"))) << segunda.toStdString();
    // A name nothing is left of is still a document.
    EXPECT_TRUE(Impresoras::ArchivoPdf(QStringLiteral(" / "), ahora).endsWith(QStringLiteral("/Documento_2026-03-05_14-30-00_001.pdf")));
}

} // namespace
