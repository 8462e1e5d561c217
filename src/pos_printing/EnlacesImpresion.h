#pragma once

// Puts the point-of-sale printing in the order store's slots (ImpresionComandas); called once, from
// the program's list of registrations.
void RegistrarImpresionComandas();
