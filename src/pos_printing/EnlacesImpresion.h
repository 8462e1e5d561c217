#pragma once

// Puts the point-of-sale printing in the slots of the order store and the reservations
// (ImpresionComandas, ImpresionReservas); called once, from the program's list of registrations.
void RegistrarImpresionComandas();
