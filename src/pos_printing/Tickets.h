#pragma once
// The kitchen and bar papers as layouts: the ticket of a preparation area, the ticket of the
// side dishes another area prepares, the cancellation ticket and the voided-line voucher.
#include "orders/RegistroComanda.h"
#include "pos_printing/DisenoPos.h"

#include <QVector>

namespace TicketsPos {

// The table line of a ticket: the locator when asked for (never on cancellations), the turn of
// a counter sale (id − 1001, as its invoice and every ticket of the order print it), the
// delivery number, or the table.
QString LineaMesa(const QString& mesa, bool conLocalizador);

// The ticket of one area: its lines from element 1 with their notes.
DocumentoPos Area(const QString& mesa, const QString& mesero, int numero, const QVector<RegistroComanda>& lineas,
                  const ContextoImpresion& c);
// The side dishes of one area (from element 0) that belong to lines of other areas; pedido is
// the number of the main lines' ticket, 0 when not known.
DocumentoPos Acompanamientos(const QString& mesa, const QString& mesero, int pedido, const QVector<RegistroComanda>& acompanamientos,
                             const ContextoImpresion& c);
// The cancellation ticket of one area's deleted lines (from element 1).
DocumentoPos Anulacion(const QString& mesa, const QVector<RegistroComanda>& lineas, const ContextoImpresion& c);
// The voucher of one voided line.
DocumentoPos ValeAnulacion(double cantidad, const QString& producto, const QString& mesa, const QString& mesero, const QString& hora,
                           const ContextoImpresion& c);

} // namespace TicketsPos
