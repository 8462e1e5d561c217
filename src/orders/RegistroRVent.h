#pragma once
#include <QDate>
#include <QString>

// One row of the daily summary ledger RVENT. The item code is not a field: InsertarRegistro
// takes it beside the record.
struct RegistroRVent {
    int Id = 0;
    QString Concepto;
    QString NombreProducto;
    int Cantidad = 0;
    double Valor = 0;
    QString Hora;
    QDate Fecha;
    double Costo = 0;
    double SubTotal = 0;
    QString Tercero;
    QString Codigo;
};
