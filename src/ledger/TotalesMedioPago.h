#pragma once
#include "data/clsConnAdmin.h"
#include "data/Dinero.h"

#include <QString>

// Three money totals by payment means, as the outflow totals, their history twins and the open
// day's tips give them; an amount no row yields is 0.
struct TotalesMedioPago {
    Dinero Efectivo;
    Dinero Tarjeta;
    Dinero Credito;
};

// The sums of a statement grouped by payment means (columns Especie and precio), each added to its
// means, "Crédito" only when conCredito; other means are left out. These totals feed the cash
// figures: a failing statement leaves them at 0 and says nothing.
TotalesMedioPago SumarPorMedioPago(const QString& sql, const Parametros& p, bool conCredito = true);
