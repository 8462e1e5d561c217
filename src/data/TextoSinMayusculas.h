#pragma once
#include "data/clsConnAdmin.h"

#include <QString>
#include <QStringList>

// Texts compared and grouped without regard to case, in SQL. On the server the case-blind type
// lowers both texts at every comparison and hash, millions of times over a month of the ledger or
// a busy day: there a row's text is lowered once, as that type lowers it, and compared as plain
// text. On SQLite the columns' own collation already does it, and the SQL stays as written.
namespace texto_sin_mayusculas {

// A text as the program groups it without regard to case (QString's case folding). Plain ASCII
// (most names, digits, days) folds A to Z alone, and a text with nothing to fold is not copied.
inline QString Plegado(const QString& s)
{
    QString r;   // stays null while there is nothing to fold
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s.at(i).unicode();
        if (u >= 0x80)
            return s.toCaseFolded();
        if (u >= u'A' && u <= u'Z') {
            if (r.isNull())
                r = s;
            r[i] = QChar(char16_t(u + 32));
        }
    }
    return r.isNull() ? s : r;
}

inline bool EnServidor()
{
    return ConnAdmin->motor() == Motor::PostgreSQL;
}

// Each of these is written for the engine named (a schema step works on a connection of its
// own), or for the program's connection.

// The key a text column is compared and grouped by: on the server compared byte by byte (the
// lowered text is the same bytes whatever the collation; sorting it so is much quicker).
inline QString Clave(const QString& columna, bool servidor)
{
    return servidor ? QStringLiteral("lower(CAST(%1 AS TEXT)) COLLATE \"C\"").arg(columna) : columna;
}
inline QString Clave(const QString& columna) { return Clave(columna, EnServidor()); }

// A constant of the program (plain ASCII) as a parameter compared with a Clave: lowered here, so
// that the server does not lower it again for every row.
inline QString Constante(const QString& texto, bool servidor)
{
    return servidor ? texto.toLower() : texto;
}
inline QString Constante(const QString& texto) { return Constante(texto, EnServidor()); }

// The column equal to a constant of the program (plain ASCII, no quote in it).
inline QString Igual(const QString& columna, const QString& constante, bool servidor)
{
    return QStringLiteral("%1 = '%2'").arg(Clave(columna, servidor), Constante(constante, servidor));
}
inline QString Igual(const QString& columna, const QString& constante) { return Igual(columna, constante, EnServidor()); }

// The column equal to any of the program's constants (plain ASCII, no quote in them).
inline QString EnLista(const QString& columna, const QStringList& constantes, bool servidor)
{
    QStringList l;
    for (const QString& c : constantes)
        l << QLatin1Char('\'') + Constante(c, servidor) + QLatin1Char('\'');
    return QStringLiteral("%1 IN (%2)").arg(Clave(columna, servidor), l.join(QStringLiteral(", ")));
}
inline QString EnLista(const QString& columna, const QStringList& constantes) { return EnLista(columna, constantes, EnServidor()); }

// The spelling a group by Clave(columna) shows: on the server the first in byte order (each
// engine showed any one of a group's spellings).
inline QString Muestra(const QString& columna, bool servidor)
{
    return servidor ? QStringLiteral("MIN(CAST(%1 AS TEXT) COLLATE \"C\")").arg(columna) : columna;
}
inline QString Muestra(const QString& columna) { return Muestra(columna, EnServidor()); }

} // namespace texto_sin_mayusculas
