#pragma once
#include "payment/HistoricoFacturas.h"

#include <QWidget>

class BotonTactil;
class QDateEdit;
class QLabel;
class QLayout;
class QLineEdit;
class QTableWidget;

// "Historico de Facturacion": the invoices of closed days by date range, stepped through,
// found by number, shown, reprinted one by one or all, and given a customer.
class DialogHistoricoFacturas : public QWidget {
    Q_OBJECT
public:
    explicit DialogHistoricoFacturas(QWidget* parent = nullptr);

    HistoricoFacturas historico;
    void Consultar();
    void Mostrar();

    QDateEdit *dtpFechaInicial, *dtpFechaFinal;
    BotonTactil *cmdConsultar, *cmdImprimirTodos, *cmdExportar, *CommandImprimir, *bntGuardar;
    BotonTactil *Command1, *Command2, *Command3, *Command4;
    BotonTactil* cmdSalir = nullptr;
    QLabel *lblFechaSeleccionada, *lblDesdeHasta, *lblNFactura, *lblNMesa, *lblFecha, *lblHora, *lblNombreCliente, *lblIdentificacionCliente;
    QLineEdit* txtBuscaFactura;
    QTableWidget *mfgFacturas, *msgListaProductos, *msgMediosPago, *msgImpuestos, *msgDetalles;

private:
    void lista();
    // The list's columns as wide as their cells and their header's longest word.
    void anchos();
    QLayout* m_detalle = nullptr;
    // The detail's grids one below the other, each as high as its rows.
    void apilar();
};
