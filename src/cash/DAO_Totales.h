#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The open day's order lines with totals by concept, as rows for a report grid: for each
// concept (in descending order) one row per product with its quantity and value, then a row
// "Totales <concepto>". Writes nothing.
class DAO_Totales {
public:
    struct Filas {
        QVector<int> anchos;   // twips of the grid's first four columns
        QStringList filas;     // tab-separated: name, quantity, value, concept
    };
    // fecha becomes its SQL text; the lines are the open day's whatever the date.
    Filas Totales(QString& fecha);
};
