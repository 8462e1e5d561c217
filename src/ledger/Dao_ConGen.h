#pragma once
#include "orders/RegistroComanda.h"
#include "orders/RegistroFactura.h"
#include <QString>
#include <QVector>

// The history ledger CONGEN of the closed days: one past invoice read back as the record the
// open day's invoices have. Invoice numbers are stored as text. A table id or a date left empty
// matches any.
class Dao_ConGen {
public:
    // The record of a past invoice; an empty mesa is filled in, for the caller too, with the
    // table of its first sale line. An invoice the history lacks gives lines and taxes with only
    // their blank element, one blank payment, waiter "NN" and no customer.
    RegistroFactura getResumenFacturaHistorico(int idFactura, QString& mesa, const QString& fecha);

    QString getMesaFacturaHistorico(int idFactura, const QString& fecha);
    QString getMeseroFacturaHistorico(int idFactura, const QString& fecha);
    int getPersonasFacturaHistorico(int idFactura, const QString& fecha);
    int getTerceroFacturaHistorico(int idFactura, const QString& fecha);
    double getCambioFacturaHistorico(int idFactura);
    double getPagoFacturaHistorico(int idFactura, const QString& mesa);
    QString getHoraFacturaHistorico(int idFactura, const QString& fecha);
    // Minutes from the first sale line to the last payment row (a payment after midnight counts
    // on the next day).
    int getPermanenciaFactura(int idFactura, const QString& mesa, const QString& fecha);
    double getDescuentoFactura(int idFactura, const QString& mesa, const QString& fecha);
    QVector<RegistroComanda> getLineasFacturaHistorico(int idFactura, const QString& mesa, const QString& fecha);
    QVector<RegistroImpuesto> getImpuestosFacturaHistorico(int idFactura, const QString& mesa);
    QVector<RegistroPago> getPagosFacturaHistorico(int idFactura, const QString& mesa, const QString& fecha);
};
