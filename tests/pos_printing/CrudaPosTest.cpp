/*
 * Checks the exact bytes that reach the printer queues. SetUp writes the test settings and
 * registers "Cocina" and "Caja" as raw queues on a CupsFalso. Each test then prints through
 * EnvioPos or opens the drawer, reads the jobs queued for one printer with cups.Trabajos, and
 * compares their readable form with a text file under datos/ beside this source.
 */
#include "AjustesPrueba.h"
#include "AjustesPos.h"
#include "CupsFalso.h"
#include "Impresion.h"
#include "pos_printing/EnvioPos.h"
#include "pos_printing/Tickets.h"
#include "shell/Utilidades.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Bytes as a text a person can read and diff: printable ASCII as it is, a line feed as "\n" and a
// new line, anything else as "\xNN".
QString legible(const QByteArray& bytes)
{
    // Example: the bytes 'A', 0x0A, 0x1B become "A\n", a new line, then "\x1B". A backslash falls
    // outside the printable range, so it becomes "\x5C" and the output stays unambiguous.
    QString r;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n')
            r += QStringLiteral("\\n\n");
        else if (b >= 0x20 && b < 0x7F && b != '\\')
            r += QLatin1Char(char(b));
        else
            r += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0')).toUpper().replace(QStringLiteral("\\X"), QStringLiteral("\\x"));
    }
    return r;
}

QString fixture(const QString& nombre)
{
    // The path is resolved from this source file's directory through __FILE__. A file that cannot
    // be opened yields a text naming its path, so the comparison fails and shows that path.
    QFile f(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("datos/") + nombre));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(falta el archivo %1)").arg(f.fileName());
    return QString::fromUtf8(f.readAll());
}

class CrudaPos : public ::testing::Test {
protected:
    void SetUp() override
    {
        AjustesPosDePrueba();
        cups.ColaCruda(QStringLiteral("Cocina"));
        cups.ColaCruda(QStringLiteral("Caja"));
    }
    CupsFalso cups;
    // The papers carry the working date of these settings.
    FechaTrabajoFija fecha{QDate(2024, 3, 15)};
};

TEST_F(CrudaPos, AKitchenTicketsBytesMatchTheFixture)
{
    // Index 0 is left default-constructed, as in the other record vectors in these tests. The
    // lines carry accents, a CRLF, quotes and an emoji so that the fixture records how each is
    // encoded.
    const QVector<RegistroComanda> lineas = [] {
        QVector<RegistroComanda> l(3);
        l[1].NombreProducto = QStringLiteral("Bandeja paisa con chicharrón y arepa");
        l[1].Cantidad = -2;
        l[1].Detalle = QStringLiteral("sin fríjoles\r\nhuevo \"bien\" frito 🍳");
        l[2].NombreProducto = QStringLiteral("Piña colada");
        l[2].Cantidad = -1;
        return l;
    }();
    EnvioPos::Imprimir(QStringLiteral("Cocina"), TicketsPos::Area(QStringLiteral("12"), QStringLiteral("LUIS"), 57, lineas, ContextoDePrueba()));
    const QList<QByteArray> trabajos = cups.Trabajos(QStringLiteral("Cocina"));
    ASSERT_EQ(trabajos.size(), 1);
    EXPECT_EQ(legible(trabajos[0]), fixture(QStringLiteral("comanda_cruda.txt"))) << legible(trabajos[0]).toStdString();
}

TEST_F(CrudaPos, TheDrawerPulseMatchesTheFixture)
{
    // One drawer pulse with no brand set and one with Epson.
    for (const char* marca : {"", "Epson"}) {
        FijarAjuste([&](Ajustes& a) { a.impresion.MarcaImpresora = QString::fromLatin1(marca); });
        AbrirCajon();
    }
    // A printer out of paper prints nothing, but the drawer still opens.
    cups.Cola(QStringLiteral("Caja"), QStringLiteral("printer-make-and-model='Local Raw Printer' printer-state=3 "
                                                     "printer-state-reasons=media-empty-error"));
    // The printer is released before and after the queue's state is changed to out of paper.
    SoltarImpresora();
    AbrirCajon();
    DocumentoPos recibo;
    recibo.Fila(QStringLiteral("RECIBO"));
    try {
        EnvioPos::Imprimir(QStringLiteral("Caja"), recibo);
        ADD_FAILURE() << "printed without paper";
    } catch (const ErrorImpresora& e) {
        EXPECT_EQ(e.Descripcion(), QStringLiteral("La impresora Caja no tiene papel"));
    }
    const QList<QByteArray> trabajos = cups.Trabajos(QStringLiteral("Caja"));
    // Three jobs: two pulses from the loop and one after the paper ran out, while the receipt
    // queued nothing. All three equal the same fixture, so the brand setting did not change the
    // pulse bytes in these cases.
    ASSERT_EQ(trabajos.size(), 3);   // one pulse each, and no paper
    for (const QByteArray& t : trabajos)
        EXPECT_EQ(legible(t), fixture(QStringLiteral("cajon_crudo.txt"))) << legible(t).toStdString();
    SoltarImpresora();
}

} // namespace
