#pragma once
#include "data/Recordset.h"
#include <QDate>

// The commissions the staff earn on the lines sold in their name: the close's copy of the open
// day's lines into Comisiones, the day's total per person, and the history of a range. Every
// figure comes from the view RendimientoEmpleado. Stateless.
class DAO_Comisiones {
public:
    // Copies the open day's commission lines into Comisiones, dated the working date. It is part
    // of the close: it refuses to run outside an open transaction, so a close that fails takes
    // its lines back with it and the retried close stores them once.
    void setComisionesDia();
    // IDTERCERO, VALOR (the day's commission), NOMBRE: one row per person.
    Recordset getComisionesDiaRs();
    // EMPLEADO, CONCEPTO, VENDIDO, DESCUENTO, COMISION, HONORARIOS of the range, by person: the
    // copied lines per product and rate, and the person's other ledger entries of the range
    // (sign reversed) when the person has commission lines in the range.
    Recordset getComisionesHistoricasRs(const QDate& desde, const QDate& hasta);
};
