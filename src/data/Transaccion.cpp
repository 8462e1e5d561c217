#include "data/Transaccion.h"

Transaccion::Transaccion() : Transaccion(*ConnAdmin) {}

Transaccion::Transaccion(clsConnAdmin& c) : m_c(c), m_nivel(c.BeginTrans()) {}

Transaccion::~Transaccion()
{
    // Only its own level: a lost connection or a failed commit may have ended it already.
    if (m_hecha || m_c.NivelTransaccion() < m_nivel)
        return;
    try {
        m_c.RollbackTrans();
    } catch (...) {
        // a destructor runs while an error rises; that error is the one to tell
    }
}

void Transaccion::Confirmar()
{
    if (m_hecha)
        return;
    m_hecha = true;   // a commit that fails has ended the level too
    m_c.CommitTrans();
}
