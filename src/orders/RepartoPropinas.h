#pragma once
#include "data/Dinero.h"
#include "data/Recordset.h"
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

// The tip split, done in memory (no work tables, so two splits never collide): each tip row of
// an invoice is shared among the waiter and business line pairs that sold on that invoice, in
// proportion to what each sold; a share is positive although tips are stored negative. Each
// figure of the table is money at the currency's decimals, its exact share rounded down or up,
// and they add up to the tips shared exactly. An invoice whose sales add up to 0, or that has no
// sales at all, keeps its tip unshared.
namespace RepartoPropinas {

struct Venta {
    QString factura;
    QString mesero;
    QVariant negocio;   // null or empty: "OTROS"
    Dinero venta;
};

struct Propina {
    QString factura;
    Dinero valor;
};

// A row of sales grouped by its exact texts, with the day it was closed on.
struct VentaDia {
    QString dia;
    Venta venta;
};

// The rows whose day and invoice are the same and whose waiter and business line differ only
// in case put together, as a case-blind grouping does (a null line stays apart from an empty
// one): the first spelling read stays and the amounts add up. Invoices come in the order of
// their first row, each one's rows by waiter and line without regard to case.
QVector<Venta> JuntarSinMayusculas(const QVector<VentaDia>& filas);

// What each waiter and business line takes of the tips, before the money is split: its weight
// in centavos (fractions of one) and the line's first spelling; and the tips shared.
struct Peso {
    QString mesero, negocio;   // negocio: "OTROS" for none
    double centavos = 0;
};
struct Pesos {
    QVector<Peso> partes;   // in the order each waiter and line was first met
    Dinero repartido;
};

// The weights the tips of these sales give, each waiter and line once (lines compared folded).
Pesos Pesar(const QVector<Venta>& ventas, const QVector<Propina>& propinas);
// b's weights and tips added to a's: a waiter and line a already has keeps a's spelling.
void Sumar(Pesos& a, const Pesos& b);

// MESERO, "TOTAL PROPINA", then one column per business line (sorted, without regard to case);
// one row per waiter, by name. Amounts are numbers, or what formato makes of them; a line
// where the waiter has no share stays null.
Recordset Tabla(const Pesos& suma, const std::function<QVariant(Dinero)>& formato = {});
Recordset Repartir(const QVector<Venta>& ventas, const QVector<Propina>& propinas,
                   const std::function<QVariant(Dinero)>& formato = {});

}
