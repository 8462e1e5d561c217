#pragma once
#include "catalogue/RegistroInsumo.h"

#include <QWidget>
#include <functional>

class BtnGeneral;
class GrillaFlex;
class QLabel;
class QProgressBar;
class QPushButton;
class TextSearch;
class TextValidador;

// "Registro de Recetas": the fixed recipe of a product in process or finished product, line by
// line, with its calculated cost (the supplies' real costs) and its estimated cost. The two costs
// are stored on the product's supply when the recipe is saved, from the lines saved; every recipe
// line of the database can be exported to a spreadsheet.
class frmRz : public QWidget {
    Q_OBJECT
public:
    explicit frmRz(QWidget* parent = nullptr);

    TextSearch* txtNombreProducto;
    TextSearch* txtNombreInsumo;
    TextValidador* txtPivote;
    GrillaFlex* TablaReceta;
    QLabel* Lbl1;
    QLabel* LabelMedida;
    QLabel* lblTotalReceta;
    QLabel* lblTotalCostoEstimado;
    QPushButton* bntGrabar;
    QPushButton* BtnReiniciar;
    BtnGeneral* btnCerrar;
    QPushButton* BtnExportar;
    QProgressBar* pgrExportacionExcel;

    // The file dialog of the export; the tests replace it.
    std::function<QString()> ElegirArchivo;

    RegistroInsumo Producto;

    void ElegirProducto(const QString& codigo, const QString& nombre);
    // The supply chosen for a row; false (with the message) when the product itself or another
    // row already has it.
    bool ElegirInsumo(int fila, const QString& codigo);
    // Enter in the quantity box: a number above 0 is written into the row.
    bool AceptarCantidad(int fila, const QString& texto);
    void EliminarFila(int fila);
    void Grabar();
    void ExportarTodas();
    void ReiniciarReceta();
    // The totals shown now (rows of the grid but the entry row).
    double TotalCalculado() const;
    double TotalEstimado() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CargarRecetaProducto();
    void agregarFila(const QString& codigo, const QString& nombre, const QString& cantidad, const QString& medida, double costo,
                     double estimado);
    void filaEntrada();
    void CalcularCostosLinea(int fila);
    void CalcularTotalesReceta();
    bool InsumoYaRegistrado(const QString& codigo, int fila) const;
    int m_filaEdicion = -1;
};
