/*
 * Checks the catalogue combo loaders against PRODUCTOS, first with the table empty and then with
 * three products. Business and category lists come out sorted and without duplicates, and the
 * category lists leave out NN.
 */
#include "BaseDatosPrueba.h"
#include "catalogue/screens/CombosCatalogo.h"

#include <QComboBox>

#include <tuple>

namespace {
class CombosCatalogo : public PruebaBD {
protected:
    // Collects every item text in order, so a whole list can be compared at once.
    static QStringList items(const QComboBox& c)
    {
        QStringList r;
        for (int i = 0; i < c.count(); ++i)
            r << c.itemText(i);
        return r;
    }
};
}

TEST_P(CombosCatalogo, NegociosYCategoriasDelCatalogo)
{
    QComboBox negocios, categorias, seleccion;
    CargarCategorias(&categorias);
    // With an empty table there are no categories, and the selection combo still shows its
    // placeholder.
    EXPECT_EQ(categorias.count(), 0);
    CargarCategoriasSeleccion(&seleccion);
    EXPECT_EQ(seleccion.currentText(), QStringLiteral("Seleccione Uno"));
    for (const auto& [codigo, nombre, categoria, negocio] :
         {std::tuple{"1", "BANDEJA", "PLATOS", "COCINA"}, std::tuple{"2", "LIMONADA", "BEBIDAS", "BAR"},
          std::tuple{"3", "BOLSA", "NN", "COCINA"}})
        Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio) VALUES (?, ?, ?, ?)"),
                       {QString::fromLatin1(codigo), QString::fromLatin1(nombre), QString::fromLatin1(categoria), QString::fromLatin1(negocio)});
    CargarNegocios(&negocios);
    EXPECT_EQ(items(negocios), (QStringList{"BAR", "COCINA"}));   // never the empty first element
    CargarCategorias(&categorias);
    EXPECT_EQ(items(categorias), (QStringList{"BEBIDAS", "PLATOS"}));
    CargarCategoriasSeleccion(&seleccion);
    EXPECT_EQ(items(seleccion), (QStringList{"BEBIDAS", "PLATOS"}));
    // The placeholder is the current text without being one of the items.
    EXPECT_EQ(seleccion.currentText(), QStringLiteral("Seleccione Uno"));
}

INSTANCIAR_MOTORES(CombosCatalogo);
