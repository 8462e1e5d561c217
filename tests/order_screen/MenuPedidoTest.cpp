/*
 * Tests the menu rules of the order screen. MenuPedido::Comandos gives the commands for a
 * situation and a user's rights. A situation is the mode, table, account value, the table's
 * waiter, automatic preferences and whether the order log is open. MenuPedido::Lugares gives the
 * same menu, but leaves an empty place wherever the user lacks a right, so no command moves
 * between profiles. A third test covers the picture position chosen by command count and the
 * picture key made from a caption. Each result is compared as a comma-joined string, so order and
 * empty places are both checked.
 */
#include "FixturePedido.h"
#include "order_screen/MenuPedido.h"

namespace {

// LUIS with every right of the order screen's menu.
clsUsuario cajeroLuis()
{
    // The first list is empty and the second holds every order-screen right. The third list adds
    // "Reservas", which shows up as the Reservas command only for this user when nothing is
    // chosen.
    return UsuarioConDerechos(QStringLiteral("LUIS MESERO"), {},
                              {"Cerrar Cuentas", "Registrar Descuento", "Imprimir Pre-Cuenta", "Registrar Domicilios",
                               "Eliminar Comandas No Despachadas", "Abrir Cajon Monedero", "Consultar Facturas"},
                              {"Reservas"});
}

TEST(MenuPedido, CommandsFollowTheSituationAndTheRights)
{
    const QString luis = QStringLiteral("LUIS MESERO");
    const clsUsuario cajero = cajeroLuis();
    const clsUsuario mesero = UsuarioConDerechos(luis, {}, {});
    // By default the table belongs to the signed-in user's own name, automatic preferences are on
    // and the order log is closed. Each case overrides only what it varies.
    auto situacion = [](int modo, const QString& mesa, double valor, const QString& mesero = QStringLiteral("LUIS MESERO"),
                        bool automaticas = true, bool abierto = false) {
        MenuPedido::Situacion s;
        s.Modo = modo;
        s.IdMesa = mesa;
        // A value of 0 gives an account without value, which offers Grabar instead of the billing
        // commands.
        s.ValorCuenta = Dinero::DeValor(valor);
        s.MeseroMesa = mesero;
        s.PreferenciasAutomaticas = automaticas;
        s.RegistroComandasAbierto = abierto;
        return s;
    };
    struct Caso {
        const char* nombre;
        MenuPedido::Situacion s;
        const clsUsuario* u;
        const char* comandos;
    };
    // Compared with the user's own table, another waiter's table loses Cargar Productos and both
    // Trasladar commands. With the order log open, a user without rights gets those three back but
    // no billing command. Turning automatic preferences off on a counter sale adds Preferencias in
    // front.
    const Caso casos[] = {
        {"nothing chosen, every right", situacion(1, {}, 0), &cajero,
         "Domicilios,Mostrador,Corregir,Monedero,Reservas,Devoluciones,Pendientes,Ultima factura,Lista facturas,Reiniciar,Salir"},
        {"nothing chosen, no right", situacion(1, {}, 0), &mesero, "Pendientes,Reiniciar,Salir"},
        {"a table of the user", situacion(1, QStringLiteral("5"), 20000), &cajero,
         "Cargar Productos,Trasladar toda la mesa,Trasladar productos,Imprimir Cuenta,Descuento,Pagar,Ultima factura,Lista facturas,Reiniciar,Salir"},
        {"another waiter's table", situacion(1, QStringLiteral("5"), 20000, QStringLiteral("ANA")), &cajero,
         "Imprimir Cuenta,Descuento,Pagar,Ultima factura,Lista facturas,Reiniciar,Salir"},
        {"another waiter's table, open orders", situacion(1, QStringLiteral("5"), 20000, QStringLiteral("ANA"), true, true), &mesero,
         "Cargar Productos,Trasladar toda la mesa,Trasladar productos,Reiniciar,Salir"},
        {"a table without value", situacion(1, QStringLiteral("5"), 0), &mesero, "Grabar,Reiniciar,Salir"},
        {"taking a table's order", situacion(2, QStringLiteral("5"), 20000), &cajero, "Grabar,Ultima factura,Lista facturas,Reiniciar,Salir"},
        {"taking a counter sale", situacion(2, QStringLiteral("MOSTRADOR"), 20000, {}, false), &cajero,
         "Preferencias,Descuento,Pagar,Corregir,Monedero,Ultima factura,Lista facturas,Reiniciar,Salir"},
        {"a counter sale without rights", situacion(3, QStringLiteral("MOSTRADOR"), 0), &mesero, "Reiniciar,Salir"},
    };
    // An extra, missing or reordered command changes the joined string, and the case name is
    // streamed with the failure.
    for (const Caso& c : casos)
        EXPECT_EQ(MenuPedido::Comandos(c.s, *c.u).join(u','), QString::fromUtf8(c.comandos)) << c.nombre;
}

// Whoever signs in, a command sits in the same place of the menu for the same situation: the
// commands a person may not use leave their places empty.
TEST(MenuPedido, EachCommandKeepsItsPlaceWhateverTheProfile)
{
    const QString luis = QStringLiteral("LUIS MESERO");
    const clsUsuario cajero = cajeroLuis();
    const clsUsuario mesero = UsuarioConDerechos(luis, {}, {});
    // A third user whose only right is Imprimir Pre-Cuenta. That right alone gives Imprimir Cuenta
    // at place four of a stored table.
    const clsUsuario otro = UsuarioConDerechos(QStringLiteral("ANA"), {}, {"Imprimir Pre-Cuenta"});
    struct Caso {
        const char* nombre;
        int modo;
        const char* mesa;
        double valor;
        bool automaticas;
        const char* cajero;   // the places for the cashier, then for the waiter and for another waiter
        const char* mesero;
        const char* otro;
    };
    // The number of places depends only on the situation. For example, nothing chosen gives eleven
    // places for every profile, and the user without rights keeps only Pendientes at place seven
    // plus the last two.
    const Caso casos[] = {
        {"nothing chosen", 1, "", 0, true,
         "Domicilios,Mostrador,Corregir,Monedero,Reservas,Devoluciones,Pendientes,Ultima factura,Lista facturas,Reiniciar,Salir",
         ",,,,,,Pendientes,,,Reiniciar,Salir", ",,,,,,Pendientes,,,Reiniciar,Salir"},
        {"a stored table of LUIS", 1, "5", 20000, true,
         "Cargar Productos,Trasladar toda la mesa,Trasladar productos,Imprimir Cuenta,Descuento,Pagar,Ultima factura,Lista facturas,Reiniciar,Salir",
         "Cargar Productos,Trasladar toda la mesa,Trasladar productos,,,,,,Reiniciar,Salir", ",,,Imprimir Cuenta,,,,,Reiniciar,Salir"},
        {"taking a table's order", 2, "5", 20000, false, "Preferencias,Grabar,Ultima factura,Lista facturas,Reiniciar,Salir",
         "Preferencias,Grabar,,,Reiniciar,Salir", "Preferencias,Grabar,,,Reiniciar,Salir"},
        {"taking a counter sale", 2, "MOSTRADOR", 20000, true, ",Descuento,Pagar,Corregir,Monedero,Ultima factura,Lista facturas,Reiniciar,Salir",
         ",,,,,,,Reiniciar,Salir", ",,,,,,,Reiniciar,Salir"},
    };
    for (const Caso& c : casos) {
        MenuPedido::Situacion s;
        s.Modo = c.modo;
        s.IdMesa = QString::fromUtf8(c.mesa);
        s.ValorCuenta = Dinero::DeValor(c.valor);
        // Every case puts the table under the same name, so the three results differ only by the
        // users' rights and names.
        s.MeseroMesa = luis;
        s.PreferenciasAutomaticas = c.automaticas;
        EXPECT_EQ(MenuPedido::Lugares(s, cajero).join(u','), QString::fromUtf8(c.cajero)) << c.nombre;
        EXPECT_EQ(MenuPedido::Lugares(s, mesero).join(u','), QString::fromUtf8(c.mesero)) << c.nombre;
        EXPECT_EQ(MenuPedido::Lugares(s, otro).join(u','), QString::fromUtf8(c.otro)) << c.nombre;
    }
}

// Eleven commands give position 7 and twelve give position 1, the switch the test name ties to
// pictures beside the captions. ClaveImagen drops the spaces of a caption, so "Trasladar toda la
// mesa" becomes "Trasladartodalamesa".
TEST(MenuPedido, PicturesGoBesideTheCaptionsFromTwelveCommands)
{
    EXPECT_EQ(MenuPedido::PosicionImagen(11), 7);
    EXPECT_EQ(MenuPedido::PosicionImagen(12), 1);
    EXPECT_EQ(MenuPedido::ClaveImagen(QStringLiteral("Trasladar toda la mesa")), QStringLiteral("Trasladartodalamesa"));
}

} // namespace
