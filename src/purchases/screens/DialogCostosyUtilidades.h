#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;
class QTabWidget;

// "Costos y Utilidades": cost of sales and profit per product over a range of closed days, as
// estimated from the recipes and as computed from the day's summaries.
class DialogCostosyUtilidades : public QWidget {
    Q_OBJECT
public:
    explicit DialogCostosyUtilidades(QWidget* parent = nullptr);

    QDateEdit* dtpFechaInicialEstimado;
    QDateEdit* dtpFechaFinalEstimado;
    BtnGeneral* btnConsultar;
    QTabWidget* sstSeleccion;
    FlexGridReport* fgrTablaCostoEstimado;
    FlexGridReport* fgrTablaCostoCalculado;
    BtnGeneral* ButtonSalir;
    QLabel* Label2;

    void Consultar();
};
