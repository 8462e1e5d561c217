#pragma once
#include "data/Dinero.h"
#include <functional>

// What starting a session asks of the subsystems above the session: the day's sales, which the
// main menu needs (the order store), and the stamp of the attendance (the staff). They put theirs
// in place once, at start-up, from the program's one list of registrations (Enlaces::Poner); a
// slot used while empty stops the program (Enlaces::Usar).
struct ServiciosSesion {
    // The sales of the working day so far.
    std::function<Dinero()> VentasDelDia;
    // Records that the signed-in user came in (the attendance of the working day).
    std::function<void()> MarcarIngreso;

    static ServiciosSesion& Instancia();
};
