/*
 * Tests how an order is saved through the PruebaComandas fixture. Saved order lines go to COMANDAS
 * and side dishes to ACOMPANAMIENTOS, and a copy of each goes to the COMUNICACIONES outbox.
 * Kitchen and bar tickets are captured per printer name, bill prints mark the lines and are
 * logged, and lines can be transferred between tables. Many tests clear ImprimirComanda so a save
 * prints nothing. Others drop tables or fail printers on purpose to check that a save is all or
 * nothing and that unprinted lines keep their 'X' mark. Each test runs once per database engine.
 */
#include "AjustesPrueba.h"
#include "FixtureComandas.h"
#include "data/Encolar.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/ErrorComanda.h"
#include "pos_printing/imprimir.h"

namespace {

class Pedido : public PruebaComandas {};

TEST_P(Pedido, SavedLinesCarryTheMarksOfANewLineAndPersonsOnlyOnTheFirst)
{
    // The test printers capture documents under these names, and `De` reads them back.
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    clsComandas sinImpuesto = linea(QStringLiteral("102"), 1, 2);
    // An empty ImpX is stored as a single space.
    sinImpuesto.ImpX.clear();
    // The last argument, 4, is the number of persons. Only the first saved line stores it, in
    // Detalle2.
    guardar(QStringLiteral("12"), {linea(QStringLiteral("101"), 2, 1), sinImpuesto, linea(QStringLiteral("103"), 1, 3)}, 4);
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdMesa = '12' ORDER BY IDCOMANDA"));
    ASSERT_EQ(rs.RecordCount(), 3);
    // Quantities are stored negative: 2 units become -2.
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Cantidad")), -2);
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Valor")), 40000);
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle2")), QStringLiteral("4"));
    // None of these state fields may be stored as NULL.
    for (const char* c : {"Estado", "Concepto", "Ok", "DespCoc", "Desp", "Tin", "ImprM", "ImprCoc"})
        EXPECT_FALSE(rs.Texto(QString::fromLatin1(c)).isNull()) << c;
    EXPECT_EQ(rs.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Fecha")), FechaTrabajoTexto());
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle2")), QString());
    EXPECT_EQ(rs.Texto(QStringLiteral("ImpX")), QStringLiteral(" "));
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle2")), QString());
    // The tickets went out: every line's mark is cleared.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'")), 0);
}

TEST_P(Pedido, SideDishesAreStoredWithTheirLineOnce)
{
    ImpresorasPrueba impresoras;
    // The third argument is the row on the order. The side dish on row 9 matches no saved line.
    QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 1),
                                      acompanamiento(QStringLiteral("101"), QStringLiteral("103"), 1),
                                      acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 9)};
    dao.setCuentaMesa({linea(QStringLiteral("101"), 3, 1)}, QStringLiteral("5"), acomp, 0, 0, 0, false);
    Recordset a = Conn().Query(QStringLiteral("SELECT * FROM ACOMPANAMIENTOS ORDER BY ID"));
    // Only the two side dishes on row 1 are stored. Row 9 stays pending.
    ASSERT_EQ(a.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(a.Doble(QStringLiteral("CANTIDAD")), 1.5);          // |-0.5| x 3 units
    // Cost is the stored quantity times the supply's cost, 1.5 × 700.
    EXPECT_DOUBLE_EQ(a.Doble(QStringLiteral("COSTO")), 1.5 * 700);
    EXPECT_EQ(a.Texto(QStringLiteral("ACOMPANAMIENTO")), QStringLiteral("PAPA FRANCESA"));
    EXPECT_EQ(a.Texto(QStringLiteral("NOMBREPRODUCTO")), QStringLiteral("HAMBURGUESA"));
    // A stored side dish gets row -1. The second save below finds nothing left to store.
    EXPECT_EQ(acomp[0].fila, -1);
    EXPECT_EQ(acomp[2].fila, 9);         // matched no line: kept for later
    // A second save of the same screen does not store them again.
    dao.setCuentaMesa({}, QStringLiteral("5"), acomp, 0, 0, 0, false);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 2);
}

