#include "catalogue/screens/CombosCatalogo.h"
#include "catalogue/DAO_Productos.h"

#include <QComboBox>

void CargarCategorias(QComboBox* combo)
{
    combo->clear();
    const QStringList c = DAO_Productos().getCategorias(QString());
    if (!c.first().isEmpty())
        combo->addItems(c);
}

void CargarCategoriasSeleccion(QComboBox* combo)
{
    combo->clear();
    const QStringList c = DAO_Productos().getCategorias(QString());
    if (!c.first().isEmpty() || c.size() > 1)
        combo->addItems(c);
    combo->setPlaceholderText(QStringLiteral("Seleccione Uno"));
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QStringLiteral("Seleccione Uno"));
}

void CargarNegocios(QComboBox* combo)
{
    combo->clear();
    const QStringList n = DAO_Productos().lista_negocio();
    for (int i = 1; i < n.size(); ++i)
        combo->addItem(n.at(i));
}
