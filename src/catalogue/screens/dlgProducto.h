#pragma once
#include "catalogue/EditorProducto.h"
#include "catalogue/RegistroInsumo.h"

#include <QDialog>
#include <functional>

class BtnGeneral;
class ControlPanelXP;
class EditorAdicionales;
class GrillaFlex;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TextSearch;
class TextValidador;

// "Información de producto": the one dialog where a catalogue item is created, changed or
// deleted. The item is always a supply; its characteristics (bought, sold, counted, prepared)
// show the frames that hold the rest: units, sale data, add-on groups, inventory, recipe and
// presentations. Everything is written on "Grabar", in one transaction.
class dlgProducto : public QDialog {
    Q_OBJECT
public:
    explicit dlgProducto(QWidget* parent = nullptr);

    // The item to edit; empty opens a new item (the category chooser asks its classification).
    QString CodigoEdicion;

    // Hooks that the tests replace: the category chooser of a new item, the picture file dialog.
    std::function<QString()> ElegirCategoria;
    std::function<QString()> ElegirImagen;

    // Header
    QLabel* lblCodigo;
    QLineEdit* txtNombre;
    QCheckBox* chkCompro;
    QCheckBox* chkVendo;
    QCheckBox* chkCuento;
    QCheckBox* chkPreparo;
    QCheckBox* chkPresentacion;
    QScrollArea* frmContenedor;
    // Frames
    QGroupBox* frmCompra;
    QGroupBox* frmVenta;
    QGroupBox* frmAdicionales;
    QGroupBox* frmInventario;
    QGroupBox* frmRz;
    QGroupBox* frmPresentacion;
    // Medida
    QComboBox* cboUnidadMedidida;
    // Venta
    TextValidador* txtPrecio;
    TextValidador* txtPrecioOpcional[3];
    TextValidador* txtCodigoBarras;
    QComboBox* cboCategoria;
    QComboBox* cboArea;
    QLabel* lblImpuesto;
    QComboBox* CboImpuestos;
    QLabel* pctImagen;
    QPushButton* cmdImg;
    QCheckBox* chkCombo;
    // Adicionales
    EditorAdicionales* adicionales;
    QPushButton* cmdAddAdicional;
    // Inventario
    QComboBox* cboListaInventario;
    TextValidador* txtStockMin;
    TextValidador* txtStockMax;
    // Receta
    GrillaFlex* msgReceta;
    QLabel* lblTotalReceta;
    QPushButton* cmdAddRz;
    ControlPanelXP* cpxRz;
    TextSearch* txtInusmoRz;
    QLabel* lblMedidaRz;
    TextValidador* txtCantidadRz;
    QPushButton* cmdAceptarRz;
    // Presentacion
    GrillaFlex* msgPresentacion;
    QPushButton* cmdAddPresentacion;
    ControlPanelXP* cpxPresentacion;
    TextSearch* txtPresentacion;
    QLabel* lblMedidaPresentacion;
    TextValidador* txtCantidadPresentacion;
    QPushButton* cmdOkPresentacion;
    QPushButton* cmdCerrarPresentacion;
    // Buttons
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdEliminar;
    BtnGeneral* cmdSalir;

    // The supply last picked in each search box.
    RegistroInsumo InsumoReceta;
    RegistroInsumo InsumoPresentacion;
    QString RutaImagen;

    // What the dialog holds now, as the editor saves it.
    DatosArticulo Datos() const;
    void CargarProducto(const QString& codigo);

    // The actions of the controls, for the screen and the tests.
    void ElegirInsumoReceta(const QString& codigo);
    void ElegirInsumoPresentacion(const QString& codigo);
    void AgregarReceta();
    void AceptarReceta();
    void EliminarFilaReceta(int fila);
    void AgregarPresentacion();
    void OkPresentacion();
    void Grabar();
    void Eliminar();
    void CargarImagen();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_activado = false;
    void PrepararGrillas();
    void NuevoArticulo();
    void TotalReceta();
    void agregarFilaReceta(const QString& codigo, const QString& nombre, const QString& cantidad, const QString& medida,
                           double costoUnitario);
    void marcasFila(GrillaFlex* g, int fila, int colEditar, int colEliminar);
    void mostrarImagen(const QByteArray& bytes);
    void alCambiarCaracteristica();
};
