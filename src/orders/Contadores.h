#pragma once
#include <QString>

// The next number of a per-day counter (counter and delivery tables, courtesies), taken
// atomically so that two terminals never get the same one. The counter never gives a number
// below minimo + 1, so numbers already in use that day are skipped.
qlonglong SiguienteNumeroDia(const QString& contador, const QString& fecha, qlonglong minimo = 0);
