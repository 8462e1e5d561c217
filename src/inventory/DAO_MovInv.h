#pragma once
#include "inventory/RegistroMovimiento.h"
#include <QString>

// The movement register: the one entry through which stock movements are booked.
class DAO_MovInv {
public:
    // Inserts the movement into movinvhoy (date "" = the working date) and queues it.
    bool RegistrarMovimiento(const RegistroMovimiento& m, double item, const QString& fecha = {});
};
