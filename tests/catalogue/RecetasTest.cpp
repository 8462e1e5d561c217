/*
 * Tests recipe handling. DAO_Productos explodes a product into the stocked supplies it consumes,
 * walking fixed lines through presentations and their recipes. DAO_Rzs saves and loads fixed and
 * add-on recipes with their audit and outbox rows, and keeps an older name-keyed interface.
 * DAO_Productos::Recetas reads all recipes once and must explode exactly as the one-by-one walk
 * does, and a last suite checks DAO_Prociones costing a supply from its portions. Setup uses
 * Supply(code, name, content, cost, stock, measure, presentation-of, category) and Linea(product,
 * supply, quantity, kind, mark, group).
 */
#include "AjustesPrueba.h"
#include "FixtureCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_Rzs.h"
#include "data/VariablesEntorno.h"

namespace {

class Recetas : public PruebaCatalogo {
protected:
    // A cocktail: 250 ml of rum bottled in 750 ml at 40 a ml, and syrup that is made in house
    // (not stocked) from sugar and water, whose first presentation holds 2 units of it; a lime
    // to choose, never counted.
    void coctel()
    {
        Producto(QStringLiteral("13110001"), QStringLiteral("COCTEL"), 15000);
        Supply(QStringLiteral("15110001"), QStringLiteral("RON"), 750, 40, 1, QStringLiteral("ml"));
        Supply(QStringLiteral("15110002"), QStringLiteral("ALMIBAR"), 1, 0, 0);
        // The jug is ALMIBAR's presentation holding 2 units, and its own recipe below takes 500 g
        // of sugar, so ALMIBAR is costed through it.
        Supply(QStringLiteral("15110003"), QStringLiteral("ALMIBAR JARRA"), 2, 0, 0, QStringLiteral("Unidad"), QStringLiteral("15110002"));
        Supply(QStringLiteral("15110004"), QStringLiteral("AZUCAR"), 1000, 4, 1, QStringLiteral("g"));
        Supply(QStringLiteral("15110005"), QStringLiteral("LIMON"), 1, 300, 1);
        Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 250);
        // ALMIBAR is not stocked, so the walk goes on through its presentation's recipe instead of
        // stopping at it.
        Linea(QStringLiteral("13110001"), QStringLiteral("15110002"), 1);
        Linea(QStringLiteral("13110001"), QStringLiteral("15110005"), 1, QStringLiteral("VARIABLE 1"));
        Linea(QStringLiteral("15110003"), QStringLiteral("15110004"), 500);
    }
};

// Builds one RegistroReceta for the save calls. Producto is always COMBO, which is why the audit
// concepts below end in COMBO, and Medida is always Unidad.
RegistroReceta linea(const QString& producto, const QString& insumo, const QString& nombre, double cantidad,
                     const QString& tipo = QStringLiteral("FIJO"), const QString& grupo = QString())
{
    RegistroReceta l;
    l.IdProducto = producto;
    l.IdInsumo = insumo;
    l.Producto = QStringLiteral("COMBO");
    l.Insumo = nombre;
    l.Cantidad = cantidad;
    l.Medida = QStringLiteral("Unidad");
    l.Tipo = tipo;
    l.NombreGrupo = grupo;
    return l;
}

