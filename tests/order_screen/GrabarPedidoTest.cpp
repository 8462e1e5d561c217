/*
 * Exercises CuentaPedido, the order screen's account, against a database through COMANDAS. The
 * tests cover saving with waiter, persons, notes, sides and tickets; numbering deliveries; rolling
 * back a failed save; pre-bills at another price list; moving lines and tables; attaching
 * customers; and feeding the payment. The fixture's tomar starts a new order, abrir loads a stored
 * one, pedir saves a quick order, and lineas reads a table's sale lines back. Answers queued in
 * elecciones and persona are used up by the dialogs the account opens, and impreso returns what
 * each print area received.
 */
#include "AjustesPrueba.h"
#include "FixturePedido.h"
#include "order_screen/CuentaPedido.h"
#include "orders/ErrorComanda.h"

namespace {

class GrabarPedido : public PruebaPedido {
protected:
    // Clears the account, sets the table and whether it was free, empties the lines and sets
    // ModoPedido 2, the same mode a delivery starts in.
    CuentaPedido& tomar(const QString& mesa, bool libre = true)
    {
        cuenta.Reinicio();
        cuenta.IdMesaActual = mesa;
        cuenta.MesaLibre = libre;
        cuenta.LimpiarPedido();
        cuenta.ModoPedido = 2;
        return cuenta;
    }
    // Opens a stored account as the map does.
    CuentaPedido& abrir(const QString& mesa)
    {
        cuenta.Reinicio();
        cuenta.IdMesaActual = mesa;
        cuenta.LimpiarPedido();
        // Marks the test failed, without stopping it, when the table has no stored account to
        // load.
        EXPECT_TRUE(cuenta.CargarCuentaMesa()) << mesa.toStdString();
        return cuenta;
    }
    // Takes a free table, adds each named product and requires the save to succeed, leaving the
    // order stored for the test to reopen.
    void pedir(const QString& mesa, std::initializer_list<const char*> productos)
    {
        CuentaPedido& c = tomar(mesa);
        for (const char* p : productos)
            c.AgregarProducto(venta(p));
        ASSERT_TRUE(c.GrabarComanda());
    }
    Recordset lineas(const QString& mesa)
    {
        // Ordered by IDCOMANDA so the tests can read rows in the order the lines were added.
        return Conn().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas' ORDER BY IDCOMANDA"), {mesa});
    }
    // Built on the fixture's elecciones, so every choice the account asks for comes from that
    // queue.
    CuentaPedido cuenta{elecciones};
};

TEST_P(GrabarPedido, SavingStoresEveryLineWithItsWaiterAndPrintsTheTickets)
{
    // With persons per order switched on, saving a free table asks for the number of persons.
    FijarAjuste([&](Ajustes& a) { a.comandas.NumeroPersonasComanda = true; });
    CuentaPedido& c = tomar(QStringLiteral("5"));
    // Queued before the burger is added, so adding it takes this side; that side becomes the
    // single ACOMPANAMIENTOS row checked below.
    elecciones.opciones << OpcionElegida{QStringLiteral("15110001"), QStringLiteral("PAPAS FRANCESAS"), 1};
    c.AgregarProducto(venta(kHamburguesa));
    c.AgregarProducto(venta(kCerveza));
    // Leaves the beer at 2; stored quantities are negative, so it reads back as -2.
    c.CambiarCantidadProducto(2, 1);
    // The emoji at 249 takes two UTF-16 units, 249 and 250, so a cut at 250 would split it in two.
    const QString nota = QString(300, QLatin1Char('x')).replace(249, 1, QStringLiteral("🍔"));
    c.EditarDetalle(1, nota);   // the grid's box takes 100 characters
    c.Lineas[1].Detalle = nota; // a note made of many preferences is longer
    // -3 is refused with a message and asked again; 4 is taken and stored in Detalle2.
    persona.respuestas = {-3.0, 4.0};
    ASSERT_TRUE(c.GrabarComanda());
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("Numero de personas no valido")));
    Recordset rs = lineas(QStringLiteral("5"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Doble(QStringLiteral("Cantidad")), -1);
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle2")), QStringLiteral("4"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Mesero")), QStringLiteral("LUIS MESERO"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Nick")), QStringLiteral("LUIS"));
    EXPECT_EQ(rs.Texto(QStringLiteral("ImpX")), QStringLiteral("IVA 19%"));
    // The base of the 23800 burger under IVA 19%: 23800 / 1.19 = 20000.
    EXPECT_NEAR(rs.Doble(QStringLiteral("BImp")), 20000, 1e-6);
    rs.MoveNext();
    EXPECT_EQ(rs.Doble(QStringLiteral("Cantidad")), -2);
    // Two beers at 5950 each.
    EXPECT_EQ(rs.Doble(QStringLiteral("Valor")), 11900);
    // 250 characters, the meal whole: the cut never splits it.
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle")), nota.left(249));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 1);
    // One ticket per area, each with its lines.
    ASSERT_EQ(impreso(QStringLiteral("Cocina")).size(), 1);
    EXPECT_TRUE(impreso(QStringLiteral("Cocina")).first().contains(QStringLiteral("HAMBURGUESA")));
    EXPECT_FALSE(impreso(QStringLiteral("Cocina")).first().contains(QStringLiteral("CERVEZA")));
    ASSERT_EQ(impreso(QStringLiteral("Bar")).size(), 1);
    EXPECT_TRUE(impreso(QStringLiteral("Bar")).first().contains(QStringLiteral("2 CERVEZA")));

    // A table already occupied never asks for persons.
    persona.respuestas.clear();
    const int preguntas = int(persona.mostrados.size());
    // The same table is taken again as occupied, with libre set to false.
    CuentaPedido& otra = tomar(QStringLiteral("5"), false);
    otra.AgregarProducto(venta(kCerveza));
    ASSERT_TRUE(otra.GrabarComanda());
    EXPECT_EQ(persona.mostrados.size(), preguntas);
}

