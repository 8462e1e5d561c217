#pragma once
#include <QDate>
#include <QString>

// The ledger of accounts with third parties: what the order-line store needs of it.
class DAO_CxPg {
public:
    // Settles the deposit entry of a reservation with the means "Tarjeta"; nothing when none.
    void cerrarAbonoReserva(int idReserva);
    // Settles one entry: "Cancelado", paid today with the given means.
    void setCerrarRegistro(qlonglong idComanda, const QString& especie);
    // Queues for deletion and deletes the credit entries of an invoice of the working day.
    void EliminarVenta(int idFactura, int idEmpleado);
    // Payment due date of a credit invoice ("" when none).
    QString getFechaLimitePago(int idFactura, const QDate& fecha);
};
