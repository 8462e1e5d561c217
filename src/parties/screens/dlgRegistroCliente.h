#pragma once
#include "parties/FichasTerceros.h"

#include <QDialog>

class BtnGeneral;
class QLineEdit;
class TextSearch;
class QLabel;
class TextValidador;

// "Registro Cliente": creates, edits or deletes a customer. The opener sets idTerceroEdicion
// (0 for a new one) and shows it modally, then reloads its list.
class dlgRegistroCliente : public QDialog {
    Q_OBJECT
public:
    explicit dlgRegistroCliente(QWidget* parent = nullptr);

    int idTerceroEdicion = 0;

    TextSearch* TextNombre;
    TextSearch* TextDocumento;
    QLineEdit* TextTelefono1;
    QLineEdit* TextTelefono2;
    QLineEdit* TextDireccion;
    QLineEdit* TextMail;
    TextValidador* txtCupo;
    QLabel* lblCupo;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdEliminar;
    BtnGeneral* cmdSalir;

    void Cargar();
    void Grabar();
    void Eliminar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    FichaCliente m_ficha;
};