TEST_P(Recetas, ExplosionFollowsFixedLinesInEachSupplysMeasure)
{
    coctel();

    // Only fixed lines are followed: the VARIABLE lime line is skipped, leaving rum and sugar.
    const QVector<RegistroInsumo> c = DAO_Productos().getComponentesProducto(QStringLiteral("13110001"));
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].Codigo, QStringLiteral("15110001"));
    EXPECT_NEAR(c[0].cantidad, 250, 1e-9);
    // 250 ml × 40 = 10000.
    EXPECT_NEAR(c[0].Costo, 10000, 1e-9);
    EXPECT_EQ(c[0].medida, QStringLiteral("ml"));
    // 1 unit of syrup is half a jug; the jug takes 500 g of sugar: 250 g, at 4 a gram.
    EXPECT_EQ(c[1].Codigo, QStringLiteral("15110004"));
    EXPECT_NEAR(c[1].cantidad, 250, 1e-9);
    EXPECT_NEAR(c[1].Costo, 1000, 1e-9);

    // One stored form: the code with leading zeros explodes the same.
    const QVector<RegistroInsumo> otra = DAO_Productos().getComponentesProducto(QStringLiteral("0013110001"));
    ASSERT_EQ(otra.size(), 2);
    EXPECT_EQ(otra[1].Codigo, c[1].Codigo);
    // The recipe value is the sum of component costs: 10000 + 1000 = 11000.
    EXPECT_NEAR(DAO_Rzs().ValorReceta(QStringLiteral("13110001")), 11000, 1e-9);
}

TEST_P(Recetas, ExplosionWithoutRecipeCyclesAndEmptySupplies)
{
    DAO_Productos dao;
    Supply(QStringLiteral("12110001"), QStringLiteral("CERVEZA"), 1, 2500, 1);
    const auto propia = dao.getComponentesProducto(QStringLiteral("12110001"));
    ASSERT_EQ(propia.size(), 1);
    EXPECT_EQ(propia[0].Codigo, QStringLiteral("12110001"));
    EXPECT_EQ(propia[0].cantidad, 1);
    EXPECT_EQ(propia[0].Costo, 0);
    // The item itself is its one component, which carries no cost of its own.
    EXPECT_EQ(DAO_Rzs().ValorReceta(QStringLiteral("12110001")), 0);

    // An unknown code gives one component with an empty code and a value of 0.
    const auto nada = dao.getComponentesProducto(QStringLiteral("99990001"));
    ASSERT_EQ(nada.size(), 1);
    EXPECT_TRUE(nada[0].Codigo.isEmpty());
    EXPECT_EQ(DAO_Rzs().ValorReceta(QStringLiteral("99990001")), 0);

    // A -> B (not stocked) -> A: the walk stops where it began.
    Supply(QStringLiteral("13110001"), QStringLiteral("A"), 1, 0, 0);
    Supply(QStringLiteral("13110002"), QStringLiteral("B"), 1, 0, 0);
    Linea(QStringLiteral("13110001"), QStringLiteral("13110002"), 2);
    Linea(QStringLiteral("13110002"), QStringLiteral("13110001"), 3);
    const auto ciclo = dao.getComponentesProducto(QStringLiteral("13110001"));
    ASSERT_EQ(ciclo.size(), 1);
    EXPECT_EQ(ciclo[0].Codigo, QStringLiteral("13110001"));

    // A supply of content 0 cannot be divided: the caller is told which.
    Supply(QStringLiteral("13110003"), QStringLiteral("C"), 1, 0, 1);
    Supply(QStringLiteral("13110004"), QStringLiteral("VACIO"), 0, 0, 1);
    Linea(QStringLiteral("13110003"), QStringLiteral("13110004"), 1);
    try {
        dao.getComponentesProducto(QStringLiteral("13110003"));
        ADD_FAILURE() << "sin error";
    } catch (const ErrorBD& e) {
        EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("VACIO")));
    }
}

