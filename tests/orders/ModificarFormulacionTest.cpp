/*
 * Tests `ModificarFormulacion`, which lists the supplies offered for a product's recipe. Its
 * `Grabar` method, once the person confirms, stores the entered quantities as ACOMPANAMIENTOS rows
 * of a pending order line and clears that line's 'X' mark in EstadoServer. The fixture sets
 * operating mode 3 and creates three supplies with a doubled estimated cost. It also adds a plate
 * with two recipe lines and one pending COMANDAS row marked 'X', and keeps that row's id for
 * `grabar` and `marcada`. `persona` answers questions from `respuestas` and records every message
 * shown. The tests cover stored quantities and costs, a supply outside the recipe, inputs that
 * store nothing, and a failed clear that takes back what was written.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "orders/ModificarFormulacion.h"

namespace modificar_formulacion_test {

using ModificarFormulacion::Cantidad;

// Operating mode 3: a grilled plate whose line waits for its recipe; the kitchen offers every
// raw material, only two of which are in the plate's recipe.
class ModificarFormulacionPrueba : public PruebaInventario {
protected:
    void SetUp() override
    {
        // The base fixture runs first, so its database exists before settings and rows are added.
        PruebaInventario::SetUp();
        FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 3; });
        Supply(QStringLiteral("15110001"), QStringLiteral("LOMO DE RES"), 1, 30000, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("PAPA CRIOLLA"), 1, 4000, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110003"), QStringLiteral("ACEITE"), 1, 12000, 1, QStringLiteral("LITRO"));
        // Estimated cost is twice the cost: lomo 60000, papa 8000, aceite 24000. The expected
        // costs below use these values.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = Costo * 2, Empaque = 'BOLSA' WHERE Codigo LIKE '1511%'"));
        Producto(QStringLiteral("13110001"), QStringLiteral("PUNTA DE ANCA"), 38000);
        // The recipe quantity is negative. The stored quantity uses its absolute value, so
        // entering 2 gives 0.25 × 2 = 0.5.
        Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), -0.25);
        Linea(QStringLiteral("13110001"), QStringLiteral("15110002"), 0.2);
        // The pending line starts with EstadoServer 'X', the mark that a successful `Grabar`
        // clears.
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Estado, Concepto, EstadoServer) "
                                      "VALUES ('5', 'PUNTA DE ANCA', '13110001', -1, 38000, 'Pendiente', 'Ventas', 'X')"));
        // The id is kept as returned by the query and bound as a parameter in later queries.
        id = Valor(QStringLiteral("SELECT MAX(IDCOMANDA) FROM COMANDAS"));
    }
    void TearDown() override
    {
        // Resets the mode before the base teardown, since a test may have changed it.
        FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
        PruebaInventario::TearDown();
    }
    bool grabar(const QVector<Cantidad>& c) { return ModificarFormulacion::Grabar(id, QStringLiteral("13110001"), c); }
    bool marcada() { return Valor(QStringLiteral("SELECT EstadoServer FROM COMANDAS WHERE IDCOMANDA = ?"), {id}) == QLatin1String("X"); }
    int filas() { return Contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")); }
    // Texts in the order lomo, papa, aceite, written as entered, so a decimal comma like "1,5" is
    // accepted.
    static QVector<Cantidad> cantidades(const QString& lomo, const QString& papa, const QString& aceite)
    {
        return {{QStringLiteral("15110001"), QStringLiteral("LOMO DE RES"), lomo},
                {QStringLiteral("15110002"), QStringLiteral("PAPA CRIOLLA"), papa},
                {QStringLiteral("15110003"), QStringLiteral("ACEITE"), aceite}};
    }
    QString id;
};

TEST_P(ModificarFormulacionPrueba, ModeThreeOffersEveryRawMaterial)
{
    const QVector<ModificarFormulacion::Linea> l = ModificarFormulacion::Lineas(QStringLiteral("13110001"));
    // Only ACEITE is checked: package "BOLSA" as its reference and the estimated cost 12000 × 2.
    ASSERT_EQ(l.size(), 3);   // the plate itself is a finished product, not offered
    EXPECT_EQ(l[0].Nombre, QStringLiteral("ACEITE"));
    EXPECT_EQ(l[0].Referencia, QStringLiteral("BOLSA"));
    EXPECT_DOUBLE_EQ(l[0].CostoEstimado, 24000);
    // Outside mode 3 only the product's variable lines; none here.
    FijarAjuste([&](::Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    EXPECT_TRUE(ModificarFormulacion::Lineas(QStringLiteral("13110001")).isEmpty());
    // A named variable line on the product makes exactly one line offered outside mode 3.
    Linea(QStringLiteral("13110001"), QStringLiteral("15110003"), 0.05, QStringLiteral("VARIABLE 1"));
    ASSERT_EQ(ModificarFormulacion::Lineas(QStringLiteral("13110001")).size(), 1);
}

TEST_P(ModificarFormulacionPrueba, QuantitiesBecomeTheLinesAddOnsAndClearItsMark)
{
    // A single yes answers the confirmation question.
    persona.respuestas = {true};
    ASSERT_TRUE(grabar(cantidades(QStringLiteral("2"), QStringLiteral("1,5"), QStringLiteral("0"))));
    EXPECT_EQ(persona.mostrados, (QStringList{QStringLiteral("Esta seguro que desea hacer el registro"),
                                              QStringLiteral("Datos almacenados correctamente")}));
    EXPECT_FALSE(marcada());
    ASSERT_EQ(filas(), 2);   // the oil at 0 stores nothing
    struct Esperado {
        const char* codigo;
        double cantidad, costo;
    };
    // |recipe quantity| × entered, at the estimated cost in mode 3.
    for (const Esperado& e : {Esperado{"15110001", 0.5, 0.5 * 60000}, Esperado{"15110002", 0.3, 0.3 * 8000}}) {
        SCOPED_TRACE(e.codigo);
        EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT CANTIDAD FROM ACOMPANAMIENTOS WHERE CODINSUMO = ? AND IDCOMANDA = ?"),
                               {QString::fromLatin1(e.codigo), id}).toDouble(), e.cantidad);
        EXPECT_NEAR(Valor(QStringLiteral("SELECT COSTO FROM ACOMPANAMIENTOS WHERE CODINSUMO = ?"), {QString::fromLatin1(e.codigo)}).toDouble(),
                    e.costo, 1e-6);
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOMBREPRODUCTO FROM ACOMPANAMIENTOS WHERE CODINSUMO = '15110001'")), QStringLiteral("PUNTA DE ANCA"));
    // `Cola(10, "A")` is expected to count 2, one for each stored row.
    EXPECT_EQ(Cola(10, QStringLiteral("A")), 2);
}

TEST_P(ModificarFormulacionPrueba, ASupplyOutsideTheRecipeCountsOneUnitPerUnitEntered)
{
    persona.respuestas = {true};
    // The lomo text is empty and papa is 0, and neither stops the oil from being stored.
    ASSERT_TRUE(grabar(cantidades(QString(), QStringLiteral("0"), QStringLiteral("0,25"))));
    // Oil has no recipe quantity, so the entered 0,25 is stored as 0.25.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT CANTIDAD FROM ACOMPANAMIENTOS WHERE CODINSUMO = '15110003'")).toDouble(), 0.25);
    EXPECT_EQ(Valor(QStringLiteral("SELECT ACOMPANAMIENTO FROM ACOMPANAMIENTOS WHERE CODINSUMO = '15110003'")), QStringLiteral("ACEITE"));
}

struct CasoSinRegistro {
    const char* nombre;
    QVariantList respuestas;
    const char* lomo;
    bool grabado;        // the dialog closes
    bool marcada;        // the line stays on the board
    const char* mensaje;  // last text shown
};

TEST_P(ModificarFormulacionPrueba, WhatStoresNothing)
{
    // Worded errors name the supply and the text entered. A negative amount is refused like a
    // non-number.
    const CasoSinRegistro casos[] = {
        {"every quantity at 0 still clears the mark", {true}, "0", true, false, "Datos almacenados correctamente"},
        {"no to the question", {false}, "2", false, true, "Esta seguro que desea hacer el registro"},
        {"a quantity that is no number", {true}, "2x", false, true,
         "La cantidad \"2x\" de LOMO DE RES no es un número válido: escriba la cantidad usada, por ejemplo 1,5. No se almacenó nada"},
        {"a negative quantity", {true}, "-1", false, true,
         "La cantidad \"-1\" de LOMO DE RES no es un número válido: escriba la cantidad usada, por ejemplo 1,5. No se almacenó nada"},
    };
    for (const CasoSinRegistro& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Re-marks the line before each case, since the first case clears the mark.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET EstadoServer = 'X'"));
        persona.respuestas = c.respuestas;
        EXPECT_EQ(grabar(cantidades(QString::fromLatin1(c.lomo), QStringLiteral("0"), QStringLiteral("0"))), c.grabado);
        EXPECT_EQ(marcada(), c.marcada);
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
        // No case writes any add-on row.
        EXPECT_EQ(filas(), 0);
    }
}

TEST_P(ModificarFormulacionPrueba, AFailedClearingTakesTheAddOnsBack)
{
    // The mark cannot be cleared: the add-ons stored before it go too.
    Conn().comando(QStringLiteral("ALTER TABLE COMANDAS RENAME TO COMANDAS_APARTE"));
    persona.respuestas = {true};
    EXPECT_FALSE(grabar(cantidades(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0"))));
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("No se almacenó la formulación: ")));
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(Cola(10, QStringLiteral("A")), 0);
    // The failure must not leave a transaction open on the connection.
    EXPECT_FALSE(Conn().EnTransaccion());
    // Puts the table back for the teardown and for later tests.
    Conn().comando(QStringLiteral("ALTER TABLE COMANDAS_APARTE RENAME TO COMANDAS"));
}

// Runs every test of the fixture on each database engine.
INSTANCIAR_MOTORES(ModificarFormulacionPrueba);

} // namespace modificar_formulacion_test
