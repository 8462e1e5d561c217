#pragma once
#include "data/Runtime.h"
#include "shell/clsFuncion.h"

#include <QString>
#include <QVector>

// The rows of the access-profile editor: for each entity a heading row (id 0) and then one row
// per function, marked "Si" or "No" for the profile shown.
namespace EditorAccesos {
struct Fila {
    int id = 0;
    QString entidad;
    QString funcion;      // the entity's name on a heading row
    QString habilitado;   // "Si", "No"; "" on a heading row
    bool Encabezado() const { return id == 0; }
    bool operator==(const Fila&) const = default;
};

QVector<Fila> Filas(const ColeccionOrdenada<clsFuncion>& funciones);
// A touch on a row: a function row flips; a heading flips, one by one, every row of its entity.
void Tocar(QVector<Fila>& filas, int fila);
// The functions marked "Si", for the profile, in the order of the rows.
ColeccionOrdenada<clsFuncion> Habilitadas(const QVector<Fila>& filas, const QString& acceso);
}
