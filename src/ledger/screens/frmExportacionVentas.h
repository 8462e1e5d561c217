#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Relacion de ventas": the sale lines of the closed days of a range, each with its invoice's
// payment means and the customer's and the seller's data, listed to be exported to a spreadsheet.
class frmExportacionVentas : public QWidget {
    Q_OBJECT
public:
    explicit frmExportacionVentas(QWidget* parent = nullptr);

    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* btnConsultaVentaEmpleados;   // "Consultar"
    FlexGridReport* fgrVentas;

    void Consultar();
};
