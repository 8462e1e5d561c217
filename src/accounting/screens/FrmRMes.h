#pragma once
#include <optional>
#include "accounting/Comprobantes.h"
#include "accounting/EstadosFinancieros.h"
#include "parties/RegistroTercero.h"

#include <QDate>
#include <QWidget>

class BtnGeneral;
class ControlPanelXP;
class FlexGridReport;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class TextSearch;
class TextValidador;

// "Movimiento Contable": the accounting window. The trial balance, balance sheet and income
// statement of a chosen month; under "Informes" the voucher of a stored sales or purchase
// invoice, supplier payment or cash receipt; the month close that rebuilds the year's opening
// balances; and the expense register.
class FrmRMes : public QWidget {
    Q_OBJECT
public:
    explicit FrmRMes(QWidget* parent = nullptr);

    QMenuBar* Menu;
    QAction* mnuFacturaVenta;
    QAction* mnuReciboCaja;
    QAction* mnuComprobanteEgreso;
    QAction* mnuFacturaCompra;
    QAction* mnuCierreMensual;
    QAction* mnuEgreso;

    QFrame* frmComprobantes;
    QComboBox* cboMes;
    TextValidador* txtAnio;
    BtnGeneral* cmdPyG;
    BtnGeneral* cmdBalanceGeneral;
    BtnGeneral* cmdBalancePrueba;
    QLabel* lblTituloConsulta;
    QLabel* Label2;
    FlexGridReport* msgPrincipal;

    ControlPanelXP* cxpFactura;
    QLineEdit* txtNumeroFactura;
    QPushButton* cmdBuscarFactura;
    TextSearch* txtProveedorCompra;
    FlexGridReport* fgrConsultaFactura;

    ControlPanelXP* cpxCierre;
    QProgressBar* ProgressBar1;

    QDate FechaCierreMes;
    Comprobantes::Tipo TipoComprobante = Comprobantes::Tipo::FacturaVenta;
    RegistroTercero ProveedorSeleccionado;

    void Consultar(EstadosFinancieros::Estado estado);
    void MostrarBusquedaDocumento(Comprobantes::Tipo tipo);
    void OcultarPanelFactura();
    void ElegirProveedor(const QStringList& fila);
    void BuscarFactura();
    void CierreMensualContable();
    void RegistroEgreso();

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QStackedLayout* m_paneles;
    // The statement on show and its month, drawn again when the window changes size and read
    // again after the month close.
    struct Mostrado {
        EstadosFinancieros::Estado estado;
        QDate mes;
        EstadosFinancieros::Informe informe;
    };
    std::optional<Mostrado> m_mostrado;
    void mostrarInforme(const EstadosFinancieros::Informe& informe);
    void activar();
};
