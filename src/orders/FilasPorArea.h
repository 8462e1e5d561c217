#pragma once
// One statement for the lines of several preparation areas: a column per area says whether a row
// belongs to it, compared as the database compares texts (regardless of case), as a statement per
// area with "columna = ?" would select them.
#include "data/clsConnAdmin.h"

#include <QStringList>

namespace filas_por_area {

// ", columna = ? AS EnArea0, columna = ? AS EnArea1 …" for the select list; the areas go to p.
inline QString Columnas(const QString& columna, const QStringList& areas, Parametros& p)
{
    QString r;
    for (int i = 0; i < areas.size(); ++i) {
        r += QStringLiteral(", %1 = ? AS EnArea%2").arg(columna).arg(i);
        p << areas[i];
    }
    return r;
}

} // namespace filas_por_area
