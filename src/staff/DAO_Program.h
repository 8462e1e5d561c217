#pragma once
#include "staff/clsAsistencia.h"

#include <QDate>
#include <QTime>
#include <QVector>

// The staff day book Program: signing in is clocking in.
class DAO_Program {
public:
    // Records the signed-in user's entry (first log-in of the business date, with a welcome)
    // or exit (every later one) on the working date, or on the next day when the working date
    // has no rows or its attendance is already closed.
    void setIngreso();
    void setIngreso(const QDate& fechaTrabajo, const QTime& ahora);
    // The person's rows of the working date's month and year, by date.
    QVector<clsAsistencia> getAsistenciaIndividual(const QString& nombre);
    QVector<clsAsistencia> getAsistenciaIndividual(const QString& nombre, const QDate& fechaTrabajo);
    // "Domingo" (Sunday) to "Sabado"; "" for no date.
    static QString NombreDiaSemana(const QDate& fecha);
};
