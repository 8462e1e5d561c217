#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// One product as every screen and the order-line store pass it around; the sale catalogue
// ListaProductosVenta is an array of them. A record that was never filled has every text empty,
// every number 0, no picture and no groups.
struct RegistroProducto {
    QString NombreProducto;
    double PrecioUnidad = 0;
    QString Negocio;
    QString Categoria;
    QString CodigoAB;
    qint16 ImpX = 0;
    double ImpVr = 0;                     // tax contained in the unit price (sale price in mode 4)
    QString Descripcion;                  // text of the product's tax row ("Comun" only)
    std::array<double, 9> Precio{};       // Precio1..Precio9; NULL reads as 0
    std::array<double, 9> ImpVrPrecio{};  // tax contained in each of them ("Comun" only)
    double PrecioVenta = 0;               // the price it sells at today
    qint16 ImpXVenta = 0;
    double ImpVrVenta = 0;                // tax contained in PrecioVenta (sale catalogue)
    QByteArray Imagen;                    // the picture file's bytes, as stored
    bool Bloquear = false;
    bool TieneImagen = false;
    QString CodigoBarras;
    qint32 CodigoClasificacion = 0;
    QString NombreClasificacion;
    QStringList GruposAcompanamiento;
    // Why the product cannot be sold as it stands ("" when it can): its tax row is missing under
    // the "Comun" regime. The order screen refuses it and shows this text.
    QString MotivoNoVendible;

    bool Vendible() const { return MotivoNoVendible.isEmpty(); }
};
