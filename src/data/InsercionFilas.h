#pragma once
#include "data/clsConnAdmin.h"

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <algorithm>

// A row type that names its table's columns: each column a QVariant member, one left without a
// value is not written. The owners of the order, purchase and summary tables share this.
template <class Fila>
struct ColumnaFila {
    const char* nombre;
    QVariant Fila::*campo;
};

// The INSERT of the rows in one statement, over the columns any of them gives (in the order the
// table lists them); a column one row lacks is NULL in that row. Each value is bound as given.
template <class Fila, class Columnas>
QString InsercionFilas(const QString& tabla, const Columnas& columnas, const QVector<Fila>& filas, Parametros& p)
{
    QStringList nombres;
    QVector<QVariant Fila::*> usadas;
    for (const ColumnaFila<Fila>& c : columnas)
        if (std::any_of(filas.cbegin(), filas.cend(), [m = c.campo](const Fila& f) { return (f.*m).isValid(); })) {
            nombres << QLatin1String(c.nombre);
            usadas << c.campo;
        }
    QStringList valores;
    for (const Fila& f : filas) {
        QStringList marcas;
        for (QVariant Fila::*m : usadas) {
            if ((f.*m).isValid()) {
                marcas << QStringLiteral("?");
                p << f.*m;
            } else {
                marcas << QStringLiteral("NULL");
            }
        }
        valores << QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(tabla, nombres.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// One row added; its key.
template <class Fila, class Columnas>
qlonglong InsertarFila(const QString& tabla, const Columnas& columnas, const Fila& fila)
{
    Parametros p;
    const QString sql = InsercionFilas(tabla, columnas, QVector<Fila>{fila}, p);
    return ConnAdmin->Insert(sql, p);
}

// The rows added in one statement (nothing when there are none); with `leer` they come back as
// stored, in no promised order.
template <class Fila, class Columnas>
Recordset InsertarFilas(const QString& tabla, const Columnas& columnas, const QVector<Fila>& filas, bool leer)
{
    if (filas.isEmpty())
        return Recordset();
    Parametros p;
    const QString sql = InsercionFilas(tabla, columnas, filas, p);
    if (leer)
        return ConnAdmin->Query(sql + QStringLiteral(" RETURNING *"), p);
    ConnAdmin->comando(sql, p);
    return Recordset();
}
