/*
 * Fills the catalogue screens' combos from DAO_Productos, clearing each one first so that a reload
 * never duplicates items.
 */
#include "catalogue/screens/CombosCatalogo.h"
#include "catalogue/DAO_Productos.h"

#include <QComboBox>

void CargarNegocios(QComboBox* combo)
{
    combo->clear();
    const QStringList negocios = DAO_Productos().lista_negocio();
    // The first business entry is skipped, so with one entry or none the combo stays empty.
    if (negocios.size() > 1)
        combo->addItems(negocios.mid(1));
}

void CargarCategorias(QComboBox* combo)
{
    combo->clear();
    const QStringList categorias = DAO_Productos().getCategorias(QString());
    // An empty first category is taken as no categories.
    if (!categorias.value(0).isEmpty())
        combo->addItems(categorias);
}

void CargarCategoriasSeleccion(QComboBox* combo)
{
    combo->clear();
    combo->setEditable(true);
    const QStringList categorias = DAO_Productos().getCategorias(QString());
    if (!categorias.value(0).isEmpty() || categorias.size() > 1)
        combo->addItems(categorias);
    // The prompt is edit text, not an item, so it cannot be picked as a category.
    combo->setEditText(QStringLiteral("Seleccione Uno"));
}
