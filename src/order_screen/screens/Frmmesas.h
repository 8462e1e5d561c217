#pragma once
#include <QDialog>

class BotonTactil;
class GrillaFlex;

// "Estado de las Mesas": every open account with its consumption, arrival, minutes seated,
// persons and minutes since its last order; tables 30 minutes without ordering are yellow,
// 60 red. Read once each time it is activated.
class Frmmesas : public QDialog {
    Q_OBJECT
public:
    explicit Frmmesas(QWidget* parent = nullptr);
    void Cargar();
    GrillaFlex* MSFlexGrid1;
    BotonTactil* cmdCerrar;

protected:
    void showEvent(QShowEvent* e) override;
};
