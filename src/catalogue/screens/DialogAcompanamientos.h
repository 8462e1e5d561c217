#pragma once
#include <QDialog>

class BtnGeneral;
class EditorAdicionales;
class QLabel;
class QPushButton;
class TextSearch;

// "ACOMPANAMIENTOS": the side-dish groups of one product, chosen in the product box, edited
// line by line and ordered group by group; "Grabar" replaces the product's groups.
class DialogAcompanamientos : public QDialog {
    Q_OBJECT
public:
    explicit DialogAcompanamientos(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    TextSearch* TextNombreProducto;
    EditorAdicionales* adicionales;
    QPushButton* CommandNuevo;
    BtnGeneral* ButtonGrabar;
    BtnGeneral* ButtonSalir;

    // The product chosen (its code); "" before one is.
    QString CodigoProducto;

    void ElegirProducto(const QString& codigo, const QString& nombre);
    void Grabar();

private:
    void Preparar();
};
