/*
 * Holds the weak-password rule shared by log-in and password change, and builds the keypad text:
 * employee code followed by password.
 */
#include "shell/ReglasClave.h"

bool ClaveInsegura(const QString& clave)
{
    if (clave.size() < 3)
        return true;
    for (int n = 1; n <= ClavePorDefecto.size(); ++n)
        if (clave.endsWith(ClavePorDefecto.left(n)))
            return true;
    return false;
}

QString TextoIngreso(int idEmpleado, const QString& clave)
{
    return QString::number(idEmpleado) + clave;
}
