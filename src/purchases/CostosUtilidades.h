#pragma once
#include "data/Recordset.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <utility>

// Cost of sales and profit per product over a range of closed days: the estimated table (from
// the recipes' estimated costs) and the computed one (from the summary ledger's sales).
namespace CostosUtilidades {

// The range proposed on opening: the month of the working date, first to last day.
std::pair<QDate, QDate> RangoPropuesto(const QDate& fechaTrabajo);
// Widths (twips) of the computed table's columns, by title; the product takes what the others
// leave of the grid.
QVector<std::pair<QString, int>> AnchosCalculado(int anchoGrilla);
QString TituloCalculado(const QDate& desde, const QDate& hasta);
QString TituloEstimado(const QDate& desde, const QDate& hasta);
Recordset Estimado(const QDate& desde, const QDate& hasta);
Recordset Calculado(const QDate& desde, const QDate& hasta);

} // namespace CostosUtilidades
