#pragma once
#include "data/Dinero.h"
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <functional>

// What the tablet monitor asks of the order-line store, on the one connection of the run.
class ComandasMonitor {
public:
    virtual ~ComandasMonitor() = default;
    // Takes in the waiting tablet rows; the tables that received lines, each once, in order.
    // What could not be done (a bill request that did not print) is added to fallos.
    virtual QStringList getComandasRemotas(QStringList& fallos) = 0;
    virtual QString Mesero(const QString& mesa) = 0;
    // Delivery tables with a bill request; one empty text when none. Clears nothing.
    virtual QStringList getDomiciliosCuentaPorImprimir() = 0;
    // Clears the table's bill requests; false when another terminal took them first.
    virtual bool TomarCuentaDomicilio(const QString& mesa) = 0;
    virtual int MarcarImpresion(const QString& mesa) = 0;
    // Tables with lines still waiting for the ticket of a line entered outside; one empty text when none.
    virtual QStringList getMesasComandaPorImprimir() = 0;
    // Lines marked for deletion; a single 0 when none.
    virtual QVector<int> getPendienteEliminar() = 0;
    virtual void EliminacionComanda(int idComanda, const QString& justificacion) = 0;

    // The connection: whether it is there at all, whether a transaction is open on it, work to
    // run once it ends, and one transaction for several writes.
    virtual bool BaseDisponible() = 0;
    virtual bool TransaccionAbierta() = 0;
    virtual void FueraDeTransaccion(std::function<void()> trabajo) = 0;
    virtual void EnTransaccion(const std::function<void()>& trabajo) = 0;
};

// The kitchen tickets and the pre-bill.
class ImpresionMonitor {
public:
    virtual ~ImpresionMonitor() = default;
    virtual void ComandaFactura(const QString& mesa, const QString& mesero, int idFactura, bool remoto) = 0;
    virtual void PreFactura(const QString& idmesa, Dinero descuento, int idTercero, bool domicilio, bool conPropina,
                            const QString& medioPago, bool esCortesia, int cntGroupones, int listaPrecio) = 0;
};

// The ledger's remote account movements.
class CuentasMonitor {
public:
    virtual ~CuentasMonitor() = default;
    virtual void aplicarMovimientoRemoto() = 0;
};

// The tablet-control poll: every 25 ms it takes in the tablet orders and prints their tickets,
// prints the bills asked for on deliveries, prints the tickets of lines entered outside, deletes
// the lines marked for deletion and applies the remote account movements. One cycle at a time; a
// cycle never runs inside an open transaction (it waits for its end). A step that fails is
// reported once (until the cycles run clean again) and the other steps and the next tick run:
// what failed is left where it was and tried again.
class MonitorTabletas : public QObject {
    Q_OBJECT
public:
    MonitorTabletas(ComandasMonitor& comandas, ImpresionMonitor& impresion, CuentasMonitor& cuentas, QObject* parent = nullptr);
    ~MonitorTabletas() override;

    static constexpr int Intervalo = 25;
    void Iniciar();
    void Detener();
    QTimer& Timer2() { return m_timer; }

    // One tick: nothing at all while a cycle runs; after the open transaction when one is open.
    void Timer2_Timer();
    bool Ocupado() const { return m_ocupado; }
    QString MesaActual() const { return m_mesaActual; }
    // Tables whose tablet tickets did not print; tried again first at the next cycle.
    QStringList TicketsPendientes() const { return m_ticketsPendientes; }

    // How a failure reaches the person (a self-closing notice unless set).
    void setInformar(std::function<void(const QString&)> informar) { m_informar = std::move(informar); }

private:
    ComandasMonitor& m_comandas;
    ImpresionMonitor& m_impresion;
    CuentasMonitor& m_cuentas;
    QTimer m_timer;
    bool m_ocupado = false;
    bool m_diferido = false;
    QString m_mesaActual;
    QStringList m_ticketsPendientes;
    QString m_ultimoAviso;
    std::function<void(const QString&)> m_informar;
    std::shared_ptr<bool> m_vivo = std::make_shared<bool>(true);

    void ciclo();
    void pedidosTabletas(QStringList& fallos);
    void cuentasDomicilio(QStringList& fallos);
    void comandasExternas(QStringList& fallos);
    void eliminaciones(QStringList& fallos);
    void Borrando(int idComanda, QStringList& fallos);
    void informar(const QStringList& fallos);
};
