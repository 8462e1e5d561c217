#pragma once
#include "data/Dinero.h"

#include <QString>
#include <array>
#include <optional>

// One row of the order grid: a stored line of the account being looked at, or a new line of
// the order being taken. The screen shows "Cnt", "Nombre" and "Valor" (and, in the detail view,
// "Detalle" and "Descuento"); the rest travels with the row to the save, the totals and the
// repricing.
struct LineaPedido {
    QString Codigo;
    double Cnt = 1;                   // units, never negative
    QString Nombre;
    Dinero Valor;                     // the line's total with its tax (a stored line keeps its sign)
    int IdComanda = 0;                // IDCOMANDA of a stored line; 0 for a new one
    double ImpuestoValor = 0;         // the tax inside Valor, exact until its group's tax is rounded once: a figure
    QString ImpuestoNombre;           // the tax's description; lines with equal ones form a tax group
    QString Mesero;                   // waiter of a stored line; empty on a new one
    QString Detalle;                  // note: option names and preferences, one per line
    int Fila = 0;                     // key of the line in the account; side dishes point to it
    QString Area;                     // preparation area (business line)
    std::optional<Dinero> Descuento;  // discount of the line; none when not given
    QString Categoria;
    double PrecioBase = 0;            // unit price and unit tax at the base price (figures, 4 decimals)
    double ImpuestoBase = 0;
    std::array<std::optional<double>, 9> PrecioLista{};     // price in lists 1 to 9
    std::array<std::optional<double>, 9> ImpuestoLista{};   // tax inside each of them
    std::optional<double> pDescuento; // part of the value left by a stored line's discount

    bool Guardada() const { return IdComanda > 0; }
    Dinero DescuentoValor() const { return Descuento.value_or(Dinero()); }
};
