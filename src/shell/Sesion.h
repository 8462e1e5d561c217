#pragma once
#include "shell/MenuPrincipal.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <optional>

// What a typed log-in text led to.
enum class ResultadoIngreso {
    NadaAun,          // no one (yet): typing goes on, no message
    ClaveInsegura,    // the user must change the password, then the program ends
    ClaveAdicional,   // a master user must type the code of the clock
    Ingresado,        // the session may start
};

// The session rules of the log-in screen, without the screen.
namespace Sesion {
// Tries the typed text (only past 6 characters). UsuarioActual becomes whoever it names, the
// empty user when nobody.
ResultadoIngreso Intentar(const QString& texto, bool claveAdicional);

// The additional code of master users: the clock's minutes followed by its hour, "mmHH"
// (at 14:07 it is "0714"). The minute just gone is still accepted.
QString CodigoAdicional(const QTime& hora);
// Checks the answer to " Ingrese el Password " (nothing when the box was cancelled) and tells
// the person why it fails.
bool ValidarClaveAdicional(const std::optional<QString>& respuesta, const QTime& ahora = QTime::currentTime());

// What starting a session outside "TERMINAL" mode gives the screen: the menu and the date
// warnings. In "TERMINAL" mode only abrirPedido is set.
struct Inicio {
    bool abrirPedido = false;
    MenuUsuario menu;
};
// Builds the menu, records the clock-in and sets the tax regime of the session.
Inicio IniciarSesion(const QString& modoTerminal);
// Nobody is signed in any more.
void CerrarSesion();

// The working-date warnings against the PC's date.
QStringList Fechando(const QDate& hoy, const QDate& fechaTrabajo, bool servidorUnoUno, bool servidorUnoMuchos);
// The regime of a session: "Simplificado" for the user named "CAJERO", else the setting.
QString RegimenSesion(const QString& nombreUsuario, const QString& regimenConfigurado);
}
