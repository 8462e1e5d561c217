#pragma once
#include <QString>

// One row of INVENTAR: an expense or concept item, a cash-transfer item, or an item of the older
// per-name stock model. A zeroed record (idrg 0) stands for a missing item.
struct RegistroConcepto {
    int idrg = 0;
    qint64 Codigo = 0;          // account of the chart of accounts
    QString Nombre;
    QString Porcion;            // counting unit
    QString Tipo;               // "ACTIVOS", "GASTOS" or "PATRIMONIO"
    qint16 Valor = 0;
    QString Fecha;              // date of the last count, ISO
    double Cantidad = 0;
    qint16 Numero = 0;
    qint16 Entradas = 0;
    double Costo = 0;
    double Saldo = 0;
    qint16 Control = 0;
    qint16 Filtro = 0;          // inventory number, 0 = none
    QString Medida;             // base measure of the content
    double CantidadMedida = 0;  // how much Medida one counted unit holds
    double StockMin = 0;
    double StockMax = 0;
    QString TextoCuenta;        // the account with its ancestors, one per line
};
