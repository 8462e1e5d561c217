/*
 * Begins a transaction only when the connection has none open, and commits or rolls back only one
 * it began; errors from that rollback in the destructor are swallowed.
 */
#include "orders/TransaccionComanda.h"
#include "data/clsConnAdmin.h"

TransaccionComanda::TransaccionComanda()
{
    if (!ConnAdmin->EnTransaccion()) {
        ConnAdmin->BeginTrans();
        m_propia = true;
    }
}

TransaccionComanda::~TransaccionComanda()
{
    if (m_propia && !m_hecha) {
        try {
            ConnAdmin->RollbackTrans();
        } catch (...) {
        }
    }
}

void TransaccionComanda::Confirmar()
{
    if (m_propia && !m_hecha)
        ConnAdmin->CommitTrans();
    m_hecha = true;
}