// The close explodes every product sold with the recipes read once: each explosion must give
// what the one-by-one walk gives, nesting, presentations, cycles and missing recipes included.
TEST_P(Recetas, RecipesReadOnceExplodeAsTheOneByOneWalk)
{
    coctel();
    // A second lime line, this time fixed, makes COCTEL explode into three components.
    Linea(QStringLiteral("13110001"), QStringLiteral("15110005"), 0.5);
    Supply(QStringLiteral("12110001"), QStringLiteral("CERVEZA"), 1, 2500, 1);
    Supply(QStringLiteral("16110001"), QStringLiteral("A"), 1, 0, 0);
    Supply(QStringLiteral("16110002"), QStringLiteral("B"), 1, 0, 0);
    Linea(QStringLiteral("16110001"), QStringLiteral("16110002"), 2);
    Linea(QStringLiteral("16110002"), QStringLiteral("16110001"), 3);

    // Built after every row is in place, so its single read sees them all.
    const DAO_Productos::Recetas leidas;
    // The codes cover nesting, leading zeros, a presentation with its own recipe, a plain supply,
    // a cycle, an unknown code and an empty code.
    for (const char* codigo : {"13110001", "0013110001", "15110003", "12110001", "16110001", "99990001", ""}) {
        const QString c = QString::fromLatin1(codigo);
        const QVector<RegistroInsumo> uno = DAO_Productos().getComponentesProducto(c), todos = leidas.Componentes(c);
        // Sizes are asserted first, so the index loop below stays in range.
        ASSERT_EQ(todos.size(), uno.size()) << codigo;
        for (int i = 0; i < uno.size(); ++i) {
            EXPECT_EQ(todos[i].Codigo, uno[i].Codigo) << codigo << " " << i;
            EXPECT_EQ(todos[i].Nombre, uno[i].Nombre) << codigo << " " << i;
            EXPECT_EQ(todos[i].medida, uno[i].medida) << codigo << " " << i;
            EXPECT_EQ(todos[i].cantidad, uno[i].cantidad) << codigo << " " << i;
            EXPECT_EQ(todos[i].Costo, uno[i].Costo) << codigo << " " << i;
        }
    }
    EXPECT_EQ(leidas.Componentes(QStringLiteral("13110001")).size(), 3);
}