// The server learns of a saved order from the outbox: a copy of every line, then of every side
// dish, each naming its own row, once; a save without side dishes queues its lines alone. An
// order that prints queues the same, in the statement that reads its tickets where the engine
// allows it.
TEST_P(Pedido, TheOutboxGetsTheLinesThenTheirSideDishes)
{
    // Keeps the configured printer name so the cases can switch printing on and off.
    const QString imprimir = ajustes().impresion.ImprimirComanda;
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    struct Caso {
        const char* mesa;
        QVector<clsAcompanamientos> acompanamientos;
        int lineas, platos;
        bool imprime;
    };
    // Tables 5 to 8 cover side dishes or none, with printing or without.
    const Caso casos[] = {
        {"5", {acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 1), acompanamiento(QStringLiteral("101"), QStringLiteral("103"), 1)}, 2, 2, false},
        {"6", {}, 2, 0, false},
        {"7", {acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 1), acompanamiento(QStringLiteral("101"), QStringLiteral("103"), 1)}, 2, 2, true},
        {"8", {}, 2, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mesa);
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda = c.imprime ? imprimir : QString(); });
        ImpresoraMemoria::Limpiar();
        const QString mesa = QString::fromLatin1(c.mesa);
        QVector<clsAcompanamientos> acomp = c.acompanamientos;
        // The highest outbox id before the save, so only copies written by this save are read.
        const qlonglong antes = contar(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM COMUNICACIONES"));
        dao.setCuentaMesa({linea(QStringLiteral("101"), 1, 1), linea(QStringLiteral("102"), 1, 2)}, mesa, acomp, 0, 0, 0, false);
        // The key a copy names is its first field; the row it names must be the one written.
        Recordset buzon = Conn().Query(QStringLiteral("SELECT Tabla, Campo1 FROM COMUNICACIONES WHERE ID > ? ORDER BY ID"), {antes});
        QVector<int> tablas;
        QStringList claves;
        for (; !buzon.Eof(); buzon.MoveNext()) {
            tablas << int(buzon.Entero(QStringLiteral("Tabla")));
            claves << buzon.Texto(QStringLiteral("Campo1"));
        }
        // Expected order: one copy per line first, then one per side dish.
        QVector<int> esperadas(c.lineas, CodigoTabla::Comandas);
        esperadas += QVector<int>(c.platos, CodigoTabla::Acompanamientos);
        ASSERT_EQ(tablas, esperadas);
        QStringList escritas;
        // Ids of the table's lines, then of their side dishes, each in id order. This must match
        // the keys in Campo1 one for one.
        for (const char* sql : {"SELECT IDCOMANDA FROM COMANDAS WHERE IdMesa = ? ORDER BY IDCOMANDA",
                                "SELECT A.ID FROM ACOMPANAMIENTOS A JOIN COMANDAS C ON C.IDCOMANDA = A.IDCOMANDA WHERE C.IdMesa = ? ORDER BY A.ID"})
            for (Recordset rs = Conn().Query(QString::fromLatin1(sql), {mesa}); !rs.Eof(); rs.MoveNext())
                escritas << QString::number(rs.Field(0).toLongLong());
        EXPECT_EQ(claves, escritas);
        EXPECT_EQ(!impresoras.De(QStringLiteral("Cocina")).isEmpty(), c.imprime);
    }
}

