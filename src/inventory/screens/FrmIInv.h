#pragma once
#include "inventory/AsignacionInventarios.h"
#include "inventory/ConteoInventario.h"

#include <QWidget>

class BtnGeneral;
class GrillaFlex;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

// The physical count of one inventory: its supplies with their last count, the balance each
// should have and the difference a typed count finds, a typed count per row (Enter or Down
// commits and moves on), saved dated the day the screen shows, the close before the working date.
class FrmIInv : public QWidget {
    Q_OBJECT
public:
    explicit FrmIInv(QWidget* parent = nullptr);

    QLabel* LabelCategoria;
    QComboBox* cmbCategorias;
    BtnGeneral* ButtonFiltro;
    BtnGeneral* ButtonConfiguracion;
    QLabel* lblConfigurando;
    QLabel* lblDia;
    GrillaFlex* mshTablaAsignacionLista;
    GrillaFlex* mshTablaRegistro;
    QLineEdit* txtPivote;
    QProgressBar* pgrProcesoGuardado;
    BtnGeneral* ButtonGrabar;
    BtnGeneral* ButtonImprimir;
    BtnGeneral* ButtonCerrar;

    const ConteoInventario& Conteo() const { return m_conteo; }
    void CargarInventarios();
    void VerRegistro();
    // Saves, asks whether to print, and closes.
    void Grabar();
    // The chosen inventory's counts (inventory 0, "Seleccione uno", when none is chosen).
    void Imprimir();
    // Opens the editor on the count cell of a grid row (1 = first supply).
    void EditarFila(int fila);
    void OrdenarPor(int columna);
    // The table of supplies against inventories; a click moves a supply at once.
    void AbrirAsignacion();
    void mshTablaAsignacionLista_Click(int fila, int columna);
    const AsignacionInventarios& Asignacion() const { return m_asignacion; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CargarConteo();
    void llenarGrilla();
    void ColorearFilaConteo(int fila);
    void pintar(int fila, ColorConteo c);
    bool teclaEditor(int tecla);
    void ocupado(bool si);

    ConteoInventario m_conteo;
    AsignacionInventarios m_asignacion;
    int m_orden = 1;
};