TEST_P(Recetas, FixedRecipeIsReplacedWholeWithItsAuditRows)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 10, 1);
    Supply(QStringLiteral("15110002"), QStringLiteral("HUEVO"), 1, 500, 1);
    // An old line that the save must drop.
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 9);
    DAO_Rzs rzs;
    // The blank middle line carries no supply and is skipped.
    rzs.GuardarRecetaFija({linea(QStringLiteral("13110001"), QStringLiteral("15110001"), QStringLiteral("HARINA"), 200),
                           linea(QStringLiteral("13110001"), QString(), QString(), 0),
                           linea(QStringLiteral("13110001"), QStringLiteral("15110002"), QStringLiteral("HUEVO"), 2)});
    const auto l = rzs.CargarRecetaFija(QStringLiteral("13110001"), false);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Cantidad, 200);
    // 200 × 10 = 2000.
    EXPECT_EQ(l[0].Costo, 2000);
    EXPECT_EQ(l[1].Insumo, QStringLiteral("HUEVO"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT Actualiza FROM RZS WHERE IdInsumo = '15110002'")), QStringLiteral("X"));
    // One audit row per saved line.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Modificacion Receta COMBO' AND Estado = 'Rzs'")), 2);
    // The old recipe's marker, then each new line.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 3 AND Funcion = 'E'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 3 AND Funcion = 'A'")), 2);

    // A line whose supply is gone is left out of the costed view, kept in the stored one.
    Conn().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = '15110002'"));
    EXPECT_EQ(rzs.CargarRecetaFija(QStringLiteral("13110001"), false).size(), 1);
    EXPECT_EQ(rzs.CargarRecetaFija(QStringLiteral("13110001"), true).size(), 2);

    // One line without a supply only deletes.
    rzs.GuardarRecetaFija({linea(QStringLiteral("13110001"), QStringLiteral("0"), QString(), 0)});
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS")), 0);
    // Even an empty recipe loads as one empty record.
    EXPECT_TRUE(rzs.CargarRecetaFija(QStringLiteral("13110001"), true).first().Vacia());
}

TEST_P(Recetas, AddOnSaveKeepsBlockingMarksAndGroupNames)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1, 0, 1);
    Supply(QStringLiteral("15110002"), QStringLiteral("ENSALADA"), 1, 0, 1);
    Supply(QStringLiteral("15110003"), QStringLiteral("GASEOSA"), 1, 0, 1);
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("B"), QStringLiteral("ACOMP"));
    Linea(QStringLiteral("13110001"), QStringLiteral("15110002"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("X"), QStringLiteral("ACOMP"));
    // Gaseosa is blocked on another product's add-ons: a new line of it is blocked too.
    Linea(QStringLiteral("13110009"), QStringLiteral("15110003"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("B"), QStringLiteral("BEBIDA"));
    DAO_Rzs rzs;
    // The new lines carry no marks, so the save takes them from existing rows of the same supply.
    rzs.GuardarRecetaVariable({linea(QStringLiteral("13110001"), QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("ACOMP")),
                               linea(QStringLiteral("13110001"), QStringLiteral("15110002"), QStringLiteral("ENSALADA"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("ACOMP")),
                               linea(QStringLiteral("13110001"), QStringLiteral("15110003"), QStringLiteral("GASEOSA"), 1, QStringLiteral("VARIABLE 2"))});
    const auto l = rzs.CargarLineasReceta(QStringLiteral("13110001"), QString());
    ASSERT_EQ(l.size(), 4);   // three lines and the empty one
    EXPECT_TRUE(l.last().Vacia());
    // Lines come back as ENSALADA, PAPAS, then GASEOSA, each keeping the mark its supply already
    // had.
    EXPECT_EQ(l[0].Insumo, QStringLiteral("ENSALADA"));
    EXPECT_EQ(l[0].Actualiza, QStringLiteral("X"));
    EXPECT_EQ(l[1].Insumo, QStringLiteral("PAPAS"));
    EXPECT_EQ(l[1].Actualiza, QStringLiteral("B"));
    EXPECT_EQ(l[2].Actualiza, QStringLiteral("B"));
    EXPECT_EQ(l[2].NombreGrupo, QStringLiteral("VARIABLE 2"));   // no caption: the kind stands for it
    // One audit row per saved line.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Modificacion Receta AcompañamientosCOMBO'")), 3);
    // Saving a shorter list leaves one PREPARACIONES row for the product.
    rzs.GuardarRecetaVariable({linea(QStringLiteral("13110001"), QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1, QStringLiteral("VARIABLE 1"))});
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PREPARACIONES WHERE CODIGO = '13110001'")), 1);

    // The head entry comes first, then 13110001, then 13110009, which lists only VARIABLE 1.
    const auto grupos = rzs.getProductosConAcompanamientos();
    ASSERT_EQ(grupos.size(), 3);   // the empty head, two products
    EXPECT_TRUE(grupos[0].IdProducto.isEmpty());
    EXPECT_EQ(grupos[1].IdProducto, QStringLiteral("13110001"));
    EXPECT_EQ(grupos[2].Tipos, QStringList{QStringLiteral("VARIABLE 1")});

    // A line that points the product at itself with quantity 0 clears all its RZS rows.
    rzs.GuardarRecetaVariable({linea(QStringLiteral("13110001"), QStringLiteral("13110001"), QString(), 0)});
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE IdProducto = '13110001'")), 0);
}

TEST_P(Recetas, ProductsWithGroupsAndEditorLines)
{
    DAO_Rzs rzs;
    // With no add-ons, only the head entry is returned.
    EXPECT_EQ(rzs.getProductosConAcompanamientos().size(), 1);
    Supply(QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1, 0, 1);
    Linea(QStringLiteral("2"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"));
    Linea(QStringLiteral("1"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 2"));
    Linea(QStringLiteral("1"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"));
    // Products appear in code order, each with its kinds sorted, and the last entry has an empty
    // code.
    const auto g = rzs.getProductosConAcompanamientos();
    ASSERT_EQ(g.size(), 4);
    EXPECT_EQ(g[1].IdProducto, QStringLiteral("1"));
    EXPECT_EQ(g[1].Tipos, (QStringList{QStringLiteral("VARIABLE 1"), QStringLiteral("VARIABLE 2")}));
    EXPECT_EQ(g[2].IdProducto, QStringLiteral("2"));
    EXPECT_TRUE(g[3].IdProducto.isEmpty());

    Supply(QStringLiteral("15110002"), QStringLiteral("SAL"), 1, 0, 1, QStringLiteral("g"), QString(), QStringLiteral("Materia Prima"));
    Supply(QStringLiteral("13110002"), QStringLiteral("SALSA"), 1, 0, 1, QStringLiteral("g"), QString(), QStringLiteral("Producto en Proceso"));
    // In mode 3, filter X gives three editor lines, the first of kind FIJO.
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 3; });
    const auto materia = rzs.CargarLineasReceta(QStringLiteral("cualquiera"), QStringLiteral("X"));
    ASSERT_EQ(materia.size(), 3);
    EXPECT_EQ(materia[0].Tipo, QStringLiteral("FIJO"));
}

TEST_P(Recetas, OlderNameKeyedLines)
{
    DAO_Rzs rzs;
    // These lines are keyed by product and supply names, not codes.
    EXPECT_TRUE(rzs.registrar_proucto_compuesto(QStringLiteral("PIZZA"), QStringLiteral("QUESO"), 2.5));
    EXPECT_TRUE(rzs.registrar_proucto_compuesto(QStringLiteral("PIZZA"), QStringLiteral("HARINA"), 1));
    // HARINA comes before QUESO, and quantities come back as text with a decimal comma.
    const auto l = rzs.lista_producto_compuesto(QStringLiteral("PIZZA"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].insumo, QStringLiteral("HARINA"));
    EXPECT_EQ(l[2].cantidad, QStringLiteral("2,5"));
    EXPECT_TRUE(rzs.EliminarProductoCompuesto(QStringLiteral("PIZZA"), QStringLiteral("HARINA")));
    // The recipe of QUESO copied into every item that uses it.
    rzs.registrar_proucto_compuesto(QStringLiteral("QUESO"), QStringLiteral("LECHE"), 10);
    rzs.correccionInventario(QStringLiteral("QUESO"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE Producto = 'PIZZA' AND Insumo = 'LECHE'")), 1);
}

INSTANCIAR_MOTORES(Recetas);

}

#include "catalogue/DAO_Prociones.h"

namespace {

class Porciones : public PruebaCatalogo {};

TEST_P(Porciones, NewestPortionGivesTheUnitCost)
{
    // Inserts a QUESO portion row: date, total cost, count and weight per unit.
    auto porcion = [this](const char* fecha, QVariant costo, double cantidad, double peso) {
        Conn().comando(QStringLiteral("INSERT INTO PORCIONES (nombre, fecha, CostoPorcion, cantidad, pesounidad) VALUES (?, ?, ?, ?, ?)"),
                       {QStringLiteral("QUESO"), QString::fromLatin1(fecha), costo, cantidad, peso});
    };
    DAO_Prociones dao;
    EXPECT_EQ(dao.CostoInsumo(QStringLiteral("QUESO")), 0);   // no portion, no purchases
    porcion("2024-01-10", 1000.0, 2, 5);
    porcion("2024-03-01", 3000.0, 3, 10);
    porcion("2023-12-01", 9999.0, 1, 1);
    // The name matches regardless of case, and the latest-dated row gives 3000 / (3 × 10) = 100;
    // the older 9999 row is ignored.
    EXPECT_DOUBLE_EQ(dao.CostoInsumo(QStringLiteral("queso")), 100);
    // A newer row with a NULL cost now wins and gives 0.
    porcion("2024-04-01", QVariant(QMetaType::fromType<double>()), 1, 1);
    EXPECT_EQ(dao.CostoInsumo(QStringLiteral("QUESO")), 0);
    porcion("2024-05-01", 500.0, 0, 1);
    EXPECT_EQ(dao.CostoInsumo(QStringLiteral("QUESO")), 0);   // a portion of nothing has no unit cost
}

// Runs the portion test once for each parameter that INSTANCIAR_MOTORES supplies.
INSTANCIAR_MOTORES(Porciones);

}
