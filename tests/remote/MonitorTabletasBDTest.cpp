/*
 * Runs the database-backed tablet monitor one cycle at a time by calling Timer2_Timer directly.
 * After each cycle it checks what the in-memory printers captured and what the cycle left in
 * COMANDAS, COMUNICACIONES and CORRECCIONES. The fixture seeds a waiter in PW and offers helpers
 * that write tablet requests and pre-bill requests. The cases cover tablet orders that become
 * lines and tickets, and delivery pre-bills held back while the cashier's printer fails. They also
 * cover lines marked for printing or deletion from elsewhere, and cycles kept apart from an open
 * transaction on the same connection.
 */
#include "AjustesPrueba.h"
#include "orders/FixtureComandas.h"
#include "remote/MonitorTabletasBD.h"

namespace {

// The monitor over the real order-line store and printouts, on each engine, with in-memory
// printers for the cashier, the kitchen and the bar.
class MonitorBD : public PruebaComandas {
protected:
    // The base setup runs first so the tables exist. The waiter row gets IdTercero 51, the value
    // pedidoTableta writes into Campo4, and the tickets then show "Atiende: LUIS MESERO".
    void SetUp() override
    {
        PruebaComandas::SetUp();
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso) "
                                      "VALUES (51, 201, 'LUIS MESERO', '4321', 'LUIS', 'MESERO')"));
    }
    // Adds one tablet request row, all values as text: table in Campo1, product code in Campo2,
    // quantity in Campo3. Rows for the same table end up on one ticket per printer, so table 5
    // with products 101 and 103 gives one kitchen ticket and one bar ticket.
    void pedidoTableta(const QString& mesa, const QString& producto, const QString& cantidad)
    {
        Conn().comando(QStringLiteral("INSERT INTO COMUNICACIONES (Tabla, Funcion, Servicio, Campo1, Campo2, Campo3, Campo4) "
                                      "VALUES (23, 'A', 1, ?, ?, ?, '51')"),
                       {mesa, producto, cantidad});
    }
    // Queues a pre-bill request as a COMANDAS line marked 'X' in ImprM. Calling it twice for one
    // table leaves two marked rows, which the delivery case expects to produce a single pair of
    // printouts.
    void pedirCuenta(const QString& mesa)
    {
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Concepto, ImprM, Estado) "
                                      "VALUES (?, 'Impresion Cuenta', 'Impresion', 'X', 'Pendiente')"), {mesa});
    }
    // What each printer received, one text per document, in order.
    QStringList impreso(const QString& impresora) const
    {
        QStringList r;
        for (const DocumentoImpreso& d : impresoras.De(impresora))
            r << d.Texto();
        return r;
    }
    ImpresorasPrueba impresoras{{QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")}};
    PersonaGuionada persona;
    MonitorTabletasBD monitor;
};

// Product 101 goes to the kitchen and 102 and 103 go to the bar. Product 999 matches no product,
// so table 14's request is rejected instead of becoming a line, and Ventas ends with three lines
// from four requests.
TEST_P(MonitorBD, TabletOrdersBecomeLinesAndTickets)
{
    pedidoTableta(QStringLiteral("5"), QStringLiteral("101"), QStringLiteral("2"));
    pedidoTableta(QStringLiteral("12"), QStringLiteral("102"), QStringLiteral("1"));
    pedidoTableta(QStringLiteral("5"), QStringLiteral("103"), QStringLiteral("1"));
    pedidoTableta(QStringLiteral("14"), QStringLiteral("999"), QStringLiteral("1"));
    monitor.Timer2_Timer();

    const QStringList cocina = impreso(QStringLiteral("Cocina"));
    const QStringList bar = impreso(QStringLiteral("Bar"));
    ASSERT_EQ(cocina.size(), 1);
    EXPECT_TRUE(cocina[0].contains(QStringLiteral("MESA Nº: 5"))) << cocina[0].toStdString();
    EXPECT_TRUE(cocina[0].contains(QStringLiteral("Atiende: LUIS MESERO")));
    EXPECT_TRUE(cocina[0].contains(QStringLiteral("2 HAMBURGUESA")));
    // Table 5 first, as the tablets named it first; each table once.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_TRUE(bar[0].contains(QStringLiteral("MESA Nº: 5")) && bar[0].contains(QStringLiteral("ENSALADA"))) << bar[0].toStdString();
    EXPECT_TRUE(bar[1].contains(QStringLiteral("MESA Nº: 12")) && bar[1].contains(QStringLiteral("CERVEZA"))) << bar[1].toStdString();
    // Every line printed has its mark cleared; the unknown product made none and was set aside.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 3);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'")), 0);
    // No tablet request row is left unconsumed, the rejected one included.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23 AND Funcion <> 'X'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Pedido Remoto Rechazado' AND idMesa = '14'")), 1);
    EXPECT_TRUE(persona.mostrados.filter(QStringLiteral("Control de tabletas")).isEmpty()) << persona.Ultimo().toStdString();

    // A quiet cycle prints nothing and changes nothing.
    ImpresoraMemoria::Limpiar();
    monitor.Timer2_Timer();
    EXPECT_TRUE(impresoras.Documentos().isEmpty());
}

// Table 2001 is the delivery, asked for twice to show that duplicate requests merge; the requests
// for 150 and 1500 are left marked by the monitor.
TEST_P(MonitorBD, DeliveryBillsPrintTwiceOnceTheyPrinted)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.NumeroMesaFactura = true; });   // the pre-bill names the delivery
    // Saving a line first gives each table an account to bill; Limpiar below drops whatever the
    // saves printed.
    guardar(QStringLiteral("2001"), {linea(QStringLiteral("101"), 1)});
    guardar(QStringLiteral("150"), {linea(QStringLiteral("102"), 1)});
    pedirCuenta(QStringLiteral("2001"));
    pedirCuenta(QStringLiteral("2001"));
    pedirCuenta(QStringLiteral("150"));
    pedirCuenta(QStringLiteral("1500"));
    ImpresoraMemoria::Limpiar();
    // marcadas counts a table's pre-bill requests still waiting; impresiones counts the
    // printed-bill records logged for 2001.
    auto marcadas = [this](const QString& mesa) {
        return contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'Impresion Cuenta' AND ImprM = 'X' AND IdMesa = ?"), {mesa});
    };
    auto impresiones = [this] {
        return contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Impresion Cuenta' AND idMesa = '2001'"));
    };

    // The cashier's printer is gone: nothing is marked, the requests wait.
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"));
    // Two ticks against the failed printer: both 2001 requests stay marked, nothing is logged as
    // printed and the account is not flagged as printed.
    monitor.Timer2_Timer();
    monitor.Timer2_Timer();
    EXPECT_EQ(marcadas(QStringLiteral("2001")), 2);
    EXPECT_EQ(impresiones(), 0);
    EXPECT_FALSE(dao.estaImpresa(QStringLiteral("2001")));
    ASSERT_EQ(persona.mostrados.size(), 1);   // told once, not at every tick
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("Cuenta del domicilio 2001"))) << persona.Ultimo().toStdString();

    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"), false);
    monitor.Timer2_Timer();
    // One pair of pre-bills for the two requests, the bill marked once.
    const QStringList caja = impreso(QStringLiteral("Caja"));
    ASSERT_EQ(caja.size(), 2);
    EXPECT_EQ(caja[0], caja[1]);
    EXPECT_TRUE(caja[0].contains(QStringLiteral("Domicilio  1 "))) << caja[0].toStdString();
    EXPECT_EQ(marcadas(QStringLiteral("2001")), 0);
    EXPECT_EQ(impresiones(), 1);
    EXPECT_TRUE(dao.estaImpresa(QStringLiteral("2001")));
    // Requests of a room table or a counter are no delivery's: they stay marked.
    EXPECT_EQ(marcadas(QStringLiteral("150")), 1);
    EXPECT_EQ(marcadas(QStringLiteral("1500")), 1);
    // A later tick adds no printouts: 150 and 1500 remain marked but the monitor never prints
    // them.
    monitor.Timer2_Timer();
    EXPECT_EQ(impreso(QStringLiteral("Caja")).size(), 2);
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.NumeroMesaFactura = false; });
}