TEST_P(GrabarPedido, AChosenSellerTakesTheLinesWithoutAWaiter)
{
    FijarAjuste([&](Ajustes& a) { a.comandas.AsignarVentasEmpleado = true; });
    // Seller 61 has a name and nick different from the logged user, whose nick is LUIS.
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso) VALUES (61, 301, 'ANA VENDEDORA', '4321', 'ANITA', 'MESERO')"));
    CuentaPedido& c = tomar(QStringLiteral("7"));
    c.AgregarProducto(venta(kCerveza));
    c.AgregarProducto(venta(kCerveza));
    // A line that already carries a waiter keeps it; only the line without one takes the chosen
    // seller.
    c.Lineas[1].Mesero = QStringLiteral("PEDRO");
    elecciones.empleados << 61;
    ASSERT_TRUE(c.GrabarComanda());
    // The seller dialog is offered the MESERO and CAJERO access levels.
    EXPECT_TRUE(elecciones.preguntas.contains(QStringLiteral("empleado MESERO, CAJERO")));
    Recordset rs = lineas(QStringLiteral("7"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Mesero")), QStringLiteral("ANA VENDEDORA"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Nick")), QStringLiteral("ANITA"));
    rs.MoveNext();
    EXPECT_EQ(rs.Texto(QStringLiteral("Mesero")), QStringLiteral("PEDRO"));
    // The kept line still gets the logged user's nick.
    EXPECT_EQ(rs.Texto(QStringLiteral("Nick")), QStringLiteral("LUIS"));
}

