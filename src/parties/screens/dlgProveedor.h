#pragma once
#include "parties/FichasTerceros.h"

#include <QDialog>

class BtnGeneral;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TextSearch;
class TextValidador;

// "Proveedor": creates, edits or deletes a supplier. The opener sets idTerceroEdicion (0 for a
// new one) and shows it modally, then reloads its list.
class dlgProveedor : public QDialog {
    Q_OBJECT
public:
    explicit dlgProveedor(QWidget* parent = nullptr);

    int idTerceroEdicion = 0;

    TextSearch* txtsNombre;
    TextSearch* txtsDocumento;
    QLineEdit* TextTelefono1;
    QLineEdit* TextTelefono2;
    QLineEdit* TextDireccion;
    QLineEdit* TextMail;
    QLineEdit* TextNRepresentante;
    QLineEdit* TextCiudad;
    QComboBox* cboPersona;
    QComboBox* cboRegimen;
    QCheckBox* chkGranContribiyente;
    QCheckBox* chkAutorretenedor;
    QGroupBox* frmImpuestos;
    TextValidador* txtRteFteP;
    TextValidador* txtIcaP;
    BtnGeneral* cmdAceptar;
    BtnGeneral* CommandButton;
    BtnGeneral* cmdEliminar;

    // What the form does as it loads, on its own record of idTerceroEdicion.
    void Cargar();
    // The party chosen in the name box.
    void ElegirNombre(const QStringList& valores);
    void Aceptar();
    void Eliminar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    FichaProveedor m_ficha;
    void mostrar(const DatosProveedor& d);
    DatosProveedor leer() const;
};
