/*
 * Exercises the reservation DAO's three writes on a pending reservation: changing it (adding to
 * the deposit or replacing it), fulfilling it, and reversing a fulfilment by invoice number. Each
 * test registers reservations through the fixture, sets the working date with hoyEs where it
 * matters, calls dao, and reads back the RESERVAS row, the CXPG entries, the COMANCYG cash rows,
 * the CORRECCIONES log and the COMUNICACIONES queue. LibrosReservas snapshots the books, so a test
 * can compare them before and after a call that must change nothing. Fulfilment must come before
 * reversal, since a reversal only finds reservations already fulfilled with that invoice number.
 */
#include "FixtureReservas.h"

namespace {

class CambiosReservas : public PruebaReservas {
protected:
    // Every change writes the same customer, party of six, table 14 and zone; only the deposit
    // amounts, the add-or-replace flag, the date and the time vary. With agregar true the amounts
    // add to the deposit; with false they replace the working date's part of it.
    bool cambiar(int n, bool agregar, double efectivo, double tarjeta = 0, double consignacion = 0,
                 const QDate& dia = QDate(2024, 3, 20), const QString& hora = QStringLiteral("21:15:00"))
    {
        return dao.ModificarReserva(n, cliente(QStringLiteral("Juliana Peña Ruiz")), dia, hora, 6, QStringLiteral("14"),
                                    QStringLiteral("Terraza"), agregar, efectivo, tarjeta, consignacion);
    }
};

TEST_P(CambiosReservas, AddingToADepositAndTheMeansItEndsWith)
{
    // Each case registers a deposit and then adds to it. For example, "tarjeta sobre efectivo"
    // registers 100 in cash and adds 20 by card. It expects Especie "Mixto", an Abono of 120 and
    // two CXPG rows.
    struct Caso {
        const char* nombre;
        double efectivo, tarjeta;     // registered
        double masEfectivo, masTarjeta;
        const char* especie;
    } casos[] = {
        {"tarjeta sobre efectivo", 100, 0, 0, 20, "Mixto"},
        {"efectivo sobre efectivo", 100, 0, 20, 0, "Efectivo"},
        {"tarjeta sin abono previo", 0, 0, 0, 20, "Tarjeta"},
        {"nada que agregar", 100, 0, 0, 0, "Efectivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int n = registrar(c.efectivo, c.tarjeta);
        ASSERT_TRUE(cambiar(n, true, c.masEfectivo, c.masTarjeta));
        Recordset r = reserva(n);
        EXPECT_EQ(r.Texto(QStringLiteral("Especie")), QString::fromLatin1(c.especie));
        EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Abono")), c.efectivo + c.tarjeta + c.masEfectivo + c.masTarjeta);
        // A means with zero amount writes no CXPG row. So "nada que agregar" (100 cash, nothing
        // added) leaves exactly one row, and the count is the number of nonzero amounts.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdFactura = ?"), {QString::number(n)}),
                  (c.efectivo > 0) + (c.tarjeta > 0) + (c.masEfectivo > 0) + (c.masTarjeta > 0));
        // The changed fields; a change stores the time as a registration does.
        EXPECT_EQ(r.Texto(QStringLiteral("Hora")), QStringLiteral("21:15"));
        EXPECT_EQ(r.Texto(QStringLiteral("Nombre")), QStringLiteral("Juliana Peña Ruiz"));
        EXPECT_EQ(r.Entero(QStringLiteral("Personas")), 6);
        EXPECT_EQ(r.Texto(QStringLiteral("Mesa")), QStringLiteral("14"));
        EXPECT_EQ(r.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
    }
}

TEST_P(CambiosReservas, EachChangeLeavesTheReservationAsItWasInTheAuditLog)
{
    // The registration is 30000 cash plus 20000 card. This is why the log row below carries Valor
    // 50000 and Especie "Mixto": it keeps the reservation as it was before the change.
    const int n = registrar(30000, 20000);
    hoyEs(QDate(2024, 3, 10));
    // Adds a 5000 consignment and moves the reservation to 22 March, on a working date of 10
    // March.
    ASSERT_TRUE(cambiar(n, true, 0, 0, 5000, QDate(2024, 3, 22)));
    Recordset a = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES"));
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_GT(a.Entero(QStringLiteral("idComanda")), 0);
    EXPECT_EQ(a.Entero(QStringLiteral("idgenerado")), n);
    EXPECT_EQ(a.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Juliana Peña - %1").arg(n));
    EXPECT_DOUBLE_EQ(a.Doble(QStringLiteral("Cantidad")), 1);
    EXPECT_DOUBLE_EQ(a.Doble(QStringLiteral("Valor")), 50000);
    EXPECT_EQ(a.Texto(QStringLiteral("Hora")), QStringLiteral("19:30:00"));
    EXPECT_EQ(a.Texto(QStringLiteral("Mesero")), QStringLiteral("ANA CAJERA"));
    EXPECT_EQ(a.Texto(QStringLiteral("Responsable")), QStringLiteral("ANA CAJERA"));
    EXPECT_EQ(a.Texto(QStringLiteral("Especie")), QStringLiteral("Mixto"));
    // Both Estado and Concepto name the reservation's date before the change (20/03/2024), not the
    // new one.
    EXPECT_EQ(a.Texto(QStringLiteral("Estado")), QStringLiteral("Cambio Reserva - 20/03/2024"));
    EXPECT_EQ(a.Texto(QStringLiteral("Concepto")), QStringLiteral("Cambio Reserva - 20/03/2024"));
    // The log is dated on the working date set by hoyEs, not on either reservation date.
    EXPECT_EQ(a.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-03-10"));
    EXPECT_EQ(HoraCompleta(a.Texto(QStringLiteral("HoraCorrec"))), a.Texto(QStringLiteral("HoraCorrec")));
    // The new entry names the new day; the customer id keeps its meaning.
    EXPECT_EQ(entradas(QStringLiteral("IdProducto = 'Consignacion'")).Texto(QStringLiteral("Concepto")),
              QStringLiteral("Abono Reserva 22/03/2024"));
    EXPECT_EQ(reserva(n).Entero(QStringLiteral("IdTercero")), 0);
    // A second change is logged apart: the log numbers its own rows.
    ASSERT_TRUE(cambiar(n, true, 0));
    // Each change gets its own idComanda in the log, so two changes of one reservation give two
    // distinct ids.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(DISTINCT idComanda) FROM CORRECCIONES WHERE idgenerado = ?"), {n}), 2);
}

TEST_P(CambiosReservas, ReplacingTheDepositReplacesOnlyTheWorkingDatesRows)
{
    // Registered yesterday with 40000 in cash; today 10000 by card, then replaced by 15000 cash.
    hoyEs(QDate(2024, 3, 8));
    const int n = registrar(40000);
    hoyEs(QDate(2024, 3, 9));
    ASSERT_TRUE(cambiar(n, true, 0, 10000));
    // Counts the deletion notices ('E') queued so far. The replacement below is then measured as a
    // difference from this count.
    const qlonglong borrados = contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Funcion = 'E'"));
    ASSERT_TRUE(cambiar(n, false, 15000));
    // The card entry and its outflow row are gone, and the server is told.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Funcion = 'E'")) - borrados, 2);
    EXPECT_EQ(entradas(QStringLiteral("IdProducto = 'Tarjeta'")).RecordCount(), 0);
    EXPECT_EQ(caja(QStringLiteral("Especie = 'Tarjeta'")).RecordCount(), 0);
    // Yesterday's deposit stays, and counts.
    Recordset r = reserva(n);
    // The 10000 card deposit was taken on 9 March, the working date, so replacing removes it. The
    // 40000 from 8 March stays, giving 40000 + 15000 = 55000.
    EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Abono")), 55000);
    EXPECT_EQ(r.Texto(QStringLiteral("Especie")), QStringLiteral("Efectivo"));
    EXPECT_DOUBLE_EQ(dao.CargarReserva(n).AbonoEfectivo.Valor(), 55000);
    // The reservations account holds the deposit as a credit, hence the negative balance of
    // -55000.
    EXPECT_DOUBLE_EQ(cxpg.getSaldoTercero(DAO_CxPg::CuentaReservas).Valor(), -55000);
    // Replaced by nothing on a reservation registered today: no deposit, no means.
    const int m = registrar(0, 8000);
    // Replacing an 8000 card deposit, taken on the same working date, by zero leaves no deposit,
    // the means "Ninguno" and no CXPG rows.
    ASSERT_TRUE(cambiar(m, false, 0));
    EXPECT_DOUBLE_EQ(reserva(m).Doble(QStringLiteral("Abono")), 0);
    EXPECT_EQ(reserva(m).Texto(QStringLiteral("Especie")), QStringLiteral("Ninguno"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdFactura = ?"), {QString::number(m)}), 0);
}

TEST_P(CambiosReservas, FulfilmentConsumesTheDepositEachEntryWithItsMeans)
{
    const int sinAbono = registrar();
    // With no deposit, fulfilment only changes the state and writes no cash row.
    ASSERT_TRUE(dao.Cumplir(sinAbono, 0));
    EXPECT_EQ(reserva(sinAbono).Texto(QStringLiteral("Estado")), QStringLiteral("Cumplida"));
    EXPECT_EQ(filas("COMANCYG"), 0);

    const int n = registrar(30000, 20000, 10000);
    const qlonglong cola = filas("COMUNICACIONES");
    // Three means give three entries. Each is closed with its own means and the working date. One
    // closing cash row then carries the whole deposit as an outflow: -(30000 + 20000 + 10000) =
    // -60000.
    ASSERT_TRUE(dao.Cumplir(n, 0));
    Recordset e = entradas(QStringLiteral("IdFactura = ?"), {QString::number(n)});
    ASSERT_EQ(e.RecordCount(), 3);
    for (; !e.Eof(); e.MoveNext()) {
        EXPECT_EQ(e.Texto(QStringLiteral("Estado")), QStringLiteral("Cancelado"));
        EXPECT_EQ(e.Texto(QStringLiteral("Especie")), e.Texto(QStringLiteral("IdProducto")));
        EXPECT_EQ(e.Texto(QStringLiteral("FechaPago")), QStringLiteral("2024-03-09"));
        EXPECT_EQ(e.Texto(QStringLiteral("Supervisor")), QStringLiteral("ANA CAJERA"));
    }
    Recordset cierre = caja(QStringLiteral("IdMesa = '88'"));
    ASSERT_EQ(cierre.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(cierre.Doble(QStringLiteral("Valor")), -60000);
    EXPECT_EQ(cierre.Texto(QStringLiteral("Especie")), QStringLiteral("Tarjeta"));
    EXPECT_EQ(cierre.Texto(QStringLiteral("Mesero")), QStringLiteral("CENTRAL RESERVAS 1"));
    EXPECT_EQ(cierre.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Pago Proveedores"));
    EXPECT_EQ(cierre.Texto(QStringLiteral("Concepto")), QStringLiteral("Pago Proveedores"));
    EXPECT_EQ(cierre.Texto(QStringLiteral("IdFactura")), QString::number(n));
    EXPECT_EQ(cierre.Texto(QStringLiteral("Detalle")), QStringLiteral("0"));
    // Four rows are queued: the three entries plus the closing row. After this the reservations
    // account is back to zero.
    EXPECT_EQ(filas("COMUNICACIONES") - cola, 4);   // three entries and the closing row
    EXPECT_DOUBLE_EQ(cxpg.getSaldoTercero(DAO_CxPg::CuentaReservas).Valor(), 0);
}

TEST_P(CambiosReservas, OnlyAPendingReservationChanges)
{
    // The reservation is fulfilled first, so every case below hits a reservation that is no longer
    // pending, or a number (n + 50) that does not exist.
    const int n = registrar(10000);
    ASSERT_TRUE(dao.Cumplir(n, 0));
    const QStringList libros = LibrosReservas(Conn());
    struct Caso {
        const char* nombre;
        std::function<bool()> escribir;
        const char* mensaje;
    } casos[] = {
        {"cumplir otra vez", [&] { return dao.Cumplir(n, 0); }, "Una ves Cumplida la reserva no podra midificarla"},
        {"cambiar", [&] { return cambiar(n, true, 5000); }, "Una ves Cumplida la reserva no podra midificarla"},
        {"reemplazar", [&] { return cambiar(n, false, 0); }, "Una ves Cumplida la reserva no podra midificarla"},
        {"cumplir una que no existe", [&] { return dao.Cumplir(n + 50, 0); }, "No existe la reserva %1"},
        {"cambiar una que no existe", [&] { return cambiar(n + 50, true, 0); }, "No existe la reserva %1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_FALSE(c.escribir());
        const QString mensaje = QString::fromLatin1(c.mensaje);
        // Messages with a placeholder are filled with the missing reservation number before being
        // compared.
        EXPECT_EQ(persona.Ultimo(), mensaje.contains(QLatin1String("%1")) ? mensaje.arg(n + 50) : mensaje);
        // A refused write leaves the books exactly as they were and logs no change.
        EXPECT_EQ(LibrosReservas(Conn()), libros);
        EXPECT_EQ(filas("CORRECCIONES"), 0);
    }
}

TEST_P(CambiosReservas, TheReversalTakesOnlyTheReservationThatInvoicePaid)
{
    const int n = registrar(20000, 10000);
    const QStringList antes = LibrosReservas(Conn());
    // The invoice number given to Cumplir is stored on the reservation and in the Detalle of the
    // closing cash row. It is the key that ReversarReserva looks for.
    ASSERT_TRUE(dao.Cumplir(n, 31));
    EXPECT_EQ(reserva(n).Entero(QStringLiteral("IdFactura")), 31);
    EXPECT_EQ(caja(QStringLiteral("IdMesa = '88'")).Texto(QStringLiteral("Detalle")), QStringLiteral("31"));
    // Neither a pending reservation whose customer is party 31, nor one fulfilled by hand.
    Conn().comando(QStringLiteral("INSERT INTO RESERVAS (Nombre, FechaReserva, Estado, IdTercero) VALUES ('Cliente 31', '2024-03-20', 'Pendiente', 31)"));
    const int aMano = registrar(0, 0, 0, QDate(2024, 3, 21));
    ASSERT_TRUE(dao.Cumplir(aMano, 0));
    const QStringList otras = LibrosReservas(Conn());
    // Invoice 30 matches nothing. Invoice 0 is the number aMano was fulfilled with, and that
    // reservation must still not be reversed. Neither call touches the books.
    dao.ReversarReserva(30);
    dao.ReversarReserva(0);
    EXPECT_EQ(LibrosReservas(Conn()), otras);

    const qlonglong cola = filas("COMUNICACIONES");
    dao.ReversarReserva(31);
    // The deposit is held again as on the day it was taken; its own outflow rows stay.
    EXPECT_EQ(reserva(n).Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
    EXPECT_EQ(reserva(aMano).Texto(QStringLiteral("Estado")), QStringLiteral("Cumplida"));
    // The inserted reservation of party 31 was already pending and stays the only pending one with
    // that party id.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RESERVAS WHERE Estado = 'Pendiente' AND IdTercero = 31")), 1);
    EXPECT_EQ(caja(QStringLiteral("IdMesa = '88'")).RecordCount(), 0);
    EXPECT_EQ(caja(QStringLiteral("IdFactura = ?"), {QString::number(n)}).RecordCount(), 2);
    // Three rows are queued: the deletion of the closing row and the reopening of the two entries.
    EXPECT_EQ(filas("COMUNICACIONES") - cola, 3);   // the closing row deleted, two entries open again
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Funcion = 'E' AND Tabla = 9")), 1);
    // Removes the other reservations and their rows, so the remaining books can be compared with
    // the snapshot taken before fulfilment.
    Conn().comando(QStringLiteral("DELETE FROM RESERVAS WHERE IdCodigo <> ?"), {n});
    Conn().comando(QStringLiteral("DELETE FROM COMANCYG WHERE IdFactura <> ?"), {QString::number(n)});
    EXPECT_EQ(LibrosReservas(Conn()), antes);
}

TEST_P(CambiosReservas, AFailureHalfWayLeavesTheReservationAsItWas)
{
    const int n = registrar(20000, 10000);
    const QStringList libros = LibrosReservas(Conn());
    const qlonglong cola = filas("COMUNICACIONES");
    // The closing row cannot be written: the entries stay open and the reservation pending.
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG RENAME TO COMANCYG_APARTE"));
    EXPECT_THROW(dao.Cumplir(n, 0), ErrorBD);
    // The replaced card row cannot be deleted: nothing of the change stays, not even its log.
    EXPECT_THROW(cambiar(n, false, 5000), ErrorBD);
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG_APARTE RENAME TO COMANCYG"));
    // After both failures, the books, the correction log and the queue are unchanged: each
    // operation is undone as a whole.
    EXPECT_EQ(LibrosReservas(Conn()), libros);
    EXPECT_EQ(filas("CORRECCIONES"), 0);
    EXPECT_EQ(filas("COMUNICACIONES"), cola);
    // And the reversal of a deposit that was consumed.
    ASSERT_TRUE(dao.Cumplir(n, 7));
    const QStringList consumido = LibrosReservas(Conn());
    // With CXPG unavailable, the reversal fails while reopening the entries. The consumed state
    // must survive it.
    Conn().comando(QStringLiteral("ALTER TABLE CXPG RENAME TO CXPG_APARTE"));
    EXPECT_THROW(dao.ReversarReserva(7), ErrorBD);
    Conn().comando(QStringLiteral("ALTER TABLE CXPG_APARTE RENAME TO CXPG"));
    EXPECT_EQ(LibrosReservas(Conn()), consumido);
    // No transaction is left open after the thrown errors.
    EXPECT_FALSE(Conn().EnTransaccion());
}

INSTANCIAR_MOTORES(CambiosReservas);

} // namespace
