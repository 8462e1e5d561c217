#pragma once
#include "data/Dinero.h"

#include <QDialog>

class BotonTactil;
class BtnGeneral;
class MatrizBotones;
class QLabel;
class TextValidador;
class xcKeypadMax;

// "Descuento": a percentage on one of ten buttons (5 % to 50 %) or an amount typed. The caller
// reads descuentoPorcentaje and descuentoValor after it closes; both are 0 when it was closed
// without a choice ("Cancelar", Escape), and then the dialog is rejected.
class dlgDescuento : public QDialog {
    Q_OBJECT
public:
    explicit dlgDescuento(QWidget* parent = nullptr);

    int descuentoPorcentaje = 0;
    Dinero descuentoValor;

    // A percentage button (0 to 9).
    void Porcentaje(int indice);
    // Enter in the amount box, or the accept button: a text that is no number counts as 0.
    void AceptarValor();

    MatrizBotones* mtzDescuentos;
    QLabel* lblValor;
    TextValidador* TextValidador1;
    xcKeypadMax* Teclado;
    BtnGeneral* BtnGeneral1;
    BotonTactil* cmdCancelar;   // closes without a choice

protected:
    void showEvent(QShowEvent* e) override;
};
