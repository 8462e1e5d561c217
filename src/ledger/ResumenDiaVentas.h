#pragma once
#include "data/clsConnAdmin.h"
#include "orders/RepartoPropinas.h"

#include <QDate>
#include <QString>

// The summary ledger's sales and purchase rows kept per day x product, code and account, and
// every row per day x concept and name (the close summary and the payment means), and the tip
// split's weights per day x waiter and line, so
// that a year's reports read a few rows a day instead of every row the closes wrote. The close
// rewrites a day's summary from that day's rows; a day no close summarised is read from the
// ledger itself.
namespace ResumenDiaVentas {

// Rewrites the day's summary from the day's ledger rows (the day's rows only).
void Escribir(const QDate& dia);
// The summary of every date the ledger holds, rewritten whole (an existing database).
void LlenarTodo(clsConnAdmin& c);
// Its two parts: the sales and purchase summaries (per day x product, code and account); the
// close summaries, the tip split's weights and the days summarised.
void LlenarProductos(clsConnAdmin& c);
void LlenarCierre(clsConnAdmin& c);
// A FROM source of the concept's rows ("Ventas" or "Compras y Gastos") dated desde up to, not
// including, hasta, with the columns Fecha, Concepto, NombreProducto, Codigo, CodigoC, Cantidad,
// Unidades (the sum of the units without sign), Valor, SubTotal, Costo (the highest) and AbsValor
// (the sum of the values without sign): the summary where the day was summarised, the ledger's
// rows elsewhere. Its values go onto p.
QString Filas(const QString& concepto, const QDate& desde, const QDate& hasta, Parametros& p);
// A FROM source of every concept's rows dated desde up to, not including, hasta, summed per day,
// concept and name without regard to case, with the columns Fecha, Concepto, NombreProducto,
// Cantidad, Valor, SubTotal, AbsValor (the sum of the values without sign), CantidadC, ValorC and
// SubTotalC (the sums over the rows with a code) and NC (how many rows have one): the summary
// where the day was summarised, the ledger's rows elsewhere. Its values go onto p; conHuecos,
// when given, tells whether any day comes from the ledger's rows (else each row is a group).
QString FilasCierre(const QDate& desde, const QDate& hasta, Parametros& p, bool* conHuecos = nullptr);
// The tip split's weights of the closed days desde to hasta, both included: each day's kept
// weights where the day was summarised, the history's rows of the other days shared among
// themselves.
RepartoPropinas::Pesos PesosPropinas(const QDate& desde, const QDate& hasta);

} // namespace ResumenDiaVentas
