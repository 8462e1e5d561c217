/*
 * Tests PagoCuentaTercero, the logic behind a party's account window. Cargar lists the party's
 * entries up to a date along with a caption, balance, total label and tone. PagarCuentaTercero
 * settles exactly the listed entries into one cash row, and ImprimirEstado and ImprimirRecibo
 * print to the 'Caja' printer. A plain test checks that only a user whose access enables the
 * registering function may pay. Entries are booked with the fixture's entrada, so each listed row
 * shows Supervisor 'LUIS'.
 */
#include "FixtureTerceros.h"
#include "parties/PagoCuentaTercero.h"
#include "shell/clsAccesoUsuario.h"

namespace {

class PagoCuenta : public PruebaTerceros {
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        // Acme is a supplier only, so its captions read Proveedor.
        acme = tercero(QStringLiteral("Servicios Acme"), QStringLiteral("900111"), false, true);
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    }
    int acme = 0;
};

TEST_P(PagoCuenta, TheAccountUpToItsDateWithItsBalance)
{
    entrada(acme, -80000, QStringLiteral("Mantenimiento nevera"), QStringLiteral("0"), QStringLiteral("2024-03-01"));
    entrada(acme, -20000, QStringLiteral("Repuesto"), QStringLiteral("0"), QStringLiteral("2024-03-09"));
    entrada(acme, -5000, QStringLiteral("Despues del corte"), QStringLiteral("0"), QStringLiteral("2024-03-12"));
    PagoCuentaTercero p;
    // Up to 2024-03-09, -80000 and -20000 are listed for a balance of -100000; the -5000 of
    // 2024-03-12 is past the date.
    p.Cargar(acme, QDate(2024, 3, 9));
    EXPECT_EQ(p.Caption(), QStringLiteral("Proveedor --> SERVICIOS ACME"));
    ASSERT_EQ(p.filas().size(), 2);
    EXPECT_EQ(p.filas()[0].size(), PagoCuentaTercero::Titulos().size());
    // Row columns are text as shown: dates as dd/MM/yyyy, amounts with a dot between thousands,
    // and column 5 the entry's Supervisor.
    EXPECT_EQ(p.filas()[1][2], QStringLiteral("09/03/2024"));
    EXPECT_EQ(p.filas()[1][4], QStringLiteral("-20.000"));
    EXPECT_EQ(p.filas()[1][5], QStringLiteral("LUIS"));
    EXPECT_EQ(p.saldo(), Dinero::DePesos(-100000));
    EXPECT_EQ(p.EtiquetaTotal(), QStringLiteral("Por Pagar -$100.000"));
    // A negative balance, shown as Por Pagar, takes the red tone.
    EXPECT_EQ(p.Tono(), EstadoCuentaTercero::Tono::Rojo);

    // Reloading the same party at 2024-02-01 lists nothing: the total label is empty and no tone
    // is set.
    p.CargarCuentaTercero(QDate(2024, 2, 1));
    EXPECT_TRUE(p.filas().isEmpty());
    EXPECT_EQ(p.EtiquetaTotal(), QString());
    EXPECT_EQ(p.Tono(), EstadoCuentaTercero::Tono::Ninguno);
}

TEST(PagoCuentaDerecho, PayingIsForTheEntitledProfile)
{
    struct Caso {
        const char* funcion;
        bool habilitado, puede;
    };
    // Only an enabled 'Registrar Cuentas por Pagar' function grants paying; no functions, a
    // disabled one or the consulting function do not.
    const Caso casos[] = {{nullptr, false, false},
                          {"Registrar Cuentas por Pagar", false, false},
                          {"Registrar Cuentas por Pagar", true, true},
                          {"Consultar Cuentas por Pagar", true, false}};
    for (const Caso& c : casos) {
        ColeccionOrdenada<clsFuncion> funciones;
        if (c.funcion) {
            clsFuncion f;
            f.Habilitado = c.habilitado;
            funciones.Add(QString::fromLatin1(c.funcion), f);
        }
        // The access object is shared into the user, who carries the function list that PuedePagar
        // checks.
        auto acceso = QSharedPointer<clsAccesoUsuario>::create();
        acceso->setFunciones(funciones);
        clsUsuario u;
        u.setNombre(QStringLiteral("JEFE"));
        u.setAcceso(acceso);
        EXPECT_EQ(PagoCuentaTercero::PuedePagar(u), c.puede) << (c.funcion ? c.funcion : "-") << c.habilitado;
    }
}

