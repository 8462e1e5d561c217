#pragma once
#include <QDialog>

class BotonTactil;
class GrillaFlex;
class QLabel;
class QLineEdit;

// The preferences of a product (producto) or of a category (producto empty): the list with a
// delete mark on each row and a last row "Incluir uno Nuevo" that opens a box for a new one.
class dlgPreferencias : public QDialog {
    Q_OBJECT
public:
    explicit dlgPreferencias(QWidget* parent = nullptr);

    QString producto;
    QString Categoria;

    void CargarLista();
    // A touch on a cell of the list.
    void Tocar(int fila, int columna);
    // Enter in the new preference's box.
    void AgregarNueva();

    QLabel* lblTitulo;
    GrillaFlex* mfgPreferencias;
    QLineEdit* txtPreferencia;
    BotonTactil* cmdTeclado;
    BotonTactil* cmdCerrar;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};
