#include "parties/DAO_Usuarios.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "shell/Dao_Pw.h"

namespace dao_usuarios {
// The person as a party: what the user's form says over the party as loaded (a new one when
// none), so that its other roles, limit and dates stay.
RegistroTercero terceroDe(const RegistroUsuario& u, RegistroTercero t = {})
{
    t.idTercero = u.idTercero;
    t.IdDocumento = u.Documento.trimmed();
    t.Nombre = u.Nombre.trimmed().toUpper();
    t.Direccion = u.Direccion.trimmed();
    t.Telefono1 = u.Telefono.trimmed();
    t.empleado = true;
    return t;
}
}

int DAO_Usuarios::CrearUsuario(RegistroUsuario& usuario, const QByteArray& imagen)
{
    using dao_usuarios::terceroDe;
    // The person, the user row and the outbox rows are written together or not at all.
    EnTransaccion(*ConnAdmin, [&] {
        DAO_Terceros terceros;
        const RegistroTercero cargado = terceros.CargarTercero(usuario.idTercero);
        if (!cargado.Nombre.isEmpty())
            terceros.ActualizarTercero(terceroDe(usuario, cargado));
        else
            usuario.idTercero = terceros.InsertarTercero(terceroDe(usuario));
        Dao_Pw().InsertarFila(usuario, imagen);
    });
    return usuario.idTercero;
}

bool DAO_Usuarios::ActualizarUsuario(const RegistroUsuario& usuario, const QByteArray& imagen)
{
    using dao_usuarios::terceroDe;
    Dao_Pw pw;
    if (!pw.Existe(usuario.idTercero))
        return false;
    EnTransaccion(*ConnAdmin, [&] {
        DAO_Terceros terceros;
        const RegistroTercero cargado = terceros.CargarTercero(usuario.idTercero);
        if (cargado.Nombre.isEmpty())
            terceros.InsertarTercero(terceroDe(usuario));
        else
            terceros.ActualizarTercero(terceroDe(usuario, cargado));
        pw.ActualizarFila(usuario, imagen);
    });
    return true;
}
