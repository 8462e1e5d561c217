#include "catalogue/TransaccionCatalogo.h"
#include "data/clsConnAdmin.h"

TransaccionCatalogo::TransaccionCatalogo() : TransaccionCatalogo(*ConnAdmin) {}

TransaccionCatalogo::TransaccionCatalogo(clsConnAdmin& c) : m_c(c)
{
    if (!m_c.EnTransaccion()) {
        m_c.BeginTrans();
        m_propia = true;
    }
}

TransaccionCatalogo::~TransaccionCatalogo()
{
    if (m_propia && !m_hecha) {
        try {
            m_c.RollbackTrans();
        } catch (...) {
            // deferred work that fails after a rollback must not end the program here
        }
    }
}

void TransaccionCatalogo::Confirmar()
{
    if (m_propia && !m_hecha)
        m_c.CommitTrans();
    m_hecha = true;
}
