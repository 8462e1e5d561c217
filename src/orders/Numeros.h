#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// Numbers held as text in the order table (table ids, discounts, persons, print counts).
namespace NumerosComanda {
// The value of a text that is a number ("12", "1500.5", "-3"); nothing otherwise.
std::optional<double> Leer(const QVariant& v);
double LeerO(const QVariant& v, double siNo = 0);
// A table id read as a number; 0 when it is not one (as the reports count such ids).
double Mesa(const QString& idMesa);
// Amounts as text for the text columns: no grouping, "." decimals, no trailing zeros.
QString Texto(double x);
}
