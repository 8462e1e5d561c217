#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// The screens the program opens by caption: the main menu's options and the screens other
// screens reach (the cash panel's cells, buttons of other forms). Each subsystem's screens folder
// registers its own once, at start-up, from the program's one list of registrations:
//
//   Opciones::Registrar(QStringLiteral("Usuarios"), [] { return new FrmAcceso; });
//
// A screen opens modeless and keeps one instance while it is open.
namespace Opciones {
using Fabrica = std::function<QWidget*()>;
// Registering a caption twice stops the program with its name.
void Registrar(const QString& caption, Fabrica fabrica);
bool Registrada(const QString& caption);
// Every registered caption, sorted.
QStringList Registradas();
// Whether the signed-in user may open the caption's screen: a caption of the main menu needs the
// right that puts it in the user's menu, whatever path asks for it; the others need none.
bool Permitida(const QString& caption);
// Shows the screen of the caption (creating it when none is open) and brings it to the front.
// A user without the right is told so and gets nullptr; a caption nobody registered is a
// mistake of the program and stops it.
QWidget* Abrir(const QString& caption);
// The open instance of the caption's screen, if any.
QWidget* Abierta(const QString& caption);

// A factory for a screen shown over its opener: nothing else is touched until it closes.
template <class Pantalla>
QWidget* Modal()
{
    auto* w = new Pantalla;
    w->setWindowModality(Qt::ApplicationModal);
    return w;
}
}
