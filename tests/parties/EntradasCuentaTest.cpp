/*
 * Tests how RegistrarCredito and RegistrarDebito write one CXPG entry and queue it in the outbox
 * (Tabla 11). When the payment type calls for it, they also add a cash row in COMANCYG, queued as
 * Tabla 9. A table of cases covers each kind of caller: the entry's sign, document, due date, name
 * and party document, and whether a cash row appears with what fields. Other tests check the keys
 * carried by the outbox rows, that a failing cash row rolls its entry back, how the reserved
 * accounts 1 and 2 are guarded, the money bounds, and accounts with no party.
 */
#include "AjustesPrueba.h"
#include "FixtureTerceros.h"

#include <cmath>

namespace {

// Everything comes from PruebaTerceros: cxpg, the scripted user, and the entradas, caja and
// encolados helpers.
class EntradasCuenta : public PruebaTerceros {};

// What each creator of the system passes, and what the ledger and the day's outflows get.
struct CasoEntrada {
    const char* quien;
    // true calls RegistrarCredito, false calls RegistrarDebito.
    bool credito;
    int cuenta;            // 0: the customer of the test; 1 and 2 the reserved accounts
    double valor;
    const char* concepto;
    // Payment type; only the exact texts "Efectivo" and "Tarjeta" produce a cash row in this
    // table.
    const char* tipo;
    const char* documento;
    const char* fechaPago;
    // Value of the due-date setting for this case.
    bool conFechasPago;
    // expected
    double valorLibro;
    // A document given as empty is stored as "0".
    const char* idFactura;
    const char* fechaPagoGuardada;   // "" null
    double valorCaja;                // 0: no cash row
    const char* mesero;              // cash row; "%1" is the customer's id
};

// The ledger keeps the amount's size and sets the sign by direction: credits 5000 and -5000 both
// book -5000, and the debit -9000 books +9000. The cash row carries the negated ledger amount:
// -5000 in the ledger gives 5000 in cash. A due date is saved only for a debit with the setting on
// and a text that is a valid date.
const CasoEntrada CasosEntrada[] = {
    {"compra a credito", true, 0, 5000, "Compras y Gastos", "ND", "F-77", "", false, -5000, "F-77", "", 0, ""},
    {"remision", true, 0, 5000, "Remision", "ND", "12", "", false, -5000, "12", "", 0, ""},
    {"abono de reserva en efectivo", true, 1, 30000, "Abono Reserva 12/03/2024", "Efectivo", "8", "", false, -30000, "8", "", 30000,
     "CENTRAL RESERVAS 1"},
    {"abono de reserva con tarjeta", true, 1, 20000, "Abono Reserva 12/03/2024", "Tarjeta", "8", "", false, -20000, "8", "", 20000,
     "CENTRAL RESERVAS 1"},
    {"abono de reserva consignado", true, 1, 10000, "Abono Reserva 12/03/2024", "Consignacion", "8", "", false, -10000, "8", "", 0, ""},
    // The cash row names the prepaid account, which has no party of its own: the books post it there.
    {"recarga de prepago", true, 2, 50000, "01 - 55", "Efectivo", "1", "", false, -50000, "1", "", 50000, "PREPAGOS 2"},
    {"comision", true, 0, 7000, "COMISION", "NC", "1", "", false, -7000, "1", "", 0, ""},
    {"credito manual sin referencia", true, 0, -5000, "D'ANGELO pago", "Tarjeta", "", "", false, -5000, "0", "", 5000, "MARIA D'ANGELO %1"},
    {"debito manual en efectivo", false, 0, 5000, "Ajuste", "Efectivo", "", "", false, 5000, "0", "", -5000, "MARIA D'ANGELO %1"},
    {"venta a credito con vencimiento", false, 0, 42000, "Consumo Factura N° 31", "ND", "31", "2024-04-09", true, 42000, "31",
     "2024-04-09", 0, ""},
    {"venta a credito sin vencimientos", false, 0, 42000, "Consumo Factura N° 32", "ND", "32", "2024-04-09", false, 42000, "32", "", 0, ""},
    {"vencimiento que no es fecha", false, 0, 42000, "Pago por abono Factura 33", "ND", "33", "el lunes", true, 42000, "33", "", 0, ""},
    {"cortesia a cuenta", false, 0, -9000, "Cortesia Factura N° 34", "ND", "34", "", false, 9000, "34", "", 0, ""},
    {"debito de cero", false, 0, 0, "Ajuste", "ND", "1", "", false, 0, "1", "", 0, ""},
    {"efectivo en minusculas", false, 0, 100, "Ajuste", "efectivo", "1", "", false, 100, "1", "", 0, ""},
};

TEST_P(EntradasCuenta, EachCreatorsEntryAndItsCashRow)
{
    // The apostrophe in the name checks quoting in both the entry and the cash row.
    const int cliente = tercero(QStringLiteral("Maria D'Angelo"), QStringLiteral("c-900"));
    // Last keys seen, so each case reads only the rows it added.
    int vistos = 0, vistosCaja = 0;
    for (const CasoEntrada& c : CasosEntrada) {
        SCOPED_TRACE(c.quien);
        // The due-date setting is switched per case, before the call.
        FijarAjuste([&](Ajustes& a) { a.creditos.FechaPagoCreditoVentas = c.conFechasPago; });
        const int cuenta = c.cuenta == 0 ? cliente : c.cuenta;
        const qlonglong antes11 = encolados(11), antes9 = encolados(9);
        const bool ok = c.credito ? cxpg.RegistrarCredito(cuenta, QStringLiteral("LUIS"), Dinero::DeValor(c.valor), QString::fromUtf8(c.concepto),
                                                          QString::fromLatin1(c.tipo), QString::fromLatin1(c.documento), 0, QString::fromLatin1(c.fechaPago))
                                  : cxpg.RegistrarDebito(cuenta, QStringLiteral("LUIS"), Dinero::DeValor(c.valor), QString::fromUtf8(c.concepto),
                                                         QString::fromLatin1(c.tipo), QString::fromLatin1(c.documento), 0, QString::fromLatin1(c.fechaPago));
        ASSERT_TRUE(ok) << persona.Ultimo().toStdString();
        // Exactly one new entry per call.
        Recordset e = entradas(QStringLiteral("IDCOMANDA > ?"), {vistos});
        ASSERT_EQ(e.RecordCount(), 1);
        vistos = int(e.Entero(QStringLiteral("IDCOMANDA")));
        EXPECT_EQ(e.Entero(QStringLiteral("IdEmpleado")), cuenta);
        EXPECT_EQ(e.Texto(QStringLiteral("NombreProducto")), c.credito ? QStringLiteral("Cuenta Por Pagar") : QStringLiteral("Cuenta Por Cobrar"));
        EXPECT_DOUBLE_EQ(e.Doble(QStringLiteral("Valor")), c.valorLibro);
        EXPECT_EQ(e.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-03-09"));   // the working date, not the PC's
        EXPECT_EQ(e.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
        EXPECT_EQ(e.Texto(QStringLiteral("Concepto")), QString::fromUtf8(c.concepto));
        EXPECT_EQ(e.Texto(QStringLiteral("IdProducto")), QString::fromLatin1(c.tipo));
        EXPECT_EQ(e.Texto(QStringLiteral("Supervisor")), QStringLiteral("LUIS"));
        EXPECT_EQ(e.Texto(QStringLiteral("IdFactura")), QString::fromLatin1(c.idFactura));
        EXPECT_EQ(e.Entero(QStringLiteral("Cantidad")), 1);
        EXPECT_EQ(e.Texto(QStringLiteral("FechaPago")), QString::fromLatin1(c.fechaPagoGuardada));
        // Account 2 has no party, so its name is empty, while account 1 has the reservations
        // desk's name.
        EXPECT_EQ(e.Texto(QStringLiteral("Nombre")), c.cuenta == 2 ? QString()
                                                     : c.cuenta == 1 ? QStringLiteral("CENTRAL RESERVAS")
                                                                     : QStringLiteral("MARIA D'ANGELO"));
        // The party document is uppercased ("c-900" becomes C-900); the reserved accounts show
        // "0".
        EXPECT_EQ(e.Texto(QStringLiteral("Tercero")), c.cuenta == 0 ? QStringLiteral("C-900") : QStringLiteral("0"));
        // Each entry queues exactly one outbox row.
        EXPECT_EQ(encolados(11), antes11 + 1);

        Recordset k = caja(QStringLiteral("IDCOMANDA > ?"), {vistosCaja});
        // Without an expected cash row, only the Tabla 9 count is checked, and it must be
        // unchanged.
        if (c.valorCaja == 0) {
            EXPECT_EQ(encolados(9), antes9);
            continue;
        }
        ASSERT_EQ(k.RecordCount(), 1);
        vistosCaja = int(k.Entero(QStringLiteral("IDCOMANDA")));
        EXPECT_EQ(encolados(9), antes9 + 1);
        EXPECT_EQ(k.Texto(QStringLiteral("Detalle")), QString::fromUtf8(c.concepto));
        EXPECT_DOUBLE_EQ(k.Doble(QStringLiteral("Valor")), c.valorCaja);
        // The concept of a cash row is always "Pago Proveedores", whatever the direction.
        EXPECT_EQ(k.Texto(QStringLiteral("Concepto")), QStringLiteral("Pago Proveedores"));
        EXPECT_EQ(k.Texto(QStringLiteral("NombreProducto")), e.Texto(QStringLiteral("NombreProducto")));
        EXPECT_EQ(k.Texto(QStringLiteral("Especie")), QString::fromLatin1(c.tipo));
        EXPECT_EQ(k.Texto(QStringLiteral("Estado")), QStringLiteral("Cancelado"));
        // The cashier column is the party's name followed by its id.
        EXPECT_EQ(k.Texto(QStringLiteral("Mesero")), QString::fromUtf8(c.mesero).replace(QStringLiteral("%1"), QString::number(cliente)));
        EXPECT_EQ(k.Texto(QStringLiteral("usuario")), QStringLiteral("ANA CAJERA"));
        EXPECT_EQ(k.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-03-09"));
        // The document exactly as given: an empty one stays empty here.
        EXPECT_EQ(k.Texto(QStringLiteral("IdFactura")), QString::fromLatin1(c.documento));
        EXPECT_EQ(k.Texto(QStringLiteral("ok")), QString::fromLatin1(c.documento));
    }
    // No case showed the user anything.
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
}

TEST_P(EntradasCuenta, TheOutboxCarriesTheSavedRowWithItsKey)
{
    const int cliente = tercero(QStringLiteral("Pedro"), QStringLiteral("77"));
    // The 3 passed here is carried to the outbox in Campo15.
    ASSERT_TRUE(cxpg.RegistrarDebito(cliente, QStringLiteral("LUIS"), Dinero::DeCentavos(150050), QStringLiteral("Ajuste"), QStringLiteral("Tarjeta"), QStringLiteral("9"), 3, {}));
    Recordset e = entradas();
    Recordset o = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Tabla = 11"));
    ASSERT_EQ(o.RecordCount(), 1);
    EXPECT_EQ(o.Texto(QStringLiteral("Funcion")), QStringLiteral("A"));
    EXPECT_EQ(o.Texto(QStringLiteral("Destino")), QStringLiteral("000000000000000"));
    // Campo1 holds the saved entry's key, read back after the insert.
    EXPECT_EQ(o.Texto(QStringLiteral("Campo1")), e.Texto(QStringLiteral("IDCOMANDA")));
    EXPECT_EQ(o.Texto(QStringLiteral("Campo2")), QString::number(cliente));
    // Worked: 150050 centavos is written as "1500,5", with a comma decimal and no trailing zero.
    EXPECT_EQ(o.Texto(QStringLiteral("Campo6")), QStringLiteral("1500,5"));
    EXPECT_EQ(o.Texto(QStringLiteral("Campo15")), QStringLiteral("3"));
    Recordset o9 = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Tabla = 9"));
    ASSERT_EQ(o9.RecordCount(), 1);
    // The Tabla 9 row is keyed by the cash row's own key.
    EXPECT_EQ(o9.Texto(QStringLiteral("Campo1")), caja().Texto(QStringLiteral("IDCOMANDA")));
}

TEST_P(EntradasCuenta, ACashRowThatFailsTakesItsEntryWithIt)
{
    const int cliente = tercero(QStringLiteral("Pedro"), QStringLiteral("77"));
    // With the cash table renamed, the cash insert of an Efectivo credit fails.
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA"));
    // The error surfaces to the caller as ErrorBD.
    EXPECT_THROW(cxpg.RegistrarCredito(cliente, QStringLiteral("LUIS"), Dinero::DePesos(5000), QStringLiteral("Abono"), QStringLiteral("Efectivo"), QString(), 0, {}),
                 ErrorBD);
    // The entry written before the failure was rolled back, together with its outbox row.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);
    EXPECT_EQ(encolados(11), 0);
    // No transaction is left open after the failure.
    EXPECT_FALSE(Conn().EnTransaccion());
}

TEST_P(EntradasCuenta, ANewDatabaseKeepsTheReservedAccountsApart)
{
    // Party 1 is the reservations desk, nobody is 2, and the administrator the staff register
    // seeded came after them.
    EXPECT_EQ(terceros.CargarTercero(1).Nombre, QStringLiteral("CENTRAL RESERVAS"));
    EXPECT_EQ(terceros.CargarTercero(2).idTercero, 0);
    // contar is used here to read a single value, the administrator's party id.
    const int admin = int(contar(QStringLiteral("SELECT IdTercero FROM PW WHERE IdEmpleado = 101")));
    EXPECT_GT(admin, 2);
    EXPECT_EQ(terceros.CargarTercero(admin).Nombre, QStringLiteral("ADMINISTRADOR"));
    // New parties are numbered past the seeded ones.
    EXPECT_GT(tercero(QStringLiteral("Nuevo"), QStringLiteral("1")), admin);
    // Another terminal numbers its parties past them too.
    auto otra = bd->OtraConexion();
    clsConnAdmin* propia = ConnAdmin;
    ConnAdmin = otra.get();
    // Numbering through the other connection also skips the reserved ids.
    const int deOtra = tercero(QStringLiteral("De la otra"), QStringLiteral("2"));
    ConnAdmin = propia;
    EXPECT_GT(deOtra, 2);
}

TEST_P(EntradasCuenta, AnOlderDatabaseRefusesEntriesOnARealParty)
{
    struct Caso {
        int cuenta;
        const char* nombre;
        const char* aviso;
    } casos[] = {{1, "JUAN PEREZ", "El tercero 1, que debe ser \"CENTRAL RESERVAS\", es JUAN PEREZ"},
                 {2, "ROSA DIAZ", "El tercero 2 de esta base de datos es ROSA DIAZ"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuenta);
        Conn().comando(QStringLiteral("DELETE FROM TERCEROS WHERE idTercero = ?"), {c.cuenta});
        // Replaces the reserved account with an ordinary party row.
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre) VALUES (?, ?)"), {c.cuenta, QString::fromLatin1(c.nombre)});
        EXPECT_FALSE(cxpg.RegistrarCredito(c.cuenta, QStringLiteral("LUIS"), Dinero::DePesos(100), QStringLiteral("Abono Reserva 1"),
                                           QStringLiteral("Efectivo"), QStringLiteral("3"), 0, {}));
        // The warning names the account and the party found in its place.
        EXPECT_TRUE(persona.Ultimo().startsWith(QString::fromUtf8(c.aviso))) << persona.Ultimo().toStdString();
        // The refusal leaves no entry, no cash row and nothing in any outbox.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
    }
}

TEST_P(EntradasCuenta, AnAmountPastTheBoundsOfMoneyLeavesNoEntry)
{
    // Money holds no "not a number" nor fractions of a centavo; what it can hold past the bound
    // is refused, whatever its sign.
    const struct {
        Dinero valor;
        const char* aviso;
    } casos[] = {
        {Dinero::DeValor(1e300), "El valor no puede ser mayor que 1.000.000.000."},
        {Dinero::DeValor(-1e300), "El valor no puede ser mayor que 1.000.000.000."},
        {Dinero::DePesos(-500'000'000'000), "El valor no puede ser mayor que 1.000.000.000."},
        {Dinero::DePesos(1'000'000'000) + Dinero::DeCentavos(1), "El valor no puede ser mayor que 1.000.000.000."},
    };
    for (const auto& c : casos) {
        // The bounds check rejects the amount even though account 987 has no party.
        EXPECT_FALSE(cxpg.RegistrarDebito(987, QStringLiteral("LUIS"), c.valor, QStringLiteral("Ajuste"), QStringLiteral("Efectivo"),
                                          QStringLiteral("1"), 0, {})) << c.valor.Centavos();
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.aviso)) << c.valor.Centavos();
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 0);
}

TEST_P(EntradasCuenta, AnAccountNobodyHoldsIsNoError)
{
    // An account with no party is still booked.
    ASSERT_TRUE(cxpg.RegistrarDebito(987, QStringLiteral("LUIS"), Dinero::DePesos(100), QStringLiteral("Ajuste"), QStringLiteral("Efectivo"), QStringLiteral("1"), 0, {}));
    Recordset e = entradas();
    EXPECT_EQ(e.Texto(QStringLiteral("Nombre")), QString());
    EXPECT_EQ(e.Texto(QStringLiteral("Tercero")), QStringLiteral("0"));
    // The cashier column is an empty name, a space and the account number.
    EXPECT_EQ(caja().Texto(QStringLiteral("Mesero")), QStringLiteral(" 987"));
}

INSTANCIAR_MOTORES(EntradasCuenta);

} // namespace
