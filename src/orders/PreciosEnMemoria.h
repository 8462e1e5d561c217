#pragma once
#include "orders/clsComandas.h"

#include <QHash>
#include <QString>
#include <QVector>

// Prices of an open account's stored lines replaced in memory while this object lives: the
// account summary read meanwhile (lines, subtotal and taxes) shows them, and nothing is
// written. The order screen prints the pre-bill at another price list this way.
class PreciosEnMemoria {
public:
    // The value, tax and base of each line by its id.
    PreciosEnMemoria(const QString& mesa, const QVector<clsComandas>& lineas);
    ~PreciosEnMemoria();
    PreciosEnMemoria(const PreciosEnMemoria&) = delete;
    PreciosEnMemoria& operator=(const PreciosEnMemoria&) = delete;

    struct Precio {
        Dinero Valor{};
        double ImpVr = 0;   // the line's tax to 4 decimals, as the order keeps it: a figure
        double BImp = 0;    // Valor less ImpVr: a figure too
    };
    // The prices in force for the open account of that table on this thread, if any.
    static const PreciosEnMemoria* De(const QString& mesa);
    const Precio* Linea(int idComanda) const;

private:
    QString m_mesa;
    QHash<int, Precio> m_precios;
    const PreciosEnMemoria* m_anterior;
};
