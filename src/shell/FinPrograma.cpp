/*
 * Keeps one replaceable ending, by default quitting the event loop with code 0.
 */
#include "shell/FinPrograma.h"

#include <QCoreApplication>

namespace {
std::function<void()>& fin()
{
    static std::function<void()> f = [] { QCoreApplication::exit(0); };
    return f;
}
}

void FinalizarPrograma() { fin()(); }

void InstalarFinPrograma(std::function<void()> f) { fin() = std::move(f); }
