#pragma once
#include "data/Dinero.h"
#include "data/clsConnAdmin.h"

#include <QString>

// The rows a sales invoice's settlement books in the open day's outflow table (COMANCYG): its
// discount ("Descuentos en Ventas") and its customer's withholding at source ("Retencion Fuente"),
// both of concept "Descuentos en Ventas". The order store writes them as it settles, reads them
// back and deletes them when an invoice is annulled or reversed; the rest of the table is the
// outflow store's (purchases/DAO_ComanCyG). Every row deleted is queued for the central server
// (table 9) in the same transaction; every write joins the caller's transaction or is one of its
// own.
class DAO_SalidasFactura {
public:
    // The discount and the customer's withholding at source booked against a sales invoice
    // (0 when none).
    Dinero getDescuentoFactura(int idFactura);
    Dinero getRteFteFactura(int idFactura);
    // Every sales-discount row of an invoice (an annulled invoice keeps no discount).
    void EliminarDescuentoFactura(int idFactura);
    // The same for its "Retencion Fuente" rows (a reversed invoice settles again with its own).
    void EliminarRetencionFactura(int idFactura);
    // Deletes the outflow rows a condition selects, each queued, in key order; how many.
    static int Eliminar(const QString& filtro, const Parametros& p);
};
