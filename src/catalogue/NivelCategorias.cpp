/*
 * Loads one level of the supply category tree through DAO_Insumos and keeps its entries with the
 * way back last; EsElegible tells which entries end the choice.
 */
#include "catalogue/NivelCategorias.h"
#include "data/VariablesEntorno.h"
#include "catalogue/DAO_Insumos.h"

void NivelCategorias::Cargar(QString prefijo)
{
    m_prefijo = prefijo;
    m_entradas.clear();
    Recordset rs = DAO_Insumos().listaCategorias(prefijo);
    for (; !rs.Eof(); rs.MoveNext())
        m_entradas.append({rs.Texto(QStringLiteral("Codigo")), rs.Texto(QStringLiteral("Nombre"))});
    // Dropping the last character climbs one level: prefix "1203" gives back code "120", while
    // "12" gives "", the top.
    m_entradas.append({prefijo.size() >= 3 ? prefijo.left(prefijo.size() - 1) : QString(), QString()});
}

bool NivelCategorias::EsElegible(int indice) const
{
    // The last entry, the way back, is never eligible.
    if (indice < 0 || indice >= m_entradas.size() - 1)
        return false;
    return m_entradas.at(indice).Codigo.size() == ajustes().inventario.LongitudPrefijoInv;
}
