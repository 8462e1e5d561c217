#pragma once
#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QLabel;

// The supplies and quantities that went into one order line whose recipe varies; storing them
// clears the line from the pending board.
class dlgModificarFormulacion : public QDialog {
    Q_OBJECT
public:
    explicit dlgModificarFormulacion(QWidget* parent = nullptr);

    // Inputs, set before Cargar.
    QString CodigoProducto;
    QString idcomanda;

    QLabel* ldlCaption;
    FlexGridReport* msgFormulacion;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdCerrar;

    // Fills the grid; false (after the warning) when the product offers no supply.
    bool Cargar();
    void msgFormulacion_SelectRow();
    void cmdGrabar_Click();

    // The opener of the pending board: loads and shows the dialog modally.
    static void Abrir(QWidget* padre, const QString& codigoProducto, const QString& idComanda);
};
