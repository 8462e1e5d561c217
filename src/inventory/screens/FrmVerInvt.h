#pragma once
#include "inventory/SaldosActuales.h"
#include "catalogue/RegistroInsumo.h"

#include <QVector>
#include <QWidget>
#include <functional>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;

// Current balances of an inventory, its sold-out supplies and the shopping list.
class FrmVerInvt : public QWidget {
    Q_OBJECT
public:
    explicit FrmVerInvt(QWidget* parent = nullptr);

    QLabel* LabelCTipo;
    QComboBox* ComboTipo;
    QLabel* LabelFecha;
    QDateEdit* dtpFecha;
    BtnGeneral* ButtonFiltro;
    BtnGeneral* ButtonAgotados;
    BtnGeneral* ButtonMercado;
    BtnGeneral* btnCerrar;
    FlexGridReport* FlexGridReport1;
    QProgressBar* pgrCarga;

    void VerSaldos();
    void VerAgotados();
    void VerMercado();
    // limite -1: every supply; otherwise those whose balance is not above it.
    void CargarSaldos(double limite, bool listaMercado);
    // Every supply's balance at the close of another date, priced at its last purchase.
    void CargarSaldosFecha(const QDate& fecha);
    // The grid's print button: the balances shown, on the invoice printer, titled with the
    // inventory and the picker's date.
    void ImprimirSaldos();

private:
    using Progreso = std::function<void(int hecho, int total)>;
    bool hayInventario(const QString& titulo);
    int inventario() const;
    // Empties the grid and runs the load with the buttons off and its progress in the bar; a
    // load that fails is told.
    void leer(const std::function<void(const Progreso&)>& carga);
    // Name, balance and unit of the balances shown (none for the shopping list).
    QVector<RegistroInsumo> m_impresion;
};
