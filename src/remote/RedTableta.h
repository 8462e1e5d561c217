#pragma once
#include <QHostAddress>
#include <QList>
#include <QString>

// What the tablets need to reach the local web server that serves them: this computer's local
// address and the port 8080.
namespace RedTableta {

constexpr int Puerto = 8080;

struct Interfaz {
    bool activa = false;     // up and running
    bool bucle = false;      // the loopback
    QList<QHostAddress> direcciones;
};

// The computer's network interfaces, in the order the system lists them.
QList<Interfaz> InterfacesEquipo();
// The first IPv4 address of an active interface other than the loopback; "" when none.
QString PrimeraIpv4(const QList<Interfaz>& interfaces);
// That address and ":8080", or "Sin conexión de red".
QString DireccionTabletas(const QList<Interfaz>& interfaces = InterfacesEquipo());

}
