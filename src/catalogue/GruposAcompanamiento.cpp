/*
 * Converts add-on rows and fixed-recipe rows between the editors' form and stored recipe lines,
 * and saves a fixed recipe together with its costs. GruposAcompanamiento::Filas reads stored lines
 * into rows, and Lineas renumbers the groups from the order list and builds the lines to store.
 * RecetaFija::Lineas builds "FIJO" lines. Guardar stores them, sums their costs through Costos and
 * writes both costs on the supply, all under one Transaccion.
 */
#include "catalogue/GruposAcompanamiento.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Rzs.h"
#include "data/Transaccion.h"
#include "catalogue/DAO_Insumos.h"
#include "data/Runtime.h"

#include <algorithm>

namespace {
// Builds a line whose product and supply codes are both the product's code and which has no supply
// name or quantity. Lineas returns it alone when no row is left to store.
RegistroReceta soloBorrar(const QString& codigo, const QString& nombre)
{
    RegistroReceta l;
    l.IdProducto = CodigoCatalogo::Normalizar(codigo);
    l.IdInsumo = l.IdProducto;
    l.Producto = nombre;
    return l;
}
}

namespace GruposAcompanamiento {

QStringList ListaOrden(const QVector<FilaAdicional>& filas)
{
    QStringList r;
    QString anterior;
    for (const FilaAdicional& f : filas) {
        // Each row is compared only with the row above it, so groups "A, A, B, A" give the list
        // "A, B, A": a group interrupted by another is listed twice.
        if (f.Grupo != anterior)
            r << f.Grupo;
        anterior = f.Grupo;
    }
    return r;
}

QStringList Grupos(const QVector<FilaAdicional>& filas)
{
    QStringList r;
    // Empty names and repeats are skipped, so rows "A, B, A, (empty)" give "A, B".
    for (const FilaAdicional& f : filas)
        if (!f.Grupo.isEmpty() && !r.contains(f.Grupo))
            r << f.Grupo;
    return r;
}

void Subir(QStringList& orden, int i)
{
    // An i of 0 or past the end does nothing; i = 2 on [A, B, C] gives [A, C, B].
    if (i >= 1 && i < orden.size())
        orden.swapItemsAt(i, i - 1);
}

QVector<FilaAdicional> Filas(const QVector<RegistroReceta>& lineas)
{
    QVector<FilaAdicional> r;
    for (const RegistroReceta& l : lineas) {
        // Lines without a supply name, such as the line that only deletes, produce no row.
        if (l.Insumo.isEmpty())
            continue;
        FilaAdicional f;
        f.Codigo = l.IdInsumo;
        f.Nombre = l.Insumo;
        f.Cantidad = TextoNumero(l.Cantidad);
        f.Unidad = l.Medida;
        f.Grupo = l.NombreGrupo;
        // The position is whatever follows "VARIABLE" in Tipo, so "VARIABLE 3" gives "3".
        f.Orden = l.Tipo.mid(QStringLiteral("VARIABLE").size()).trimmed();
        r.append(f);
    }
    return r;
}

QVector<RegistroReceta> Lineas(QVector<FilaAdicional> filas, const QStringList& orden, const QString& codigoProducto,
                               const QString& nombreProducto)
{
    filas.erase(std::remove_if(filas.begin(), filas.end(), [](const FilaAdicional& f) { return f.Codigo.trimmed().isEmpty(); }),
                filas.end());
    // The inner loop runs to the end of the list, so the last matching entry wins: with the list
    // [A, B, A], rows of A get "3". A row whose group is not listed keeps the Orden it came with.
    for (FilaAdicional& f : filas)
        for (int j = 0; j < orden.size(); ++j)
            if (orden.at(j) == f.Grupo)
                f.Orden = QString::number(j + 1);
    // The sort is stable, so rows with the same position keep their order from the editor.
    std::stable_sort(filas.begin(), filas.end(), [](const FilaAdicional& a, const FilaAdicional& b) {
        return ValorNumerico(a.Orden) < ValorNumerico(b.Orden);
    });
    QVector<RegistroReceta> r;
    int n = 1;
    // The group number counts changes of group name down the sorted rows, not list positions. With
    // the list [B, A], B rows become "VARIABLE 1" and A rows become "VARIABLE 2".
    QString grupo = filas.isEmpty() ? QString() : filas.first().Grupo;
    for (const FilaAdicional& f : filas) {
        // This is break, not continue: every row after the first one without a name is dropped.
        if (f.Nombre.trimmed().isEmpty())
            break;
        if (f.Grupo != grupo) {
            ++n;
            grupo = f.Grupo;
        }
        RegistroReceta l;
        l.IdProducto = CodigoCatalogo::Normalizar(codigoProducto);
        l.IdInsumo = CodigoCatalogo::Normalizar(f.Codigo);
        l.Producto = nombreProducto;
        l.Insumo = f.Nombre.trimmed();
        l.Cantidad = ValorNumerico(f.Cantidad);
        l.Medida = f.Unidad;
        l.NombreGrupo = f.Grupo;
        l.Tipo = QStringLiteral("VARIABLE ") + QString::number(n);
        r.append(l);
    }
    if (r.isEmpty())
        r.append(soloBorrar(codigoProducto, CodigoCatalogo::Normalizar(codigoProducto)));
    return r;
}

}

namespace RecetaFija {

QVector<RegistroReceta> Lineas(const QVector<FilaReceta>& filas, const QString& codigoItem, const QString& nombreItem)
{
    QVector<RegistroReceta> r;
    for (const FilaReceta& f : filas) {
        // As with the add-on rows, the first row without a name ends the recipe.
        if (f.Nombre.trimmed().isEmpty())
            break;
        RegistroReceta l;
        l.IdProducto = CodigoCatalogo::Normalizar(codigoItem);
        l.IdInsumo = CodigoCatalogo::Normalizar(f.Codigo);
        l.Producto = nombreItem;
        l.Insumo = f.Nombre;
        l.Cantidad = ValorNumerico(f.Cantidad);
        l.Medida = f.Medida;
        l.Tipo = QStringLiteral("FIJO");
        r.append(l);
    }
    // With no named row, the single line carries only the item's code and name.
    if (r.isEmpty()) {
        RegistroReceta l;
        l.IdProducto = CodigoCatalogo::Normalizar(codigoItem);
        l.Producto = nombreItem;
        r.append(l);
    }
    return r;
}

CostosReceta Costos(const QString& codigoItem)
{
    CostosReceta c;
    // Both costs are summed over every stored fixed line of the item, as CargarRecetaFija returns
    // them.
    for (const RegistroReceta& l : DAO_Rzs().CargarRecetaFija(codigoItem, false)) {
        c.Costo += l.Costo;
        c.CostoEstimado += l.CostoEstimado;
    }
    return c;
}

CostosReceta Guardar(const QVector<FilaReceta>& filas, const QString& codigoItem, const QString& nombreItem)
{
    // The recipe save and both cost updates share this transaction, and Confirmar comes only after
    // all of them.
    Transaccion t;
    DAO_Rzs().GuardarRecetaFija(Lineas(filas, codigoItem, nombreItem));
    // The costs are read back after the save, inside the same transaction, so they come from the
    // lines just written.
    const CostosReceta c = Costos(codigoItem);
    DAO_Insumos inv;
    inv.setCostoUEPS(c.Costo, codigoItem);
    inv.setCostoEstimado(c.CostoEstimado, codigoItem);
    t.Confirmar();
    return c;
}

}
