#pragma once
#include "data/Recordset.h"
#include <QString>

// Outbox entries for the central server (through DAO_Comunicaciones), function "A" (added or
// changed) or "E" (deleted).
// Table codes of the rows this store and its neighbours queue.
namespace CodigoTabla {
constexpr int Rzs = 3, Comandas = 6, Rvent = 7, Movimientos = 8, ComanCyG = 9, Acompanamientos = 10, CxPg = 11,
              Correcciones = 28;
}
// The current row of the recordset.
void Encolar(Recordset& rs, int tabla, const QString& funcion);
// Every row of the recordset.
void EncolarTodas(Recordset& rs, int tabla, const QString& funcion);
// A notice for e-mail, its texts in Campo1, Campo2 …
void EncolarCorreo(int tabla, const QStringList& textos);
