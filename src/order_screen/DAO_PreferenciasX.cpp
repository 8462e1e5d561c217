/*
 * Reads the preparation preferences filed under a product's name or its category, and backs the
 * preference editor: its rows, and adding or removing a text under the product's name, else the
 * category's.
 */
#include "order_screen/DAO_PreferenciasX.h"
#include "catalogue/DAO_Productos.h"
#include "data/clsConnAdmin.h"

// The product is bound first and the category second; a text filed under both names comes back
// twice.
QStringList DAO_PreferenciasX::PreferenciasProducto(const QString& producto, const QString& categoria)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Categoria, Preferencia FROM PREFERENCIASX WHERE Categoria = ? OR Categoria = ? ORDER BY Preferencia"),
                                    {producto, categoria});
    QStringList r;
    for (const QVariantList& f : rs.Filas())
        r << f.at(1).toString();
    return r;
}

// The arguments come in the opposite order to PreferenciasProducto, but under OR that does not
// change the result.
bool DAO_PreferenciasX::TienePreferencias(const QString& categoria, const QString& producto)
{
    return !ConnAdmin->Query(QStringLiteral("SELECT 1 FROM PREFERENCIASX WHERE Categoria = ? OR Categoria = ? LIMIT 1"),
                             {producto, categoria}).Eof();
}

QString EditorPreferencias::NombreArchivo(const QString& producto, const QString& categoria)
{
    return producto.isEmpty() ? categoria : producto;
}

QStringList EditorPreferencias::Filas(const QString& producto, const QString& categoria)
{
    QStringList r;
    for (const QString& p : DAO_Productos().getPreferencias(producto, categoria))
        if (!p.isEmpty())
            r << p;
    // The kNuevo row always comes last, so the editor's list is never empty.
    r << QString::fromLatin1(kNuevo);
    return r;
}

bool EditorPreferencias::Agregar(const QString& producto, const QString& categoria, const QString& texto)
{
    if (texto.isEmpty())
        return true;
    return DAO_Productos().setPreferencia(NombreArchivo(producto, categoria), texto);
}

bool EditorPreferencias::Eliminar(const QString& producto, const QString& categoria, const QString& texto)
{
    return DAO_Productos().EliminarPreferencia(NombreArchivo(producto, categoria), texto);
}
