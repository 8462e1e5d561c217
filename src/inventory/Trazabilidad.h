#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// For every supply of a category, which kinds of movement and recipe it has, each painted by
// fixed rules of the category: white where expected, yellow where doubtful, red where wrong.
namespace Trazabilidad {

// Colour values with red in the low byte.
constexpr quint32 Blanco = 0xFFFFFF, Amarillo = 0x00FFFF, Rojo = 0x0000FF;

// "Codigo", "Nombre", "Categoria", then the seven kinds: "Compras", "Venta", "Movimiento",
// "Receta", "Inventario", "Producido", "Componente".
QStringList Titulos();

// The colour of kind k (0 "Compras" … 6 "Componente") in the category, given whether the supply
// has it. An unknown category paints white.
quint32 Color(const QString& categoria, int k, bool tiene);

struct Fila {
    QString Codigo, Nombre, Categoria;
    std::array<quint32, 7> Colores{};
};
// One row per supply code of the category ("Materia Prima", "Producto en Proceso",
// "Producto Terminado") that has any of the kinds, in code order.
QVector<Fila> Filas(const QString& categoria);

} // namespace Trazabilidad
