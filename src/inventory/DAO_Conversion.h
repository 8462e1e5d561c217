#pragma once
#include <QString>

// Conversion rules of units: one Unidad equals Cantidad of Medida.
class DAO_Conversion {
public:
    // Adds one rule (Codigo 0) and returns true; errors rise to the caller.
    bool registrar_conversion(const QString& unidad, double cantidad, const QString& medida);
};
