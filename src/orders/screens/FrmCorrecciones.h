#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;

// The audit-log viewer: the log's rows of one kind between two working dates, coloured by
// group, exported by the grid and printed on the invoice printer. It only reads the log.
class FrmCorrecciones : public QWidget {
    Q_OBJECT
public:
    explicit FrmCorrecciones(QWidget* parent = nullptr);

    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    QComboBox* cboConsultas;
    BtnGeneral* cmdSearch;
    BtnGeneral* cmdImpricorreccion;
    BtnGeneral* ButtonSalir;
    FlexGridReport* MSFlexGrid1;

    // Fills the grid with the kind chosen; nothing when none is chosen.
    void Buscar();
    // Prints the listed rows.
    void Imprimir();
};
