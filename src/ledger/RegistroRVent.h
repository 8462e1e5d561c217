#pragma once
#include <QDate>
#include <QString>

// One row of the daily summary ledger RVENT.
struct RegistroRVent {
    QString Concepto;
    QString NombreProducto;
    int Cantidad = 0;
    double Valor = 0;
    QDate Fecha;
    double SubTotal = 0;
};
