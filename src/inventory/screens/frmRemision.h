#pragma once
#include "inventory/DocumentoRemision.h"

#include <QWidget>

class BtnGeneral;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TextSearch;

// "Remision o Recibo de Insumos y/o Productos": goods sent to a third party or branch, or
// received from one (typed by hand, or a sender's remission that arrived, confirmed line by line).
class frmRemision : public QWidget {
    Q_OBJECT
public:
    explicit frmRemision(QWidget* parent = nullptr);

    QLabel* Label;
    QRadioButton* Option1[2];
    QLineEdit* TextNRemision;
    BtnGeneral* BtnBuscarRemision;
    QGroupBox* FrameTerceros;
    QLabel* LabelCliente;
    QLabel* LblAgencia;
    BtnGeneral* BtnCliente;
    QGroupBox* FrameLinea;
    TextSearch* TextNombre;
    QLineEdit* TextCantidad;
    QTableWidget* TablaRemisiones;
    QGroupBox* FrameEnviaTerceros;
    QComboBox* ComboRecibos;
    BtnGeneral* BtnAceptar;
    QLabel* LabelTotal;
    BtnGeneral* BtnRegistrar;
    BtnGeneral* BtnImprimir;
    BtnGeneral* BtnNuevaRemision;
    BtnGeneral* ButtonSalir;

    DocumentoRemision documento;
    QVector<RegistroMovimiento> RecibosEncontrados;

    void LimpiarRemision();
    void ElegirClase(DocumentoRemision::Clase c);
    void CargarTablaCreacion();
    void CargarTablaModificacion();
    // The third party (and branch) picked in the customer dialog.
    void ElegirTercero(int idTercero, const QString& codSucursal);
    void BtnCliente_Click();
    // Enter in the sender's number.
    void TextNRemision_Enter();
    void BtnAceptar_Click();
    // The supply chosen for the current line; the quantity box takes over.
    void ElegirInsumo(const QString& codigo);
    // Enter in the quantity (or cost) box.
    void TextCantidad_Enter();
    void TablaRemisiones_Click(int fila, int columna);
    void BtnRegistrar_Click();
    void BtnImprimir_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* m_hueco = nullptr;
    void ubicarNombre();
    void mostrarLineas();
    void mostrarTercero();
    int m_columnaEditada = 2;
};
