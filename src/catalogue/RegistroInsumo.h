#pragma once
#include <QDate>
#include <QString>
#include <QTypeInfo>
#include <QVector>

#include "catalogue/RegistroReceta.h"

// A supply reduced to what a child presentation or a recipe line needs.
struct RegistroInsumoBasico {
    QString Codigo;
    QString Nombre;
    qint16 Inventario = 0;
    QString tipo;
    QString Categoria;
    QString Empaque;
    QString Padre;
    QString medida;
    QString cantidad;   // content of one unit, as text
};

// One supply of INSUMOS. Codes are in the catalogue's one stored form (CodigoCatalogo).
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
    QString CodigoCategoria;
    QString NombreCategoria;
    QVector<RegistroInsumoBasico> Hijos;
    QVector<RegistroReceta> Relaciones;
    RegistroInsumoBasico Receta;
};

// Lists of thousands of supplies grow by moving their rows, not copying every field.
Q_DECLARE_TYPEINFO(RegistroInsumoBasico, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(RegistroInsumo, Q_RELOCATABLE_TYPE);
