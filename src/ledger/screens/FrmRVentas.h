#pragma once
#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Resumen de Ventas": the close summary of a range of closed days, concept after concept, each
// concept but the last closed by its total; from it the close reports of the range print and the
// HTML daily cash report opens. It only reads.
class FrmRVentas : public QWidget {
    Q_OBJECT
public:
    explicit FrmRVentas(QWidget* parent = nullptr);

    QDateEdit* DTPickerFecha;   // "Fecha Busqueda"
    QDateEdit* DTPicker1;       // "Fecha Final"
    BtnGeneral* CmdCierre;      // "Consultar"
    FlexGridReport* fgrResumenCaja;
    BtnGeneral* bntPdf;
    BtnGeneral* ButtonImprimir;
    BtnGeneral* ButtonCerrar;

    void Consultar();
    // The close reports of the range the pickers show.
    void Imprimir();
    // The HTML daily cash report of that range.
    void Pdf();
};
