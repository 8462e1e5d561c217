#pragma once
// What the members of the history ledger's class share (defined in Dao_ConGen.cpp).
#include "data/clsConnAdmin.h"
#include "ledger/TotalesMedioPago.h"
#include "orders/RegistroComanda.h"
#include "orders/RegistroFactura.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

namespace dao_congen {
// The last day of a range: the first one when the range has no end.
QDate Fin(const QDate& desde, const QDate& hasta);
// " AND idmesa = ?" and " AND fecha = ?" for a table id and a date that are given.
QString Condiciones(const QString& mesa, const QDate& fecha, Parametros& p);
// An invoice number (stored as text) as a number, for ordering; 0 when it is none.
double NumeroFactura(const QVariant& v);
// An invoice number as the lists show it: the number, or the text when it is none.
QVariant ValorFactura(const QVariant& v);
// Name, document, address and telephone of the customers whose ids the texts hold, by the text.
QHash<QString, QVariantList> ClientesPorTercero(const QStringList& terceros);
// The parts of one past invoice from the rows its statement selected, by IDCOMANDA: the lines
// (NombreProducto, cantidad, Valor, ImpVr, detalle1), the taxes (Impx, BImp, ImpVr) and the
// payments (PagosFactura::DeFilas).
QVector<RegistroComanda> LineasFactura(Recordset& rs);
QVector<RegistroImpuesto> ImpuestosFactura(Recordset& rs);
// A query that traps its failure shows it in a box with that title.
void AvisarError(const ErrorBD& e, const QString& titulo);
}
