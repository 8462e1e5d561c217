/*
 * Computes the individual attendance view's data: the Monday-first calendar, month navigation,
 * worked time on the business day's clock, and per-person rows read through DAO_Program or
 * straight from Program.
 */
#include "staff/AsistenciaIndividual.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "staff/DAO_Program.h"
#include "staff/MetasDiarias.h"

#include <cstdlib>
#include <optional>

namespace AsistenciaIndividual {

QVector<CeldaDia> Calendario(const QDate& fecha)
{
    QVector<CeldaDia> r;
    // An invalid date gives no cells.
    if (!fecha.isValid())
        return r;
    const QDate primero(fecha.year(), fecha.month(), 1);
    // dayOfWeek is 1 for Monday and 7 for Sunday, so columns run 0..6. A month starting on a
    // Wednesday puts day 1 in column 2; day 5 lands in column 6 and day 6 opens row 1.
    int fila = 0, columna = primero.dayOfWeek() - 1;   // Monday first
    for (int d = 1; d <= primero.daysInMonth(); ++d) {
        r << CeldaDia{d, fila, columna};
        if (columna == 6) {
            columna = 0;
            ++fila;
        } else {
            ++columna;
        }
    }
    return r;
}

QString TituloMes(const QDate& fecha)
{
    // An invalid date gives month 0, and value(-1) yields an empty name.
    return ListaMeses().value(fecha.month() - 1) + QStringLiteral("   ") + QString::number(fecha.year());
}

QDate MesAnterior(const QDate& fecha)
{
    // Stepping back by the day number always lands on the previous month's last day; the 15th of
    // March becomes the 28th or 29th of February.
    return fecha.addDays(-fecha.day());
}

QDate MesSiguiente(const QDate& fecha)
{
    // Going from the 1st avoids addMonths clamping: from the 31st of January it gives the 1st of
    // February, not the 28th.
    return QDate(fecha.year(), fecha.month(), 1).addMonths(1);
}

namespace {

struct HoraMinuto {
    int hora = 0;
    int minuto = 0;
};

std::optional<HoraMinuto> horaJornada(const QString& texto)
{
    // An empty result means the text is not a time. Seconds are ignored.
    const QString h = HoraCompleta(texto);
    if (h.isEmpty())
        return std::nullopt;
    HoraMinuto r{h.section(QLatin1Char(':'), 0, 0).toInt(), h.section(QLatin1Char(':'), 1, 1).toInt()};
    // Work past midnight belongs to the business day, which turns at 05:00.
    if (r.hora < 5)
        r.hora += 24;
    return r;
}

} // namespace

QString CalcularTiempoTrabajado(const QString& entrada, const QString& salida)
{
    const auto e = horaJornada(entrada), s = horaJornada(salida);
    if (!e || !s)
        return QStringLiteral("---");
    // Counted in minutes, so that an exit before the entry reads as the time it falls short.
    const int total = (s->hora * 60 + s->minuto) - (e->hora * 60 + e->minuto);
    const int magnitud = std::abs(total);
    return QStringLiteral("%1%2:%3").arg(total < 0 ? QStringLiteral("-") : QString()).arg(magnitud / 60).arg(magnitud % 60, 2, 10, QLatin1Char('0'));
}

QSet<int> DiasProgramados(const QString& nombre, int anio, int mes)
{
    QSet<int> r;
    // Several rows on one date count as one day.
    for (const clsAsistencia& a : DAO_Program().getAsistenciaIndividual(nombre, mes, anio))
        r.insert(a.Fecha.day());
    return r;
}

Recordset PersonasDelDia(const QDate& fecha)
{
    // The date's goal row shares the table but is nobody.
    return ConnAdmin->Query(QStringLiteral("SELECT Nombre AS nombre, Funcion AS funcion FROM Program WHERE Fecha = ? AND Nombre <> ? "
                                           "ORDER BY Nombre"),
                            {fecha, QString::fromUtf8(MetasDiarias::NombreMeta)});
}

QVector<FilaAsistencia> AsistenciaMes(const QString& nombre, int anio, int mes)
{
    QVector<FilaAsistencia> r;
    // Rows arrive in date order from the query, so the result is oldest first.
    for (const clsAsistencia& a : DAO_Program().getAsistenciaIndividual(nombre, mes, anio))
        r << FilaAsistencia{a.Fecha, a.Entrada, a.Salida, CalcularTiempoTrabajado(a.Entrada, a.Salida)};
    return r;
}

}
