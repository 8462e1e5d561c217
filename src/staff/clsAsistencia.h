#pragma once
#include <QDate>
#include <QString>

// One row of the staff day book as the attendance views read it.
struct clsAsistencia {
    qint32 Accesos = 0;
    QString Nombre;
    QDate Fecha;
    QString Funcion;
    QString Entrada;    // "" when the row has none
    QString Salida;     // "" when the row has none
    QString detalle;
    QString dia;        // weekday name of Fecha: "Domingo" … "Sabado", no accents
    double Comision = 0;
    qint32 Acumula = 0;
    QString DiaSemana;
};
