/*
 * Tests how tablet orders are taken. Each test queues rows in COMUNICACIONES under Tabla 23
 * through pedido, runs dao.getComandasRemotas, and checks the COMANDAS lines, bills, set-aside
 * rows and CORRECCIONES entries that result. Rejected rows are switched to Funcion 'X' and logged
 * as 'Pedido Remoto Rechazado'. The pass returns the tables that got lines and can fill a list of
 * failure messages. The suite runs per database engine; RemotasCorte runs on PostgreSQL only and
 * cuts the server connection partway through a row.
 */
#include "AjustesPrueba.h"
#include "FixtureComandas.h"
#include "DosTerminales.h"
#include "orders/DAO_Correcciones.h"
#include "orders/ErrorComanda.h"
#include "pos_printing/imprimir.h"
#include "Relevo.h"

#include <QUrl>


namespace {

class Remotas : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        // Adds waiter 51, employee 201, whose name the taken lines must show; a row naming an
        // unknown waiter such as 99 leaves Mesero empty.
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso) VALUES (51, 201, 'LUIS MESERO', '4321', 'LUIS', 'MESERO')"));
    }
    // Queues one tablet row: Tabla 23, the given Funcion and Servicio 1, then each field into
    // Campo1, Campo2 and so on. The literal '<nulo>' becomes a null string. The placeholder list
    // is built from p's size, so columns and values stay in step.
    void pedido(const QString& funcion, const QStringList& campos)
    {
        QStringList columnas{QStringLiteral("Tabla"), QStringLiteral("Funcion"), QStringLiteral("Servicio")};
        Parametros p{23, funcion, 1};
        for (int i = 0; i < campos.size(); ++i) {
            columnas << QStringLiteral("Campo%1").arg(i + 1);
            p << (campos[i] == QLatin1String("<nulo>") ? QVariant(QMetaType::fromType<QString>()) : QVariant(campos[i]));
        }
        QStringList marcas;
        for (int i = 0; i < p.size(); ++i)
            marcas << QStringLiteral("?");
        Conn().comando(QStringLiteral("INSERT INTO COMUNICACIONES (%1) VALUES (%2)").arg(columnas.join(','), marcas.join(',')), p);
    }
    PersonaGuionada persona;
};

