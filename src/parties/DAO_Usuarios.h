#pragma once
#include "shell/RegistroUsuario.h"

#include <QByteArray>

// The users as people of the parties' table: creating or changing a user writes the person as a
// party (an employee) and the user's row together, in one transaction, or nothing at all.
class DAO_Usuarios {
public:
    // Creates the row (and its party) and returns its IdTercero. The new user's password is the
    // default one. A picture, when given, is stored as its file bytes.
    int CrearUsuario(RegistroUsuario& usuario, const QByteArray& imagen = {});
    // Saves the row of the record's person (by IdTercero) and its party; false when there is no row.
    bool ActualizarUsuario(const RegistroUsuario& usuario, const QByteArray& imagen = {});
};
