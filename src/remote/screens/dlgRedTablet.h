#pragma once
#include <QDialog>

class QLabel;
class BotonTactil;

// Tells which address the tablets must be given to reach the system.
class dlgRedTablet : public QDialog {
    Q_OBJECT
public:
    explicit dlgRedTablet(QWidget* parent = nullptr);
    QLabel* Label;
    QLabel* lblIp;
    BotonTactil* cmdCerrar;
};
