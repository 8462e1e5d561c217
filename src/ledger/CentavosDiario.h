#pragma once
#include "data/Dinero.h"
#include "data/Runtime.h"

#include <QString>
#include <QVariant>
#include <cmath>

// The engine sums the books' amounts (the journal, the history ledger) in whole centavos: each
// row's column is taken to its centavo first, so that a sum of any number of rows is exact (whole
// numbers held as doubles add exactly up to 2^53), not binary fractions added up and rounded at
// the end.
namespace CentavosDiario {

// The SQL of a column's amount in centavos; NULL counts as 0.
inline QString Sql(const QString& columna)
{
    return QStringLiteral("ROUND(COALESCE(%1, 0) * 100)").arg(columna);
}

// The SQL of the sum of a column's amounts, in pesos to the centavo (NULL when no row), for a
// reader that takes the amount as a stored money column.
inline QString SumaPesos(const QString& columna)
{
    return QStringLiteral("SUM(%1) / 100.0").arg(Sql(columna));
}

// A sum the engine gave in centavos; NULL (no rows) is nothing.
inline Dinero Leer(const QVariant& v)
{
    return Dinero::DeCentavos(qint64(std::llround(ValorNumerico(v))));
}

}
