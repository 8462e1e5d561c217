/*
 * Each call narrows the table code to qint16 and hands the work to a temporary DAO_Comunicaciones,
 * and the two row variants address it to Servidor.
 */
#include "data/Encolar.h"
#include "data/DAO_Comunicaciones.h"

void Encolar(Recordset& rs, int tabla, const QString& funcion)
{
    DAO_Comunicaciones().EncolarCambio(rs, qint16(tabla), funcion, DAO_Comunicaciones::Servidor);
}

void EncolarTodas(Recordset& rs, int tabla, const QString& funcion)
{
    DAO_Comunicaciones().EncolarRecordset(rs, qint16(tabla), funcion, DAO_Comunicaciones::Servidor);
}

void EncolarCorreo(int tabla, const QStringList& textos)
{
    DAO_Comunicaciones().setEmail(qint16(tabla), textos);
}
