/*
 * Checks the sales figures, tip shares, table times, table numbering, pending boards and discounts
 * that DAO_Comandas reads back from the COMANDAS rows. Each test first saves order lines through
 * the fixture's guardar and settles some tables with cobrar. Some tests then rewrite Hora or
 * insert rows directly, so that time windows and odd cases come out as fixed numbers. The DAO's
 * answers are then compared with those hand-worked values.
 */
#include "AjustesPrueba.h"
#include "FixtureComandas.h"
#include "DosTerminales.h"
#include "cash/Dao_Caja.h"
#include "data/FechaTrabajo.h"
#include "data/Runtime.h"
#include "orders/ErrorComanda.h"

#include <QSet>

namespace {

class Consultas : public PruebaComandas {
protected:
    // The base SetUp runs first; after it, the order-printing setting and the business printer
    // list are emptied before any test saves or settles a table.
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        ImpresorasNegocio.clear();
    }
    // Builds the account with the fixture's cuenta and settles it. The result is what
    // CancelarCuenta returns, which the tests compare with the invoice number they expect (1, then
    // 2). A 0 there means nothing was settled, and persona.Ultimo() holds the message that was
    // shown instead.
    int cobrar(const QString& mesa, const QVector<RegistroPago>& pagos, double propina = 0)
    {
        RegistroFactura f = cuenta(mesa, pagos, propina);
        return dao.CancelarCuenta(f, {});
    }
    // Records what the program shows the user; the asserts print its last message so a failed
    // settlement explains itself.
    PersonaGuionada persona;
};

// With no lines saved, every money figure is zero. Yet each list query still returns exactly one
// row, and the single row of the invoice list carries IdFactura 0.
TEST_P(Consultas, ADayWithoutSalesHasEmptyFigures)
{
    EXPECT_EQ(dao.totalVentas(), Dinero::DePesos(0));
    EXPECT_EQ(dao.VentasPorFacturar(), Dinero::DePesos(0));
    EXPECT_EQ(dao.totalEfectivo(QStringLiteral("00:00:00")), Dinero::DePesos(0));
    EXPECT_EQ(dao.totalTarjeta(QStringLiteral("00:00:00")), Dinero::DePesos(0));
    EXPECT_EQ(dao.MensajePropinas(), QStringLiteral("No hay propinas registradas"));
    EXPECT_EQ(dao.getValoresRecibidos().size(), 1);
    EXPECT_EQ(dao.getVentasProductos().size(), 1);
    EXPECT_EQ(dao.getImpuestosVentas().size(), 1);
    EXPECT_EQ(dao.getClasificacionVentas().size(), 1);
    ASSERT_EQ(dao.getListaFacturas().size(), 1);
    EXPECT_EQ(dao.getListaFacturas()[0].IdFactura, 0);
    EXPECT_EQ(dao.RelacionFaturas(true).RecordCount(), 0);
}

