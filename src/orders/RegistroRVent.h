#pragma once
#include "data/Dinero.h"

#include <QDate>
#include <QString>

// One row of the daily summary ledger RVENT. The item code is not a field: InsertarRegistro
// takes it beside the record.
struct RegistroRVent {
    int Id = 0;
    QString Concepto;
    QString NombreProducto;
    int Cantidad = 0;
    Dinero Valor;
    QString Hora;
    QDate Fecha;
    double Costo = 0;       // a unit cost, finer than the centavo; InsertarRegistro does not write it
    Dinero SubTotal;
    QString Tercero;
    QString Codigo;
};
