#include "orders/Numeros.h"
#include "data/Runtime.h"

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
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return std::nullopt;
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
    // hand (a pattern built per call was most of the time of a settlement).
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
