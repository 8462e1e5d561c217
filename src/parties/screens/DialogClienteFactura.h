#pragma once
#include "parties/ClienteFactura.h"
#include "parties/TerceroElegido.h"

#include <QDialog>

class BtnGeneral;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TextSearch;

// "Seleccion y Registro de Terceros": the customer of an invoice picked by document or name, or
// typed in, and registered as customer on accept; a party with branches chooses one. Callers read
// `cliente` after the modal show.
class DialogClienteFactura : public QDialog {
    Q_OBJECT
public:
    explicit DialogClienteFactura(QWidget* parent = nullptr);
    // Shows the dialog modal, its boxes holding what the caller had typed: the party accepted,
    // or nobody.
    static TerceroElegido Seleccionar(QWidget* padre, const TerceroElegido& escrito = {});
    // The name, phone and address already typed elsewhere, in their boxes (an empty one is left
    // as it is).
    void Escrito(const TerceroElegido& escrito);

    ClienteFactura cliente;

    TextSearch* TextDocumento;
    TextSearch* TextNombre;
    QLineEdit* TextDireccion;
    QLineEdit* TextCiudad;
    QLineEdit* TextTelefono;
    QPushButton* BtnAdSucursal;
    QGroupBox* Frame;
    QTableWidget* ListaSucursales;
    QGroupBox* ControlPanelXP;
    QLineEdit* TextNombreSucursal;
    QLineEdit* TextDirSucursal;
    TextSearch* TextUbicacion;
    QLineEdit* TextTelSucursal;
    QPushButton* BtnGrabarSucursal;
    BtnGeneral* OKButton;
    BtnGeneral* CancelButton;

    void Elegir(const QStringList& fila);
    void GrabarSucursal();
    void Aceptar();
    void Cancelar();

private:
    void mostrarTercero();
    QString m_codigoMunicipio;
};
