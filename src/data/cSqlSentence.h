#pragma once
#include "data/clsConnAdmin.h"
#include <QString>

// The parts of a SELECT kept apart, so that a search box can put the words typed into the
// condition. In Where each "?" stands for one search word.
class cSqlSentence {
public:
    QString mSelect() const { return m_select; }
    void setmSelect(const QString& sSelect) { m_select = sSelect; }
    QString From() const { return m_from; }
    void setFrom(const QString& sFrom) { m_from = sFrom; }
    QString Where() const { return m_where; }
    void setWhere(const QString& sWhere) { m_where = sWhere; }
    QString orderBy() const { return m_orderBy; }
    void setorderBy(const QString& sorderBy) { m_orderBy = sorderBy; }
    QString groupBy() const { return m_groupBy; }
    void setgroupBy(const QString& sgroupBy) { m_groupBy = sgroupBy; }

    // The statement for a typed text: one condition per word (split at every blank), all of them
    // required, each "?" bound to "%word%" with the word's "%", "_" and backslash literal. The
    // words go out as parameters, never in the text.
    QString Sentencia(const QString& texto, Parametros& parametros) const;

private:
    QString m_select, m_from, m_where, m_orderBy, m_groupBy;
};
