#include "data/Dinero.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

// The decimal rounding every figure goes through, money or not.
namespace dinero_redondeo {

// A double as digits x 10^exponente, through its shortest decimal form that reads back as the
// same double: this is the decimal value the amount was typed or stored as.
struct Decimal {
    std::uint64_t digitos = 0;   // at most 17 significant digits
    int exponente = 0;
};

Decimal decimalMasCorto(double magnitud)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitud, std::chars_format::scientific);
    Decimal d;
    const char* p = buf;
    int fraccion = 0;
    bool trasPunto = false;
    for (; p != r.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            trasPunto = true;
            continue;
        }
        d.digitos = d.digitos * 10 + std::uint64_t(*p - '0');
        if (trasPunto)
            ++fraccion;
    }
    int exp10 = 0;
    if (p != r.ptr)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, exp10);
    d.exponente = exp10 - fraccion;
    return d;
}

double leer(std::uint64_t digitos, int exponente)
{
    // Digits and power both exact doubles: the one product or quotient, correctly rounded, is the
    // double the text reads as, with no text made.
    static constexpr double potencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digitos <= (std::uint64_t(1) << 53) && exponente >= -22 && exponente <= 22)
        return exponente >= 0 ? double(digitos) * potencias[exponente] : double(digitos) / potencias[-exponente];
    char buf[48];
    const int n = std::snprintf(buf, sizeof buf, "%llue%d", static_cast<unsigned long long>(digitos), exponente);
    double v = 0;
    std::from_chars(buf, buf + n, v);
    return v;
}

constexpr std::uint64_t potencia10(int k)
{
    std::uint64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// Drops the last k digits (k >= 1); a half goes to the even neighbour or away from zero.
std::uint64_t quitarDigitos(std::uint64_t digitos, int k, bool par)
{
    if (k > 18)
        return 0;   // below a tenth of the last kept digit: nothing to round up
    const std::uint64_t div = potencia10(k);
    const std::uint64_t q = digitos / div, resto = digitos % div, mitad = div / 2;
    if (resto > mitad || (resto == mitad && (!par || q % 2 == 1)))
        return q + 1;
    return q;
}

// Digits far past the ones kept that only carry the noise of an arithmetic step (234.555 computed
// as 234.55500000000004) are dropped when the shorter value is within two units of the double's
// last place: the amount such a product stands for is the short one.
constexpr int digitosDeRuido = 6;

double redondear(double x, int decimales, bool par)
{
    if (!std::isfinite(x) || x == 0)
        return x == 0 ? 0.0 : x;
    const double m = std::fabs(x);
    // A whole amount below 2^53, as most are, is its own shortest form: nothing to round.
    if (decimales >= 0 && m < 9007199254740992.0 && m == std::trunc(m))
        return x;
    // Nor is an amount of whole centavos, as stored figures are: its centavos, k, read back as it
    // (at most 15 digits, no other decimal that short does), are its shortest form.
    if (decimales >= 0 && m < 1e13) {
        const double k = std::nearbyint(m * 100);
        if (k / 100 == m) {
            if (decimales >= 2)
                return x;
            const std::uint64_t q = quitarDigitos(std::uint64_t(k), 2 - decimales, par);
            if (q == 0)
                return 0.0;
            const double r = leer(q, -decimales);
            return x < 0 ? -r : r;
        }
    }
    Decimal d = decimalMasCorto(m);
    const int limpio = -(decimales + digitosDeRuido);
    if (d.exponente < limpio) {
        const std::uint64_t corto = quitarDigitos(d.digitos, limpio - d.exponente, false);
        const double ulp = std::nextafter(m, HUGE_VAL) - m;
        if (std::fabs(leer(corto, limpio) - m) <= 2 * ulp)
            d = {corto, limpio};
    }
    if (d.exponente >= -decimales)
        return x;   // already within the decimals asked for
    const std::uint64_t q = quitarDigitos(d.digitos, -decimales - d.exponente, par);
    if (q == 0)
        return 0.0;   // never "-0"
    const double r = leer(q, -decimales);
    return x < 0 ? -r : r;
}
} // namespace dinero_redondeo

