#pragma once
#include "data/Dinero.h"

#include <QString>
#include <QVector>

// The sales of the open business day, as the order-line store holds them before the close.
namespace VentasEnCurso {

// An invoice paid by other means than cash: what those means took for its sale and its tip.
struct PagoNoEfectivo {
    QString Factura;
    Dinero Valor;         // positive
    QString Hora;         // of its last such payment
    QString Cajero;
};
// One per invoice with such payments, in the order they were taken; every non-cash payment of
// sales and tips counts, delivery fees do not.
QVector<PagoNoEfectivo> PagosNoEfectivo();

struct Pago {
    QString Factura;
    Dinero Valor;         // positive
    QString Hora;
    QString Medio;
    QString Cajero;
};
struct GrupoMedio {
    QString Medio;
    QVector<Pago> Pagos;
    Dinero Total;
};
// Every payment received by payment means, the means in order of name, its payments by invoice.
QVector<GrupoMedio> MediosDePago();

struct Producto {
    double Cantidad = 0;
    QString Nombre;
    Dinero Valor;
};
// The products sold (by name, or by category and name when sales by line are grouped); empty
// when nothing was sold.
QVector<Producto> Productos();

}
