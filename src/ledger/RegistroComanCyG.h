#pragma once
#include "data/Dinero.h"

#include <QString>

// One outflow line (a purchase or expense line, a withholding, a transfer) as the lists of the
// outflow table and of history hand it over.
struct RegistroComanCyG {
    QString NombreProducto;
    QString Medida;            // "Unidad" when the row has none
    double Cantidad = 0;
    Dinero Valor;              // the line's total
    QString Especie;           // payment means
    QString IdFactura;
    QString CodigoAB;
    QString CodigoC;           // account
    double Costo = 0;          // unit cost, base over quantity: a figure finer than the centavo
    QString NombreImpuesto;    // the fixed tax value or the rate in percent, as shown
    QString ImpX;              // tax description
    Dinero Base;               // value before tax
    Dinero ImpVr;              // tax amount
    bool Tasa = false;         // the tax is a rate (its settings row's Vr is not "0"), not a fixed value
};
