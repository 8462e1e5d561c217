#pragma once
#include "data/Dinero.h"

#include <QDate>
#include <QString>

// One order line on its way from an order screen (or a tablet) to the order table, and back
// to the boards. A plain value: numbers start at 0, texts empty.
struct clsComandas {
    Dinero descuento;           // the line's own discount
    int idComandServer = 0;     // while the screen builds the lines: the grid row its side dishes point to
    double cantidad = 0;        // negative on sale lines
    QString CodigoAB;
    QString idmesa;
    int id = 0;                 // IDCOMANDA of a stored line
    QString NombreProducto;
    Dinero valor;               // the line's value with its tax inside
    QString Hora;
    QString Mesero;
    QString nick;
    QString especie;
    QString estado;
    QString idFactura;
    QString Concepto;
    QString ok;
    QString despCoc;
    QString desp;
    int IdProducto = 0;         // order minute
    QString detalle;
    QString Detalle1;
    QString Detalle2;
    int Tdc = 0;
    int Tdm = 0;
    QString Negocio;
    QString ImpX;
    double ImpVr = 0;           // tax inside valor, four decimals until the settlement shares the group's tax: a figure
    double BImp = 0;            // valor less ImpVr: a figure too
    QString tercero;
};
