/*
 * Checks the reservation form: the pure helpers that turn box text into amounts, weekdays, titles
 * and guest counts; the label of a deposit's means; and the save, change, fulfil, close and ticket
 * flows of `FormularioReservas`. Each flow fills a `PanelReserva` from the fixture's `panel`,
 * calls the form, and checks both what the scripted `persona` was shown or asked and what reached
 * the database. `persona.respuestas` holds the answers to the form's yes/no questions in the order
 * they are asked. The ticket printer is a static hook, so its test sets it for each case and
 * clears it at the end.
 */
#include "FixtureReservas.h"
#include "printing/Impresora.h"
#include "reservations/FormularioReservas.h"

namespace {

TEST(EtiquetaMediosReserva, TheMeansOfADepositFromItsParts)
{
    struct Caso {
        double efectivo, tarjeta, consignacion;
        const char* etiqueta;
    } casos[] = {{0, 0, 0, ""},          {100, 0, 0, "Efectivo"}, {0, 100, 0, "Tarjeta"}, {0, 0, 100, "Consignacion"},
                 {50, 50, 0, "Mixto"},   {50, 0, 50, "Mixto"},    {0, 50, 50, "Mixto"},   {1, 1, 1, "Mixto"}};
    for (const Caso& c : casos)
        EXPECT_EQ(DAO_Reservas::EtiquetaMedios(c.efectivo, c.tarjeta, c.consignacion), QString::fromLatin1(c.etiqueta))
            << c.efectivo << " " << c.tarjeta << " " << c.consignacion;
}

TEST(TextosFormularioReservas, BoxesWeekdaysAndGuests)
{
    struct Monto {
        const char* texto;
        double valor;
    } montos[] = {{"", 0}, {"abc", 0}, {"50.000", 50000}, {"12,5", 12.5}, {"  30000 ", 30000}, {"-", 0}};
    for (const Monto& m : montos)
        EXPECT_DOUBLE_EQ(FormularioReservas::MontoAbono(QString::fromLatin1(m.texto)), m.valor) << m.texto;
    // Weekday names carry a trailing space and no accents; an invalid date gives an empty string.
    EXPECT_EQ(FormularioReservas::DiaSemana(QDate(2024, 3, 10)), QStringLiteral("Domingo "));
    EXPECT_EQ(FormularioReservas::DiaSemana(QDate(2024, 3, 13)), QStringLiteral("Miercoles "));
    EXPECT_EQ(FormularioReservas::DiaSemana(QDate(2024, 3, 16)), QStringLiteral("Sabado "));
    EXPECT_EQ(FormularioReservas::DiaSemana(QDate()), QString());
    EXPECT_EQ(FormularioReservas::TituloConsulta(QDate(2024, 3, 9)), QStringLiteral("Fecha Consulta 09/03/2024"));
    struct Personas {
        const char* texto;
        int n;
    } personas[] = {{"4", 4}, {"0", 0}, {"32767", 32767}, {"32768", -1}, {"", -1}, {"cuatro", -1}, {"-2", -1}};
    for (const Personas& p : personas)
        EXPECT_EQ(DAO_Reservas::PersonasDeTexto(QString::fromLatin1(p.texto)), p.n) << p.texto;
}

class FormularioReservasPrueba : public PruebaReservas {
protected:
    PanelReserva panel(const QString& efectivo = {}, const QString& tarjeta = {})
    {
        PanelReserva p;
        p.Nombre = QStringLiteral("Juliana Peña");
        p.Telefono = QStringLiteral("3001112233");
        p.Fecha = QDate(2024, 3, 20);
        // Seconds are set on purpose: the saved hour below keeps only hours and minutes, "19:30".
        p.Hora = QTime(19, 30, 45);
        p.Personas = QStringLiteral("4");
        p.Mesa = QStringLiteral("12");
        p.Detalles = QStringLiteral("Cumpleaños");
        p.Efectivo = efectivo;
        p.Tarjeta = tarjeta;
        // The bank-deposit box holds a word, which saving rewrites to "0".
        p.Consignacion = QStringLiteral("no");
        return p;
    }
    FormularioReservas f;
};

TEST_P(FormularioReservasPrueba, SavingChecksTheFieldsInOrderAndTellsWhere)
{
    struct Caso {
        const char* nombre;
        std::function<void(PanelReserva&)> cambio;
        DAO_Reservas::Campo campo;
        const char* mensaje;
    } casos[] = {
        {"todo mal", [](PanelReserva& p) { p.Nombre.clear(); p.Personas.clear(); p.Mesa.clear(); p.Fecha = QDate(2024, 3, 1); },
         DAO_Reservas::Campo::Nombre, "Debe seleccionar un cliente para la reserva"},
        {"personas", [](PanelReserva& p) { p.Personas = QStringLiteral("muchas"); p.Mesa.clear(); }, DAO_Reservas::Campo::Personas,
         "Falta el Numero de Personas"},
        {"mesa", [](PanelReserva& p) { p.Mesa = QStringLiteral("  "); p.Fecha = QDate(2024, 3, 1); }, DAO_Reservas::Campo::Mesa,
         "Falta el Numero de la mesa"},
        {"fecha", [](PanelReserva& p) { p.Fecha = QDate(2024, 3, 8); }, DAO_Reservas::Campo::Fecha,
         "Fecha de la reserva no puede ser menor a la fecha del sistema"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PanelReserva p = panel(QStringLiteral("10.000"));
        c.cambio(p);
        const ResultadoGuardar r = f.Guardar(p);
        EXPECT_EQ(r.Campo, c.campo);
        EXPECT_FALSE(r.Guardada);
        EXPECT_EQ(persona.Ultimo(), QString::fromLatin1(c.mensaje));
        EXPECT_EQ(persona.titulos.last(), QStringLiteral("Datos de Registro"));
        // The boxes that held no number show 0, and nothing is saved.
        EXPECT_EQ(p.Consignacion, QStringLiteral("0"));
        EXPECT_EQ(p.Efectivo, QStringLiteral("10.000"));
    }
    EXPECT_EQ(filas("RESERVAS"), 0);

    PanelReserva p = panel(QStringLiteral("10.000"), QString());
    const ResultadoGuardar r = f.Guardar(p);
    EXPECT_TRUE(r.Guardada) << persona.Ultimo().toStdString();
    // An empty card box is rewritten to "0" as well.
    EXPECT_EQ(p.Tarjeta, QStringLiteral("0"));
    EXPECT_EQ(f.IdReservaActual, 0);   // the panel is clear for the next one
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM RESERVAS"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Hora")), QStringLiteral("19:30"));
    // Only cash was given, so the means is "Efectivo" and the deposit is the 10.000 of the box.
    EXPECT_EQ(rs.Texto(QStringLiteral("Especie")), QStringLiteral("Efectivo"));
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Abono")), 10000);
}

