/*
 * Text conversions used across the program, in Colombian form: a Like pattern matcher, reading
 * numbers, dates and times from typed or stored text and from variants, and writing numbers, money
 * and dates. PatronLike breaks a pattern into pieces once. When the pattern has only literals and
 * "*", it keeps the texts between the stars and finds them with QStringMatcher; otherwise a
 * backtracking loop matches piece by piece. Date and time readers first try a fixed-shape reading
 * of the stored forms, then general regular expressions. A time alone becomes a date-time on
 * 1899-12-30.
 */
#include "data/Runtime.h"
#include "data/Dinero.h"

#include <QRegularExpression>
#include <QStringMatcher>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

const QLocale& LocaleColombia()
{
    // The locale is built on first use and shared. Initialising a static local is thread-safe in
    // C++.
    static const QLocale l(QLocale::Spanish, QLocale::Colombia);
    return l;
}

// ---------------------------------------------------------------- Like

namespace {

struct PiezaPatron {
    // Each piece is a literal character, "?" (any one character), "#" (one ASCII digit), a "[...]"
    // list, or "*".
    enum Tipo { Literal, Uno, Digito, Lista, Estrella } tipo = Literal;
    QChar c = {};
    bool negada = false;
    QList<std::pair<QChar, QChar>> rangos;   // single characters are ranges of one
    static PiezaPatron De(Tipo t, QChar ch = {})
    {
        PiezaPatron p;
        p.tipo = t;
        p.c = ch;
        return p;
    }
};

QChar plegado(QChar c, Qt::CaseSensitivity cs)
{
    // Folding rather than lower-casing, so both sides of a comparison fold the same way.
    return cs == Qt::CaseSensitive ? c : c.toCaseFolded();
}

// Literals and list bounds come folded already when case does not count.
QList<PiezaPatron> piezas(const QString& patron, Qt::CaseSensitivity cs)
{
    QList<PiezaPatron> r;
    for (int i = 0; i < patron.size(); ++i) {
        const QChar c = patron[i];
        if (c == u'*') {
            // Consecutive stars collapse into one: "a**b" is read as "a*b".
            if (r.isEmpty() || r.last().tipo != PiezaPatron::Estrella)
                r.append(PiezaPatron::De(PiezaPatron::Estrella));
        } else if (c == u'?') {
            r.append(PiezaPatron::De(PiezaPatron::Uno));
        } else if (c == u'#') {
            r.append(PiezaPatron::De(PiezaPatron::Digito));
        } else if (c == u'[') {
            const int cierre = patron.indexOf(u']', i + 1);
            if (cierre < 0) {   // unclosed: the "[" itself
                r.append(PiezaPatron::De(PiezaPatron::Literal, c));
                continue;
            }
            QString lista = patron.mid(i + 1, cierre - i - 1);
            i = cierre;
            PiezaPatron p = PiezaPatron::De(PiezaPatron::Lista);
            if (lista.startsWith(u'!')) {
                p.negada = true;
                lista.remove(0, 1);
            }
            // "[]" adds no piece. "[!]" stays as a negated empty list, which matches any one
            // character.
            if (lista.isEmpty() && !p.negada)
                continue;   // "[]" matches the empty text
            for (int k = 0; k < lista.size(); ++k) {
                // A range needs a character after the "-", so in "[a-]" both "a" and "-" are
                // single characters. Bounds are compared by UTF-16 code unit.
                if (k + 2 < lista.size() && lista[k + 1] == u'-') {
                    p.rangos.append({plegado(lista[k], cs), plegado(lista[k + 2], cs)});
                    k += 2;
                } else {
                    p.rangos.append({plegado(lista[k], cs), plegado(lista[k], cs)});
                }
            }
            r.append(p);
        } else {
            r.append(PiezaPatron::De(PiezaPatron::Literal, plegado(c, cs)));
        }
    }
    return r;
}

// `c` comes folded when case does not count.
bool coincide(const PiezaPatron& p, QChar c)
{
    // A "*" never matches a character here; the caller handles it.
    switch (p.tipo) {
    case PiezaPatron::Literal:
        return p.c == c;
    case PiezaPatron::Uno:
        return true;
    case PiezaPatron::Digito:
        return c >= u'0' && c <= u'9';
    case PiezaPatron::Lista: {
        bool dentro = false;
        for (const auto& [a, b] : p.rangos) {
            if (c >= a && c <= b) {
                dentro = true;
                break;
            }
        }
        // The result is inside the list, or outside it when the list is negated.
        return dentro != p.negada;
    }
    case PiezaPatron::Estrella:
        break;
    }
    return false;
}

} // namespace

