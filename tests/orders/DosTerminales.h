#pragma once
#include "BaseDatosPrueba.h"

#include <QString>
#include <array>
#include <functional>
#include <thread>

// Runs the work as two terminals at the same moment, each thread on a connection of its own
// to the test's database. What each terminal raised ("" when nothing).
inline std::array<QString, 2> DosTerminales(const BaseDatosPrueba& bd, const std::function<void(int terminal)>& trabajo)
{
    std::array<QString, 2> fallos;
    auto terminal = [&](int t) {
        try {
            auto conn = bd.OtraConexion();
            ConnAdmin = conn.get();
            trabajo(t);
        } catch (const std::exception& e) {
            fallos[size_t(t)] = QString::fromUtf8(e.what());
        }
        ConnAdmin = nullptr;
    };
    std::thread a(terminal, 0), b(terminal, 1);
    a.join();
    b.join();
    return fallos;
}