// A deposit is taken off the bill with the means "Reservas": while none is active, saving a
// deposit says which means to activate; a reservation without deposit says nothing of it.
TEST_P(FormularioReservasPrueba, ADepositTellsWhichMeansTakesItOffTheBill)
{
    // Counts the messages telling the user to activate the means "Reservas".
    const auto avisos = [this] {
        return int(persona.mostrados.filter(QStringLiteral("\"Reservas\" y actívelo")).size());
    };
    struct Caso {
        const char* nombre;
        const char* efectivo;
        bool medioActivo;
        int avisos;
    } casos[] = {{"sin abono", "0", false, 0}, {"abono sin medio", "10.000", false, 1}, {"abono con el medio activo", "10.000", true, 0}};
    // an owner who gave the slot of the means a new database holds to something else
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Ninguno', visible = 0 WHERE Nombre = 'Medios de Pago Tarjeta' AND Descripcion = 'Reservas'"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.medioActivo)
            Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Reservas', visible = 1 "
                                          "WHERE Nombre = 'Medios de Pago Tarjeta' AND Vr = '3'"));
        persona.mostrados.clear();
        PanelReserva p = panel(QString::fromLatin1(c.efectivo));
        ASSERT_TRUE(f.Guardar(p).Guardada) << persona.Ultimo().toStdString();
        // Only a nonzero deposit saved while the means is inactive produces the hint; a zero
        // deposit or an active means produces none.
        EXPECT_EQ(avisos(), c.avisos) << persona.mostrados.join(u'\n').toStdString();
    }
}

TEST_P(FormularioReservasPrueba, WhatTheStoreRefusesStaysOnThePanel)
{
    // With party 1 renamed, saving with a deposit is refused by the store. No field is blamed, and
    // the store's message is shown as it is.
    Conn().comando(QStringLiteral("UPDATE TERCEROS SET Nombre = 'OTRO' WHERE idTercero = 1"));
    PanelReserva p = panel(QStringLiteral("5000"));
    const ResultadoGuardar r = f.Guardar(p);
    EXPECT_FALSE(r.Guardada);
    EXPECT_EQ(r.Campo, DAO_Reservas::Campo::Ninguno);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El tercero 1 debe ser CENTRAL RESERVAS: no se registró la reserva"));
    // A failure of the database is told too, with nothing saved.
    Conn().comando(QStringLiteral("UPDATE TERCEROS SET Nombre = 'CENTRAL RESERVAS' WHERE idTercero = 1"));
    // With the outflow table renamed, the write fails partway through. The user is told, and
    // neither the reservation nor its ledger entries remain.
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG RENAME TO COMANCYG_APARTE"));
    EXPECT_FALSE(f.Guardar(p).Guardada);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("La reserva no se guardó: "))) << persona.Ultimo().toStdString();
    EXPECT_EQ(filas("RESERVAS") + filas("CXPG"), 0);
}

