#pragma once
#include "parties/ClientesCuenta.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLineEdit;
class TextSearch;

// "Asignacion de Cliente": names the customer of a table's account, found by document or by
// name or typed new, with what it has consumed, its billed amount and its visits. The order
// screen reads the customer from asignacion() once it is accepted.
class dlgAsignarCliene : public QDialog {
    Q_OBJECT
public:
    explicit dlgAsignarCliene(QWidget* parent = nullptr);

    const AsignacionCliente& asignacion() const { return m_asignacion; }

    TextSearch* txtDocumento;
    TextSearch* txtNombre;
    QLineEdit* txtTelefono;
    QLineEdit* txtMovil;
    QLineEdit* txtEmail;
    QLineEdit* txtProfesion;
    QDateEdit* dtpFechaNacimiento;
    QLineEdit* txtTotalFacturado;
    QLineEdit* txtVisitas;
    FlexGridReport* fgrPreferencias;
    BtnGeneral* cmdLimpiarLista;
    BtnGeneral* OKButton;
    BtnGeneral* CancelButton;

    // A row chosen in either search box (its values, the id first).
    void Elegir(const QStringList& valores);
    void MostrarCliente();
    void LimpiarLista();
    void Aceptar();
    void Cancelar();

private:
    DatosClienteCuenta datos() const;
    AsignacionCliente m_asignacion;
};
