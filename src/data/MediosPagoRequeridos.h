#pragma once
#include <QString>

// Some sales need a payment means the owner must first activate in the configuration panel:
// the deposit of a reservation is taken with a means named "Reservas", a credit sale with a
// means whose users include "CLIENTE". Each call gives the notice that says what to activate,
// or an empty text when such a means is active.
namespace MediosPagoRequeridos {

QString AvisoReservas();
QString AvisoCredito();

} // namespace MediosPagoRequeridos
