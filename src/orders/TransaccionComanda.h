#pragma once

// One write of the order-line store as a single transaction of this thread's connection: it
// opens one when none is open and commits it on Confirmar; inside a caller's transaction it
// joins it and leaves commit and rollback to the caller. Leaving without Confirmar rolls back
// a transaction it opened.
class TransaccionComanda {
public:
    TransaccionComanda();
    ~TransaccionComanda();
    TransaccionComanda(const TransaccionComanda&) = delete;
    TransaccionComanda& operator=(const TransaccionComanda&) = delete;
    void Confirmar();
    bool Propia() const { return m_propia; }

private:
    bool m_propia = false;
    bool m_hecha = false;
};
