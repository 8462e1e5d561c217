/*
 * Checks the monitor's cycle logic without a database: fakes of the order-line store, the printer
 * and the ledger append every call to one shared log, so a case can compare the exact order of
 * calls. A cycle asks for tablet orders and prints their tickets, then prints each pending
 * delivery pre-bill twice inside its own transaction. It goes on to print tables marked elsewhere,
 * runs pending deletions and ends with the ledger step. The cases also cover ticks that arrive
 * during a cycle or an open transaction, failures gathered into one notice, tickets kept after a
 * printer failure, and the timer.
 */
#include "Impresion.h"
#include "data/ErrorBD.h"
#include "printing/Impresora.h"
#include "remote/MonitorTabletas.h"

#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The order-line store, the printer and the ledger as the monitor sees them, writing every call
// into one shared log so that the order of the calls shows.
struct ComandasFalsas : ComandasMonitor {
    QStringList& log;
    explicit ComandasFalsas(QStringList& l) : log(l) {}

    // Handed out by the next getComandasRemotas and then emptied through std::exchange, so a batch
    // is returned once, like consumed rows.
    QStringList remotas;
    // Appended to the caller's list on every call; the fake never clears them, so a case clears
    // them itself.
    QStringList fallosRemotas;
    QHash<QString, QString> meseros;
    QStringList domicilios;             // requests still marked
    // One empty entry is the default answer, and with it a cycle makes no Mesero or ComandaFactura
    // call; eliminar's single 0 likewise leads to no EliminacionComanda.
    QStringList externas{QString()};
    QVector<int> eliminar{0};
    QSet<int> eliminacionFalla;
    // Makes the tablet query throw before it hands out any table or failure message.
    bool remotasFalla = false;
    bool transaccion = false;
    // Work passed to FueraDeTransaccion is stored, not run; a case runs it by hand to stand for
    // the transaction ending.
    QList<std::function<void()>> diferidos;
    std::function<void()> alPedir;      // runs inside getComandasRemotas

    QStringList getComandasRemotas(QStringList& fallos) override
    {
        log << QStringLiteral("getComandasRemotas");
        if (alPedir)
            alPedir();
        if (remotasFalla)
            throw ErrorBD(-2147467259, QStringLiteral("La conexión con la base de datos se perdió"));
        fallos << fallosRemotas;
        return std::exchange(remotas, {});
    }
    QString Mesero(const QString& mesa) override
    {
        log << QStringLiteral("Mesero ") + mesa;
        return meseros.value(mesa, QStringLiteral("NN"));
    }
    QStringList getDomiciliosCuentaPorImprimir() override
    {
        log << QStringLiteral("getDomiciliosCuentaPorImprimir");
        return domicilios.isEmpty() ? QStringList{QString()} : domicilios;
    }
    // Tables taken in the current EnTransaccion call; they leave domicilios only if that call
    // commits.
    QStringList tomadas;
    bool TomarCuentaDomicilio(const QString& mesa) override
    {
        log << QStringLiteral("TomarCuentaDomicilio ") + mesa;
        if (!domicilios.contains(mesa))
            return false;
        tomadas << mesa;
        return true;
    }
    int MarcarImpresion(const QString& mesa) override
    {
        log << QStringLiteral("MarcarImpresion ") + mesa;
        return 0;
    }
    QStringList getMesasComandaPorImprimir() override
    {
        log << QStringLiteral("getMesasComandaPorImprimir");
        return externas;
    }
    QVector<int> getPendienteEliminar() override
    {
        log << QStringLiteral("getPendienteEliminar");
        return eliminar;
    }
    void EliminacionComanda(int id, const QString& justificacion) override
    {
        log << QStringLiteral("EliminacionComanda %1 %2").arg(id).arg(justificacion);
        if (eliminacionFalla.contains(id))
            throw ErrorBD(3021, QStringLiteral("No hay ningún registro activo"));
    }
    bool BaseDisponible() override { return true; }
    bool TransaccionAbierta() override { return transaccion; }
    void FueraDeTransaccion(std::function<void()> trabajo) override { diferidos << std::move(trabajo); }
    // A request taken inside a transaction that rolls back is still there.
    void EnTransaccion(const std::function<void()>& trabajo) override
    {
        tomadas.clear();
        try {
            trabajo();
        } catch (...) {
            log << QStringLiteral("ROLLBACK");
            throw;
        }
        for (const QString& m : std::as_const(tomadas))
            domicilios.removeAll(m);
        log << QStringLiteral("COMMIT");
    }
};