// An order that prints claims its tickets in its own save: the copies for the server show its
// lines as waiting for their ticket, whatever the run did with them; a line of no value stays out
// of every ticket; and tickets that cannot be read never cost the order: it is saved, its lines
// wait, no number is drawn and the person is told.
TEST_P(Pedido, AnOrderThatPrintsIsSavedAndClaimedAsOne)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    // Remembers SQLite's synchronous setting so the test can check a printing run restores it.
    const qlonglong sincronia = Conn().motor() == Motor::SQLite ? contar(QStringLiteral("PRAGMA synchronous")) : 0;
    // The outbox's fields are numbered from 1, so ImprM's column position plus one names the Campo
    // column that carries the mark.
    const int campoMarca = Conn().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE 1 = 0")).FieldIndex(QStringLiteral("ImprM")) + 1;
    const qlonglong antes = contar(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM COMUNICACIONES"));
    clsComandas sinValor = linea(QStringLiteral("102"), 1, 2);
    // A line with no value, base or tax. It is saved but must appear on no ticket.
    sinValor.valor = {};
    sinValor.BImp = sinValor.ImpVr = 0;
    // The control row's Cantidad is the ticket counter. A printing run raises it by one.
    const int ticket = int(control(QStringLiteral("Cantidad")).toInt());
    guardar(QStringLiteral("14"), {linea(QStringLiteral("101"), 1, 1), sinValor});
    ASSERT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), 1);
    EXPECT_TRUE(impresoras.De(QStringLiteral("Bar")).isEmpty());
    EXPECT_EQ(control(QStringLiteral("Cantidad")).toInt(), ticket + 1);
    // The priced line printed and had its mark cleared to ' '. The line without value keeps 'X'.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '14' AND ImprM = ' '")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '14' AND ImprM = 'X' AND Valor = 0")), 1);
    Recordset buzon = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE ID > ? AND Tabla = ? ORDER BY ID"),
                                   {antes, CodigoTabla::Comandas});
    // Both line copies carry 'X', though one line printed: the copies are taken when the tickets
    // are claimed.
    ASSERT_EQ(buzon.RecordCount(), 2);
    for (; !buzon.Eof(); buzon.MoveNext())
        EXPECT_EQ(buzon.Texto(QStringLiteral("Campo%1").arg(campoMarca)), QStringLiteral("X"));
    // Ending the run does not leave the engine's care of the disk changed.
    if (Conn().motor() == Motor::SQLite) {
        EXPECT_EQ(contar(QStringLiteral("PRAGMA synchronous")), sincronia);
    }

    ImpresoraMemoria::Limpiar();
    // Records the message the person is shown when printing fails.
    PersonaGuionada persona;
    // A line of the table already waits for its ticket, so the reading looks for side dishes.
    const QString imprime = ajustes().impresion.ImprimirComanda;
    // Saved without printing, so table 15 already has a line waiting with 'X' before the next
    // save.
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    guardar(QStringLiteral("15"), {linea(QStringLiteral("101"), 1, 1)});
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda = imprime; });
    Conn().comando(QStringLiteral("DROP TABLE ACOMPANAMIENTOS"));   // the tickets' reading fails
    guardar(QStringLiteral("15"), {linea(QStringLiteral("101"), 1, 1)});
    // Both lines keep 'X', the counter is unchanged and nothing printed. The order itself stays
    // saved.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '15' AND ImprM = 'X'")), 2);
    EXPECT_EQ(control(QStringLiteral("Cantidad")).toInt(), ticket + 1);
    EXPECT_TRUE(impresoras.Documentos().isEmpty());
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.mostrados[0].startsWith(QStringLiteral("El pedido quedó grabado, pero sus comandas no se imprimieron: ")));
    // The failed ticket run leaves no transaction open.
    EXPECT_FALSE(Conn().EnTransaccion());
}

TEST_P(Pedido, InModeThreeTheLineWaitsForItsRecipeInstead)
{
    FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 3; });
    QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 1),
                                      acompanamiento(QStringLiteral("101"), QStringLiteral("103"), 1)};
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    dao.setCuentaMesa({linea(QStringLiteral("101"), 1, 1)}, QStringLiteral("5"), acomp, 0, 0, 0, false);
    // In mode 3 no side dish is stored. The line is listed as pending its recipe instead.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 0);
    ASSERT_EQ(dao.getProductosPendientesFormulacion().size(), 1);
    // Clearing the line's mark removes it from the pending list.
    dao.setDesmarcarModificacionFormula(dao.getProductosPendientesFormulacion().first().id);
    EXPECT_TRUE(dao.getProductosPendientesFormulacion().isEmpty());
}

