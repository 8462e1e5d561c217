#pragma once
#include "data/Dinero.h"
#include "data/RegistroMedioPago.h"
#include "orders/RegistroFactura.h"
#include "orders/clsAcompanamientos.h"
#include "orders/clsComandas.h"
#include "payment/EleccionesPago.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

// One line of the payments grid: a means with the amount taken with it.
struct LineaMedioPago {
    QString Medio;      // caption of the means
    Dinero Valor;
    int Indice = 0;     // position of the means in the list: its payment code
};

// One row of the amounts grid: value, tip, total.
struct FilaMonto {
    QString Titulo;
    Dinero Valor;
    bool Editable = false;
};

// One button of the means matrix.
struct BotonMedio {
    QString Caption;
    QByteArray Imagen;
    bool Habilitado = true;
};

// The whole state of the payment control of one account and everything it does: loading the
// account, the means and their flows (credit, courtesy, reservation deposit, prepaid account),
// amounts received, tip, the finish step with its change rule, and the registration that
// settles the account into its invoice, books the credit, opens the drawer and prints. The
// control shows this state and hands it the touches; the person is asked through the message
// boxes and EleccionesPago.
class QTimer;

class SesionPago {
public:
    explicit SesionPago(EleccionesPago& elecciones);
    ~SesionPago();

    // Raised once when the payment is over: true settled (or a courtesy), false abandoned. The
    // host resets the order screen either way.
    std::function<void(bool)> Finalizar;
    // The tip was edited (the host recomputes its totals).
    std::function<void(Dinero)> CambioPropina;
    // The settlement met a table another terminal had changed (the person was told its total
    // now): the host loads the stored account again before anything is paid.
    std::function<void()> CuentaCambiada;
    // The state changed without a touch (a settlement left in doubt was found not kept): the host
    // shows it again.
    std::function<void()> EstadoCambiado;
    // The payment stored the order's lines under this account (a counter sale becomes its
    // pending counter): the host's lines are stored now, whatever the settlement does.
    std::function<void(const QString&)> LineasGrabadas;

    // ---- loading
    // Rebuilds the means buttons, every one enabled.
    void cargaMediosPago();
    // One account: its table ("MOSTRADOR" for a counter sale not stored yet), customer,
    // recommender, discount (value and percentage), the lines when the host works from them,
    // their side dishes, its value (after discounts, without tip) and the suggested tip.
    void CargaCuenta(const QString& mesa, int idTercero, int idRecomendado, Dinero valorDescuento, double porcentajeDescuento,
                     const QVector<clsComandas>& pedido, const QVector<clsAcompanamientos>& adicionales, Dinero valorCuenta,
                     Dinero valorPropina);
    // The customer of the account, with the withholding rates of this sale; the amount due follows.
    void AsignarCliente(const RegistroTercero& cliente);

    // ---- means
    void SeleccionarMedioPago(int indice);
    // The day's reservations list (shown over the means after "Reservas").
    bool ListaReservasVisible() const { return m_listaReservas; }
    // A reservation clicked in the list: its deposit is taken with "Reservas"; 0 does nothing.
    void SeleccionReserva(int idReserva, Dinero deposito);
    void CerrarListaReservas() { m_listaReservas = false; }

    // ---- amounts
    // Enter in the amount box: the amount is added to the chosen means. False (the person told
    // why) when refused.
    bool RegistrarValorRecibido(const QString& texto);
    // A bank-note picture: its denomination, as if typed.
    void Billete(int indice);
    // "Pago Total": the rest with the chosen means, then the finish step.
    void PagoTotal();
    // The partial button: the rest without the tip.
    void PagoParcial();
    // The amounts grid: row 1 the tip, row 2 the total. What is no amount of 0 or more is refused
    // naming the rule it breaks; a total below the account's value with "Error en la información
    // ingresada".
    bool EditarMonto(int fila, const QString& texto);

    // ---- registration
    // Stores the lines not stored yet, settles the account (with the credit or prepaid charge in
    // the same transaction), then drawer, invoice, copy and receipt. The invoice number, 0 when
    // the settlement failed (nothing written, the person told, the payment lines kept).
    int GrabarPago();
    // The answer typed in the masked box (nothing when cancelled): true when it names a user
    // allowed to change the tip, who is then recorded as the one who authorized it.
    bool ClaveCambioPropina(const std::optional<QString>& texto);
    // The invoice number of this account's settlement left in doubt by a lost connection (0 when
    // none). While in doubt nothing is charged: the session asks the server every few seconds,
    // closes with that invoice when it was kept and offers the payment again when it was not.
    int CobroEnDuda() const { return m_cobroEnDuda; }
    // Asks now; with avisar, a cashier who touched Grabar is told when it is still unknown.
    void ConsultarCobroEnDuda(bool avisar = false);
    static constexpr int IntervaloConsultaDuda = 3000;   // ms

