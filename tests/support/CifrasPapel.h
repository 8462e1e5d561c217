#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The figures at the end of the first line of a printed paper that starts with a label (after
// the line that holds desde, when given), in their order: "1.234" is a thousand two hundred and
// thirty-four, "0,75" three quarters. Empty when no line has them.
inline QList<double> CifrasPapel(const QString& texto, const QString& etiqueta, const QString& desde = {})
{
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    qsizetype i = 0;
    if (!desde.isEmpty())
        while (i < lineas.size() && !lineas[i].contains(desde))
            ++i;
    for (; i < lineas.size(); ++i) {
        const QString l = lineas[i].trimmed();
        if (!l.startsWith(etiqueta))
            continue;
        QList<double> r;
        for (const QString& t : l.mid(etiqueta.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            const double v = QString(t).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok)
                return {};
            r << v;
        }
        if (!r.isEmpty())
            return r;
    }
    return {};
}
