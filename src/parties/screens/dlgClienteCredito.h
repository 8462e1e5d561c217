#pragma once
#include "parties/ClientesCuenta.h"

#include <QDialog>

class BtnGeneral;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TextSearch;

// "Credito Clientes": the third party a sale is charged to on credit, with the agreed payment
// date (or the one who recommended a bill). The payment control reads cliente().idTercero and
// fechaPago, the order screen the id and NombreCliente, once it closes.
class dlgClienteCredito : public QDialog {
    Q_OBJECT
public:
    explicit dlgClienteCredito(QWidget* parent = nullptr);

    const ClienteCredito& cliente() const { return m_cliente; }

    TextSearch* TextDocumento;
    TextSearch* TextNombre;
    QLineEdit* TextTelefono;
    QLineEdit* TextDireccion;
    QLabel* lblFechaPago;
    QDateEdit* dtpFechaPago;
    QComboBox* ComboMedioPago;
    BtnGeneral* OKButton;
    BtnGeneral* CancelButton;

    // A row chosen in either search box (its values, the id first).
    void Elegir(const QStringList& valores);
    void Aceptar();
    void Cancelar();

private:
    ClienteCredito m_cliente;
};
