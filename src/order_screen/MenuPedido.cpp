/*
 * Builds the order screen's command menu for a situation and a user. Lugares gives every place,
 * with an empty string where a right is missing. Comandos drops those blanks to get the captions
 * actually shown. The invoice commands, Reiniciar and Salir close the list in every branch.
 */
#include "order_screen/MenuPedido.h"
#include "shell/clsUsuario.h"

QStringList MenuPedido::Comandos(const Situacion& s, const clsUsuario& u)
{
    QStringList c = Lugares(s, u);
    // Removing the blanks shifts the later commands forward, so positions here differ from those
    // of Lugares.
    c.removeAll(QString());
    return c;
}

QStringList MenuPedido::Lugares(const Situacion& s, const clsUsuario& u)
{
    QStringList c;
    // A command the person may not use leaves its place empty.
    auto si = [&c](bool condicion, const char* caption) { c << (condicion ? QString::fromUtf8(caption) : QString()); };
    auto f = [&u](const char* funcion) { return u.FuncionActiva(QString::fromUtf8(funcion)); };
    const bool corrige = f("Eliminar Comandas Despachadas") || f("Eliminar Comandas No Despachadas");
    // There are four cases, in this order: taking products (mode 2 or 3), a stored account worth
    // more than zero, a chosen account with nothing stored, and no account at all.
    if (s.Modo == 2 || s.Modo == 3) {
        si(!s.PreferenciasAutomaticas, "Preferencias");
        if (s.IdMesa != QLatin1String("MOSTRADOR")) {
            c << QStringLiteral("Grabar");
        } else {
            si(f("Registrar Descuento"), "Descuento");
            si(f("Cerrar Cuentas"), "Pagar");
            si(corrige, "Corregir");
            si(f("Abrir Cajon Monedero"), "Monedero");
        }
    } else if (s.ValorCuenta > Dinero() && !s.IdMesa.isEmpty()) {
        // Loading and moving products is open to the table's own waiter, or to anyone while the
        // register of orders is open.
        const bool suya = u.Nombre() == s.MeseroMesa || s.RegistroComandasAbierto;
        si(suya, "Cargar Productos");
        si(suya, "Trasladar toda la mesa");
        si(suya, "Trasladar productos");
        si(f("Imprimir Pre-Cuenta"), "Imprimir Cuenta");
        si(f("Registrar Descuento"), "Descuento");
        si(f("Cerrar Cuentas"), "Pagar");
    } else if (!s.IdMesa.isEmpty()) {
        c << QStringLiteral("Grabar");
    } else {
        si(f("Registrar Domicilios"), "Domicilios");
        si(f("Cerrar Cuentas"), "Mostrador");
        si(corrige, "Corregir");
        si(f("Abrir Cajon Monedero"), "Monedero");
        si(u.EntidadActiva(QStringLiteral("Reservas")), "Reservas");
        // A return pays money back against an invoice: whoever closes accounts.
        si(f("Cerrar Cuentas"), "Devoluciones");
        c << QStringLiteral("Pendientes");
    }
    si(f("Cerrar Cuentas"), "Ultima factura");
    si(f("Consultar Facturas"), "Lista facturas");
    c << QStringLiteral("Reiniciar") << QStringLiteral("Salir");
    return c;
}

int MenuPedido::PosicionImagen(int comandos)
{
    // 12 or more commands put the pictures beside the captions (1), and 11 or fewer put them above
    // (7).
    return comandos > 11 ? 1 : 7;
}

QString MenuPedido::ClaveImagen(const QString& caption)
{
    QString k = caption;
    // Only spaces are removed: "Imprimir Cuenta" gives "ImprimirCuenta", while hyphens and other
    // characters stay.
    k.remove(QLatin1Char(' '));
    return k;
}
