#pragma once
#include "payment/ConsultaFacturas.h"

#include <QDialog>

class BotonTactil;
class QLabel;
class QLineEdit;
class QTableWidget;

// "Consulta Facturas": the open day's invoices listed, stepped through, shown in detail,
// reprinted, given a customer, turned into staff consumption or reversed.
class FrmCFacturas : public QDialog {
    Q_OBJECT
public:
    explicit FrmCFacturas(QWidget* parent = nullptr);

    ConsultaFacturas consulta;
    void Mostrar();
    void Lista();
    void SeleccionarFila(int fila);

    QTableWidget* msgListaFacturas;
    QLineEdit* Text3;
    BotonTactil *Command1, *Command2, *Command3, *Command4;
    QLabel* Label8;
    QLabel* Label1;
    QLabel *lblFactura, *lblFecha, *lblNMesa, *LbLTipoMesa, *lblNoHayRegistro, *lblBalanceInconsistente;
    QLabel *lblNombreCliente, *lblIdentificacionCliente;
    QTableWidget *msgProductosCuenta, *msgImpuestos, *msgDatosAdicionales;
    BotonTactil *cmdImprimir, *cmdImprimirRecibo, *cmdReversarPago, *cmdGastoPersonal, *bntGuardar, *btnCerrar, *cmdRelacion;
};
