#pragma once
#include <QString>

// What the shell takes from the order store and the catalogue, in one place.
namespace EntornoShell {
// The open day's sales total and the number of products for sale.
double VentasDelDia();
int ProductosRegistrados();
}
