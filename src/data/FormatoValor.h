#pragma once
#include <QString>

// Text of a number written with a format text ("###,###,###", "0.00", "Standard", "Currency",
// "Fixed", "Percent", "Scientific"), with the Spanish (Colombia) separators whatever the
// machine's settings. "#" shows no lone zero, so "###,###,###" gives "" for 0. Queries hand
// numbers over; screens and printouts format them here.
QString FormatoValor(double valor, const QString& formato);
