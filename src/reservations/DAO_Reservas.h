#pragma once
#include <QDate>
#include <QString>

// The reservations store RESERVAS: what the log-in screen and the order-line store need of it.
class DAO_Reservas {
public:
    // "Las Reservas para hoy son :" and one line per reservation of the working date.
    QString getDetalleHoy();
    QString getDetalleHoy(const QDate& fechaTrabajo);
    // Undoes the deposit of the reservation the invoice used: its deposit payment row, its
    // ledger entries back to pending, the reservation back to pending. Nothing when none.
    void ReversarReserva(int idFactura);
};
