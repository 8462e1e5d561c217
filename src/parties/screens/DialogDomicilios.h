#pragma once
#include "parties/ClienteDomicilio.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QPushButton;
class TextSearch;
class TextValidador;

// "Registro de Clientes con Domicilios": finds the customer of a home delivery by telephone
// or by name, shows what it usually orders, and registers or corrects it. The order screen
// reads idCliente() and the three boxes once it is accepted.
class DialogDomicilios : public QDialog {
    Q_OBJECT
public:
    explicit DialogDomicilios(QWidget* parent = nullptr);

    int idCliente() const { return m_cliente.idCliente; }

    TextSearch* txtTelefono;
    TextSearch* txtNombre;
    TextValidador* txtDireccion;
    FlexGridReport* fgrPreferencias;
    QPushButton* ImageSelectCliente;
    BtnGeneral* CommandCargarRegistro;
    BtnGeneral* cmdSalir;

    void Reiniciar();
    // A row chosen in the telephone box or in the name box (its values, the id first).
    void Elegir(const QStringList& valores, bool porTelefono);
    // The third party chosen or registered in the selection dialog.
    void ElegirRegistrado(int idTercero, const QString& nombre, const QString& telefono, const QString& direccion);
    void Aceptar();

private:
    void cargarPreferencias();
    ClienteDomicilio m_cliente;
};