// Prices follow from the tests below: 101 is 20000, 102 is 8000 and 103 is 6000. So table 5 is
// 28000, counter table 1500 is 12000, and pending table 9 is 8000. The cash payment of 29500.5 is
// those 28000 plus a tip of 1500.5; the card payment of 12500 is 12000 plus 500.
TEST_P(Consultas, TheOpenDaysFiguresCountEveryMinute)
{
    dao.CambiarSaldoInicial(Dinero::DePesos(100000));
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});   // 28000
    guardar(QStringLiteral("1500"), {linea(QStringLiteral("103"), 2)});                                // 12000
    guardar(QStringLiteral("9"), {linea(QStringLiteral("102"), 1)});                                   // pending
    ASSERT_EQ(cobrar(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 29500.5)}, 1500.5), 1) << persona.Ultimo().toStdString();
    ASSERT_EQ(cobrar(QStringLiteral("1500"), {pago(QStringLiteral("Tarjeta Visa"), 12500, 2)}, 500), 2);
    // The cash payment was taken in the first minute after midnight.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Hora = '00:00:30' WHERE IdFactura = 1 AND Concepto = 'Caja Recibido'"));
    // The card payment is moved to 22:00, so the start times below separate it from the cash
    // payment taken at 00:00:30.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Hora = '22:00:00' WHERE IdFactura = 2 AND Concepto = 'Caja Recibido'"));

    // totalVentas counts the pending table too (28000 + 12000 + 8000 = 48000), while
    // VentasPorFacturar is only the 8000 still unsettled.
    EXPECT_EQ(dao.totalVentas(), Dinero::DePesos(48000));
    EXPECT_EQ(dao.VentasPorFacturar(), Dinero::DePesos(8000));
    EXPECT_EQ(dao.totalEfectivo(QStringLiteral("00:00:00")), Dinero::DePesos(28000));
    EXPECT_EQ(dao.totalEfectivo(QStringLiteral("23:00:00")), Dinero::DePesos(28000));   // after midnight is later in the business day
    EXPECT_EQ(dao.totalEfectivo(QStringLiteral("00:10:00")), Dinero::DePesos(0));
    EXPECT_EQ(dao.totalEfectivo(QString()), Dinero::DePesos(28000));                    // the lines of accounts paid in cash
    // From 00:00:00 the 22:00 card payment counts; from 23:00:00 it does not, although the
    // 00:00:30 cash payment does.
    EXPECT_EQ(dao.totalTarjeta(QStringLiteral("00:00:00")), Dinero::DePesos(12000));
    EXPECT_EQ(dao.totalTarjeta(QStringLiteral("23:00:00")), Dinero::DePesos(0));
    const TotalPropinas propinas = dao.totalPropinas(QStringLiteral("00:00:00"));
    // 1500.50 pesos kept exactly as 150050 centavos.
    EXPECT_EQ(propinas.Efectivo, Dinero::DeCentavos(150050));
    EXPECT_EQ(propinas.Tarjeta, Dinero::DePesos(500));
    // With both a cash and a card tip, the message has two CRLF line breaks.
    EXPECT_EQ(dao.MensajePropinas().count(QStringLiteral("\r\n")), 2);

    const QVector<RegistroComanda> recibido = dao.getValoresRecibidos();
    ASSERT_EQ(recibido.size(), 4);
    EXPECT_EQ(recibido[0].NombreProducto, QStringLiteral("ventas"));
    // The cash balance is the opening 100000, plus the 28000 of cash sales, plus the 1500.5 cash
    // tip; card money stays out of it.
    EXPECT_DOUBLE_EQ(Dao_Caja().saldoActual().Valor(), 100000 + 28000 + 1500.5);

    const QVector<RegistroComanda> productos = dao.getVentasProductos();
    ASSERT_EQ(productos.size(), 4);
    EXPECT_TRUE(productos[0].NombreProducto.isEmpty());
    EXPECT_EQ(productos[1].NombreProducto, QStringLiteral("CERVEZA"));
    EXPECT_DOUBLE_EQ(productos[1].Cantidad, 2);

    const QVector<RegistroImpuesto> impuestos = dao.getImpuestosVentas();
    ASSERT_EQ(impuestos.size(), 1);
    // Only settled sales are taxed: three lines worth 40000, which is the 48000 total without the
    // pending 8000.
    EXPECT_EQ(impuestos[0].Cantidad, 3);
    EXPECT_EQ(impuestos[0].Valor, Dinero::DePesos(40000));

    Recordset relacion = dao.RelacionFaturas(true);
    EXPECT_EQ(relacion.FieldCount(), 4);
    ASSERT_EQ(relacion.RecordCount(), 2);
    EXPECT_EQ(relacion.Texto(QStringLiteral("MESA")), QStringLiteral("Ventas A La Mesa"));
    const QVector<RegistroRVent> clases = dao.getClasificacionVentas();
    ASSERT_EQ(clases.size(), 2);
    EXPECT_EQ(clases[1].NombreProducto, QStringLiteral("Ventas Mostrador"));
    EXPECT_EQ(clases[1].SubTotal, Dinero::DePesos(12000));

    const QVector<RegistroFactura> lista = dao.getListaFacturas();
    ASSERT_EQ(lista.size(), 2);
    // Pagado is the invoice's 28000, not the 29500.5 handed over, so the tip is left out.
    EXPECT_EQ(lista[0].Subtotal, Dinero::DePesos(28000));
    EXPECT_EQ(lista[0].Pagado, Dinero::DePesos(28000));
}

