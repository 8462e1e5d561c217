/*
 * Reads the staff messages kept in MENSAJE and deletes its priority -2 rows, holding no state
 * between calls. The table and its DESTINO index are registered with the schema registry.
 */
#include "data/DAO_Mensaje.h"
#include "data/Esquema.h"
#include "data/RstADO.h"
#include "data/clsConnAdmin.h"

// Written by the synchroniser; the columns beyond these are its own.
static const RegistroEsquema registroMensajes(QStringLiteral("mensajes"), 12, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE MENSAJE (Id {ID}, DESTINO {TEXTO}, mensaje {TEXTO}, PRIORIDAD {ENTERO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX MENSAJE_DESTINO ON MENSAJE (DESTINO)"));
    },
});

QString DAO_Mensaje::getMensaje(const QString& nick)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT mensaje FROM MENSAJE WHERE DESTINO = ? ORDER BY Id"), {nick});
    QString texto;
    // Each row read is put in front of the text so far, so ids 1 then 2 give "m2 / m1 / ".
    for (; !rs.Eof(); rs.MoveNext())
        texto = rs.Texto(QStringLiteral("mensaje")) + QStringLiteral(" / ") + texto;
    CerrarRs(rs);
    return texto;
}

void DAO_Mensaje::LimpiarListaServidor()
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM MENSAJE WHERE PRIORIDAD = -2"));
}