// Both methods log their arguments before throwing when falla is set, so a failed print still
// shows in the log as an attempt.
struct ImpresionFalsa : ImpresionMonitor {
    QStringList& log;
    explicit ImpresionFalsa(QStringList& l) : log(l) {}
    bool falla = false;
    void ComandaFactura(const QString& mesa, const QString& mesero, int idFactura, bool remoto) override
    {
        // The last word tells the two callers apart: the cycle passes remoto as false for tablet
        // orders and as true for tables marked elsewhere.
        log << QStringLiteral("ComandaFactura %1 %2 %3 %4").arg(mesa, mesero).arg(idFactura).arg(remoto ? QStringLiteral("remoto") : QStringLiteral("tableta"));
        if (falla)
            throw ErrorImpresora(QStringLiteral("La impresora Cocina no responde"));
    }
    void PreFactura(const QString& idmesa, Dinero descuento, int idTercero, bool domicilio, bool conPropina, const QString& medioPago,
                    bool esCortesia, int cntGroupones, int listaPrecio) override
    {
        // Flags print as true or false, so "PreFactura 2001 0 0 true true '' true 0 0" reads:
        // table 2001, discount 0, tercero 0, delivery, tip, empty payment method, cortesía, no
        // groupones, price list 0.
        auto si = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
        log << QStringLiteral("PreFactura %1 %2 %3 %4 %5 '%6' %7 %8 %9")
                   .arg(idmesa).arg(descuento.Valor()).arg(idTercero).arg(si(domicilio), si(conPropina), medioPago, si(esCortesia))
                   .arg(cntGroupones).arg(listaPrecio);
        if (falla)
            throw ErrorImpresora(QStringLiteral("La impresora Caja no responde"));
    }
};

struct CuentasFalsas : CuentasMonitor {
    QStringList& log;
    explicit CuentasFalsas(QStringList& l) : log(l) {}
    void aplicarMovimientoRemoto() override { log << QStringLiteral("aplicarMovimientoRemoto"); }
};

// The whole log of a cycle with nothing to do: four queries and the ledger step, in cycle order.
const QStringList kConsultas{QStringLiteral("getComandasRemotas"), QStringLiteral("getDomiciliosCuentaPorImprimir"),
                             QStringLiteral("getMesasComandaPorImprimir"), QStringLiteral("getPendienteEliminar"),
                             QStringLiteral("aplicarMovimientoRemoto")};

class Monitor : public ::testing::Test {
protected:
    Monitor()
    {
        monitor.setInformar([this](const QString& t) { avisos << t; });
    }
    // Declared before the fakes, which bind references to it, and the fakes before the monitor
    // that takes them, since members are built in declaration order.
    QStringList log;
    ComandasFalsas comandas{log};
    ImpresionFalsa impresion{log};
    CuentasFalsas cuentas{log};
    MonitorTabletas monitor{comandas, impresion, cuentas};
    QStringList avisos;
};

