#pragma once
#include <QDate>
#include <QString>
#include <array>
#include <optional>

// The price a product sells at, from its stored prices, the tax regime, the operating mode and
// the working date. Pure rules, shared by the product lookup and its tests.
// A unit price and the tax inside it are figures (stored to 4 decimals), not money: a line's value,
// a total or a tax made from them by a quantity is money (Dinero) from that step on.
struct EntradaPrecio {
    double PrecioUnidad = 0;
    std::array<double, 9> Precio{};   // Precio1..Precio9, NULL as 0
    bool Precio1Nulo = false;         // the column Precio1 holds no value
    double ImpVrColumna = 0;          // the stored ImpVr
};

struct ResultadoPrecio {
    double PrecioUnidad = 0;
    double PrecioVenta = 0;
    double ImpVr = 0;
    std::array<double, 9> ImpVrPrecio{};
};

namespace ReglasPrecio {
// The product lookup's rule. `tasa` is the rate in percent of the product's tax row, none when
// the row is missing (only read under "Comun"). Weekday prices (Precio1 Sunday .. Precio7
// Saturday) apply outside operating mode 4; in mode 4 Precio1 is a factor.
ResultadoPrecio PrecioProducto(const EntradaPrecio& e, const QString& regimen, int modo, const QDate& fechaTrabajo,
                               std::optional<double> tasa);
// The sale catalogue's rule: the unit price, no weekday price; the taxes it contains.
ResultadoPrecio PrecioCatalogo(const EntradaPrecio& e, const QString& regimen, std::optional<double> tasa);
// Tax contained in a price that includes it at `tasa` percent.
double ImpuestoIncluido(double precio, double tasa);
bool RegimenComun(const QString& regimen);
}
