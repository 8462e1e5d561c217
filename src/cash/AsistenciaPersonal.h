#pragma once
#include <QString>
#include <QVector>

// One line of the staff attendance list: the mark ("Si" present, "No" absent), the person and
// the note the cashier writes.
struct LineaAsistencia {
    QString Marca;
    QString Nombre;
    QString Notas;
};

// The attendance of the working date, confirmed before the final close: each person of the day's
// schedule marked by the clock-in rule (or by an earlier confirmation), corrected and justified
// by the cashier, and written back; the next date gets its open schedule row.
namespace AsistenciaPersonal {

// The clock-in rule: present when the person worked 8 hours or more (whole hours; an exit
// before 5 in the morning is after midnight), at a real place and with two accesses or more.
// A two-character confirmation stored earlier wins.
QString Marca(const QString& entrada, const QString& salida, const QString& lugar, int accesos, const QString& confirmacion);

// The persons of the working date's schedule (the day's goal row is not a person).
QVector<LineaAsistencia> Cargar();

// Writes marks and notes back (the confirming user's own row stamped with the time), closes the
// day's rows and makes sure the next date has a row. The number of absent persons whose note
// is shorter than 5 characters: 0 means the attendance is confirmed.
int Confirmar(const QVector<LineaAsistencia>& lineas);

}
