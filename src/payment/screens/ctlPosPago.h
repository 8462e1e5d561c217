#pragma once
#include "payment/screens/ControlPago.h"
#include "payment/SesionPago.h"

#include <QVector>
#include <memory>

class BotonTactil;
class ControlListaReservas;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class TecladoNumerico;

// The payment control of the order screen: the account's amounts, the means as large buttons,
// the amount received typed on a keypad or given by bank notes, the lines taken, and the pay
// buttons. Everything it shows is the payment session's state.
class ctlPosPago : public ControlPago {
    Q_OBJECT
public:
    explicit ctlPosPago(QWidget* parent = nullptr);
    ~ctlPosPago() override;

    void cargaMediosPago() override;
    void CargaCuenta(QString& Mesa, int& idTercero, int& idRecomendadoCuenta, Dinero valorDescuento, double porcentajeDescuento,
                     QVector<clsComandas>& pedidoOrigen, QVector<clsAcompanamientos>& adicionalesOrigen, Dinero valorCuentaOrigen,
                     Dinero valorPropinaOrigen) override;

    SesionPago& Sesion() { return *m_sesion; }
    // A touch on a row of the amounts: the tip or the total asked on the keypad.
    void EditarFila(int fila);
    // Enter on the amount box.
    void RegistrarValor();
    void Mostrar();
    // Asks the masked code and password of a user allowed to change the tip; true when it names
    // one, who is then the one who authorized the change.
    bool ClaveCambioPropina();

    QTableWidget* FlexPago;
    QTableWidget* FlexMultipago;
    QLabel* LblXPagar;
    QLabel* LblMpago;
    QLabel* LblPagoFracion;
    QLineEdit* TxtPago;
    TecladoNumerico* xcKeypadPago;
    BotonTactil* cmdPagoTotal;
    BotonTactil* cmdPagoParcial;
    QLineEdit* txtLocalizador;
    QWidget* frmLocalizador;
    QVector<BotonTactil*> BotonesMedios;
    QVector<BotonTactil*> Billetes;
    QWidget* frmBilletes;
    // The working date's pending reservations, over the control while the means "Reservas" is chosen.
    ControlListaReservas* ListaReservas;

protected:
    // The amount box: "K" goes to the means, other keys as in every amount box.
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void medios();
    std::unique_ptr<EleccionesPago> m_elecciones;
    std::unique_ptr<SesionPago> m_sesion;
    QGridLayout* m_rejillaMedios;
};
