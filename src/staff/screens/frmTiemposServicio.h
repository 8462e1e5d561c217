#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QTabWidget;

// "Tiempos de Servicio": per product, the longest, shortest and average minutes the kitchen took
// to dispatch it and how many lines were measured; the open day, and a range of closed days.
class frmTiemposServicio : public QWidget {
    Q_OBJECT
public:
    explicit frmTiemposServicio(QWidget* parent = nullptr);

    QTabWidget* SSTab;
    FlexGridReport* fgrServicioHoy;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultar;
    FlexGridReport* frgServicioHistorico;
    BtnGeneral* cmdCerrar;

    void CargarTiemposHoy();
    void Consultar();
};
