// Inventories (the settings rows "Inventario" + n), the classification tree PuAb and the
// traceability of the supplies of a category.
#include "catalogue/CodigoCatalogo.h"
#include "data/Interlocutor.h"
#include "data/TablaCruzada.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/ErrorInventario.h"

#include <algorithm>

namespace dao_inventar_categorias {

// Number and name of every inventory row, by number; rows whose tail is not a number are no
// inventory.
QVector<RegistroInventario> inventarios()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, Descripcion FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
    QVector<RegistroInventario> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        bool ok = false;
        const int n = rs.Texto(QStringLiteral("Nombre")).mid(10).trimmed().toInt(&ok);
        if (ok && n > 0 && n <= 32767)
            r.append({qint16(n), rs.Texto(QStringLiteral("Descripcion"))});
    }
    std::sort(r.begin(), r.end(), [](const RegistroInventario& a, const RegistroInventario& b) { return a.Numero < b.Numero; });
    return r;
}

} // namespace dao_inventar_categorias

QVector<RegistroInventario> DAO_Inventar::ListaTipos()
{
    QVector<RegistroInventario> r;
    for (const RegistroInventario& i : dao_inventar_categorias::inventarios())
        if (!i.Nombre.trimmed().isEmpty())
            r.append(i);
    return r;
}

qint16 DAO_Inventar::getCodigoInvetario(const QString& nombre)
{
    const QString n = nombre.trimmed().toUpper();
    if (n.isEmpty())
        throw ErrorInventario(QStringLiteral("Escriba el nombre del inventario"));
    qint16 numero = 0;
    EnTransaccion(*ConnAdmin, [&] {
        // The insert decides: a number another terminal took meanwhile sends this one to the next,
        // unless it took it for the same name.
        for (int intento = 0; intento < 100; ++intento) {
            int mayor = 0;
            for (const RegistroInventario& i : dao_inventar_categorias::inventarios()) {
                if (i.Nombre.toUpper() == n) {
                    numero = i.Numero;
                    return;
                }
                mayor = qMax(mayor, int(i.Numero));
            }
            if (mayor >= 32767)
                throw ErrorInventario(QStringLiteral("No se pueden crear más inventarios"));
            if (ConnAdmin->comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?) ON CONFLICT DO NOTHING"),
                                   {QStringLiteral("Inventario") + QString::number(mayor + 1), n})
                > 0) {
                numero = qint16(mayor + 1);
                return;
            }
        }
        throw ErrorInventario(QStringLiteral("No se pudo crear el inventario %1: inténtelo de nuevo").arg(n));
    });
    return numero;
}

Recordset DAO_Inventar::getTablaCategorias()
{
    try {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre, COALESCE(Inventario, 0) AS Inventario FROM INSUMOS ORDER BY Codigo"));
        QVector<int> numeros;
        for (; !rs.Eof(); rs.MoveNext())
            numeros.append(int(rs.Entero(QStringLiteral("Inventario"))));
        std::sort(numeros.begin(), numeros.end());
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
        QStringList campos{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")};
        for (int n : numeros)
            campos << QString::number(n);
        QVector<QVariantList> filas;
        filas.reserve(rs.RecordCount());
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QVariantList f{rs.Field(QStringLiteral("Codigo")), rs.Field(QStringLiteral("Nombre"))};
            const int propio = int(rs.Entero(QStringLiteral("Inventario")));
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

Recordset DAO_Inventar::listaCategorias(const QString& padre)
{
    const QString p = CodigoCatalogo::Normalizar(padre);
    const int largo = p.isEmpty() ? 1 : int(p.size());
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo, Nombre FROM PuAb WHERE Codigo LIKE ? AND LENGTH(Nombre) > 0 "
        "AND LENGTH(Codigo) = (SELECT MIN(LENGTH(Codigo)) FROM PuAb WHERE LENGTH(Codigo) > ?) ORDER BY Codigo"),
        {p + QStringLiteral("%"), largo});
}

QVector<clsInsumos> DAO_Inventar::getTrazabilidadInsumos(const QString& categoria)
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
    for (int i = 0; i < partes.size(); ++i)
        p << categoria;
    Recordset rs = ConnAdmin->Query(partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1"), p);

    static const QStringList movimiento{QStringLiteral("Recibido"), QStringLiteral("Enviado"),
                                        QStringLiteral("Inventario Recibido POS"), QStringLiteral("Inventario Enviado POS"),
                                        QStringLiteral("Recibo"), QStringLiteral("Remision")};
    QVector<clsInsumos> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = CodigoCatalogo::Normalizar(rs.Field(0));
        if (r.isEmpty() || r.last().Codigo != codigo) {
            clsInsumos nuevo;
            nuevo.Codigo = codigo;
            nuevo.Nombre = rs.Field(1).toString();
            r.append(nuevo);
        }
        clsInsumos& s = r.last();
        const QString concepto = rs.Field(2).toString();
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
