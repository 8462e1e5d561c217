#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class GrillaFlex;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;

// The shortages and surpluses the counts left, for a day or a month, with the kardex, the
// recipe and the uses of the supply touched; and their recalculation.
class DialogInconsistenciasInventario : public QWidget {
    Q_OBJECT
public:
    explicit DialogInconsistenciasInventario(QWidget* parent = nullptr);

    QGroupBox* Frame2;
    QRadioButton* Opt1[2];       // "Mes", "Dia"
    QDateEdit* DTPicker1;
    QGroupBox* Frame1;
    QRadioButton* Opt[4];        // "Faltantes y Sobrantes", then the three traceability views
    BtnGeneral* cmdReCalcular;
    BtnGeneral* cmdCerrar;
    FlexGridReport* FlexDifer;
    FlexGridReport* FlexInsumos;
    QLabel* LblRz;
    GrillaFlex* FlexRz;
    QLabel* LblComp;
    GrillaFlex* FlexComponenteD;

    QString CodigoSeleccionado;
    QString FechaFilaSeleccionada;
    QString CategoriaTrazabilidad;

    void FijarFechaUltimoConteo();
    void CargarInconsistencias();
    void FlexDifer_SelectRow();
    void cmdReCalcular_Click();
    void FlexDifer_SolicitudImprimir();
    void Opt_Click();
    void CargarTrazabilidad();

private:
    class QHBoxLayout* m_centro = nullptr;
    void MostrarRecetaInsumo();
    void MostrarUsosInsumo();
};
