#pragma once
#include "data/Recordset.h"
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

// A read-only recordset built in memory (results computed in C++).
Recordset RecordsetMemoria(const QStringList& campos, const QVector<QVariantList>& filas);

// A crosstab: one row per distinct value of the row fields (in order of first appearance),
// the row fields first, then one column per distinct value of the pivot field (sorted without
// regard to case), each the sum of the value field; a combination without rows stays null.
// formato, when given, turns each sum into the value shown.
Recordset TablaCruzada(const Recordset& datos, const QStringList& camposFila, const QString& campoPivote, const QString& campoValor,
                       const std::function<QVariant(double)>& formato = {});
