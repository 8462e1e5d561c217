#pragma once
#include "data/Recordset.h"
#include <QDate>

// The estimated cost of sales between two dates, both included: per product sold ("Ventas" rows
// of the summary ledger, by code and name) CODIGO, Producto, CANTIDAD VENTA (units), Costo
// Unitario (its fixed recipe: each supply's quantity times its estimated cost), TOTAL COSTO,
// VENTA NETA and UTILIDAD. A product without a fixed recipe costs 0.
Recordset CostoVentaEstimado(const QDate& primero, const QDate& ultimo);