TEST_P(Consultas, TipsAreSharedByWhatEachWaiterSold)
{
    // The default waiter owns this kitchen line. Sales are 60000 in the kitchen and 40000 at the
    // bar, so the 10000 tip splits 60/40: 6000 to the kitchen and 4000 to BETO's bar.
    clsComandas a = linea(QStringLiteral("101"), 3);   // 60000 in the kitchen
    clsComandas b = linea(QStringLiteral("102"), 5);   // 40000 at the bar
    b.Mesero = QStringLiteral("BETO");
    guardar(QStringLiteral("5"), {a, b});
    ASSERT_EQ(cobrar(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 110000)}, 10000), 1) << persona.Ultimo().toStdString();
    // An invoice whose sales add up to nothing keeps its tip undistributed.
    clsComandas gratis = linea(QStringLiteral("103"), 1);
    gratis.valor = {};
    gratis.BImp = gratis.ImpVr = 0;
    guardar(QStringLiteral("6"), {gratis});
    // Paid 2000 against a zero sale, so the whole 2000 is tip with nothing to share it by; the
    // report below still shows only the two rows from the first invoice.
    ASSERT_EQ(cobrar(QStringLiteral("6"), {pago(QStringLiteral("Efectivo"), 2000)}, 2000), 2) << persona.Ultimo().toStdString();

    for (int vez = 0; vez < 2; ++vez) {   // nothing is left behind between calls
        Recordset r = dao.RepartoPropinasHoy();
        ASSERT_EQ(r.RecordCount(), 2);
        EXPECT_EQ(r.FieldName(1), QStringLiteral("TOTAL PROPINA"));
        // BETO's row comes first, with his bar share and no kitchen share. The second row holds
        // the kitchen's 6000, which is also that row's whole tip.
        EXPECT_EQ(r.Texto(QStringLiteral("MESERO")), QStringLiteral("BETO"));
        EXPECT_EQ(r.Texto(QStringLiteral("BAR")), QStringLiteral("$4.000,00"));
        EXPECT_TRUE(r.Field(QStringLiteral("COCINA")).isNull());
        r.MoveNext();
        EXPECT_EQ(r.Texto(QStringLiteral("COCINA")), QStringLiteral("$6.000,00"));
        EXPECT_EQ(r.Texto(QStringLiteral("TOTAL PROPINA")), QStringLiteral("$6.000,00"));
    }
    // Two rows, with an Efectivo column since both invoices were paid in cash.
    Recordset cajero = dao.getVentaCajeroRs();
    ASSERT_EQ(cajero.RecordCount(), 2);
    EXPECT_TRUE(cajero.HasField(QStringLiteral("Efectivo")));
    Recordset productos = dao.ProductosMeseros({});
    ASSERT_EQ(productos.RecordCount(), 3);
    EXPECT_EQ(productos.FieldName(1), QStringLiteral("TOTAL"));
    EXPECT_DOUBLE_EQ(productos.Doble(QStringLiteral("TOTAL")), 5);   // units sold, stored negative, shown positive
}

