/*
 * Checks that UnidadesVendidas turns the RVENT rows into pivot tables of units or values per
 * product: sales by day of one month or by month of a year, and purchases and expenses filtered by
 * kind. SetUp seeds a small ledger, and each test reads tables from it. Sales are stored with
 * negative quantities, yet every expected cell is positive. One test fills the day summaries with
 * ResumenDiaVentas::LlenarTodo, drops one day's summaries and expects the same tables both times.
 * The last test covers reading a year typed as text.
 */
#include "inventory/FixtureInventario.h"
#include "ledger/ResumenDiaVentas.h"
#include "ledger/UnidadesVendidas.h"

namespace unidades_vendidas_test {

// Sales of two products in January and February 2027, a purchase and an expense in February.
class UnidadesVendidasPrueba : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Sales fall on 3 January and on 3 and 14 February 2027; the 31 December 2026 row must
        // never appear in a 2027 table.
        venta(QStringLiteral("AREPA"), 2, 5000, QDate(2027, 1, 3));
        venta(QStringLiteral("AREPA"), 3, 7500, QDate(2027, 2, 3));
        venta(QStringLiteral("AREPA"), 1, 2500, QDate(2027, 2, 14));
        venta(QStringLiteral("CAFE"), 4, 12000, QDate(2027, 2, 14));
        venta(QStringLiteral("CAFE"), 9, 27000, QDate(2026, 12, 31));   // the year before
        // The two rows share one Concepto and differ in name, CodigoC and date; the tests below
        // expect HARINA under "Compras" and ASEO under "Gastos".
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, CodigoC) VALUES "
                                      "('Compras y Gastos', 'HARINA', 10, 30000, ?, '143010001'), "
                                      "('Compras y Gastos', 'ASEO', 1, 45000, ?, '519530001')"),
                       {QDate(2027, 2, 5), QDate(2027, 2, 6)});
    }
    // Units sold, stored negative as the close writes them.
    void venta(const QString& producto, double cantidad, double valor, const QDate& dia)
    {
        // The quantity is negated here, so callers pass positive units.
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha) VALUES ('Ventas', ?, ?, ?, ?)"),
                       {producto, -cantidad, valor, dia});
    }
    // Titles first, then one line per row, cells joined by '|', so a whole table compares in one
    // EXPECT_EQ and an empty cell shows as two adjacent pipes.
    static QStringList plana(const UnidadesVendidas::Tabla& t)
    {
        QStringList r{t.Titulos.join(u'|')};
        for (const QStringList& f : t.Filas)
            r << f.join(u'|');
        return r;
    }
};

TEST_P(UnidadesVendidasPrueba, SalesByDayOfTheMonthOrByMonthOfTheYear)
{
    // Only days with sales become columns (03 and 14); AREPA totals 3 + 1 = 4, and CAFE has
    // nothing on the 3rd, so that cell is empty.
    EXPECT_EQ(plana(UnidadesVendidas::Ventas(2, 2027, QString(), false)),
              (QStringList{"NombreProducto|total|03|14", "AREPA|4|3|1", "CAFE|4||4"}));
    // With values the cells use '.' for thousands and ',' with two decimals: AREPA 7500 + 2500 =
    // "10.000,00".
    EXPECT_EQ(plana(UnidadesVendidas::Ventas(2, 2027, QString(), true)),
              (QStringList{"NombreProducto|total|03|14", "AREPA|10.000,00|7.500,00|2.500,00", "CAFE|12.000,00||12.000,00"}));
    // "Todos": the year by months, as purchases give it.
    const UnidadesVendidas::Tabla anual = UnidadesVendidas::Ventas(13, 2027, QString(), false);
    // 14 titles: product name, total, then twelve months.
    ASSERT_EQ(anual.Titulos.size(), 14);
    EXPECT_EQ(anual.Titulos.mid(2, 3), (QStringList{"Ene", "Feb", "Mar"}));
    // AREPA sold 2 in January and 3 + 1 in February: total 6.
    EXPECT_EQ(anual.Filas.value(0).mid(0, 4), (QStringList{"AREPA", "6", "2", "4"}));
    // The name and total columns come before the month columns.
    EXPECT_EQ(anual.ColumnasFijas, 2);
}