// Table 12 has no waiter entry and gets "NN". Each delivery gets its own COMMIT, so one bill's
// transaction never spans another's. MesaActual is left at the last table marked elsewhere that
// was printed.
TEST_F(Monitor, OneCycleRunsItsStepsInOrder)
{
    comandas.remotas = {QStringLiteral("5"), QStringLiteral("12")};
    comandas.meseros = {{QStringLiteral("5"), QStringLiteral("LUIS")}, {QStringLiteral("10"), QStringLiteral("ANA")}};
    comandas.domicilios = {QStringLiteral("2001"), QStringLiteral("2003")};
    comandas.externas = {QStringLiteral("10"), QStringLiteral("9")};
    comandas.eliminar = {31, 32};
    monitor.Timer2_Timer();
    const QString prefactura = QStringLiteral("PreFactura %1 0 0 true true '' true 0 0");
    EXPECT_EQ(log, (QStringList{
        QStringLiteral("getComandasRemotas"),
        QStringLiteral("Mesero 5"), QStringLiteral("ComandaFactura 5 LUIS 0 tableta"),
        QStringLiteral("Mesero 12"), QStringLiteral("ComandaFactura 12 NN 0 tableta"),
        QStringLiteral("getDomiciliosCuentaPorImprimir"),
        // Each delivery bill: its request taken, the bill marked once, two copies, one transaction.
        QStringLiteral("TomarCuentaDomicilio 2001"), QStringLiteral("MarcarImpresion 2001"), prefactura.arg(2001), prefactura.arg(2001),
        QStringLiteral("COMMIT"),
        QStringLiteral("TomarCuentaDomicilio 2003"), QStringLiteral("MarcarImpresion 2003"), prefactura.arg(2003), prefactura.arg(2003),
        QStringLiteral("COMMIT"),
        QStringLiteral("getMesasComandaPorImprimir"),
        QStringLiteral("Mesero 10"), QStringLiteral("ComandaFactura 10 ANA 0 remoto"),
        QStringLiteral("Mesero 9"), QStringLiteral("ComandaFactura 9 NN 0 remoto"),
        QStringLiteral("getPendienteEliminar"),
        QStringLiteral("EliminacionComanda 31 Remoto"), QStringLiteral("EliminacionComanda 32 Remoto"),
        QStringLiteral("aplicarMovimientoRemoto")}));
    EXPECT_EQ(monitor.MesaActual(), QStringLiteral("9"));
    EXPECT_TRUE(comandas.domicilios.isEmpty());
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_FALSE(monitor.Ocupado());

    // With nothing to do a cycle asks its five questions and does nothing else.
    log.clear();
    comandas.externas = {QString()};
    comandas.eliminar = {0};
    monitor.Timer2_Timer();
    EXPECT_EQ(log, kConsultas);
}

TEST_F(Monitor, ATickDuringACycleDoesNothingAtAll)
{
    // Starts at -1 so the final check fails if the nested tick never ran.
    int dentro = -1;
    comandas.alPedir = [&] {
        const int antes = int(log.size());
        EXPECT_TRUE(monitor.Ocupado());
        monitor.Timer2_Timer();
        dentro = int(log.size()) - antes;
    };
    monitor.Timer2_Timer();
    EXPECT_EQ(dentro, 0);
    EXPECT_EQ(log, kConsultas);
    EXPECT_FALSE(monitor.Ocupado());
}

// The tablet query and deletion 31 fail, yet deletion 32 and the ledger step still run. Both
// failures share one notice: a header line, then one line per failure.
TEST_F(Monitor, AFailedStepIsToldOnceAndTheOthersStillRun)
{
    comandas.remotasFalla = true;
    comandas.eliminar = {31, 32};
    comandas.eliminacionFalla = {31};
    monitor.Timer2_Timer();
    EXPECT_FALSE(monitor.Ocupado());
    EXPECT_EQ(log.count(QStringLiteral("aplicarMovimientoRemoto")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("EliminacionComanda 32 Remoto")));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos.first(), QStringLiteral("Control de tabletas\nPedidos de tabletas: La conexión con la base de datos se perdió\n"
                                             "Error 3021 (No hay ningún registro activo) in procedure Borrando of Formulario FrmPDA"));

    // The next ticks run; the same failure is not told again.
    log.clear();
    monitor.Timer2_Timer();
    monitor.Timer2_Timer();
    EXPECT_EQ(log.count(QStringLiteral("getComandasRemotas")), 2);
    EXPECT_EQ(avisos.size(), 1);

    // Once a cycle runs clean, a new failure is told again.
    comandas.remotasFalla = false;
    comandas.eliminacionFalla.clear();
    monitor.Timer2_Timer();
    comandas.remotasFalla = true;
    monitor.Timer2_Timer();
    EXPECT_EQ(avisos.size(), 2);
}