TEST_P(MonitorBD, LinesMarkedOutsidePrintAndLinesMarkedForDeletionGo)
{
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    guardar(QStringLiteral("9"), {linea(QStringLiteral("101"), 1)});
    guardar(QStringLiteral("10"), {linea(QStringLiteral("101"), 2)});
    guardar(QStringLiteral("3"), {linea(QStringLiteral("102"), 1), linea(QStringLiteral("102"), 3)});
    // 'C' in ImprM marks the lines of tables 9 and 10 for the monitor to print; after the cycle no
    // such mark remains.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET ImprM = 'C' WHERE IdMesa IN ('9', '10')"));
    // Table 3 holds two lines, so the highest IDCOMANDA is the later one, quantity 3. Only that
    // line is marked for deletion, and its sibling is expected to survive as a Ventas line.
    const int borrar = int(contar(QStringLiteral("SELECT MAX(IDCOMANDA) FROM COMANDAS WHERE IdMesa = '3'")));
    dao.setMarcaParaEliminar(borrar);
    ImpresoraMemoria::Limpiar();
    monitor.Timer2_Timer();

    // Text order: table "10" before table "9".
    const QStringList cocina = impreso(QStringLiteral("Cocina"));
    ASSERT_EQ(cocina.size(), 2);
    EXPECT_TRUE(cocina[0].contains(QStringLiteral("MESA Nº: 10")) && cocina[0].contains(QStringLiteral("2 HAMBURGUESA"))) << cocina[0].toStdString();
    EXPECT_TRUE(cocina[1].contains(QStringLiteral("MESA Nº: 9"))) << cocina[1].toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'C'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IDCOMANDA = ?"), {borrar}), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Comanda Borrada' AND Detalle = 'Remoto'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '3' AND Concepto = 'Ventas'")), 1);
}

// Ticks made while this connection holds a transaction leave the tablet rows alone. The assertions
// right after CommitTrans, made without another tick, show the held cycle running as soon as the
// commit ends the transaction.
TEST_P(MonitorBD, AnOpenTransactionNeverMeetsTabletWrites)
{
    Conn().BeginTrans();
    pedidoTableta(QStringLiteral("5"), QStringLiteral("102"), QStringLiteral("1"));
    monitor.Timer2_Timer();
    monitor.Timer2_Timer();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 0);
    // The cycle runs once the transaction has ended, with what it committed.
    Conn().CommitTrans();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 1);
    EXPECT_EQ(impreso(QStringLiteral("Bar")).size(), 1);

    // A rolled-back transaction takes nothing of the tablets with it either.
    Conn().BeginTrans();
    pedidoTableta(QStringLiteral("6"), QStringLiteral("102"), QStringLiteral("1"));
    monitor.Timer2_Timer();
    Conn().RollbackTrans();
    // Zero table-23 rows: the request processed after the commit was removed, and the one written
    // inside the rolled-back transaction went with it unprocessed, as the Ventas count still at
    // one shows.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 1);
}

INSTANCIAR_MOTORES(MonitorBD);

} // namespace
