/*
 * Builds LIKE patterns from typed text, escaping wildcards through Literal so the text matches as
 * typed, and wraps a pattern marker in a LIKE clause with the same escape character.
 */
#include "data/Busqueda.h"

namespace Busqueda {

QString Literal(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 4);
    for (const QChar c : texto) {
        // Each "%", "_" or backslash gets the escape before it: "5%" becomes "5\%".
        if (c == Escape || c == u'%' || c == u'_')
            r += QChar(Escape);
        r += c;
    }
    return r;
}

QString Contiene(const QString& texto)
{
    return QLatin1Char('%') + Literal(texto) + QLatin1Char('%');
}

QString EmpiezaCon(const QString& texto)
{
    return Literal(texto) + QLatin1Char('%');
}

QString Palabras(const QString& texto)
{
    const QStringList palabras = texto.split(u' ', Qt::SkipEmptyParts);
    if (palabras.isEmpty())
        return QStringLiteral("%");
    QString r = QStringLiteral("%");
    for (const QString& p : palabras)
        r += Literal(p) + QLatin1Char('%');
    return r;
}

QString Condicion(const QStringList& campos, const QString& marca)
{
    const QString como = QStringLiteral(" LIKE ") + marca + QStringLiteral(" ESCAPE '\\'");
    if (campos.size() == 1)
        return campos.first() + como;
    QStringList partes;
    for (const QString& c : campos)
        partes << QStringLiteral("COALESCE(%1, '')").arg(c);
    return QStringLiteral("CAST(%1 AS CITEXT)").arg(partes.join(QStringLiteral(" || "))) + como;
}

} // namespace Busqueda
