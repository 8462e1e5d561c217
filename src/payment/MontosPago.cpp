/*
 * Reads, rounds and compares money through whole minor units derived from the currency's decimals.
 * It also reformats an amount box while it is typed. Redondeado and Comparar both go through
 * Unidades, so doubles that differ only in binary residue compare equal once rounded.
 */
#include "payment/MontosPago.h"
#include "data/Runtime.h"
#include "orders/ReglasFactura.h"

#include <cmath>

namespace montos_pago {
double escala()
{
    // Ten to the currency's decimals: 1 with none, 100 with two.
    return std::pow(10.0, ReglasFactura::DecimalesMoneda());
}
}

namespace MontosPago {

Lectura Leer(const QString& texto)
{
    Lectura l;
    if (texto.trimmed().isEmpty()) {
        l.Vacia = true;
        l.Error = QStringLiteral("Escriba el valor recibido");
        return l;
    }
    const std::optional<double> n = NumeroDeTexto(texto);
    if (!n || !std::isfinite(*n)) {
        l.Error = QStringLiteral("El valor \"%1\" no es un número").arg(texto.trimmed());
        return l;
    }
    // Amounts from the maximum up are clamped before rounding. A value just below the maximum that
    // rounds up to it is also refused: with no decimals, 999999999999.6 becomes 1e12.
    const double v = *n >= MontoMaximo ? MontoMaximo : Redondeado(*n);
    if (v >= MontoMaximo) {
        l.Error = QStringLiteral("El valor %1 es demasiado grande").arg(texto.trimmed());
        return l;
    }
    // Tested after rounding, so with no decimals 0.4 reads as 0 and is refused.
    if (v <= 0) {
        l.Error = QStringLiteral("El valor debe ser mayor que cero");
        return l;
    }
    l.Valor = v;
    return l;
}

qint64 Unidades(double monto)
{
    // llround removes binary residue after scaling: with two decimals, 0.1 + 0.2 gives 30 units.
    return std::llround(ReglasFactura::RedondearMoneda(monto) * montos_pago::escala());
}

double DeUnidades(qint64 unidades)
{
    return double(unidades) / montos_pago::escala();
}

double Redondeado(double monto)
{
    return DeUnidades(Unidades(monto));
}

int Comparar(double a, double b)
{
    const qint64 ua = Unidades(a), ub = Unidades(b);
    return ua < ub ? -1 : ua > ub ? 1 : 0;
}

QString TextoEnEdicion(const QString& texto)
{
    QString entero, decimales;
    bool coma = false;
    // Only ASCII digits and commas count, so typed dots are dropped and regrouped. Digits after
    // any comma go to the decimals.
    for (QChar c : texto) {
        if (c == u',') {
            coma = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            (coma ? decimales : entero) += c;
        }
    }
    const int maxDecimales = ReglasFactura::DecimalesMoneda();
    // Leading zeros go, but a lone "0" stays.
    while (entero.size() > 1 && entero.startsWith(u'0'))
        entero.remove(0, 1);
    QString agrupado;
    for (qsizetype i = 0; i < entero.size(); ++i) {
        // A dot goes before each digit whose remaining count is a multiple of three: "1234567"
        // becomes "1.234.567".
        if (i > 0 && (entero.size() - i) % 3 == 0)
            agrupado += u'.';
        agrupado += entero.at(i);
    }
    // With no decimals the comma is dropped. Otherwise a bare ",5" becomes "0,5", and
    // "0012345,678" at two decimals becomes "12.345,67".
    if (coma && maxDecimales > 0)
        return (agrupado.isEmpty() ? QStringLiteral("0") : agrupado) + u',' + decimales.left(maxDecimales);
    return agrupado;
}

}
