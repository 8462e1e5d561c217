#include "AjustesPrueba.h"
#include "FixturePedido.h"
#include "order_screen/CuentaPedido.h"
#include "catalogue/DAO_Productos.h"
#include "data/Dinero.h"
#include "order_screen/DAO_PreferenciasX.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace {

class CuentaPedidoTest : public PruebaPedido {
protected:
    // A new order being taken for a table.
    CuentaPedido& tomar(const QString& mesa)
    {
        cuenta.Reinicio();
        cuenta.IdMesaActual = mesa;
        cuenta.LimpiarPedido();
        cuenta.ModoPedido = 2;
        return cuenta;
    }
    static OpcionElegida opcion(const char* codigo, const char* nombre, double cantidad = 1)
    {
        return {QString::fromLatin1(codigo), QString::fromUtf8(nombre), cantidad};
    }
    CuentaPedido cuenta{elecciones};
};

TEST_P(CuentaPedidoTest, AProductBecomesOneLineWithItsOptionsAndPreferences)
{
    DAO_Productos().setPreferencia(QStringLiteral("PLATOS"), QStringLiteral("Sin cebolla"));
    CuentaPedido& c = tomar(QStringLiteral("5"));
    elecciones.opciones << opcion("15110001", "PAPAS FRANCESAS") << opcion("15110003", "ENSALADA", 0.5);
    elecciones.detalles << QStringLiteral("Sin cebolla");
    ASSERT_TRUE(c.AgregarProducto(venta(kHamburguesa)));
    ASSERT_EQ(c.Lineas.size(), 1);
    const LineaPedido& l = c.Lineas[0];
    EXPECT_EQ(l.Cnt, 1);
    EXPECT_EQ(l.Valor, Dinero::DePesos(23800));
    EXPECT_NEAR(l.ImpuestoValor, 3800, 1e-6);
    EXPECT_EQ(l.ImpuestoNombre, QStringLiteral("IVA 19%"));
    EXPECT_EQ(l.Area, QStringLiteral("COCINA"));
    EXPECT_EQ(l.Detalle, QStringLiteral("PAPAS FRANCESAS\r\nENSALADA\r\nSin cebolla"));
    EXPECT_EQ(l.PrecioLista[0], 20000);
    ASSERT_EQ(c.AdicionalesCuenta.size(), 2);
    EXPECT_EQ(c.AdicionalesCuenta[1].CodigoAcompanamiento, QStringLiteral("15110003"));
    EXPECT_EQ(c.AdicionalesCuenta[1].fila, l.Fila);
    EXPECT_EQ(elecciones.preguntas, (QStringList{QStringLiteral("grupo 13110001 VARIABLE 1"), QStringLiteral("grupo 13110001 VARIABLE 2"),
                                                 QStringLiteral("detalle HAMBURGUESA")}));

    // The same product again is a second line; nothing chosen in a group adds nothing for it.
    elecciones.opciones << OpcionElegida{} << opcion("15110004", "ARROZ");
    ASSERT_TRUE(c.AgregarProducto(venta(kHamburguesa)));
    ASSERT_EQ(c.Lineas.size(), 2);
    EXPECT_EQ(c.Lineas[1].Detalle, QStringLiteral("ARROZ"));
    EXPECT_NE(c.Lineas[1].Fila, c.Lineas[0].Fila);
    EXPECT_EQ(c.AdicionalesCuenta.size(), 3);
    EXPECT_EQ(c.ValorCuenta, Dinero::DePesos(47600));

    // Without automatic preferences none is offered, but the command still offers them.
    FijarAjuste([&](Ajustes& a) { a.comandas.PreferenciasAutomaticas = false; });
    elecciones.preguntas.clear();
    c.AgregarProducto(venta(kCerveza));
    EXPECT_EQ(elecciones.preguntas, QStringList());
    DAO_Productos().setPreferencia(QStringLiteral("CERVEZA"), QStringLiteral("Bien fría"));
    elecciones.detalles << QStringLiteral("Bien fría");
    c.AgregarPreferencias();
    EXPECT_EQ(c.Lineas.last().Detalle, QStringLiteral("Bien fría"));
}

