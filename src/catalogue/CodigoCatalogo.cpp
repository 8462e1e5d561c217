/*
 * Brings any incoming code value to the one stored form. Normalizar chooses by the variant's type:
 * whole numbers print as plain decimals, while text is trimmed and, when it is all digits, loses
 * its leading zeros. EsCodigo and Numero both normalise or test through soloDigitos, so they agree
 * with Normalizar on what counts as a code.
 */
#include "catalogue/CodigoCatalogo.h"

#include <cmath>

namespace CodigoCatalogo {

namespace {
// Only ASCII 0 to 9 count, and empty text is never digits.
bool soloDigitos(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
}

QString Normalizar(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Below 9e15 a whole double is exactly an integer, so 1234.0 gives "1234". Fractions and
        // larger values print with 17 significant digits, so 12.5 gives "12.5".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return QString::number(qlonglong(d));
        return QString::number(d, 'g', 17);
    }
    default:
        break;
    }
    const QString s = v.toString().trimmed();
    if (!soloDigitos(s))
        return s;
    int i = 0;
    // The scan stops before the last character, so "000" gives "0" and "0042" gives "42".
    while (i < s.size() - 1 && s.at(i) == QLatin1Char('0'))
        ++i;
    return s.mid(i);
}

bool EsCodigo(const QString& codigo)
{
    // Only the exact text "0" is excluded, so the result depends on the text having been
    // normalised first.
    return soloDigitos(codigo) && codigo != QLatin1String("0");
}

qlonglong Numero(const QString& codigo)
{
    // Normalising first makes " 0042 " give 42. A digit text too large for qlonglong fails
    // toLongLong and gives 0.
    const QString c = Normalizar(codigo);
    if (!soloDigitos(c))
        return 0;
    bool ok = false;
    const qlonglong n = c.toLongLong(&ok);
    return ok ? n : 0;
}

}
