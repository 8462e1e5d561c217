#pragma once
#include <QString>

// The costs of one supply at a date, as a cost snapshot keeps them.
struct clsCosto {
    int id = 0;
    QString Codigo;
    QString Nombre;
    QString medida;
    double CostoP = 0;
    double CostoPEPS = 0;
    double CostoUEPS = 0;
};
