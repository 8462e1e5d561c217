#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The raw materials' costs side by side, and the estimated cost typed for each.
class ListaCostos {
public:
    // Code, name, last-in cost, average cost and estimated cost (currency) of every raw material.
    static QVector<QStringList> Filas();
    // Stores the estimated cost typed for the supply; a text that is no number, or below 0, is
    // refused with a message and nothing is stored.
    static bool GuardarEstimado(const QString& codigo, const QString& texto);
};
