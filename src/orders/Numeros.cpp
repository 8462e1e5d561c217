#include "orders/Numeros.h"
#include "data/Runtime.h"

#include <cmath>

namespace {

// A plain whole number ("0", "1500", "-3"), most of what the text columns hold, read without the
// general parser: the same value it gives. Nothing for any other text.
std::optional<double> enteroSimple(QStringView t)
{
    const bool negativo = !t.isEmpty() && t.front() == u'-';
    const qsizetype desde = negativo ? 1 : 0;
    if (t.size() == desde || t.size() - desde > 15)
        return std::nullopt;
    qlonglong x = 0;
    for (qsizetype i = desde; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        x = x * 10 + (c - u'0');
    }
    return negativo ? -double(x) : double(x);
}

} // namespace

std::optional<double> NumerosComanda::Leer(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    if (v.typeId() != QMetaType::QString && v.canConvert<double>()) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok)
            return d;
    }
    // A text is read where it lies; only one that is no plain whole number is copied.
    if (v.typeId() == QMetaType::QString) {
        const QStringView t = QStringView(*static_cast<const QString*>(v.constData())).trimmed();
        if (t.isEmpty())
            return std::nullopt;
        if (const auto n = enteroSimple(t))
            return n;
    }
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (const auto n = enteroSimple(t))
        return n;
    bool ok = false;
    const double d = t.toDouble(&ok);     // the form this store writes
    if (ok)
        return d;
    return NumeroDeTexto(t);
}

double NumerosComanda::LeerO(const QVariant& v, double siNo)
{
    return Leer(v).value_or(siNo);
}

double NumerosComanda::Mesa(const QString& idMesa)
{
    return LeerO(idMesa, 0);
}

QString NumerosComanda::Texto(double x)
{
    // Every line read and every payment written goes through here: trailing zeros are cut by
    // hand (a pattern built per call was most of the time of a settlement), and a whole amount,
    // most of them, is written as the whole number it is.
    if (std::abs(x) < 1e15 && x == std::trunc(x))
        return QString::number(qlonglong(x));
    QString t = QString::number(x, 'f', 10);
    if (!t.contains(QLatin1Char('.')))
        return t;   // "inf", "nan"
    qsizetype fin = t.size();
    while (t.at(fin - 1) == QLatin1Char('0'))
        --fin;
    if (t.at(fin - 1) == QLatin1Char('.'))
        --fin;
    t.truncate(fin);
    return t;
}
