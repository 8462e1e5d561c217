#pragma once
#include <QDate>
#include <QString>

// One row of the staff day book as the attendance views read it.
struct clsAsistencia {
    int Accesos = 0;          // 0 on a row made ahead, before its first log-in
    QString Nombre;
    QDate Fecha;
    QString Funcion;
    QString Entrada;          // "" when not clocked in
    QString Salida;           // "" while there was one log-in only
    QString detalle;
    QString dia;              // weekday name of Fecha
    double Comision = 0;
    int Acumula = 0;
    QString DiaSemana;
};
