#pragma once

class clsConnAdmin;

// One write of the catalogue as a single transaction of the shared connection: it opens one
// when none is open and commits it on Confirmar; inside a caller's transaction it joins it and
// leaves the commit to the caller. Leaving the scope without Confirmar (an error) rolls back a
// transaction it opened; a joined one is the caller's to roll back.
class TransaccionCatalogo {
public:
    TransaccionCatalogo();
    explicit TransaccionCatalogo(clsConnAdmin& c);
    ~TransaccionCatalogo();
    TransaccionCatalogo(const TransaccionCatalogo&) = delete;
    TransaccionCatalogo& operator=(const TransaccionCatalogo&) = delete;
    void Confirmar();
    bool Propia() const { return m_propia; }

private:
    clsConnAdmin& m_c;
    bool m_propia = false;
    bool m_hecha = false;
};
