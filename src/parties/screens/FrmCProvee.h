#pragma once
#include "parties/PagoCuentaTercero.h"

#include <QVector>
#include <QWidget>

class BtnGeneral;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Terceros": the pending account of one third party up to a cut-off date, settled at once in
// cash or by card by an entitled user; its statement and each entry's receipt print. The list
// of third parties' accounts opens it for the party touched.
class FrmCProvee : public QWidget {
    Q_OBJECT
public:
    explicit FrmCProvee(int idTercero, QWidget* parent = nullptr);

    QDateEdit* DTPickerFecha;
    QPushButton* CommandFiltarFecha;
    QTableWidget* msgDetalleCuenta;
    QLabel* lblTotal;
    BtnGeneral* cmdReiniciar;
    BtnGeneral* cmdImprimir;
    BtnGeneral* cmdPagar;
    QGroupBox* Frame3;
    QVector<QPushButton*> MatOp1;   // 0 "Efectivo", 1 "Tarjeta"
    QPushButton* Command6;

    const PagoCuentaTercero& cuenta() const { return m_cuenta; }

    void CargarCuentaTercero();
    // "Aceptar": the payment kinds and the confirmation. A date moved since the list was read
    // lists again first, so that what is confirmed is what is seen.
    void IniciarPago();
    void ElegirMedio(int indice);
    void PagarCuentaTercero();
    // A touch on a cell of the list (from 0).
    void TocarCelda(int fila, int columna);

private:
    PagoCuentaTercero m_cuenta;
};
