#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// Every movement of every supply between two closed days, differences left out.
class DialogDtllMovInsumo : public QWidget {
    Q_OBJECT
public:
    explicit DialogDtllMovInsumo(QWidget* parent = nullptr);

    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* btnConsultar;
    BtnGeneral* ButtonSalir;
    FlexGridReport* fgrListaMov;

    void ConsultarMovimientos();
};
