#pragma once
#include "data/clsConnAdmin.h"

#include <type_traits>

// One write that spans several statements, as one transaction of the connection. Outside a
// transaction it opens one; inside the caller's it is a nesting level of it, and the outer commit
// decides. Confirmar ends it well. Leaving the scope without Confirmar (an exception, or an early
// return) rolls it back: one it opened leaves nothing, a nesting level spoils the caller's
// transaction, which can then only roll back. So confirm before an early return that wrote nothing.
class Transaccion {
public:
    Transaccion();   // on ConnAdmin
    explicit Transaccion(clsConnAdmin& c);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    void Confirmar();
    // It opened the transaction (it is not a level of a caller's).
    bool Propia() const { return m_nivel == 1; }

private:
    clsConnAdmin& m_c;
    int m_nivel;
    bool m_hecha = false;
};

// The work as one Transaccion: committed when it returns, rolled back when it raises. Gives back
// what the work returns.
template <class F>
auto EnTransaccion(clsConnAdmin& c, F&& trabajo) -> std::remove_cvref_t<std::invoke_result_t<F&>>
{
    Transaccion t(c);
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
        trabajo();
        t.Confirmar();
    } else {
        auto r = trabajo();
        t.Confirmar();
        return r;
    }
}
