#pragma once
#include <QString>

// A third party chosen in a customer dialog.
struct TerceroElegido {
    int Id = 0;
    QString Nombre;
    QString Telefono;
    QString Direccion;
    bool Elegido() const { return Id != 0 && !Nombre.isEmpty(); }
};
