#pragma once
#include "data/Recordset.h"

// True when the recordset has no current row (empty, or moved past its end).
bool RsVacio(const Recordset& rs);
// Closes the recordset and leaves the reference empty; never raises.
void CerrarRs(Recordset& rs);
