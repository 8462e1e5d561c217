/*
 * Declares the prepaid top-up window. Every widget is a public member that the constructor
 * creates, and the single abono object serves both Grabar, which saves a top-up, and Consultar,
 * which reads one account.
 */
#pragma once
#include "payment/AbonoPrePago.h"

#include <QWidget>

class BotonTactil;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

// "Abono Prepago": top-ups of prepaid wristbands and loyalty cards, and one card's statement.
class frmRPrePago : public QWidget {
    Q_OBJECT
public:
    explicit frmRPrePago(QWidget* parent = nullptr);

    AbonoPrePago abono;

    QTabWidget* SSTab;
    QLineEdit* txtIdPrepago;
    QLineEdit* txtValor;
    QComboBox* cmbTipoPrepago;
    QComboBox* cmbEspecie;
    BotonTactil* cmdGrabar;
    QLineEdit* txtIdConsulta;
    QComboBox* cboTipoConsulta;
    BotonTactil* cmdConsultar;
    QTableWidget* fgrFacturasConsulta;
    QLabel* lblTotal;
    BotonTactil* cmdCerrar;

    void Grabar();
    void Consultar();
};