TEST_P(Remotas, TabletRowsBecomeLinesAndABadRowIsSetAside)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    guardar(QStringLiteral("7"), {linea(QStringLiteral("102"), 1)});
    // Table 5, product 101, quantity 2, waiter 51, then a percent-encoded detail, 3 as the second
    // detail, and side dishes 201 and 103 with an empty field between them.
    pedido(QStringLiteral("A"), {QStringLiteral("5"), QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("51"), {},
                                 QStringLiteral("sin%20cebolla%20y%20con%20%C3%B1"), QStringLiteral("3"), QStringLiteral("201"), {},
                                 QStringLiteral("103")});
    // 'dos' is not a number, so table 9's row is set aside.
    pedido(QStringLiteral("A"), {QStringLiteral("9"), QStringLiteral("101"), QStringLiteral("dos"), QStringLiteral("51")});
    // An unknown waiter and a null detail do not reject the row; it becomes table 5's second line.
    pedido(QStringLiteral("A"), {QStringLiteral("5"), QStringLiteral("102"), QStringLiteral("-1"), QStringLiteral("99"), {},
                                 QStringLiteral("<nulo>"), QStringLiteral("x")});
    // Product 999 does not exist, so table 12's row is set aside with that reason; the E row for
    // table 12 is consumed and leaves no line either.
    pedido(QStringLiteral("A"), {QStringLiteral("12"), QStringLiteral("999"), QStringLiteral("1"), QStringLiteral("51")});
    pedido(QStringLiteral("E"), {QStringLiteral("12"), QStringLiteral("101"), QStringLiteral("1"), QStringLiteral("51")});
    // A row holding 'Impresion Cuenta' in place of a product asks for table 7's bill, whose line
    // guardar wrote above.
    pedido(QStringLiteral("A"), {QStringLiteral("7"), QStringLiteral("Impresion Cuenta")});

    // The unknown product's table gets no line and no ticket.
    EXPECT_EQ(dao.getComandasRemotas(), (QStringList{QStringLiteral("5")}));
    // Lines come back in insertion order: first the 2-unit row, stored with Cantidad -2, then the
    // row from the unknown waiter.
    Recordset l = Conn().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdMesa = '5' ORDER BY IDCOMANDA"));
    ASSERT_EQ(l.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(l.Doble(QStringLiteral("Cantidad")), -2);
    EXPECT_DOUBLE_EQ(l.Doble(QStringLiteral("Valor")), 40000);
    EXPECT_EQ(l.Texto(QStringLiteral("Detalle")), QStringLiteral("sin cebolla y con ñ"));
    EXPECT_EQ(l.Texto(QStringLiteral("Mesero")), QStringLiteral("LUIS MESERO"));
    EXPECT_EQ(l.Texto(QStringLiteral("Detalle2")), QStringLiteral("3"));
    EXPECT_EQ(l.Texto(QStringLiteral("ImprM")), QStringLiteral("X"));          // tickets are the caller's
    l.MoveNext();
    EXPECT_DOUBLE_EQ(l.Doble(QStringLiteral("Cantidad")), -1);
    EXPECT_EQ(l.Texto(QStringLiteral("Mesero")), QString());
    EXPECT_EQ(l.Texto(QStringLiteral("Detalle2")), QString());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '12'")), 0);
    // The side-dish list ends at the first empty column.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 1);
    // The bad rows (a bad quantity, an unknown product) are set aside and logged; every other row is gone.
    Recordset r = Conn().Query(QStringLiteral("SELECT Funcion, Campo1 FROM COMUNICACIONES WHERE Tabla = 23 ORDER BY ID"));
    // Only the two rejected rows remain, both switched to X and still carrying their table in
    // Campo1.
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.Texto(QStringLiteral("Funcion")), QStringLiteral("X"));
    EXPECT_EQ(r.Texto(QStringLiteral("Campo1")), QStringLiteral("9"));
    r.MoveNext();
    EXPECT_EQ(r.Texto(QStringLiteral("Funcion")), QStringLiteral("X"));
    EXPECT_EQ(r.Texto(QStringLiteral("Campo1")), QStringLiteral("12"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Pedido Remoto Rechazado' AND idMesa = '9'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Pedido Remoto Rechazado' AND idMesa = '12' "
                                    "AND NombreProducto LIKE '%El producto 999 no existe%'")), 1);
    // The bill asked for was printed and recorded.
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
    EXPECT_TRUE(dao.estaImpresa(QStringLiteral("7")));
    // A second pass finds nothing to take.
    EXPECT_TRUE(dao.getComandasRemotas().isEmpty());
}

TEST_P(Remotas, AProductThatCannotBeSoldNeverReachesAnAccount)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    producto(QStringLiteral("104"), QStringLiteral("VINO"), QStringLiteral("BAR"), 30000, QStringLiteral("BEBIDAS"));
    // New databases hold slots 1 to 8; 9 is a slot no database holds.
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET ImpX = 9 WHERE CodigoAB = '104'"));
    // The unsellable row is queued first, so the pass must set it aside and still go on to the 102
    // row behind it.
    pedido(QStringLiteral("A"), {QStringLiteral("8"), QStringLiteral("104"), QStringLiteral("1"), QStringLiteral("51")});
    pedido(QStringLiteral("A"), {QStringLiteral("8"), QStringLiteral("102"), QStringLiteral("1"), QStringLiteral("51")});

    // The tablet's row is set aside with its reason; the row behind it is taken.
    EXPECT_EQ(dao.getComandasRemotas(), QStringList{QStringLiteral("8")});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '8'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE CodigoAB = '104'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23 AND Funcion = 'X'")), 1);
    // The rejection's text names the missing slot, which is what the LIKE matches.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Pedido Remoto Rechazado' AND NombreProducto LIKE '%Impuesto9%'")), 1);

    // Nor through the order store itself, from any other till: nothing of the order is written.
    EXPECT_THROW(guardar(QStringLiteral("9"), {linea(QStringLiteral("102"), 1), linea(QStringLiteral("104"), 1)}), ErrorComanda);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '9'")), 0);
}

