#pragma once
#include <QString>
#include <QStringList>
#include <utility>

// The slots and hooks by which a higher layer serves a lower one are set once, at start-up, from
// the program's one list of registrations. Setting one twice, or using one that nobody set, is a
// mistake of the program, not something a person can mend: it stops with the hook's name.
namespace Enlaces {
// Stops the program: the hook was used but never set.
[[noreturn]] void Falta(const char* nombre);
// Stops the program: the hook was set twice.
[[noreturn]] void DosVeces(const char* nombre);
// Notes that the hook is being set; stops the program when it was set before.
void Marcar(const char* nombre);
// Whether the hook was set by the list.
bool Marcado(const char* nombre);
// Every hook the list set, sorted.
QStringList Marcados();

// Sets a slot that must be empty.
template <class F, class V>
void Poner(F& ranura, V&& valor, const char* nombre)
{
    if (ranura)
        DosVeces(nombre);
    Marcar(nombre);
    ranura = std::forward<V>(valor);
}

// The slot, which must have been set.
template <class F>
const F& Usar(const F& ranura, const char* nombre)
{
    if (!ranura)
        Falta(nombre);
    return ranura;
}
}
