#pragma once
#include "inventory/DocumentoRemision.h"

#include <QDialog>

class BtnGeneral;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;

// A registered remission or receipt, read-only, with its third party, branch and lines; prints
// it again. The opener sets the members before showing it.
class DialogRemision : public QDialog {
    Q_OBJECT
public:
    explicit DialogRemision(QWidget* parent = nullptr);

    QString numeroRemision;
    bool esRemision = true;
    QString DocumentoTercero;
    QString fechaRemision;
    QString SyA;

    QLabel* Label2;
    QRadioButton* Option1[2];
    QLabel* lblFecha;
    QGroupBox* FrameTerceros;
    QLabel* LabelCliente;
    QLabel* LblAgencia;
    QTableWidget* TablaRemisiones;
    BtnGeneral* BtnImprimir;
    BtnGeneral* ButtonSalir;

    DocumentoRegistrado documento;

    // Reads the document the members designate; an empty screen when none is.
    void Cargar();
    void BtnImprimir_Click();

protected:
    void showEvent(QShowEvent* e) override;
};
