// The supplies by inventory, the classification tree PuAb and the traceability of the supplies
// of a category.
#include "catalogue/CodigoCatalogo.h"
#include "data/Interlocutor.h"
#include "data/TablaCruzada.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"

#include <algorithm>

// Reads every supply once, takes the distinct inventory numbers from that read as the columns,
// then reads the same rows again to build an in-memory recordset; a read error is reported to the
// person and answers an empty Recordset.
Recordset DAO_Inventar::getTablaCategorias()
{
    try {
        // COALESCE counts a supply with no inventory as inventory 0, so such supplies get a column
        // titled "0".
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre, COALESCE(Inventario, 0) AS Inventario FROM INSUMOS ORDER BY Codigo"));
        QVector<int> numeros;
        for (; !rs.Eof(); rs.MoveNext())
            numeros.append(int(rs.Entero(QStringLiteral("Inventario"))));
        // Sorting first lets std::unique drop every repeat, giving ascending distinct columns:
        // inventories 3, 1, 3 give columns "1" and "3".
        std::sort(numeros.begin(), numeros.end());
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
        QStringList campos{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")};
        for (int n : numeros)
            campos << QString::number(n);
        QVector<QVariantList> filas;
        filas.reserve(rs.RecordCount());
        // MoveFirst rewinds, since the first loop left the recordset at Eof.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QVariantList f{rs.Field(QStringLiteral("Codigo")), rs.Field(QStringLiteral("Nombre"))};
            const int propio = int(rs.Entero(QStringLiteral("Inventario")));
            // Exactly one of a row's number columns matches its own inventory and gets "XXX"; the
            // rest stay null.
            for (int n : numeros)
                f << (n == propio ? QVariant(QStringLiteral("XXX")) : QVariant());
            filas.append(f);
        }
        return RecordsetMemoria(campos, filas);
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure getTablaCategorias of Módulo de clase DAO_Inventar")
                           .arg(e.Numero())
                           .arg(e.Descripcion()));
        return Recordset();
    }
}

// The categories named in the header are the only ones answered: any other text returns an empty
// vector without a query. A supply appears once however many of its rows match, each row setting
// one flag.
QVector<RegistroInsumo> DAO_Inventar::getTrazabilidadInsumos(const QString& categoria)
{
    // Recipe lines that use the supply, recipe lines of its own, and its history (differences
    // found by counts are no movement).
    const QString receta = QStringLiteral(
        "SELECT i.Codigo AS codigo, i.Nombre AS Nombre, 'Receta' AS Concepto FROM INSUMOS i INNER JOIN RZS c ON i.Codigo = c.IdInsumo "
        "WHERE i.Categoria = ?");
    const QString tieneReceta = QStringLiteral(
        "SELECT i.Codigo, i.Nombre, 'Tiene Receta' FROM INSUMOS i INNER JOIN RZS c ON i.Codigo = c.IdProducto "
        "WHERE i.Categoria = ?");
    const QString historia = QStringLiteral(
        "SELECT i.Codigo, i.Nombre, c.Concepto FROM INSUMOS i INNER JOIN movinv c ON i.Codigo = c.Codigo "
        "WHERE i.Categoria = ? AND c.Concepto <> 'Faltante' AND c.Concepto <> 'Sobrante'");
    // Each category joins only the parts that make sense for it: raw material is not produced from
    // a recipe, and a finished product is not an ingredient.
    QStringList partes;
    if (categoria == QLatin1String("Materia Prima"))
        partes << receta << historia;
    else if (categoria == QLatin1String("Producto en Proceso"))
        partes << receta << tieneReceta << historia;
    else if (categoria == QLatin1String("Producto Terminado"))
        partes << tieneReceta << historia;
    else
        return {};
    Parametros p;
    // Every part holds one "?", so the category is bound once per part, in part order.
    for (int i = 0; i < partes.size(); ++i)
        p << categoria;
    // UNION drops repeated (code, name, concept) rows, and ORDER BY 1 sorts by code so that all
    // rows of a supply come together; the grouping below relies on that order.
    Recordset rs = ConnAdmin->Query(partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1"), p);

    static const QStringList movimiento{QStringLiteral("Recibido"), QStringLiteral("Enviado"),
                                        QStringLiteral("Inventario Recibido POS"), QStringLiteral("Inventario Enviado POS"),
                                        QStringLiteral("Recibo"), QStringLiteral("Remision")};
    QVector<RegistroInsumo> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = CodigoCatalogo::Normalizar(rs.Field(0));
        // A new record starts only when the code differs from the last one appended.
        if (r.isEmpty() || r.last().Codigo != codigo) {
            RegistroInsumo nuevo;
            nuevo.Codigo = codigo;
            nuevo.Nombre = rs.Field(1).toString();
            r.append(nuevo);
        }
        RegistroInsumo& s = r.last();
        const QString concepto = rs.Field(2).toString();
        // The stored concepts are matched case-insensitively; "Receta" and "Tiene Receta" are the
        // query's own literals and are matched exactly. A concept that matches none sets no flag,
        // but the supply stays listed.
        if (concepto.compare(QLatin1String("Compra"), Qt::CaseInsensitive) == 0)
            s.trazabilidadCompras = true;
        else if (concepto.compare(QLatin1String("Producto Vendido"), Qt::CaseInsensitive) == 0)
            s.trazabilidadVenta = true;
        else if (movimiento.contains(concepto, Qt::CaseInsensitive))
            s.trazabilidadMovimiento = true;
        else if (concepto == QLatin1String("Receta"))
            s.trazabilidadReceta = true;
        else if (concepto.compare(QLatin1String("Registro Inventario"), Qt::CaseInsensitive) == 0)
            s.trazabilidadRegistroInventario = true;
        else if (concepto.compare(QLatin1String("Producido"), Qt::CaseInsensitive) == 0)
            s.trazabilidadProducido = true;
        else if (concepto == QLatin1String("Tiene Receta"))
            s.trazabilidadComponenteDeProducto = true;
    }
    return r;
}
