#pragma once
#include "payment/CuentaPrePago.h"

#include <QDialog>

class BotonTactil;
class QDateEdit;
class QLabel;
class QLineEdit;
class xcKeypadMedio;

// "Cliente satelite": the prepaid account that pays the bill, looked up by document.
class frmPrePago : public QDialog {
    Q_OBJECT
public:
    frmPrePago(Dinero valorVenta, QWidget* parent = nullptr);

    CuentaPrePago cuenta;
    PrePagoElegido Resultado;

    void Buscar();
    void Aceptar();

    QLineEdit* txtIdCliente;
    QDateEdit* dtpFechaPago;
    QLabel* lblNombreCliente;
    QLabel* lblSaldoValor;
    QLabel* lblValor;
    QLabel* lblDiferencia;
    BotonTactil* cmdAceptar;
    BotonTactil* cmdCerrar;
    // Opens when the document box is touched: the document is typed by finger, "Enter" looks it up.
    xcKeypadMedio* tecladoDocumento;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostrar();
};
