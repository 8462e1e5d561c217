#pragma once
#include "shell/RegistroUsuario.h"

#include <QByteArray>
#include <QString>

// What the staff registration dialog does with its boxes, without the dialog: register a new
// person, save a change, reset the password and delete, each checked first and told truly.
namespace DatosUsuario {
struct Formulario {
    QString cedula, nombre, telefono, direccion;
    QString acceso, labor, codigo, nick, base, fecha;
};
// The box that a refusal sends the focus to.
enum class Campo { Ninguno, Nombre, Cedula, Nick, Codigo };
struct Resultado {
    bool ok = false;
    Campo foco = Campo::Ninguno;
};

// Registers a new person with the default password. Tells the person the outcome.
Resultado RegistrarUsuario(const Formulario& f, const QByteArray& imagen);
// Saves the person loaded in the dialog (by key). Tells the person the outcome.
Resultado ModificarUsuario(int idTercero, const Formulario& f, const QByteArray& imagen);
// Sets the default password again and says whether it was done.
bool InicializarClave(int idTercero);
// Asks, then deletes the person loaded in the dialog (never the one the code box names).
bool Eliminar(int idTercero);
// The record shown for a person: its row, the empty record when none.
RegistroUsuario Cargar(int idTercero);
}
