#pragma once
#include <QString>
#include <QStringList>

// One recipe line (a row of RZS) in memory. Codes are in the catalogue's one stored form
// (CodigoCatalogo): text of digits. Readers that find no line return one empty element.
struct RegistroReceta {
    QString IdProducto;      // the item that owns the line
    QString IdInsumo;        // the supply consumed or offered
    QString Producto;
    QString Insumo;
    double Cantidad = 0;
    QString Medida;
    QString Tipo;            // "FIJO", "VARIABLE n", "RELACION" or "PRODUCTO"
    double Costo = 0;
    double CostoEstimado = 0;
    QString Actualiza;       // "X" available, "B" blocked, "" counts as available
    QString Empaque;
    QString NombreGrupo;

    // An element that stands for "no line": no supply named.
    bool Vacia() const { return Insumo.isEmpty(); }
};

// Which add-on groups a product has: its distinct "VARIABLE ..." kinds in text order.
struct RegistroGrupoAcompanamiento {
    QString IdProducto;
    QStringList Tipos;
};
