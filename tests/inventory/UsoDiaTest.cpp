/*
 * Tests DAO_Inventar's open-day queries: today's item use, today's purchases, production records,
 * whether an item is in use today, differences by day or month, and what recipes consumed of an
 * item. Each test writes rows straight into the tables with SQL or the fixture helpers, then
 * compares the DAO's results with hand-computed sums. The fixture's comanda helper adds a pending
 * order. Its total helper adds up one code's entries, because results can hold several entries for
 * the same code.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_Inventar.h"
#include "data/Runtime.h"
#include "catalogue/ErrorInventario.h"

namespace {

class UsoDia : public PruebaInventario {
protected:
    DAO_Inventar inv;

    // Inserts a pending "Ventas" order at table '5' with value 1000; the placeholders bind name,
    // code and quantity in that order.
    void comanda(const QString& codigo, const QString& nombre, double cantidad)
    {
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Concepto, Estado) "
                                      "VALUES ('5', ?, ?, ?, 1000, 'Ventas', 'Pendiente')"),
                       {nombre, codigo, cantidad});
    }
    // Returns 0 for a code with no entry, and sums the quantities when a code has several entries.
    double total(const QVector<RegistroInsumo>& l, const QString& codigo)
    {
        double t = 0;
        for (const RegistroInsumo& e : l)
            if (e.Codigo == codigo)
                t += e.cantidad;
        return t;
    }
};

TEST_P(UsoDia, TheDaysUseOfSalesSideDishesAndRecipes)
{
    // With nothing recorded the result is not empty: it holds one entry whose Codigo is empty.
    EXPECT_TRUE(inv.getUsoInsumosHoy().first().Codigo.isEmpty());
    // A burger kept in no inventory uses its recipe; fries are counted themselves.
    Supply(QStringLiteral("15110005"), QStringLiteral("CARNE"), 1, 0, 1, QStringLiteral("KILO"));
    Supply(QStringLiteral("15110006"), QStringLiteral("PAPAS"), 1, 0, 1);
    Producto(QStringLiteral("13110005"), QStringLiteral("HAMBURGUESA"), 12000);
    Linea(QStringLiteral("13110005"), QStringLiteral("15110005"), 0.2);
    // The burger is not kept in any inventory, so its use is taken from its recipe line of 0.2 kg
    // of CARNE.
    comanda(QStringLiteral("13110005"), QStringLiteral("HAMBURGUESA"), -3);
    comanda(QStringLiteral("15110006"), QStringLiteral("PAPAS"), -2);
    // The highest order id is the fries order just inserted, so the side dish is attached to it.
    const int id = Contar(QStringLiteral("SELECT MAX(IDCOMANDA) FROM COMANDAS"));
    Conn().comando(QStringLiteral("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) VALUES (?, '15110006', 2)"), {id});
    Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Codigo, Cantidad, Fecha) VALUES ('Ventas', 'PAPAS', '15110006', 1, ?)"),
                   {Dia(0)});
    // This closed sale is dated yesterday and must not count toward today's use.
    Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Codigo, Cantidad, Fecha) VALUES ('Ventas', 'PAPAS', '15110006', 9, ?)"),
                   {Dia(-1)});
    const QVector<RegistroInsumo> uso = inv.getUsoInsumosHoy();
    // Three burgers times 0.2 kg gives 0.6 of CARNE, reported as positive although the order
    // quantity is -3.
    EXPECT_DOUBLE_EQ(total(uso, QStringLiteral("15110005")), 0.6);
    // Two sources with the same sum are both kept: 2 on the order, 2 as a side dish, 1 closed today.
    EXPECT_EQ(total(uso, QStringLiteral("15110006")), 5);
    // One entry for CARNE and three for PAPAS: the order, the side dish and today's closed sale.
    EXPECT_EQ(uso.size(), 4);
    // The burger has no entry of its own; only its recipe item is counted.
    EXPECT_EQ(total(uso, QStringLiteral("13110005")), 0);
}

TEST_P(UsoDia, PurchasesProductionAndUseChecks)
{
    // Purchases and production use the same empty-Codigo entry when there is nothing to report.
    EXPECT_TRUE(inv.getComprasHoy().first().Codigo.isEmpty());
    EXPECT_TRUE(inv.getInsumosProduccion().first().Codigo.isEmpty());
    const auto compra = [&](const QString& codigo, double cantidad, const QString& concepto) {
        Conn().comando(QStringLiteral("INSERT INTO COMANCYG (NombreProducto, CodigoAB, Cantidad, Valor, Concepto) VALUES ('X', ?, ?, 100, ?)"),
                       {codigo, cantidad, concepto});
    };
    compra(QStringLiteral("15110007"), 10, QStringLiteral("Compras y Gastos"));
    compra(QStringLiteral("15110007"), 2, QStringLiteral("Compras y Gastos"));
    // The code "0" row is left out of the purchases, and so is the "Traslado Efectivo" row below.
    compra(QStringLiteral("0"), 1, QStringLiteral("Compras y Gastos"));           // an expense item
    compra(QStringLiteral("15110008"), 1, QStringLiteral("Traslado Efectivo"));
    const QVector<RegistroInsumo> compras = inv.getComprasHoy();
    ASSERT_EQ(compras.size(), 1);
    EXPECT_EQ(compras[0].Codigo, QStringLiteral("15110007"));
    // The two 15110007 purchases merge into one entry: 10 + 2 = 12.
    EXPECT_EQ(compras[0].cantidad, 12);

    // A run of 10 salsas whose recipe takes 0.5 of tomato: the salsa comes in, the tomato goes out.
    Supply(QStringLiteral("15110007"), QStringLiteral("TOMATE"), 1, 0, 1);
    Supply(QStringLiteral("13110007"), QStringLiteral("SALSA"), 1, 0, 1, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto en Proceso"));
    Linea(QStringLiteral("13110007"), QStringLiteral("15110007"), 0.5);
    // Registering 10 runs of the salsa should succeed and record both the output and the recipe
    // input.
    ASSERT_TRUE(inv.RegistrarProduccion(inv.getInsumo(QStringLiteral("13110007")), 10));
    const QVector<RegistroInsumo> produccion = inv.getInsumosProduccion();
    ASSERT_EQ(produccion.size(), 2);
    EXPECT_EQ(produccion[0].Codigo, QStringLiteral("13110007"));
    EXPECT_EQ(produccion[0].cantidad, 10);
    EXPECT_EQ(produccion[1].Codigo, QStringLiteral("15110007"));
    // The input is 10 runs times 0.5, recorded as -5 going out, after the +10 of the produced
    // item.
    EXPECT_EQ(produccion[1].cantidad, -5);
    EXPECT_EQ(produccion[1].Nombre, QStringLiteral("TOMATE"));

    // What the open day touches cannot be deleted.
    struct Caso {
        QString codigo;
        bool enUso;
    };
    Supply(QStringLiteral("15110009"), QStringLiteral("SIN USO"));
    // A movement dated today in movinvhoy marks 15110010 as in use, even though no supply row was
    // created for it.
    Conn().comando(QStringLiteral("INSERT INTO movinvhoy (Codigo, Concepto, Cantidad, Fecha) VALUES ('15110010', 'Devolucion', 1, ?)"), {Dia(0)});
    // 15110007 is in use through today's purchases and production, 13110007 through production,
    // and SIN USO has no movement at all.
    for (const Caso& c : {Caso{QStringLiteral("15110007"), true}, Caso{QStringLiteral("13110007"), true},
                          Caso{QStringLiteral("15110010"), true}, Caso{QStringLiteral("15110009"), false}})
        EXPECT_EQ(inv.getUsoHoy(c.codigo), c.enUso) << c.codigo.toStdString();
}

TEST_P(UsoDia, DifferencesOfADayOrAMonthWithTheirGroup)
{
    Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 2, QDate(2024, 2, 10));
    Historia(QStringLiteral("15110002"), QStringLiteral("Sobrante"), 1, QDate(2024, 2, 12));
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 1, QDate(2024, 2, 12));
    Historia(QStringLiteral("99910001"), QStringLiteral("Faltante"), 1, QDate(2024, 2, 12));   // in no group
    Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 2, QDate(2023, 2, 10));
    // With month and year 0 the date string picks the day. Of the three 12 February entries, the
    // Compra and the code in no group are left out, leaving only the Sobrante.
    Recordset dia = inv.getInconsistencias(0, 0, QStringLiteral("12/02/2024"));
    ASSERT_EQ(dia.RecordCount(), 1);
    EXPECT_EQ(dia.Texto(QStringLiteral("Grupo")), QStringLiteral("MATERIA PRIMA"));
    // The group code here matches the leading digits of 15110002.
    EXPECT_EQ(dia.Texto(QStringLiteral("CGrupo")), QStringLiteral("151"));
    // An unreadable date with month 2 and year 2024 returns both February 2024 differences and
    // leaves out the 2023 entry.
    EXPECT_EQ(inv.getInconsistencias(2, 2024, QStringLiteral("no es fecha")).RecordCount(), 2);
}

TEST_P(UsoDia, WhatTheRecipesOfTheProductsSoldConsumedOfAnItem)
{
    // Cheese is counted in blocks of 500 grams; a pizza takes 100 grams.
    RegistroConcepto queso;
    queso.Nombre = QStringLiteral("QUESO");
    queso.Medida = QStringLiteral("GRAMOS");
    // Block size used to turn grams of recipe into counted blocks; 100 g per pizza is 0.2 of a
    // block.
    queso.CantidadMedida = 500;
    Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo) "
                                  "VALUES ('13110001', '15110001', 'PIZZA', 'QUESO', 100, 'GRAMOS', 'FIJO')"));
    for (const auto& [dia, cantidad] : {std::pair{-2, 3.0}, std::pair{-1, 2.0}, std::pair{0, 1.0}})
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha) VALUES ('Ventas', 'PIZZA', ?, ?)"),
                       {cantidad, Dia(dia)});
    struct Caso {
        QString desde, hasta;
        double bloques;
    };
    const Caso casos[] = {
        {Dia(-1).toString(Qt::ISODate), QString(), -0.6},                         // that day on
        {Dia(-1).toString(Qt::ISODate), Dia(-1).toString(Qt::ISODate), -0.4},     // that day
        {Dia(-2).toString(Qt::ISODate), Dia(0).toString(Qt::ISODate), -0.6},      // after the first, to the last
    };
    for (const Caso& c : casos) {
        const QVector<RegistroNombreCantidad> r = inv.getConsumoReceta(queso, c.desde, c.hasta);
        ASSERT_EQ(r.size(), 2);
        // The first entry of the result has an empty name, and the product entries follow it.
        EXPECT_TRUE(r[0].Nombre.isEmpty());
        EXPECT_EQ(r[1].Nombre, QStringLiteral("PIZZA"));
        EXPECT_DOUBLE_EQ(r[1].Cantidad, c.bloques) << c.desde.toStdString() << " " << c.hasta.toStdString();
    }
    // A zero block size cannot be divided by, and the call throws ErrorInventario instead of
    // returning.
    queso.CantidadMedida = 0;
    EXPECT_THROW(inv.getConsumoReceta(queso, Dia(0).toString(Qt::ISODate), QString()), ErrorInventario);
}

TEST_P(UsoDia, TheUseOfAnItemDayByDay)
{
    RegistroConcepto queso;
    queso.Nombre = QStringLiteral("QUESO");
    queso.Medida = QStringLiteral("GRAMOS");
    queso.CantidadMedida = 500;
    Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo) "
                                  "VALUES ('13110001', '15110001', 'PIZZA', 'QUESO', 100, 'GRAMOS', 'FIJO'), "
                                  "('13110002', '15110001', 'LASAÑA', 'QUESO', 250, 'GRAMOS', 'FIJO')"));
    // Inserts a "Ventas" sale with no code; it is matched to the recipes by product name.
    const auto venta = [&](const QString& producto, double cantidad, int dia) {
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha) VALUES ('Ventas', ?, ?, ?)"),
                       {producto, cantidad, Dia(dia)});
    };
    venta(QStringLiteral("PIZZA"), 5, -2);
    venta(QStringLiteral("LASAÑA"), 2, -2);
    venta(QStringLiteral("PIZZA"), 10, 0);
    QStringList filas;
    // Each record is formatted as date, product and quantity, so the whole result can be compared
    // as one list.
    for (Recordset rs = inv.ConsumoDiario(queso, Dia(-2).toString(Qt::ISODate), Dia(0).toString(Qt::ISODate)); !rs.Eof();
         rs.MoveNext())
        filas << QStringLiteral("%1 %2 %3").arg(rs.Texto(QStringLiteral("Fecha")), rs.Texto(QStringLiteral("Producto")))
                     .arg(ValorNumerico(rs.Field(QStringLiteral("Cantidad"))));
    const auto dia = [&](int n) { return Dia(n).toString(QStringLiteral("dd/MM/yyyy")); };
    // Days run newest first, products alphabetically within a day, and each day ends with its
    // "Total Venta" row. Day 0: 10 × 100 / 500 = 2 blocks. Day -2: 5 pizzas × 100 g and 2 lasagnas
    // × 250 g are one block each, totalling 2. Day -1 has no sales and shows a total of 0.
    EXPECT_EQ(filas, (QStringList{dia(0) + QStringLiteral(" PIZZA 2"), dia(0) + QStringLiteral(" Total Venta 2"),
                                  dia(-1) + QStringLiteral(" Total Venta 0"),
                                  dia(-2) + QStringLiteral(" LASAÑA 1"), dia(-2) + QStringLiteral(" PIZZA 1"),
                                  dia(-2) + QStringLiteral(" Total Venta 2")}));
    // A range whose start is after its end yields no rows rather than an error.
    EXPECT_EQ(inv.ConsumoDiario(queso, Dia(0).toString(Qt::ISODate), Dia(-1).toString(Qt::ISODate)).RecordCount(), 0);
    // An unreadable start date throws ErrorInventario.
    EXPECT_THROW(inv.ConsumoDiario(queso, QStringLiteral("ayer"), Dia(0).toString(Qt::ISODate)), ErrorInventario);
}

INSTANCIAR_MOTORES(UsoDia);

} // namespace
