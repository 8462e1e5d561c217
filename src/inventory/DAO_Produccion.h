#pragma once
#include "inventory/RegistroProduccion.h"
#include <QVector>

// The open production runs. Holds no state.
class DAO_Produccion {
public:
    // Per produced supply its open quantity, and per parent supply of produced ones the open
    // quantity in the parent (run quantity × the produced supply's content); a row of each kind
    // with the same code and quantity shows once. By code; one empty element when none is open.
    QVector<RegistroProduccion> getProduccionAbierta();
};
