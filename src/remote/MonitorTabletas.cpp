#include "remote/MonitorTabletas.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "orders/ErrorComanda.h"
#include "printing/Impresora.h"

namespace monitor_tabletas {

// Number (0 when it has none) and words of a failure.
std::pair<int, QString> describir(std::exception_ptr p)
{
    try {
        std::rethrow_exception(p);
    } catch (const ErrorBD& e) {
        return {e.Numero(), e.Descripcion()};
    } catch (const ErrorImpresora& e) {
        return {0, e.Descripcion()};
    } catch (const ErrorComanda& e) {
        return {0, e.Mensaje()};
    } catch (const std::exception& e) {
        return {0, QString::fromUtf8(e.what())};
    } catch (...) {
        return {0, QStringLiteral("error desconocido")};
    }
}

QString texto(std::exception_ptr p)
{
    return describir(p).second;
}

// Runs one piece of a cycle; its failure is noted, never carried into the next piece.
template <class F>
void intentar(QStringList& fallos, const QString& que, F&& trabajo)
{
    try {
        trabajo();
    } catch (...) {
        fallos << que + QStringLiteral(": ") + texto(std::current_exception());
    }
}

// The busy flag, down again however the cycle ends.
struct Ocupacion {
    explicit Ocupacion(bool& b) : bandera(b) { bandera = true; }
    ~Ocupacion() { bandera = false; }
    bool& bandera;
};

} // namespace monitor_tabletas

MonitorTabletas::MonitorTabletas(ComandasMonitor& comandas, ImpresionMonitor& impresion, CuentasMonitor& cuentas, QObject* parent)
    : QObject(parent), m_comandas(comandas), m_impresion(impresion), m_cuentas(cuentas)
{
    m_timer.setInterval(Intervalo);
    connect(&m_timer, &QTimer::timeout, this, &MonitorTabletas::Timer2_Timer);
    m_informar = [](const QString& t) { MsgAviso(t); };
}

MonitorTabletas::~MonitorTabletas()
{
    *m_vivo = false;
}

void MonitorTabletas::Iniciar() { m_timer.start(); }
void MonitorTabletas::Detener() { m_timer.stop(); }

void MonitorTabletas::Timer2_Timer()
{
    if (m_ocupado || !m_comandas.BaseDisponible())
        return;
    // Nobody asked for the cycle: a lost server is told at the person's next action.
    const PerdidaConexion::Fondo fondo;
    if (m_comandas.TransaccionAbierta()) {
        // The close and the other writers never meet tablet writes inside their transaction:
        // one cycle waits for its end, the ticks meanwhile add nothing.
        if (!m_diferido) {
            m_diferido = true;
            std::weak_ptr<bool> vivo = m_vivo;
            m_comandas.FueraDeTransaccion([this, vivo] {
                const auto v = vivo.lock();
                if (!v || !*v)
                    return;
                m_diferido = false;
                Timer2_Timer();
            });
        }
        return;
    }
    ciclo();
}

void MonitorTabletas::ciclo()
{
    const monitor_tabletas::Ocupacion ocupado(m_ocupado);
    QStringList fallos;
    pedidosTabletas(fallos);
    cuentasDomicilio(fallos);
    comandasExternas(fallos);
    eliminaciones(fallos);
    monitor_tabletas::intentar(fallos, QStringLiteral("Movimientos de cuentas remotas"), [&] { m_cuentas.aplicarMovimientoRemoto(); });
    informar(fallos);
}

void MonitorTabletas::pedidosTabletas(QStringList& fallos)
{
    QStringList nuevas;
    monitor_tabletas::intentar(fallos, QStringLiteral("Pedidos de tabletas"), [&] { nuevas = m_comandas.getComandasRemotas(fallos); });
    // Tables whose tickets failed before go first; a table is printed once a cycle.
    QStringList mesas = std::exchange(m_ticketsPendientes, {});
    for (const QString& m : std::as_const(nuevas))
        if (!mesas.contains(m))
            mesas << m;
    for (const QString& mesa : std::as_const(mesas)) {
        try {
            m_impresion.ComandaFactura(mesa, m_comandas.Mesero(mesa), 0, false);
        } catch (...) {
            // The lines keep their mark: this monitor prints them at a later cycle.
            m_ticketsPendientes << mesa;
            fallos << QStringLiteral("Comanda de tableta, mesa %1: ").arg(mesa) + monitor_tabletas::texto(std::current_exception());
        }
    }
}

void MonitorTabletas::cuentasDomicilio(QStringList& fallos)
{
    QStringList lista;
    monitor_tabletas::intentar(fallos, QStringLiteral("Cuentas de domicilio"), [&] { lista = m_comandas.getDomiciliosCuentaPorImprimir(); });
    if (lista.value(0).isEmpty())
        return;
    for (const QString& mesa : std::as_const(lista)) {
        m_mesaActual = mesa;
        // The request is cleared, the bill marked once and both copies printed in one
        // transaction: a copy that does not print leaves the request for the next cycle.
        monitor_tabletas::intentar(fallos, QStringLiteral("Cuenta del domicilio %1").arg(mesa), [&] {
            m_comandas.EnTransaccion([&] {
                if (!m_comandas.TomarCuentaDomicilio(mesa))
                    return;
                m_comandas.MarcarImpresion(mesa);
                for (int copia = 0; copia < 2; ++copia)
                    m_impresion.PreFactura(mesa, Dinero(), 0, true, true, QString(), true, 0, 0);
            });
        });
    }
}

void MonitorTabletas::comandasExternas(QStringList& fallos)
{
    QStringList lista;
    monitor_tabletas::intentar(fallos, QStringLiteral("Comandas pendientes"), [&] { lista = m_comandas.getMesasComandaPorImprimir(); });
    if (lista.value(0).isEmpty())
        return;
    for (const QString& mesa : std::as_const(lista)) {
        m_mesaActual = mesa;
        monitor_tabletas::intentar(fallos, QStringLiteral("Comanda de la mesa %1").arg(mesa), [&] {
            m_impresion.ComandaFactura(mesa, m_comandas.Mesero(mesa), 0, true);
        });
    }
}

void MonitorTabletas::eliminaciones(QStringList& fallos)
{
    QVector<int> ids;
    monitor_tabletas::intentar(fallos, QStringLiteral("Lineas por borrar"), [&] { ids = m_comandas.getPendienteEliminar(); });
    if (ids.value(0) <= 0)
        return;
    for (int id : std::as_const(ids))
        Borrando(id, fallos);
}

void MonitorTabletas::Borrando(int idComanda, QStringList& fallos)
{
    try {
        m_comandas.EliminacionComanda(idComanda, QStringLiteral("Remoto"));
    } catch (...) {
        const auto [numero, descripcion] = monitor_tabletas::describir(std::current_exception());
        fallos << QStringLiteral("Error %1 (%2) in procedure Borrando of Formulario FrmPDA").arg(numero).arg(descripcion);
    }
}

void MonitorTabletas::informar(const QStringList& fallos)
{
    if (fallos.isEmpty()) {
        m_ultimoAviso.clear();
        return;
    }
    // The same failure at every tick is told once, not forty times a second.
    const QString texto = QStringLiteral("Control de tabletas\n") + fallos.join(u'\n');
    if (texto == m_ultimoAviso)
        return;
    m_ultimoAviso = texto;
    qWarning("%s", qPrintable(texto));
    if (m_informar)
        m_informar(texto);
}
