#pragma once
#include "data/clsConnAdmin.h"

// Runs the work in a transaction of its own, committed whole or rolled back, or inside the
// caller's when one is already open (the caller then decides).
template <class F>
void EnTransaccion(clsConnAdmin& c, F trabajo)
{
    if (c.EnTransaccion()) {
        trabajo();
        return;
    }
    c.BeginTrans();
    try {
        trabajo();
        c.CommitTrans();
    } catch (...) {
        c.RollbackTrans();
        throw;
    }
}
