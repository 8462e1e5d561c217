#pragma once
#include <QWidget>

class BotonTactil;
class FlexGridReport;
class QDateEdit;
class QTabWidget;

// "Reporte de Cortesias": the courtesies of a date range summed by product and concept, and one
// by one with the reprint of each voucher.
class DialogCortesias : public QWidget {
    Q_OBJECT
public:
    explicit DialogCortesias(QWidget* parent = nullptr);
    void Consultar();
    // A touch on the list: "Imprimir" reprints that courtesy.
    void TocarLista(int fila, int columna);
    QString NombreExportacion() const;

    QTabWidget* pestanas;
    FlexGridReport* TablaVentas;
    FlexGridReport* fgrUnaUna;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BotonTactil* ButtonReporte;
    BotonTactil* ButtonCerrar;
};
