#pragma once
#include <QString>

// One open production quantity: a produced supply, or the parent supply of produced ones.
struct RegistroProduccion {
    QString Codigo;
    QString Nombre;
    double Cantidad = 0;
};
