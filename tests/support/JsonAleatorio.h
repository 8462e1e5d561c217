#pragma once
// Tolerated JSON made at random from a seed, as a tablet or a service might garble it: bad
// words, comments, parentheses, missing commas, escapes, nesting, cut at any length. Balanced,
// so that the reader goes through all of it instead of stopping at the first fault.
#include <QRandomGenerator>
#include <QString>

namespace json_aleatorio {

inline void valor(QRandomGenerator& g, QString& t, int hondo)
{
    static const char* const hojas[] = {"\"s\"", "'q'", "tru", "nul", "true", "null", "fals", "-5", "7.25e2",
                                        "/*c*/ 1", "\"\\u00e9\\n\\q\"", "(3)", "// x\n4"};
    constexpr int nHojas = int(sizeof hojas / sizeof *hojas);
    const int k = int(g.bounded(hondo < 6 ? nHojas + 4 : nHojas));
    if (k < nHojas) {
        t += QLatin1String(hojas[k]);
        return;
    }
    const int n = int(g.bounded(6));
    if (k < nHojas + 2) {
        t += u'[';
        for (int i = 0; i < n; ++i) {
            if (g.bounded(3))
                t += u',';
            t += u' ';
            valor(g, t, hondo + 1);
        }
        t += u']';
        return;
    }
    t += u'{';
    for (int i = 0; i < n; ++i) {
        if (i)
            t += u',';
        t += QStringLiteral("\"k%1\":").arg(i);
        valor(g, t, hondo + 1);
    }
    t += u'}';
}

// An array of such values, cut at exactly `largo` characters.
inline QString Texto(qsizetype largo, quint32 semilla)
{
    QRandomGenerator g(semilla);
    QString t;
    t.reserve(largo + 200);
    t += u'[';
    while (t.size() < largo) {
        valor(g, t, 1);
        t += u',';
    }
    t.truncate(largo);
    return t;
}

// An array of `cuantos` small numbers.
inline QString Numeros(int cuantos)
{
    // Written digit by digit: millions of small strings would cost more than the reading.
    QString t(qsizetype(cuantos) * 4 + 2, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(t.data());
    char16_t* const inicio = p;
    *p++ = u'[';
    for (int i = 0; i < cuantos; ++i) {
        if (i)
            *p++ = u',';
        const int n = i % 1000;
        if (n >= 100)
            *p++ = char16_t(u'0' + n / 100);
        if (n >= 10)
            *p++ = char16_t(u'0' + n / 10 % 10);
        *p++ = char16_t(u'0' + n % 10);
    }
    *p++ = u']';
    t.truncate(p - inicio);
    return t;
}

} // namespace json_aleatorio