// With the printer failing, the tablet ticket, the delivery bill and table 9's ticket all fail,
// and the fake's own failure message joins them in one notice.
TEST_F(Monitor, AFailedPrinterKeepsItsRequests)
{
    impresion.falla = true;
    comandas.remotas = {QStringLiteral("5")};
    comandas.fallosRemotas = {QStringLiteral("La cuenta de la mesa 7 pedida desde una tableta no se imprimió: sin papel")};
    comandas.domicilios = {QStringLiteral("2001")};
    comandas.externas = {QStringLiteral("9")};
    monitor.Timer2_Timer();
    // The delivery bill is rolled back whole: its request is still marked.
    EXPECT_EQ(comandas.domicilios, QStringList{QStringLiteral("2001")});
    EXPECT_TRUE(log.contains(QStringLiteral("ROLLBACK")));
    // Only the tablet table is kept by the monitor for retry; the delivery request stays pending
    // through the rollback.
    EXPECT_EQ(monitor.TicketsPendientes(), QStringList{QStringLiteral("5")});
    ASSERT_EQ(avisos.size(), 1);
    for (const char* t : {"Comanda de tableta, mesa 5: La impresora Cocina no responde", "La cuenta de la mesa 7 pedida desde una tableta",
                          "Cuenta del domicilio 2001: La impresora Caja no responde", "Comanda de la mesa 9: La impresora Cocina no responde"})
        EXPECT_TRUE(avisos.first().contains(QString::fromUtf8(t))) << t;

    // The printer is back: the tablet tickets go first, then the bill, in two copies.
    impresion.falla = false;
    comandas.fallosRemotas.clear();
    // The new batch lists 8 before 5, yet the ticket kept for 5 prints first.
    comandas.remotas = {QStringLiteral("8"), QStringLiteral("5")};
    log.clear();
    monitor.Timer2_Timer();
    EXPECT_EQ(log.mid(0, 5), (QStringList{QStringLiteral("getComandasRemotas"), QStringLiteral("Mesero 5"),
                                          QStringLiteral("ComandaFactura 5 NN 0 tableta"), QStringLiteral("Mesero 8"),
                                          QStringLiteral("ComandaFactura 8 NN 0 tableta")}));
    EXPECT_EQ(log.count(QStringLiteral("PreFactura 2001 0 0 true true '' true 0 0")), 2);
    EXPECT_EQ(log.count(QStringLiteral("MarcarImpresion 2001")), 1);
    EXPECT_TRUE(comandas.domicilios.isEmpty());
    EXPECT_TRUE(monitor.TicketsPendientes().isEmpty());
    EXPECT_EQ(avisos.size(), 1);
}

TEST_F(Monitor, NoCycleRunsInsideAnOpenTransaction)
{
    comandas.transaccion = true;
    monitor.Timer2_Timer();
    monitor.Timer2_Timer();
    EXPECT_TRUE(log.isEmpty());
    ASSERT_EQ(comandas.diferidos.size(), 1);   // one cycle waits, however many ticks came
    comandas.transaccion = false;
    comandas.diferidos.takeFirst()();
    EXPECT_EQ(log, kConsultas);
    monitor.Timer2_Timer();
    EXPECT_EQ(log.size(), 2 * kConsultas.size());

    // A monitor gone before the transaction ends leaves nothing to run.
    comandas.transaccion = true;
    // tarde holds a copy of the queued work past the scope that destroys the monitor and its
    // fakes; the case passes only if calling it then touches neither.
    std::function<void()> tarde;
    {
        QStringList otroLog;
        ComandasFalsas otras(otroLog);
        otras.transaccion = true;
        MonitorTabletas efimero(otras, impresion, cuentas);
        efimero.Timer2_Timer();
        ASSERT_EQ(otras.diferidos.size(), 1);
        tarde = otras.diferidos.first();
    }
    tarde();
}

TEST_F(Monitor, TheTimerPollsEveryTwentyFiveMilliseconds)
{
    // Iniciar starts the 25 ms timer, and qWaitFor spins the event loop until three cycles have
    // finished or five seconds pass; Detener stops it.
    EXPECT_EQ(monitor.Timer2().interval(), 25);
    monitor.Iniciar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.count(QStringLiteral("aplicarMovimientoRemoto")) >= 3; }, 5000));
    monitor.Detener();
    EXPECT_FALSE(monitor.Timer2().isActive());
}

} // namespace
