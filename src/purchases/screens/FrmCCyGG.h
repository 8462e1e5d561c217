#pragma once
#include "purchases/ConsolidadoEgresos.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QCalendarWidget;
class QLabel;

// "Compras y Gastos": the outflows of a day in coloured blocks (the open day's table, or history
// and the ledger for a closed day) or of a month of closed days; a double click deletes a line of
// the open day, "Imprimir" prints the list the grid holds. Shown modally by the cash screens; it
// always comes back to the working date when it is activated.
class FrmCCyGG : public QDialog {
    Q_OBJECT
public:
    explicit FrmCCyGG(QWidget* parent = nullptr);

    FlexGridReport* fgrComprasGastos;
    QCalendarWidget* MonthView1;
    QLabel* LabelFecha;
    BtnGeneral* CommandImprimir;
    BtnGeneral* Command4;       // "Hoy"
    BtnGeneral* Command1;       // "Mes Actual"
    BtnGeneral* CommandCerrar;

    // 1 after the daily view, 0 after the monthly one.
    int ModoVista() const { return m_vista.Diario ? 1 : 0; }
    const Consolidado& Vista() const { return m_vista; }

    // The daily view of the date (an invalid one: the working date).
    void ConsolidarEgresosDia(const QDate& fecha = {});
    // The monthly view of the month of the day shown.
    void ConsolidarEgresosMes();
    void Imprimir();
    // What a double click on a grid row does (row from 1).
    void EliminarFila(int fila);
    // What a click on a grid row does: an invoice's lines shown or hidden, a receipt printed.
    void SeleccionarFila(int fila, const QString& tituloColumna);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void mostrar(const Consolidado& c);
    Consolidado m_vista;
};
