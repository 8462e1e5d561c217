#pragma once
#include "parties/AbonosProveedores.h"

#include <QVector>
#include <QWidget>
#include <functional>

class BtnGeneral;
class FlexGridReport;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TextValidador;

// "CUENTAS PENDIENTES A PROVEEDORES": the suppliers owed for purchases on credit, the pending
// invoices of the one touched and the detail of the invoice touched; one instalment at a time,
// in cash or by card, and an invoice settled when it reaches zero.
class DialogCxPProveedores : public QWidget {
    Q_OBJECT
public:
    explicit DialogCxPProveedores(QWidget* parent = nullptr);

    // The printable workbook of a purchase invoice (invoice number, supplier's id): the
    // spreadsheet documents register it. Until they do, "Imprimir" says it is not available.
    using LibroFactura = std::function<void(const QString& factura, int idProveedor)>;
    static void RegistrarLibroFactura(LibroFactura imprimir);

    QTableWidget* msgCuentasProveedores;
    FlexGridReport* TablaFacturas;
    FlexGridReport* TablaDetalleFactura;
    QLabel* LabelNota;
    BtnGeneral* cmdRefrescar;
    BtnGeneral* cmdImprimir;
    BtnGeneral* cmdPagar;
    BtnGeneral* cmdCerrar;
    QGroupBox* FrmPago;
    QVector<QPushButton*> MatOp1;   // 0 "Efectivo", 1 "Tarjeta"
    TextValidador* txtAbono;
    QPushButton* cmdCerrarCuenta;

    const AbonosProveedores& abonos() const { return m_abonos; }

    void ReiniciarCuentasProveedores();
    void CargarCuentasProveedores();
    // Touches on rows (from 0) of the supplier list and of the invoice list.
    void ElegirProveedor(int fila);
    void ElegirFactura(int fila);
    void IniciarPago();
    void ElegirMedio(int indice);
    void RegistrarAbono();
    void ImprimirFactura();

private:
    AbonosProveedores m_abonos;
};
