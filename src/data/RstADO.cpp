/*
 * Helpers over Recordset: a test for no current row, a close that also detaches the caller's
 * variable from the shared cursor, and storing a file's bytes in a column of the first row of an
 * updatable query.
 */
#include "data/RstADO.h"
#include "data/clsConnAdmin.h"

#include <QFile>

bool RsVacio(const Recordset& rs)
{
    return rs.Eof() || rs.Bof();
}

void CerrarRs(Recordset& rs)
{
    rs.Close();
    // Assigning a fresh Recordset drops this variable's share of the data; any other copies stay
    // closed.
    rs = Recordset();
}

void GuardarBytesCampo(const QString& sSql, const QString& columna, const QByteArray& bytes)
{
    Recordset rs = ConnAdmin->QueryUpdate(sSql);
    if (RsVacio(rs))
        throw ErrorBD(3021, QStringLiteral("No hay un registro donde guardar el archivo"));
    rs.MoveFirst();
    rs.setField(columna, bytes);
    rs.Update();
    CerrarRs(rs);
}

bool GuardarArchivoCampo(const QString& sSql, const QString& columna, const QString& ruta)
{
    if (ruta.isEmpty())
        return true;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorBD(-1, QStringLiteral("No se pudo leer el archivo %1: %2").arg(ruta, f.errorString()));
    const QByteArray bytes = f.readAll();
    // If a read error occurs after the file has opened, nothing is stored and the call raises.
    if (f.error() != QFileDevice::NoError)
        throw ErrorBD(-1, QStringLiteral("No se pudo leer el archivo %1: %2").arg(ruta, f.errorString()));
    GuardarBytesCampo(sSql, columna, bytes);
    return true;
}
