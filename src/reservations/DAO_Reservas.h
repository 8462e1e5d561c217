#pragma once
#include <QDate>
#include <QString>

// The reservations store RESERVAS: what the log-in screen shows of it.
class DAO_Reservas {
public:
    // "Las Reservas para hoy son :" and one line per reservation of the working date.
    QString getDetalleHoy();
    QString getDetalleHoy(const QDate& fechaTrabajo);
};