TEST_P(UnidadesVendidasPrueba, PurchasesAndExpensesByKind)
{
    // Month 2 keeps only the 5 February purchase, so there is a single day column, 05.
    EXPECT_EQ(plana(UnidadesVendidas::ComprasGastos(QStringLiteral("Compras"), 2027, 2, false)), (QStringList{"NombreProducto|total|05", "HARINA|10|10"}));
    EXPECT_EQ(plana(UnidadesVendidas::ComprasGastos(QStringLiteral("Gastos"), 2027, 2, true)), (QStringList{"NombreProducto|total|06", "ASEO|45.000,00|45.000,00"}));
    // Month 0 gives the year by months, and the combined filter adds a "Tipo" column, so three
    // columns come before the months.
    const UnidadesVendidas::Tabla ambas = UnidadesVendidas::ComprasGastos(QStringLiteral("Compras y Gastos"), 2027, 0, false);
    EXPECT_EQ(ambas.Titulos.mid(0, 4), (QStringList{"NombreProducto", "Tipo", "total", "Ene"}));
    EXPECT_EQ(ambas.ColumnasFijas, 3);
    ASSERT_EQ(ambas.Filas.size(), 2);
    // ASEO comes first and is marked "Gasto".
    EXPECT_EQ(ambas.Filas[0].mid(0, 2), (QStringList{"ASEO", "Gasto"}));
    // A filter that is none of the three kinds gives a table without titles.
    EXPECT_TRUE(UnidadesVendidas::ComprasGastos(QStringLiteral("Seleccione Uno"), 2027, 2, false).Titulos.isEmpty());
}

// A database that held these rows before the day summaries existed gets them from its rows, and
// every table reads the same from them, also with one day left to the ledger.
TEST_P(UnidadesVendidasPrueba, TheSummariesFilledFromAnOlderDatabaseGiveTheSameTables)
{
    // Builds every table variant, in units and in values, so that one comparison covers all of
    // them.
    const auto tablas = [] {
        QStringList t;
        for (bool valores : {false, true}) {
            t << plana(UnidadesVendidas::Ventas(2, 2027, QString(), valores)) << plana(UnidadesVendidas::Ventas(0, 2027, QString(), valores));
            for (const char* filtro : {"Compras", "Gastos", "Compras y Gastos"})
                t << plana(UnidadesVendidas::ComprasGastos(QString::fromLatin1(filtro), 2027, 0, valores));
        }
        return t;
    };
    const QStringList delLibro = tablas();
    ResumenDiaVentas::LlenarTodo(Conn());
    // The seeded rows fall on six distinct dates (3 Jan, 3 Feb, 5 Feb, 6 Feb, 14 Feb 2027 and 31
    // Dec 2026), and RVDIAS holds one row for each.
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM RVDIAS")).Field(0).toInt(), 6);
    EXPECT_EQ(tablas(), delLibro);
    // Both summary tables lose 14 February, yet the tables must still read the same.
    Conn().comando(QStringLiteral("DELETE FROM RVDIA WHERE Fecha = '2027-02-14'"));
    Conn().comando(QStringLiteral("DELETE FROM RVDIAS WHERE Fecha = '2027-02-14'"));
    EXPECT_EQ(tablas(), delLibro);
}

TEST_P(UnidadesVendidasPrueba, AYearThatIsNoYearIsRefused)
{
    // Empty text, letters, two digits and a decimal comma are all refused, and each one leaves a
    // last message starting "El año".
    for (const char* t : {"", "20a7", "27", "2027,5"}) {
        EXPECT_FALSE(UnidadesVendidas::Ano(QString::fromLatin1(t))) << t;
        EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("El año"))) << t;
    }
    // Surrounding spaces are trimmed before the year is read.
    EXPECT_EQ(UnidadesVendidas::Ano(QStringLiteral(" 2027 ")), 2027);
}

// Instantiates the parameterised tests of this fixture.
INSTANCIAR_MOTORES(UnidadesVendidasPrueba);

} // namespace unidades_vendidas_test
