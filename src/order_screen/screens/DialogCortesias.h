#pragma once
#include <QDialog>
#include <QWidget>

class BotonTactil;
class FlexGridReport;
class MatrizBotones;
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

// "Conceptos de Cortesia" (and its twin "Cortesias"): one button per courtesy concept; the
// concept touched in Cortesia, empty when closed without a choice.
class dlgCortesiaNombres : public QDialog {
    Q_OBJECT
public:
    explicit dlgCortesiaNombres(QWidget* parent = nullptr, const QString& titulo = QStringLiteral("Conceptos de Cortesia"));
    QString Cortesia;
    void Elegir(int indice);
    MatrizBotones* mtzCortesias;
    QStringList Conceptos;

protected:
    void showEvent(QShowEvent* e) override;
};

class dlgTipoCortesia : public dlgCortesiaNombres {
    Q_OBJECT
public:
    explicit dlgTipoCortesia(QWidget* parent = nullptr) : dlgCortesiaNombres(parent, QStringLiteral("Cortesias")) {}
};
