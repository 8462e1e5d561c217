/*
 * Checks the staff dialog's boxes and turns them into calls on Dao_Pw and DAO_Usuarios, showing a
 * message for every outcome. Refusals go through rechazo, which names the box to focus, and saves
 * go through guardado, which confirms or shows the database error. Before writing, registering and
 * modifying both check that the code is free and would not make the log-in password ambiguous.
 */
#include "parties/DatosUsuario.h"
#include "data/Dinero.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "parties/DAO_Terceros.h"
#include "parties/DAO_Usuarios.h"
#include "shell/Dao_Pw.h"
#include "shell/ReglasClave.h"

namespace datos_usuario {
const QString TituloRegistro = QStringLiteral("Registro de Informacion");
const QString TituloError = QStringLiteral("Error en los Datos");
const QString CodigoNoValido = QStringLiteral("codigo para el registro no valido");

// Shows the message and returns a failure that tells the dialog which box to focus.
DatosUsuario::Resultado rechazo(const QString& texto, const QString& titulo, DatosUsuario::Campo foco)
{
    MsgInformacion(texto, titulo);
    return {false, foco};
}

// The code of the box, when it is a whole number above 0.
int codigoDe(const QString& texto)
{
    // Examples: " 12 " gives 12, while "0", "-3", "1a" and an empty box give 0, which callers
    // treat as invalid.
    bool ok = false;
    const int c = texto.trimmed().toInt(&ok);
    return ok && c > 0 ? c : 0;
}

RegistroUsuario registro(const DatosUsuario::Formulario& f, int idTercero, int codigo)
{
    // Every text is trimmed except the date. The base, the password and the place are left for the
    // caller to set.
    RegistroUsuario r;
    r.idTercero = idTercero;
    r.Nombre = f.nombre.trimmed();
    r.Documento = f.cedula.trimmed();
    r.nick = f.nick.trimmed();
    r.Direccion = f.direccion.trimmed();
    r.Telefono = f.telefono.trimmed();
    r.IdEmpleado = codigo;
    r.labor = f.labor.trimmed();
    r.acceso = f.acceso.trimmed();
    r.Fecha = f.fecha;
    return r;
}

bool guardado(bool ok, const QString& detalle = {})
{
    if (ok)
        MsgAviso(QStringLiteral("Datos Correctamente Almacenados"), QStringLiteral("Confirmacion de Registro"));
    else
        MsgInformacion(detalle.isEmpty() ? QStringLiteral("Error en el registro") : QStringLiteral("Error en el registro\n") + detalle, TituloError);
    return ok;
}
}

DatosUsuario::Resultado DatosUsuario::RegistrarUsuario(const Formulario& f, const QByteArray& imagen)
{
    using namespace datos_usuario;
    // The checks run in this order, and the first one that fails decides which box gets the focus.
    if (f.nombre.trimmed().isEmpty())
        return rechazo(QStringLiteral("Es necesario especificar un Nombre"), TituloRegistro, Campo::Nombre);
    if (f.cedula.trimmed().isEmpty())
        return rechazo(QStringLiteral("Es necesario especificar un Numero de Identificación"), TituloRegistro, Campo::Cedula);
    if (f.nick.trimmed().isEmpty())
        return rechazo(QStringLiteral("Es necesario especificar un Nombre"), TituloRegistro, Campo::Nick);
    Dao_Pw pw;
    // The new user has no id yet, so 0 is passed as the person. The default password is checked
    // because it is the one the row will start with.
    const int codigo = codigoDe(f.codigo);
    // A code held by anyone, or one whose first log-in text could be taken for someone else's.
    if (codigo == 0 || !pw.ValidaIdEmpleado(0, codigo)
        || pw.ClaveAmbigua(0, codigo, ClavePorDefecto))
        return rechazo(CodigoNoValido, TituloError, Campo::Codigo);

    const RegistroTercero tercero = DAO_Terceros().IdTerceroPorDocumento(f.cedula.trimmed());
    // An existing party with that document is reused, and its id is passed so that CrearUsuario
    // updates it. Only a party that already has a user row is refused.
    if (tercero.idTercero > 0 && pw.getPw(tercero.idTercero).idTercero > 0)
        return rechazo(QStringLiteral("Esa persona ya está registrada como usuario"), TituloError, Campo::Cedula);

    RegistroUsuario r = registro(f, tercero.idTercero, codigo);
    const auto base = NumeroDeTexto(f.base);
    // The base is rounded half to even by Dinero, and a box that is not a number gives 0.
    r.base = base ? Dinero::DeValor(*base, 0, Dinero::Redondeo::MitadPar).Valor() : 0;
    try {
        // CrearUsuario returns the party id, so any value above 0 counts as saved.
        return {guardado(DAO_Usuarios().CrearUsuario(r, imagen) > 0), Campo::Ninguno};
    } catch (const ErrorBD& e) {
        return {guardado(false, e.Descripcion()), Campo::Ninguno};
    }
}

DatosUsuario::Resultado DatosUsuario::ModificarUsuario(int idTercero, const Formulario& f, const QByteArray& imagen)
{
    using namespace datos_usuario;
    Dao_Pw pw;
    const int codigo = codigoDe(f.codigo);
    // The ambiguity check compares the current password, not the default one, because modifying
    // keeps it.
    const RegistroUsuario actual = pw.getPw(idTercero);
    // A changed code or profile must not make this person's log-in text look like another's.
    if (codigo == 0 || !pw.ValidaIdEmpleado(idTercero, codigo)
        || pw.ClaveAmbigua(idTercero, codigo, actual.pw))
        return rechazo(CodigoNoValido, TituloError, Campo::Codigo);

    RegistroUsuario r = registro(f, idTercero, codigo);
    r.lugar = QStringLiteral("Pelmar Soporte Técnico");
    // Here the base is kept as parsed, without the rounding that registration applies.
    r.base = NumeroDeTexto(f.base).value_or(0);
    try {
        return {guardado(DAO_Usuarios().ActualizarUsuario(r, imagen)), Campo::Ninguno};
    } catch (const ErrorBD& e) {
        return {guardado(false, e.Descripcion()), Campo::Ninguno};
    }
}

bool DatosUsuario::InicializarClave(int idTercero)
{
    Dao_Pw pw;
    const RegistroUsuario r = pw.getPw(idTercero);
    bool ok = false;
    // The reset is tried only for a registered user whose code would not make the default password
    // ambiguous. The messages below tell these two refusals apart.
    if (r.idTercero > 0 && !pw.ClaveAmbigua(idTercero, r.IdEmpleado, ClavePorDefecto))
        ok = pw.InicializarClave(idTercero);
    if (ok)
        MsgAviso(QStringLiteral("Clave inicializada '5790'"));
    else if (r.idTercero > 0)
        MsgInformacion(QStringLiteral("No se pudo inicializar la clave: con su código se confundiría con la de otro usuario"));
    else
        MsgInformacion(QStringLiteral("No se pudo inicializar la clave: el usuario no está registrado"));
    return ok;
}

bool DatosUsuario::Eliminar(int idTercero)
{
    // A negative answer returns false and deletes nothing.
    if (!MsgPregunta(QStringLiteral("¿Esta seguro que desea elimiar el registro?")))
        return false;
    return Dao_Pw().Eliminar(idTercero);
}

RegistroUsuario DatosUsuario::Cargar(int idTercero)
{
    return Dao_Pw().getPw(idTercero);
}
