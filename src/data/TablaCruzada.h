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
// columnasFijas, when given, are the pivot columns, all of them and in that order, empty ones
// included: a pivot value matches its column by text (without regard to case) or, being a whole
// number n, is the n-th column (month 1 is "Ene" of the month list); other values are left out.
Recordset TablaCruzada(const Recordset& datos, const QStringList& camposFila, const QString& campoPivote, const QString& campoValor,
                       const std::function<QVariant(double)>& formato = {}, const QStringList& columnasFijas = {});

// "Ene" .. "Dic": the fixed month columns of the yearly crosstabs, by month number.
QStringList MesesCortos();
