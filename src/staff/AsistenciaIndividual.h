#pragma once
#include "data/Recordset.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QVector>

// What the individual attendance view computes: the month calendar laid out Monday first, the
// person's scheduled days, who is on a day, and the month's entries with the time worked.
namespace AsistenciaIndividual {

// One day cell of the calendar: its week row (0 the first) and its column (0 Monday .. 6 Sunday).
struct CeldaDia {
    int dia = 0;
    int fila = 0;
    int columna = 0;
};

// The days of the month of the date, in order.
QVector<CeldaDia> Calendario(const QDate& fecha);
// "Marzo   2025": the month's name, three blanks and the year.
QString TituloMes(const QDate& fecha);
// The last day of the previous month; the first day of the next one.
QDate MesAnterior(const QDate& fecha);
QDate MesSiguiente(const QDate& fecha);

// Time between entry and exit as "H:mm", on the business day's clock (an hour before 05:00
// counts 24 more); "---" unless both are times.
QString CalcularTiempoTrabajado(const QString& entrada, const QString& salida);

// The days of that month and year on which the person has a row.
QSet<int> DiasProgramados(const QString& nombre, int anio, int mes);
// nombre, funcion of everyone with a row on the date (the goal row is no one).
Recordset PersonasDelDia(const QDate& fecha);

struct FilaAsistencia {
    QDate fecha;
    QString entrada;
    QString salida;
    QString tiempo;
};
// The person's rows of that month and year, oldest first.
QVector<FilaAsistencia> AsistenciaMes(const QString& nombre, int anio, int mes);

}