// A tablet's line is valued as the order screen values it: price times quantity at the currency's
// decimals, half to even; base and tax still make the value.
TEST_P(Remotas, ATabletLineIsValuedAtTheCurrencysDecimals)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    // A price with half a peso makes every quantity below land on a fraction.
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET PrecioUnidad = 4500.5 WHERE CodigoAB = '101'"));
    const struct {
        bool decimales;
        const char* cantidad;
        double valor;
    } casos[] = {
        {false, "3", 13502},        // 13501,5: to the even peso
        {false, "1.5", 6751},       // 6750,75
        {true, "3", 13501.5},
        {true, "1.5", 6750.75},
    };
    // Each case takes a fresh table, 31 to 34, so the query finds only that case's line.
    int mesa = 30;
    for (const auto& c : casos) {
        FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        const QString m = QString::number(++mesa);
        pedido(QStringLiteral("A"), {m, QStringLiteral("101"), QString::fromLatin1(c.cantidad), QStringLiteral("51")});
        EXPECT_EQ(dao.getComandasRemotas(), QStringList{m}) << c.cantidad;
        Recordset l = Conn().Query(QStringLiteral("SELECT Valor, BImp, ImpVr FROM COMANDAS WHERE IdMesa = ?"), {m});
        ASSERT_FALSE(l.Eof()) << c.cantidad;
        EXPECT_DOUBLE_EQ(l.Doble(QStringLiteral("Valor")), c.valor) << c.decimales << " " << c.cantidad;
        // Base and tax are checked as a sum with a tolerance, because only their total must equal
        // the rounded value.
        EXPECT_NEAR(l.Doble(QStringLiteral("BImp")) + l.Doble(QStringLiteral("ImpVr")), c.valor, 1e-9) << c.cantidad;
    }
}

