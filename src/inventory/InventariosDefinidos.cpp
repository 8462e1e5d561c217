/*
 * Scans the settings rows whose name starts with Inventario. It keeps those whose suffix is a
 * positive number and whose description is not blank, then sorts them stably by that number.
 */
#include "inventory/InventariosDefinidos.h"
#include "data/DAO_XX0100.h"
#include "data/clsConnAdmin.h"
#include "data/Runtime.h"

#include <algorithm>

QVector<InventarioDefinido> InventariosDefinidos()
{
    QVector<InventarioDefinido> l;
    for (const auto& [fila, descripcion] : DAO_XX0100().FilasQueEmpiezan(QStringLiteral("Inventario"))) {
        // mid(10) skips the ten letters of Inventario, so the row "Inventario 3" yields 3 after
        // trimming.
        const QString sufijo = fila.mid(10).trimmed();
        bool ok = false;
        const int n = sufijo.toInt(&ok);
        const QString nombre = descripcion.toString().trimmed();
        if (ok && n > 0 && !nombre.isEmpty())
            l.append({n, nombre});
    }
    std::stable_sort(l.begin(), l.end(), [](const InventarioDefinido& a, const InventarioDefinido& b) { return a.Numero < b.Numero; });
    return l;
}
