/*
 * Checks FormatoValor, which writes a double as text under a format string. A format is either a
 * named style (Standard, Fixed, Currency, Percent, Scientific) or a picture of # and 0 with an
 * optional grouping comma, a decimal point and literal text around it. The referencia namespace
 * holds a slow, plain formatter built on Dinero::RedondearCifra and QString::number. The first
 * test requires FormatoValor to produce identical text for every listed format and value,
 * including infinities, NaN, extremes and random amounts. The second pins down exact texts used on
 * screens.
 */
#include "data/FormatoValor.h"
#include "data/Dinero.h"
#include "data/Runtime.h"

#include <QRegularExpression>
#include <QStringList>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The formatter as it was written first, slow but plainly right: the fast one must give the same
// text for every value and format the grids and printouts hand it.
namespace referencia {

// Puts a dot before each group of three counted from the right, so "1234567" becomes "1.234.567".
// It expects digits only, with the sign already removed.
QString agrupar(const QString& entero)
{
    QString r;
    for (int i = 0; i < entero.size(); ++i) {
        if (i > 0 && (entero.size() - i) % 3 == 0)
            r += QLatin1Char('.');
        r += entero[i];
    }
    return r;
}

// Rounds |v| half to even, prints it fixed, and splits at the '.' that QString::number writes. The
// minus goes back only if the rounded value is not zero. For example, -1234.5 at 0 decimals
// becomes 1234, then "1.234", then "-1.234".
QString conDecimales(double v, int decimales, bool agrupado)
{
    const double r = Dinero::RedondearCifra(std::fabs(v), decimales);
    QString s = QString::number(r, 'f', decimales);
    QString entero = s.section(QLatin1Char('.'), 0, 0);
    const QString dec = s.section(QLatin1Char('.'), 1);
    if (agrupado)
        entero = agrupar(entero);
    return (v < 0 && r != 0 ? QStringLiteral("-") : QString()) + entero
           + (decimales > 0 ? QLatin1Char(',') + dec : QString());
}

// Names are matched after trimming and ignoring case, so " FIXED " is Fixed and "Standard2" falls
// through to the picture rules.
QString formato(double v, const QString& formato)
{
    const QString f = formato.trimmed();
    if (f.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return conDecimales(v, 2, true);
    if (f.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        return conDecimales(v, 2, false);
    if (f.compare(QLatin1String("Currency"), Qt::CaseInsensitive) == 0)
        return FormatoMonedaSimbolo(v, 2);
    if (f.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0)
        return conDecimales(v * 100, 2, false) + QLatin1Char('%');
    if (f.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0) {
        QString s = QString::number(v, 'E', 2);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    const int primero = int(f.indexOf(QRegularExpression(QStringLiteral("[#0]"))));
    // A format with no # or 0, such as "General", "@" or an empty one, is written as a plain
    // number.
    if (primero < 0)
        return TextoNumero(v);
    const int ultimo = int(f.lastIndexOf(QRegularExpression(QStringLiteral("[#0]"))));
    // Text before the first placeholder and after the last is copied literally. "$ #,##0" has the
    // prefix "$ " and the body "#,##0".
    const QString antes = f.left(primero), despues = f.mid(ultimo + 1);
    const QString cuerpo = f.mid(primero, ultimo - primero + 1);
    const QString parteEntera = cuerpo.section(QLatin1Char('.'), 0, 0);
    // Only the first '.' splits. In "0.00.00" the decimal part is "00.00", which counts as four
    // decimals.
    const QString parteDecimal = cuerpo.contains(QLatin1Char('.')) ? cuerpo.section(QLatin1Char('.'), 1) : QString();
    const int decimales = int(parteDecimal.count(QLatin1Char('#')) + parteDecimal.count(QLatin1Char('0')));
    // A comma anywhere in the whole part turns grouping on; where it stands does not matter.
    const bool agrupado = parteEntera.contains(QLatin1Char(','));
    const int cerosEnteros = int(parteEntera.count(QLatin1Char('0')));
    QString s = conDecimales(v, decimales, agrupado);
    const bool negativo = s.startsWith(QLatin1Char('-'));
    if (negativo)
        s.remove(0, 1);
    QString entero = s.section(QLatin1Char(','), 0, 0);
    QString dec = s.section(QLatin1Char(','), 1);
    QString digitos = entero;
    digitos.remove(QLatin1Char('.'));
    // With no 0 in the whole part, a zero whole part is dropped: 0.5 under "#.##" gives ",5".
    if (digitos == QLatin1String("0") && cerosEnteros == 0)
        entero.clear();
    const int minimoDecimales = int(parteDecimal.count(QLatin1Char('0')));
    // Trailing zeros are cut down to the number of 0 placeholders, so "0.0#" always keeps one
    // decimal.
    while (dec.size() > minimoDecimales && dec.endsWith(QLatin1Char('0')))
        dec.chop(1);
    QString r = entero + (dec.isEmpty() ? QString() : QLatin1Char(',') + dec);
    // The minus goes before the prefix, and only if something is left: -7 with "$ #,##0" gives "-$
    // 7", while -0.4 with "#,###" gives "".
    return (negativo && !r.isEmpty() ? QStringLiteral("-") : QString()) + antes + r + despues;
}

} // namespace referencia

TEST(FormatoValor, WritesTheSameTextAsTheFirstFormatterForEveryValueAndFormat)
{
    const QStringList formatos = {
        QStringLiteral("###,###,###"), QStringLiteral("##,###,###"), QStringLiteral("#,##0"),
        QStringLiteral("#"), QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("000,000"),
        QStringLiteral("0.00"), QStringLiteral("0.0#"), QStringLiteral("#.##"), QStringLiteral(".00"),
        QStringLiteral("#,##0.00"), QStringLiteral("#,##0.##"), QStringLiteral("###,###,##0.000"),
        QStringLiteral("$ #,##0"), QStringLiteral("$ ###,###,###.00"), QStringLiteral("#,##0 pesos"),
        QStringLiteral("#,##0.00%"), QStringLiteral("(#,##0)"), QStringLiteral("0.00.00"),
        QStringLiteral("#,##0.0000000000"), QStringLiteral("0.0"), QStringLiteral("0.000"), QStringLiteral("0.") + QString(30, QLatin1Char('0')),
        QStringLiteral("0.") + QString(500, QLatin1Char('#')), QStringLiteral("  #,##0  "),
        QStringLiteral("Ñ #,##0 Ñ"), QStringLiteral("x0x"), QStringLiteral("#,#,#"),
        QStringLiteral("Standard"), QStringLiteral("standard"), QStringLiteral(" FIXED "),
        QStringLiteral("Fixed"), QStringLiteral("Currency"), QStringLiteral("Percent"),
        QStringLiteral("percent"), QStringLiteral("Scientific"), QStringLiteral("General"),
        QStringLiteral(""), QStringLiteral("   "), QStringLiteral("@"), QStringLiteral("Standard2"),
    };
    std::vector<double> valores = {
        0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.005, 0.015, 0.125, 0.995, 1.005, 234.555,
        0.1 + 0.2, 1234.5, -1235.5, 999.9999, 999999.5, 1e6, 1234567.5, 1e15, 123456789012345.67,
        9007199254740993.0, 1e20, 1e21, 1.5e22, 1e300, DBL_MAX, -DBL_MAX, DBL_MIN, 4.9e-324, 1e-10,
        -1e-10, 1125899906842624.25, 2251799813685248.5, 281474976710656.125, 123456789012.34567,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    // A fixed seed keeps the random values the same on every run.
    std::mt19937_64 azar(53);
    std::uniform_int_distribution<long long> centavos(-5'000'000'000LL, 5'000'000'000LL);
    std::uniform_real_distribution<double> real(-1e7, 1e7);
    for (int i = 0; i < 300; ++i) {
        // Whole-centavo amounts up to ±50 million pesos.
        valores.push_back(double(centavos(azar)) / 100);
        // Integer division by 1000 then ×5/1000 gives multiples of 0.005, which are ties at the
        // third decimal.
        valores.push_back(double(centavos(azar) / 1000) * 5 / 1000);   // halves at the third decimal
        valores.push_back(real(azar));
    }
    for (const QString& f : formatos)
        for (double v : valores)
            ASSERT_EQ(FormatoValor(v, f), referencia::formato(v, f)) << qPrintable(f) << " " << v;
}

TEST(FormatoValor, FormatTextsOfTheScreens)
{
    struct Caso { double v; const char* formato; const char* esperado; };
    const Caso casos[] = {
        {-0.4, "#,##0", "0"},
        {-0.4, "#,###", ""},
        {-0.04, "#.#", ""},
        {-0.05, "#.#", ""},   // half to even: no "-" before nothing
        {-0.15, "#.#", "-,2"},
        {0.5, "$ #", "$ "},
        {-7, "$ #,##0", "-$ 7"},
        {1234.5, "#,##0 pesos", "1.234 pesos"},   // half to even
        {1000000, "0", "1000000"},
        {12.3, "000", "12"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatoValor(c.v, QString::fromUtf8(c.formato)), QString::fromUtf8(c.esperado)) << c.formato << " " << c.v;
}

} // namespace
