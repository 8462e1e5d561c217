#pragma once
#include <QString>

// One side dish of an order line, and one entry of the side-dish catalogue as the blocking
// screens show it.
struct clsAcompanamientos {
    int id = 0;
    int idcomanda = 0;
    QString CodigoProducto;         // codes are texts of digits across the catalogue
    QString CodigoAcompanamiento;
    double cantidad = 0;
    double Costo = 0;
    int fila = 0;                   // grid row of its order line; -1 once stored
    QString insumo;
    QString producto;
    bool bloqueado = false;
};

// A stored side-dish line as the lists hand it out.
using RegistroAcompanamiento = clsAcompanamientos;