TEST_P(Pedido, ASaveThatFailsHalfWayLeavesNothing)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    // A line the store cannot take: refused before anything is written.
    clsComandas sinProducto = linea(QStringLiteral("101"), 1);
    // A line with no product code is refused with ErrorComanda before any row is written.
    sinProducto.CodigoAB.clear();
    EXPECT_THROW(guardar(QStringLiteral("7"), {linea(QStringLiteral("102"), 1), sinProducto}), ErrorComanda);
    // The database refuses the second line's side dish: the first line goes too.
    Conn().comando(QStringLiteral("DROP TABLE ACOMPANAMIENTOS"));
    QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 2)};
    // Dropping ACOMPANAMIENTOS makes the second line's side dish fail with ErrorBD.
    EXPECT_THROW(dao.setCuentaMesa({linea(QStringLiteral("102"), 1, 1), linea(QStringLiteral("101"), 1, 2)}, QStringLiteral("7"), acomp, 0, 0, 0,
                                   false),
                 ErrorBD);
    // The first line, written before the failure, is rolled back as well.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '7'")), 0);
    // The side dish keeps its row 2, so it is not counted as stored.
    EXPECT_EQ(acomp[0].fila, 2);
    EXPECT_FALSE(Conn().EnTransaccion());
}

struct CasoTicket {
    const char* mesa;
    bool mostrador, soloMostrador;
    const char* imprimirComanda;
    bool imprime;
};

TEST_P(Pedido, TicketsFollowTheKindOfTable)
{
    // Each case gives a table name, the counter-print setting, the counter-only setting and the
    // printer setting, and says whether the kitchen gets a ticket.
    const CasoTicket casos[] = {
        {"1500", true, false, "", true},     {"1500", true, true, "", false},    {"1500", false, false, "Impresora", false},
        {"2100", false, false, "", true},    {"ESPERA 1", true, false, "Impresora", false},
        {"12", false, false, "Impresora", true}, {"12", true, false, "", false},  {"TERRAZA", false, false, "Impresora", true},
    };
    for (const CasoTicket& c : casos) {
        ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComandaMostrador = c.mostrador; });
        FijarAjuste([&](::Ajustes& a) { a.comandas.ComandaSoloMostrador = c.soloMostrador; });
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda = QString::fromLatin1(c.imprimirComanda); });
        guardar(QString::fromLatin1(c.mesa), {linea(QStringLiteral("101"), 1)});
        EXPECT_EQ(!impresoras.De(QStringLiteral("Cocina")).isEmpty(), c.imprime) << c.mesa;
        // Removes every line except the control row, so the next case starts with an empty table.
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    }
}

TEST_P(Pedido, TicketLinesAreNeverLost)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    clsComandas vieja = linea(QStringLiteral("102"), 2);
    vieja.IdProducto = 300;   // ordered hours ago, still waiting for its ticket
    // The detail must reach the bar ticket, upper-cased.
    vieja.detalle = QStringLiteral("bien fría");
    guardar(QStringLiteral("8"), {linea(QStringLiteral("101"), 1), vieja});

    // The bar printer and the invoice printer it falls back on fail: the kitchen ticket prints,
    // the bar line keeps its mark and the run says so.
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Bar"));
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"));
    // With the bar printer and its fallback both failing, the run throws ErrorImpresora after the
    // kitchen ticket has printed.
    EXPECT_THROW(imprimir().ComandaFactura(QStringLiteral("8"), QStringLiteral("LUIS"), 0, false), ErrorImpresora);
    // Printers are restored before the retry below.
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Bar"), false);
    ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"), false);
    EXPECT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), 1);
    EXPECT_TRUE(impresoras.De(QStringLiteral("Cocina")).first().Texto().contains(QStringLiteral("HAMBURGUESA")));
    // Only the bar line is still marked.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'")), 1);

    // The next ticket of the bar takes it, whatever its order minute.
    imprimir().ComandaFactura(QStringLiteral("8"), QStringLiteral("LUIS"), 0, false);
    ASSERT_EQ(impresoras.De(QStringLiteral("Bar")).size(), 1);
    const QString bar = impresoras.De(QStringLiteral("Bar")).first().Texto();
    // The detail prints upper-cased after "-> ".
    EXPECT_TRUE(bar.contains(QStringLiteral("2 CERVEZA"))) << bar.toStdString();
    EXPECT_TRUE(bar.contains(QStringLiteral("-> BIEN FRÍA")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X'")), 0);
    // The kitchen line, already unmarked, is not printed again.
    EXPECT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), 1);   // nothing printed twice
}

