#pragma once
#include "data/clsConnAdmin.h"

#include <QString>

// Texts compared and grouped without regard to case, in SQL. On the server the case-blind type
// lowers both texts at every comparison and hash, millions of times over a month of the ledger or
// a busy day: there a row's text is lowered once, as that type lowers it, and compared as plain
// text. On SQLite the columns' own collation already does it, and the SQL stays as written.
namespace texto_sin_mayusculas {

inline bool EnServidor()
{
    return ConnAdmin->motor() == Motor::PostgreSQL;
}

// The key a text column is compared and grouped by.
inline QString Clave(const QString& columna)
{
    return EnServidor() ? QStringLiteral("lower(CAST(%1 AS TEXT))").arg(columna) : columna;
}

// A parameter compared with a Clave.
inline QString Parametro()
{
    return EnServidor() ? QStringLiteral("lower(CAST(? AS TEXT))") : QStringLiteral("?");
}

// The column equal to a constant of the program (no quote in it).
inline QString Igual(const QString& columna, const QString& constante)
{
    return EnServidor() ? QStringLiteral("lower(CAST(%1 AS TEXT)) = lower('%2')").arg(columna, constante)
                        : QStringLiteral("%1 = '%2'").arg(columna, constante);
}

// The spelling a group by Clave(columna) shows: on the server the first in byte order (each
// engine showed any one of a group's spellings).
inline QString Muestra(const QString& columna)
{
    return EnServidor() ? QStringLiteral("MIN(CAST(%1 AS TEXT) COLLATE \"C\")").arg(columna) : columna;
}

} // namespace texto_sin_mayusculas
