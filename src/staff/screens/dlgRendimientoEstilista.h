#pragma once
#include <QWidget>

class BtnGeneral;
class ControlPanelXP;
class FlexGridReport;
class QDateEdit;
class QTabWidget;
class QTableWidget;

// "Rendimiento Estilista": per person, the services sold with their cash and card parts,
// discounts, commission rate and fee, with a total per person; the open day (with the day's
// ledger entries) and a range of closed days. A touch on a service of the day shows its price
// less the supplies it used.
class dlgRendimientoEstilista : public QWidget {
    Q_OBJECT
public:
    explicit dlgRendimientoEstilista(QWidget* parent = nullptr);

    QTabWidget* SSTab;
    FlexGridReport* fgrRendimiento;
    ControlPanelXP* pcxDetalleCuenta;
    QTableWidget* msgDetalleCostos;
    BtnGeneral* cmdCerrarPanel;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultar;
    FlexGridReport* fgrHistorico;
    BtnGeneral* cmdCerrar;

    void CargarRendimientoHoy();
    void ConsultarHistorico();
    // The supplies of the service on that grid row (1 the first).
    void MostrarDetalle(int fila);
};
