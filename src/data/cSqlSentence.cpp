/*
 * Builds the search SELECT from its stored parts, repeating the Where condition once for each
 * typed word.
 */
#include "data/cSqlSentence.h"
#include "data/Busqueda.h"

QString cSqlSentence::Sentencia(const QString& texto, Parametros& parametros) const
{
    QString sql = QStringLiteral("SELECT ") + m_select + QStringLiteral(" FROM ") + m_from + QStringLiteral(" WHERE ");
    const int marcas = int(m_where.count(u'?'));
    const QStringList piezas = texto.split(u' ');
    for (int i = 0; i < piezas.size(); ++i) {
        sql += (i == 0 ? QStringLiteral(" (") : QStringLiteral(" AND (")) + m_where + QStringLiteral(") ");
        const QString palabra = Busqueda::Contiene(piezas[i].trimmed());
        // Example: Where "a LIKE ? OR b LIKE ?" with "pan dulce" gives two AND-ed groups and four
        // parameters, each word bound twice.
        for (int k = 0; k < marcas; ++k)
            parametros << palabra;
    }
    return sql + m_orderBy;
}