// With products grouped, a plain product touched again is one more unit of its new line; what
// sets two lines apart keeps them apart.
TEST_P(CuentaPedidoTest, EqualPlainProductsGroupOnTheirNewLineWhenTheSettingSaysSo)
{
    struct Caso { const char* que; bool agrupar; std::function<void(CuentaPedido&)> entre; int lineas; double cantidad; } casos[] = {
        {"grouped", true, {}, 1, 2},
        {"not grouped", false, {}, 2, 1},
        {"a note on the first", true, [](CuentaPedido& c) { c.Lineas[0].Detalle = QStringLiteral("Bien fría"); }, 2, 1},
        {"a discount on the first", true, [](CuentaPedido& c) { c.Lineas[0].Descuento = Dinero::DePesos(500); }, 2, 1},
        {"a weighed first", true, [](CuentaPedido& c) { c.Lineas[0].Cnt = 0.75; }, 2, 0.75},
        {"the first stored", true, [](CuentaPedido& c) { ASSERT_TRUE(c.GrabarComanda()); c.CargarCuentaMesa(); }, 2, 1},
    };
    FijarAjuste([&](Ajustes& a) { a.comandas.PreferenciasAutomaticas = false; });
    for (const auto& k : casos) {
        FijarAjuste([&](Ajustes& a) { a.comandas.AgruparProductosComanda = k.agrupar; });
        CuentaPedido& c = tomar(QStringLiteral("5"));
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS"));
        ASSERT_TRUE(c.AgregarProducto(venta(kCerveza)));
        if (k.entre)
            k.entre(c);
        ASSERT_TRUE(c.AgregarProducto(venta(kCerveza)));
        ASSERT_EQ(c.Lineas.size(), k.lineas) << k.que;
        EXPECT_EQ(c.Lineas[0].Cnt, k.cantidad) << k.que;
        if (k.lineas == 1) {
            EXPECT_EQ(c.Lineas[0].Valor, Dinero::DePesos(2 * 5950)) << k.que;
            EXPECT_NEAR(c.Lineas[0].ImpuestoValor, 2 * 950, 1e-6) << k.que;
        }
    }
    FijarAjuste([&](Ajustes& a) { a.comandas.AgruparProductosComanda = false; });
}

// A price with cents sold at whole pesos carries the tax of what is charged: the split of the
// first payment is the one a reversal computes again from the line's value.
TEST_P(CuentaPedidoTest, APriceRoundedToThePesoCarriesTheTaxOfWhatIsCharged)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    RegistroProducto p = venta(kCerveza);
    p.PrecioUnidad = 4500.5;
    p.PrecioVenta = 0;
    p.ImpVr = 4500.5 - 4500.5 / 1.19;
    CuentaPedido& c = tomar(QStringLiteral("5"));
    ASSERT_TRUE(c.AgregarProducto(p));
    ASSERT_EQ(c.Lineas.size(), 1);
    EXPECT_EQ(c.Lineas[0].Valor, Dinero::DePesos(4500));
    const double base = Dinero::DeValor(4500 / 1.19, 0, Dinero::Redondeo::MitadPar).Valor();
    EXPECT_EQ(Dinero::DeValor(c.Lineas[0].ImpuestoValor, 0, Dinero::Redondeo::MitadPar).Valor(), 4500 - base);   // 718, not the 719 of the cents
    // Three of them: the tax of the value charged for the three.
    ASSERT_TRUE(c.CambiarCantidadProducto(3, 0));
    EXPECT_EQ(c.Lineas[0].Valor, Dinero::DePesos(13502));   // 13501,5: a half to the even peso
    EXPECT_NEAR(c.Lineas[0].ImpuestoValor, p.ImpVr * 13502 / 4500.5, 1e-6);
}