TEST_P(GrabarPedido, ADeliveryIsNumberedWhenSavedAndPastTheRangeIsRefused)
{
    elecciones.clientes << TerceroElegido{44, QStringLiteral("MARÍA O'NEILL 😀"), QStringLiteral("3001234567"), QStringLiteral("Calle 5 # 4-3")};
    cuenta.Reinicio();
    // The queued customer answers the customer dialog; without one, IniciarDomicilio fails, as the
    // end of this test shows.
    ASSERT_TRUE(cuenta.IniciarDomicilio());
    EXPECT_EQ(cuenta.IdMesaActual, QStringLiteral("DOMICILIO"));
    EXPECT_EQ(cuenta.ModoPedido, 2);
    EXPECT_EQ(cuenta.Cliente.Nombre, QStringLiteral("MARÍA O'NEILL 😀"));
    cuenta.AgregarProducto(venta(kSancocho));
    // Adding the soup to the delivery sets a 3000-peso tip.
    EXPECT_EQ(cuenta.ValorPropina, Dinero::DePesos(3000));
    elecciones.mediosPago << QStringLiteral("Efectivo");
    ASSERT_TRUE(cuenta.GrabarComanda());
    // The first delivery saved is numbered 2001 and stored under that number as its table id.
    Recordset rs = lineas(QStringLiteral("2001"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Entero(QStringLiteral("Tercero")), 44);
    EXPECT_EQ(rs.Texto(QStringLiteral("Detalle2")), QStringLiteral("Pago en Efectivo"));
    EXPECT_EQ(impreso(QStringLiteral("Cocina")).size(), 1);

    // The day's deliveries are used up: the order stays on the screen and the waiter is told.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET IdMesa = '2999' WHERE IdMesa = '2001'"));
    elecciones.clientes << TerceroElegido{44, QStringLiteral("MARÍA"), {}, {}};
    cuenta.Reinicio();
    ASSERT_TRUE(cuenta.IniciarDomicilio());
    cuenta.AgregarProducto(venta(kCerveza));
    EXPECT_FALSE(cuenta.GrabarComanda());
    EXPECT_EQ(cuenta.Lineas.size(), 1);
    EXPECT_EQ(cuenta.IdMesaActual, QStringLiteral("DOMICILIO"));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("domicilio")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '3000'")), 0);

    // A delivery whose customer dialog gave nobody does not start.
    cuenta.Reinicio();
    EXPECT_FALSE(cuenta.IniciarDomicilio());
    EXPECT_EQ(cuenta.IdMesaActual, QString());
}

TEST_P(GrabarPedido, ASaveThatFailsKeepsTheOrderOnTheScreen)
{
    CuentaPedido& c = tomar(QStringLiteral("5"));
    c.AgregarProducto(venta(kCerveza));
    elecciones.opciones << OpcionElegida{QStringLiteral("15110001"), QStringLiteral("PAPAS FRANCESAS"), 1};
    c.AgregarProducto(venta(kHamburguesa));
    // Dropping the sides table makes the save fail. Nothing for table 5 remains and no transaction
    // stays open, so the save is all or nothing.
    Conn().comando(QStringLiteral("DROP TABLE ACOMPANAMIENTOS"));
    EXPECT_FALSE(c.GrabarComanda());
    EXPECT_EQ(c.Lineas.size(), 2);
    EXPECT_EQ(c.AdicionalesCuenta.size(), 1);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Error")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5'")), 0);
    EXPECT_FALSE(Conn().EnTransaccion());

    // Nothing to save, or no table: refused, nothing written.
    CuentaPedido& vacia = tomar(QStringLiteral("6"));
    EXPECT_FALSE(vacia.GrabarComanda());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No hay productos para grabar"));
}

TEST_P(GrabarPedido, ThePreBillAtAnotherListRepricesInMemoryOnly)
{
    // With two price lists the pre-bill asks which list to use, and list 2 is queued.
    CuantasListasPrecio = 2;
    pedir(QStringLiteral("5"), {kHamburguesa, kCerveza});
    CuentaPedido& c = abrir(QStringLiteral("5"));
    elecciones.listas << 2;
    c.ImprimirPreCuenta();
    ASSERT_EQ(impreso(QStringLiteral("Caja")).size(), 1);
    const QString bill = impreso(QStringLiteral("Caja")).first();
    EXPECT_TRUE(bill.contains(QStringLiteral("25.000"))) << bill.toStdString();   // list 2 of the burger
    EXPECT_FALSE(bill.contains(QStringLiteral("23.800"))) << bill.toStdString();
    EXPECT_FALSE(Conn().EnTransaccion());
    // The grid keeps the repriced values; the stored account keeps its prices and shows printed.
    EXPECT_EQ(c.Lineas[0].Valor, Dinero::DePesos(25000));
    // The stored rows still sum to list-1 prices: 23800 for the burger plus 5950 for the beer.
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdMesa = '5' AND Concepto = 'Ventas'")), 23800 + 5950);
    EXPECT_TRUE(dao.estaImpresa(QStringLiteral("5")));
    // Reloading replaces the repriced grid with the stored prices.
    c.CargarCuentaMesa();
    EXPECT_EQ(c.Lineas[0].Valor, Dinero::DePesos(23800));

    // The tip question is asked only when the setting says so, never for a delivery.
    FijarAjuste([&](Ajustes& a) { a.propinas.PropinaAntesImprimir = QStringLiteral("True"); });
    // List 0 answers the list question, and the false answer declines the tip.
    elecciones.listas << 0;
    persona.respuestas = {false};
    c.ImprimirPreCuenta();
    EXPECT_EQ(persona.mostrados.last(), QStringLiteral("¿Desea incluir la propina en la cuenta?"));
}

