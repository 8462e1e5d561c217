#pragma once
#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

// The attendance that a party's account statement shows. The staff subsystem keeps the day book,
// sits above this one and puts its reader here once, at start-up, from the program's one list of
// registrations (Enlaces::Poner); a slot used while empty stops the program (Enlaces::Usar).
struct AsistenciaTerceros {
    // One day of the day book as the statement lists it.
    struct Dia {
        QDate Fecha;
        QString Entrada;   // "" when not clocked in
        QString Salida;    // "" while there was one log-in only
        int Accesos = 0;
    };
    // The days of the person of that name in the month and year, by date.
    std::function<QVector<Dia>(const QString& nombre, int mes, int anio)> DiasDelMes;

    static AsistenciaTerceros& Instancia();
};
