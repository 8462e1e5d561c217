#pragma once
#include <functional>

// Ends the program (after a password change, so that the user signs in again). Tests put
// their own ending in place.
void FinalizarPrograma();
void InstalarFinPrograma(std::function<void()> fin);