TEST_P(Consultas, TimesAtTheTableCountWholeMinutes)
{
    // Table 3 is saved for two people and later set to 23:50. Its stay read at 00:10 is 20
    // minutes, so the count runs across midnight.
    guardar(QStringLiteral("3"), {linea(QStringLiteral("101"), 1)}, 2);
    guardar(QStringLiteral("4"), {linea(QStringLiteral("102"), 1)});
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Hora = '23:50:00' WHERE IdMesa = '3'"));
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Hora = '12:00:00' WHERE IdMesa = '4'"));
    Recordset noche = dao.getTiemposMesaRs(QTime(0, 10));
    ASSERT_EQ(noche.RecordCount(), 2);
    EXPECT_EQ(noche.Entero(QStringLiteral("PERMANENCIA")), 20);
    EXPECT_EQ(noche.Entero(QStringLiteral("personas")), 2);
    // Table 4 at 12:00, read at 12:30, is the second row and shows 30 minutes.
    Recordset dia = dao.getTiemposMesaRs(QTime(12, 30));
    dia.MoveNext();
    EXPECT_EQ(dia.Entero(QStringLiteral("PERMANENCIA")), 30);
    int n = 0;
    QString mesa = QStringLiteral("3");
    // A later line at 00:20 on table 3. getMinutosMesa then gives 30, the minutes from 23:50 to
    // 00:20 across midnight.
    Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Concepto, Estado, Hora, Valor) "
                                  "VALUES ('3', 'X', 'Ventas', 'Pendiente', '00:20:00', 0)"));
    EXPECT_EQ(dao.getMinutosMesa(mesa, n), 30);
}

TEST_P(Consultas, CounterAndDeliveryNumbersAreNeverShared)
{
    // Counter numbers start at 1001 on an empty day.
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), QStringLiteral("1001"));
    guardar(QStringLiteral("1005"), {linea(QStringLiteral("102"), 1)});
    guardar(QStringLiteral("12"), {linea(QStringLiteral("102"), 1)});
    guardar(QStringLiteral("ESPERA 3"), {linea(QStringLiteral("102"), 1)});
    // The counter number follows the highest counter table saved (1005). Table 12 is not in that
    // range, and it does not move the delivery numbers either, which start at 2001.
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), QStringLiteral("1006"));
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), QStringLiteral("1007"));   // not given twice, even before a line is saved
    EXPECT_EQ(dao.getMesaDomicilioSiguiente(), 2001);
    EXPECT_EQ(dao.getMesaEsperaSiguiente(), QStringLiteral("ESPERA 4"));
    // Two terminals at once.
    QVector<int> numeros[2];
    // Each terminal takes 20 delivery numbers with its own DAO. The 40 numbers must all differ, so
    // no number is handed to both terminals.
    const auto fallos = DosTerminales(*bd, [&](int t) {
        DAO_Comandas d;
        for (int i = 0; i < 20; ++i)
            numeros[t] << d.getMesaDomicilioSiguiente();
    });
    ASSERT_TRUE(fallos[0].isEmpty() && fallos[1].isEmpty()) << (fallos[0] + fallos[1]).toStdString();
    QSet<int> todos;
    for (const auto& l : numeros)
        for (int x : l)
            todos.insert(x);
    EXPECT_EQ(todos.size(), 40);
    // The range runs out with a clear refusal, never with 2000 or a repeated number.
    Conn().comando(QStringLiteral("UPDATE CONTADORES SET Valor = 1999 WHERE Nombre = 'Mostrador'"));
    EXPECT_THROW(dao.getMesaMostradorSiguiente(), ErrorComanda);
}

