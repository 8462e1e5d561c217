#pragma once
#include <QVector>
#include <QWidget>
#include <functional>

class BtnGeneral;
class FlexGridReport;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// "Lista Cuentas por Cobrar y por Pagar": the pending balance of every third party by role, or the debtors
// with their days overdue. Touching a party opens its account; "Nuevo" the manual entry screen.
class frmCCxPg : public QWidget {
    Q_OBJECT
public:
    explicit frmCCxPg(QWidget* parent = nullptr);

    // The account screen of one third party registers how it is opened (id and caption).
    using AbridorCuenta = std::function<void(int idTercero)>;
    static void RegistrarCuentaTercero(AbridorCuenta abrir);

    FlexGridReport* mfgListaTerceros;
    QCheckBox* chkEdades;
    QVector<QPushButton*> Opt3;      // "Otros", "Clientes", "Proveedores", "Empleados", "Todos"
    QFrame* FrameListaClientes;
    QFrame* frmOpcionesTerceros;
    BtnGeneral* cmdNuevo;
    BtnGeneral* cmdSalir;

    void CargarListaTerceros(bool verDeudores);
    // After the manual entry screen closes.
    void RefrescarLista();
    // The role option chosen.
    int Opcion() const;
    // What a touch on a row of the grid does: opens the account of the party of that row.
    void SeleccionarFila(int fila);

private:
    QLabel* m_ayuda;
};
