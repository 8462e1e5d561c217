#pragma once
#include <QDialog>
#include <functional>

class BtnGeneral;
class FlexGridReport;
class QFrame;

// "Lista de Precios": every product and every supply with what the business does with each,
// its prices, category and preparation area. From here items are created and edited, products
// and add-ons blocked, the price list and the recipes exported, and prices imported. Closing it
// reloads the sale catalogue of the order screens.
class dlgProductos : public QDialog {
    Q_OBJECT
public:
    explicit dlgProductos(QWidget* parent = nullptr);

    FlexGridReport* fgrListaPrecios;
    QFrame* frmBotones;
    BtnGeneral* cmdNuevoProducto;
    BtnGeneral* cmdBloquear;
    BtnGeneral* cmdBloquearAcomp;
    BtnGeneral* cmdExportarExcel;
    BtnGeneral* cmdExcelRecetas;
    BtnGeneral* cmdImportarExcel;
    BtnGeneral* cmdCerrar;

    // Hooks the tests replace: the file dialogs (guardar: a file to write), the product editor
    // and the two blocking windows, shown modally.
    std::function<QString(bool guardar)> ElegirArchivo;
    std::function<void(const QString& codigo)> EditarProducto;
    std::function<void(QDialog* ventana)> MostrarModal;

    void CargarListaPrecios();
    void NuevoProducto();
    void EditarFila(const QString& codigo);
    void ExportarListaPrecios();
    void ExportarRecetas();
    void ImportarPrecios();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool m_cargada = false;
    void exportar(bool recetas);
};
