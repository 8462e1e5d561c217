#pragma once
#include "inventory/KardexBuilder.h"

class FlexGridReport;

// Fills a report grid with a supply's stock card as the kardex screens show it: the loaded rows,
// the titles, the widths of the full or compact view, counts painted white, differences light
// red, the balance columns white on every row, on a light green grid. The caller clears it first.
void LlenarKardex(FlexGridReport& grilla, const Kardex& kardex);
