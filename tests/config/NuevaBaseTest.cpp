#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "config/ModeloConfiguracion.h"
#include "orders/FixtureComandas.h"

namespace {

class NuevaBase : public PruebaComandas {
protected:
    ImpresorasPrueba impresoras;
    PersonaGuionada persona;
};

// A new database set to "Comun" with an authorised range sells at once, and its first invoice
// is the range's first number.
TEST_P(NuevaBase, SetToComunItSellsAndItsFirstInvoiceIsTheStartOfTheRange)
{
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET ImpX = 0"));
    ModoFuncionamiento = 0;
    ModeloConfiguracion m;
    m.Cargar();
    // The tax slots a new database holds.
    EXPECT_EQ(m.Impuesto(1), (ImpuestoPanel{QStringLiteral("Excento"), QStringLiteral("0")}));
    for (int n = 2; n <= 8; ++n)
        EXPECT_EQ(m.Impuesto(n).nombre, QStringLiteral("Ninguno"));
    m.PonerTexto(QStringLiteral("Regimen"), QStringLiteral("Comun"));
    m.PonerTexto(QStringLiteral("Factura Inicial"), QStringLiteral("1000"));
    m.PonerTexto(QStringLiteral("Factura Final"), QStringLiteral("1999"));
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(RegimenEstablecimiento, QStringLiteral("Comun"));
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toLongLong(), 1000);
    EXPECT_EQ(control(QStringLiteral("IdProducto")).toLongLong(), 1000);

    // Every product took slot 1 and finds it: the catalogue offers it.
    const RegistroProducto p = DAO_Productos().getProducto(QStringLiteral("101"));
    EXPECT_EQ(p.ImpX, 1);
    EXPECT_TRUE(p.MotivoNoVendible.isEmpty()) << p.MotivoNoVendible.toStdString();
    EXPECT_NE(ProductoVenta(QStringLiteral("101")), nullptr);

    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)});
    RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 20000)});
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 1000) << persona.Ultimo().toStdString();
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toLongLong(), 1001);

    // A new range that starts below the next number leaves it where it is.
    m.Cargar();
    m.PonerTexto(QStringLiteral("Factura Inicial"), QStringLiteral("500"));
    ASSERT_TRUE(m.Aplicar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toLongLong(), 1001);
    ModoFuncionamiento = 0;
}

INSTANCIAR_MOTORES(NuevaBase);

} // namespace
