/*
 * Checks that opening a "pdf:" path gives the Qt-backed printer and that a document written
 * through it ends up as a real PDF file. Device-font widths are checked twice: once in layout
 * units and once against the face actually drawn. NewPage must produce a second page object.
 */
#include "printing/Impresora.h"
#include "printing/gui/ImpresoraQt.h"

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ImpresoraQt, WritesAPdfOfTheDocument)
{
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/factura.pdf");
    auto p = Impresoras::Abrir(QStringLiteral("pdf:") + ruta);
    ASSERT_TRUE(dynamic_cast<ImpresoraQt*>(p.get()));
    p->setFontSize(10);
    p->setFontName(QStringLiteral("Courier 14 CPI"));
    // Widths come in units of 1440 per inch, so ten characters at 14 per inch give 10 * 1440 / 14,
    // about 1028.6.
    EXPECT_DOUBLE_EQ(p->TextWidth(QStringLiteral("0123456789")), 10 * 1440.0 / 14);
    // The drawn face really takes 1/14 of an inch per character.
    auto* qt = static_cast<ImpresoraQt*>(p.get());
    // Forty characters are averaged to smooth per-glyph rounding, and the stretch is applied so
    // the width matches what lands on paper, in printer dots.
    const double porCaracter =
        QFontMetricsF(qt->FuenteActual(), &qt->printer()).horizontalAdvance(QString(40, u'W')) / 40 * qt->EstiramientoActual();
    EXPECT_NEAR(porCaracter, qt->printer().resolution() / 14.0, 0.5);
    p->Print(QStringLiteral("==================================="));
    p->Print(QStringLiteral("FACTURA DE VENTA No. 1"));
    p->setFontName(QStringLiteral("Arial"));
    EXPECT_GT(p->TextWidth(QStringLiteral("WWW")), p->TextWidth(QStringLiteral("iii")));   // measured glyphs
    p->Print(QStringLiteral("Gracias por su compra"));
    p->NewPage();
    p->Print(QStringLiteral("Segunda hoja"));
    p->EndDoc();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Three possible separators after "/Type /Page" are counted so that "/Type /Pages" is left
    // out; the expected 2 comes from the single NewPage.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}