struct PatronLike::Piezas {
    QList<PiezaPatron> p;
    // Texts between "*" when the pattern has no other wildcard: found by searching, not by
    // trying every position (a filter over many rows).
    bool soloTextos = false;
    bool anclaInicio = false, anclaFin = false;
    QStringList tramos;
    std::vector<QStringMatcher> buscadores;
};

PatronLike::PatronLike(const QString& patron, Qt::CaseSensitivity cs) : m_cs(cs)
{
    // An empty pattern counts as texts only, with both ends anchored and no texts, so it matches
    // only the empty text.
    Piezas d{piezas(patron, cs), false, false, false, {}, {}};
    d.soloTextos = std::all_of(d.p.cbegin(), d.p.cend(), [](const PiezaPatron& x) {
        return x.tipo == PiezaPatron::Literal || x.tipo == PiezaPatron::Estrella;
    });
    if (d.soloTextos) {
        // An end is anchored when the pattern does not start or end with "*". Example: "*ab*cd"
        // gives texts "ab" and "cd", not anchored at the start and anchored at the end.
        d.anclaInicio = d.p.isEmpty() || d.p.first().tipo != PiezaPatron::Estrella;
        d.anclaFin = d.p.isEmpty() || d.p.last().tipo != PiezaPatron::Estrella;
        QString tramo;
        for (const auto& x : d.p) {
            if (x.tipo == PiezaPatron::Estrella) {
                if (!tramo.isEmpty())
                    d.tramos << tramo;
                tramo.clear();
            } else {
                tramo += x.c;
            }
        }
        if (!tramo.isEmpty())
            d.tramos << tramo;
        for (const QString& t : d.tramos)
            d.buscadores.emplace_back(t, cs);
    }
    m_p = std::make_shared<const Piezas>(std::move(d));
}