TEST_P(Pedido, ASideDishOfAnotherAreaGoesOnThatAreasTicket)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    // The salad (103) goes with the burger (101) but is prepared by the bar.
    QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("103"), 1)};
    dao.setCuentaMesa({linea(QStringLiteral("101"), 1, 1)}, QStringLiteral("3"), acomp, 0, 0, 0, false);
    const QVector<RegistroComanda> bar = DAO_Acompanamientos().getAcompanamientosComanda(QStringLiteral("3"), 0, QStringLiteral("BAR"), false, false);
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0].NombreProducto, QStringLiteral("ENSALADA"));
    // The detail names the main dish after a CR LF line break.
    EXPECT_EQ(bar[0].Detalle, QStringLiteral("Acompañante de \r\nHAMBURGUESA"));
    // Asked for the kitchen, the first entry returned has an empty product name.
    EXPECT_TRUE(DAO_Acompanamientos().getAcompanamientosComanda(QStringLiteral("3"), 0, QStringLiteral("COCINA"), false, false)[0]
                    .NombreProducto.isEmpty());
    imprimir().ComandaFactura(QStringLiteral("3"), QStringLiteral("LUIS"), 0, false);
    ASSERT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), 1);
    // The bar prepares the salad: it gets a side-dish ticket naming the main dish.
    ASSERT_EQ(impresoras.De(QStringLiteral("Bar")).size(), 1);
    const QString ticketBar = impresoras.De(QStringLiteral("Bar")).first().Texto();
    EXPECT_TRUE(ticketBar.contains(QStringLiteral("Acompañamiento")));
    // The ticket upper-cases the detail and breaks it into lines after the side dish's name.
    EXPECT_TRUE(ticketBar.contains(QStringLiteral("1 ENSALADA\nACOMPAÑANTE DE\nHAMBURGUESA"))) << ticketBar.toStdString();
}

TEST_P(Pedido, BillPrintsRaiseTheCountAndAreLogged)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    guardar(QStringLiteral("4"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    EXPECT_FALSE(dao.estaImpresa(QStringLiteral("4")));
    // Without numbered open accounts, `MarcarImpresion` returns 0 each time.
    EXPECT_EQ(dao.MarcarImpresion(QStringLiteral("4")), 0);
    EXPECT_EQ(dao.MarcarImpresion(QStringLiteral("4")), 0);
    EXPECT_TRUE(dao.estaImpresa(QStringLiteral("4")));
    // Both lines get Ok = '2' once printed.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '4' AND Ok = '2'")), 2);
    // Each print adds a "Impresion Cuenta" row with a NULL state and a correction logged by the
    // cashier, so two prints give two of each.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'Impresion Cuenta' AND Estado IS NULL")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Impresion Cuenta' AND idFactura = 0 "
                                    "AND Responsable = 'ANA CAJERA'")), 2);
    // Numbered open accounts take their number at the first print and keep it.
    FijarAjuste([&](::Ajustes& a) { a.comandas.NumeracionCuentasAbiertas = true; });
    // The control row's IdFactura, 880, is the number the first print takes.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = 880 WHERE NombreProducto = 'Registro de Control'"));
    EXPECT_EQ(dao.MarcarImpresion(QStringLiteral("4")), 880);
    // A second print returns the same 880.
    EXPECT_EQ(dao.MarcarImpresion(QStringLiteral("4")), 880);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '4' AND Estado = 'Pendiente' AND IdFactura = 880")), 2);
    guardar(QStringLiteral("4"), {linea(QStringLiteral("103"), 1), linea(QStringLiteral("102"), 2)});
    // Lines added later to the same table also take 880: 2 + 2 = 4.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '4' AND Estado = 'Pendiente' AND IdFactura = 880")), 4);
    guardar(QStringLiteral("8"), {linea(QStringLiteral("103"), 1), linea(QStringLiteral("102"), 2)});   // another table: no number
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '8' AND IdFactura = 0")), 2);
    // An error reaches the caller instead of a silent 0.
    Conn().comando(QStringLiteral("DROP TABLE CORRECCIONES"));
    // Without CORRECCIONES the print raises ErrorBD.
    EXPECT_THROW(dao.MarcarImpresion(QStringLiteral("4")), ErrorBD);
}

