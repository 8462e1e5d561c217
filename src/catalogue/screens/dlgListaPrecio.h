#pragma once
#include <QDialog>

class MatrizBotones;

// The price-list chooser: one large button for the base list and one per list in use. The
// order screen opens it modally and reads listaPrecio once it has closed (0 = the base list,
// also when the window is closed without a choice).
class dlgListaPrecio : public QDialog {
    Q_OBJECT
public:
    explicit dlgListaPrecio(QWidget* parent = nullptr);
    int listaPrecio = 0;
    MatrizBotones* mtzListaPrecios;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Cargar();
};
