#pragma once
#include "data/Dinero.h"

// The close's cash totals of the open day, exact to the centavo, and the stock bookings of the
// final close.
class Dao_Caja {
public:
    // Cash payment rows (sales, tips, delivery fees) and cash received by transfer or supplier
    // movement.
    Dinero getIngresosEfectivo();
    // Cash purchases and expenses (sales discounts left out), and cash handed out by transfer
    // or supplier payment.
    Dinero getEgresosEfectivo();
    // Every positive cash outflow row, whatever its concept.
    Dinero getPagos();
    // The cash the register holds now: the opening cash and the cash received, less the cash
    // purchases and expenses, with the transfers and the cash supplier movements.
    Dinero saldoActual();
    // Books the open production runs (output, parent output, recipe consumption) and closes them.
    void FinProduccion();
    // Books the working date's sales, courtesies and their supplies, and its purchases of
    // supplies, from the summary ledger of every period of the date.
    void Actuainventarios();
};
