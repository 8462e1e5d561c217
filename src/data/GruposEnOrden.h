#pragma once
#include <QHash>
#include <QString>
#include <QVector>

// Groups kept in the order first met, found by a text key: sums made in memory come out in the
// order the rows came. The caller builds the key (case-folded, when texts group without regard
// to case) and the group a new key starts with.
template <typename T>
class GruposEnOrden {
public:
    template <typename Nuevo>
    T& de(const QString& clave, Nuevo&& nuevo)
    {
        auto it = m_indice.constFind(clave);
        if (it != m_indice.constEnd())
            return m_grupos[*it];
        m_indice.insert(clave, int(m_grupos.size()));
        m_grupos.push_back(nuevo());
        return m_grupos.back();
    }
    const QVector<T>& grupos() const { return m_grupos; }

private:
    QHash<QString, int> m_indice;
    QVector<T> m_grupos;
};