bool PatronLike::Coincide(const QString& texto) const
{
    if (m_p->soloTextos) {
        const QStringList& tramos = m_p->tramos;
        const QStringView t(texto);
        if (tramos.isEmpty())
            return !m_p->anclaInicio || t.isEmpty();   // "*" takes anything, "" only the empty text
        // A single text with both ends anchored must equal the whole text.
        if (tramos.size() == 1 && m_p->anclaInicio && m_p->anclaFin)
            return t.compare(tramos.first(), m_cs) == 0;
        qsizetype desde = 0;
        for (int i = 0; i < tramos.size(); ++i) {
            const QString& tramo = tramos[i];
            // An anchored first text must be a prefix. Middle texts are found left to right from
            // where the last one ended; taking the leftmost find leaves the most room for those
            // after it.
            if (i == 0 && m_p->anclaInicio) {
                if (!t.startsWith(tramo, m_cs))
                    return false;
                desde = tramo.size();
            } else if (i == tramos.size() - 1 && m_p->anclaFin) {
                // An anchored last text must be a suffix that does not overlap what was already
                // matched. "ab*b" on "ab": the prefix ends at 2, the suffix would start at 1, so
                // the text does not match.
                return t.size() - tramo.size() >= desde && t.endsWith(tramo, m_cs);
            } else {
                const qsizetype en = m_p->buscadores[size_t(i)].indexIn(t, desde);
                if (en < 0)
                    return false;
                desde = en + tramo.size();
            }
        }
        return true;
    }
    const QList<PiezaPatron>& p = m_p->p;
    // Every piece but "*" takes exactly one character, so the last "*" is the only point to
    // return to.
    int t = 0, k = 0, estrella = -1, desde = 0;
    while (t < texto.size()) {
        if (k < p.size() && p[k].tipo != PiezaPatron::Estrella && coincide(p[k], plegado(texto[t], m_cs))) {
            ++t;
            ++k;
        } else if (k < p.size() && p[k].tipo == PiezaPatron::Estrella) {
            estrella = k++;
            desde = t;
        } else if (estrella >= 0) {
            k = estrella + 1;
            t = ++desde;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest.
    while (k < p.size() && p[k].tipo == PiezaPatron::Estrella)
        ++k;
    return k == p.size();
}

bool Like(const QString& texto, const QString& patron, Qt::CaseSensitivity cs)
{
    // The pattern is built again on each call; a filter over many rows can build one PatronLike
    // and call Coincide.
    return PatronLike(patron, cs).Coincide(texto);
}

// ---------------------------------------------------------------- numbers

std::optional<double> NumeroDeTexto(const QString& texto)
{
    // Plain digits (a table's number, a stored count), the most read, are read at once: up to 15
    // of them are the same double the general reading below gives.
    if (texto.size() > 0 && texto.size() <= 15) {
        // Fifteen digits stay below 2^53, so the integer is exact and converts to the same double.
        qint64 n = 0;
        bool digitos = true;
        for (const QChar c : texto) {
            if (c < u'0' || c > u'9') {
                digitos = false;
                break;
            }
            n = n * 10 + (c.unicode() - u'0');
        }
        if (digitos)
            return double(n);
    }
    QString s = texto;
    // A no-break space is turned into a plain space so that trimmed removes it.
    s.replace(QChar(0xA0), u' ');
    s = s.trimmed();
    bool negativo = false;
    bool conSigno = false;
    auto tomarSigno = [&](QChar c) {
        if (c != u'-' && c != u'+')
            return false;
        negativo = c == u'-';
        conSigno = true;
        return true;
    };
    // A sign is taken before "$", or after it when there was none before it, or at the end of the
    // text. Examples: "-$ 1.500" gives -1500, "$-20" gives -20 and "20-" gives -20, while two
    // signs as in "-20-" give nothing.
    if (!s.isEmpty() && tomarSigno(s.front()))
        s = s.mid(1).trimmed();
    if (s.startsWith(u'$'))
        s = s.mid(1).trimmed();
    if (!conSigno && !s.isEmpty() && tomarSigno(s.front()))
        s = s.mid(1).trimmed();
    if (!s.isEmpty() && (s.back() == u'-' || s.back() == u'+')) {
        if (conSigno)
            return std::nullopt;
        tomarSigno(s.back());
        s.chop(1);
        s = s.trimmed();
    }

    bool digitos = false;
    // After the sign and symbol only ASCII digits, points and commas may remain; a space inside
    // the number rejects it.
    for (QChar c : s) {
        if (c.isDigit() && c.unicode() < 128)
            digitos = true;
        else if (c != u'.' && c != u',')
            return std::nullopt;
    }
    if (!digitos || s.count(u',') > 1)
        return std::nullopt;

    QString entero, decimal;
    const int coma = s.indexOf(u',');
    // With a comma, the comma is the decimal mark and any points before it group thousands:
    // "1.234,5" gives 1234.5. A point after the comma rejects the text.
    if (coma >= 0) {
        entero = s.left(coma);
        decimal = s.mid(coma + 1);
        if (decimal.contains(u'.'))
            return std::nullopt;
        entero.remove(u'.');
    } else if (s.count(u'.') == 1) {
        const int punto = s.indexOf(u'.');
        const QString antes = s.left(punto), despues = s.mid(punto + 1);
        // A single point groups thousands only when exactly three digits follow and the part
        // before it is not zero. "1.500" gives 1500, but "0.500" gives 0.5 and "1.50" gives 1.5.
        const bool agrupa = despues.size() == 3 && !antes.isEmpty() && antes.toLongLong() != 0;
        if (agrupa) {
            entero = antes + despues;
        } else {
            entero = antes;
            decimal = despues;
        }
    } else {
        // With no comma and several points, every point is a group mark: "1.234.567" gives
        // 1234567.
        entero = s;
        entero.remove(u'.');
    }
    bool ok = false;
    // The trailing "0" keeps an empty decimal part readable: "12" becomes "12.00". A missing
    // integer part becomes "0", so ",5" gives 0.5.
    const double v = QString((entero.isEmpty() ? QStringLiteral("0") : entero) + u'.' + decimal + u'0').toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return negativo ? -v : v;
}

bool EsNumerico(const QString& texto)
{
    return NumeroDeTexto(texto).has_value();
}

bool EsNumerico(const QVariant& v)
{
    if (v.isNull())
        return false;
    // A Bool counts as numeric. Dates and other types do not; text types are read as typed
    // numbers.
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Bool:
        return true;
    case QMetaType::QString: case QMetaType::QByteArray: case QMetaType::QChar:
        return EsNumerico(v.toString());
    default:
        return false;
    }
}

double ValorNumerico(const QVariant& v, double siNo)
{
    if (v.isNull())
        return siNo;
    switch (v.metaType().id()) {
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::LongLong:
        return double(v.toLongLong());
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QString: case QMetaType::QByteArray: case QMetaType::QChar:
        return NumeroDeTexto(v.toString()).value_or(siNo);
    default:
        // The remaining numeric types (Int, Float and so on) convert directly.
        return EsNumerico(v) ? v.toDouble() : siNo;
    }
}

QString CortarCaracteres(const QString& texto, int n)
{
    if (texto.size() <= n)
        return texto;
    if (n <= 0)
        return {};
    // n counts UTF-16 units. The cut moves back to a grapheme boundary, so an emoji or an accented
    // letter built from several code points is not split, and the result may be shorter than n.
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, texto);
    f.setPosition(int(n));
    const qsizetype corte = f.isAtBoundary() ? n : f.toPreviousBoundary();
    return texto.left(corte < 0 ? 0 : corte);
}

