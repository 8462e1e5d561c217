/*
 * Finds or registers the customer of a home delivery from three boxes. Elegir and ElegirRegistrado
 * remember a party; Decidir compares the boxes with it to choose between updating that party,
 * updating a plain customer of the typed name, or inserting. Aceptar checks the boxes, runs
 * Decidir, writes in one transaction and leaves the id in idCliente. Reiniciar must run before
 * each use so no earlier choice is updated by mistake.
 */
#include "parties/ClienteDomicilio.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Clientes.h"
#include "parties/DAO_Terceros.h"

namespace cliente_domicilio {

// A document a telephone may stand in for: none was ever given.
bool sinDocumento(const QString& documento)
{
    // Matches "", "   ", "0" and "No Definido" in any case; anything else counts as a real
    // document.
    const QString d = documento.trimmed();
    return d.isEmpty() || d == QLatin1String("0") || d.compare(QLatin1String("No Definido"), Qt::CaseInsensitive) == 0;
}

} // namespace cliente_domicilio

void ClienteDomicilio::Reiniciar()
{
    // The id handed back is cleared too, so the opener never reads the previous delivery's
    // customer.
    idCliente = 0;
    m_elegido = RegistroTercero();
    m_foco = Campo::Ninguno;
}

ClienteDomicilio::Datos ClienteDomicilio::Elegir(int idTercero)
{
    const RegistroTercero t = DAO_Terceros().CargarTercero(idTercero);
    // An unknown id returns empty boxes and leaves the earlier choice and idCliente untouched.
    if (t.idTercero == 0)
        return {};
    m_elegido = t;
    idCliente = t.idTercero;
    return {t.Telefono1, t.Nombre, t.Direccion.trimmed()};
}

void ClienteDomicilio::ElegirRegistrado(int idTercero)
{
    // Zero or negative means nothing chosen: an empty record, so idCliente becomes 0.
    m_elegido = idTercero > 0 ? DAO_Terceros().CargarTercero(idTercero) : RegistroTercero();
    idCliente = m_elegido.idTercero;
}

Recordset ClienteDomicilio::Preferencias(const Datos& d)
{
    return DAO_Clientes().getPreferenciasClienteRs(d.telefono, d.nombre);
}

bool ClienteDomicilio::AceptarVisible(const QString& nombre)
{
    // Words are split on single spaces with empty pieces skipped: "ANA  PEREZ" gives 2 and shows
    // the button, "ANA" gives 1.
    return nombre.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 2;
}

ClienteDomicilio::Plan ClienteDomicilio::Decidir(const Datos& d) const
{
    const QString nombre = d.nombre.trimmed().toUpper();
    // A chosen party is kept when at most one of name and telephone changed. Chosen "ANA PEREZ"
    // with telephone 300: typing telephone 301 alone still updates it; changing both falls through
    // to the name search.
    if (m_elegido.idTercero != 0) {
        const bool otroNombre = nombre.compare(m_elegido.Nombre.trimmed(), Qt::CaseInsensitive) != 0;
        const bool otroTelefono = d.telefono.trimmed() != m_elegido.Telefono1.trimmed();
        if (!(otroNombre && otroTelefono))
            return {Decision::Actualizar, m_elegido.idTercero};
    }
    // Typed by hand: only a plain customer of that name is the same person.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT idTercero FROM TERCEROS WHERE Nombre = ? AND cliente <> 0 AND proveedor = 0 AND empleado = 0 AND SOCIO = 0 "
        "AND OTRO = 0 AND NOT EXISTS (SELECT IdTercero FROM PW WHERE PW.IdTercero = TERCEROS.idTercero) ORDER BY idTercero LIMIT 1"),
                                    {nombre});
    // Several matches take the lowest idTercero; none leaves the default plan, Insertar with id 0.
    if (!rs.Eof())
        return {Decision::Actualizar, int(rs.Entero(QStringLiteral("idTercero")))};
    return {};
}

bool ClienteDomicilio::Aceptar(const Datos& d)
{
    const QString titulo = QStringLiteral("Error en los datos");
    // The first empty box in the order telephone, name, address is the one reported and focused.
    m_foco = d.telefono.trimmed().isEmpty() ? Campo::Telefono
             : d.nombre.trimmed().isEmpty() ? Campo::Nombre
             : d.direccion.trimmed().isEmpty() ? Campo::Direccion
                                               : Campo::Ninguno;
    switch (m_foco) {
    case Campo::Telefono:
        MsgInformacion(QStringLiteral("Debe escribir un numero de telefono"), titulo);
        return false;
    case Campo::Nombre:
        MsgInformacion(QStringLiteral("Debe escribir un valor de nombre"), titulo);
        return false;
    case Campo::Direccion:
        MsgInformacion(QStringLiteral("Debe escribir un valor de dirección"), titulo);
        return false;
    case Campo::Ninguno:
        break;
    }
    // Decidir queries before the transaction opens; the write itself happens inside it.
    const Plan plan = Decidir(d);
    DAO_Terceros terceros;
    int id = 0;
    EnTransaccion(*ConnAdmin, [&] {
        RegistroTercero t;
        if (plan.decision == Decision::Actualizar)
            t = terceros.CargarTercero(plan.idTercero);
        // An update whose party no longer loads has id 0 and is inserted as new.
        const bool nuevo = t.idTercero == 0;
        t.Nombre = d.nombre.trimmed().toUpper();
        t.Telefono1 = d.telefono.trimmed();
        t.Direccion = d.direccion.trimmed();
        // A delivery customer's telephone is its document, unless it already has one.
        if (nuevo || cliente_domicilio::sinDocumento(t.IdDocumento))
            t.IdDocumento = t.Telefono1;
        t.cliente = true;
        if (nuevo) {
            id = terceros.InsertarTercero(t);
        } else {
            terceros.ActualizarTercero(t);
            // Roles are written after the record so the customer flag is stored while supplier,
            // employee and other flags keep the values just loaded.
            terceros.ActualizarRolesTercero(t);
            id = t.idTercero;
        }
    });
    // Set after the transaction, to the inserted id or the updated one.
    idCliente = id;
    return true;
}