TEST_P(CuentaPedidoTest, BlockedProductsAreKeptOffThePadButTakenByCodeAndName)
{
    CuentaPedido& c = tomar(QStringLiteral("5"));
    // Blocked after the catalogue was loaded: the pad refuses it, the code, the bar code and the
    // name take it.
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET Bloquear = 1 WHERE CodigoAB = ?"), {QString::fromLatin1(kCerveza)});
    EXPECT_FALSE(c.AgregarProducto(venta(kCerveza)));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El producto CERVEZA está bloqueado"));
    EXPECT_TRUE(c.Lineas.isEmpty());
    persona.mostrados.clear();
    EXPECT_TRUE(c.AgregarPorCodigo(QString::fromLatin1(kCerveza)));
    EXPECT_TRUE(c.AgregarPorCodigoBarras(QStringLiteral("7702004003508")));
    ASSERT_EQ(c.Lineas.size(), 2);
    EXPECT_EQ(c.Lineas[1].Nombre, QStringLiteral("CERVEZA"));
    EXPECT_TRUE(persona.mostrados.isEmpty());
    // Without price: refused with the product's name.
    EXPECT_FALSE(c.AgregarPorCodigo(QString::fromLatin1(kGratis)));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El valor del producto AGUA DE CORTESIA es cero, revise"));
    // A bar code that nothing has says so and adds nothing; an apostrophe is just a character.
    EXPECT_FALSE(c.AgregarPorCodigoBarras(QStringLiteral("99'; DROP TABLE PRODUCTOS; --")));
    EXPECT_TRUE(c.AgregarPorCodigoBarras(QStringLiteral("77'02")));
    ASSERT_EQ(c.Lineas.size(), 3);
    EXPECT_EQ(c.Lineas[2].Nombre, QStringLiteral("LIMONADA D'ÑAÑO"));
}

TEST_P(CuentaPedidoTest, CodeAndNameEntryAskNoOptionGroupsButOfferPreferences)
{
    DAO_Productos().setPreferencia(QStringLiteral("PLATOS"), QStringLiteral("Sin cebolla"));
    CuentaPedido& c = tomar(QStringLiteral("5"));
    elecciones.detalles << QStringLiteral("Sin cebolla") << QStringLiteral("Sin cebolla");
    // From the catalogue, and from the store when the catalogue lacks it.
    ASSERT_TRUE(c.AgregarPorCodigo(QString::fromLatin1(kHamburguesa)));
    ListaProductosVenta.clear();
    ASSERT_TRUE(c.AgregarPorCodigo(QString::fromLatin1(kHamburguesa)));
    EXPECT_EQ(elecciones.preguntas, (QStringList{QStringLiteral("detalle HAMBURGUESA"), QStringLiteral("detalle HAMBURGUESA")}));
    EXPECT_TRUE(c.AdicionalesCuenta.isEmpty());
    ASSERT_EQ(c.Lineas.size(), 2);
    EXPECT_EQ(c.Lineas[0].Detalle, QStringLiteral("Sin cebolla"));
    EXPECT_EQ(c.Lineas[1].Detalle, QStringLiteral("Sin cebolla"));
}

