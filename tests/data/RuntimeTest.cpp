/*
 * Tests for the runtime helpers: Like-style patterns, both one-off and compiled once in
 * PatronLike; numeric text under Colombian grouping and its written form with a decimal comma;
 * weekday numbering; formatting with a fixed locale; reading dates and times and writing their
 * stored forms; a case-insensitive collection that keeps insertion order; and cutting text to a
 * column width. The formatting test changes the process default QLocale and sets it back to C when
 * it ends. Every other test here touches no shared state.
 */
#include "Impresion.h"
#include "data/Runtime.h"

#include <gtest/gtest.h>

namespace {

// Patterns use * for any run (empty too, as "ESPERA" shows), ? for exactly one character, # for
// one digit, and [..] for a set or range, negated with !. A special character inside brackets is
// literal, an unclosed [ is literal, and an empty [] matches nothing, so "a[]b" matches "ab".
// Case-insensitive matching reaches ranges too: "f" matches [A-Z].
TEST(Runtime, LikeMatchesThePatternLanguage)
{
    struct Caso { const char* texto; const char* patron; bool sensible; bool esperado; };
    // The mississippi and *X*X* cases need a star to give back characters it took; "aXbc" fails
    // because the second X is missing.
    const Caso casos[] = {
        {"ESPERA5", "ESPERA*", true, true},
        {"espera5", "ESPERA*", true, false},
        {"espera5", "ESPERA*", false, true},
        {"ESPERA", "ESPERA*", true, true},
        {"abc", "a?c", true, true},
        {"ac", "a?c", true, false},
        {"a1c", "a#c", true, true},
        {"abc", "a#c", true, false},
        {"F", "[A-Z]", true, true},
        {"f", "[A-Z]", true, false},
        {"f", "[A-Z]", false, true},
        {"f", "[!A-Z]", true, true},
        {"F", "[!A-Z]", true, false},
        {"b", "[abc]", true, true},
        {"-", "[a-]", true, true},
        {"a*b", "a[*]b", true, true},
        {"axb", "a[*]b", true, false},
        {"[x", "[[]x", true, true},
        {"a#", "a[#]", true, true},
        {"", "*", true, true},
        {"", "", true, true},
        {"x", "", true, false},
        {"Pan blanco", "*blan*", true, true},
        {"aXbXc", "*X*X*", true, true},
        {"aXbc", "*X*X*", true, false},
        {"mississippi", "*sip*", true, true},
        {"mississippi", "m*iss*ppi", true, true},
        {"abc", "ab", true, false},
        {"ab", "abc", true, false},
        {"[abc", "[abc", true, true},   // unclosed bracket is literal
        {"ab", "a[]b", true, true},
        {"Ñandú", "ñ*Ú", false, true},
        {"::", "*::*", true, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Like(QString::fromUtf8(c.texto), QString::fromUtf8(c.patron), c.sensible ? Qt::CaseSensitive : Qt::CaseInsensitive),
                  c.esperado) << c.texto << " Like " << c.patron;
}

// A compiled pattern follows Like's rules, and without a case argument it is case-sensitive, as
// the last pair shows.
TEST(Runtime, ACompiledPatternMatchesManyTextsAsLikeDoes)
{
    const PatronLike p(QStringLiteral("*POLLO*ASADO*"), Qt::CaseInsensitive);
    EXPECT_TRUE(p.Coincide(QStringLiteral("Pollo entero asado")));
    // Star segments must match in order, so "asado" before "pollo" fails.
    EXPECT_FALSE(p.Coincide(QStringLiteral("Asado de pollo")));
    EXPECT_TRUE(p.Coincide(QStringLiteral("POLLO ASADO")));
    const PatronLike lista(QStringLiteral("[a-c]#"), Qt::CaseInsensitive);
    EXPECT_TRUE(lista.Coincide(QStringLiteral("B7")));
    EXPECT_FALSE(lista.Coincide(QStringLiteral("d7")));
    const PatronLike sensible(QStringLiteral("Valor*"));
    EXPECT_TRUE(sensible.Coincide(QStringLiteral("Valor Unitario")));
    EXPECT_FALSE(sensible.Coincide(QStringLiteral("valor unitario")));
}

// EsNumerico and NumeroDeTexto must agree on every text. A dot reads as grouping in "1.234" (1234)
// but as a decimal point in "1.5" and "0.500" (0,5). A sign may come before or after the digits
// but not both, and a $ may stand either side of a leading minus.
TEST(Runtime, NumericTextFollowsColombianRulesAndReadsTypedDecimalPoints)
{
    struct Caso { const char* texto; bool numerico; double valor; };
    const Caso casos[] = {
        {"12", true, 12},
        {"007", true, 7},
        {"0", true, 0},
        {"123456789012345", true, 123456789012345.0},      // the longest read as plain digits
        {"1234567890123456789", true, 1234567890123456789.0},
        {" 12 ", true, 12},
        {"1,5", true, 1.5},
        {"1.5", true, 1.5},          // a typed decimal point
        {"0.500", true, 0.5},
        {".5", true, 0.5},
        {",25", true, 0.25},
        {"1.234", true, 1234},       // Colombian grouping
        {"1.234.567", true, 1234567},
        {"1.234.567,89", true, 1234567.89},
        {"-7", true, -7},
        {"+7", true, 7},
        {"7-", true, -7},            // sign after the digits
        {"-7-", false, 0},
        {"$ 2.500", true, 2500},
        {"-$5", true, -5},
        {"$-5", true, -5},
        {"1,2,3", false, 0},
        {"1,234.5", false, 0},       // grouping after the decimal comma
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {",", false, 0},
        {"$", false, 0},
        {"abc", false, 0},
        {"12a", false, 0},
        {"1e5", false, 0},
        {"ESPERA5", false, 0},
        {"5 5", false, 0},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(EsNumerico(t), c.numerico) << c.texto;
        const auto v = NumeroDeTexto(t);
        EXPECT_EQ(v.has_value(), c.numerico) << c.texto;
        if (v) {
            // EXPECT_DOUBLE_EQ allows a few units of rounding, which the long digit strings need.
            EXPECT_DOUBLE_EQ(*v, c.valor) << c.texto;
        }
    }
    // For QVariant input, numbers and numeric strings count and null or date variants do not.
    // ValorNumerico returns its default (-1 here) for text that isn't a number, and true reads as
    // 1.
    EXPECT_TRUE(EsNumerico(QVariant(3.5)));
    EXPECT_TRUE(EsNumerico(QVariant(7)));
    EXPECT_FALSE(EsNumerico(QVariant()));
    EXPECT_FALSE(EsNumerico(QVariant(QDate(2024, 1, 1))));
    EXPECT_TRUE(EsNumerico(QVariant(QStringLiteral("1,5"))));
    EXPECT_DOUBLE_EQ(ValorNumerico(QVariant(QStringLiteral("x")), -1), -1);
    EXPECT_DOUBLE_EQ(ValorNumerico(QVariant(QStringLiteral("2,5"))), 2.5);
    EXPECT_DOUBLE_EQ(ValorNumerico(QVariant(true)), 1);
}

// Plain digits with no grouping and no exponent, even at 4,5e16; a comma before the decimals;
// negative zero written as "0"; 1e-7 written out in full.
TEST(Runtime, NumbersAreWrittenWithTheirDigitsAndADecimalComma)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0, "0"},          {-0.0, "0"},      {1, "1"},         {-3, "-3"},
        {2.5, "2,5"},      {-0.25, "-0,25"}, {1e-7, "0,0000001"}, {123456.789, "123456,789"},
        {999999999999999, "999999999999999"}, {-999999999999999, "-999999999999999"},
        {1e15, "1000000000000000"},           {4.5e16, "45000000000000000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoNumero(c.valor), QString::fromLatin1(c.texto)) << c.valor;
}

TEST(Runtime, WeekdayStartsOnSunday)
{
    // 3 March 2024 is a Sunday, so Sunday is 1 and Saturday is 7.
    EXPECT_EQ(DiaSemana(QDate(2024, 3, 3)), 1);   // Sunday
    EXPECT_EQ(DiaSemana(QDate(2024, 3, 4)), 2);
    EXPECT_EQ(DiaSemana(QDate(2024, 3, 9)), 7);   // Saturday
}

TEST(Runtime, FormatsWithTheFixedColombianLocale)
{
    // With US English as the default, any output that followed the machine's locale would show
    // comma grouping and fail.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));   // the machine's must not matter
    EXPECT_EQ(FormatoDecimales(1234567.891, 2), QStringLiteral("1.234.567,89"));
    // A half goes to the even neighbour, as the amount is billed.
    EXPECT_EQ(FormatoDecimales(2468.5, 0), QStringLiteral("2.468"));
    EXPECT_EQ(FormatoDecimales(2469.5, 0), QStringLiteral("2.470"));
    EXPECT_EQ(FormatoDecimales(-1234.5, 2), QStringLiteral("-1.234,50"));
    // A negative that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatoDecimales(-0.4, 0), QStringLiteral("0"));
    // The double nearest 1.005 lies a little below it, so the correct two-place result is "1,00".
    EXPECT_EQ(FormatoDecimales(1.005, 2), QStringLiteral("1,00"));
    // 0,125 is a half cent, and it goes to the even neighbour, 0,12.
    EXPECT_EQ(FormatoMonedaSimbolo(0.125), QStringLiteral("$0,12"));
    EXPECT_EQ(FormatoMonedaSimbolo(2468.5), QStringLiteral("$2.468,50"));
    // Resets the default so later tests don't run under US English.
    QLocale::setDefault(QLocale::c());
}

// Year-first dates take - or /, day-first dates take a two- or four-digit year ("5/3/99" gives
// 1999), and a time may follow after a space or T. Impossible dates, a year of 0000 and trailing
// text give no date; spaces at either end are allowed.
TEST(Runtime, DatesAndTimesAreRecognised)
{
    struct Caso { const char* texto; QDate fecha; };
    const Caso casos[] = {
        {"2024-03-05", QDate(2024, 3, 5)},
        {"2024/03/05", QDate(2024, 3, 5)},
        {"2024/3/5", QDate(2024, 3, 5)},
        {"05/03/2024", QDate(2024, 3, 5)},    // day first
        {"5-3-24", QDate(2024, 3, 5)},
        {"5/3/99", QDate(1999, 3, 5)},
        {"2024-03-05 14:30:00", QDate(2024, 3, 5)},
        {"2024-03-05T14:30:00", QDate(2024, 3, 5)},
        {"31/02/2024", QDate()},
        {"1/2", QDate()},
        {"hola", QDate()},
        {"", QDate()},
        {"2024-03-05 xx", QDate()},
        // the stored form, read straight from its digits, and its near misses
        {"2024-02-29", QDate(2024, 2, 29)},
        {"2023-02-29", QDate()},
        {"2024-13-01", QDate()},
        {"0000-01-01", QDate()},
        {"2024-1a-01", QDate()},
        {"2024+03-05", QDate()},
        {" 2024-03-05", QDate(2024, 3, 5)},
        {"2024-03-05 ", QDate(2024, 3, 5)},
    };
    for (const auto& c : casos) {
        const auto f = FechaDeValor(QString::fromUtf8(c.texto));
        EXPECT_EQ(f.value_or(QDate()), c.fecha) << c.texto;
    }
    // The day as lists and statements write it, the same texts Qt's own formats give.
    for (const QDate& d : {QDate(2024, 3, 9), QDate(1999, 12, 31), QDate(2024, 10, 1), QDate(5, 1, 1), QDate(9999, 12, 31), QDate(10000, 1, 1),
                           QDate(-44, 3, 15), QDate()}) {
        // Compared with Qt's own formats across years past 9999, negative years and the null date,
        // so the helpers match Qt at the edges too.
        EXPECT_EQ(TextoFechaDia(d), d.toString(QStringLiteral("dd/MM/yyyy"))) << d.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(TextoFechaIso(d), d.toString(Qt::ISODate)) << d.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    }
    EXPECT_EQ(FechaDeValor(QDate(2024, 1, 2)).value(), QDate(2024, 1, 2));
    // A bare number is not taken as a date, even one a spreadsheet could count as one.
    EXPECT_FALSE(FechaDeValor(QVariant(45000)).has_value());

    EXPECT_EQ(HoraDeValor(QStringLiteral("04:30")).value(), QTime(4, 30));
    // 12-hour texts need AM/PM in any of these spellings; "12:05 a.m." is 00:05, and a date alone
    // gives midnight.
    EXPECT_EQ(HoraDeValor(QStringLiteral("4:30 PM")).value(), QTime(16, 30));
    EXPECT_EQ(HoraDeValor(QStringLiteral("12:05 a.m.")).value(), QTime(0, 5));
    EXPECT_EQ(HoraDeValor(QStringLiteral("2024-03-05 23:59:59")).value(), QTime(23, 59, 59));
    EXPECT_EQ(HoraDeValor(QStringLiteral("2024-03-05")).value(), QTime(0, 0));
    EXPECT_FALSE(HoraDeValor(QStringLiteral("25:00")).has_value());
    EXPECT_FALSE(HoraDeValor(QStringLiteral("nada")).has_value());
    // Stored times read straight from their digits, and texts of their length that are not one.
    const struct { const char* texto; QTime hora; } guardadas[] = {
        {"10:00:00", QTime(10, 0)}, {"9:05:07", QTime(9, 5, 7)}, {"23:59:59", QTime(23, 59, 59)}, {"00:00:00", QTime(0, 0)},
        {"24:00:00", QTime()}, {"12:60:00", QTime()}, {"12:00:60", QTime()}, {"1a:00:00", QTime()}, {"10-00-00", QTime()},
        {" 9:05:07", QTime(9, 5, 7)}, {"9:5:07", QTime()}, {"10:00 PM", QTime(22, 0)}, {"7:00 am", QTime(7, 0)},
    };
    // Each stored time is read both alone and as the time part of FechaHoraDeValor. The hour may
    // have one digit, but minutes and seconds need two, so "9:5:07" is refused.
    for (const auto& g : guardadas) {
        EXPECT_EQ(HoraDeValor(QString::fromLatin1(g.texto)).value_or(QTime()), g.hora) << g.texto;
        const auto fh = FechaHoraDeValor(QString::fromLatin1(g.texto));
        EXPECT_EQ(fh ? fh->time() : QTime(), g.hora) << g.texto;
    }

    // The stored form of a time, which compares as text in the order of the day.
    const std::pair<const char*, const char*> horas[] = {
        {"9", "09:00:00"}, {"9:00", "09:00:00"}, {" 9:5:00 ", "09:05:00"}, {"18:30", "18:30:00"},
        {"26", "26:00:00"}, {"29", ""}, {"9:60", ""}, {"9h", ""}, {"", ""},
    };
    // HoraCompleta pads to hh:mm:ss so that text order is time order; 26 is still accepted while
    // 29 and bad minutes give an empty string.
    for (const auto& [texto, esperado] : horas)
        EXPECT_EQ(HoraCompleta(QString::fromLatin1(texto)), QString::fromLatin1(esperado)) << texto;
}

// Keys match regardless of case, Ñ included. Add throws on a key already there, Item throws on a
// missing one while Valor returns the default, and Set either replaces a value where it stands or
// appends a new key at the end.
TEST(Runtime, OrderedCollectionIgnoresCaseAndKeepsOrder)
{
    ColeccionOrdenada<int> c;
    c.Add(QStringLiteral("Zeta"), 1);
    c.Add(QStringLiteral("alfa"), 2);
    c.Add(QStringLiteral("Ñame"), 3);
    EXPECT_THROW(c.Add(QStringLiteral("ZETA"), 9), std::invalid_argument);
    EXPECT_TRUE(c.Exists(QStringLiteral("ALFA")));
    EXPECT_TRUE(c.Exists(QStringLiteral("ñAME")));
    EXPECT_EQ(c.Item(QStringLiteral("zeta")), 1);
    EXPECT_THROW(c.Item(QStringLiteral("beta")), std::out_of_range);
    EXPECT_EQ(c.Valor(QStringLiteral("beta"), -1), -1);
    c.Set(QStringLiteral("ZETA"), 10);   // replaces in place, keeps its position and first spelling
    EXPECT_EQ(c.Keys(), (QStringList{QStringLiteral("Zeta"), QStringLiteral("alfa"), QStringLiteral("Ñame")}));
    EXPECT_EQ(c.Items(), (std::vector<int>{10, 2, 3}));
    EXPECT_TRUE(c.Remove(QStringLiteral("ALFA")));
    EXPECT_FALSE(c.Remove(QStringLiteral("alfa")));
    EXPECT_EQ(c.Item(QStringLiteral("ñame")), 3);   // index rebuilt after the removal
    c.Set(QStringLiteral("beta"), 4);
    // Removing alfa and appending beta leaves three, with beta last at index 2.
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.ClaveEn(2), QStringLiteral("beta"));
}

} // namespace

