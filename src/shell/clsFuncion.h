#pragma once
#include <QString>

// One function of the catalogue as one access profile sees it.
struct clsFuncion {
    bool Habilitado = false;
    int id = 0;
    QString entidad;
    QString Funcion;
    QString acceso;
};
