#pragma once
#include "data/Dinero.h"

#include <QString>

// One entry of the accounts ledger, or one third party's pending total, as the lists hand
// them over. Fields a member does not fill stay empty.
struct RegistroCxPg {
    int IdEmpleado = 0;
    Dinero Valor;
    QString Fecha;              // stored form, yyyy-MM-dd
    QString Nombre;
    QString Especie;
    QString FechaPago;          // stored form, yyyy-MM-dd
    QString Documento;
};
