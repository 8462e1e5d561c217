#pragma once
#include "data/clsConnAdmin.h"
#include <QStringList>
#include <QVariant>
#include <functional>

// A crosstab of the ledgers. The statement returns the row fields, PIVOTE and VALOR (the sum of
// that row and pivot value), ordered by the row fields; the result holds the row fields, the
// row's total under the name given, then one column per pivot value (sorted, or the fixed
// list). Numbers, nulls where a row has no value; formato, when given, turns each number
// (totals included) into the value shown. Amounts of money are taken to the centavo and their
// total added exactly; units and other figures are added as they are.
enum class ValoresCruzada { Cifras, Dinero };
Recordset CruzadaConTotal(const QString& sql, const Parametros& p, const QStringList& camposFila, const QString& total, ValoresCruzada valores,
                          const QStringList& fijas = {}, const std::function<QVariant(double)>& formato = {});