int DiaSemana(const QDate& d)
{
    // Qt counts Monday as 1 and Sunday as 7. This gives Sunday 1, Monday 2 and Saturday 7.
    return d.dayOfWeek() % 7 + 1;
}

namespace {
// The day written from its numbers, the year first ("yyyy-MM-dd") or last ("dd/MM/yyyy"): the
// calendar worked out once, not once a part. Nothing for a day Qt's formats write otherwise.
std::optional<QString> fechaEscrita(const QDate& d, bool anioPrimero)
{
    int anio = 0, mes = 0, dia = 0;
    d.getDate(&anio, &mes, &dia);
    // Years outside 1 to 9999 are left to Qt, since they do not fit four digits.
    if (!d.isValid() || anio < 1 || anio > 9999)
        return std::nullopt;
    // Exactly ten units: 4 + 1 + 2 + 1 + 2.
    QString r(10, Qt::Uninitialized);
    QChar* c = r.data();
    const auto digitos = [&c](int n, int cuantos) {
        // Digits are written right to left and padded with zeros: day 9 becomes "09".
        for (int i = cuantos - 1; i >= 0; --i, n /= 10)
            c[i] = QChar(char16_t(u'0' + n % 10));
        c += cuantos;
    };
    const QChar separador = anioPrimero ? u'-' : u'/';
    digitos(anioPrimero ? anio : dia, anioPrimero ? 4 : 2);
    *c++ = separador;
    digitos(mes, 2);
    *c++ = separador;
    digitos(anioPrimero ? dia : anio, anioPrimero ? 2 : 4);
    return r;
}
} // namespace

