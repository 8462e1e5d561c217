#include "data/FormatoValor.h"
#include "data/Runtime.h"

#include <QRegularExpression>
#include <cmath>

namespace formato_valor {

QString agrupar(const QString& entero)
{
    QString r;
    for (int i = 0; i < entero.size(); ++i) {
        if (i > 0 && (entero.size() - i) % 3 == 0)
            r += QLatin1Char('.');
        r += entero[i];
    }
    return r;
}

QString conDecimales(double v, int decimales, bool agrupado)
{
    const double r = RedondearPar(std::fabs(v), decimales);
    QString s = QString::number(r, 'f', decimales);
    QString entero = s.section(QLatin1Char('.'), 0, 0);
    const QString dec = s.section(QLatin1Char('.'), 1);
    if (agrupado)
        entero = agrupar(entero);
    return (v < 0 && r != 0 ? QStringLiteral("-") : QString()) + entero
           + (decimales > 0 ? QLatin1Char(',') + dec : QString());
}

} // namespace formato_valor

QString FormatoValor(double v, const QString& formato)
{
    const QString f = formato.trimmed();
    if (f.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return formato_valor::conDecimales(v, 2, true);
    if (f.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        return formato_valor::conDecimales(v, 2, false);
    if (f.compare(QLatin1String("Currency"), Qt::CaseInsensitive) == 0)
        return FormatoMonedaSimbolo(v, 2);
    if (f.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0)
        return formato_valor::conDecimales(v * 100, 2, false) + QLatin1Char('%');
    if (f.compare(QLatin1String("Scientific"), Qt::CaseInsensitive) == 0) {
        QString s = QString::number(v, 'E', 2);   // 1.23E+04
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    // digit patterns: "#" an optional digit, "0" a digit always shown, "," grouping, "." decimals
    const int primero = f.indexOf(QRegularExpression(QStringLiteral("[#0]")));
    if (primero < 0)
        return TextoNumero(v);
    const int ultimo = f.lastIndexOf(QRegularExpression(QStringLiteral("[#0]")));
    const QString antes = f.left(primero), despues = f.mid(ultimo + 1);
    const QString cuerpo = f.mid(primero, ultimo - primero + 1);
    const QString parteEntera = cuerpo.section(QLatin1Char('.'), 0, 0);
    const QString parteDecimal = cuerpo.contains(QLatin1Char('.')) ? cuerpo.section(QLatin1Char('.'), 1) : QString();
    const int decimales = int(parteDecimal.count(QLatin1Char('#')) + parteDecimal.count(QLatin1Char('0')));
    const bool agrupado = parteEntera.contains(QLatin1Char(','));
    const int cerosEnteros = int(parteEntera.count(QLatin1Char('0')));
    QString s = formato_valor::conDecimales(v, decimales, agrupado);
    const bool negativo = s.startsWith(QLatin1Char('-'));
    if (negativo)
        s.remove(0, 1);
    QString entero = s.section(QLatin1Char(','), 0, 0);
    QString dec = s.section(QLatin1Char(','), 1);
    QString digitos = entero;
    digitos.remove(QLatin1Char('.'));
    if (digitos == QLatin1String("0") && cerosEnteros == 0)
        entero.clear();   // "#" shows no lone zero
    const int minimoDecimales = int(parteDecimal.count(QLatin1Char('0')));
    while (dec.size() > minimoDecimales && dec.endsWith(QLatin1Char('0')))
        dec.chop(1);
    QString r = entero + (dec.isEmpty() ? QString() : QLatin1Char(',') + dec);
    return (negativo && !r.isEmpty() ? QStringLiteral("-") : QString()) + antes + r + despues;
}

