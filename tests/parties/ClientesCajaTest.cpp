/*
 * Tests the customer dialogs used at the till: ClienteDomicilio for delivery, AsignacionCliente
 * for a bill's customer and ClienteCredito for credit. Each takes the boxes as typed, answers
 * whether it accepted, and leaves the chosen party in idCliente or idTercero. On refusal it leaves
 * the box to focus in foco(). The tests check which TERCEROS row is reused or created, and which
 * fields and roles it ends with. They also check that refusals add no parties and queue nothing.
 * The fixture empties COMUNICACIONES and inserts parties with chosen roles through conRoles.
 */
#include "FixtureTerceros.h"
#include "parties/ClienteDomicilio.h"
#include "parties/ClientesCuenta.h"

namespace {

// The boxes of the customer dialogs; the rest empty.
DatosClienteCuenta cajasCliente(const QString& documento, const QString& nombre, const QString& telefono = {},
                                const QString& direccion = {})
{
    // Fills only the document, name, telephone and address boxes.
    DatosClienteCuenta d;
    d.documento = documento;
    d.nombre = nombre;
    d.telefono = telefono;
    d.direccion = direccion;
    return d;
}

TEST(AceptarDomicilio, ShowsForANameOfTwoWords)
{
    // Visible only when the trimmed name has at least two words. Runs of spaces count as one gap,
    // and accented letters count as normal letters.
    const std::pair<const char*, bool> casos[] = {{"", false}, {"Juan", false}, {"  Juan  ", false}, {"Juan Perez", true},
                                                  {" Juan   Perez ", true}, {"Ana María Ríos", true}};
    for (const auto& [nombre, visible] : casos)
        EXPECT_EQ(ClienteDomicilio::AceptarVisible(QString::fromUtf8(nombre)), visible) << nombre;
}

class ClientesCaja : public PruebaTerceros {
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    }
    int conRoles(const QString& nombre, const QString& documento, const QString& telefono, bool cliente, bool proveedor, bool empleado)
    {
        RegistroTercero t;
        t.Nombre = nombre;
        t.IdDocumento = documento;
        t.Telefono1 = telefono;
        t.cliente = cliente;
        t.proveedor = proveedor;
        t.empleado = empleado;
        return terceros.InsertarTercero(t);
    }
    qlonglong cuantos() { return contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS")); }
    // The field order is telephone, name, address.
    ClienteDomicilio::Datos datos(const QString& telefono, const QString& nombre, const QString& direccion)
    {
        return {telefono, nombre, direccion};
    }
};

TEST_P(ClientesCaja, ADeliveryCustomerIsKeptDistinctFromASupplierOfTheSameName)
{
    // A supplier and an employee, neither of them a customer, whose names the delivery customers
    // below reuse.
    const int proveedor = conRoles(QStringLiteral("Juan Perez"), QStringLiteral("900555"), QStringLiteral("6015550000"), false, true, false);
    const int empleado = conRoles(QStringLiteral("Rosa Diaz"), QStringLiteral("4321"), QStringLiteral("3000000000"), false, false, true);
    ClienteDomicilio d;
    // The name matches the supplier's in another letter case, but a separate customer is created.
    ASSERT_TRUE(d.Aceptar(datos(QStringLiteral("310 555-1234"), QStringLiteral("juan perez"), QStringLiteral("Calle 10 # 5-20"))));
    EXPECT_NE(d.idCliente, proveedor);
    const RegistroTercero nuevo = terceros.CargarTercero(d.idCliente);
    // The name is stored upper-cased, and the typed telephone also becomes the document.
    EXPECT_EQ(nuevo.Nombre, QStringLiteral("JUAN PEREZ"));
    EXPECT_EQ(nuevo.Telefono1, QStringLiteral("310 555-1234"));   // as typed
    EXPECT_EQ(nuevo.IdDocumento, QStringLiteral("310 555-1234"));
    EXPECT_TRUE(nuevo.cliente);
    EXPECT_FALSE(nuevo.proveedor);
    // The supplier's document, telephone and roles are left untouched.
    const RegistroTercero p = terceros.CargarTercero(proveedor);
    EXPECT_EQ(p.IdDocumento, QStringLiteral("900555"));
    EXPECT_EQ(p.Telefono1, QStringLiteral("6015550000"));
    EXPECT_FALSE(p.cliente);

    ClienteDomicilio e;
    ASSERT_TRUE(e.Aceptar(datos(QStringLiteral("311"), QStringLiteral("Rosa Diaz"), QStringLiteral("Cra 1"))));
    EXPECT_NE(e.idCliente, empleado);
    // The employee with the same name is neither reused nor made a customer.
    EXPECT_FALSE(terceros.CargarTercero(empleado).cliente);

    // The same customer typed again by hand is found among the customers, not made twice.
    const qlonglong antes = cuantos();
    ClienteDomicilio otra;
    ASSERT_TRUE(otra.Aceptar(datos(QStringLiteral("310 555-1234"), QStringLiteral("JUAN PEREZ"), QStringLiteral("Calle 11"))));
    // The same telephone and name find the customer made above.
    EXPECT_EQ(otra.idCliente, d.idCliente);
    EXPECT_EQ(cuantos(), antes);
    // The new address replaces the old one on the reused row.
    EXPECT_EQ(terceros.CargarTercero(d.idCliente).Direccion, QStringLiteral("Calle 11"));
}

TEST_P(ClientesCaja, AChosenCustomerIsUpdatedByItsIdAndKeepsItsDocument)
{
    // A customer that is also a supplier, plus a second customer whose name begins with the same
    // words and whose telephone differs.
    const int ana = conRoles(QStringLiteral("Ana Gomez"), QStringLiteral("52111222"), QStringLiteral("3001112233"), true, true, false);
    const int homonima = conRoles(QStringLiteral("Ana Gomez Ruiz"), QStringLiteral("8"), QStringLiteral("3009999999"), true, false, false);
    struct Caso {
        QString telefono, nombre;
        bool mismo;
    };
    // A name corrected or a new telephone is still the chosen one; both replaced is someone else.
    const Caso casos[] = {
        {QStringLiteral("3001112233"), QStringLiteral("Ana Gomez"), true},
        {QStringLiteral("315 000 0000"), QStringLiteral("Ana Gomez"), true},
        {QStringLiteral("315 000 0000"), QStringLiteral("Ana Gómez de Paz"), true},
        {QStringLiteral("300-999-0000"), QStringLiteral("Pedro Ruiz"), false},
    };
    // Each case starts a new dialog from the same pick, but saved changes build up. The third case
    // leaves the name "ANA GÓMEZ DE PAZ", and the fourth creates someone else, so the stored name
    // checked below is the third case's.
    for (const Caso& c : casos) {
        ClienteDomicilio d;
        const ClienteDomicilio::Datos mostrado = d.Elegir(ana);
        EXPECT_EQ(mostrado.nombre, terceros.CargarTercero(ana).Nombre);
        // Decidir answers the plan without saving. Aceptar then carries it out.
        const ClienteDomicilio::Plan plan = d.Decidir(datos(c.telefono, c.nombre, QStringLiteral("Calle 1")));
        EXPECT_EQ(plan.decision == ClienteDomicilio::Decision::Actualizar && plan.idTercero == ana, c.mismo) << c.nombre.toStdString();
        ASSERT_TRUE(d.Aceptar(datos(c.telefono, c.nombre, QStringLiteral("Calle 1"))));
        EXPECT_EQ(d.idCliente == ana, c.mismo);
    }
    const RegistroTercero t = terceros.CargarTercero(ana);
    EXPECT_EQ(t.IdDocumento, QStringLiteral("52111222"));   // never replaced by a telephone
    EXPECT_EQ(t.Nombre, QStringLiteral("ANA GÓMEZ DE PAZ"));
    EXPECT_TRUE(t.proveedor && t.cliente);                  // its other roles kept
    // The other Ana Gomez is not confused with the chosen one.
    EXPECT_EQ(terceros.CargarTercero(homonima).Telefono1, QStringLiteral("3009999999"));
    // The four accepts queue at least four rows of this kind between them.
    EXPECT_GE(encolados(12), 4);
}

TEST_P(ClientesCaja, AnEmptyBoxStopsTheDeliveryCustomer)
{
    struct Caso {
        ClienteDomicilio::Datos d;
        QString mensaje;
        ClienteDomicilio::Campo foco;
    };
    // The boxes are checked as telephone, then name, then address. Whitespace counts as empty, and
    // the first empty box decides the message and the focus.
    const Caso casos[] = {
        {{QString(), QString(), QString()}, QStringLiteral("Debe escribir un numero de telefono"), ClienteDomicilio::Campo::Telefono},
        {{QStringLiteral("  "), QStringLiteral("Juan Perez"), QStringLiteral("Calle 1")}, QStringLiteral("Debe escribir un numero de telefono"),
         ClienteDomicilio::Campo::Telefono},
        {{QStringLiteral("311"), QStringLiteral("   "), QStringLiteral("Calle 1")}, QStringLiteral("Debe escribir un valor de nombre"),
         ClienteDomicilio::Campo::Nombre},
        {{QStringLiteral("311"), QStringLiteral("Juan Perez"), QString()}, QStringLiteral("Debe escribir un valor de dirección"),
         ClienteDomicilio::Campo::Direccion},
    };
    const qlonglong antes = cuantos();
    for (const Caso& c : casos) {
        ClienteDomicilio d;
        EXPECT_FALSE(d.Aceptar(c.d));
        EXPECT_EQ(persona.Ultimo(), c.mensaje);
        EXPECT_EQ(persona.titulos.last(), QStringLiteral("Error en los datos"));
        EXPECT_EQ(d.foco(), c.foco);
        EXPECT_EQ(d.idCliente, 0);
    }
    // No refused attempt adds a party or queues anything.
    EXPECT_EQ(cuantos(), antes);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
}

TEST_P(ClientesCaja, NamesAndDocumentsAreStoredAsTyped)
{
    // Accented letters, quotes and 180 extra characters: stored whole, only trimmed and
    // upper-cased.
    const QString largo = QStringLiteral("Ñandú O'Brien \"El Chef\" ") + QString(180, QLatin1Char('x'));
    ClienteDomicilio d;
    ASSERT_TRUE(d.Aceptar(datos(QStringLiteral("(601) 555-12 34"), largo, QStringLiteral("Cl 5 # 4-3 'Apto 2'"))));
    const RegistroTercero t = terceros.CargarTercero(d.idCliente);
    EXPECT_EQ(t.Nombre, largo.trimmed().toUpper());
    EXPECT_EQ(t.Telefono1, QStringLiteral("(601) 555-12 34"));

    AsignacionCliente a;
    // A document with an apostrophe is stored exactly as typed.
    ASSERT_TRUE(a.Aceptar({QStringLiteral("CC-1'2"), largo, {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(terceros.CargarTercero(a.idTercero).IdDocumento, QStringLiteral("CC-1'2"));
}

TEST_P(ClientesCaja, TheBillCustomerIsUpdatedByItsIdOrMadeNew)
{
    const int prov = conRoles(QStringLiteral("Carlos Vega"), QStringLiteral("1020"), QStringLiteral("3100000000"), false, true, false);
    AsignacionCliente a;
    // An unknown id gives no boxes.
    EXPECT_FALSE(a.Elegir(999).has_value());
    const auto d = a.Elegir(prov);
    ASSERT_TRUE(d.has_value());
    // The shown boxes are padded with two trailing spaces.
    EXPECT_EQ(d->documento, QStringLiteral("1020  "));
    EXPECT_EQ(d->nombre, QStringLiteral("CARLOS VEGA  "));
    // A party with no history shows zero visits, zero billed and no consumption rows.
    EXPECT_EQ(a.Visitas(), QStringLiteral("0"));
    EXPECT_EQ(a.Facturado(), QStringLiteral("0"));
    EXPECT_TRUE(a.Consumo().Eof());

    DatosClienteCuenta cambio = *d;
    cambio.documento = QStringLiteral("1020-5");
    cambio.mail = QStringLiteral("carlos@correo.co");
    // Accepting after a pick updates that party, so here the new document and mail replace the old
    // ones.
    ASSERT_TRUE(a.Aceptar(cambio));
    EXPECT_EQ(a.idTercero, prov);
    // NombreCliente keeps the padded name as shown.
    EXPECT_EQ(a.NombreCliente, QStringLiteral("CARLOS VEGA  "));
    EXPECT_EQ(a.Cerrado, 1);
    const RegistroTercero t = terceros.CargarTercero(prov);
    EXPECT_EQ(t.IdDocumento, QStringLiteral("1020-5"));
    EXPECT_EQ(t.Mail, QStringLiteral("carlos@correo.co"));
    EXPECT_TRUE(t.cliente && t.proveedor);

    struct Caso {
        DatosClienteCuenta d;
        QString mensaje;
        CampoCliente foco;
    };
    // A missing document fails before the name; with a document, a blank name fails.
    const Caso casos[] = {
        {cajasCliente(QString(), QStringLiteral("Nuevo Cliente")), QStringLiteral("Debe escribir un numero de documento"), CampoCliente::Documento},
        {cajasCliente(QStringLiteral("77"), QStringLiteral("  ")), QStringLiteral("Debe escribir un nombre"), CampoCliente::Nombre},
    };
    for (const Caso& c : casos) {
        AsignacionCliente n;
        EXPECT_FALSE(n.Aceptar(c.d));
        EXPECT_EQ(persona.Ultimo(), c.mensaje);
        EXPECT_EQ(n.foco(), c.foco);
    }
    AsignacionCliente nuevo;
    ASSERT_TRUE(nuevo.Aceptar(cajasCliente(QStringLiteral("77"), QStringLiteral("Nuevo Cliente"))));
    EXPECT_NE(nuevo.idTercero, 0);
    const RegistroTercero n = terceros.CargarTercero(nuevo.idTercero);
    EXPECT_TRUE(n.cliente);
    // A party typed new gets only the customer role.
    EXPECT_FALSE(n.proveedor || n.empleado);

    AsignacionCliente cancelado;
    cancelado.Elegir(prov);
    // Cancelling after a pick clears the party and the name and sets Cerrado to 2.
    cancelado.Cancelar();
    EXPECT_EQ(cancelado.idTercero, 0);
    EXPECT_EQ(cancelado.Cerrado, 2);
    EXPECT_TRUE(cancelado.NombreCliente.isEmpty());
}

TEST_P(ClientesCaja, TheCreditCustomerNeedsItsDocumentAndName)
{
    const int prov = conRoles(QStringLiteral("Carlos Vega"), QStringLiteral("1020"), QStringLiteral("3100000000"), false, true, false);
    // A credit limit that accepting must keep.
    Conn().comando(QStringLiteral("UPDATE TERCEROS SET Cupo = 500000 WHERE idTercero = ?"), {prov});
    const qlonglong antes = cuantos();
    // A fully empty form and a form without a name are both refused with no party chosen.
    for (const DatosClienteCuenta& d : {DatosClienteCuenta(), cajasCliente(QStringLiteral("55"), QString())}) {
        ClienteCredito c;
        EXPECT_FALSE(c.Aceptar(d, QStringLiteral("Efectivo"), QDate(2024, 3, 30)));
        EXPECT_EQ(c.idTercero, 0);
    }
    EXPECT_EQ(cuantos(), antes);

    // An existing supplier chosen becomes a customer too; its document is kept.
    ClienteCredito c;
    auto d = c.Elegir(prov);
    ASSERT_TRUE(d.has_value());
    // Unlike AsignacionCliente, the document changed in the box is not stored (it stays 1020
    // below), while the telephone is.
    d->documento = QStringLiteral("9999");
    d->telefono = QStringLiteral("320 111 2222");
    ASSERT_TRUE(c.Aceptar(*d, QStringLiteral("Cheque"), QDate(2024, 3, 30)));
    EXPECT_EQ(c.idTercero, prov);
    EXPECT_EQ(c.NombreCliente, QStringLiteral("CARLOS VEGA  "));
    // The payment date comes back as an ISO string, together with the chosen means.
    EXPECT_EQ(c.fechaPago, QStringLiteral("2024-03-30"));
    EXPECT_EQ(c.especie, QStringLiteral("Cheque"));
    const RegistroTercero t = terceros.CargarTercero(prov);
    EXPECT_EQ(t.IdDocumento, QStringLiteral("1020"));
    EXPECT_EQ(t.Telefono1, QStringLiteral("320 111 2222"));
    // The credit limit set before survives the update.
    EXPECT_EQ(t.Cupo, Dinero::DePesos(500000));
    EXPECT_TRUE(t.cliente && t.proveedor);

    ClienteCredito nuevo;
    ASSERT_TRUE(nuevo.Aceptar(cajasCliente(QStringLiteral("43000"), QStringLiteral("Lina Mora"), QStringLiteral("311"), QStringLiteral("Cl 1")),
                              QStringLiteral("Efectivo"), QDate(2024, 4, 1)));
    const RegistroTercero n = terceros.CargarTercero(nuevo.idTercero);
    EXPECT_EQ(n.IdDocumento, QStringLiteral("43000"));
    EXPECT_EQ(n.Nombre, QStringLiteral("LINA MORA"));
    EXPECT_TRUE(n.cliente);

    ClienteCredito cancelado;
    cancelado.Elegir(prov);
    // Cancelling after a pick leaves no party chosen.
    cancelado.Cancelar();
    EXPECT_EQ(cancelado.idTercero, 0);
}

INSTANCIAR_MOTORES(ClientesCaja);

}
