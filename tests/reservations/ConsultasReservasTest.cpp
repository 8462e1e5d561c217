/*
 * Checks the read side of the reservation book on every database engine: the month's day list, the
 * next free number, the per-day grids, the lists of reservations registered on the working day and
 * of those still unfulfilled, and the text summary of today. Each test writes reservations through
 * the fixture's `registrar` and `registrarEl`, sometimes moves the working date with `hoyEs`, and
 * then compares what `DAO_Reservas` reads back.
 */
#include "FixtureReservas.h"

namespace {

class ConsultasReservas : public PruebaReservas {};

TEST_P(ConsultasReservas, TheMonthsDaysAndTheDaysReservations)
{
    // On an empty book the next number is 1, and a month with no reservations yields a list
    // holding one null string rather than an empty list.
    EXPECT_EQ(dao.NuevoIdReserva(), 1);
    EXPECT_EQ(dao.ListaResevas(3, 2024), QStringList{QString()});
    // Only this reservation carries a deposit, 50000 in cash; the grids below find it by this
    // number.
    const int a = registrar(50000, 0, 0, QDate(2024, 3, 20));
    registrar(0, 0, 0, QDate(2024, 3, 13), QStringLiteral("Pedro"));
    registrar(0, 0, 0, QDate(2024, 3, 13), QStringLiteral("Luisa"));
    const int d = registrar(0, 0, 0, QDate(2024, 4, 1));
    // The next number is one past the highest number given so far.
    EXPECT_EQ(dao.NuevoIdReserva(), d + 1);
    // Days come back distinct and ascending: the two reservations of the 13th give one entry, and
    // the 13th sorts before the 20th.
    EXPECT_EQ(dao.ListaResevas(3, 2024), (QStringList{QStringLiteral("2024-03-13"), QStringLiteral("2024-03-20")}));
    EXPECT_EQ(dao.ListaResevas(4, 2024), QStringList{QStringLiteral("2024-04-01")});
    EXPECT_EQ(dao.ListaResevas(3, 2023), QStringList{QString()});

    // A second reservation for the 20th is registered and fulfilled at once, so that day holds one
    // pending and one fulfilled reservation.
    ASSERT_TRUE(dao.Cumplir(registrar(0, 0, 0, QDate(2024, 3, 20), QStringLiteral("Ya vino")), 0));
    EXPECT_TRUE(dao.ContadorReservasDia(QStringLiteral("2024-03-20")));
    // The 21st has no reservations, so the count is false.
    EXPECT_FALSE(dao.ContadorReservasDia(QStringLiteral("21/03/2024")));

    // The pending list of the payment control: the deposit as money and as a number.
    Recordset validas = dao.ConsultarDia(QStringLiteral("20/03/2024"), true);
    // With the flag set, only the pending reservation is listed and the fulfilled one is left out.
    ASSERT_EQ(validas.RecordCount(), 1);
    EXPECT_EQ(validas.Campos(), (QStringList{QStringLiteral("IdCodigo"), QStringLiteral("Nombre"), QStringLiteral("Pago"),
                                             QStringLiteral("Detalles"), QStringLiteral("Mesa"), QStringLiteral("Fecha Registro"),
                                             QStringLiteral("Abono")}));
    // Field lookup ignores case: "idcodigo" finds the "IdCodigo" column.
    EXPECT_EQ(validas.Entero(QStringLiteral("idcodigo")), a);
    EXPECT_EQ(validas.Texto(QStringLiteral("Pago")), QStringLiteral("$50.000,00"));
    EXPECT_DOUBLE_EQ(validas.Doble(QStringLiteral("Abono")), 50000);
    // The registration date is the fixture's working day, not the reservation day.
    EXPECT_EQ(validas.Texto(QStringLiteral("Fecha Registro")), QStringLiteral("2024-03-09"));
    // The consultation grid: every state.
    Recordset todas = dao.ConsultarDia(QStringLiteral("2024-03-20"), false);
    // With the flag cleared, both the pending and the fulfilled reservation are listed.
    ASSERT_EQ(todas.RecordCount(), 2);
    EXPECT_EQ(todas.FieldName(2), QStringLiteral("Hora"));
    // The second row is the fulfilled reservation, which had no deposit and so shows "$0,00".
    todas.MoveNext();
    EXPECT_EQ(todas.Texto(QStringLiteral("Estado")), QStringLiteral("Cumplida"));
    EXPECT_EQ(todas.Texto(QStringLiteral("Pago")), QStringLiteral("$0,00"));
}

TEST_P(ConsultasReservas, RegisteredTodayAndOverdue)
{
    // Registered on the 1st to the 6th, the latest first; the oldest of 17 are left out.
    for (int i = 0; i < 17; ++i)
        registrarEl(QDate(2024, 2, 10).addDays(i));
    const int cumplida = registrarEl(QDate(2024, 3, 8));
    ASSERT_TRUE(dao.Cumplir(cumplida, 0));
    // Registered on the working day itself, so this is the only entry in the day's registrations.
    const int hoy = registrar(0, 0, 0, QDate(2024, 4, 15));

    const ColeccionOrdenada<clsReserva> delDia = dao.RegistroDia(FechaTrabajoTexto());
    ASSERT_EQ(delDia.Count(), 1);
    // Entries are keyed by the reservation number as text.
    EXPECT_EQ(delDia.ClaveEn(0), QString::number(hoy));
    EXPECT_EQ(delDia.ValorEn(0).FechaReserva, QDate(2024, 4, 15));

    const ColeccionOrdenada<clsReserva> vencidas = dao.SinCumplir();
    // 17 are registered, but only 15 come back: 26 February first down to 12 February, so the 10th
    // and 11th are not listed.
    ASSERT_EQ(vencidas.Count(), 15);
    EXPECT_EQ(vencidas.ValorEn(0).Fecha, QDate(2024, 2, 26));
    EXPECT_EQ(vencidas.ValorEn(14).Fecha, QDate(2024, 2, 12));
    // A reservation registered today and a fulfilled one are both absent from the overdue list.
    EXPECT_FALSE(vencidas.Exists(QString::number(hoy)));
    EXPECT_FALSE(vencidas.Exists(QString::number(cumplida)));
}

TEST_P(ConsultasReservas, OneDepositSplitEverywhere)
{
    // A cash deposit of 100 then 50 more, and one by bank deposit.
    const int mixta = registrar(100);
    // With this flag set, the 50 in cash is added to the 100 already paid, so the cash deposit
    // becomes 150.
    ASSERT_TRUE(dao.ModificarReserva(mixta, cliente(), QDate(2024, 3, 20), QStringLiteral("19:30"), 4, QStringLiteral("12"),
                                     QStringLiteral("Cumpleaños"), true, 50, 0, 0));
    const int consignada = registrar(0, 0, 70000);
    Conn().comando(QStringLiteral("UPDATE RESERVAS SET Fecha = '2024-03-01'"));   // overdue, to be listed by SinCumplir
    const ColeccionOrdenada<clsReserva> vencidas = dao.SinCumplir();
    // The overdue list was read before the switch; moving the working day to 1 March makes
    // `RegistroDia` return the same reservations, whose registration date was rewritten above.
    hoyEs(QDate(2024, 3, 1));
    const ColeccionOrdenada<clsReserva> delDia = dao.RegistroDia(FechaTrabajoTexto());
    // All three readers must split the deposit the same way: 150 in cash and nothing by card or
    // bank deposit.
    for (const clsReserva& r : {dao.CargarReserva(mixta), vencidas.Item(QString::number(mixta)), delDia.Item(QString::number(mixta))}) {
        EXPECT_DOUBLE_EQ((r.Abono).Valor(), 150);
        EXPECT_DOUBLE_EQ((r.AbonoEfectivo).Valor(), 150);
        EXPECT_DOUBLE_EQ((r.AbonoTarjeta + r.AbonoConsignacion).Valor(), 0);
    }
    for (const clsReserva& r : {dao.CargarReserva(consignada), vencidas.Item(QString::number(consignada)),
                                delDia.Item(QString::number(consignada))}) {
        EXPECT_EQ(r.especie, QStringLiteral("Consignacion"));
        EXPECT_DOUBLE_EQ((r.AbonoConsignacion).Valor(), 70000);
        EXPECT_DOUBLE_EQ((r.AbonoEfectivo + r.AbonoTarjeta).Valor(), 0);
    }
    const clsReserva r = dao.CargarReserva(mixta);
    EXPECT_EQ(r.Nombre, QStringLiteral("Juliana Peña"));
    EXPECT_EQ(r.Hora, QStringLiteral("19:30"));
    EXPECT_EQ(r.Personas, 4);
    EXPECT_EQ(r.Mesa, QStringLiteral("12"));
    EXPECT_EQ(r.Detalles, QStringLiteral("Cumpleaños"));
    EXPECT_EQ(r.estado, QStringLiteral("Pendiente"));
    EXPECT_EQ(r.Fecha, QDate(2024, 3, 1));
    // Loading an existing reservation shows no message.
    EXPECT_TRUE(persona.mostrados.isEmpty());

    // An unknown number gives an empty reservation with number 0 and tells the user it does not
    // exist.
    EXPECT_EQ(dao.CargarReserva(99).idCodigo, 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No existe la reserva 99"));
}

TEST_P(ConsultasReservas, TheDaysSummaryAndWhatIsStillToCome)
{
    // The working day is set to the real date, so reservations made for `QDate::currentDate()`
    // count as today's.
    hoyEs(QDate::currentDate());
    // With nothing booked, the summary is only its header line and CRLF.
    EXPECT_EQ(dao.getDetalleHoy(), QStringLiteral("Las Reservas para hoy son :\r\n"));
    EXPECT_EQ(dao.getNumReservasHoy(), 0);
    dao.RegistrarReserva(cliente(QStringLiteral("Maria Fernanda Lopez")), QDate::currentDate(), QStringLiteral("23:59"), 4, QStringLiteral("5"),
                         QStringLiteral("Mesa junto a la ventana, con silla para bebé y una torta que llega a las nueve"), 0, 0, 0);
    dao.RegistrarReserva(cliente(QStringLiteral("Otro")), QDate::currentDate(), QStringLiteral("00:00"), 2, QStringLiteral("6"), {}, 0, 0, 0);
    // Lines are ordered by hour, not by registration. Each line holds the hour, three spaces, the
    // name cut to 10 characters ("Maria Fern"), five spaces, the guests, and the details cut to 60
    // characters.
    EXPECT_EQ(dao.getDetalleHoy(), QStringLiteral("Las Reservas para hoy son :\r\n\r\n00:00   Otro     2 Personas  "
                                                  "\r\n23:59   Maria Fern     4 Personas  "
                                                  "Mesa junto a la ventana, con silla para bebé y una torta que"));
    // Only reservations whose hour is still to come are counted: 23:59 counts, 00:00 does not.
    EXPECT_EQ(dao.getNumReservasHoy(), 1);   // midnight has passed
}

// Runs every test of the fixture once per database engine.
INSTANCIAR_MOTORES(ConsultasReservas);

} // namespace
