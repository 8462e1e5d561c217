#pragma once
#include "catalogue/RegistroProducto.h"

#include <QVector>
#include <vector>

// The in-memory sale catalogue the order screens draw their product buttons from: every
// product for sale, in name order, with its price lists and add-on groups. Loaded at start-up
// and again when the product list window closes. One unfilled element when nothing is for sale.
extern QVector<RegistroProducto> ListaProductosVenta;
// Price lists in use (0 to 3); 0 while loading and until the first load ends.
extern qint16 CuantasListasPrecio;

// Replaces the catalogue. A load that fails keeps the previous catalogue and raises.
void CargarListaProductosVenta();
// The product of a code in the catalogue, in constant time; null when it is not for sale.
const RegistroProducto* ProductoVenta(const QString& codigo);
// The same for many codes at once, in their order: a table's lines are looked up together.
std::vector<const RegistroProducto*> ProductosVenta(const QList<QString>& codigos);
