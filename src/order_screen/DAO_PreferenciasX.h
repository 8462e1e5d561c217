#pragma once
#include <QString>
#include <QStringList>

// The preparation preferences (PREFERENCIASX) as the order screen reads them: the texts filed
// under a product's name or under its category, in text order. Names are compared whole, bound
// as values.
class DAO_PreferenciasX {
public:
    QStringList PreferenciasProducto(const QString& producto, const QString& categoria);
    bool TienePreferencias(const QString& categoria, const QString& producto);
};

// The preference editor's list and its rules.
namespace EditorPreferencias {
constexpr const char* kNuevo = "Incluir uno Nuevo";
// The name a new preference is filed under: the product, else the category.
QString NombreArchivo(const QString& producto, const QString& categoria);
// The rows of the editor: the non-empty preferences and the last row "Incluir uno Nuevo".
QStringList Filas(const QString& producto, const QString& categoria);
// Files a typed preference (an empty text does nothing); false when the store refused it.
bool Agregar(const QString& producto, const QString& categoria, const QString& texto);
bool Eliminar(const QString& producto, const QString& categoria, const QString& texto);
}
