#pragma once
// One statement for the lines of several preparation areas: a column per area says whether a row
// belongs to it, compared as the database compares texts (regardless of case), as a statement per
// area with "columna = ?" would select them.
#include "data/Recordset.h"
#include "data/TablaCruzada.h"
#include "data/clsConnAdmin.h"

#include <QStringList>
#include <QVector>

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

// The rows of each area, in the result's order, without the area columns (its last `areas`).
inline QVector<Recordset> Repartir(const Recordset& rs, int areas)
{
    const int campos = rs.FieldCount() - areas;
    const QStringList nombres = rs.Campos().mid(0, campos);
    QVector<QVector<QVariantList>> filas(areas);
    for (const QVariantList& f : rs.Filas())
        for (int i = 0; i < areas; ++i)
            if (f.at(campos + i).toBool())
                filas[i] << f.mid(0, campos);
    QVector<Recordset> r;
    for (const QVector<QVariantList>& f : filas)
        r << RecordsetMemoria(nombres, f);
    return r;
}

} // namespace filas_por_area
