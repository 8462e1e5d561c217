// Finding, converting and registering the supplier of a purchase invoice.
#include "purchases/FixtureCompras.h"
#include "purchases/ProveedorCompra.h"
#include "shell/clsAccesoUsuario.h"

namespace {

using Paso = ProveedorCompra::Paso;

// The fixture adds nothing to the shared purchases fixture.
class ProveedorDeCompra : public PruebaCompras {};

TEST_P(ProveedorDeCompra, ByNameOnlyWithTheRightAndWithConsent)
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("Panaderia La Espiga");
    t.IdDocumento = QStringLiteral("71234");
    // The tercero is inserted without the supplier flag.
    const int id = DAO_Terceros().InsertarTercero(t);
    RegistroTercero r;
    // Without the right to register suppliers, the search moves on and nothing is asked.
    EXPECT_EQ(ProveedorCompra::PorNombre(QStringLiteral("PANADERIA LA ESPIGA"), r), Paso::Sigue);   // no right
    conDerechos({QStringLiteral("Registrar Proveedores")});
    // The person declines the conversion, so the tercero stays a non-supplier.
    persona.respuestas = {false};
    EXPECT_EQ(ProveedorCompra::PorNombre(QStringLiteral("panaderia la espiga"), r), Paso::Sigue);
    EXPECT_FALSE(DAO_Terceros().CargarTercero(id).proveedor);
    persona.respuestas = {true};
    // The name matches regardless of case. With consent, r is filled and the tercero becomes a
    // supplier.
    EXPECT_EQ(ProveedorCompra::PorNombre(QStringLiteral("PANADERIA LA ESPIGA"), r), Paso::Elegido);
    EXPECT_EQ(r.idTercero, id);
    EXPECT_TRUE(DAO_Terceros().CargarTercero(id).proveedor);
    // A name with no match leads to the document step.
    EXPECT_EQ(ProveedorCompra::PorNombre(QStringLiteral("NADIE CON ESTE NOMBRE"), r), Paso::Documento);
    // The label is the upper-case name, CRLF, then the document.
    EXPECT_EQ(ProveedorCompra::Rotulo(DAO_Terceros().CargarTercero(id)), QStringLiteral("PANADERIA LA ESPIGA\r\n71234"));
}

TEST_P(ProveedorDeCompra, ByDocument)
{
    const RegistroTercero existente = proveedor(QStringLiteral("FRUVER EL CAMPO"), QStringLiteral("8001"));
    struct Caso {
        const char* documento;
        const char* nombre;
        bool respuesta;
        Paso paso;
    };
    // In order, the cases are: a malformed document, which is invalid; an existing document under
    // a new name, declined and then accepted; and a new document, declined and then accepted.
    const Caso casos[] = {
        {"12-3-4", "X", true, Paso::Invalido},
        {"8001", "FRUVER CAMPO VERDE", false, Paso::Reiniciar},
        {"8001", "FRUVER CAMPO VERDE", true, Paso::Elegido},
        {"9009-1", "LACTEOS NUEVOS", false, Paso::Reiniciar},
        {"9009-1", "LACTEOS NUEVOS", true, Paso::Elegido},
    };
    for (const Caso& c : casos) {
        persona.respuestas = {c.respuesta};
        RegistroTercero r;
        EXPECT_EQ(ProveedorCompra::PorDocumento(QString::fromLatin1(c.documento), QString::fromLatin1(c.nombre), r), c.paso) << c.documento;
        if (c.paso == Paso::Elegido) {
            EXPECT_EQ(r.Nombre, QString::fromLatin1(c.nombre));
            EXPECT_TRUE(r.proveedor);
        }
    }
    // The invalid-document notice is shown as an information box.
    EXPECT_EQ(persona.CajaDe(QStringLiteral("El numero de documento no es valido")), PersonaGuionada::Caja::Informacion);
    const RegistroTercero nuevo = DAO_Terceros().IdTerceroPorDocumento(QStringLiteral("9009-1"));
    EXPECT_EQ(nuevo.Nombre, QStringLiteral("LACTEOS NUEVOS"));
    // A tercero created from a document gets "No Definido" for its city and regime.
    EXPECT_EQ(nuevo.Ciudad, QStringLiteral("No Definido"));
    EXPECT_EQ(nuevo.regimen, QStringLiteral("No Definido"));
    EXPECT_TRUE(nuevo.proveedor);
    // The existing supplier keeps its document.
    EXPECT_EQ(DAO_Terceros().CargarTercero(existente.idTercero).IdDocumento, QStringLiteral("8001"));
}

INSTANCIAR_MOTORES(ProveedorDeCompra);

} // namespace