TEST_P(GrabarPedido, LinesMoveToAnotherTableAsChosen)
{
    pedir(QStringLiteral("5"), {kHamburguesa, kCerveza});
    // Three beers at 5950 make 17850, so a partial move has a quantity to split.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Cantidad = -3, Valor = 17850 WHERE NombreProducto = 'CERVEZA'"));
    CuentaPedido& c = abrir(QStringLiteral("5"));
    // Mode 5 is the line-transfer mode, in which touching a row toggles its selection.
    c.IniciarTrasladoProductos();
    EXPECT_EQ(c.ModoPedido, 5);
    // A touch takes a line, a second touch lets it go.
    EXPECT_TRUE(c.ElegirLineaTraslado(1, QString()));
    EXPECT_TRUE(c.ElegirLineaTraslado(1, QString()));
    EXPECT_TRUE(c.ComandasTraslado.isEmpty());
    EXPECT_TRUE(c.ElegirLineaTraslado(1, QString()));
    EXPECT_TRUE(c.ElegirLineaTraslado(0, QString()));
    // The lines by their names: a code means nothing to the person.
    EXPECT_TRUE(c.TextoTraslado().startsWith(QStringLiteral("Trasladando:\r\n3 CERVEZA"))) << qPrintable(c.TextoTraslado());
    EXPECT_FALSE(c.TextoTraslado().contains(QStringLiteral("13110003")));
    // The same table is refused; quantities above the line, 0 or negative are asked again.
    EXPECT_FALSE(c.TrasladarProductosA(QStringLiteral("5")));
    // Answers for the beer's quantity: 4 exceeds its 3 and is inconsistent, 0 and -1 are invalid,
    // and 2 is taken.
    persona.respuestas = {4.0, 0.0, -1.0, 2.0};
    ASSERT_TRUE(c.TrasladarProductosA(QStringLiteral("9")));
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("La cantidad trasladada de CERVEZA no es consistente")));
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("Cantidad no valida")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '9' AND Concepto = 'Ventas'")), 2);
    // Table 5 keeps one beer: -3 with 2 moved leaves -1.
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(Cantidad) FROM COMANDAS WHERE IdMesa = '5' AND Concepto = 'Ventas'")), -1);

    // A waiter without the right moves only lines touched on his own nick...
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Mesero = 'ANA MESERA' WHERE IdMesa = '9'"));
    usuario(QStringLiteral("LUIS MESERO"), QStringLiteral("LUIS"), {});
    CuentaPedido& d = abrir(QStringLiteral("9"));
    d.IniciarTrasladoProductos();
    // With no line stored under his name, the touched cell must hold his nick.
    EXPECT_FALSE(d.ElegirLineaTraslado(0, QStringLiteral("CERVEZA")));
    EXPECT_TRUE(d.ElegirLineaTraslado(0, QStringLiteral("LUIS")));
    // ... or lines stored under his name, touched on any cell: the grid shows no waiter.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Mesero = 'LUIS MESERO' WHERE IdMesa = '9' AND NombreProducto = 'CERVEZA'"));
    CuentaPedido& m = abrir(QStringLiteral("9"));
    m.IniciarTrasladoProductos();
    // Only the beer, now stored under his name, can be taken, whatever cell text comes with it.
    for (int fila = 0; fila < m.Lineas.size(); ++fila)
        EXPECT_EQ(m.ElegirLineaTraslado(fila, m.Lineas[fila].Nombre), m.Lineas[fila].Nombre == QLatin1String("CERVEZA")) << fila;

    // The whole table, never onto itself.
    CuentaPedido& e = abrir(QStringLiteral("9"));
    EXPECT_FALSE(e.TrasladarMesaA(QStringLiteral("9")));
    ASSERT_TRUE(e.TrasladarMesaA(QStringLiteral("12")));
    // Both pending lines leave table 9 for table 12.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '9' AND Estado = 'Pendiente'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '12' AND Estado = 'Pendiente'")), 2);
}