struct CasoTraslado {
    double unidades, valor, base, impuesto, mover;
};

TEST_P(Pedido, APartialTransferKeepsUnitsAndAmounts)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    // Third case, worked: moving 1 of 3 gives round(10000 / 3) = 3333 to table 2, and 6667 stays.
    const CasoTraslado casos[] = {
        {4, 10000, 8400, 1600, 1},   // the example: 7500/6300/1200 and 2500/2100/400
        {3, 10000, 9259, 741, 1},    // thirds do not divide evenly
        {3, 10000, 9259, 741, 2},
        {2.5, 7777, 7201, 576, 0.5},
    };
    for (const CasoTraslado& c : casos) {
        guardar(QStringLiteral("1"), {linea(QStringLiteral("101"), c.unidades)});
        // The id of the line just saved.
        const qlonglong id = contar(QStringLiteral("SELECT MAX(IDCOMANDA) FROM COMANDAS"));
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = ?, BImp = ?, ImpVr = ? WHERE IDCOMANDA = ?"),
                       {c.valor, c.base, c.impuesto, id});
        dao.TrasladarProducto(int(id), QStringLiteral("2"), c.mover);
        Recordset rs = Conn().Query(QStringLiteral(
            "SELECT SUM(Cantidad), SUM(Valor), SUM(BImp), SUM(ImpVr), COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'"));
        // Sums over origin and destination equal the original amounts, so rounding loses no peso.
        EXPECT_DOUBLE_EQ(rs.Field(0).toDouble(), -c.unidades) << c.unidades;
        EXPECT_DOUBLE_EQ(rs.Field(1).toDouble(), c.valor);
        EXPECT_DOUBLE_EQ(rs.Field(2).toDouble(), c.base);
        EXPECT_DOUBLE_EQ(rs.Field(3).toDouble(), c.impuesto);
        EXPECT_EQ(rs.Field(4).toInt(), 2);
        Recordset destino = Conn().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdMesa = '2'"));
        EXPECT_DOUBLE_EQ(destino.Doble(QStringLiteral("Cantidad")), -c.mover);
        // Last case: 0.5 of 2.5 units is a fifth, round(7777 / 5) = 1555.
        EXPECT_DOUBLE_EQ(destino.Doble(QStringLiteral("Valor")), std::round(c.valor * c.mover / c.unidades));
        // The moved row waits for its ticket at the new table.
        EXPECT_EQ(destino.Texto(QStringLiteral("ImprM")), QStringLiteral("X"));
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    }
    // One correction per partial transfer: four cases, four rows.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Traslado producto de la mesa 1 a la mesa 2'")), 4);
}

TEST_P(Pedido, WholeTransfersTakeTheDestinationsNumber)
{
    FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    guardar(QStringLiteral("1"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    guardar(QStringLiteral("2"), {linea(QStringLiteral("103"), 1)});
    // Table 2's number is 55, which whole transfers must take.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = 55 WHERE IdMesa = '2'"));
    const qlonglong id = contar(QStringLiteral("SELECT MIN(IDCOMANDA) FROM COMANDAS WHERE IdMesa = '1'"));
    // Moving 0 units transfers the whole line, and it takes the destination's 55.
    dao.TrasladarProducto(int(id), QStringLiteral("2"), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT IdFactura FROM COMANDAS WHERE IDCOMANDA = ?"), {id}), 55);
    dao.TrasladarProducto(999999, QStringLiteral("2"), 1);   // no such line: nothing at all
    // Adds a bill-print row to table 1 before the table is moved.
    dao.MarcarImpresion(QStringLiteral("1"));
    dao.TransladarMesa(QStringLiteral("1"), QStringLiteral("2"));
    // The two lines moved from table 1 plus table 2's own line all carry 55: 3 rows.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '2' AND IdFactura = 55")), 3);
    // The bill-print row has no state and stays with the origin.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '1'")), 1);
    // Two whole-transfer corrections are expected for this test's transfers.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Traslado Completo de la mesa 1 a la mesa 2'")), 2);
}

// Runs every test of the fixture on each database engine.
INSTANCIAR_MOTORES(Pedido);

} // namespace
