/*
 * Resolves the supplier of a purchase invoice in three ways: a party picked from the list, a typed
 * name, or a typed document. Each function fills the caller's RegistroTercero and returns a Paso
 * telling the window what stage comes next. When the person agrees, an existing party is turned
 * into a supplier through DAO_Terceros::ActualizarRolesTercero, or a new supplier is inserted.
 * PorDocumento reads the name typed earlier, so the window calls it after PorNombre has returned
 * Documento.
 */
#include "purchases/ProveedorCompra.h"
#include "data/Interlocutor.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_Terceros.h"
#include "shell/clsUsuario.h"

#include <QDate>

ProveedorCompra::Paso ProveedorCompra::PorLista(int idTercero, RegistroTercero& t)
{
    t = DAO_Terceros().CargarTercero(idTercero);
    // A loaded party with a blank name counts as not found: the window stays as it is.
    return t.Nombre.trimmed().isEmpty() ? Paso::Sigue : Paso::Elegido;
}

ProveedorCompra::Paso ProveedorCompra::PorNombre(const QString& nombre, RegistroTercero& t)
{
    // A blank name, or a user without "Registrar Proveedores", changes nothing, so the document
    // box is never offered to such a user.
    if (nombre.trimmed().isEmpty() || !UsuarioActual().FuncionActiva(QStringLiteral("Registrar Proveedores")))
        return Paso::Sigue;
    DAO_Terceros terceros;
    t = terceros.IdTerceroPorNombre(nombre.trimmed());
    // No party under that name: the window goes on to ask for the document.
    if (t.Nombre.trimmed().isEmpty())
        return Paso::Documento;
    // Answering no leaves t holding the party found, but Sigue tells the window to ignore it.
    if (!MsgPregunta(QStringLiteral("El proveedor existe como un tercero, ¿Desea convertirlo en proveedor?"), ajustes().identidad.NombreEstablecimiento))
        return Paso::Sigue;
    t.proveedor = true;
    terceros.ActualizarRolesTercero(t);
    return Paso::Elegido;
}

ProveedorCompra::Paso ProveedorCompra::PorDocumento(const QString& documento, const QString& nombre, RegistroTercero& t)
{
    const QString doc = documento.trimmed();
    // The trimmed document must pass RangoValido before the register is searched.
    if (!RangoValido(doc)) {
        MsgInformacion(QStringLiteral("El numero de documento no es valido"), ajustes().identidad.NombreEstablecimiento);
        return Paso::Invalido;
    }
    DAO_Terceros terceros;
    t = terceros.IdTerceroPorDocumento(doc);
    // An id above 0 means the document already belongs to a party. Either way the person is asked,
    // and a no restarts the whole window.
    if (t.idTercero > 0) {
        const QString pregunta = t.proveedor
            ? QStringLiteral("El documento esta registrado otro proveedor ¿Desa modificar la información?")
            : QStringLiteral("El documento esta registrado como un tercero que no es proveedor ¿Desa marcarlo como proveedor?");
        if (!MsgPregunta(pregunta, ajustes().identidad.NombreEstablecimiento))
            return Paso::Reiniciar;
        // The new name reaches the register when the invoice is saved.
        if (!nombre.trimmed().isEmpty())
            t.Nombre = nombre.trimmed();
        t.proveedor = true;
        terceros.ActualizarRolesTercero(t);
        return Paso::Elegido;
    }
    if (!MsgPregunta(QStringLiteral("El proveedor no esta registrado, ¿Desea Registrarlo?"), ajustes().identidad.NombreEstablecimiento))
        return Paso::Reiniciar;
    RegistroTercero nuevo;
    nuevo.IdDocumento = doc;
    nuevo.Nombre = nombre.trimmed();
    // Every descriptive field of the new party is set to "No Definido", leaving only the document
    // and name taken from the window.
    const QString nd = QStringLiteral("No Definido");
    for (QString* c : {&nuevo.representante, &nuevo.TipoDocumento, &nuevo.Persona, &nuevo.regimen, &nuevo.Direccion, &nuevo.Ciudad,
                       &nuevo.Telefono1, &nuevo.Telefono2, &nuevo.Mail, &nuevo.Comentarios})
        *c = nd;
    nuevo.FIngreso = QDate::currentDate();
    nuevo.proveedor = true;
    // t is reloaded from the register by the id InsertarTercero returns, so the caller works with
    // the party as stored.
    t = terceros.CargarTercero(terceros.InsertarTercero(nuevo));
    return Paso::Elegido;
}

QString ProveedorCompra::Rotulo(const RegistroTercero& t)
{
    return t.Nombre + QStringLiteral("\r\n") + t.IdDocumento;
}
