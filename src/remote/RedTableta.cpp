/*
 * Finds the address the tablets should use. InterfacesEquipo copies each interface's up, running
 * and loopback flags together with all its addresses. PrimeraIpv4 picks the first suitable IPv4
 * address from that list, and DireccionTabletas adds the port or returns a fixed message.
 */
#include "remote/RedTableta.h"

#include <QNetworkInterface>

QList<RedTableta::Interfaz> RedTableta::InterfacesEquipo()
{
    QList<Interfaz> r;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        Interfaz x;
        // Both flags are required, so an interface that is up but not running is skipped by
        // PrimeraIpv4.
        x.activa = i.flags().testFlag(QNetworkInterface::IsUp) && i.flags().testFlag(QNetworkInterface::IsRunning);
        x.bucle = i.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& e : i.addressEntries())
            x.direcciones << e.ip();
        r << x;
    }
    return r;
}

QString RedTableta::PrimeraIpv4(const QList<Interfaz>& interfaces)
{
    for (const Interfaz& i : interfaces) {
        // A loopback or inactive interface is skipped whole; the isLoopback test below still drops
        // a loopback address listed on another interface.
        if (!i.activa || i.bucle)
            continue;
        for (const QHostAddress& a : i.direcciones)
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
                return a.toString();
    }
    return {};
}

QString RedTableta::DireccionTabletas(const QList<Interfaz>& interfaces)
{
    const QString ip = PrimeraIpv4(interfaces);
    return ip.isEmpty() ? QStringLiteral("Sin conexión de red") : ip + u':' + QString::number(Puerto);
}
