#pragma once
#include <functional>

// The ticket the reservations print as they are saved. The point-of-sale printing sits above them
// and puts its own in place once, at start-up, from the program's one list of registrations
// (Enlaces::Poner); a slot used while empty stops the program (Enlaces::Usar).
struct ImpresionReservas {
    // The ticket of one reservation.
    std::function<bool(int codReserva)> TiqueteReserva;

    static ImpresionReservas& Instancia();
};
