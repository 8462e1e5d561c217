#pragma once
#include <QDate>
#include <QWidget>

class BotonTactil;
class QDateEdit;
class QTableWidget;

// "Historial de Entregas": the count lines and statements of one day, in writing order, the
// "Diferencia" rows coloured by their sign; exported as a spreadsheet titled with the day. Reads
// only.
class FrmHistorialEntregas : public QWidget {
    Q_OBJECT
public:
    explicit FrmHistorialEntregas(QWidget* parent = nullptr);
    QDateEdit* dtpFecha = nullptr;
    BotonTactil* CommandConsulta = nullptr;
    BotonTactil* cmdExportar = nullptr;
    BotonTactil* ButtonSalir = nullptr;
    QTableWidget* listaEntregas = nullptr;
    void CargarHistorialEntregas(const QDate& fecha);
};
