#pragma once
#include "data/Recordset.h"
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

// The tip split, done in memory (no work tables, so two splits never collide): each tip row of
// an invoice is shared among the waiter and business line pairs that sold on that invoice, in
// proportion to what each sold; a share is positive although tips are stored negative. An
// invoice whose sales add up to 0, or that has no sales at all, keeps its tip unshared.
namespace RepartoPropinas {

struct Venta {
    QString factura;
    QString mesero;
    QVariant negocio;   // null or empty: "OTROS"
    double venta = 0;
};

struct Propina {
    QString factura;
    double valor = 0;
};

// MESERO, "TOTAL PROPINA", then one column per business line (sorted, without regard to case);
// one row per waiter, by name. Amounts are numbers, or what formato makes of them; a line
// where the waiter has no share stays null.
Recordset Repartir(const QVector<Venta>& ventas, const QVector<Propina>& propinas,
                   const std::function<QVariant(double)>& formato = {});

}
