#pragma once
#include "catalogue/RegistroReceta.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The add-on groups of a product as the editors hold them before saving: one row per add-on
// with its supply and group name, and the order list of the groups (one entry per run of equal
// group names down the rows). Saving numbers the groups "VARIABLE 1", "VARIABLE 2"... in the
// order of the list.
struct FilaAdicional {
    QString Codigo;      // the supply's code
    QString Nombre;      // the supply's name
    QString Cantidad;    // as typed
    QString Unidad;
    QString Grupo;       // upper case
    QString Orden;       // the group's position, set at save
};

namespace GruposAcompanamiento {
// One entry per run of equal group names, top to bottom.
QStringList ListaOrden(const QVector<FilaAdicional>& filas);
// The distinct group names, in row order.
QStringList Grupos(const QVector<FilaAdicional>& filas);
// Moves the group at position i (from 1) one place up by swapping the two names.
void Subir(QStringList& orden, int i);
// The rows of a stored product: its add-on lines, as the store returns them (by kind, then name).
QVector<FilaAdicional> Filas(const QVector<RegistroReceta>& lineas);
// The lines to store for a product: each row takes the position of its group in the order list
// (a group listed twice, the later one), the rows are sorted by it (stably), the groups numbered
// from 1 and the rows taken up to the first without a supply name. Rows never accepted (no
// supply code) are left out. No row gives the single line that only deletes the product's groups.
QVector<RegistroReceta> Lineas(QVector<FilaAdicional> filas, const QStringList& orden, const QString& codigoProducto,
                               const QString& nombreProducto);
}

// A line of a fixed recipe as the editors hold it.
struct FilaReceta {
    QString Codigo;
    QString Nombre;
    QString Cantidad;
    QString Medida;
};

// The two costs of one unit of an item from its recipe.
struct CostosReceta {
    double Costo = 0;           // from the supplies' real costs
    double CostoEstimado = 0;   // from their estimated costs
};

namespace RecetaFija {
// The lines to store for an item: rows up to the first without a supply name; none gives the
// single line that only deletes the item's fixed recipe.
QVector<RegistroReceta> Lineas(const QVector<FilaReceta>& filas, const QString& codigoItem, const QString& nombreItem);
// The costs of the item's stored fixed lines, at the supplies' costs now.
CostosReceta Costos(const QString& codigoItem);
// Replaces the item's fixed recipe and stores on its supply the two costs of the lines just
// stored, in one transaction; returns those costs.
CostosReceta Guardar(const QVector<FilaReceta>& filas, const QString& codigoItem, const QString& nombreItem);
}
