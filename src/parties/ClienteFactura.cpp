/*
 * Backs the dialog that picks or types an invoice's third party. Iniciar clears the earlier party,
 * Elegir loads one by id into m_tercero, the branch calls read and extend its branch list, and
 * Aceptar copies the boxes onto m_tercero and writes it with the role chosen in rol. The public
 * fields are the results the opener reads after Aceptar or Cancelar.
 */
#include "parties/ClienteFactura.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"

void ClienteFactura::Iniciar()
{
    // The record, the id and the branch choice are cleared; rol, Cerrado and Direccion keep their
    // values.
    m_tercero = RegistroTercero();
    idTercero = 0;
    NombreCliente.clear();
    Telefono.clear();
    CodSucursal.clear();
}

bool ClienteFactura::Elegir(int id)
{
    const RegistroTercero t = DAO_Terceros().CargarTercero(id);
    // The check is on the name, not the id. On false the previous party stays shown.
    if (t.Nombre.isEmpty())
        return false;
    m_tercero = t;
    idTercero = t.idTercero;
    return true;
}

QVector<RegistroSucursal> ClienteFactura::Sucursales() const
{
    QVector<RegistroSucursal> r;
    // Returns a copy holding only the branches whose trimmed name is not empty.
    for (const RegistroSucursal& s : m_tercero.Sucursales)
        if (!s.Nombre.trimmed().isEmpty())
            r.append(s);
    return r;
}

bool ClienteFactura::GrabarSucursal(const QString& nombre, const QString& direccion, const QString& municipio,
                                    const QString& codigoMunicipio, const QString& telefono)
{
    // A branch can only be added to a party already loaded.
    if (m_tercero.idTercero == 0)
        return false;
    RegistroSucursal s;
    s.Nombre = nombre;
    s.Telefono = telefono;
    s.Direccion = direccion;
    s.NombreMunicipio = municipio;
    s.Codigo = codigoMunicipio;
    // A town typed rather than picked: its code by name, so the name check looks in the right town.
    if (s.Codigo.isEmpty() && !municipio.trimmed().isEmpty()) {
        // Several towns of that name take the lowest code; no match leaves the code empty.
        Recordset m = ConnAdmin->Query(QStringLiteral("SELECT Codigo FROM PSyAG WHERE NombreMunicipio = ? ORDER BY Codigo LIMIT 1"),
                                       {municipio.trimmed()});
        if (!m.Eof())
            s.Codigo = m.Texto(QStringLiteral("Codigo"));
    }
    DAO_Terceros dao;
    // A true answer means the name is already taken, so nothing is written.
    if (dao.getSucursalNombre(s)) {
        MsgInformacion(QStringLiteral("El Nombre de esa sucursal ya esta registrado"), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    // The branch and the SyA flag go in together; the party is reloaded inside so the update
    // starts from the stored record, not from m_tercero.
    const bool hecho = EnTransaccion(*ConnAdmin, [&] {
        if (!dao.RegistrarSucursal(m_tercero, s))
            return false;
        RegistroTercero t = dao.CargarTercero(m_tercero.idTercero);
        t.SyA = true;
        dao.ActualizarTercero(t);
        return true;
    });
    if (hecho)
        m_tercero = dao.CargarTercero(m_tercero.idTercero);
    return hecho;
}

ClienteFactura::Campo ClienteFactura::Aceptar(const QString& documento, const QString& nombre, const QString& direccion,
                                              const QString& ciudad, const QString& telefono)
{
    if (documento.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un numero de documento"), ajustes().identidad.NombreEstablecimiento);
        return Campo::Documento;
    }
    if (nombre.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un nombre"), ajustes().identidad.NombreEstablecimiento);
        return Campo::Nombre;
    }
    // The branch is only demanded when listed branches exist, none is chosen and the party works
    // with branches.
    if (!Sucursales().isEmpty() && CodSucursal.isEmpty() && m_tercero.SyA) {
        MsgInformacion(QStringLiteral("Debe seleccionar un codigo de sucursal o Agencia"));
        return Campo::Sucursal;
    }
    m_tercero.Direccion = direccion;
    m_tercero.IdDocumento = documento.trimmed();
    // The record's id follows the public field, so a party chosen and then Iniciar'd is inserted
    // as new.
    m_tercero.idTercero = idTercero;
    m_tercero.Nombre = nombre.trimmed();
    m_tercero.Ciudad = ciudad;
    m_tercero.Telefono1 = telefono;
    (rol == Rol::Proveedor ? m_tercero.proveedor : m_tercero.cliente) = true;
    EnTransaccion(*ConnAdmin, [&] {
        DAO_Terceros dao;
        if (idTercero != 0) {
            dao.ActualizarTercero(m_tercero);
        } else {
            idTercero = dao.InsertarTercero(m_tercero);
            m_tercero.idTercero = idTercero;
        }
        // Runs for both paths, so the role set above is stored on an insert as well as an update.
        dao.ActualizarRolesTercero(m_tercero);
    });
    // The name box as typed, blanks included, not the trimmed name stored.
    NombreCliente = nombre;
    Telefono = m_tercero.Telefono1;
    Direccion = m_tercero.Direccion;
    Cerrado = 1;
    return Campo::Ninguno;
}

void ClienteFactura::Cancelar()
{
    // Only the name, telephone and id are cleared; Direccion and CodSucursal keep their values.
    Cerrado = 2;
    NombreCliente.clear();
    Telefono.clear();
    idTercero = 0;
}
