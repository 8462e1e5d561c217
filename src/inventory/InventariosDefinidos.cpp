#include "inventory/InventariosDefinidos.h"
#include "data/clsConnAdmin.h"
#include "data/Runtime.h"

#include <algorithm>

QVector<InventarioDefinido> InventariosDefinidos()
{
    QVector<InventarioDefinido> l;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, Descripcion FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString sufijo = rs.Texto(QStringLiteral("Nombre")).mid(10).trimmed();
        bool ok = false;
        const int n = sufijo.toInt(&ok);
        const QString nombre = rs.Texto(QStringLiteral("Descripcion")).trimmed();
        if (ok && n > 0 && !nombre.isEmpty())
            l.append({n, nombre});
    }
    std::stable_sort(l.begin(), l.end(), [](const InventarioDefinido& a, const InventarioDefinido& b) { return a.Numero < b.Numero; });
    return l;
}
