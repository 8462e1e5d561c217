#pragma once
#include "data/Dinero.h"

#include <QString>

// One order line (or one summary line) as the order-line store hands it to printouts and
// screens. Each reader fills only the fields it needs.
struct RegistroComanda {
    int IdComanda = 0;
    QString IdMesa;
    QString NombreProducto;
    qlonglong CodigoAB = 0;
    double Cantidad = 0;
    Dinero Valor{};
    QString Hora;
    QString Mesero;
    QString Nick;   // the waiter's short name, on the lines of a ticket
    QString Especie;
    QString Detalle;
    QString Descuento;
    int Tdc = 0;
    int Tdm = 0;
    QString Negocio;
    QString Categoria;
    QString CodigoABTexto;
    QString ImpX;
    double ImpVr = 0;   // a figure: a pending line keeps its tax to 4 decimals until the settlement shares its group's tax
};
