#pragma once
#include "payment/EleccionesPago.h"

class QWidget;

// The payment's choices answered with the dialogs: the credit customer and the employee of the
// neighbours that are in place, the courtesy concepts and the prepaid account.
class EleccionesPagoPantalla : public EleccionesPago {
public:
    explicit EleccionesPagoPantalla(QWidget* padre) : m_padre(padre) {}
    CreditoElegido ClienteCredito() override;
    int Empleado(const QString& accesos) override;
    QString ConceptoCortesia() override;
    PrePagoElegido PrePago(Dinero valor) override;

private:
    QWidget* m_padre;
};
