#pragma once
#include "data/Recordset.h"

#include <QString>

// Customers as contacts: what a delivery customer usually orders.
class DAO_Clientes {
public:
    // The products the customer of that telephone and name bought: CANT (sum of the absolute
    // quantities), Producto, VAL (sum of the amounts), by product. Both texts must match.
    Recordset getPreferenciasClienteRs(const QString& telefono, const QString& nombre);
};