TEST_P(CuentaPedidoTest, QuantitiesDiscountsAndDeletionsOfTheLines)
{
    CuentaPedido& c = tomar(QStringLiteral("5"));
    elecciones.opciones << opcion("15110001", "PAPAS FRANCESAS");
    c.AgregarProducto(venta(kHamburguesa));
    c.AgregarProducto(venta(kCerveza));
    struct Rechazo {
        double cantidad;
        const char* aviso;
    };
    const Rechazo rechazos[] = {
        {0.0, "Cantidad no valida"}, {-2.0, "Cantidad no valida"}, {std::nan(""), "Cantidad no valida"},
        {1e12, "La cantidad no puede ser mayor que 5.000."}, {1e300, "La cantidad no puede ser mayor que 5.000."},
        {HUGE_VAL, "La cantidad no puede ser mayor que 5.000."},
    };
    for (const Rechazo& r : rechazos) {
        persona.respuestas = {QVariant(r.cantidad)};
        EXPECT_FALSE(c.PedirCantidad(1)) << r.cantidad;
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(r.aviso)) << r.cantidad;
        EXPECT_EQ(c.Lineas[1].Cnt, 1) << r.cantidad;
    }
    EXPECT_FALSE(c.CambiarCantidadProducto(3, 7));
    ASSERT_TRUE(c.CambiarCantidadProducto(3, 1));
    EXPECT_EQ(c.Lineas[1].Valor, Dinero::DePesos(17850));
    EXPECT_NEAR(c.Lineas[1].ImpuestoValor, 2850, 1e-6);

    // A line discount by percentage wins over an amount, and never above the line.
    elecciones.descuentos << DescuentoElegido{10, Dinero::DePesos(999)} << DescuentoElegido{0, Dinero::DePesos(17851)}
                        << DescuentoElegido{0, Dinero::DePesos(17850)};
    EXPECT_TRUE(c.DescuentoLinea(1));
    EXPECT_EQ(c.Lineas[1].Descuento, Dinero::DePesos(1785));
    EXPECT_FALSE(c.DescuentoLinea(1));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Esta haciendo un descuento por un valor mayor al del producto "));
    EXPECT_TRUE(c.DescuentoLinea(1));
    EXPECT_EQ(c.DescuentoProductos, Dinero::DePesos(17850));
    // Left without a choice ("Cancelar"), the discounts stay as they were.
    elecciones.descuentos << DescuentoElegido{0, {}, true} << DescuentoElegido{0, {}, true};
    EXPECT_FALSE(c.DescuentoLinea(1));
    EXPECT_EQ(c.Lineas[1].Descuento, Dinero::DePesos(17850));
    const double porcentajeAntes = c.PorcentajeDescuentoCuenta;
    EXPECT_FALSE(c.DescuentoCuenta());
    EXPECT_EQ(c.PorcentajeDescuentoCuenta, porcentajeAntes);

    // The account discount by amount is the percentage of the account before any account discount.
    elecciones.descuentos << DescuentoElegido{0, Dinero::DePesos(5950)} << DescuentoElegido{0, Dinero::DePesos(5950)};
    ASSERT_TRUE(c.DescuentoCuenta());
    EXPECT_NEAR(c.PorcentajeDescuentoCuenta, 25, 1e-9);
    ASSERT_TRUE(c.DescuentoCuenta());
    EXPECT_NEAR(c.PorcentajeDescuentoCuenta, 25, 1e-9);
    EXPECT_EQ(c.ValorDescuentoCuenta, Dinero::DePesos(5950));

    // A double touch removes a new line with its side dishes.
    ASSERT_TRUE(c.EliminarLinea(0));
    EXPECT_TRUE(c.AdicionalesCuenta.isEmpty());
    EXPECT_EQ(c.Lineas.size(), 1);

    // On an empty account a discount by amount is refused, never divided by zero.
    CuentaPedido& vacia = tomar(QStringLiteral("6"));
    elecciones.descuentos << DescuentoElegido{0, Dinero::DePesos(1000)};
    EXPECT_FALSE(vacia.DescuentoCuenta());
    EXPECT_EQ(vacia.PorcentajeDescuentoCuenta, 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La cuenta no tiene valor: no se le puede hacer un descuento por valor"));
}

TEST_P(CuentaPedidoTest, RepricingFollowsEachListsPrices)
{
    CuentaPedido& c = tomar(QStringLiteral("5"));
    elecciones.opciones.clear();
    c.AgregarProducto(venta(kHamburguesa));   // list 1 20000, list 2 25000
    c.AgregarProducto(venta(kSancocho));      // list 1 empty: 0, list 2 19440
    c.CambiarCantidadProducto(2, 1);
    struct Caso {
        int lista;
        qint64 hamburguesa, sancocho;
    };
    for (const Caso k : {Caso{1, 20000, 43200}, Caso{2, 25000, 38880}, Caso{0, 23800, 43200}, Caso{3, 23800, 43200}}) {
        c.AplicarListaPrecio(k.lista);
        EXPECT_EQ(c.Lineas[0].Valor, Dinero::DePesos(k.hamburguesa)) << k.lista;
        EXPECT_EQ(c.Lineas[1].Valor, Dinero::DePesos(k.sancocho)) << k.lista;
    }
}