QString TextoFechaDia(const QDate& d)
{
    if (std::optional<QString> t = fechaEscrita(d, false))
        return *std::move(t);
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TextoFechaIso(const QDate& d)
{
    if (std::optional<QString> t = fechaEscrita(d, true))
        return *std::move(t);
    return d.toString(Qt::ISODate);
}

QString FormatoDecimales(double x, int decimales)
{
    // The value is rounded first, then written with the Colombian locale's separators and the
    // given number of decimals.
    return LocaleColombia().toString(Dinero::RedondearCifra(x, decimales), 'f', decimales);
}

QString TextoNumero(double x)
{
    // This also catches -0, which is written as "0".
    if (x == 0)
        return QStringLiteral("0");
    // Whole quantities, the usual case, as their digits.
    if (std::abs(x) < 1e15 && x == std::trunc(x))
        return QString::number(qint64(x));
    // Fifteen significant digits. When that still needs an exponent, the number is written with
    // fifteen fixed decimals and trailing zeros are trimmed: 1e-7 becomes "0,0000001". The decimal
    // mark is a comma, and there are no group marks.
    QString t = QString::number(x, 'g', 15);
    if (t.contains(u'e')) {   // plain digits, never an exponent
        t = QString::number(x, 'f', 15);
        if (t.contains(u'.')) {
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
        }
    }
    return t.replace(u'.', u',');
}

QString FormatoMonedaSimbolo(double x, int decimales)
{
    // Rounded first, then written with "$" and the Colombian locale's separators.
    return LocaleColombia().toCurrencyString(Dinero::RedondearCifra(x, decimales), QStringLiteral("$"), decimales);
}

// ---------------------------------------------------------------- dates

namespace {

std::optional<QTime> leerHora(const QString& s)
{
    // Accepts H:MM, optional :SS, an ignored fraction of a second, and an optional a or p followed
    // by m, with optional points and spaces.
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?(?:[.,]\d+)?\s*(?:([aApP])\.?\s*[mM]\.?)?$)"));
    const auto m = re.match(s.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int se = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toLower();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        // With am or pm the hour must be 1 to 12: "12:05 am" gives 00:05 and "9:30 p.m." gives
        // 21:30. Without them, an hour above 23 fails QTime's check.
        h = h % 12 + (ampm == u"p" ? 12 : 0);
    }
    QTime t(h, mi, se);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

// A date text with an optional time: (date, time or invalid time), or nothing.
// The stored form "2024-03-09" straight from its digits: lists read it once a row, and the
// general patterns below cost ten times as much.
std::optional<QDate> fechaGuardada(QStringView s)
{
    // The date returned may be invalid, such as "2024-02-30"; the caller checks it.
    if (s.size() != 10 || s[4] != u'-' || s[7] != u'-')
        return std::nullopt;
    int n[3] = {0, 0, 0};
    for (int i = 0, campo = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            ++campo;
            continue;
        }
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n[campo] = n[campo] * 10 + (c - u'0');
    }
    return QDate(n[0], n[1], n[2]);
}

std::optional<std::pair<QDate, QTime>> leerFechaTexto(const QString& texto)
{
    // A text in the stored form has no time, so its time is left invalid. An impossible stored
    // date fails at once.
    if (const auto f = fechaGuardada(texto))
        return f->isValid() ? std::optional<std::pair<QDate, QTime>>(std::make_pair(*f, QTime())) : std::nullopt;
    QString s = texto.trimmed();
    // Year first allows "-", "/" or "." between the parts, with a time after spaces or a "T".
    static const QRegularExpression anioPrimero(QStringLiteral(R"(^(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})(?:[ T]+(.+))?$)"));
    static const QRegularExpression diaPrimero(QStringLiteral(R"(^(\d{1,2})[-/.](\d{1,2})[-/.](\d{4}|\d{2})(?:\s+(.+))?$)"));
    int a, m, d;
    QString resto;
    if (auto r = anioPrimero.match(s); r.hasMatch()) {
        a = r.captured(1).toInt();
        m = r.captured(2).toInt();
        d = r.captured(3).toInt();
        resto = r.captured(4);
    } else if (auto r2 = diaPrimero.match(s); r2.hasMatch()) {
        d = r2.captured(1).toInt();
        m = r2.captured(2).toInt();
        a = r2.captured(3).toInt();
        if (r2.captured(3).size() == 2)
            a += a < 30 ? 2000 : 1900;
        resto = r2.captured(4);
    } else {
        return std::nullopt;
    }
    const QDate f(a, m, d);
    if (!f.isValid())
        return std::nullopt;
    QTime t;
    // Text after the date must be a time, or the whole reading fails.
    if (!resto.isEmpty()) {
        auto h = leerHora(resto);
        if (!h)
            return std::nullopt;
        t = *h;
    }
    return std::make_pair(f, t);
}

// The stored time "10:00:00" (or "9:00:00") straight from its digits: a day's rows are read
// once each, and the general patterns cost far more. Nothing for any other text.
std::optional<std::optional<QTime>> horaGuardada(QStringView s)
{
    const qsizetype n = s.size();
    // The outer result is empty when the text is not in this shape. The inner one is empty when
    // the shape fits but the time does not, such as "25:00:00", so callers stop without trying the
    // general patterns.
    if ((n != 8 && n != 7) || s[n - 3] != u':' || s[n - 6] != u':')
        return std::nullopt;
    int campos[3] = {0, 0, 0};
    for (qsizetype i = 0, campo = 0; i < n; ++i) {
        if (i == n - 3 || i == n - 6) {
            ++campo;
            continue;
        }
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        campos[campo] = campos[campo] * 10 + (c - u'0');
    }
    const QTime t(campos[0], campos[1], campos[2]);
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

bool esTexto(const QVariant& v)
{
    const int t = v.metaType().id();
    return t == QMetaType::QString || t == QMetaType::QByteArray;
}

} // namespace

std::optional<QDate> FechaDeValor(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().isValid() ? std::optional<QDate>(v.toDate()) : std::nullopt;
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().isValid() ? std::optional<QDate>(v.toDateTime().date()) : std::nullopt;
    if (esTexto(v)) {
        if (auto f = leerFechaTexto(v.toString()))
            return f->first;
    }
    return std::nullopt;
}

std::optional<QDateTime> FechaHoraDeValor(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? std::optional<QDateTime>(v.toDateTime()) : std::nullopt;
    case QMetaType::QDate:
        return v.toDate().isValid() ? std::optional<QDateTime>(QDateTime(v.toDate(), QTime(0, 0))) : std::nullopt;
    case QMetaType::QTime:
        // A time alone is placed on 1899-12-30, as is every time read without a date below.
        return v.toTime().isValid() ? std::optional<QDateTime>(QDateTime(QDate(1899, 12, 30), v.toTime())) : std::nullopt;
    default:
        break;
    }
    if (!esTexto(v))
        return std::nullopt;
    if (v.metaType().id() == QMetaType::QString)
        if (const auto h = horaGuardada(*static_cast<const QString*>(v.constData())))
            return *h ? std::optional<QDateTime>(QDateTime(QDate(1899, 12, 30), **h)) : std::nullopt;
    if (auto f = leerFechaTexto(v.toString()))
        return QDateTime(f->first, f->second.isValid() ? f->second : QTime(0, 0));
    if (auto h = leerHora(v.toString()))
        return QDateTime(QDate(1899, 12, 30), *h);
    return std::nullopt;
}

