/*
 * Tests the pure rules behind the settings panel, with no database or window: reading hours,
 * positive whole numbers and decimals, turning a list of ticked users into stored text and back,
 * cycling a product's tax slot, reading and writing resolution dates, recognising picture bytes
 * and splitting a time window. Most checks are case tables run in a loop. Each failure streams its
 * input, so a broken row names itself in the report.
 */
#include "config/ReglasConfiguracion.h"

#include <gtest/gtest.h>

namespace {

using namespace ReglasConfiguracion;

TEST(ReglasConfiguracion, HoursAndWholeNumbers)
{
    const struct {
        const char* texto;
        const char* hora;   // "" when refused
    } horas[] = {{"0", "00"}, {"7", "07"}, {"07", "07"}, {" 23 ", "23"}, {"24", ""}, {"-1", ""}, {"1a", ""}, {"", ""}, {"007", ""}};
    // Hours are one or two digits from 0 to 23 and always come back as two digits. Surrounding
    // spaces are trimmed. A refused text is an empty optional, and value_or turns it into the ""
    // the row expects; "007" is refused even though its value is in range.
    for (const auto& h : horas)
        EXPECT_EQ(Hora(QString::fromLatin1(h.texto)).value_or(QString()), QString::fromLatin1(h.hora)) << h.texto;
    const struct {
        const char* texto;
        qlonglong valor;   // 0 when refused
    } enteros[] = {{"1", 1}, {"1000", 1000}, {"0", 0}, {"-5", 0}, {"1,5", 0}, {"1.000", 0}, {"", 0}, {" 12 ", 12}};
    // Signs, commas and points are all refused, so "1.000" is never read as a thousand. Zero
    // passes as 0, which the table cannot tell apart from a refusal.
    for (const auto& e : enteros)
        EXPECT_EQ(EnteroPositivo(QString::fromLatin1(e.texto)).value_or(0), e.valor) << e.texto;
    // Either a comma or a point is taken as the decimal separator; blank text gives nothing.
    EXPECT_EQ(Numero(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(Numero(QStringLiteral("12.5")), 12.5);
    EXPECT_FALSE(Numero(QStringLiteral("  ")));
}

TEST(ReglasConfiguracion, UsersOfAMeansAreWrittenInReverseListOrder)
{
    const QStringList lista{QStringLiteral("CLIENTE"), QStringLiteral("CAJERO"), QStringLiteral("MESERO")};
    // Ticked names are joined from the end of the list back to the start, each followed by ", ".
    // The text always ends in that separator, and no tick gives empty text.
    EXPECT_EQ(TextoUsuarios(lista, {true, false, true}), QStringLiteral("MESERO, CLIENTE, "));
    EXPECT_EQ(TextoUsuarios(lista, {true, false, false}), QStringLiteral("CLIENTE, "));
    EXPECT_EQ(TextoUsuarios(lista, {false, false, false}), QString());
    // Reading the text back gives the ticks in list order, whatever order the text holds.
    EXPECT_EQ(UsuariosElegidos(QStringLiteral("MESERO, CLIENTE, "), lista), (QVector<bool>{true, false, true}));
    // Pieces compare exactly.
    EXPECT_EQ(UsuariosElegidos(QStringLiteral("cliente, CAJEROS, "), lista), (QVector<bool>{false, false, false}));
}

TEST(ReglasConfiguracion, ATaxClickCyclesThroughTheSlotsInUse)
{
    auto nombres = [](int enUso) {
        QStringList n;
        for (int i = 1; i <= 8; ++i)
            n << (i <= enUso ? QStringLiteral("T%1").arg(i) : QStringLiteral("Ninguno"));
        return n;
    };
    const struct {
        int enUso, actual, siguiente;
    } casos[] = {
        {3, 1, 2}, {3, 2, 3}, {3, 3, 1}, {3, 0, 1}, {3, 6, 1}, {8, 7, 8}, {8, 8, 1}, {1, 1, 1}, {3, 9, 1},
    };
    // A click moves to the next slot in use and wraps to 1 after the last one; with eight in use,
    // 8 wraps to 1. A current slot of 0, 9 or one past the slots in use starts again at 1. With
    // one slot in use, 1 stays 1.
    for (const auto& c : casos)
        EXPECT_EQ(SiguienteImpuesto(nombres(c.enUso), c.actual), c.siguiente) << c.enUso << " " << c.actual;
    // Slot 1 named "Ninguno" still starts the cycle: only slots from 2 on end it.
    QStringList n = nombres(3);
    n[0] = QStringLiteral("Ninguno");
    EXPECT_EQ(SiguienteImpuesto(n, 1), 2);
}

TEST(ReglasConfiguracion, ResolutionDatesAndPictures)
{
    // Empty text, single-digit day and month, and unreadable text all give the same fallback date.
    // Both day/month/year with slashes and the year-first form with dashes are read.
    EXPECT_EQ(FechaResolucion(QString()), QDate(1976, 1, 1));
    EXPECT_EQ(FechaResolucion(QStringLiteral("1/2/2020")), QDate(1976, 1, 1));
    EXPECT_EQ(FechaResolucion(QStringLiteral("15/03/2021")), QDate(2021, 3, 15));
    EXPECT_EQ(FechaResolucion(QStringLiteral("2021-03-15")), QDate(2021, 3, 15));
    EXPECT_EQ(FechaResolucion(QStringLiteral("no es fecha")), QDate(1976, 1, 1));
    // Day and month are written with two digits.
    EXPECT_EQ(TextoFechaResolucion(QDate(2021, 3, 5)), QStringLiteral("05/03/2021"));
    // Recognition looks only at the first bytes. Plain text and an empty array are refused.
    EXPECT_TRUE(EsImagen(QByteArray("\x89PNG\r\n\x1A\nxx", 10)));
    EXPECT_TRUE(EsImagen(QByteArray("\xFF\xD8\xFF\xE0", 4)));
    EXPECT_TRUE(EsImagen(QByteArray("GIF89a")));
    EXPECT_TRUE(EsImagen(QByteArray("BM....")));
    EXPECT_FALSE(EsImagen(QByteArray("texto")));
    EXPECT_FALSE(EsImagen(QByteArray()));
    // The text is split at the double asterisk. Without one, the first part is the whole text and
    // the second is empty.
    EXPECT_EQ(PartirVentana(QStringLiteral("17**19")), std::make_pair(QStringLiteral("17"), QStringLiteral("19")));
    EXPECT_EQ(PartirVentana(QStringLiteral("17")), std::make_pair(QStringLiteral("17"), QString()));
}

} // namespace
