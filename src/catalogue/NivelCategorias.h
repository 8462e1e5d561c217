#pragma once
#include "catalogue/DAO_PUCAB.h"

#include <QString>
#include <QVector>

// One level of the supply classification as the category picker shows it: the named categories
// under a prefix, in the order the table gives them, then the way back, an entry with an empty
// name whose code is the level above (empty, the top level, when the prefix is shorter than 3).
class NivelCategorias {
public:
    void Cargar(QString prefijo);
    const QVector<RegistroCodigoNombre>& Entradas() const { return m_entradas; }
    const QString& Prefijo() const { return m_prefijo; }
    // Only a category as long as the classification prefix of a supply code can be chosen; any
    // other entry opens its own level.
    bool EsElegible(int indice) const;

private:
    QVector<RegistroCodigoNombre> m_entradas;
    QString m_prefijo;
};