TEST_P(CuentaPedidoTest, AStoredAccountLoadsEveryLineOnItsOwnRow)
{
    CuentaPedido& c = tomar(QStringLiteral("8"));
    c.AgregarProducto(venta(kCerveza));
    c.AgregarProducto(venta(kCerveza));
    ASSERT_TRUE(c.GrabarComanda());
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Detalle1 = '1000' WHERE IDCOMANDA = (SELECT MIN(IDCOMANDA) FROM COMANDAS WHERE IdMesa = '8')"));
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.AgruparProductosCuenta = true; });
    c.Reinicio();
    c.IdMesaActual = QStringLiteral("8");
    ASSERT_TRUE(c.CargarCuentaMesa());
    EXPECT_TRUE(ajustes().facturaDatos.AgruparProductosCuenta);
    ASSERT_EQ(c.Lineas.size(), 2);
    EXPECT_NE(c.Lineas[0].IdComanda, c.Lineas[1].IdComanda);
    EXPECT_EQ(c.Lineas[0].Descuento, Dinero::DePesos(1000));
    EXPECT_NEAR(*c.Lineas[0].pDescuento, 1 - 1000.0 / 5950, 1e-12);
    EXPECT_FALSE(c.Lineas[1].pDescuento.has_value());
    EXPECT_EQ(c.Mesero, QStringLiteral("LUIS MESERO"));
    EXPECT_EQ(c.Lineas[0].PrecioLista[0], 5000);
    EXPECT_EQ(c.ValorCuenta, Dinero::DePesos(11900 - 1000));

    // A line that a transfer left negative shows a positive quantity and unit price.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = 2, Valor = -11900 WHERE IDCOMANDA = ?"), {c.Lineas[1].IdComanda});
    c.CargarCuentaMesa();
    EXPECT_EQ(c.Lineas[1].Cnt, 2);
    EXPECT_EQ(c.Lineas[1].PrecioBase, 5950);
    EXPECT_EQ(c.Lineas[1].Valor, Dinero::DePesos(-11900));

    c.IdMesaActual = QStringLiteral("9");
    EXPECT_FALSE(c.CargarCuentaMesa());
}

TEST_P(CuentaPedidoTest, ThePaymentReceivesNewLinesWithoutAnIdAndStoredOnesWithTheirs)
{
    // The payment stores the lines without an id: a row number in its place stored nothing.
    CuentaPedido& c = tomar(QStringLiteral("8"));
    c.AgregarProducto(venta(kCerveza));
    ASSERT_TRUE(c.GrabarComanda());
    c.Reinicio();
    c.IdMesaActual = QStringLiteral("8");
    ASSERT_TRUE(c.CargarCuentaMesa());
    c.AgregarProducto(venta(kCerveza));
    CuantasListasPrecio = 1;   // tables hand their lines to the payment only with price lists
    const QVector<clsComandas> mesa = c.LineasParaPago();
    CuantasListasPrecio = 0;
    ASSERT_EQ(mesa.size(), 2);
    EXPECT_EQ(mesa[0].id, c.Lineas[0].IdComanda);
    EXPECT_GT(mesa[0].id, 0);
    EXPECT_EQ(mesa[1].id, 0);

    c.Reinicio();
    c.IniciarMostrador();
    c.AgregarProducto(venta(kCerveza));
    c.AgregarProducto(venta(kCerveza));
    const QVector<clsComandas> mostrador = c.LineasParaPago();
    ASSERT_EQ(mostrador.size(), 2);
    for (const clsComandas& l : mostrador)
        EXPECT_EQ(l.id, 0);
}

INSTANCIAR_MOTORES(CuentaPedidoTest);

} // namespace
