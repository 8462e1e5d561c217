#pragma once
#include <QString>
#include <optional>

// The weighed quantity: what a scale sends and what is typed on the keypad, in kilograms with
// at most three decimals (grams).
namespace CantidadPesada {
// The first number of the scale's message, in grams, as kilograms written with the decimal
// comma ("1250" gives "1,25"); nothing when the message holds no number.
std::optional<QString> LecturaBascula(const QString& mensaje);
// A typed or read quantity: above 0, rounded to grams; nothing when it is no quantity.
std::optional<double> Cantidad(const QString& texto);
}

// The suggested name of the courtesy report's export.
QString NombreExportacionCortesias(const QString& desde, const QString& hasta);
