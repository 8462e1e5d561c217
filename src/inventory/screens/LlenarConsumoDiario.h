#pragma once
#include "inventory/RegistroConcepto.h"

#include <QString>

class FlexGridReport;

// Fills a report grid with what the recipes of the products sold consumed of an item, day by day
// from the last day back, each day closed by its "Total Venta" row, shaded.
void LlenarConsumoDiario(FlexGridReport& grilla, const RegistroConcepto& concepto, const QString& desde, const QString& hasta);
