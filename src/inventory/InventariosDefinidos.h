#pragma once
#include <QString>
#include <QVector>

// An inventory as the settings define it: the row "Inventario<n>" names inventory n.
struct InventarioDefinido {
    int Numero = 0;
    QString Nombre;
};

// The named inventories in ascending order of their number. Screens take the number from here,
// never from a list position, so gaps in the numbering and unnamed rows do no harm.
QVector<InventarioDefinido> InventariosDefinidos();