TEST_P(GrabarPedido, TheCustomerGoesOnTheStoredLinesAndTheRecommenderEndsWithTheAccount)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (IdTercero, IdDocumento, Nombre, Direccion, Telefono1) VALUES (70, '900', 'CLIENTE UNO', 'Cra 1', '555')"));
    pedir(QStringLiteral("5"), {kCerveza});
    CuentaPedido& c = abrir(QStringLiteral("5"));
    // Two entries, one for the customer dialog and one for the recommender dialog.
    elecciones.clientes << TerceroElegido{70, QStringLiteral("CLIENTE UNO"), {}, {}} << TerceroElegido{70, QStringLiteral("CLIENTE UNO"), {}, {}};
    ASSERT_TRUE(c.AsignarCliente());
    // The phone comes from TERCEROS, since the chosen entry carried none.
    EXPECT_EQ(c.Cliente.Telefono, QStringLiteral("555"));
    EXPECT_FALSE(c.AsignarClienteVisible);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Tercero = 70")), 1);
    ASSERT_TRUE(c.AsignarRecomendador());
    EXPECT_EQ(c.DocumentoRecomendador, QStringLiteral("900"));
    // The recommender is stored by its IdTercero in the Usuario column.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Usuario = '70'")), 1);
    // Reinicio clears customer and recommender, so the next account starts without them.
    c.Reinicio();
    EXPECT_EQ(c.IdRecomendadoCuenta, 0);
    EXPECT_EQ(c.IdClienteCuenta, 0);
    EXPECT_TRUE(c.NombreRecomendador.isEmpty());
    // Reopened, the account shows its customer and no assign button.
    CuentaPedido& d = abrir(QStringLiteral("5"));
    EXPECT_EQ(d.Cliente.Nombre, QStringLiteral("CLIENTE UNO"));
    EXPECT_FALSE(d.AsignarClienteVisible);

    // A counter sale being taken stores nothing until it is paid.
    CuentaPedido& m = tomar(QStringLiteral("MOSTRADOR"));
    elecciones.clientes << TerceroElegido{70, QStringLiteral("CLIENTE UNO"), {}, {}};
    ASSERT_TRUE(m.AsignarCliente());
    // Still only the table-5 line holds customer 70.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Tercero = 70")), 1);
}

TEST_P(GrabarPedido, TheCounterSaleGoesToThePaymentWithItsLines)
{
    CuentaPedido& c = tomar(QStringLiteral("MOSTRADOR"));
    c.AgregarProducto(venta(kCerveza));
    // A counter sale is paid from its unsaved grid lines, with quantities negative as they would
    // be stored.
    const QVector<clsComandas> l = c.LineasParaPago();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].cantidad, -1);
    EXPECT_EQ(l[0].idmesa, QStringLiteral("MOSTRADOR"));
    // A table without price lists: the payment reads the stored account; with them, the grid's lines.
    pedir(QStringLiteral("5"), {kCerveza});
    EXPECT_EQ(abrir(QStringLiteral("5")).LineasParaPago().size(), 1);
    CuantasListasPrecio = 0;
    EXPECT_TRUE(abrir(QStringLiteral("5")).LineasParaPago().isEmpty());
}

// Runs every TEST_P of the suite once for each instance the macro provides.
INSTANCIAR_MOTORES(GrabarPedido);

} // namespace
