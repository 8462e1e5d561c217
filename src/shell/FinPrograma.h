#pragma once
#include <functional>

// Ends the program: the main window closes, or a password changed and the user signs in again.
// Tests put their own ending in place, so that one test program runs many screens.
void FinalizarPrograma();
void InstalarFinPrograma(std::function<void()> fin);