TEST_P(Remotas, ABillAskedForStaysUntilItsPreBillPrints)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    guardar(QStringLiteral("7"), {linea(QStringLiteral("102"), 1)});
    pedido(QStringLiteral("A"), {QStringLiteral("7"), QStringLiteral("Impresion Cuenta")});
    pedido(QStringLiteral("A"), {QStringLiteral("8"), QStringLiteral("101"), QStringLiteral("1"), QStringLiteral("51")});
    // Caja fails only after both rows are queued, so the pass meets a failing bill ahead of table
    // 8's order.
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"));
    QStringList fallos;
    // The failing bill does not stop the order after it.
    EXPECT_EQ(dao.getComandasRemotas(&fallos), QStringList{QStringLiteral("8")});
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos.first().startsWith(QStringLiteral("La cuenta de la mesa 7 pedida desde una tableta no se imprimió"))) << fallos.first().toStdString();
    // The failed bill leaves table 7 unprinted, its 'A' row still queued and no 'Impresion Cuenta'
    // correction, so the next pass retries it.
    EXPECT_FALSE(dao.estaImpresa(QStringLiteral("7")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23 AND Funcion = 'A'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Impresion Cuenta'")), 0);

    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"), false);
    fallos.clear();
    // With Caja printing again, the retry takes no new table, reports nothing, marks table 7
    // printed and empties the queue.
    EXPECT_TRUE(dao.getComandasRemotas(&fallos).isEmpty());
    EXPECT_TRUE(fallos.isEmpty());
    EXPECT_TRUE(dao.estaImpresa(QStringLiteral("7")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23")), 0);
    EXPECT_FALSE(impresoras.De(QStringLiteral("Caja")).isEmpty());
}

TEST_P(Remotas, TwoTerminalsNeverTakeTheSameRow)
{
    // Thirty rows for product 102 are spread over tables 1 to 5 (i % 5 + 1), six per table.
    for (int i = 0; i < 30; ++i)
        pedido(QStringLiteral("A"), {QString::number(i % 5 + 1), QStringLiteral("102"), QStringLiteral("1"), QStringLiteral("51")});
    // Each terminal builds its own DAO_Comandas and runs five passes; DosTerminales returns one
    // failure text per terminal.
    const auto fallos = DosTerminales(*bd, [](int) {
        DAO_Comandas d;
        for (int pasada = 0; pasada < 5; ++pasada)
            d.getComandasRemotas();
    });
    EXPECT_TRUE(fallos[0].isEmpty()) << fallos[0].toStdString();
    EXPECT_TRUE(fallos[1].isEmpty()) << fallos[1].toStdString();
    // Exactly 30 sale lines means no row was taken twice or lost, and the empty queue shows every
    // row was consumed.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 30);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23")), 0);
}

TEST_P(Remotas, DeletionRequestsAreListed)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    // With nothing marked, the list holds a single 0 rather than being empty.
    EXPECT_EQ(dao.getPendienteEliminar(), QVector<int>{0});
    guardar(QStringLiteral("3"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    const int id = dao.getPendientes().last().id;
    dao.setMarcaParaEliminar(id);
    EXPECT_EQ(dao.getPendienteEliminar(), QVector<int>{id});
    EXPECT_TRUE(DAO_Correcciones().EliminacionComanda(id, QStringLiteral("Remoto")));
    EXPECT_EQ(dao.getPendienteEliminar(), QVector<int>{0});
}

TEST_P(Remotas, TheOutboxLearnsOfEveryChangeInItsTransaction)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    // Counts outbox rows, which have Servicio 2, for one table number and function; tablet rows
    // from pedido use Servicio 1 and are not counted.
    auto cola = [this](int tabla, const QString& funcion) {
        return contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ? AND Funcion = ? AND Servicio = 2"), {tabla, funcion});
    };
    QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 1)};
    // Two lines and one side dish queue two table-6 rows and one table-10 row.
    dao.setCuentaMesa({linea(QStringLiteral("101"), 1, 1), linea(QStringLiteral("102"), 1)}, QStringLiteral("3"), acomp, 0, 0, 0, false);
    EXPECT_EQ(cola(6, QStringLiteral("A")), 2);
    EXPECT_EQ(cola(10, QStringLiteral("A")), 1);
    RegistroFactura f = cuenta(QStringLiteral("3"), {pago(QStringLiteral("Efectivo"), 1)});
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 0);     // does not balance: nothing queued either
    EXPECT_EQ(cola(6, QStringLiteral("A")), 2);
    f = cuenta(QStringLiteral("3"), {pago(QStringLiteral("Efectivo"), 28000)});
    // 28000 in cash balances the account, so CancelarCuenta returns 1 and queues in the same
    // transaction.
    ASSERT_EQ(dao.CancelarCuenta(f, {}), 1);
    EXPECT_EQ(cola(6, QStringLiteral("A")), 2 + 3);   // the invoice's two lines and its payment
    guardar(QStringLiteral("4"), {linea(QStringLiteral("101"), 1)});
    const int id = dao.getPendientes().first().id;
    // The line is moved to table 5 before its deletion; the deletion still queues one E row on
    // table 6 and two table-28 rows.
    dao.TrasladarProducto(id, QStringLiteral("5"), 0);
    EXPECT_TRUE(DAO_Correcciones().EliminacionComanda(id, QStringLiteral("Se pidió por error")));
    EXPECT_EQ(cola(6, QStringLiteral("E")), 1);
    EXPECT_EQ(cola(28, QStringLiteral("A")), 2);   // the deletion, and the tip left out of the settlement
}

