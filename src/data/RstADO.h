#pragma once
#include "data/Recordset.h"

// True when the recordset has no current row (empty, or moved past its end).
bool RsVacio(const Recordset& rs);
// Closes the recordset and leaves the reference empty; never raises.
void CerrarRs(Recordset& rs);

// Stores the bytes of a file in a column of the first row of an updatable query (a statement
// or a table name). An empty path stores nothing. Returns true; a statement that fails, an
// empty result or a file that cannot be read raises ErrorBD.
bool GuardarArchivoCampo(const QString& sSql, const QString& columna, const QString& ruta);
// The same with the bytes at hand.
void GuardarBytesCampo(const QString& sSql, const QString& columna, const QByteArray& bytes);
