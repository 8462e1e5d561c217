// The means the program's own flows look for are known by their role, however the owner typed
// their names on the till's keyboard.
#include "FixturePago.h"
#include "data/NombreMedioPago.h"
#include "payment/MediosPago.h"
#include "reservations/DAO_Reservas.h"
#include "reservations/ListaReservasPendientes.h"

namespace {

// Role names are matched ignoring case, accents and extra or surrounding blanks. Plurals, suffixes
// ("Reservas 2", "Cortesias") and empty names are ordinary means.
TEST(MediosPorSuRol, TheFlowsMeansAreKnownWhateverTheirCapitalsAccentsAndBlanks)
{
    using C = MediosPago::Clase;
    const struct {
        const char* nombre;
        C clase;
    } casos[] = {
        {"Reservas", C::Reservas},        {"RESERVAS", C::Reservas},       {" reservas ", C::Reservas},
        {"Cortesia", C::Cortesia},        {"CORTESÍA", C::Cortesia},       {"Cortesía", C::Cortesia},
        {"Cupo Credito", C::CupoCredito}, {"CUPO  CRÉDITO", C::CupoCredito}, {"cupo credito", C::CupoCredito},
        {"Ninguno", C::Ninguno},          {"Efectivo", C::Ordinario},      {"Tarjeta Visa", C::Ordinario},
        {"Reservas 2", C::Ordinario},     {"Cortesias", C::Ordinario},     {"", C::Ordinario},
    };
    for (const auto& c : casos) {
        RegistroMedioPago m;
        m.Descripcion = QString::fromUtf8(c.nombre);
        EXPECT_EQ(MediosPago::Clasificar(m), c.clase) << c.nombre;
        // A user list makes any of them a credit means.
        m.Usuario = QStringLiteral("MESERO");
        EXPECT_EQ(MediosPago::Clasificar(m), C::Credito) << c.nombre;
    }
    const struct {
        const char* usuario;
        bool cliente;
    } listas[] = {{"CLIENTE", true}, {"CLIENTE, ", true}, {"cliente, MESERO", true}, {" Cliente", true},
                  {"MESERO, CLIENTE", false}, {"CLIENTES", false}, {"", false}};
    for (const auto& l : listas)
        EXPECT_EQ(NombreMedioPago::CreditoCliente(QString::fromUtf8(l.usuario)), l.cliente) << l.usuario;
}

class MediosPorSuRolPago : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        // Table 5 is left pending for each test to settle.
        guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});   // 28.000
    }
};

