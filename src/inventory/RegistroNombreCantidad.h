#pragma once
#include <QString>

// A product name and a quantity.
struct RegistroNombreCantidad {
    QString Nombre;
    double Cantidad = 0;
};
