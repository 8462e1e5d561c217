#pragma once
#include "data/clsConnAdmin.h"
#include <QStringList>
#include <QVariant>
#include <functional>

// A crosstab of the ledgers. The statement returns the row fields, PIVOTE and VALOR (the sum of
// that row and pivot value), ordered by the row fields; the result holds the row fields, the
// row's total under the name given, then one column per pivot value (sorted, or the fixed
// list). Numbers, nulls where a row has no value; formato, when given, turns each number
// (totals included) into the value shown.
Recordset CruzadaConTotal(const QString& sql, const Parametros& p, const QStringList& camposFila, const QString& total,
                          const QStringList& fijas = {}, const std::function<QVariant(double)>& formato = {});
