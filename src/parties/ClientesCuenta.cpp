/*
 * Handles the customer chosen or typed for a bill's account and for a credit sale. Both classes
 * share the helpers below: mostrar turns a loaded party into box texts, faltante checks document
 * then name, and guardar stores the record as a customer inside one transaction. Each class keeps
 * the loaded record in m_registro so Aceptar updates a chosen party from its stored values and
 * inserts a typed one.
 */
#include "parties/ClientesCuenta.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"

namespace clientes_cuenta {

// A chosen party as the boxes show it; nullopt when it has no name (the choice is ignored).
std::optional<DatosClienteCuenta> mostrar(const RegistroTercero& t)
{
    // A blank name rejects the choice; the caller keeps its previous party.
    if (t.Nombre.trimmed().isEmpty())
        return std::nullopt;
    const QString dos = QStringLiteral("  ");
    // Two blanks are appended after the document and the name only, the other fields pass as
    // stored, address trimmed.
    return DatosClienteCuenta{t.IdDocumento + dos, t.Nombre + dos, t.Telefono1, t.Telefono2, t.Direccion.trimmed(), t.Mail, t.Comentarios,
                              t.FNacimiento};
}

// The two required boxes, in their order; the person is told which one is missing.
CampoCliente faltante(const DatosClienteCuenta& d)
{
    // Document is checked first, so with both empty only the document is reported.
    if (d.documento.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un numero de documento"));
        return CampoCliente::Documento;
    }
    if (d.nombre.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un nombre"));
        return CampoCliente::Nombre;
    }
    return CampoCliente::Ninguno;
}

// Stores the record as a customer: updated when it has an id, inserted otherwise; its id.
int guardar(RegistroTercero& t)
{
    DAO_Terceros terceros;
    // Set before the transaction so the flag is carried by the insert and by the update alike.
    t.cliente = true;
    EnTransaccion(*ConnAdmin, [&] {
        if (t.idTercero != 0) {
            terceros.ActualizarTercero(t);
            terceros.ActualizarRolesTercero(t);
        } else {
            // The new id is written back into the record the caller passed.
            t.idTercero = terceros.InsertarTercero(t);
        }
    });
    return t.idTercero;
}

} // namespace clientes_cuenta

std::optional<DatosClienteCuenta> AsignacionCliente::Elegir(int id)
{
    const RegistroTercero t = DAO_Terceros().CargarTercero(id);
    const auto d = clientes_cuenta::mostrar(t);
    // Only a party with a name replaces the record and the id.
    if (d) {
        m_registro = t;
        idTercero = t.idTercero;
    }
    return d;
}

Recordset AsignacionCliente::Consumo() const
{
    return DAO_Terceros().getConsumoClienteRs(idTercero);
}

QString AsignacionCliente::Facturado() const
{
    // The billed amount is formatted with no decimals.
    return FormatoDecimales(DAO_Terceros().getTotalFacturadoCliente(idTercero).Valor(), 0);
}

QString AsignacionCliente::Visitas() const
{
    return FormatoDecimales(DAO_Terceros().getTotalVisitasCliente(idTercero), 0);
}

void AsignacionCliente::ReiniciarConsumo()
{
    // With no customer chosen nothing is reset and no message is shown.
    if (idTercero == 0)
        return;
    DAO_Terceros().setReiniciarConsumoCliente(idTercero);
    MsgExito(QStringLiteral("Proceso de reinicio terminado"));
}

bool AsignacionCliente::Aceptar(const DatosClienteCuenta& d)
{
    m_foco = clientes_cuenta::faltante(d);
    if (m_foco != CampoCliente::Ninguno)
        return false;
    // A chosen party starts from its stored record, so fields the boxes do not set, the address
    // among them, keep their stored values; a typed one starts empty.
    RegistroTercero t = idTercero != 0 ? m_registro : RegistroTercero();
    t.idTercero = idTercero;
    t.Mail = d.mail;
    t.IdDocumento = d.documento.trimmed();
    // The stored name is trimmed and upper case; NombreCliente below keeps the box as typed.
    t.Nombre = d.nombre.trimmed().toUpper();
    t.Telefono1 = d.telefono;
    t.Comentarios = d.profesion;
    t.Telefono2 = d.movil;
    t.FNacimiento = d.nacimiento;
    // Replaced by the new id after an insert, so a later Aceptar updates the same party.
    idTercero = clientes_cuenta::guardar(t);
    m_registro = t;
    NombreCliente = d.nombre;
    Telefono = t.Telefono1;
    Email = t.Mail;
    Cerrado = 1;
    return true;
}

void AsignacionCliente::Cancelar()
{
    Cerrado = 2;
    NombreCliente.clear();
    Telefono.clear();
    idTercero = 0;
}

std::optional<DatosClienteCuenta> ClienteCredito::Elegir(int id)
{
    const RegistroTercero t = DAO_Terceros().CargarTercero(id);
    const auto d = clientes_cuenta::mostrar(t);
    if (d) {
        m_registro = t;
        idTercero = t.idTercero;
    }
    return d;
}

bool ClienteCredito::Aceptar(const DatosClienteCuenta& d, const QString& medioPago, const QDate& fecha)
{
    m_foco = clientes_cuenta::faltante(d);
    if (m_foco != CampoCliente::Ninguno)
        return false;
    RegistroTercero t;
    if (idTercero != 0) {
        // The document of a party chosen stays as stored.
        t = m_registro;
    } else {
        // Only a new party takes its document from the box.
        t.IdDocumento = d.documento.trimmed();
    }
    t.Direccion = d.direccion;
    t.Nombre = d.nombre.trimmed().toUpper();
    t.Telefono1 = d.telefono;
    // The customer flag is added by guardar; a chosen party keeps its other roles.
    idTercero = clientes_cuenta::guardar(t);
    m_registro = t;
    NombreCliente = d.nombre;
    Telefono = t.Telefono1;
    especie = medioPago;
    // An invalid date gives an empty text, not an empty date string in another format.
    fechaPago = fecha.isValid() ? fecha.toString(Qt::ISODate) : QString();
    return true;
}

void ClienteCredito::Cancelar()
{
    // Only the id is cleared; the name, telephone and payment fields keep what was last set.
    idTercero = 0;
}