TEST_P(Consultas, BoardsOfPendingTablesAndDispatch)
{
    guardar(QStringLiteral("3"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    guardar(QStringLiteral("1004"), {linea(QStringLiteral("102"), 1), linea(QStringLiteral("103"), 1)});
    guardar(QStringLiteral("2007"), {linea(QStringLiteral("102"), 1)});
    dao.MarcarImpresion(QStringLiteral("3"));
    // The pending tables come in text order "1004", "2007", "3", so table 3 is last and is the
    // only one marked as printed.
    const QVector<clsMesa> mesas = dao.getMesasPendientes(false);
    ASSERT_EQ(mesas.size(), 3);
    EXPECT_EQ(mesas[2].Nombre, QStringLiteral("3"));
    EXPECT_TRUE(mesas[2].Impresa);
    EXPECT_FALSE(mesas[0].Impresa);
    EXPECT_EQ(mesas[0].Mesero, QStringLiteral("LUIS MESERO"));
    // The counter and delivery boards show the table number without its range prefix: 1004 shows
    // as "4" and 2007 as "7".
    const QVector<RegistroComanda> mostrador = dao.getMostradoresPendientes();
    ASSERT_EQ(mostrador.size(), 1);
    EXPECT_EQ(mostrador[0].IdMesa, QStringLiteral("4"));
    const QVector<RegistroComanda> domicilios = dao.getDomiciliosPendientes();
    ASSERT_EQ(domicilios.size(), 1);
    EXPECT_EQ(domicilios[0].IdMesa, QStringLiteral("7"));
    EXPECT_EQ(domicilios[0].Tdm, 0);
    EXPECT_EQ(dao.Mesero(QStringLiteral("3")), QStringLiteral("LUIS MESERO"));
    // A table with no lines has no waiter, and "NN" is returned.
    EXPECT_EQ(dao.Mesero(QStringLiteral("99")), QStringLiteral("NN"));
    EXPECT_EQ(dao.BuscarMesaDomicilio(), 4);   // ids in text order: the last is "3"

    const int id = dao.getPendientes().first().id;
    dao.setDespachadoMesero(id);
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Tdm = 77 WHERE IDCOMANDA = ?"), {id});
    dao.setDespachadoMesero(id);   // already served: keeps its minutes
    EXPECT_EQ(contar(QStringLiteral("SELECT Tdm FROM COMANDAS WHERE IDCOMANDA = ?"), {id}), 77);
    // Marks both lines of table 3 as dispatched at once.
    dao.MarcarDespachadoMesa(QStringLiteral("3"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '3' AND Desp = 'S'")), 2);
    // Single quotes go in as parameters, so they are stored exactly as typed.
    dao.setDetalleComanda(id, QStringLiteral("sin cebolla, 'bien' asada"));
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT Detalle FROM COMANDAS WHERE IDCOMANDA = ?"), {id}).Texto(QStringLiteral("Detalle")),
              QStringLiteral("sin cebolla, 'bien' asada"));
    dao.setDetalleDomicilio(QStringLiteral("2007"), QStringLiteral("Pago en Efectivo"));
    // The delivery detail is read back with a leading space before the saved text.
    EXPECT_EQ(dao.getDetalleDomicilio(QStringLiteral("2007")), QStringLiteral(" Pago en Efectivo"));
}

// The happy-hour discount of a table is the share of its listed categories, down to a multiple of
// 50 pesos even where values are billed to the peso.
TEST_P(Consultas, TheHappyHourDiscountGoesDownToFiftyPesos)
{
    const double descuento = ajustes().horaFeliz.HoraFelizDescuento;
    const QString inicio = ajustes().horaFeliz.HoraFelizInicio, fin = ajustes().horaFeliz.HoraFelizFin;
    // The window is stretched to the whole day so the discount applies whatever time the test
    // runs; the old settings are put back at the end.
    FijarAjuste([&](::Ajustes& a) { a.horaFeliz.HoraFelizInicio = QStringLiteral("00:00:00"); });
    FijarAjuste([&](::Ajustes& a) { a.horaFeliz.HoraFelizFin = QStringLiteral("23:59:59"); });
    // Lists COMIDAS as a happy-hour category, so only the 26000 of food counts and the 8000 beer
    // does not.
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('HFC COMIDAS', 'COMIDAS', '0')"));
    // 26.000 of food and a beer the happy hour leaves out.
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("103"), 1), linea(QStringLiteral("102"), 1)});
    struct Caso { double porcentaje; qint64 esperado; };
    const Caso casos[] = {{7, 1800}, {12.5, 3250}, {10.1, 2600}, {0.1, 0}};   // 1.820, 3.250, 2.626, 26
    for (const Caso& c : casos) {
        FijarAjuste([&](::Ajustes& a) { a.horaFeliz.HoraFelizDescuento = c.porcentaje; });
        EXPECT_EQ(dao.getDescuentoHoraFeliz(QStringLiteral("5")), Dinero::DePesos(c.esperado)) << c.porcentaje;
    }
    EXPECT_EQ(dao.getDescuentoHoraFeliz(QStringLiteral("6")), Dinero());   // a free table
    FijarAjuste([&](::Ajustes& a) { a.horaFeliz.HoraFelizDescuento = descuento; });
    FijarAjuste([&](::Ajustes& a) { a.horaFeliz.HoraFelizInicio = inicio; });
    FijarAjuste([&](::Ajustes& a) { a.horaFeliz.HoraFelizFin = fin; });
}