TEST_P(FormularioReservasPrueba, ChangingFromEitherPanel)
{
    const int n = registrar(20000);
    // The day's list: the boxes replace the deposit.
    ASSERT_TRUE(f.CargarReserva(n));
    // Loading alone does not put the form in change mode; the test sets the mode and the current
    // number as the day's list would.
    f.ModoModificar = true;
    f.IdReservaActual = n;
    PanelReserva p = f.PanelDeReserva();
    EXPECT_EQ(p.Efectivo, QStringLiteral("20000"));
    EXPECT_EQ(p.Hora, QTime(19, 30));
    p.Efectivo = QStringLiteral("15000");
    p.Tarjeta = QStringLiteral("5000");
    // In change mode the boxes replace the deposit: 15000 + 5000 = 20000, the same total as before
    // but now split, so the means becomes "Mixto". Saving leaves change mode.
    ASSERT_TRUE(f.Guardar(p).Guardada) << persona.Ultimo().toStdString();
    EXPECT_FALSE(f.ModoModificar);
    EXPECT_DOUBLE_EQ(reserva(n).Doble(QStringLiteral("Abono")), 20000);
    EXPECT_EQ(reserva(n).Texto(QStringLiteral("Especie")), QStringLiteral("Mixto"));
    // The consultation panel: what is typed is added.
    f.IdReservaActual = n;
    p = f.PanelDeReserva();
    p.Efectivo = QStringLiteral("0");
    p.Tarjeta = QString();
    p.Consignacion = QStringLiteral("2.500");
    // `Modificar` adds what is typed to the deposit: 20000 + 0 + 2500 = 22500. It then clears the
    // current number.
    ASSERT_TRUE(f.Modificar(p).Guardada);
    EXPECT_DOUBLE_EQ(reserva(n).Doble(QStringLiteral("Abono")), 22500);
    EXPECT_EQ(f.IdReservaActual, 0);
    // With nothing shown, "Modificar" does nothing.
    EXPECT_FALSE(f.Modificar(p).Guardada);
    // Each of the two accepted changes leaves one correction row.
    EXPECT_EQ(filas("CORRECCIONES"), 2);
}