namespace {

constexpr qint64 TopeCentavos = 9'000'000'000'000'000'000LL / 100;   // far past any amount kept

// n / d (d > 0) rounded as asked.
qint64 dividir(qint64 n, qint64 d, Dinero::Redondeo r)
{
    const bool negativo = n < 0;
    const qint64 a = negativo ? -n : n;
    qint64 q = a / d;
    const qint64 resto = a % d;
    if (resto != 0) {
        switch (r) {
        case Dinero::Redondeo::Truncar:
            break;
        case Dinero::Redondeo::Arriba:
            ++q;
            break;
        case Dinero::Redondeo::MitadArriba:
            if (2 * resto >= d)
                ++q;
            break;
        case Dinero::Redondeo::MitadPar:
            if (2 * resto > d || (2 * resto == d && q % 2 == 1))
                ++q;
            break;
        }
    }
    return negativo ? -q : q;
}

qint64 potencia10(int k)
{
    qint64 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}


}

int Dinero::Decimales()
{
    return ajustes().facturaDatos.FacturacionDecimales ? 2 : 0;
}

Dinero Dinero::DeValor(double valor, Redondeo r)
{
    return DeValor(valor, Decimales(), r);
}

Dinero Dinero::DeValor(double valor, int decimales, Redondeo r)
{
    if (!std::isfinite(valor))
        return {};
    decimales = qBound(0, decimales, 2);
    const double escala = double(potencia10(decimales));
    const double tope = double(TopeCentavos) / double(decimalesAMultiplo(decimales));
    const double unidades = std::clamp(std::nearbyint(RedondearCifra(valor, decimales, r) * escala), -tope, tope);
    return Dinero(qint64(unidades) * decimalesAMultiplo(decimales));
}

double Dinero::RedondearCifra(double x, int decimales, Redondeo r)
{
    switch (r) {
    case Redondeo::MitadPar:
        return dinero_redondeo::redondear(x, decimales, true);
    case Redondeo::MitadArriba:
        break;
    case Redondeo::Truncar:
    case Redondeo::Arriba: {
        if (!std::isfinite(x))
            return x;
        // The decimal value the double stands for, then the cut: 0,29 is 29 centavos, not 28.
        const double escala = std::pow(10.0, decimales);
        double u = dinero_redondeo::redondear(x, decimales + 6, true) * escala;
        const double cerca = std::nearbyint(u);
        if (std::fabs(u - cerca) < 1e-6)
            u = cerca;
        u = r == Redondeo::Truncar ? std::trunc(u) : (u < 0 ? std::floor(u) : std::ceil(u));
        return u == 0 ? 0.0 : u / escala;
    }
    }
    return dinero_redondeo::redondear(x, decimales, false);
}

Dinero Dinero::RedondeoValores(double monto)
{
    return RedondeoValores(monto, ajustes().propinas.RedondearValores);
}

Dinero Dinero::RedondeoValores(double monto, bool aCincuenta)
{
    if (!aCincuenta)
        return DeValor(monto, 0, Redondeo::MitadPar);
    // The hundreds, and 50 more when the rest reaches 50; below zero only the hundreds.
    const Dinero pesos = DeValor(monto, 0, Redondeo::Truncar);
    return pesos.RedondeadoA(pesos.EsNegativo() ? 10000 : 5000, Redondeo::Truncar);
}

Dinero Dinero::DeCampo(const QVariant& v)
{
    // A figure column's value, most of those read, is taken as it is.
    if (v.typeId() == QMetaType::Double)
        return DeValor(*static_cast<const double*>(v.constData()), 2, Redondeo::MitadPar);
    if (v.isNull() || !v.isValid())
        return {};
    return DeValor(ValorNumerico(v), 2, Redondeo::MitadPar);
}

std::optional<Dinero> Dinero::DeTexto(const QString& texto, Redondeo r)
{
    const std::optional<double> n = NumeroDeTexto(texto);
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    return DeValor(*n, r);
}

Dinero Dinero::RedondeadoA(qint64 multiploCentavos, Redondeo r) const
{
    if (multiploCentavos <= 1)
        return *this;
    return Dinero(dividir(m_c, multiploCentavos, r) * multiploCentavos);
}

Dinero Dinero::Por(double factor, Redondeo r) const
{
    return DeValor(Valor() * factor, r);
}

