#pragma once
#include "data/Dinero.h"
#include "orders/clsAcompanamientos.h"
#include "orders/clsComandas.h"

#include <QVector>
#include <QWidget>

// The payment control as the order screen hosts it: the screen hands it the account and hears
// when the payment ends, when the tip changes and when the account changed elsewhere. The payment subsystem gives the control.
class ControlPago : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void cargaMediosPago() = 0;
    // The account: its id, customer, recommender, discount (amount and percentage), the lines
    // when the control works from them (empty: from the stored account), their side dishes (the
    // control may replace them), the total and the tip.
    virtual void CargaCuenta(QString& Mesa, int& idTercero, int& idRecomendadoCuenta, Dinero valorDescuento, double porcentajeDescuento,
                             QVector<clsComandas>& pedidoOrigen, QVector<clsAcompanamientos>& adicionalesOrigen, Dinero valorCuentaOrigen,
                             Dinero valorPropinaOrigen) = 0;

signals:
    void Finalizar(bool& ok);
    void CambioPropina(const Dinero& propina);
    // Another terminal changed the account being paid: the host loads it again.
    void CuentaCambiada();
    // The payment stored the order's lines under this account (a counter sale's number): the
    // host's lines are no longer unsaved, even when the settlement is then refused.
    void LineasGrabadas(const QString& mesa);
};
