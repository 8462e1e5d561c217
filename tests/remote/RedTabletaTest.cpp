/*
 * Checks which address RedTableta::DireccionTabletas offers to the tablets from a list of
 * interfaces: the first IPv4 address of the first active interface that is not the loopback, with
 * port 8080, or the text "Sin conexión de red" when there is none.
 */
#include "Impresion.h"
#include "remote/RedTableta.h"

#include <gtest/gtest.h>

namespace {

// Builds one interface with its addresses in the order given, so a case can put an IPv6 address
// before the IPv4 one that must be picked.
RedTableta::Interfaz interfaz(bool activa, bool bucle, const QStringList& direcciones)
{
    RedTableta::Interfaz i;
    i.activa = activa;
    i.bucle = bucle;
    for (const QString& d : direcciones)
        i.direcciones << QHostAddress(d);
    return i;
}

TEST(RedTableta, TheFirstIpv4OfAnActiveInterfaceOtherThanTheLoopback)
{
    using I = QList<RedTableta::Interfaz>;
    struct {
        const char* nombre;
        I interfaces;
        QString direccion;
    } casos[] = {
        {"one card", I{interfaz(true, true, {"127.0.0.1"}), interfaz(true, false, {"fe80::1", "192.168.1.20"})},
         QStringLiteral("192.168.1.20:8080")},
        {"first active wins", I{interfaz(false, false, {"10.0.0.5"}), interfaz(true, false, {"192.168.1.20"}), interfaz(true, false, {"172.16.0.2"})},
         QStringLiteral("192.168.1.20:8080")},
        {"IPv6 only", I{interfaz(true, false, {"2001:db8::5"})}, QStringLiteral("Sin conexión de red")},
        {"loopback only", I{interfaz(true, true, {"127.0.0.1"})}, QStringLiteral("Sin conexión de red")},
        {"nothing", I{}, QStringLiteral("Sin conexión de red")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RedTableta::DireccionTabletas(c.interfaces), c.direccion) << c.nombre;
}

} // namespace
