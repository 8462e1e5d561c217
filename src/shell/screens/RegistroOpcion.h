#pragma once
#include <QString>
#include <QWidget>
#include <functional>

// The screens the main menu opens, by caption. Each screen registers itself in its own file:
//
//   static const RegistroOpcion opcionFrmAcceso(QStringLiteral("Usuarios"), [] { return new FrmAcceso; });
//
// The menu shows a screen modeless and keeps one instance of it while it is open.
struct RegistroOpcion {
    using Fabrica = std::function<QWidget*()>;
    RegistroOpcion(const QString& caption, Fabrica fabrica);
};

namespace Opciones {
bool Registrada(const QString& caption);
// Shows the screen of the caption (creating it when none is open) and brings it to the front;
// nullptr when no screen is registered for it.
QWidget* Abrir(const QString& caption);
// The open instance of the caption's screen, if any.
QWidget* Abierta(const QString& caption);
}
