/*
 * Turns a month picked from a list and a typed year into the first day of that month, telling the
 * person what is wrong and returning nothing when either is not valid, and writes a month's name
 * or its last day as Spanish text.
 */
#include "data/Periodo.h"
#include "data/Interlocutor.h"
#include "data/Utilidades.h"

#include <QRegularExpression>

namespace Periodo {

std::optional<QDate> Leer(int indiceMes, const QString& anioTexto)
{
    if (indiceMes < 0 || indiceMes > 11) {
        MsgInformacion(QStringLiteral("Seleccione un mes"));
        return std::nullopt;
    }
    static const QRegularExpression cuatroDigitos(QStringLiteral("^\\d{4}$"));
    const QString anio = anioTexto.trimmed();
    if (!cuatroDigitos.match(anio).hasMatch() || anio.toInt() < 1) {
        MsgInformacion(QStringLiteral("Escriba un año válido"));
        return std::nullopt;
    }
    return QDate(anio.toInt(), indiceMes + 1, 1);
}

QString Nombre(const QDate& mes)
{
    // The month list is counted from 0, so March (month 3) reads entry 2.
    return QStringLiteral("%1 de %2").arg(ListaMeses().value(mes.month() - 1)).arg(mes.year());
}

QString Cierre(const QDate& mes)
{
    return QStringLiteral("%1 de %2").arg(mes.daysInMonth()).arg(Nombre(mes));
}

}
