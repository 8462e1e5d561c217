#pragma once
#include <QString>

// What the shell takes from start-up, the order store and the catalogue, in one place.
namespace EntornoShell {
// The terminal mode of the `acceso` file ("MAESTRO", "TERMINAL", ... or empty).
QString ModoTerminal();
// The open day's sales total and the number of products for sale.
double VentasDelDia();
int ProductosRegistrados();
}