QString HoraCompleta(const QString& texto)
{
    // Fills out a typed hour to HH:MM:SS: "9:5" gives "09:05:00" and "2" gives "02:00:00". Missing
    // parts read as 0. Hours up to 28 pass, for times past midnight given as 24 to 28. Any other
    // text gives an empty string.
    static const QRegularExpression re(QStringLiteral(R"(^(\d{1,2})(?::(\d{1,2}))?(?::(\d{1,2}))?$)"));
    const auto m = re.match(texto.trimmed());
    if (!m.hasMatch())
        return {};
    const int h = m.captured(1).toInt(), mi = m.captured(2).toInt(), se = m.captured(3).toInt();
    if (h > 28 || mi > 59 || se > 59)
        return {};
    return QStringLiteral("%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(mi, 2, 10, QLatin1Char('0')).arg(se, 2, 10, QLatin1Char('0'));
}

std::optional<QTime> HoraDeValor(const QVariant& v)
{
    // An invalid QTime goes on to the date-time reading, which gives nothing for it.
    if (v.metaType().id() == QMetaType::QTime && v.toTime().isValid())
        return v.toTime();
    if (v.metaType().id() == QMetaType::QString)
        if (const auto h = horaGuardada(*static_cast<const QString*>(v.constData())))
            return *h;
    // A date alone, or a date text without a time, gives 00:00.
    if (auto fh = FechaHoraDeValor(v))
        return fh->time();
    return std::nullopt;
}
