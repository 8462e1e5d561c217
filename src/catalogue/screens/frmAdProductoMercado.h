#pragma once
#include <QDialog>
#include <QVector>

class BtnGeneral;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TextValidador;

// "REGISTRO DE PRODUCTO": a product from a name, a classification group picked among check
// boxes, a price and an optional barcode. CodigoProducto holds the code of the product
// registered by the last save (0 otherwise).
class frmAdProductoMercado : public QDialog {
    Q_OBJECT
public:
    explicit frmAdProductoMercado(QWidget* parent = nullptr);

    qint64 CodigoProducto = 0;

    QLineEdit* txtNombreProducto;
    QGroupBox* frmCodigo;
    QVector<QCheckBox*> chkCodigoAB;
    QGroupBox* frmRegistro;
    TextValidador* txtPrecio;
    TextValidador* txtCodigoBarras;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdCerrar;

    // The code the product will be numbered under: the group clicked last, followed by "11".
    QString CodigoElegido() const { return m_codigo; }

    void PrepararRegistroProducto();
    void ElegirGrupo(int i);
    void Grabar();
    // Deletes the product named by the boxes, asking first (and whether its supply goes too).
    void EliminarProductoMercado();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QStringList m_grupos;
    QString m_codigo;
};
