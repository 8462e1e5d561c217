// Inventory quantities, crosstabs and cost tables of the summary ledger.
#include "FixtureLibro.h"
#include "ledger/DAO_Rvent.h"

namespace {

// Adds three helpers to the ledger fixture. They write sale rows, purchase rows and
// concept-catalogue rows, so each test builds only the rows its queries read.
class ConsultasResumen : public PruebaLibro {
protected:
    // Writes a "Ventas" row. The code defaults to "1" and the net subtotal to 0; only the cost
    // test passes a real product code and net amount through these two parameters.
    void venta(const char* nombre, double cantidad, double valor, const QDate& f, const char* codigo = "1", double neto = 0)
    {
        rvent({.concepto = QStringLiteral("Ventas"), .nombre = QString::fromUtf8(nombre), .cantidad = cantidad, .valor = valor, .fecha = f,
               .subtotal = neto, .codigo = QString::fromUtf8(codigo)});
    }
    // Writes a "Compras y Gastos" row with the given account. The account decides whether the
    // summary reports list the row as a purchase, an expense or a withholding.
    void compra(const char* nombre, double cantidad, double valor, const QDate& f, const QVariant& cuenta)
    {
        rvent({.concepto = QStringLiteral("Compras y Gastos"), .nombre = QString::fromUtf8(nombre), .cantidad = cantidad, .valor = valor,
               .fecha = f, .cuenta = cuenta.toString()});
        // A null QVariant converts to empty text, so the row is first stored with an empty
        // account. This update then makes the account NULL. It matches by product name, so it
        // reaches every row of that name.
        if (cuenta.isNull())
            Conn().comando(QStringLiteral("UPDATE RVENT SET CodigoC = NULL WHERE NombreProducto = ?"), {QString::fromUtf8(nombre)});
    }
    // Creates INVENTAR on first use, with the column types written as braced placeholders for
    // Esquema::Ejecutar. Each row gets code '5' and a fixed date; only the name and the filter
    // number vary.
    void inventar(const char* nombre, int filtro)
    {
        if (!Conn().TableExists(QStringLiteral("INVENTAR")))
            Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE INVENTAR (Nombre {TEXTO}, CODIGO {TEXTO}, filtro {ENTERO}, Fecha {FECHA})"));
        // The filter number is what the purchase and expense queries take as their last argument:
        // 3 and 4 in the tests below.
        Conn().comando(QStringLiteral("INSERT INTO INVENTAR (Nombre, CODIGO, filtro, Fecha) VALUES (?, '5', ?, '2020-01-01')"),
                       {QString::fromUtf8(nombre), filtro});
    }
};

// Checks the inventory count in force on a date, then the quantities sold and bought over date
// ranges.
TEST_P(ConsultasResumen, StockQuantitiesOfASupply)
{
    const QDate d1(2024, 3, 1), d2(2024, 3, 2), d3(2024, 3, 3);
    DAO_Rvent r;
    // With no count ever recorded, the result still carries the name, a zero quantity and January
    // 1st of the current year.
    const RegistroConteo nunca = r.RegistroInventario(QStringLiteral("HARINA"), d3);
    EXPECT_EQ(nunca.Nombre, QStringLiteral("HARINA"));
    EXPECT_DOUBLE_EQ(nunca.Cantidad, 0);
    EXPECT_EQ(nunca.Fecha, QDate(QDate::currentDate().year(), 1, 1));

    rvent({.concepto = QStringLiteral("Registro Inventario"), .nombre = QStringLiteral("HARINA"), .cantidad = 12.5, .fecha = d1});
    rvent({.concepto = QStringLiteral("Registro Inventario"), .nombre = QStringLiteral("HARINA"), .cantidad = 8, .fecha = d3});
    // March 2nd falls between the counts, so the March 1st count of 12.5 is in force; the later
    // count of 8 is not.
    EXPECT_DOUBLE_EQ(r.RegistroInventario(QStringLiteral("HARINA"), d2).Cantidad, 12.5);
    // Without a date, the latest count is returned: the one on March 3rd.
    EXPECT_EQ(r.RegistroInventario(QStringLiteral("HARINA")).Fecha, d3);

    venta("HARINA", 1, 0, d1);
    venta("HARINA", 2.5, 0, d2);
    rvent({.concepto = QStringLiteral("Inventario Cortesia"), .nombre = QStringLiteral("HARINA"), .cantidad = 1, .fecha = d3});
    compra("HARINA", 4, 8000, d2, QStringLiteral("143010001"));
    // Quantity 0 with value 500 adds nothing to the bought total: over the whole range it stays 4,
    // so the sum is of quantities, not values.
    compra("HARINA", 0, 500, d3, QStringLiteral("143010001"));
    struct Caso { QDate desde, hasta; double vendido, comprado; };
    const Caso casos[] = {
        {d2, d2, 2.5, 4},      // equal dates: that day
        {d1, d3, 3.5, 4},      // the first day is left out, the last one counts
        {d3, d1, 0, 0},        // reversed
    };
    for (const Caso& c : casos) {
        // The name is passed in lower case and still matches the HARINA rows, which yield 2.5 on
        // March 2nd. The start date is streamed so a failing case can be identified.
        EXPECT_DOUBLE_EQ(r.cantidad_vendida_desde_hasta(QStringLiteral("harina"), c.desde, c.hasta), c.vendido) << c.desde.toString().toStdString();
        EXPECT_DOUBLE_EQ(r.cantidad_comprada_desde_hasta(QStringLiteral("HARINA"), c.desde, c.hasta), c.comprado);
    }
    // A name holding a single quote matches no rows and gives 0 instead of breaking the query.
    EXPECT_DOUBLE_EQ(r.cantidad_vendida_desde_hasta(QStringLiteral("O'NEILL"), d1, d3), 0);
}

TEST_P(ConsultasResumen, SalesOfAMonthByDayAndOfADayByHour)
{
    // The fourth value is what the COCINA and BAR filters below select on.
    producto(QStringLiteral("101"), QStringLiteral("HAMBURGUESA"), QStringLiteral("COMIDAS"), QStringLiteral("COCINA"));
    producto(QStringLiteral("102"), QStringLiteral("CERVEZA"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    // Units sold are stored negative, as the close writes them; the reports show them positive.
    venta("HAMBURGUESA", -2, 40000, QDate(2024, 3, 1));
    venta("Hamburguesa", -1, 20000, QDate(2024, 3, 31));   // typed in another case: one product
    venta("CERVEZA", -3, 24000, QDate(2024, 3, 31));
    venta("POSTRE VIEJO", -1, 5000, QDate(2024, 3, 15));
    venta("CERVEZA", -9, 72000, QDate(2024, 4, 1));
    DAO_Rvent r;
    // A month crosstab gets a column only for each day with sales (01, 15, 31), after the name and
    // the total. The April row is not counted.
    const Recordset u = r.UnidadesVendidasProductoMes(3, 2024);
    EXPECT_EQ(campos(u), campos(QStringList{"NombreProducto", "total", "01", "15", "31"}));
    // Which spelling names a product is the engine's pick.
    const auto mayusculas = [](const QStringList& l) {
        QStringList m;
        for (const QString& t : l)
            m << t.toUpper();
        return m;
    };
    // HAMBURGUESA totals 3 = 2 + 1 across its two spellings, shown positive. "-" marks a day
    // without sales. POSTRE VIEJO, absent from the catalogue, still shows here.
    EXPECT_EQ(mayusculas(filas(u)), (QStringList{"CERVEZA|3|-|-|3", "HAMBURGUESA|3|2|-|1", "POSTRE VIEJO|1|-|1|-"}));
    // Filtered by area COCINA, only HAMBURGUESA stays: 40000 on the 1st plus 20000 on the 31st
    // gives 60000.
    EXPECT_EQ(mayusculas(filas(r.ValorVendidasProductoMes(3, 2024, QStringLiteral("COCINA")))), QStringList{"HAMBURGUESA|60000|40000|20000"});
    // Month 0 gives the whole year, with twelve month columns. CERVEZA totals 12 = 3 in March + 9
    // in April.
    EXPECT_EQ(mayusculas(filas(r.UnidadesVendidasProductoMes(0, 2024))),
              (QStringList{"CERVEZA|12|-|-|3|9|-|-|-|-|-|-|-|-", "HAMBURGUESA|3|-|-|3|-|-|-|-|-|-|-|-|-",
                           "POSTRE VIEJO|1|-|-|1|-|-|-|-|-|-|-|-|-"}));

    congen({.factura = QStringLiteral("1"), .nombre = QStringLiteral("CERVEZA"), .cantidad = -2, .hora = QStringLiteral("21:15:00")});
    congen({.factura = QStringLiteral("2"), .nombre = QStringLiteral("CERVEZA"), .cantidad = -1, .hora = QStringLiteral("00:40:00")});
    congen({.factura = QStringLiteral("2"), .nombre = QStringLiteral("HAMBURGUESA"), .cantidad = -1, .hora = QStringLiteral("21:59:00")});
    congen({.factura = QStringLiteral("2"), .nombre = QStringLiteral("POSTRE VIEJO"), .cantidad = -1, .hora = QStringLiteral("21:00:00")});
    // Hours become columns only when something sold in them. 21:15 and 21:59 both fall in "21
    // Hrs", so CERVEZA shows 3 = 1 at midnight + 2 at nine.
    const Recordset h = r.UnidadesVendidasProductoDia(QDate(2024, 3, 9));
    EXPECT_EQ(campos(h), campos(QStringList{"NombreProducto", "total", "00 Hrs", "21 Hrs"}));
    EXPECT_EQ(filas(h), (QStringList{"CERVEZA|3|1|2", "HAMBURGUESA|1|-|1"}));   // only products of the catalogue
    // The area filter BAR keeps CERVEZA and drops HAMBURGUESA.
    EXPECT_EQ(filas(r.UnidadesVendidasProductoDia(QDate(2024, 3, 9), QStringLiteral("BAR"))), QStringList{"CERVEZA|3|1|2"});
}

TEST_P(ConsultasResumen, PurchasesAndExpensesGoByTheirAccount)
{
    // Here the rows on 143010001 come out as purchases, and those on 512010001 and 513525001 as
    // expenses.
    compra("CARNE", 10, 150000, QDate(2024, 3, 2), QStringLiteral("143010001"));
    compra("CARNE", 5, 80000, QDate(2024, 3, 20), QStringLiteral("143010001"));
    compra("ARRIENDO", 1, 2000000, QDate(2024, 3, 5), QStringLiteral("512010001"));
    compra("GAS", 1, 90000, QDate(2024, 11, 5), QStringLiteral("513525001"));
    compra("HIELO", 2, 6000, QDate(2024, 3, 5), QVariant());
    compra("CARNE", 1, 15000, QDate(2023, 3, 5), QStringLiteral("143010001"));
    DAO_Rvent r;
    // CARNE in March 2024 is 10 on the 2nd plus 5 on the 20th. The 2023 row is out. HIELO, with no
    // account, is absent from this list even though the combined year list labels it a purchase.
    EXPECT_EQ(filas(r.getUnidadesCompradasMes(2024, 3, 0)), QStringList{"CARNE|15|10|5"});
    EXPECT_EQ(campos(r.getUnidadesCompradasMes(2024, 3, 0)), campos(QStringList{"NombreProducto", "total", "02", "20"}));
    // Only ARRIENDO is an expense in March; GAS falls in November.
    EXPECT_EQ(filas(r.getValorGastosMes(2024, 3, 0)), QStringList{"ARRIENDO|2000000|2000000"});
    // A whole year: twelve month columns, empty ones included.
    const Recordset anio = r.getValorCompraGastosMes(2024, 0, 0);
    EXPECT_EQ(campos(anio), campos(QStringList{"NombreProducto", "Tipo", "total", "Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep",
                                          "Oct", "Nov", "Dic"}));
    // CARNE totals 150000 + 80000 = 230000; the 2023 purchase of 15000 is left out.
    EXPECT_EQ(filas(anio), (QStringList{"ARRIENDO|Gasto|2000000|-|-|2000000|-|-|-|-|-|-|-|-|-",
                                        "CARNE|Compra|230000|-|-|230000|-|-|-|-|-|-|-|-|-",
                                        "GAS|Gasto|90000|-|-|-|-|-|-|-|-|-|-|90000|-",
                                        "HIELO|Compra|6000|-|-|6000|-|-|-|-|-|-|-|-|-"}));   // no account: a purchase
    // The two expense rows of the year are ARRIENDO and GAS.
    EXPECT_EQ(filas(r.getUnidadesGastosMes(2024, 0, 0)).size(), 2);

    // A filter of the concept catalogue keeps its items.
    inventar("ARRIENDO", 3);
    inventar("GAS", 4);
    // Filter 3 keeps only ARRIENDO, the item given that filter in INVENTAR.
    EXPECT_EQ(filas(r.getUnidadesComprasGastosMes(2024, 0, 3)), QStringList{"ARRIENDO|Gasto|1|-|-|1|-|-|-|-|-|-|-|-|-"});
    // Filter 4 names GAS, which is an expense from November, so March purchases under it are
    // empty.
    EXPECT_EQ(filas(r.getValorComprasMes(2024, 3, 4)), QStringList{});

    // A purchase's withholding is not an expense: apart in the list of both, out of each alone.
    compra("CARNE", 2, 40000, QDate(2025, 7, 4), QStringLiteral("143010001"));
    compra("RETENCION FUENTE", 1, -1000, QDate(2025, 7, 4), QStringLiteral("236540003"));
    compra("Retencion ICA", 1, -200, QDate(2025, 7, 4), QStringLiteral("236540003"));
    compra("ARRIENDO", 1, 500000, QDate(2025, 7, 9), QStringLiteral("512010001"));
    EXPECT_EQ(filas(r.getValorGastosMes(2025, 7, 0)), QStringList{"ARRIENDO|500000|500000"});
    EXPECT_EQ(filas(r.getUnidadesGastosMes(2025, 7, 0)), QStringList{"ARRIENDO|1|1"});
    EXPECT_EQ(filas(r.getValorComprasMes(2025, 7, 0)), QStringList{"CARNE|40000|40000"});
    // Each withholding keeps its own row with type "Retencion" and its negative value. The two
    // names differ in more than case, so they stay apart.
    EXPECT_EQ(filas(r.getValorCompraGastosMes(2025, 7, 0)),
              (QStringList{"ARRIENDO|Gasto|500000|-|500000", "CARNE|Compra|40000|40000|-", "RETENCION FUENTE|Retencion|-1000|-1000|-",
                           "Retencion ICA|Retencion|-200|-200|-"}));

    // Amounts with centavos add up to their exact total (as doubles, 10,1 + 20,2 is 30,2999…).
    compra("COMISION BANCO", 1, 10.1, QDate(2025, 6, 3), QStringLiteral("530505001"));
    compra("COMISION BANCO", 1, 20.2, QDate(2025, 6, 17), QStringLiteral("530505001"));
    const Recordset centavos = r.getValorGastosMes(2025, 6, 0);
    EXPECT_EQ(filas(centavos), QStringList{"COMISION BANCO|30.3|10.1|20.2"});
    // The check uses exact equality, not EXPECT_DOUBLE_EQ, so the total must be the double closest
    // to 30.3.
    EXPECT_EQ(centavos.Field(QStringLiteral("total")).toDouble(), 30.3);
}

TEST_P(ConsultasResumen, CostAndProfitPerProduct)
{
    // Sets the estimated cost of each supply, which the recipe rows below multiply.
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, CostoEstimado) VALUES ('201', 'CARNE', 4000), ('202', 'PAN', 500)"));
    // Only the FIJO lines count in the estimate. Adding the VARIABLE 1 line of 3 PAN would raise
    // the unit cost from 6500 to 8000.
    Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                                  "('101', '201', 1.5, 'FIJO'), ('101', '202', 1, 'FIJO'), ('101', '202', 3, 'VARIABLE 1')"));
    venta("HAMBURGUESA", 2, 40000, QDate(2024, 3, 1), "101", 36000);
    // The quantities 2 and −1 come out as 3 units. The net amounts add to 36000 + 18000 = 54000.
    venta("HAMBURGUESA", -1, 20000, QDate(2024, 3, 2), "101", 18000);
    venta("AGUA", 1, 3000, QDate(2024, 3, 2), "103", 3000);
    venta("CORTESIA", 0, 0, QDate(2024, 3, 2), "104", 0);
    // Only the March 1st row is given a cost. The product still shows 6000, and 18000 = 6000 × 3
    // units.
    Conn().comando(QStringLiteral("UPDATE RVENT SET Costo = 6000 WHERE Codigo = '101' AND Fecha = '2024-03-01'"));
    DAO_Rvent r;
    // HAMBURGUESA's profit is 54000 − 18000 = 36000, and 36000 / 54000 = 0.666666666667. AGUA, at
    // zero cost, keeps its whole 3000 and a ratio of 1.
    EXPECT_EQ(filas(r.TablaCostoUtilidad(QDate(2024, 3, 1), QDate(2024, 3, 2))),
              (QStringList{"101|HAMBURGUESA|3|6000|18000|18000|54000|36000|0.666666666667",
                           "103|AGUA|1|0|3000|0|3000|3000|1",
                           "104|CORTESIA|0|0|-|0|-|-|-"}));   // no units: nothing to divide
    // The estimate costs each product by its fixed recipe: 1.5 x 4000 + 1 x 500.
    const Recordset e = r.TablaCostoUtilidadEstiado(QDate(2024, 3, 1), QDate(2024, 3, 2));
    EXPECT_EQ(campos(e), campos(QStringList{"CODIGO", "Producto", "CANTIDAD VENTA", "Costo Unitario", "TOTAL COSTO", "VENTA NETA", "UTILIDAD"}));
    // The estimate for HAMBURGUESA is 6500 × 3 = 19500, leaving 54000 − 19500 = 34500. AGUA has no
    // recipe, so its cost is 0.
    EXPECT_EQ(filas(e), (QStringList{"101|HAMBURGUESA|3|6500|19500|54000|34500", "103|AGUA|1|0|0|3000|3000", "104|CORTESIA|0|0|0|0|0"}));
    // A range whose start is after its end returns no rows.
    EXPECT_EQ(r.TablaCostoUtilidad(QDate(2024, 3, 2), QDate(2024, 3, 1)).RecordCount(), 0);
}

// Instantiates the parameterized suite so each test runs once per parameter.
INSTANCIAR_MOTORES(ConsultasResumen);

} // namespace
