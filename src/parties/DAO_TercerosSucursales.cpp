/*
 * Reads and writes the branches of parties in SUCYAGEN. Each branch is keyed by IdSyA, whose first
 * five characters are the municipality code from PSyAG, and by the owner's document in Tercero.
 * Registering and modifying run inside EnTransaccion and read each touched row back to queue it
 * through the local encolar, so the row and its outbox entry are written together. The
 * municipality lookup runs before the transaction and shows its refusal to the user.
 */
#include "data/DAO_Comunicaciones.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"

namespace terceros_sucursales {

// Reads the whole row back by its ID, so the queued change carries every column as stored.
void encolar(qlonglong id)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM SUCYAGEN WHERE ID = ?"), {id});
    DAO_Comunicaciones().EncolarCambio(rs, 13, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
}

} // namespace terceros_sucursales

Recordset DAO_Terceros::ListaPSyAGRs()
{
    return ConnAdmin->Query(QStringLiteral("SELECT Codigo, NombreMunicipio FROM PSyAG ORDER BY NombreMunicipio, Codigo"));
}

bool DAO_Terceros::getSucursalNombre(const RegistroSucursal& s)
{
    // Compared upper-cased here, so that "ñ" and accented letters match whatever the engine does.
    const QString nombre = s.Nombre.trimmed().toUpper();
    // Names are compared in this loop, not in SQL. Codigo is matched against the first five
    // characters of IdSyA, which is the municipality part.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM SUCYAGEN WHERE SUBSTR(IdSyA, 1, 5) = ?"), {s.Codigo});
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.Texto(QStringLiteral("Nombre")).trimmed().toUpper() == nombre)
            return true;
    return false;
}

bool DAO_Terceros::RegistrarSucursal(const RegistroTercero& t, const RegistroSucursal& s)
{
    QString codigo = s.IdSyA.trimmed();
    QString municipio;
    if (codigo.isEmpty()) {
        // When several codes share the municipality's name, the lowest one is used.
        Recordset m = ConnAdmin->Query(QStringLiteral("SELECT Codigo FROM PSyAG WHERE NombreMunicipio = ? ORDER BY Codigo LIMIT 1"),
                                       {s.NombreMunicipio.trimmed()});
        if (m.Eof()) {
            MsgInformacion(QStringLiteral("El municipio \"%1\" no está en la lista de municipios: la sucursal no se registró")
                               .arg(s.NombreMunicipio.trimmed()));
            return false;
        }
        municipio = m.Texto(QStringLiteral("Codigo"));
    }
    bool hecho = false;
    EnTransaccion(*ConnAdmin, [&] {
        if (codigo.isEmpty()) {
            // The party's next sequence in the municipality, five digits, from 00001.
            Recordset u = ConnAdmin->Query(QStringLiteral("SELECT MAX(IdSyA) AS ULTIMO FROM SUCYAGEN WHERE Tercero = ? AND SUBSTR(IdSyA, 1, 5) = ?"),
                                           {t.IdDocumento, municipio});
            // Example: a last code of 0500100003 has the tail 00003, which gives 4 and the new
            // code 0500100004. With no branch there, the tail converts to 0 and the first code is
            // 00001.
            const int siguiente = u.Texto(QStringLiteral("ULTIMO")).right(5).toInt() + 1;
            if (siguiente > 99999) {
                MsgInformacion(QStringLiteral("%1 ya tiene 99999 sucursales en %2: no se registró otra").arg(t.Nombre, s.NombreMunicipio));
                // Returning from the lambda skips both the insert and the queue, so hecho stays
                // false.
                return;
            }
            codigo = municipio + QStringLiteral("%1").arg(siguiente, 5, 10, QLatin1Char('0'));
        }
        const qlonglong id = ConnAdmin->Insert(
            QStringLiteral("INSERT INTO SUCYAGEN (idtercero, Tercero, IdSyA, Nombre, Direccion, Telefono, idCliente) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {t.idTercero, t.IdDocumento, codigo, s.Nombre, s.Direccion, s.Telefono, s.idCliente});
        terceros_sucursales::encolar(id);
        hecho = true;
    });
    return hecho;
}

bool DAO_Terceros::ModificarSucursal(const RegistroSucursal& s)
{
    try {
        EnTransaccion(*ConnAdmin, [&] {
            const Parametros clave{s.IdSyA, s.Tercero};
            // Several rows may share IdSyA and Tercero. All of them are updated, and each is
            // queued in ID order.
            ConnAdmin->comando(QStringLiteral("UPDATE SUCYAGEN SET Direccion = ?, Telefono = ?, Nombre = ? WHERE IdSyA = ? AND Tercero = ?"),
                               {s.Direccion, s.Telefono, s.Nombre, s.IdSyA, s.Tercero});
            Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT ID FROM SUCYAGEN WHERE IdSyA = ? AND Tercero = ? ORDER BY ID"), clave);
            for (; !rs.Eof(); rs.MoveNext())
                terceros_sucursales::encolar(rs.Entero(QStringLiteral("ID")));
        });
    } catch (const ErrorBD&) {
        return false;
    }
    return true;
}

RegistroSucursal DAO_Terceros::getSucursal(const QString& idSyA, const QString& documento)
{
    RegistroSucursal s;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM SUCYAGEN WHERE Tercero = ? AND IdSyA = ? ORDER BY ID LIMIT 1"),
                                    {documento, idSyA});
    // When nothing is found, the default record is returned. With duplicates, the lowest ID is
    // taken, and idCliente is not read.
    if (rs.Eof())
        return s;
    s.idTercero = int(rs.Entero(QStringLiteral("idtercero")));
    s.Nombre = rs.Texto(QStringLiteral("Nombre"));
    s.IdSyA = rs.Texto(QStringLiteral("IdSyA"));
    s.Tercero = rs.Texto(QStringLiteral("Tercero"));
    s.Direccion = rs.Texto(QStringLiteral("Direccion"));
    s.Telefono = rs.Texto(QStringLiteral("Telefono"));
    return s;
}
