#pragma once
#include "data/Ajustes.h"

#include <functional>

// A test sets a setting through this one call; the test program puts back the snapshot that was
// current when the test began once it ends (AjustesPorPrueba), so no setting leaks into the next.
inline void FijarAjuste(const std::function<void(Ajustes&)>& cambio)
{
    CambiarAjustes(cambio);
}

// The listener that gives each test the settings the one before it began with.
void InstalarAjustesPorPrueba();
