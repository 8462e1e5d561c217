#pragma once
#include "inventory/RegistroMovimiento.h"
#include <QString>

// The movement register: the one entry through which stock movements are booked.
class DAO_MovInv {
public:
    // Inserts the movement into movinvhoy (date "" = the working date) and queues it.
    bool RegistrarMovimiento(const RegistroMovimiento& m, double item, const QString& fecha = {});
    // The next remission and receipt numbers: the last one given (settings "Numero de Remision",
    // "Numero de Recibo Productos y/o Insumos") plus one; 1 when none was given. A stored value
    // that is not a number raises ErrorBD.
    int NuevoNumeroRemision();
    int NuevoNumeroRecibo();
};
