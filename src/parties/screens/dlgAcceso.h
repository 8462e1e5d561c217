#pragma once
#include <QByteArray>
#include <QDialog>

class BtnGeneral;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextSearch;
struct RegistroUsuario;

// The staff registration dialog: registers a new person (idTercero 0) or shows, changes,
// resets the password of and deletes the person of idTercero.
class dlgAcceso : public QDialog {
    Q_OBJECT
public:
    explicit dlgAcceso(QWidget* parent = nullptr);

    int idTercero() const { return m_idTercero; }
    void setIdTercero(int id) { m_idTercero = id; }
    bool Registrando() const;
    // Shows the picture of that file (what "Cargar Imagen" does with the file chosen).
    bool CargarImagen(const QString& archivo);

    QGroupBox* frmPersonales;
    QGroupBox* frmConfiguracion;
    TextSearch* TextCedula;
    TextSearch* TextNombre;
    QLineEdit* TextTelefono;
    QLineEdit* TextDireccion;
    QComboBox* cmbAcceso;
    QComboBox* ComboLabor;
    QLineEdit* TextCodigo;
    QLineEdit* TextNick;
    QLineEdit* TextBase;
    QLabel* LabelRegistro;
    QLabel* Image1;
    QPushButton* CommandImagen1;
    QPushButton* Command10;
    BtnGeneral* btnModificar;
    BtnGeneral* btnEliminar;
    BtnGeneral* cmdSalir;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CargarUsuario();
    void MostrarUsuario(const RegistroUsuario& r);
    void PrepararNuevoUsuario();
    void elegirTercero(const QStringList& valores, bool porNombre);
    void guardar();
    void mostrarImagen(const QByteArray& bytes);
    int m_idTercero = 0;
    bool m_activado = false;
    QByteArray m_imagen;
};
