#pragma once
#include "inventory/TrasladosInventario.h"

#include <QWidget>
#include <optional>

class BtnGeneral;
class GrillaFlex;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TextSearch;
class TextValidador;

// Manual stock movements of one supply or product at a time, and the working day's movements.
class FrmMInventarios : public QWidget {
    Q_OBJECT
public:
    explicit FrmMInventarios(QWidget* parent = nullptr);

    QRadioButton* optTraslado[4];
    QButtonGroup* grupoTraslado;
    QFrame* Frame;
    TextSearch* txtNombreInsumo;
    QGroupBox* FrameDatos;
    TextValidador* txtCantidad;
    QLabel* LabelMedia;
    QLineEdit* TxtDetalle;
    BtnGeneral* cmdAceptar;
    QLabel* Label6;
    GrillaFlex* ListaMov;
    BtnGeneral* btnCerrar;

    // What a click, a choice or a key does; public for the tests.
    void optTraslado_Click(int indice);
    void txtNombreInsumo_SelectOption(const QStringList& fila);
    void txtCantidad_KeyPress(int& tecla);
    void cmdAceptar_Click();
    void ListaMov_DblClick();
    // Coming back to the screen drops an unfinished entry.
    void Form_Activate();

    QString TipoTraslado() const;
    QString CodigoElegido() const { return m_codigo; }

protected:
    bool event(QEvent* e) override;

private:
    void ReiniciarPantalla();
    void LimpiarDatos();
    void CargarMovimientosHoy();
    void escribirDetalle(const QString& texto);

    std::optional<TrasladosInventario::Tipo> m_tipo;
    QString m_codigo;          // the item chosen since the last reset
    bool m_limpiando = false;  // clearing the detail does not show the accept button
    bool m_salio = false;      // the person went to another window, not to one of our boxes
};