// The cut keeps at most n UTF-16 units and never splits a character: an emoji across the limit
// goes whole, a combining accent takes its base letter with it ("café" cut to 4 gives "caf"), and
// a joined sequence that doesn't fit goes entirely.
TEST(Runtime, TextsAreCutToAColumnOnACharacterBoundary)
{
    struct Caso { QString texto; int n; QString esperado; };
    const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80");                      // one emoji, two units
    const QString familia = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString acento = QStringLiteral("e") + QChar(0x0301);                   // e and its combining accent
    const Caso casos[] = {
        {QStringLiteral("Caja fuerte"), 50, QStringLiteral("Caja fuerte")},
        {QStringLiteral("Caja fuerte"), 4, QStringLiteral("Caja")},
        {QString(49, u'x') + cara, 50, QString(49, u'x')},
        {QString(48, u'x') + cara, 50, QString(48, u'x') + cara},
        {QStringLiteral("ab") + familia, 5, QStringLiteral("ab")},
        {QStringLiteral("caf") + acento, 4, QStringLiteral("caf")},
        {cara, 0, QString()},
    };
    for (const Caso& c : casos) {
        const QString r = CortarCaracteres(c.texto, c.n);
        EXPECT_EQ(r, c.esperado) << c.texto.toStdString() << " a " << c.n;
        EXPECT_LE(r.size(), c.n) << c.texto.toStdString();
        // None of the inputs contains a question mark, so one in the result's UTF-8 form would
        // have to come from a broken character.
        EXPECT_EQ(r.toUtf8().contains('?'), false);
    }
}