// An agreement's discount takes the share of its own categories, on the days its rows name; an
// agreement whose name begins the same way is another one.
TEST_P(Consultas, AnAgreementDiscountsItsOwnCategoriesOnItsDays)
{
    // Today's weekday number and tomorrow's; rows naming tomorrow must not discount today.
    const QString hoy = QString::number(DiaSemana(FechaTrabajo()));
    const QString otroDia = QString::number(DiaSemana(FechaTrabajo().addDays(1)));
    const auto fila = [&](const QString& nombre, const QString& descripcion, const QString& vr, double vr2) {
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr, Vr2) VALUES (?, ?, ?, ?)"), {nombre, descripcion, vr, vr2});
    };
    // Each agreement has a DtoCD row, which names the day, a time value and the percentage in Vr2,
    // and DtoCC rows for the categories it covers.
    fila(QStringLiteral("DtoCD CLUB"), hoy, QStringLiteral("0**23:59"), 10);
    fila(QStringLiteral("DtoCC CLUB"), QStringLiteral("COMIDAS"), QStringLiteral("Aplica"), 0);
    fila(QStringLiteral("DtoCD CLUB2"), hoy, QStringLiteral("0**23:59"), 50);
    fila(QStringLiteral("DtoCC CLUB2"), QStringLiteral("BEBIDAS"), QStringLiteral("Aplica"), 0);
    fila(QStringLiteral("DtoCD MARTES"), otroDia, QStringLiteral("0**23:59"), 50);
    fila(QStringLiteral("DtoCC MARTES"), QStringLiteral("COMIDAS"), QStringLiteral("Aplica"), 0);
    // 26.000 of food and an 8.000 beer.
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("103"), 1), linea(QStringLiteral("102"), 1)});
    struct Caso { const char* convenio; qint64 esperado; };
    // CLUB gives 10% of the 26000 of food, which is 2600. CLUB2 gives 50% of the 8000 beer, which
    // is 4000, without taking CLUB's food rows though its name begins the same way. MARTES is for
    // another day and NINGUNO has no rows, so both give 0.
    const Caso casos[] = {{"CLUB", 2600}, {"CLUB2", 4000}, {"MARTES", 0}, {"NINGUNO", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(dao.getDescuentoConvenio(QStringLiteral("5"), QString::fromLatin1(c.convenio)), Dinero::DePesos(c.esperado)) << c.convenio;
    EXPECT_EQ(dao.getDescuentoConvenio(QStringLiteral("6"), QStringLiteral("CLUB")), Dinero());   // a free table
}

// Runs the Consultas tests once for each engine that INSTANCIAR_MOTORES gives.
INSTANCIAR_MOTORES(Consultas);

} // namespace