QVector<Dinero> Dinero::Repartir(const QVector<double>& pesos) const
{
    const qsizetype n = pesos.size();
    QVector<Dinero> partes(n);
    if (n == 0)
        return partes;
    // Whole units of the currency when the amount is one, centavos otherwise.
    qint64 multiplo = decimalesAMultiplo(Decimales());
    if (m_c % multiplo != 0)
        multiplo = 1;
    const bool negativo = m_c < 0;
    const qint64 total = (negativo ? -m_c : m_c) / multiplo;
    double suma = 0;
    for (double p : pesos)
        suma += (std::isfinite(p) && p > 0) ? p : 0;
    QVector<qint64> unidades(n);
    QVector<double> restos(n);
    qint64 asignado = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double p = (std::isfinite(pesos[i]) && pesos[i] > 0) ? pesos[i] : 0;
        const double exacto = suma > 0 ? double(total) * (p / suma) : double(total) / double(n);
        unidades[i] = qint64(std::floor(exacto));
        restos[i] = exacto - double(unidades[i]);
        asignado += unidades[i];
    }
    // The leftover units go to the largest remainders, the first one on a tie.
    for (qint64 falta = total - asignado; falta > 0; --falta) {
        qsizetype mejor = 0;
        for (qsizetype i = 1; i < n; ++i)
            if (restos[i] > restos[mejor])
                mejor = i;
        ++unidades[mejor];
        restos[mejor] = -1;
    }
    for (qsizetype i = 0; i < n; ++i)
        partes[i] = Dinero((negativo ? -unidades[i] : unidades[i]) * multiplo);
    return partes;
}

QString Dinero::Texto(int decimales) const
{
    decimales = qBound(0, decimales, 2);
    const qint64 c = RedondeadoA(decimalesAMultiplo(decimales), Redondeo::MitadPar).m_c;
    const qint64 a = c < 0 ? -c : c;
    // Written from the right into a buffer: a register shows one a row, and this makes one text.
    char16_t buf[40];
    char16_t* const fin = buf + std::size(buf);
    char16_t* p = fin;
    if (decimales > 0) {
        qint64 fraccion = (a % 100) / (decimales == 1 ? 10 : 1);
        for (int i = 0; i < decimales; ++i, fraccion /= 10)
            *--p = char16_t(u'0' + fraccion % 10);
        *--p = u',';
    }
    qint64 entero = a / 100;
    for (int n = 0; n == 0 || entero > 0; ++n, entero /= 10) {
        if (n > 0 && n % 3 == 0)
            *--p = u'.';
        *--p = char16_t(u'0' + entero % 10);
    }
    if (c < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), fin - p);
}

QString Dinero::TextoSimbolo(int decimales) const
{
    decimales = qBound(0, decimales, 2);
    return FormatoMonedaSimbolo(RedondeadoA(decimalesAMultiplo(decimales), Redondeo::MitadPar).Valor(), decimales);
}

LecturaDinero Dinero::Leer(const QString& texto)
{
    LecturaDinero l;
    if (texto.trimmed().isEmpty()) {
        l.Vacia = true;
        l.Error = QStringLiteral("Escriba el valor recibido");
        return l;
    }
    // The one rule for an amount a person types, whatever box it is typed in.
    const LecturaNumero n = LeerNumero(texto, ClaseNumero::Monto);
    if (!n) {
        l.Error = n.falta;
        return l;
    }
    // A fraction of a centavo, or of a peso when the currency has no decimals, is no payment.
    const Dinero v = DeValor(*n.valor);
    if (v <= Dinero()) {
        l.Error = FaltaNumero(0, ClaseNumero::Monto);
        return l;
    }
    l.Valor = v;
    return l;
}

QString Dinero::TextoEnEdicion(const QString& texto)
{
    QString entero, decimales;
    bool coma = false;
    for (QChar c : texto) {
        if (c == u',')
            coma = true;
        else if (c.isDigit() && c.unicode() < 128)
            (coma ? decimales : entero) += c;
    }
    while (entero.size() > 1 && entero.startsWith(u'0'))
        entero.remove(0, 1);
    QString t;
    for (qsizetype i = 0; i < entero.size(); ++i) {
        if (i > 0 && (entero.size() - i) % 3 == 0)
            t += u'.';
        t += entero.at(i);
    }
    const int maxDecimales = Decimales();
    if (coma && maxDecimales > 0)
        return (t.isEmpty() ? QStringLiteral("0") : t) + u',' + decimales.left(maxDecimales);
    return t;
}