// A product without its classification is still taken from a tablet, and the notice that says so
// waits for the row's transaction to end: a box that waited inside it would hold the transaction
// open until the server ended it.
TEST_P(Remotas, ANoticeDuringTheIntakeWaitsForTheTransactionToEnd)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    producto(QStringLiteral("9876"), QStringLiteral("SOPA"), QStringLiteral("COCINA"), 9000, QStringLiteral("COMIDAS"));
    // Removing the PuAb row leaves product 9876 without its classification, which is what raises
    // the notice.
    Conn().comando(QStringLiteral("DELETE FROM PuAb WHERE Codigo = '9876'"));
    pedido(QStringLiteral("A"), {QStringLiteral("5"), QStringLiteral("9876"), QStringLiteral("2"), QStringLiteral("51")});
    EXPECT_EQ(dao.getComandasRemotas(), QStringList{QStringLiteral("5")});
    // PersonaGuionada records each message shown; the joined list is printed on failure.
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("Error en la codificacion del producto"))) << persona.mostrados.join(u'|').toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Cantidad = -2")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23")), 0);
}

INSTANCIAR_MOTORES(Remotas);

// The master terminal takes a tablet's order and its connection to the server drops in the
// middle (after the row's deletion, while the waiter is looked up): the server undoes the whole
// row, nothing of it is finished on a new connection nor set aside, and the next pass takes it
// once.
class RemotasCorte : public Remotas {
protected:
    // The test body points ConnAdmin at the relay connection, a local that is destroyed when the
    // body ends. Pointing it back here keeps the base cleanup off that connection even if the body
    // stopped early, for instance on an exception.
    void TearDown() override
    {
        ConnAdmin = &Conn();
        Remotas::TearDown();
    }
};

TEST_P(RemotasCorte, ARowCutInTheMiddleIsTakenOnceAtTheNextPass)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    pedido(QStringLiteral("A"), {QStringLiteral("5"), QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("51")});
    // The relay sits in front of the test server's port, and maestro connects through it. CortarEn
    // drops the connection when the statement containing the waiter lookup passes.
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin maestro(relevo.Ruta(bd->Ruta()));
    relevo.CortarEn("FROM PW WHERE IdTercero");
    QStringList fallos;
    ConnAdmin = &maestro;
    // ConnAdmin is swapped only around the pass, so the checks afterwards read through the direct
    // connection.
    const QStringList primera = dao.getComandasRemotas(&fallos);
    ConnAdmin = &Conn();
    EXPECT_EQ(relevo.Cortes(), 1);
    EXPECT_TRUE(primera.isEmpty());
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos.first().startsWith(QStringLiteral("El pedido de tableta de la mesa 5 queda para la próxima vuelta"))) << fallos.first().toStdString();
    // The cut undid the whole row: no line, the row still 'A', and no rejection logged.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23 AND Funcion = 'A'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Pedido Remoto Rechazado'")), 0);
    // Told once, after the transaction ended.
    EXPECT_EQ(persona.mostrados.filter(PerdidaConexion::Frase()).size(), 1) << persona.mostrados.join(u'|').toStdString();

    fallos.clear();
    ConnAdmin = &maestro;
    // The second pass, through the same relay, takes the row exactly once: one line summing -2 and
    // an empty queue.
    EXPECT_EQ(dao.getComandasRemotas(&fallos), QStringList{QStringLiteral("5")});
    ConnAdmin = &Conn();
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(u'|').toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(Cantidad) FROM COMANDAS WHERE IdMesa = '5'")), -2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23")), 0);
}

// Only PostgreSQL runs, since the relay needs the server port taken from bd->Ruta(); test names
// come from NombreMotor.
INSTANTIATE_TEST_SUITE_P(Servidor, RemotasCorte, ::testing::Values(Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor>& i) { return NombreMotor(i.param).toStdString(); });

} // namespace
