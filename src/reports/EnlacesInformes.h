#pragma once

// Puts the printed reports in the slots of the subsystems below them (ImpresionComprobantes,
// ImpresionInventario); called once, from the program's list of registrations.
void RegistrarImpresionInformes();
