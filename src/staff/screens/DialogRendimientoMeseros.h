#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;

// "Rendimiento Meseros": five reports of how the staff sold, in one grid: sales per waiter and
// day of a month, units of each product per waiter, the tips shared among waiters, what each
// cashier received and what each floor zone received. A report of the working date reads the
// open day; any other date the history.
class DialogRendimientoMeseros : public QWidget {
    Q_OBJECT
public:
    explicit DialogRendimientoMeseros(QWidget* parent = nullptr);

    QTabWidget* SSTab;
    QComboBox* ComboMes;
    QLineEdit* TextAno;
    BtnGeneral* ButtonConsultarVentas;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    QComboBox* ComboNegocios;
    BtnGeneral* btnConsultaVentaEmpleados;
    QDateEdit* dtpFinicialPropina;
    QDateEdit* dtpFFinalPropina;
    BtnGeneral* cmdPropinas;
    BtnGeneral* cmdPropinaHoy;
    QDateEdit* dtpFechaVentaCajero;
    BtnGeneral* cmdVentaCajero;
    QDateEdit* dtpFechaVentaArea;
    BtnGeneral* cmdVentaArea;
    QLabel* LabelTitulo;
    FlexGridReport* TablaResultado;
    BtnGeneral* ButtonCerrar;

    void ConsultarVentasMes();
    void ConsultarProductos();
    void Propinas();
    void PropinaHoy();
    void VentaCajero();
    void VentaArea();
};
