#pragma once
#include "payment/CreditosVentas.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// "CONSULTA Y PAGO DE VENTAS A CREDITO": the bills customers still owe, registered between two
// dates; the bill of the entry touched, and its payment in full in cash or by card.
class frmCreditos : public QWidget {
    Q_OBJECT
public:
    explicit frmCreditos(QWidget* parent = nullptr);

    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* ButtonReporte;
    FlexGridReport* fgrCreditos;
    QLabel* lblConcepto;
    QLabel* lblAvisoCredito;   // shown while no means takes credit sales
    QTableWidget* msgDetalleFactura;
    QPushButton* cmdPagoEfectivo;
    QPushButton* cmdPagoTarjeta;
    BtnGeneral* cmdCerrar;

    void Consultar();
    // A touch on a data row of the list (from 1).
    void ElegirCredito(int fila);
    void Pagar(const QString& especie);
    const CreditosVentas::Credito& credito() const { return m_credito; }

private:
    CreditosVentas::Credito m_credito;
};
