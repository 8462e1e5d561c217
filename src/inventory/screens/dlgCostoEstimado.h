#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// The raw materials' costs, with the estimated cost typed row after row.
class dlgCostoEstimado : public QWidget {
    Q_OBJECT
public:
    explicit dlgCostoEstimado(QWidget* parent = nullptr);

    FlexGridReport* fgrListaCostos;
    BtnGeneral* btnCerrar;

    void CargarListaCostos();
    void fgrListaCostos_SelectRow();
    void fgrListaCostos_TextPivoteKeyPress(int& tecla);
};
