/*
 * Tests ClienteFactura, which picks or types the party for a document. Iniciar starts a use,
 * Elegir loads an existing party, Aceptar checks the boxes and saves, and Cancelar leaves with
 * nobody chosen. Aceptar answers the Campo at fault or Ninguno, and Cerrado ends at 1 after
 * accepting and at 2 after cancelling. The fixture registers supplier-only parties and counts
 * TERCEROS, so the tests can tell an update from an insert. The rol field chooses the role given
 * on saving, and a party marked SyA needs a branch.
 */
#include "payment/FixturePago.h"
#include "parties/DAO_Terceros.h"
#include "parties/ClienteFactura.h"

namespace {

class ClienteFacturaTest : public PruebaPago {
protected:
    qlonglong terceros()
    {
        // The number of parties, compared before and after to see whether Aceptar added one.
        return contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS"));
    }
    // A supplier-only party, whose address, mail and comments must never leak into a party typed
    // new later.
    int registrado(const QString& nombre, const QString& documento, bool syA = false)
    {
        RegistroTercero t;
        t.Nombre = nombre;
        t.IdDocumento = documento;
        t.Direccion = QStringLiteral("Calle 10 # 4-20");
        t.Mail = QStringLiteral("pedidos@cadena.co");
        t.Comentarios = QStringLiteral("Paga a 30 dias");
        t.proveedor = true;
        t.SyA = syA;
        // syA is applied by the update below, not by this insert.
        const int id = DAO_Terceros().InsertarTercero(t);
        // Working with branches is stored by the update only.
        Conn().comando(QStringLiteral("UPDATE TERCEROS SET SyA = ? WHERE idTercero = ?"), {int(syA), id});
        return id;
    }
};

TEST_P(ClienteFacturaTest, AcceptRefusesMissingFieldsAndCancelChoosesNobody)
{
    const int id = registrado(QStringLiteral("Cadena Norte"), QStringLiteral("900123"));
    const qlonglong antes = terceros();
    const struct {
        const char* documento;
        const char* nombre;
        ClienteFactura::Campo campo;
        const char* mensaje;
    } casos[] = {
        {"", "", ClienteFactura::Campo::Documento, "Debe escribir un numero de documento"},
        {"   ", "ANA", ClienteFactura::Campo::Documento, "Debe escribir un numero de documento"},
        {"800", "  ", ClienteFactura::Campo::Nombre, "Debe escribir un nombre"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        ClienteFactura d;
        d.Iniciar();
        // Cleared so the list must equal exactly the one message of this attempt.
        persona.mostrados.clear();
        EXPECT_EQ(d.Aceptar(QString::fromUtf8(c.documento), QString::fromUtf8(c.nombre), {}, {}, {}), c.campo);
        EXPECT_EQ(persona.mostrados, QStringList{QString::fromUtf8(c.mensaje)});
        // A refusal leaves the step open.
        EXPECT_EQ(d.Cerrado, 0);
    }
    ClienteFactura d;
    d.Iniciar();
    ASSERT_TRUE(d.Elegir(id));
    EXPECT_EQ(d.idTercero, id);
    // Cancelling after a pick drops the party, adds nothing and does not give it the customer
    // role.
    d.Cancelar();
    EXPECT_EQ(d.idTercero, 0);
    EXPECT_EQ(d.Cerrado, 2);
    EXPECT_EQ(terceros(), antes);
    EXPECT_FALSE(DAO_Terceros().CargarTercero(id).cliente);
}

TEST_P(ClienteFacturaTest, APickedPartyIsUpdatedAndMadeACustomerWhileANewOneStartsFromAnEmptyRecord)
{
    const int id = registrado(QStringLiteral("Cadena Norte"), QStringLiteral("900123"));
    const qlonglong antes = terceros();
    ClienteFactura d;
    d.Iniciar();
    ASSERT_TRUE(d.Elegir(id));
    // The shown document carries two leading spaces.
    EXPECT_EQ(d.DocumentoMostrado(), QStringLiteral("  900123"));
    // The boxes as shown, the name overwritten: the picked party is updated, nobody is added.
    EXPECT_EQ(d.Aceptar(QStringLiteral("  900123-1"), QStringLiteral("  CADENA NORTE SAS"), QStringLiteral("Cra 7"), QStringLiteral("CALI"),
                        QStringLiteral("3001234567")),
              ClienteFactura::Campo::Ninguno);
    // The picked party is updated in place, and no new one is inserted.
    EXPECT_EQ(d.idTercero, id);
    EXPECT_EQ(d.Cerrado, 1);
    // NombreCliente keeps the name as typed, spaces included, while the stored record below is
    // trimmed.
    EXPECT_EQ(d.NombreCliente, QStringLiteral("  CADENA NORTE SAS"));
    EXPECT_EQ(d.Telefono, QStringLiteral("3001234567"));
    EXPECT_EQ(terceros(), antes);
    RegistroTercero t = DAO_Terceros().CargarTercero(id);
    EXPECT_EQ(t.IdDocumento, QStringLiteral("900123-1"));
    EXPECT_EQ(t.Nombre, QStringLiteral("CADENA NORTE SAS"));
    // The party gains the customer role but keeps its supplier role and the mail that Aceptar was
    // not given.
    EXPECT_TRUE(t.cliente);
    EXPECT_TRUE(t.proveedor);
    EXPECT_EQ(t.Mail, QStringLiteral("pedidos@cadena.co"));

    // The next use types a new customer: nothing of the party shown before goes into it.
    d.Iniciar();
    EXPECT_EQ(d.idTercero, 0);
    // After Iniciar, idTercero is 0, so this Aceptar inserts a new party.
    EXPECT_EQ(d.Aceptar(QStringLiteral("1020"), QStringLiteral("Luisa Mesa"), {}, {}, QStringLiteral("311")), ClienteFactura::Campo::Ninguno);
    ASSERT_GT(d.idTercero, 0);
    EXPECT_NE(d.idTercero, id);
    EXPECT_EQ(terceros(), antes + 1);
    t = DAO_Terceros().CargarTercero(d.idTercero);
    EXPECT_EQ(t.IdDocumento, QStringLiteral("1020"));
    EXPECT_TRUE(t.cliente);
    // The new record has the customer role only and none of the registered party's mail, comments
    // or SyA.
    EXPECT_FALSE(t.proveedor);
    EXPECT_NE(t.Mail, QStringLiteral("pedidos@cadena.co"));
    EXPECT_NE(t.Comentarios, QStringLiteral("Paga a 30 dias"));
    EXPECT_FALSE(t.SyA);
}

// Who sends the goods of a receipt is given the supplier's role, not the customer's: picked or
// typed new, he keeps the roles he had and never lands in the customer list.
TEST_P(ClienteFacturaTest, TheSenderOfAReceiptIsASupplierNotACustomer)
{
    const int proveedor = registrado(QStringLiteral("Carnes del Sur"), QStringLiteral("800555"));
    const struct {
        const char* caso;
        int elegido;   // 0 typed new
        const char* documento;
        const char* nombre;
    } casos[] = {
        {"picked supplier", proveedor, "800555", "CARNES DEL SUR"},
        {"new supplier", 0, "811222", "Lacteos La Vega"},
    };
    for (const auto& c : casos) {
        ClienteFactura d;
        d.Iniciar();
        // The role is set after Iniciar and before Elegir and Aceptar.
        d.rol = ClienteFactura::Rol::Proveedor;
        if (c.elegido) {
            ASSERT_TRUE(d.Elegir(c.elegido)) << c.caso;
        }
        ASSERT_EQ(d.Aceptar(QString::fromUtf8(c.documento), QString::fromUtf8(c.nombre), {}, {}, {}), ClienteFactura::Campo::Ninguno) << c.caso;
        const RegistroTercero t = DAO_Terceros().CargarTercero(d.idTercero);
        EXPECT_TRUE(t.proveedor) << c.caso;
        EXPECT_FALSE(t.cliente) << c.caso;
        if (c.elegido) {
            EXPECT_EQ(d.idTercero, c.elegido) << c.caso;
        }
    }
    // Neither the picked nor the new supplier document has the customer flag.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM TERCEROS WHERE cliente <> 0 AND IdDocumento IN ('800555', '811222')")), 0);
}

TEST_P(ClienteFacturaTest, APartyWithBranchesNeedsOneChosenAndABranchNameIsUsedOncePerTown)
{
    const int id = registrado(QStringLiteral("Cadena Sur"), QStringLiteral("800555"), true);
    ClienteFactura d;
    d.Iniciar();
    ASSERT_TRUE(d.Elegir(id));
    // A party with branches lets branches be added, and this one starts with none.
    EXPECT_TRUE(d.AgregarSucursalVisible());
    EXPECT_TRUE(d.Sucursales().isEmpty());
    // The town code 05001 given here reappears in the branch code expected below.
    ASSERT_TRUE(d.GrabarSucursal(QStringLiteral("Poblado"), QStringLiteral("Cl 10"), QStringLiteral("MEDELLÍN"), QStringLiteral("05001"), {}));
    ASSERT_EQ(d.Sucursales().size(), 1);
    EXPECT_EQ(d.Sucursales().first().NombreMunicipio, QStringLiteral("MEDELLÍN"));

    // Same name in the same town, in any letter case: refused, nothing added.
    persona.mostrados.clear();
    // The town typed without picking it from the list is found by its name.
    EXPECT_FALSE(d.GrabarSucursal(QStringLiteral("POBLADO"), {}, QStringLiteral("MEDELLÍN"), {}, {}));
    EXPECT_EQ(persona.mostrados, QStringList{QStringLiteral("El Nombre de esa sucursal ya esta registrado")});
    EXPECT_EQ(d.Sucursales().size(), 1);

    // A party with branches cannot be accepted until a branch is chosen.
    EXPECT_EQ(d.Aceptar(d.DocumentoMostrado(), d.NombreMostrado(), {}, {}, {}), ClienteFactura::Campo::Sucursal);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar un codigo de sucursal o Agencia"));
    d.ElegirSucursal(d.Sucursales().first().IdSyA);
    EXPECT_EQ(d.Aceptar(d.DocumentoMostrado(), d.NombreMostrado(), {}, {}, {}), ClienteFactura::Campo::Ninguno);
    // The expected code begins with the 05001 passed to GrabarSucursal.
    EXPECT_EQ(d.CodSucursal, QStringLiteral("0500100001"));

    // A later use starts without the branch chosen before.
    d.Iniciar();
    ASSERT_TRUE(d.Elegir(id));
    // The branch chosen in the earlier use is gone, so Aceptar asks for one again.
    EXPECT_TRUE(d.CodSucursal.isEmpty());
    EXPECT_EQ(d.Aceptar(d.DocumentoMostrado(), d.NombreMostrado(), {}, {}, {}), ClienteFactura::Campo::Sucursal);
}

INSTANCIAR_MOTORES(ClienteFacturaTest);

} // namespace
