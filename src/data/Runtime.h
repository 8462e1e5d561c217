#pragma once
// The runtime rules the whole system relies on: pattern matching, the numeric-text test, the
// weekday, Spanish (Colombia) number formats and an ordered keyed collection. Numbers are always
// formatted and read with the fixed Spanish (Colombia) locale, never the machine's; rounding is
// the money type's (data/Dinero.h).
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// Spanish (Colombia): "," decimals, "." grouping, "$" currency.
const QLocale& LocaleColombia();

// Pattern match: "*" any run of characters, "?" one character, "#" one digit, "[abc]" one of the
// list, "[!abc]" one not in it, "[a-z]" ranges inside a list. "[[]", "[*]", "[?]", "[#]" match
// the character itself. Case-sensitive unless told otherwise. An unclosed "[" is taken literally.
bool Like(const QString& texto, const QString& patron, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// The same pattern read once and matched against many texts (a grid filter over many rows).
class PatronLike {
public:
    explicit PatronLike(const QString& patron, Qt::CaseSensitivity cs = Qt::CaseSensitive);
    bool Coincide(const QString& texto) const;
    struct Piezas;
private:
    std::shared_ptr<const Piezas> m_p;
    Qt::CaseSensitivity m_cs;
};

// The numeric-text test: blanks around, a sign before or after the digits, "$", "." grouping and
// one "," decimal separator. A "." is also read as the decimal point when it cannot be grouping
// (see NumeroDeTexto), so "1.5" and "1,5" are both numeric. Needs at least one digit; no exponent.
bool EsNumerico(const QString& texto);
// Numbers, booleans and numeric texts are numeric; null, dates and anything else are not.
bool EsNumerico(const QVariant& v);

// The value of a numeric text. "," is the decimal comma and "." groups thousands; with no "," in
// the text, a single "." is read as the decimal point unless it stands before exactly three digits
// after a non-zero whole part ("1.234" is 1234, "1.5" and "0.500" are decimals). Non-numeric: nullopt.
std::optional<double> NumeroDeTexto(const QString& texto);
// Value of a variant: numbers as they are, texts through NumeroDeTexto, booleans 1/0 (as True is
// stored); anything else gives the fallback.
double ValorNumerico(const QVariant& v, double siNo = 0);

// The text cut to at most n UTF-16 units, the length a column holds, on a character boundary: never
// half of an emoji or of a letter with its accent.
QString CortarCaracteres(const QString& texto, int n);

// Day of the week with Sunday = 1 ... Saturday = 7.
int DiaSemana(const QDate& d);
// The day as lists show it, "09/03/2024" (as QDate::toString("dd/MM/yyyy"), "" when invalid),
// written from its numbers: a statement shows thousands.
QString TextoFechaDia(const QDate& d);
// "yyyy-MM-dd", as Qt::ISODate writes it, without going through a format.
QString TextoFechaIso(const QDate& d);

// Grouped number with fixed decimals ("1.234.567,89"); a half goes to the even neighbour, as
// billing rounds, so a shown amount is the amount billed (2468.5 shows "2.468").
QString FormatoDecimales(double x, int decimales);
// A number as plain text, as the original's number-to-text conversion gave it: no grouping, the
// decimal comma, up to 15 significant digits ("5", "5,5", "-0,25").
QString TextoNumero(double x);
// Currency with "$" ("$2.468,50"), rounded as FormatoDecimales.
QString FormatoMonedaSimbolo(double x, int decimales = 2);

// Dates and times as the system reads them: QDate/QDateTime values, ISO texts (yyyy-MM-dd, with
// optional time), year-first texts with "/", and day-first Colombian texts (dd/MM/yyyy, d/M/yy).
std::optional<QDate> FechaDeValor(const QVariant& v);
std::optional<QDateTime> FechaHoraDeValor(const QVariant& v);
// A time of day: QTime, QDateTime, "HH:mm", "HH:mm:ss", "h:mm AM/PM" or a date-time text.
std::optional<QTime> HoraDeValor(const QVariant& v);
// A time of day as the system stores and compares it, "HH:mm:ss": "9", "9:00" and "9:00:00" all
// give "09:00:00". Hours of the business day past midnight (24 to 28) stay as written. "" when
// the text is no time.
QString HoraCompleta(const QString& texto);

// Keyed collection that keeps insertion order and ignores the case of its keys.
template <typename T>
class ColeccionOrdenada {
public:
    // Adds a new key; an existing key raises, as the original's Add did.
    void Add(const QString& clave, T valor)
    {
        if (Exists(clave))
            throw std::invalid_argument(("Clave repetida: " + clave).toStdString());
        m_indice.insert(plegar(clave), int(m_items.size()));
        m_items.emplace_back(clave, std::move(valor));
    }
    // Adds or replaces, keeping the key's first position.
    void Set(const QString& clave, T valor)
    {
        auto it = m_indice.constFind(plegar(clave));
        if (it == m_indice.constEnd())
            Add(clave, std::move(valor));
        else
            m_items[size_t(*it)].second = std::move(valor);
    }
    bool Exists(const QString& clave) const { return m_indice.contains(plegar(clave)); }
    // The value of a key; a missing key raises.
    const T& Item(const QString& clave) const { return m_items[size_t(posicion(clave))].second; }
    T& Item(const QString& clave) { return m_items[size_t(posicion(clave))].second; }
    // The value of a key, or the fallback when missing.
    T Valor(const QString& clave, const T& siNo = T()) const
    {
        auto it = m_indice.constFind(plegar(clave));
        return it == m_indice.constEnd() ? siNo : m_items[size_t(*it)].second;
    }
    bool Remove(const QString& clave)
    {
        auto it = m_indice.constFind(plegar(clave));
        if (it == m_indice.constEnd())
            return false;
        m_items.erase(m_items.begin() + *it);
        reindexar();
        return true;
    }
    void Clear() { m_items.clear(); m_indice.clear(); }
    int Count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // Keys as first written, in insertion order.
    QStringList Keys() const
    {
        QStringList k;
        for (const auto& p : m_items)
            k << p.first;
        return k;
    }
    std::vector<T> Items() const
    {
        std::vector<T> v;
        for (const auto& p : m_items)
            v.push_back(p.second);
        return v;
    }
    const QString& ClaveEn(int i) const { return m_items.at(size_t(i)).first; }
    const T& ValorEn(int i) const { return m_items.at(size_t(i)).second; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::pair<QString, T>> m_items;
    QHash<QString, int> m_indice;
    static QString plegar(const QString& s) { return s.toCaseFolded(); }
    int posicion(const QString& clave) const
    {
        auto it = m_indice.constFind(plegar(clave));
        if (it == m_indice.constEnd())
            throw std::out_of_range(("No existe la clave: " + clave).toStdString());
        return *it;
    }
    void reindexar()
    {
        m_indice.clear();
        for (int i = 0; i < int(m_items.size()); ++i)
            m_indice.insert(plegar(m_items[size_t(i)].first), i);
    }
};
