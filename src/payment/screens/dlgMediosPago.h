#pragma once
#include <QDialog>
#include <QVector>

class BotonTactil;

// "Medios de Pago": one button per payment means of the till, the first in light green. The
// caller reads NombreMedioPago after it closes (empty when it was closed without a choice).
class dlgMediosPago : public QDialog {
    Q_OBJECT
public:
    explicit dlgMediosPago(QWidget* parent = nullptr);
    QString NombreMedioPago;
    void Elegir(int indice);
    QVector<BotonTactil*> BtnMedioPago;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void disponer();
};