TEST_P(FormularioReservasPrueba, OnlyAReservationWithoutDepositIsFulfilledByHand)
{
    const int conAbono = registrar(0, 20);
    const int sinAbono = registrar();
    ASSERT_TRUE(f.CargarReserva(conAbono));
    f.IdReservaActual = conAbono;
    PanelReserva p = f.PanelDeReserva();
    // Emptying the boxes does not hide the deposit recorded.
    p.Tarjeta.clear();
    // The check uses the deposit stored in the database, so clearing the card box does not let a
    // reservation with a 20 deposit be fulfilled.
    EXPECT_FALSE(f.CumplirReserva(p));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No puede cumplir una reserva con abono hasta que el cliente la haga efectiva"));
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Cumplimieno de Reservas"));

    ASSERT_TRUE(f.CargarReserva(sinAbono));
    f.IdReservaActual = sinAbono;
    p = f.PanelDeReserva();
    // Half a unit is typed, yet the reservation still counts as having no deposit and may be
    // fulfilled.
    p.Efectivo = QStringLiteral("0,5");   // less than a whole amount
    persona.respuestas = {false};
    // The form asks for confirmation before fulfilling; answering no leaves the reservation
    // pending.
    EXPECT_FALSE(f.CumplirReserva(p));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Una ves Cumplida la reserva no podra midificarla"));
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Anulacion de Reserva"));
    EXPECT_TRUE(f.ReservaPendiente());
    persona.respuestas = {true};
    EXPECT_TRUE(f.CumplirReserva(p));
    // After fulfilling, the form reloads the reservation, so its state reads "Cumplida".
    EXPECT_FALSE(f.ReservaPendiente());   // reloaded
    EXPECT_EQ(f.Reserva.estado, QStringLiteral("Cumplida"));
    // Only the reservation shown is fulfilled; the one with a deposit stays pending.
    EXPECT_EQ(reserva(conAbono).Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
}

TEST_P(FormularioReservasPrueba, TheOverdueListClosesOnlyThoseWithoutDeposit)
{
    // Both reservations are registered on 1 March, one with a deposit for the 20th and one without
    // for the 5th; on 9 March both are listed as overdue.
    hoyEs(QDate(2024, 3, 1));
    registrar(10000);
    registrar(0, 0, 0, QDate(2024, 3, 5), QStringLiteral("Pedro"));
    hoyEs(QDate(2024, 3, 9));
    const std::vector<FilaReserva> vencidas = f.Pendientes();
    ASSERT_EQ(vencidas.size(), 2u);
    // The order of the list is not relied on: the row with a nonzero deposit is picked out by
    // value.
    const FilaReserva& conAbono = vencidas[0].Abono > Dinero() ? vencidas[0] : vencidas[1];
    const FilaReserva& sinAbono = vencidas[0].Abono > Dinero() ? vencidas[1] : vencidas[0];
    EXPECT_EQ(conAbono.AbonoTexto, QStringLiteral("10.000"));
    // The row shows the reservation date in dd/MM/yyyy and the deposit with dotted thousands.
    EXPECT_EQ(conAbono.Fecha, QStringLiteral("20/03/2024"));
    EXPECT_TRUE(conAbono.Pendiente);
    // A reservation with a deposit is refused without any question.
    EXPECT_FALSE(f.CerrarPendiente(conAbono));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No se puede cerrar una reserva con abono, debe cambiarle la fecha"));
    // The first close is answered no and the second yes, so only the second call closes the
    // reservation.
    persona.respuestas = {false, true};
    EXPECT_FALSE(f.CerrarPendiente(sinAbono));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Esta seguro que quiere cerrar esta reserva"));
    EXPECT_TRUE(f.CerrarPendiente(sinAbono));
    ASSERT_EQ(f.Pendientes().size(), 1u);
    EXPECT_EQ(f.Pendientes()[0].Id, conAbono.Id);
}

TEST_P(FormularioReservasPrueba, TheTicketIsOfferedOnceANewReservationIsSaved)
{
    // Reservation numbers the printer hook received, in order.
    std::vector<int> impresos;
    struct Caso {
        const char* nombre;
        bool si;
        std::function<void(int)> impresor;
        const char* ultimo;
        size_t impresos;
    } casos[] = {
        {"no lo quiere", false, [&](int n) { impresos.push_back(n); }, "Desea Imprimir el Tiquete de Reserva", 0},
        {"lo imprime", true, [&](int n) { impresos.push_back(n); }, "Desea Imprimir el Tiquete de Reserva", 1},
        {"la impresora falla", true, [](int) { throw ErrorImpresora(QStringLiteral("sin papel")); },
         "No se pudo imprimir el tiquete de la reserva %1: sin papel", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The hook is static, so each case sets its own printer before saving.
        FormularioReservas::RegistrarImpresorTiquete(c.impresor);
        persona.respuestas = {c.si};
        PanelReserva p = panel(QStringLiteral("1000"));
        ASSERT_TRUE(f.Guardar(p).Guardada) << persona.Ultimo().toStdString();
        const int n = int(Conn().Query(QStringLiteral("SELECT MAX(IdCodigo) AS n FROM RESERVAS")).Entero(QStringLiteral("n")));
        // The expected last message is the print question, or for the failing printer the error
        // text with the new reservation's number put in place of "%1".
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.ultimo).contains(QLatin1String("%1")) ? QString::fromUtf8(c.ultimo).arg(n)
                                                                                               : QString::fromUtf8(c.ultimo));
        ASSERT_EQ(impresos.size(), c.impresos);
        if (c.impresos) {
            // The first case declined printing, so the only number printed is that of the second
            // reservation, 2; the failing third case adds nothing.
            EXPECT_EQ(impresos.back(), 2);   // the first reservation was not printed, the second was
        }
        // The reservation stays, whatever the printer did.
        EXPECT_EQ(reserva(n).Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
    }
    // A change is not a new reservation: no question. "Imprimir" with none shown does nothing.
    FormularioReservas::RegistrarImpresorTiquete([&](int n) { impresos.push_back(n); });
    const qsizetype mostrados = persona.mostrados.size();
    // The last save cleared the current number, so nothing is shown to print.
    f.ImprimirTiquete();
    f.IdReservaActual = 2;
    f.ModoModificar = true;
    PanelReserva p = panel();
    ASSERT_TRUE(f.Guardar(p).Guardada) << persona.Ultimo().toStdString();
    // Saving in change mode asks no question about the ticket.
    EXPECT_EQ(persona.mostrados.size(), mostrados);
    f.IdReservaActual = 3;
    f.ImprimirTiquete();
    EXPECT_EQ(impresos.back(), 3);
    // Clears the static hook so later tests do not print through this test's lambda.
    FormularioReservas::RegistrarImpresorTiquete(nullptr);
}

INSTANCIAR_MOTORES(FormularioReservasPrueba);

} // namespace
