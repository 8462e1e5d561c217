#pragma once
#include <QDate>
#include <QString>
#include <QTypeInfo>
#include <QVector>

#include "catalogue/RegistroReceta.h"

// One supply of INSUMOS, the one record of a supply wherever it is read: its presentations are
// supplies too, and lists fill what they read. Codes are in the catalogue's one stored form
// (CodigoCatalogo).
struct RegistroInsumo {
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
    QString Standar;
    QDate FechaCosto;
    QString TipoCosto;
    QString proveedor;
    QDate UInvF;
    double UInvC = 0;
    double CantKal = 0;
    bool EsProducto = false;
    double CostoEstimado = 0;
    double Costo = 0;
    double CostoP = 0;
    double CostoPEPS = 0;
    double CostoUEPS = 0;
    QString CodigoCategoria;
    QString NombreCategoria;
    QVector<RegistroInsumo> Hijos;    // its presentations: code, name, kind, unit, content
    QVector<RegistroReceta> Relaciones;
    // Which records mention the supply (the traceability lists).
    bool trazabilidadCompras = false;               // purchases
    bool trazabilidadVenta = false;                 // sales
    bool trazabilidadMovimiento = false;            // goods sent or received
    bool trazabilidadReceta = false;                // a component of another item's recipe
    bool trazabilidadRegistroInventario = false;    // physical counts
    bool trazabilidadProducido = false;             // production
    bool trazabilidadComponenteDeProducto = false;  // has a recipe of its own
};

// Lists of thousands of supplies grow by moving their rows, not copying every field.
Q_DECLARE_TYPEINFO(RegistroInsumo, Q_RELOCATABLE_TYPE);
