/*
 * Tests the counters kept on the single 'Registro de Control' row of COMANDAS and the correction
 * log, once per database engine through INSTANCIAR_MOTORES. The ControlComandas fixture reads and
 * writes that row's columns directly, so each test can set a counter, call a DAO_Comandas method
 * and check both the returned value and what was stored. Cantidad holds the ticket sequence,
 * IdFactura the next invoice, IdProducto the first invoice and idComandServer the server order
 * number. The Correcciones tests check numbering and listing in DAO_Correcciones against rows
 * written by registrar or by raw inserts.
 */
#include "BaseDatosPrueba.h"
#include "DosTerminales.h"
#include "PersonaGuionada.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "orders/ErrorComanda.h"
#include "data/Transaccion.h"

#include <QDate>
#include <QSet>

namespace {

class ControlComandas : public PruebaBD {
protected:
    // The column name is pasted into the SQL text and only the value is bound, so callers must
    // pass a real column name.
    void fijarControl(const QString& columna, const QVariant& valor)
    {
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET %1 = ? WHERE NombreProducto = 'Registro de Control'").arg(columna), {valor});
    }
    QVariant leerControl(const QString& columna)
    {
        return Conn().Query(QStringLiteral("SELECT %1 FROM COMANDAS WHERE NombreProducto = 'Registro de Control'").arg(columna)).Field(0);
    }
    // Inserts a pending 'Ventas' line for one table and returns the id the insert produced; later
    // tests use it as the line's IDCOMANDA.
    qlonglong linea(const QString& mesa, const QString& estado = QStringLiteral("Pendiente"), int factura = 0)
    {
        return Conn().Insert(QStringLiteral(
            "INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Estado, Concepto, Ok, IdFactura) "
            "VALUES (?, 'PAN', '101', -1, 1000, ?, 'Ventas', '0', ?)"), {mesa, estado, factura});
    }
    // Counts correction-log rows of one concept, to check whether an operation was audited.
    int auditorias(const QString& concepto)
    {
        return int(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = ?"), {concepto}).Field(0).toLongLong());
    }
    DAO_Comandas dao;
};

// A fresh database holds only the control row, its working date is today, and both invoice limits
// start at 1.
TEST_P(ControlComandas, NewDatabaseHoldsOneControlRowWithTodayAndTheFirstInvoice)
{
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM COMANDAS"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Registro de Control"));
    EXPECT_EQ(FechaTrabajoTexto(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(dao.getIdFacturaActual(), 1);
    EXPECT_EQ(dao.LimiteFacturas(), (QVector<int>{1, 1}));
}

// consecutivo returns the stored value plus one and stores it (41 gives 42). After
// ReiniciarConsecutivo the next call gives 2, so the reset leaves the counter at 1.
TEST_P(ControlComandas, CountersAdvanceFromTheStoredValue)
{
    fijarControl(QStringLiteral("Cantidad"), 41);
    EXPECT_EQ(dao.consecutivo(), 42);
    EXPECT_EQ(leerControl(QStringLiteral("Cantidad")).toInt(), 42);
    dao.ReiniciarConsecutivo();
    EXPECT_EQ(dao.consecutivo(), 2);

    // SiguienteFactura hands out the stored number and stores the next one: 1500 is returned and
    // 1501 is left.
    fijarControl(QStringLiteral("IdFactura"), 1500);
    EXPECT_EQ(dao.SiguienteFactura(), 1500);
    EXPECT_EQ(leerControl(QStringLiteral("IdFactura")).toInt(), 1501);
    EXPECT_DOUBLE_EQ(dao.getFacturaUltima(), 1);   // only the control row
    linea(QStringLiteral("5"));
    // Once a line other than the control row exists, the last invoice reads 1500, one below the
    // stored 1501.
    EXPECT_DOUBLE_EQ(dao.getFacturaUltima(), 1500);

    fijarControl(QStringLiteral("IdProducto"), 1501);
    EXPECT_EQ(dao.LimiteFacturas(), (QVector<int>{1501, 1501}));
    EXPECT_DOUBLE_EQ(dao.getFacturaInicial(), 1501);

    dao.CambiarSaldoInicial(Dinero::DeCentavos(25000050));
    EXPECT_EQ(dao.saldoInicial(), Dinero::DeCentavos(25000050));
}

// A stored 0 is handed out as 0 and not advanced, and asking an account to be numbered then throws
// instead of writing an audit row.
TEST_P(ControlComandas, AnInvalidInvoiceCounterIsNeitherAdvancedNorUsed)
{
    fijarControl(QStringLiteral("IdFactura"), 0);
    EXPECT_EQ(dao.SiguienteFactura(), 0);
    EXPECT_EQ(leerControl(QStringLiteral("IdFactura")).toInt(), 0);
    EXPECT_THROW(dao.IdFacturaCuenta(QStringLiteral("7"), true), ErrorComanda);
    EXPECT_EQ(auditorias(QStringLiteral("Asignacion idFactura")), 0);
}

TEST_P(ControlComandas, AnAccountKeepsTheFirstNumberItReceives)
{
    fijarControl(QStringLiteral("IdFactura"), 1500);
    linea(QStringLiteral("8"), QStringLiteral("Pendiente"), 880);
    // An account whose lines already carry 880 keeps it even when numbering is requested. Table 9
    // has no number and gets none while the flag is false.
    EXPECT_EQ(dao.IdFacturaCuenta(QStringLiteral("8"), false), 880);
    EXPECT_EQ(dao.IdFacturaCuenta(QStringLiteral("8"), true), 880);
    EXPECT_EQ(dao.IdFacturaCuenta(QStringLiteral("9"), false), 0);
    EXPECT_EQ(auditorias(QStringLiteral("Asignacion idFactura")), 0);

    // With the flag set, table 9 takes the counter's 1500, and exactly one 'Asignacion idFactura'
    // row records it under the working date.
    EXPECT_EQ(dao.IdFacturaCuenta(QStringLiteral("9"), true), 1500);
    Recordset a = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE Concepto = 'Asignacion idFactura'"));
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Asignacion idFactura a la mesa  9"));
    EXPECT_EQ(a.Entero(QStringLiteral("idFactura")), 1500);
    EXPECT_EQ(a.Texto(QStringLiteral("Estado")), QStringLiteral("Comandas"));
    EXPECT_EQ(a.Texto(QStringLiteral("Fecha")), FechaTrabajoTexto());
}

// The control value is printed before it is kept: getIdComandServer(40) shows 10 and
// SetIdComandServer(40) stores that same 10, advancing the counter to 11.
TEST_P(ControlComandas, ServerOrderNumberPrintedIsTheOneTheInvoiceKeeps)
{
    fijarControl(QStringLiteral("idComandServer"), 10);
    linea(QStringLiteral("3"), QStringLiteral("Cancelado"), 40);
    // With no lines for invoice 99 nothing is assigned and 0 comes back.
    EXPECT_EQ(dao.SetIdComandServer(99), 0);          // no rows
    EXPECT_EQ(dao.getIdComandServer(40), 10);         // printed number …
    EXPECT_EQ(dao.SetIdComandServer(40), 10);         // … is the one it keeps
    EXPECT_EQ(leerControl(QStringLiteral("idComandServer")).toInt(), 11);
    // Once the invoice's lines carry their own number (77), that number is returned and the
    // counter stays at 11.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET idComandServer = 77 WHERE IdFactura = 40"));
    EXPECT_EQ(dao.SetIdComandServer(40), 77);
    EXPECT_EQ(leerControl(QStringLiteral("idComandServer")).toInt(), 11);
}

TEST_P(ControlComandas, SideDishesLeaveWithTheirLineAndTheCloseKeepsTheControlRow)
{
    const qlonglong a = linea(QStringLiteral("1"));
    const qlonglong b = linea(QStringLiteral("2"));
    for (qlonglong id : {a, a, b})
        Conn().comando(QStringLiteral("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, ACOMPANAMIENTO, CANTIDAD) VALUES (?, 'PAPA', 1)"), {id});
    // Deleting line a also removes both of its side dishes, leaving only b's one.
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE IDCOMANDA = ?"), {a});
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")).Field(0).toInt(), 1);
    // InicializarTabla empties the side dishes and every COMANDAS line except the control row.
    dao.InicializarTabla();
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")).Field(0).toInt(), 0);
    Recordset rs = Conn().Query(QStringLiteral("SELECT NombreProducto FROM COMANDAS"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Registro de Control"));
}

// Two terminals draw single tickets, pairs of tickets and invoice numbers at the same time, each
// through its own DAO_Comandas.
TEST_P(ControlComandas, TwoTerminalsNeverShareATicketOrInvoiceNumber)
{
    constexpr int porTerminal = 25;
    QVector<int> tickets[2], facturas[2];
    const auto fallos = DosTerminales(*bd, [&](int t) {
        DAO_Comandas d;
        for (int i = 0; i < porTerminal; ++i) {
            tickets[t] << d.consecutivo();
            // the numbers of one run's two tickets, taken together
            const int primero = d.consecutivos(2);
            tickets[t] << primero << primero + 1;
            facturas[t] << d.SiguienteFactura();
        }
    });
    ASSERT_TRUE(fallos[0].isEmpty() && fallos[1].isEmpty()) << (fallos[0] + fallos[1]).toStdString();
    // Each list is checked for no repeats, a lowest value of 1 and a highest equal to the count.
    // Together that means exactly 1..N with no gap: 150 tickets and 50 invoices.
    for (auto* lista : {tickets, facturas}) {
        QSet<int> todos;
        int tomados = 0;
        for (int t = 0; t < 2; ++t)
            for (int n : lista[t]) {
                todos.insert(n);
                ++tomados;
            }
        EXPECT_EQ(todos.size(), tomados);
        EXPECT_EQ(*std::min_element(todos.begin(), todos.end()), 1);
        EXPECT_EQ(*std::max_element(todos.begin(), todos.end()), tomados);
    }
}

// The tickets a reading of a claim drew numbers for (the server draws them in the reading itself)
// may differ from the tickets the run makes of its lines: the missing numbers are drawn and the
// extra ones given back, so that the run's numbers still follow each other and none is lost.
TEST_P(ControlComandas, TicketNumbersDrawnWithAReadingAreMadeUpToTheTicketsOfTheRun)
{
    // One case pairs the numbers a claim reading drew with the tickets the run then makes.
    struct Caso {
        int tomados;   // -1: the reading drew none
        int tickets;
    };
    // Every case starts from 40. For {3, 1} the reading draws 41 to 43 and two are given back. For
    // {2, 3} one more, 43, is drawn. Either way the run starts at 41 and the counter ends at 40
    // plus the tickets.
    for (const Caso c : {Caso{2, 2}, Caso{2, 3}, Caso{3, 1}, Caso{2, 0}, Caso{0, 2}, Caso{-1, 2}, Caso{-1, 0}}) {
        fijarControl(QStringLiteral("Cantidad"), 40);
        // The draw and the make-up happen inside one transaction, committed before the counter is
        // read.
        Transaccion t;
        DAO_Comandas::LecturaReclamo leido;
        leido.tomados = c.tomados;
        if (c.tomados > 0)
            leido.ultimo = dao.consecutivos(c.tomados) + c.tomados - 1;
        const int primero = dao.NumerosReclamo(leido, c.tickets);
        t.Confirmar();
        EXPECT_EQ(primero, c.tickets > 0 ? 41 : 0) << c.tomados << " " << c.tickets;
        EXPECT_EQ(leerControl(QStringLiteral("Cantidad")).toInt(), 40 + c.tickets) << c.tomados << " " << c.tickets;
    }
}

class Correcciones : public PruebaBD {};

// A name with an apostrophe is stored intact. The raw row is found through its Estado 'Factura
// Reversada', the others through their Concepto, and none of them outside the day range.
TEST_P(Correcciones, TheGenericRowKeepsQuotesAndTheListSelectsByKind)
{
    DAO_Correcciones c;
    c.registrar(QStringLiteral("Jugo d'agua"), QStringLiteral("Traslado producto de la mesa 1 a la mesa 2"), QStringLiteral("Comandas"), 1,
                QStringLiteral("0"), QStringLiteral("2"));
    c.registrar(QStringLiteral("Cambio"), QStringLiteral("Bono Devolucion"), QStringLiteral("Devoluciones"), 2, QStringLiteral("15"),
                QStringLiteral("2"));
    Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (Fecha, Estado, Concepto, NombreProducto) VALUES (?, 'Factura Reversada', 'Ventas', 'X')"),
                   {QDate::currentDate()});
    const QDate hoy = QDate::currentDate();
    Recordset t = c.ListaCorrecionesDia(hoy, hoy, QStringLiteral("Traslado producto de la mesa "));
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Jugo d'agua"));
    EXPECT_DOUBLE_EQ(t.Doble(QStringLiteral("Valor")), 0);
    EXPECT_EQ(c.ListaCorrecionesDia(hoy, hoy, QStringLiteral("Bono")).RecordCount(), 1);
    EXPECT_EQ(c.ListaCorrecionesDia(hoy, hoy, QStringLiteral("Factura Reversada")).RecordCount(), 1);
    EXPECT_EQ(c.ListaCorrecionesDia(hoy.addDays(1), hoy.addDays(2), QStringLiteral("Bono")).RecordCount(), 0);
    // After the 'Bono Devolucion' row the next bono number is 3, and the row registered with "15"
    // marks invoice 15 as annulled but not 16.
    EXPECT_EQ(c.getSiguenteBonoDevolucion(), 3);
    EXPECT_TRUE(c.FacturaAnulada(15));
    EXPECT_FALSE(c.FacturaAnulada(16));
}

// Courtesy numbers rise with each call and restart at 1 when the control row's working date moves
// forward a day.
TEST_P(Correcciones, CourtesyNumbersCountPerWorkingDay)
{
    DAO_Correcciones c;
    EXPECT_EQ(c.getSiguenteBonoDevolucion(), 1);
    EXPECT_EQ(c.getSiguienteIdCortesia(), 1);
    EXPECT_EQ(c.getSiguienteIdCortesia(), 2);
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = 'Registro de Control'"),
                   {QDate::currentDate().addDays(1)});
    EXPECT_EQ(c.getSiguienteIdCortesia(), 1);
}

// Reprint records leave element 0 of Lineas empty and fill from element 1. Stored quantities of -2
// read back as 2, and the subtotal adds the two 5000 values to 10000.
TEST_P(Correcciones, ReprintReadersFillLinesFromElementOne)
{
    DAO_Correcciones c;
    const QDate hoy = QDate::currentDate();
    for (const char* nombre : {"SOPA", "JUGO"})
        Conn().comando(QStringLiteral(
            "INSERT INTO CORRECCIONES (idMesa, NombreProducto, Cantidad, Valor, Fecha, Estado, Concepto, IdProducto, idFactura, HoraCorrec, Responsable) "
            "VALUES ('4', ?, -2, 5000, ?, 'Enviado Cortesia', 'Cortesia Gerencia', 3, 0, '12:00:00', 'ANA')"),
                       {QString::fromLatin1(nombre), hoy});
    RegistroFactura f = c.getDetalleCortesia(3, hoy, QStringLiteral("Cortesia Gerencia"), QStringLiteral("12:00:00"));
    ASSERT_EQ(f.Lineas.size(), 3);
    EXPECT_TRUE(f.Lineas[0].NombreProducto.isEmpty());
    EXPECT_EQ(f.Lineas[1].NombreProducto, QStringLiteral("SOPA"));
    EXPECT_DOUBLE_EQ(f.Lineas[2].Cantidad, 2);
    EXPECT_EQ(f.Subtotal, Dinero::DePesos(10000));
    EXPECT_EQ(f.NombreMesero, QStringLiteral("ANA"));
    // A courtesy number with no rows yields only the empty element 0.
    EXPECT_EQ(c.getDetalleCortesia(4, hoy, QStringLiteral("Cortesia Gerencia"), QStringLiteral("12:00:00")).Lineas.size(), 1);

    // Both rows carry idFactura 0, so invoice 0 gathers them with their table 4.
    RegistroFactura g = c.getCorreccionesFactura(0, false);
    ASSERT_EQ(g.Lineas.size(), 3);
    EXPECT_EQ(g.Mesa, QStringLiteral("4"));
    EXPECT_EQ(c.getComandasBorradas(hoy).size(), 1);
}

INSTANCIAR_MOTORES(ControlComandas);
INSTANCIAR_MOTORES(Correcciones);

} // namespace
