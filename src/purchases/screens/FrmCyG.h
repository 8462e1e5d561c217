#pragma once
#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TextSearch;
class TextValidador;

// "Registro de Compras y Gastos" for expenses without supplier or invoice: a concept of the
// concept catalogue, a quantity, a value, a detail and cash or cheque; each saved line is a
// purchase and expense row of the open day. The concept's recent movements show beside it.
class FrmCyG : public QDialog {
    Q_OBJECT
public:
    explicit FrmCyG(QWidget* parent = nullptr);

    TextSearch* txtConcepto;
    TextValidador* txtCantidad;
    QLabel* lblCantidad;
    QLabel* lblMedida;
    TextValidador* txtValor;
    QLabel* lblValor;
    QLineEdit* TxtDetalle;
    QLabel* Label6;
    QGroupBox* frmMediosPago;
    QRadioButton* MatOp1[2];     // "Efectivo", "Cheque"
    FlexGridReport* msgHistorico;
    BtnGeneral* CmdGrabarSeguir;
    BtnGeneral* CmdGrabarSalir;
    BtnGeneral* CmdBorrarSeguir;
    BtnGeneral* CmdBorrarSalir;

    // The concept chosen from the list (its texts: code, name, account, unit).
    void ElegirConcepto(const QStringList& fila);
    // Checks and saves the line; true when it was stored.
    bool Grabar();
    // Back to waiting for a concept.
    void Limpiar();

private:
    void permitirGrabar(bool si);
    QString m_cuenta;
};
