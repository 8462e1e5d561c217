#include "data/FormatoValor.h"
#include "data/Dinero.h"
#include "data/Runtime.h"

#include <charconv>
#include <cmath>

// Runs per cell of every grid and line of every printout: one pass over the format text, the
// digits written once into a stack buffer, one QString built at the end.
namespace formato_valor {

// The digits of |v| rounded half-even to `decimales`, as "1234.50" (no sign, no grouping).
struct Digitos {
    char buf[400];
    QByteArray grande;   // only past the buffer: hundreds of decimals asked for
    const char* inicio = buf;
    int entero = 0;      // digits before the point
    int fraccion = 0;    // digits after it
    bool cero = true;    // the rounded value is zero (no "-0")
};

void escribir(Digitos& d, double v, int decimales)
{
    const double r = Dinero::RedondearCifra(std::fabs(v), decimales);
    d.cero = r == 0;
    // Past 15 significant digits the printed value can fall on an exact half, which Qt's digits
    // round up and to_chars rounds to even: those few keep Qt's digits.
    static constexpr double limite[] = {1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9, 1e8, 1e7, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1e0};
    const bool corto = decimales >= 0 && decimales <= 15 && r < limite[decimales];
    const auto res = corto ? std::to_chars(d.buf, d.buf + sizeof d.buf, r, std::chars_format::fixed, decimales)
                           : std::to_chars_result{d.buf, std::errc::value_too_large};
    int n = 0;
    if (res.ec == std::errc()) {
        n = int(res.ptr - d.buf);
        d.inicio = d.buf;
    } else {
        d.grande = QByteArray::number(r, 'f', decimales);
        n = int(d.grande.size());
        d.inicio = d.grande.constData();
    }
    int punto = 0;
    while (punto < n && d.inicio[punto] != '.')
        ++punto;
    d.entero = punto;
    d.fraccion = punto < n ? n - punto - 1 : 0;
}

void agregarEntero(QString& r, const Digitos& d, bool agrupado)
{
    for (int i = 0; i < d.entero; ++i) {
        if (agrupado && i > 0 && (d.entero - i) % 3 == 0)
            r += QLatin1Char('.');
        r += QLatin1Char(d.inicio[i]);
    }
}

QString conDecimales(double v, int decimales, bool agrupado, QLatin1Char sufijo = QLatin1Char('\0'))
{
    Digitos d;
    escribir(d, v, decimales);
    QString r;
    r.reserve(d.entero + d.entero / 3 + d.fraccion + 3);
    if (v < 0 && !d.cero)
        r += QLatin1Char('-');
    agregarEntero(r, d, agrupado);
    if (decimales > 0) {
        r += QLatin1Char(',');
        r += QLatin1StringView(d.inicio + d.entero + 1, d.fraccion);
    }
    if (sufijo.unicode() != 0)
        r += sufijo;
    return r;
}

bool es(QStringView f, const char* nombre)
{
    return f.compare(QLatin1StringView(nombre), Qt::CaseInsensitive) == 0;
}

bool esDigitoDePatron(QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('0'); }

} // namespace formato_valor

QString FormatoValor(double v, const QString& formato)
{
    using namespace formato_valor;
    const QStringView f = QStringView(formato).trimmed();
    if (f.isEmpty())
        return TextoNumero(v);
    if (f[0].isLetter()) {
        if (es(f, "Standard"))
            return conDecimales(v, 2, true);
        if (es(f, "Fixed"))
            return conDecimales(v, 2, false);
        if (es(f, "Currency"))
            return FormatoMonedaSimbolo(v, 2);
        if (es(f, "Percent"))
            return conDecimales(v * 100, 2, false, QLatin1Char('%'));
        if (es(f, "Scientific")) {
            QString s = QString::number(v, 'E', 2);   // 1.23E+04
            s.replace(QLatin1Char('.'), QLatin1Char(','));
            return s;
        }
    }
    // digit patterns: "#" an optional digit, "0" a digit always shown, "," grouping, "." decimals
    qsizetype primero = 0, ultimo = f.size() - 1;
    while (primero < f.size() && !esDigitoDePatron(f[primero]))
        ++primero;
    if (primero == f.size())
        return TextoNumero(v);
    while (!esDigitoDePatron(f[ultimo]))
        --ultimo;
    int decimales = 0, minimoDecimales = 0;
    bool agrupado = false, cerosEnteros = false, enDecimales = false;
    for (qsizetype i = primero; i <= ultimo; ++i) {
        const QChar c = f[i];
        if (enDecimales) {
            if (esDigitoDePatron(c))
                ++decimales;
            if (c == QLatin1Char('0'))
                ++minimoDecimales;
        } else if (c == QLatin1Char('.')) {
            enDecimales = true;
        } else if (c == QLatin1Char(',')) {
            agrupado = true;
        } else if (c == QLatin1Char('0')) {
            cerosEnteros = true;
        }
    }
    Digitos d;
    escribir(d, v, decimales);
    // "#" shows no lone zero
    const bool sinEntero = !cerosEnteros && d.entero == 1 && d.inicio[0] == '0';
    int fraccion = d.fraccion;
    const char* dec = d.inicio + d.entero + 1;
    while (fraccion > minimoDecimales && dec[fraccion - 1] == '0')
        --fraccion;
    const bool vacio = sinEntero && fraccion == 0;
    const QStringView antes = f.left(primero), despues = f.mid(ultimo + 1);
    QString r;
    r.reserve(antes.size() + d.entero + d.entero / 3 + fraccion + despues.size() + 2);
    if (v < 0 && !d.cero && !vacio)
        r += QLatin1Char('-');
    r += antes;
    if (!sinEntero)
        agregarEntero(r, d, agrupado);
    if (fraccion > 0) {
        r += QLatin1Char(',');
        r += QLatin1StringView(dec, fraccion);
    }
    r += despues;
    return r;
}
