#pragma once
#include "parties/FichasTerceros.h"

#include <QDialog>

class BtnGeneral;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class TextSearch;
class TextValidador;

// "Credito Cliente": names the customer of the account open on the order screen in the
// industrial mode. The order screen reads idCliente and Nombre once it closes.
class dlgClienteCreditoIndustrial : public QDialog {
    Q_OBJECT
public:
    explicit dlgClienteCreditoIndustrial(QWidget* parent = nullptr);

    // What the order screen reads back.
    double valorICA() const { return m_ficha.valorICA; }
    double valorRteFte() const { return m_ficha.valorRteFte; }
    double valorICAP() const { return m_ficha.valorICAP; }
    double valorRteFteP() const { return m_ficha.valorRteFteP; }
    int idCliente() const { return m_ficha.idCliente; }
    QString Nombre() const { return m_ficha.Nombre; }

    TextSearch* txtDocumento;
    TextSearch* txtNombre;
    QLineEdit* TextTelefono;
    QLineEdit* TextDireccion;
    QLineEdit* Text1;
    QCheckBox* chkComun;
    QGroupBox* frmImpuestos;
    TextValidador* txtRteFteP;
    TextValidador* txtIcaP;
    BtnGeneral* cmdAceptar;
    BtnGeneral* cmdCerrar;

    // A party chosen in either search box (its first value is the id).
    void Elegir(const QStringList& valores);
    void Aceptar();
    void Cerrar();

private:
    FichaClienteCredito m_ficha;
};