    // ---- what the control shows
    const QVector<BotonMedio>& Botones() const { return m_botones; }
    const QVector<FilaMonto>& FilasMontos() const { return m_filas; }
    bool MontosEditables() const;
    const QVector<LineaMedioPago>& Lineas() const { return m_lineas; }
    QString TextoPagoTotal() const;
    QString TextoPagoParcial() const;
    QString TextoPorPagar() const;
    QString TextoMedio() const;
    QString TextoPagado() const;
    bool PagoTotalVisible() const { return m_pagoTotalVisible; }
    bool PagoParcialVisible() const { return m_propina > Dinero() && m_pagoParcialVisible; }
    bool BotonesPagoHabilitados() const { return m_botonesPago; }
    bool BilletesVisibles() const;
    bool LocalizadorVisible() const { return m_localizadorVisible; }
    QString Localizador() const { return m_localizador; }
    void setLocalizador(const QString& t) { m_localizador = t; }

    // ---- state
    QString Mesa() const { return m_mesa; }
    QString MedioActual() const { return m_medio; }
    int IndiceMedio() const { return m_indice; }
    Dinero ValorCuenta() const { return m_valorCuenta; }   // due without tip: value less withholding
    Dinero Retencion() const { return m_retencion; }
    Dinero Propina() const { return m_propina; }
    Dinero TotalPagar() const { return m_total; }
    Dinero ValorPagado() const { return m_pagado; }
    Dinero Cambio() const { return m_cambio; }
    int IdTercero() const { return m_idTercero; }
    int IdReserva() const { return m_idReserva; }
    int NumeroFactura() const { return m_numeroFactura; }
    QString UsuarioAutorizaPropina() const { return m_autorizaPropina; }
    QString FechaPagoCredito() const { return m_fechaPagoCredito; }
    const RegistroFactura& Factura() const { return m_factura; }

private:
    // The charge that a credit or prepaid flow books with the settlement.
    struct Cargo {
        enum Tipo { Ninguno, Credito, PrePago, Remoto } tipo = Ninguno;
        int IdTercero = 0;
        QString Documento;
        QString Medio;      // caption of the means whose lines are charged
    };

    void mostrarEstado();
    void resumen();
    QVector<RegistroImpuesto> impuestosCuenta() const;
    Dinero descuentoLineas() const;
    void recalcularPagado();
    // With the reservations' means chosen, an amount is a deposit only through the list: typed
    // or paid in full it would book a deposit no reservation gives up. Says so when it refuses.
    bool sinReservaElegida() const;
    void recalcularDebido();
    void agregarLinea(Dinero valor, bool sumarAlMedio);
    void confirmarPago();
    void rechazado();
    void finalizar(bool ok);
    void pagoCredito(const RegistroMedioPago& medio);
    void pagoPrePago();
    void cortesia();
    void grabarLineas();
    RegistroFactura registroLiquidacion() const;
    bool liquidar(RegistroFactura& registro);
    void reiniciarPago();
    void esperarDesenlace(int numero);
    void cerrarConFactura(int numero);
    void imprimirDocumentos();
    Dinero valorCargoLineas(const QString& medio) const;
    bool hayEfectivo() const;
    bool esDomicilio() const;
    Dinero totalEfectivo() const;

    EleccionesPago& e;
    QVector<BotonMedio> m_botones;
    QVector<FilaMonto> m_filas;
    QVector<LineaMedioPago> m_lineas;

    QString m_mesa;
    int m_idTercero = 0;
    int m_idRecomendado = 0;
    Dinero m_valorDescuento;
    double m_porcentajeDescuento = 0;
    QVector<clsComandas> m_pedido;
    QVector<clsAcompanamientos> m_adicionales;
    RegistroFactura m_factura;
    bool m_conResumen = false;      // m_factura is the stored account's summary
    RegistroTercero m_cliente;
    Dinero m_valorOrigen;       // the account's value as the host gave it (after discounts)
    Dinero m_propinaSugerida;
    Dinero m_retencion;
    Dinero m_valorCuenta;       // m_valorOrigen less the withholding
    Dinero m_propina;
    Dinero m_propinaCuenta;     // the tip the account carries; a payment without it is refused, the tip is back
    Dinero m_total;
    Dinero m_pagado;
    Dinero m_cambio;
    QString m_medio;
    int m_indice = 0;
    int m_idReserva = 0;
    QString m_fechaPagoCredito;
    int m_numeroFactura = 0;
    QString m_autorizaPropina;
    Cargo m_cargo;
    QString m_localizador;

    bool m_cargada = false;
    bool m_lineasGrabadas = false;
    bool m_finalizada = false;
    bool m_cuentaCambiada = false;   // the last settlement met a table changed elsewhere
    int m_cobroEnDuda = 0;
    std::unique_ptr<QTimer> m_consultaDuda;
    bool m_botonesPago = true;
    bool m_pagoTotalVisible = true;
    bool m_pagoParcialVisible = true;
    bool m_localizadorVisible = false;
    bool m_listaReservas = false;
};
