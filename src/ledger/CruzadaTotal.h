#pragma once
#include "data/clsConnAdmin.h"
#include <QStringList>

// A crosstab of the ledgers. The statement returns the row fields, PIVOTE and VALOR (the sum of
// that row and pivot value), ordered by the row fields; the result holds the row fields, the
// row's total under the name given, then one column per pivot value (sorted, or the fixed
// list). Numbers, nulls where a row has no value.
Recordset CruzadaConTotal(const QString& sql, const Parametros& p, const QStringList& camposFila, const QString& total,
                          const QStringList& fijas = {});
