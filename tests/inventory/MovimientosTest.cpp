/*
 * Checks the movement writers of DAO_MovInv against what they leave behind: rows in movinvhoy and
 * movinv, outbox rows in COMUNICACIONES and supplies in INSUMOS. The fixture keeps one DAO_MovInv
 * per test, plus helpers that build a movement for PAN D'ORO, read the row with the highest ID and
 * count Tabla 8 outbox rows per destination. The single writers are checked case by case, and the
 * batch writers must then leave the same state; cost updates, deletion, confirmation, legalising
 * and the move to history follow. sinCola and conCola rename the outbox table away and back, so
 * they must be called as a pair, and each test that turns TerminalCliente on turns it off again
 * before it ends.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "data/ErrorBD.h"
#include "data/FechaTrabajo.h"
#include "data/Transaccion.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "shell/EntornoComandas.h"

#include <cmath>

namespace {

class Movimientos : public PruebaInventario {
protected:
    // Shared by every write in a test, so single and batch writers run on the same object.
    DAO_MovInv mov;

    // The apostrophe in the name and the quotes in Detalle test quoting: the defaults test reads
    // the detail back intact, and the deletion test finds the name in CORRECCIONES.
    RegistroMovimiento movimiento(const QString& concepto, double cantidad, const QString& codigo = QStringLiteral("15110001"))
    {
        RegistroMovimiento m;
        m.Codigo = codigo;
        m.Nombre = QStringLiteral("PAN D'ORO");
        m.Concepto = concepto;
        m.Cantidad = cantidad;
        m.Detalle = QStringLiteral("Detalle con 'comillas'");
        return m;
    }
    // Takes the row with the highest ID, so it relies on IDs rising with each insert.
    Recordset ultimo(const QString& tabla = QStringLiteral("movinvhoy"))
    {
        return Conn().Query(QStringLiteral("SELECT * FROM %1 ORDER BY ID DESC LIMIT 1").arg(tabla));
    }
    // Counts Tabla 8 rows for one fixed destination, read as the copy sent to the server.
    int aServidor() { return Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND Destino = '000000000000000'")); }
    // Counts Tabla 8 rows for CLAVESRV, the extra copy a client terminal sends to its own server;
    // both counts are read as before-and-after differences.
    int aSuServidor() { return Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND Destino = 'CLAVESRV'")); }
    // Makes the next outbox write fail, as a lost table would.
    void sinCola() { Conn().comando(QStringLiteral("ALTER TABLE COMUNICACIONES RENAME TO COMUNICACIONES_FUERA")); }
    // Undoes sinCola; until it runs, every outbox write and every count on COMUNICACIONES fails,
    // so it must follow the failing write at once.
    void conCola() { Conn().comando(QStringLiteral("ALTER TABLE COMUNICACIONES_FUERA RENAME TO COMUNICACIONES")); }
};

TEST_P(Movimientos, ConceptsBySignItemAndSecondCopy)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("PAN D'ORO"), 1, 50);
    // As a client terminal, a row may also get a second copy for the terminal's own server.
    FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = true; });
    // What each writer stores: the sign it gives the quantity, the item, and whether a client
    // terminal also sends the row to its own server.
    struct Caso {
        QString concepto;
        double dada;
        int escritor;   // 0 RegistrarMovimiento with the item, 1 RegistrarDocumento, 2 setCompra
        double item;
        double guardada;
        double itemGuardado;
        bool segundaCopia;
    };
    // Read across: setCompra given −4 stores 4 with item 2; sales and preparations keep the sign
    // and item given; a remission given 3 stores −3, and a receipt given −3 stores 3.
    QVector<Caso> casos = {
        {QStringLiteral("Compra"), -4, 2, 0, 4, 2, true},
        {QStringLiteral("Producto Vendido"), -3, 0, 3, -3, 3, true},
        {QStringLiteral("Producto Preparado para la Venta"), -0.6, 0, 4, -0.6, 4, true},
        {QStringLiteral("Producto Vendido Gasto Personal"), -1, 0, 5, -1, 5, false},
        {QStringLiteral("Devolucion"), 2, 0, 0, 2, 0, true},
        // Document lines go to their destination and the central server only.
        {QStringLiteral("Remision"), 3, 1, 0, -3, 0, false},
        {QStringLiteral("Recibo"), -3, 1, 2, 3, 2, false},
    };
    // Each branch-local concept is written as given, with no second copy.
    for (const QString& local : DAO_MovInv::ConceptosLocales)
        casos.append({local, -1, 0, 0, -1, 0, false});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.concepto.toStdString());
        const int antes = aServidor(), antesSuyo = aSuServidor();
        // setCompra's result is not checked here, so its case is judged only by the row it leaves.
        if (c.escritor == 0)
            EXPECT_TRUE(mov.RegistrarMovimiento(movimiento(c.concepto, c.dada), c.item));
        else if (c.escritor == 1)
            EXPECT_TRUE(mov.RegistrarDocumento(movimiento(c.concepto, c.dada), QString(), c.item));
        else
            mov.setCompra(QStringLiteral("15110001"), c.dada, 100);
        Recordset rs = ultimo();
        EXPECT_EQ(rs.Texto(QStringLiteral("Concepto")), c.concepto);
        EXPECT_EQ(rs.Doble(QStringLiteral("Cantidad")), c.guardada);
        EXPECT_EQ(rs.Doble(QStringLiteral("Item")), c.itemGuardado);
        // Every writer adds exactly one server copy per row, whatever the concept.
        EXPECT_EQ(aServidor() - antes, 1);
        // The copy goes out with the row's own key.
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND Campo1 = ?"),
                         {rs.Texto(QStringLiteral("ID"))}), c.segundaCopia ? 2 : 1);
        EXPECT_EQ(aSuServidor() - antesSuyo, c.segundaCopia ? 1 : 0);
    }
    FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = false; });
    // With the setting off, a purchase leaves one outbox entry of kind A for the new row's ID.
    mov.RegistrarMovimiento(movimiento(QStringLiteral("Compra"), 1), 2);
    EXPECT_EQ(Cola(8, QStringLiteral("A"), ultimo().Texto(QStringLiteral("ID"))), 1);
}

TEST_P(Movimientos, AMovementThatIsNoNumberOrNamesNoSupplyIsRefusedWithNothingWritten)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("PAN D'ORO"), 1, 50);
    const struct {
        double cantidad;
        const char* codigo;
        const char* mensaje;
    } casos[] = {
        {std::nan(""), "15110001", "La cantidad no es un número: el movimiento de PAN D'ORO no se registró"},
        {HUGE_VAL, "15110001", "La cantidad no es un número: el movimiento de PAN D'ORO no se registró"},
        {2, "abc", "El código \"abc\" de PAN D'ORO no es un número: el movimiento no se registró"},
        {2, "151-1", "El código \"151-1\" de PAN D'ORO no es un número: el movimiento no se registró"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        try {
            // NaN and HUGE_VAL are both refused as not a number, and a code with letters or a dash
            // as no number; each message names the movement's Nombre.
            mov.RegistrarMovimiento(movimiento(QStringLiteral("Producto Vendido"), c.cantidad, QString::fromUtf8(c.codigo)), 0);
            ADD_FAILURE() << "written";
        } catch (const ErrorBD& e) {
            // The message is compared whole, so any change in wording or in the quoted code fails
            // here.
            EXPECT_EQ(e.Descripcion(), QString::fromUtf8(c.mensaje));
        }
    }
    // Refusal comes before any write: after all four cases there is no movement row and no outbox
    // row.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
    EXPECT_EQ(aServidor(), 0);
    // A return typed without picking a product carries no code, and is written.
    EXPECT_TRUE(mov.RegistrarMovimiento(movimiento(QStringLiteral("Devolucion"), 1, QStringLiteral("0")), 0));
}

TEST_P(Movimientos, AMovementWithoutDetailsTakesTheDefaults)
{
    RegistroMovimiento m = movimiento(QStringLiteral("Inventario Recibido POS"), 5);
    // Only code, name, concept, quantity and detail are set, so every other checked field shows
    // its default.
    ASSERT_TRUE(mov.RegistrarMovimiento(m, 0));
    Recordset rs = ultimo();
    // The stored defaults are unit Unidad, SyA and NumeroRR "0", the current user, a NULL Control
    // and the working date as text.
    EXPECT_EQ(rs.Texto(QStringLiteral("Unidad")), QStringLiteral("Unidad"));
    EXPECT_EQ(rs.Texto(QStringLiteral("SyA")), QStringLiteral("0"));
    EXPECT_EQ(rs.Texto(QStringLiteral("NumeroRR")), QStringLiteral("0"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Usuario")), EntornoComandas::NombreUsuario());
    EXPECT_TRUE(rs.Field(QStringLiteral("Control")).isNull());
    EXPECT_EQ(rs.Texto(QStringLiteral("Fecha")), FechaTrabajoTexto());
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle")), QStringLiteral("Detalle con 'comillas'"));
    m.Unidad = QStringLiteral("GRAMOS");
    m.Control = QStringLiteral("General");
    m.Usuario = QStringLiteral("COCINERO");
    // The date is read day first, so 01/03/2024 is stored as 2024-03-01; the given control and
    // user replace the defaults.
    mov.RegistrarMovimiento(m, 0, QStringLiteral("01/03/2024"));
    rs = ultimo();
    EXPECT_EQ(rs.Texto(QStringLiteral("Control")), QStringLiteral("General"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Usuario")), QStringLiteral("COCINERO"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-03-01"));
}

TEST_P(Movimientos, DocumentLinesSetTheUnitCostOnlyFromARealPurchase)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("PAN D'ORO"), 1, 7);
    struct Caso {
        QString concepto;
        double cantidad, costo, costoInsumo;
    };
    const Caso casos[] = {
        {QStringLiteral("Recibo"), 3, 30, 10},       // the line's total over its quantity
        {QStringLiteral("Remision"), 4, 60, 15},
        {QStringLiteral("Remision"), -3, 30, 15},     // a confirmation's negated quantity leaves it
        {QStringLiteral("Recibo"), 2, 0, 15},         // a line without cost leaves it
    };
    // Worked: a receipt of 3 for 30 sets 30 / 3 = 10, a remission of 4 for 60 sets 15, and a
    // negated quantity or a cost of 0 leaves 15; the row's COSTO keeps the line total as given.
    for (const Caso& c : casos) {
        RegistroMovimiento m = movimiento(c.concepto, c.cantidad);
        m.Costo = c.costo;
        // Each line also goes to CLAVE00002 as a Tabla 16 entry, four in all, besides its Tabla 8
        // copy.
        ASSERT_TRUE(mov.RegistrarDocumento(m, QStringLiteral("CLAVE00002")));
        EXPECT_EQ(DAO_Inventar().getInsumo(QStringLiteral("15110001")).Costo, c.costoInsumo);
        EXPECT_EQ(ultimo().Doble(QStringLiteral("COSTO")), c.costo);
    }
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND Destino = 'CLAVE00002'")), 4);
    EXPECT_EQ(Cola(8, QStringLiteral("A")), 4);

    // Refused or failed, nothing is written and the person is told.
    const int filas = Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy"));
    // Three refusals each show a box: a zero quantity, a code that is no number, and an outbox
    // write that fails while the table is renamed.
    EXPECT_FALSE(mov.RegistrarDocumento(movimiento(QStringLiteral("Recibo"), 0), QStringLiteral("X")));
    EXPECT_FALSE(mov.RegistrarDocumento(movimiento(QStringLiteral("Recibo"), 2, QStringLiteral("ABC")), QStringLiteral("X")));
    RegistroMovimiento m = movimiento(QStringLiteral("Recibo"), 2);
    m.Costo = 100;
    sinCola();
    // The failing write also takes back the cost change it would have made, 100 / 2 = 50, so the
    // supply still reads 15 at the end.
    EXPECT_FALSE(mov.RegistrarDocumento(m, QStringLiteral("X")));
    conCola();
    EXPECT_EQ(persona.mostrados.size(), 3);
    // The last box, from the failing outbox write, carries this title.
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Error dao_productos Registrar Producto"));
    // Inside the close's transaction a refused line shows no box: the close reads the result.
    EnTransaccion(Conn(), [&] { EXPECT_FALSE(mov.RegistrarDocumento(movimiento(QStringLiteral("Recibo"), 0), QStringLiteral("X"))); });
    EXPECT_EQ(persona.mostrados.size(), 3);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), filas);
    EXPECT_EQ(DAO_Inventar().getInsumo(QStringLiteral("15110001")).Costo, 15);
}

TEST_P(Movimientos, PurchasesBookTheirPresentationsParent)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("GASEOSA"), 1);
    // A box of 12 whose parent is the unit supply.
    Supply(QStringLiteral("15110002"), QStringLiteral("GASEOSA CAJA"), 12, 0, 0, QStringLiteral("Unidad"), QStringLiteral("15110001"));
    // Its parent code names no supply.
    Supply(QStringLiteral("15110003"), QStringLiteral("HUERFANA"), 6, 0, 0, QStringLiteral("Unidad"), QStringLiteral("15119999"));
    Supply(QStringLiteral("15110004"), QStringLiteral("CONTADA"), 6, 0, 2, QStringLiteral("Unidad"), QStringLiteral("15110001"));

    // 4 boxes for 100 book two rows: the box at 100 / 4 = 25 each, and the parent at 4 × 12 = 48
    // units.
    mov.setCompra(QStringLiteral("15110002"), 4, 100);
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM movinvhoy ORDER BY ID"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Doble(QStringLiteral("Cantidad")), 4);
    EXPECT_EQ(rs.Doble(QStringLiteral("COSTO")), 25);
    // The purchase row's detail; the parent's row names the presentation instead.
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle")), QStringLiteral("Compra Insumos 04/03/2024"));
    rs.MoveNext();
    // The parent receives the 48 units at what was paid for them.
    EXPECT_EQ(rs.Texto(QStringLiteral("Codigo")), QStringLiteral("15110001"));
    EXPECT_EQ(rs.Doble(QStringLiteral("Cantidad")), 48);
    // Checked by multiplying back, because the parent's unit cost is 100 / 48.
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("COSTO")) * 48, 100);
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle")), QStringLiteral("Compra GASEOSA CAJA 04/03/2024"));

    // A presentation whose parent is gone becomes a main supply; a counted one is stock of its own.
    mov.setCompra(QStringLiteral("15110003"), 2, 10);
    // Buying the orphan rewrites its Padre to its own code.
    EXPECT_EQ(DAO_Inventar().getInsumo(QStringLiteral("15110003")).Padre, QStringLiteral("15110003"));
    mov.setCompra(QStringLiteral("15110004"), 2, 10);
    // Nothing for a purchase without quantity, nor for a code that is no supply.
    mov.setCompra(QStringLiteral("15110001"), 0, 10);
    mov.setCompra(QStringLiteral("99990001"), 1, 10);
    // Two rows come from the box, one from the orphan and one from the counted presentation, which
    // books no parent row; the zero purchase and the unknown code add none, so the total is 4.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 4);
}

// The close books a day's consumption and purchases together: it must leave what booking them
// one at a time leaves, the rows in their order and each one's outbox copies (a client
// terminal's own server without the branch's own concepts), the supplies as they were changed,
// and a refused one leaves nothing. Purchases read their supplies together: one bought several
// times in odd quantities, codes written with zeros or spaces, a presentation whose parent is gone
// (it becomes its own parent, its name in capitals, before it is bought again).
TEST_P(Movimientos, MovementsBookedTogetherLeaveWhatOneAtATimeLeaves)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("GASEOSA"), 1, 50);
    Supply(QStringLiteral("15110002"), QStringLiteral("GASEOSA CAJA"), 12, 0, 0, QStringLiteral("Unidad"), QStringLiteral("15110001"));
    // Recreates the orphan with a missing parent; each booking run needs this, because the first
    // run makes it its own parent.
    const auto huerfana = [&] {
        Conn().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = '15110003'"));
        Supply(QStringLiteral("15110003"), QStringLiteral("huérfana d'oro"), 6, 0, 0, QStringLiteral("Unidad"), QStringLiteral("15119999"));
    };
    huerfana();
    // Client terminal on, so second copies are part of the compared state.
    FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = true; });
    QVector<DAO_MovInv::Movimiento> lista;
    const struct {
        const char* concepto;
        double cantidad, item;
        const char* codigo;
    } casos[] = {
        {"Producto Vendido", -3, 3, "15110001"},
        {"Producto Preparado para la Venta", -0.25, 4, "15110002"},
        {"Consumo Acompañamiento", -1, 0, "15110001"},
        {"Producto Vendido Gasto Personal", -2, 5, "0"},
        {"Devolucion", 1, 0, "15110002"},
    };
    for (const auto& c : casos)
        lista << DAO_MovInv::Movimiento{movimiento(QString::fromUtf8(c.concepto), c.cantidad, QString::fromLatin1(c.codigo)), c.item};
    // Unit and control set on one line check that the batch passes them through as the single
    // writer does.
    lista[1].m.Unidad = QStringLiteral("UNIDAD");
    lista[1].m.Control = QStringLiteral("General");
    // The purchases include a zero, a negative, a code with leading zeros, one with spaces, a tiny
    // quantity and an unknown code; the orphan is bought twice, and the box twice, at 4 and 0.5.
    const QVector<DAO_MovInv::Compra> compras{
        {QStringLiteral("15110002"), 4, 100},       {QStringLiteral("15110001"), 0, 10},      {QStringLiteral("15110001"), 2, 30},
        {QStringLiteral("15110003"), 2, 10},        {QStringLiteral("15110001"), 0.333, 10},  {QStringLiteral("15110003"), 3, 7},
        {QStringLiteral("15110001"), -2, 30},       {QStringLiteral("0015110001"), 1, 1},     {QStringLiteral(" 15110001 "), 1e-7, 1},
        {QStringLiteral("15110002"), 0.5, 7.77},    {QStringLiteral("99990001"), 1, 10},      {QStringLiteral("15110001"), 3, 0.1},
    };
    // Everything but the key and the time of day, which differ from one booking to the other.
    const auto filas = [&](const QString& sql, QStringList& r) {
        // Each row becomes one string of its fields joined by '|', so whole states compare as
        // string lists.
        for (Recordset rs = Conn().Query(sql); !rs.Eof(); rs.MoveNext()) {
            QStringList f;
            for (int i = 0; i < rs.FieldCount(); ++i)
                f << rs.Field(i).toString();
            r << f.join(QLatin1Char('|'));
        }
    };
    const auto estado = [&] {
        QStringList r;
        filas(QStringLiteral("SELECT Codigo, Nombre, Concepto, Item, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, "
                             "Control, COSTO, Confirmado FROM movinvhoy ORDER BY ID"),
              r);
        QString campos;
        // Campo1 and Campo6 are left out, and Orden takes Campo1's place as the row's rank among
        // movinvhoy IDs; the rank is the same in both runs even when the IDs are not.
        for (int i = 2; i <= 18; ++i)
            if (i != 6)
                campos += QStringLiteral(", C.Campo%1").arg(i);
        filas(QStringLiteral("SELECT C.Destino, C.Funcion%1, (SELECT COUNT(*) FROM movinvhoy M WHERE M.ID <= CAST(C.Campo1 AS INTEGER)) "
                             "AS Orden FROM COMUNICACIONES C WHERE C.Tabla = 8 ORDER BY C.Destino, C.ID")
                  .arg(campos),
              r);
        // Supplies are part of the state, so cost and parent changes made by purchases must match
        // too.
        filas(QStringLiteral("SELECT Codigo, Nombre, Padre, Inventario, cantidad, Costo FROM INSUMOS ORDER BY Codigo"), r);
        return r;
    };
    // The single writers, one call per movement and per purchase, give the reference state.
    EnTransaccion(Conn(), [&] {
        for (const auto& x : lista)
            mov.RegistrarMovimiento(x.m, x.item);
        for (const auto& c : compras)
            mov.setCompra(c.codigo, c.cantidad, c.valor);
    });
    const QStringList unoAUno = estado();
    // The 17 rows are 5 movements plus 12 from purchases: ten purchases are booked, the two box
    // purchases each add a parent row, and the two zeros and the unknown code add nothing; two of
    // the 17 rows get no client copy.
    ASSERT_EQ(unoAUno.size(), 17 + 17 + 15 + 3);   // rows, their server copies, the client's own copies, the supplies
    // The orphan comes out in capitals, accent included, and is its own parent.
    EXPECT_TRUE(unoAUno.contains(QStringLiteral("15110003|HUÉRFANA D'ORO|15110003|0|6|0")));
    // Clearing rows and outbox and recreating the orphan lets the batch run meet the same rows,
    // outbox and orphan.
    Conn().comando(QStringLiteral("DELETE FROM movinvhoy"));
    Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    huerfana();
    EnTransaccion(Conn(), [&] {
        // The batch writers must reproduce the reference state exactly.
        mov.RegistrarMovimientos(lista);
        mov.setCompras(compras);
    });
    EXPECT_EQ(estado(), unoAUno);

    Conn().comando(QStringLiteral("DELETE FROM movinvhoy"));
    Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    // A NaN in the last movement makes the whole batch throw, and the four valid movements before
    // it leave no row and no outbox entry.
    lista.last().m.Cantidad = std::nan("");
    EXPECT_THROW(mov.RegistrarMovimientos(lista), ErrorBD);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
    // Restores the setting for later tests.
    FijarAjuste([&](Ajustes& a) { a.sucursal.TerminalCliente = false; });
}

TEST_P(Movimientos, TheDaysMovementsAreCostedWhereverTheyAre)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 5);
    // A sale of 2 at the supply's unit cost of 5 is costed 10.
    mov.RegistrarMovimiento(movimiento(QStringLiteral("Producto Vendido"), -2), 3);
    RegistroMovimiento conCosto = movimiento(QStringLiteral("Compra"), 4);
    conCosto.Costo = 7;
    // A purchase with its own cost of 7 keeps it.
    mov.RegistrarMovimiento(conCosto, 2);
    // Dated the day before, so it is not costed and stays 0.
    mov.RegistrarMovimiento(movimiento(QStringLiteral("Devolucion"), 1), 0, Dia(-1).toString(Qt::ISODate));
    // The close may have moved the day already.
    Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -3, Dia(0));
    Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -3, Dia(-1));
    mov.ActualizaCostos();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COSTO FROM movinvhoy WHERE Concepto = 'Producto Vendido'")).toDouble(), 10);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COSTO FROM movinvhoy WHERE Concepto = 'Compra'")).toDouble(), 7);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COSTO FROM movinvhoy WHERE Concepto = 'Devolucion'")).toDouble(), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COSTO FROM movinv WHERE Fecha = ?"), {Dia(0)}).toDouble(), 15);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COSTO FROM movinv WHERE Fecha = ?"), {Dia(-1)}).toDouble(), 0);
}

// The close costs the open day's movements as it copies them to history instead of updating
// them first: each row's cost read through CostoDelDia is the one ActualizaCostos writes.
TEST_P(Movimientos, TheCostGivenAsTheDayIsCopiedIsTheOneTheUpdateWrites)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 5);
    Supply(QStringLiteral("15110002"), QStringLiteral("SAL"), 1, 3);
    // SAL keeps a NULL cost, so its sale must cost 0.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Costo = NULL WHERE Codigo = '15110002'"));
    struct Caso {
        const char* concepto;
        const char* codigo;
        double cantidad, costo;
        int dia;
        double esperado;
    };
    const Caso casos[] = {
        {"Producto Vendido", "15110001", -2, 0, 0, 10},
        {"Devolucion", "15110001", 1.5, 0, 0, 7.5},
        {"Compra", "15110001", 4, 7, 0, 7},             // a cost of its own is kept
        {"Producto Vendido", "15110001", -2, 0, -1, 0}, // another day's row is not costed
        {"Producto Vendido", "15110002", -2, 0, 0, 0},  // the supply has no cost
        {"Producto Vendido", "15119999", -2, 0, 0, 0},  // no such supply
    };
    // Each case is written with its own date, so the other-day row sits in movinvhoy under
    // yesterday's date.
    for (const Caso& c : casos) {
        RegistroMovimiento m = movimiento(QString::fromLatin1(c.concepto), c.cantidad, QString::fromLatin1(c.codigo));
        m.Costo = c.costo;
        mov.RegistrarMovimiento(m, 0, Dia(c.dia).toString(Qt::ISODate));
    }
    // A NULL COSTO on the return must count as no cost of its own, so the return is costed 1.5 × 5
    // = 7.5.
    Conn().comando(QStringLiteral("UPDATE movinvhoy SET COSTO = NULL WHERE Concepto = 'Devolucion'"));
    // CostoDelDia gives an SQL expression over the two aliases that takes the working date as its
    // one bound parameter; the LEFT JOIN leaves the unknown code with a NULL supply, costed 0.
    const QString leer = QStringLiteral("SELECT H.ID, %1 AS Costo FROM movinvhoy H LEFT JOIN INSUMOS I ON I.Codigo = H.Codigo ORDER BY H.ID")
                             .arg(DAO_MovInv::CostoDelDia(QStringLiteral("H"), QStringLiteral("I")));
    QVector<double> alCopiar;
    for (Recordset rs = Conn().Query(leer, {FechaTrabajoTexto()}); !rs.Eof(); rs.MoveNext())
        alCopiar << rs.Doble(QStringLiteral("Costo"));
    mov.ActualizaCostos();
    QVector<double> escritos;
    for (Recordset rs = Conn().Query(QStringLiteral("SELECT COSTO FROM movinvhoy ORDER BY ID")); !rs.Eof(); rs.MoveNext())
        escritos << rs.Doble(QStringLiteral("COSTO"));
    ASSERT_EQ(escritos.size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        // The value read while copying must equal what the update writes, row by row, and both
        // must match the worked expectations.
        EXPECT_EQ(alCopiar[int(i)], escritos[int(i)]);
        EXPECT_DOUBLE_EQ(escritos[int(i)], casos[i].esperado);
    }
}

TEST_P(Movimientos, DeletingConfirmingAndLegalising)
{
    mov.RegistrarMovimiento(movimiento(QStringLiteral("Inventario Enviado POS"), -2), 0);
    const int id = int(ultimo().Entero(QStringLiteral("ID")));
    // MaxId agrees with the ID of the row just written.
    EXPECT_EQ(mov.MaxId(), id);
    // Confirming stores the number given as Control text and sets Confirmado.
    mov.ConfirmarRegistro(id, 17);
    EXPECT_EQ(ultimo().Texto(QStringLiteral("Control")), QStringLiteral("17"));
    EXPECT_TRUE(ultimo().Bool(QStringLiteral("Confirmado")));
    // Deleting an ID that does not exist queues no E entry.
    mov.EliminarRegistro(id + 100);
    EXPECT_EQ(Cola(8, QStringLiteral("E")), 0);
    // Deleting a real row removes it, queues one E entry with its ID, and records a 'Traslado
    // Insumos' correction with the row's concept, name and quantity.
    mov.EliminarRegistro(id);
    EXPECT_EQ(Cola(8, QStringLiteral("E"), QString::number(id)), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Traslado Insumos' AND Concepto = 'Inventario Enviado POS' "
                                    "AND NombreProducto = 'PAN D''ORO' AND Cantidad = -2")), 1);

    Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 2, Dia(-1));
    const int falta = int(ultimo(QStringLiteral("movinv")).Entero(QStringLiteral("ID")));
    // Legalising writes the reason into the history row's Antecedente; an unknown ID returns
    // false.
    EXPECT_TRUE(mov.LegalizarFaltante(QStringLiteral("Se dañó en la nevera"), falta));
    EXPECT_EQ(ultimo(QStringLiteral("movinv")).Texto(QStringLiteral("Antecedente")), QStringLiteral("Se dañó en la nevera"));
    EXPECT_FALSE(mov.LegalizarFaltante(QStringLiteral("x"), falta + 100));

    // The open day goes to the history as it stands; history older than 60 days goes.
    Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 1, Dia(-61));
    mov.RegistrarMovimiento(movimiento(QStringLiteral("Devolucion"), 1), 0);
    // The open day's return moves to movinv, movinvhoy empties, and nothing older than 60 days
    // remains.
    mov.setHistoricos();
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Devolucion'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Fecha < ?"), {Dia(-60)}), 0);
}

// The TEST_P cases above run only through an instantiation such as this one.
INSTANCIAR_MOTORES(Movimientos);

} // namespace
