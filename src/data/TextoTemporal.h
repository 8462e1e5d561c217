#pragma once
#include <QString>

// Shared scratch text: the monthly accounts screen leaves in it the names of the chosen account and
// its parent accounts, which the grid export with establishment header prints in its fourth row.
extern QString TextoTemporal;