// The reservations' means typed in capitals shows the list, as the one typed "Reservas" does;
// an amount typed or paid in full with it, with no reservation chosen, is refused: it would book
// a deposit that no reservation gives up.
TEST_P(MediosPorSuRolPago, TheReservationsMeansInCapitalsTakesTheDepositOnlyFromTheList)
{
    // Means index 1 is the reservations means, typed in capitals.
    medios({QStringLiteral("Efectivo"), QStringLiteral("RESERVAS")});
    RegistroTercero t;
    t.Nombre = QStringLiteral("Juliana Peña");
    // A reservation on table 5 for the working date with a 20,000 deposit, which the list offers
    // later.
    const int id = DAO_Reservas().RegistrarReserva(t, FechaTrabajo(), QStringLiteral("20:00"), 2, QStringLiteral("5"), {}, 20000, 0, 0);
    ASSERT_GT(id, 0) << persona.Ultimo().toStdString();
    cargarMesa(QStringLiteral("5"));
    // Choosing the reservations means opens the reservations list, as its canonical spelling
    // would.
    sesion->SeleccionarMedioPago(1);
    EXPECT_TRUE(sesion->ListaReservasVisible());
    const QString aviso = QStringLiteral("Escoja en la lista la reserva cuyo abono paga la cuenta, o escoja otro medio de pago.");
    // With no reservation chosen, a typed amount is refused and the warning is shown.
    EXPECT_FALSE(sesion->RegistrarValorRecibido(QStringLiteral("20000")));
    EXPECT_EQ(persona.Ultimo(), aviso);
    persona.mostrados.clear();
    sesion->PagoTotal();
    EXPECT_EQ(persona.Ultimo(), aviso);
    // After the refused attempts, a partial payment books nothing: no invoice and no lines
    // recorded.
    sesion->PagoParcial();
    EXPECT_EQ(sesion->NumeroFactura(), 0);
    EXPECT_TRUE(sesion->Lineas().isEmpty());

    ListaReservasPendientes lista;
    lista.CargarTabla(FechaTrabajoTexto());
    lista.Seleccionar(0);
    ASSERT_EQ(lista.IdReserva(), id);
    // Choosing the reservation with its deposit returns the current means to Efectivo, so
    // `PagoTotal` then settles the rest of the account.
    sesion->SeleccionReserva(lista.IdReserva(), lista.valor());
    EXPECT_EQ(sesion->MedioActual(), QStringLiteral("Efectivo"));
    sesion->PagoTotal();
    ASSERT_EQ(sesion->NumeroFactura(), 1) << persona.Ultimo().toStdString();
    Recordset r = Conn().Query(QStringLiteral("SELECT Estado, IdFactura FROM RESERVAS WHERE IdCodigo = ?"), {id});
    // Settlement marks the reservation fulfilled and links it to invoice 1.
    EXPECT_EQ(r.Texto(QStringLiteral("Estado")), QStringLiteral("Cumplida"));
    EXPECT_EQ(r.Entero(QStringLiteral("IdFactura")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 1 AND Estado = 'Pendiente'")), 0);
    // The deposit applied appears as -20,000 among the 'Pago Proveedores' rows of table '88'.
    EXPECT_DOUBLE_EQ(Conn().Query(QStringLiteral("SELECT SUM(Valor) FROM COMANCYG WHERE Concepto = 'Pago Proveedores' AND IdMesa = '88'"))
                         .Field(0)
                         .toDouble(),
                     -20000);
}

// A courtesy and a customer's credit whose means were typed in capitals and with accents.
TEST_P(MediosPorSuRolPago, ACourtesyAndACreditTypedInCapitalsWorkAsTheirRole)
{
    // The second argument sets the user list "cliente, " on means 2, which makes "CREDITO" a
    // customer credit means.
    medios({QStringLiteral("Efectivo"), QStringLiteral("CORTESÍA"), QStringLiteral("CREDITO")}, {{2, QStringLiteral("cliente, ")}});
    elecciones.cortesia = QStringLiteral("Atencion Gerencia");
    cargarMesa(QStringLiteral("5"));
    // The courtesy, typed in capitals with an accent, closes the account without payment rows and
    // marks both lines 'Cortesia'.
    sesion->SeleccionarMedioPago(1);
    EXPECT_EQ(finales, QVector<bool>{true});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Especie = 'Cortesia'")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")), 0);

    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, cliente, proveedor) VALUES (20, '71000', 'CLIENTE UNO', 1, 0)"));
    guardar(QStringLiteral("6"), {linea(QStringLiteral("103"), 1)});
    elecciones.credito = {20, {}};
    cargarMesa(QStringLiteral("6"));
    sesion->SeleccionarMedioPago(2);
    // Choosing the credit means made the session ask for a credit choice.
    EXPECT_EQ(elecciones.pedidos.last(), QStringLiteral("credito"));
    ASSERT_GT(sesion->NumeroFactura(), 0) << persona.Ultimo().toStdString();
    // Customer 20 is charged the 6,000 of table 6's single line.
    EXPECT_DOUBLE_EQ(Conn().Query(QStringLiteral("SELECT SUM(Valor) FROM CXPG WHERE IdEmpleado = 20 AND Concepto LIKE 'Consumo Factura N%'"))
                         .Field(0)
                         .toDouble(),
                     6000);
}

// Runs both `TEST_P`s of this fixture once for each parameter the macro supplies.
INSTANCIAR_MOTORES(MediosPorSuRolPago);

} // namespace
