#pragma once
#include <QDialog>

class BotonTactil;
class QLabel;
class QLineEdit;
class QRadioButton;
class xcKeypadMax;

// "Ingrese la cantidad": the quantity of a weighed product, read from the scale or typed on the
// keypad, handed back as text in CantidadIngresada (empty when none).
class frmCantidad : public QDialog {
    Q_OBJECT
public:
    explicit frmCantidad(QWidget* parent = nullptr);

    QString CantidadIngresada;

    // What the scale sends: its first number, in grams.
    void MensajeBascula(const QString& mensaje);
    void Aceptar();
    void Tecla(const QString& tecla);

    QRadioButton* optBascula;
    QRadioButton* optManual;
    QLineEdit* txtBascula;
    QLineEdit* txtManual;
    xcKeypadMax* Teclado;
    BotonTactil* cmdEnviar;
    QLabel* lblMedida;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
