/*
 * Checks registration through `DAO_Reservas::RegistrarReserva` and `ModificarReserva`: the stored
 * row, the ledger entries and day's outflow rows written for each means of the deposit, the queued
 * messages, rejected input, the rule on party 1, numbering under two terminals at once, and
 * rollback when a write fails. Each test starts from the fixture's fresh database and working day
 * of 9 March 2024, and inspects the results with the fixture's `reserva`, `filas`, `entradas`,
 * `caja`, `contar` and `encolados`.
 */
#include "FixtureReservas.h"
#include "../orders/DosTerminales.h"
#include "data/NumeroEntrada.h"

#include <cmath>
#include <set>

namespace {

class RegistroReservas : public PruebaReservas {};

// One deposit case: the amount per means, the means label expected on the reservation, and the
// rows it should produce.
struct CasoDeposito {
    const char* nombre;
    double efectivo, tarjeta, consignacion;
    const char* especie;
    std::vector<const char*> medios;   // the ledger entries, in the order booked
    std::vector<const char*> salidas;  // the day's outflow rows, by means
};

TEST_P(RegistroReservas, EachMeansOfTheDepositIsBookedInTheLedgerAndTheDaysOutflows)
{
    const CasoDeposito casos[] = {
        {"sin abono", 0, 0, 0, "Ninguno", {}, {}},
        {"efectivo", 100, 0, 0, "Efectivo", {"Efectivo"}, {"Efectivo"}},
        {"tarjeta", 0, 80, 0, "Tarjeta", {"Tarjeta"}, {"Tarjeta"}},
        {"consignacion", 0, 0, 100, "Consignacion", {"Consignacion"}, {}},
        {"efectivo y tarjeta", 50, 50, 0, "Mixto", {"Efectivo", "Tarjeta"}, {"Efectivo", "Tarjeta"}},
        {"los tres", 10, 20, 30.5, "Mixto", {"Efectivo", "Tarjeta", "Consignacion"}, {"Efectivo", "Tarjeta"}},
    };
    std::set<int> numeros;
    for (const CasoDeposito& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The queue counts are taken before each registration, so only the rows added by this case
        // are compared.
        const qlonglong cola11 = encolados(11), cola9 = encolados(9);
        const int n = registrar(c.efectivo, c.tarjeta, c.consignacion);
        ASSERT_GT(n, 0) << persona.Ultimo().toStdString();
        // `insert` reports false on a repeat, so a number given twice fails here.
        EXPECT_TRUE(numeros.insert(n).second);
        Recordset r = reserva(n);
        EXPECT_EQ(r.Texto(QStringLiteral("Especie")), QString::fromLatin1(c.especie));
        EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Abono")), c.efectivo + c.tarjeta + c.consignacion);
        EXPECT_EQ(r.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
        // The registration date is the working day, and the reservation date is the day requested.
        EXPECT_EQ(r.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-03-09"));
        EXPECT_EQ(r.Texto(QStringLiteral("FechaReserva")), QStringLiteral("2024-03-20"));
        EXPECT_EQ(r.Texto(QStringLiteral("Hora")), QStringLiteral("19:30"));
        EXPECT_EQ(r.Texto(QStringLiteral("Nombre")), QStringLiteral("Juliana Peña"));
        EXPECT_EQ(r.Texto(QStringLiteral("Telefono")), QStringLiteral("3001112233"));
        EXPECT_EQ(r.Entero(QStringLiteral("IdFactura")), 0);

        // Ledger entries are linked to the reservation through `IdFactura`, holding the
        // reservation number as text.
        Recordset e = entradas(QStringLiteral("IdFactura = ?"), {QString::number(n)});
        ASSERT_EQ(e.RecordCount(), int(c.medios.size()));
        for (const char* medio : c.medios) {
            EXPECT_EQ(e.Texto(QStringLiteral("IdProducto")), QString::fromLatin1(medio));
            EXPECT_EQ(e.Entero(QStringLiteral("IdEmpleado")), 1);
            EXPECT_LT(e.Doble(QStringLiteral("Valor")), 0);
            // The concept carries the reservation date in dd/MM/yyyy, not the registration date.
            EXPECT_EQ(e.Texto(QStringLiteral("Concepto")), QStringLiteral("Abono Reserva 20/03/2024"));
            EXPECT_EQ(e.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
            // The supervisor is the signed-in cashier of the fixture.
            EXPECT_EQ(e.Texto(QStringLiteral("Supervisor")), QStringLiteral("ANA CAJERA"));
            e.MoveNext();
        }
        Recordset s = caja(QStringLiteral("IdFactura = ?"), {QString::number(n)});
        // Outflow rows are written for cash and card only; a bank deposit gets a ledger entry but
        // no outflow row.
        ASSERT_EQ(s.RecordCount(), int(c.salidas.size()));
        for (const char* medio : c.salidas) {
            EXPECT_EQ(s.Texto(QStringLiteral("Especie")), QString::fromLatin1(medio));
            EXPECT_EQ(s.Texto(QStringLiteral("Mesero")), QStringLiteral("CENTRAL RESERVAS 1"));
            EXPECT_EQ(s.Texto(QStringLiteral("Concepto")), QStringLiteral("Pago Proveedores"));
            EXPECT_GT(s.Doble(QStringLiteral("Valor")), 0);
            s.MoveNext();
        }
        // One queued message with code 11 per ledger entry and one with code 9 per outflow row.
        EXPECT_EQ(encolados(11) - cola11, qlonglong(c.medios.size()));
        EXPECT_EQ(encolados(9) - cola9, qlonglong(c.salidas.size()));
    }
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
    // The ledger holds every deposit of the desk.
    EXPECT_DOUBLE_EQ(cxpg.getSaldoTercero(DAO_CxPg::CuentaReservas).Valor(), -(100 + 80 + 100 + 100 + 60.5));
}

TEST_P(RegistroReservas, BadInputIsToldAndNothingIsSaved)
{
    struct Caso {
        const char* nombre;
        const char* cliente;
        int personas;
        const char* mesa;
        QDate dia;
        const char* hora;
        double efectivo;
        const char* mensaje;
    } casos[] = {
        {"sin nombre", "  ", 4, "12", QDate(2024, 3, 20), "19:30", 100, "Debe seleccionar un cliente para la reserva"},
        {"personas negativas", "Ana", -1, "12", QDate(2024, 3, 20), "19:30", 100, "El número de personas debe ser al menos 1."},
        {"sin personas", "Ana", 0, "12", QDate(2024, 3, 20), "19:30", 100, "El número de personas debe ser al menos 1."},
        {"personas fuera de rango", "Ana", 40000, "12", QDate(2024, 3, 20), "19:30", 100, "El número de personas no puede ser mayor que 500."},
        {"sin mesa", "Ana", 4, "", QDate(2024, 3, 20), "19:30", 100, "Falta el Numero de la mesa"},
        {"dia pasado", "Ana", 4, "12", QDate(2024, 3, 8), "19:30", 100, "Fecha de la reserva no puede ser menor a la fecha del sistema"},
        {"sin dia", "Ana", 4, "12", QDate(), "19:30", 100, "Fecha de la reserva no puede ser menor a la fecha del sistema"},
        {"hora", "Ana", 4, "12", QDate(2024, 3, 20), "tarde", 100, "La hora de la reserva no es válida"},
        {"abono negativo", "Ana", 4, "12", QDate(2024, 3, 20), "19:30", -100, "El abono de la reserva no puede ser negativo"},
        {"abono desmedido", "Ana", 4, "12", QDate(2024, 3, 20), "19:30", 1e20, "El valor no puede ser mayor que 1.000.000.000."},
        {"abono que no es numero", "Ana", 4, "12", QDate(2024, 3, 20), "19:30", std::nan(""), "El valor no es un número."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(dao.RegistrarReserva(cliente(QString::fromUtf8(c.cliente)), c.dia, QString::fromLatin1(c.hora), c.personas,
                                       QString::fromLatin1(c.mesa), {}, c.efectivo, 0, 0),
                  0);
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
    }
    EXPECT_EQ(persona.titulos.first(), QStringLiteral("Datos de Registro"));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);
    EXPECT_EQ(filas("RESERVAS") + filas("CXPG") + filas("COMANCYG") + filas("COMUNICACIONES"), 0);
    // The working date itself is a good day, and the most guests a reservation takes a good number.
    EXPECT_GT(dao.RegistrarReserva(cliente(), QDate(2024, 3, 9), QStringLiteral("12:00"), LimitePersonas, QStringLiteral("1"), {}, 0, 0, 0), 0);
}

TEST_P(RegistroReservas, ADepositNeedsTheReservationsDeskAsPartyOne)
{
    // Renaming party 1 makes any reservation with a deposit fail, with nothing written.
    Conn().comando(QStringLiteral("UPDATE TERCEROS SET Nombre = 'JUAN PEREZ' WHERE idTercero = 1"));
    EXPECT_EQ(registrar(0, 20000), 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El tercero 1 debe ser CENTRAL RESERVAS: no se registró la reserva"));
    EXPECT_EQ(filas("RESERVAS") + filas("CXPG") + filas("COMANCYG"), 0);
    // Without a deposit the desk takes no part.
    const int n = registrar();
    EXPECT_GT(n, 0);
    persona.mostrados.clear();
    // Adding a deposit of 10 in a change is refused in the same way, and the reservation keeps its
    // old date.
    EXPECT_FALSE(dao.ModificarReserva(n, cliente(), QDate(2024, 3, 21), QStringLiteral("20:00"), 2, QStringLiteral("3"), {}, true, 10, 0, 0));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El tercero 1 debe ser CENTRAL RESERVAS: no se modificó la reserva"));
    EXPECT_EQ(reserva(n).Texto(QStringLiteral("FechaReserva")), QStringLiteral("2024-03-20"));
}

TEST_P(RegistroReservas, TwoTerminalsRegisteringAtOnceNeverShareANumber)
{
    constexpr int PorTerminal = 6;
    std::array<std::vector<int>, 2> numeros;
    // Both terminals register at the same time against one database; each entry of `fallos` holds
    // that terminal's failure text and is empty when it had none.
    const auto fallos = DosTerminales(*bd, [&](int t) {
        for (int i = 0; i < PorTerminal; ++i)
            numeros[size_t(t)].push_back(dao.RegistrarReserva(cliente(QStringLiteral("Terminal %1").arg(t)), QDate(2024, 3, 20),
                                                               QStringLiteral("20:00"), 2, QStringLiteral("4"), {}, 1000, 500, 0));
    });
    EXPECT_EQ(fallos[0], QString());
    EXPECT_EQ(fallos[1], QString());
    std::set<int> todos;
    for (const auto& v : numeros)
        for (int n : v) {
            EXPECT_GT(n, 0);
            todos.insert(n);
            // Each number holds its own deposit: one entry per means, and its own customer.
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdFactura = ?"), {QString::number(n)}), 2);
        }
    // Twelve numbers, all distinct and all stored.
    EXPECT_EQ(todos.size(), size_t(2 * PorTerminal));
    EXPECT_EQ(filas("RESERVAS"), 2 * PorTerminal);
}

TEST_P(RegistroReservas, ARegistrationThatFailsHalfWayLeavesNothing)
{
    // The outflow row of the card part cannot be written: the reservation and the cash part
    // written before it go too.
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG RENAME TO COMANCYG_APARTE"));
    // The cash part is written before the card part's outflow row fails; the error escapes as
    // `ErrorBD`, nothing remains in the three tables, and no transaction is left open.
    EXPECT_THROW(registrar(100, 50), ErrorBD);
    EXPECT_EQ(filas("RESERVAS") + filas("CXPG") + filas("COMUNICACIONES"), 0);
    EXPECT_FALSE(Conn().EnTransaccion());
}

INSTANCIAR_MOTORES(RegistroReservas);

} // namespace
