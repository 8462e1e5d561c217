#pragma once
#include "catalogue/DAO_Productos.h"
#include "catalogue/RegistroReceta.h"
#include "data/Recordset.h"

#include <QString>
#include <QVector>

// The recipe store RZS: fixed recipes ("FIJO"), add-on groups ("VARIABLE n"), relation lines
// of a supply ("RELACION") and the older name-keyed composite lines ("PRODUCTO"). Each save
// replaces the item's lines of its kind in one transaction, with an audit row per saved line
// and outbox entries (table 3) for fixed and add-on lines.
class DAO_Rzs {
public:
    // Every line of every product, ordered by product code (the columns of the table).
    Recordset getAllRs();
    // The item's fixed lines. soloRzs: as stored; otherwise joined with the supplies (their
    // current names, line cost and line estimate), lines of missing supplies left out.
    QVector<RegistroReceta> CargarRecetaFija(const QVariant& codigo, bool soloRzs);
    // The fixed lines, in every product, that consume a supply.
    QVector<RegistroReceta> getRecetasInsumo(const QVariant& codigoInsumo);
    // Lines for the editor views: with an empty kind every add-on line of the item, else the
    // lines of that kind; by kind, then supply name. n lines give n + 1 elements, the last one
    // empty. In operating mode 3 every "Materia Prima" supply instead.
    QVector<RegistroReceta> CargarLineasReceta(const QVariant& codigo, const QString& tipo);
    // Element 0 empty, then one element per product with add-on groups, then empty elements up
    // to the number of (product, kind) pairs.
    QVector<RegistroGrupoAcompanamiento> getProductosConAcompanamientos();
    // Cost of one unit of the item from its recipe components; the supply's own cost when it
    // has none.
    double ValorReceta(const QVariant& codigo);
    // The same from recipes read once (the close costs every recipe in a row).
    double ValorReceta(const QVariant& codigo, const DAO_Productos::Recetas& recetas);

    // Replaces the item's fixed recipe (element 0 names the item; one element without a supply
    // only deletes). Elements without a supply name are skipped.
    void GuardarRecetaFija(const QVector<RegistroReceta>& lineas);
    // Replaces the product's add-on lines (element 0 names the product; element 0 without a
    // supply only deletes). A supply keeps the blocking mark it had.
    void GuardarRecetaVariable(const QVector<RegistroReceta>& lineas);
    // Replaces the relation lines of a supply (element 0's IdInsumo names it).
    void GuardarRecetaRelacion(const QVector<RegistroReceta>& lineas);

    // Older lines keyed by names.
    struct LineaCompuesta {
        QString insumo;
        QString cantidad;
    };
    QVector<LineaCompuesta> lista_producto_compuesto(const QString& producto);
    bool registrar_proucto_compuesto(const QString& producto, const QString& insumo, double cantidad);
    bool EliminarProductoCompuesto(const QString& producto, const QString& insumo);
    // Copies the recipe of a supply (by name) into every item that uses it.
    void correccionInventario(const QString& insumo);

    static constexpr int TablaRzs = 3;
};
