#pragma once
#include "data/Recordset.h"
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

    // The staff confirmed on the working date: idTercero, usuario, cargo. A failure is shown
    // ("Error Program Lista Confirmados") and gives no result.
    Recordset listaConfirmados();
    // Nombre, Funcion of the rows of a date. A failure is shown ("Error Program Lista ").
    Recordset ListaProgramados(const QDate& fecha);
    // The person's rows of the working date's month of that year, by date.
    QVector<clsAsistencia> getAsistenciaIndividual(const QString& nombre);
    QVector<clsAsistencia> getAsistenciaIndividual(const QString& nombre, int mes, int anio);
    // FECHA, NOMBRE, entry, exit and the time worked of the rows of the range, by date and name.
    Recordset getAllRs(const QDate& desde, const QDate& hasta);

    // "Domingo" (Sunday) to "Sabado", without accents; "" for no date.
    static QString NombreDiaSemana(const QDate& fecha);
};
