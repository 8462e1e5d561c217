#pragma once
#include "catalogue/GruposAcompanamiento.h"
#include "catalogue/RegistroInsumo.h"

#include <QWidget>

class ControlPanelXP;
class GrillaFlex;
class QComboBox;
class QLabel;
class QPushButton;
class TextSearch;
class TextValidador;

// The add-on groups of one product as the product editor and the side-dish groups dialog edit
// them: the grid of add-ons (supply, quantity, unit, group), the order list of the groups (one
// entry per run of equal names; "+" moves a group up) and the side panel where a line is picked
// and accepted. A line being edited keeps its own supply unless another one is picked for it.
class EditorAdicionales : public QWidget {
    Q_OBJECT
public:
    explicit EditorAdicionales(QWidget* parent = nullptr);

    GrillaFlex* msgAdicionales;
    GrillaFlex* msgListaOrden;
    ControlPanelXP* cpxDatoAcompanamiento;
    TextSearch* txtNombreInsumo;
    QLabel* LabelMedida;
    TextValidador* txtCantidad;
    QComboBox* cmbGrupo;
    QPushButton* cmdAceptar;
    QPushButton* cmdCerrar;

    // The supply picked for the line in the panel.
    RegistroInsumo Insumo;

    // The search text of the supply box (its "?" the typed pattern).
    void setConsultaInsumos(const QString& sql, int resultados);
    void Limpiar();
    void Cargar(const QVector<FilaAdicional>& filas);
    QVector<FilaAdicional> Filas() const;
    QStringList Orden() const;

    void ElegirInsumo(const QString& codigo);
    // A new empty line at the end, with the panel open for it.
    void Agregar();
    // Writes the panel into its line after the three checks; false when one refused.
    bool Aceptar();
    // Hides the panel, dropping a line added and never accepted.
    void Cerrar();
    void Editar(int fila);
    void Eliminar(int fila);
    void Subir(int fila);
    void CargarGrupos();
    void CargarOrdenGrupos();

private:
    int m_fila = -1;
    void marcas(int fila);
};
