#pragma once
#include "data/Recordset.h"

// The day's commissions of the staff, from the settled sales lines of the open day.
class DAO_Comisiones {
public:
    // The day's commission lines into Comisiones, dated the working date. Only inside the
    // daily close's transaction, so that a retried close stores them once.
    void setComisionesDia();
    // Per person of the staff register: IDTERCERO, VALOR (the day's commission), NOMBRE.
    Recordset getComisionesDiaRs();
    // The staff whose attendance of the working date is confirmed: idTercero, usuario, cargo.
    Recordset listaConfirmados();
};
