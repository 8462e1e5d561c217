/*
 * Builds a table of supplies against inventory numbers from the defined inventories and the
 * INSUMOS rows, and moves a supply from one inventory to another. Cargar must run first: it fills
 * the columns (0 "NINGUNO", then the defined inventories in their listed order, then numbers no
 * setting names in ascending order) and the rows. ColumnaDe and Asignar work on these indexes, and
 * after a successful store Asignar updates only the cached Inventario of the moved row.
 */
#include "inventory/AsignacionInventarios.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "catalogue/ErrorInventario.h"
#include "inventory/InventariosDefinidos.h"

#include <QSet>
#include <algorithm>

void AsignacionInventarios::Cargar()
{
    m_filas.clear();
    m_columnas = {Columna{0, QStringLiteral("NINGUNO")}};
    // Starting with 0 keeps "NINGUNO" from getting a second column.
    QSet<int> definidos{0};
    for (const InventarioDefinido& i : InventariosDefinidos()) {
        m_columnas << Columna{i.Numero, i.Nombre};
        definidos.insert(i.Numero);
    }
    // COALESCE counts a NULL inventory as 0. A code stored under two inventory numbers yields two
    // rows.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, MAX(Nombre), COALESCE(Inventario, 0) FROM INSUMOS "
                                                   "GROUP BY Codigo, COALESCE(Inventario, 0) ORDER BY Codigo"));
    QVector<int> otros;
    for (const QVariantList& r : rs.Filas()) {
        const int n = r.at(2).toInt();
        m_filas << Fila{CodigoCatalogo::Normalizar(r.at(0)), r.at(1).toString(), n};
        if (!definidos.contains(n)) {
            definidos.insert(n);
            otros << n;
        }
    }
    // A number no setting names still shows, so its supplies can be moved out of it.
    std::sort(otros.begin(), otros.end());
    for (int n : otros)
        m_columnas << Columna{n, QStringLiteral("Inventario %1").arg(n)};
}

// Linear search that returns the first column holding the number, as an index into Columnas().
int AsignacionInventarios::ColumnaDe(int numero) const
{
    for (int c = 0; c < m_columnas.size(); ++c)
        if (m_columnas.at(c).Numero == numero)
            return c;
    return -1;
}

bool AsignacionInventarios::Asignar(const QString& codigo, int columna)
{
    const auto it = std::find_if(m_filas.cbegin(), m_filas.cend(), [&](const Fila& f) { return f.Codigo == codigo; });
    // columna is an index into Columnas(), not an inventory number. ColumnaDe turns a number into
    // that index.
    if (it == m_filas.cend() || columna < 0 || columna >= m_columnas.size())
        return false;
    const auto fila = it - m_filas.cbegin();
    DAO_Inventar inv;
    RegistroInsumo s = inv.getInsumo(m_filas.at(fila).Codigo);
    // An empty code means the supply was not found when read again, for example deleted after
    // Cargar.
    if (s.Codigo.isEmpty())
        return false;
    s.Inventario = qint16(m_columnas.at(columna).Numero);
    try {
        // A plain false from ModificarInsumo returns without a message; only the two caught errors
        // tell the person why.
        if (!inv.ModificarInsumo(s, false))
            return false;
    } catch (const ErrorInventario& e) {
        MsgInformacion(QStringLiteral("No se cambió el inventario de %1: %2").arg(s.Nombre, e.Mensaje()));
        return false;
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("No se cambió el inventario de %1: %2").arg(s.Nombre, e.Descripcion()));
        return false;
    }
    // The cache is updated only after the store succeeds, so the table never shows a move that was
    // refused.
    m_filas[fila].Inventario = s.Inventario;
    return true;
}
