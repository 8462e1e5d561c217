#pragma once
#include <QString>

// One table's state on the floor plan.
struct clsMesa {
    QString Nombre;
    bool Ocupada = false;
    int Personas = 0;
    bool Impresa = false;
    QString Mesero;
};
