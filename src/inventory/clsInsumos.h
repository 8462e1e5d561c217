#pragma once
#include <QDate>
#include <QString>

// One supply as a plain value: the columns of INSUMOS and what the traceability query tells of
// it. A new object holds empty texts, zero numbers, no date and every flag false.
struct clsInsumos {
    QString Codigo;
    QString Nombre;
    qint16 Inventario = 0;
    QString tipo;
    QString Categoria;
    QString Empaque;
    QString Padre;
    QString medida;
    double cantidad = 0;
    double Stock = 0;
    double StockMx = 0;
    double Standar = 0;
    QDate FechaCosto;
    QString TipoCosto;
    QString proveedor;
    QDate UInvF;
    double UInvC = 0;
    double CostoEstimado = 0;
    double CostoUEPS = 0;
    double CostoP = 0;
    double CostoPEPS = 0;
    // Which records mention the supply.
    bool trazabilidadCompras = false;               // purchases
    bool trazabilidadVenta = false;                 // sales
    bool trazabilidadMovimiento = false;            // goods sent or received
    bool trazabilidadReceta = false;                // a component of another item's recipe
    bool trazabilidadRegistroInventario = false;    // physical counts
    bool trazabilidadProducido = false;             // production
    bool trazabilidadComponenteDeProducto = false;  // has a recipe of its own
};
