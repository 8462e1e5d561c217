#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The shortages and surpluses that physical counts left in the history, grouped by supply
// group, their recalculation over every counted supply, and what the list shows of a supply.
namespace Inconsistencias {

struct Fila {
    QString Codigo;       // the supply code; on a group row the 3-character group code
    QString Fecha;        // empty on a group row
    QString Nombre;       // the group name on a group row
    QString Concepto;     // "Faltante" or "Sobrante"
    QString Cantidad;
    bool Grupo = false;
    QString Tabulada() const;
};

// The differences of the day, or of its calendar month, ordered by code, a group row before
// the rows of each group. Movements whose group is unknown are not listed.
QVector<Fila> Filas(const QDate& fecha, bool mes);

// Every this many supplies the progress moves: a twentieth of the last index, at least 1.
int PasoProgreso(int ultimoIndice);

// Recomputes the differences of every supply counted at least once, whatever the month of the
// working date. avance(i, ultimo) is called at each progress step and after the last supply.
// Returns how many supplies were recomputed.
int Recalcular(const std::function<void(int indice, int ultimo)>& avance = {});

// The fixed recipe of the supply as rows "name, quantity, unit"; and the products whose fixed
// recipe uses it, as rows "product, quantity, unit".
QVector<QStringList> Receta(const QString& codigo);
QVector<QStringList> Usos(const QString& codigo);

// The count sheet and the differences of every defined inventory, in the order of their number.
void Imprimir();

} // namespace Inconsistencias