// The account's window names the party by its role: a customer's is no supplier's.
TEST_P(PagoCuenta, TheWindowNamesThePartyByItsRole)
{
    // A party with both roles or with neither falls back to Tercero.
    const struct {
        const char* nombre;
        bool cliente, proveedor;
        const char* titulo;
    } casos[] = {{"Ana Cliente", true, false, "Cliente --> ANA CLIENTE"},
                 {"Lacteos Sur", false, true, "Proveedor --> LACTEOS SUR"},
                 {"Ambos Roles", true, true, "Tercero --> AMBOS ROLES"},
                 {"Sin Rol", false, false, "Tercero --> SIN ROL"}};
    // Documents are numbered from 501 so each inserted party gets its own.
    int documento = 500;
    for (const auto& c : casos) {
        const int id = tercero(QString::fromLatin1(c.nombre), QString::number(++documento), c.cliente, c.proveedor);
        PagoCuentaTercero p;
        p.Cargar(id, QDate(2024, 3, 9));
        EXPECT_EQ(p.Caption(), QString::fromLatin1(c.titulo));
    }
}

TEST_P(PagoCuenta, ExactlyTheListedEntriesAreSettled)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    const qlonglong a = entrada(acme, -80000, QStringLiteral("Mantenimiento"), QStringLiteral("0"), QStringLiteral("2024-03-01"));
    const qlonglong b = entrada(acme, 15000, QStringLiteral("Descuento"), QStringLiteral("0"), QStringLiteral("2024-03-05"));
    PagoCuentaTercero p;
    // The entries to settle are fixed here, at load time.
    p.Cargar(acme, QDate(2024, 3, 9));
    // Meanwhile another terminal books a new entry of that day: it was not listed, it stays.
    const qlonglong nueva = entrada(acme, -1000, QStringLiteral("Nueva"), QStringLiteral("0"), QStringLiteral("2024-03-09"));
    ASSERT_TRUE(p.PagarCuentaTercero(QStringLiteral("Tarjeta")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso completo"));
    EXPECT_EQ(estado(a), QStringLiteral("Cancelado"));
    EXPECT_EQ(estado(b), QStringLiteral("Cancelado"));
    EXPECT_EQ(estado(nueva), QStringLiteral("Pendiente"));
    Recordset c = caja();
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_EQ(c.Texto(QStringLiteral("IdMesa")), QStringLiteral("88"));
    EXPECT_EQ(c.Texto(QStringLiteral("Concepto")), QStringLiteral("Pago Proveedores"));
    EXPECT_EQ(c.Texto(QStringLiteral("Especie")), QStringLiteral("Tarjeta"));
    // One cash row for the listed entries: -80000 + 15000 = -65000.
    EXPECT_DOUBLE_EQ(c.Doble(QStringLiteral("Valor")), -65000);
    EXPECT_EQ(encolados(11), 2);
    EXPECT_EQ(encolados(9), 1);
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);   // its voucher

    // Settled already (by this screen or another terminal): nothing is written twice.
    EXPECT_FALSE(p.PagarCuentaTercero(QStringLiteral("Efectivo")));
    // A second payment finds the listed entries already Cancelado, so it returns false and reports
    // the error without writing a new cash row.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Error en el Proceso"));
    EXPECT_EQ(caja().RecordCount(), 1);
}

TEST_P(PagoCuenta, TheStatementAndAReceiptPrint)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    // The concept is long enough to be split across two voucher lines, which are checked below by
    // their two halves.
    const qlonglong a = entrada(acme, -1234, QStringLiteral("Servicio de fumigacion del local completo"), QStringLiteral("0"),
                                QStringLiteral("2024-03-01"));
    PagoCuentaTercero p;
    p.Cargar(acme, QDate(2024, 3, 9));
    p.ImprimirEstado();
    ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
    const QStringList lineas = impresoras.De(QStringLiteral("Caja")).first().lineas;
    const QString todo = lineas.join(u'\n');
    EXPECT_TRUE(todo.contains(QStringLiteral("Proveedor---> SERVICIOS ACME"))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral(" Recibo Cancelacion de Servicios")));
    EXPECT_TRUE(todo.contains(QStringLiteral("01/03 Servicio de fumigacion de")));
    EXPECT_TRUE(todo.contains(QStringLiteral("l local completo")));
    EXPECT_TRUE(todo.contains(QStringLiteral(" Total Cuenta")));
    EXPECT_TRUE(todo.contains(QStringLiteral("VALOR PAGADO A PROVEEDOR DE SERVICIOS")));

    // The receipt asks first: a false answer prints nothing, and a true one prints a second
    // document.
    persona.respuestas = {false};
    p.ImprimirRecibo(0);
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
    persona.respuestas = {true};
    p.ImprimirRecibo(0);
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 2);
    p.ImprimirRecibo(5);   // no such row: nothing asked, nothing printed
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 2);
    // Printing the statement and receipts leaves the entry unpaid.
    EXPECT_EQ(estado(a), QStringLiteral("Pendiente"));
}

// Runs the PagoCuenta cases once per database engine; PagoCuentaDerecho needs no database.
INSTANCIAR_MOTORES(PagoCuenta);

}
