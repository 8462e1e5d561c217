/*
 * Keeps a per-thread chain of active price overrides. Each constructor pushes itself as the
 * newest, the destructor restores the previous one, and De searches from the newest back.
 */
#include "orders/PreciosEnMemoria.h"

namespace precios_en_memoria {
thread_local const PreciosEnMemoria* vigentes = nullptr;
}

PreciosEnMemoria::PreciosEnMemoria(const QString& mesa, const QVector<clsComandas>& lineas)
    : m_mesa(mesa), m_anterior(precios_en_memoria::vigentes)
{
    // Lines without a positive id are left out, so Linea returns null for them.
    for (const clsComandas& l : lineas)
        if (l.id > 0)
            m_precios.insert(l.id, Precio{l.valor, l.ImpVr, l.BImp});
    precios_en_memoria::vigentes = this;
}

PreciosEnMemoria::~PreciosEnMemoria()
{
    precios_en_memoria::vigentes = m_anterior;
}

const PreciosEnMemoria* PreciosEnMemoria::De(const QString& mesa)
{
    for (const PreciosEnMemoria* p = precios_en_memoria::vigentes; p; p = p->m_anterior)
        if (p->m_mesa.compare(mesa, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

const PreciosEnMemoria::Precio* PreciosEnMemoria::Linea(int idComanda) const
{
    const auto it = m_precios.constFind(idComanda);
    return it == m_precios.constEnd() ? nullptr : &*it;
}
