#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The day's production as the entry grid holds it: items made in the house, opened as
// production runs that the final close turns into stock movements.
class ProduccionDia {
public:
    // One row of the entry grid, as typed.
    struct Fila {
        QString Codigo;
        QString Nombre;
        QString Cantidad;
        QString Medida;
        QString Costo;   // unit cost
    };
    // One row of the open production list.
    struct Abierta {
        QString Codigo;
        QString Nombre;
        QString Cantidad;   // regional number format
        QString Medida;
    };

    // Opens a run for every row with a code, all or none: when a row's quantity is no number
    // above 0, or its cost no number, or the run is refused, nothing is stored and the person
    // is told which rows (by name) to mend. True when every row was stored.
    static bool Registrar(const QVector<Fila>& filas);
    // The names of the rows that cannot be stored as typed.
    static QStringList FilasInvalidas(const QVector<Fila>& filas);
    // The open production per item and per parent of produced items; one empty row when none.
    static QVector<Abierta> ProduccionAbierta();
};
