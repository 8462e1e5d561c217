/*
 * Checks the kardex that DAO_Inventar::getKardex builds for a supply from movinv. It has a base
 * date and one text row per line with a kind from 1 to 4, a running balance, a value and a unit
 * cost. It also carries a colour per row, titles and column widths, and a compact view that hides
 * columns by width. Further tests cover cards with no count or an unknown code, and the count,
 * balance and cost lookups at a date.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/KardexBuilder.h"

namespace {

class KardexInsumo : public PruebaInventario {
protected:
    DAO_Inventar inv;

    // HARINA's history around two counts (the working date is 4 March 2024).
    void historia()
    {
        // The history has two counts, 10 on 20 Feb and 12 on 25 Feb, with a purchase, three sales
        // and a Faltante around them. The sale of 23 Feb is written with a NULL COSTO.
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 0, 1, QStringLiteral("KILO"));
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 10, QDate(2024, 2, 20), 0, QStringLiteral("Conteo"));
        Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 3, QDate(2024, 2, 20));   // in the base count already
        Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 5, QDate(2024, 2, 22), 2000, QStringLiteral("Compra Insumos"));
        Conn().comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Detalle, COSTO) "
                                      "VALUES ('15110001', 'HARINA', 'Producto Vendido', '2024-02-23', -2.5, 'Pan', NULL)"));
        Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 0.5, QDate(2024, 2, 25));
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 12, QDate(2024, 2, 25));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -0.5, QDate(2024, 2, 25), 1000, QStringLiteral("Pizza"));   // its total
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -11.75, QDate(2024, 2, 27), 0, QStringLiteral("Torta"));
        Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 99, QDate(2024, 2, 27));   // another supply
    }
};

TEST_P(KardexInsumo, AWorkedExample)
{
    historia();
    RegistroInsumo harina;
    harina.Codigo = QStringLiteral("15110001");
    const Kardex k = inv.getKardex(harina, QStringLiteral("2024-03-01"), false);
    // Kinds seen here: 1 is the base count, 2 a movement, 3 a later count and 4 a difference. The
    // Compra of 3 on 20 Feb gets no row.
    EXPECT_EQ(k.FechaBase, QDate(2024, 2, 20));
    // kind, date, detail, in, out, balance, hidden value, unit cost, counted, concept
    struct Fila {
        int tipo;
        const char *fecha, *detalle, *entra, *sale, *saldo, *valor, *costo, *registro;
    };
    // Balance: 10 + 5 = 15, minus 2,5 = 12,5, minus 0,5 = 12, unchanged by the count of 12, then
    // minus 11,75 = 0,25. On the sales the hidden value is the balance times 2.000 (12,5 × 2.000 =
    // 25.000). The Faltante's value is 0,5 × 2.000 = 1.000, and Pizza's unit cost of 2.000 is its
    // total of 1.000 over 0,5.
    const Fila esperadas[] = {
        {1, "20/02/2024", "Registro Inventario", "0", "0", "10,00", "$0,00", "$0,00", "10"},   // the count is the balance
        {2, "22/02/2024", "Compra Insumos", "5", "0", "15,00", "$0,00", "$2.000,00", "0"},
        {2, "23/02/2024", "Pan", "0", "-2,5", "12,50", "$25.000,00", "$0,00", "0"},   // a cost never booked stops nothing
        {2, "25/02/2024", "Pizza", "0", "-0,5", "12,00", "$24.000,00", "$2.000,00", "0"},   // 1.000 for half a kilo
        {3, "25/02/2024", "Registro Inventario", "0", "0", "12,00", "$0,00", "$0,00", "12"},
        {4, "25/02/2024", "Faltante", "-", "-", "-", "$1.000,00", "$0,00", "0,5"},
        {2, "27/02/2024", "Torta", "0", "-11,75", "0,25000", "$500,00", "$0,00", "0"},
    };
    ASSERT_EQ(k.Filas.size(), int(std::size(esperadas)));
    for (int i = 0; i < k.Filas.size(); ++i) {
        const QStringList& f = k.Filas[i];
        const Fila& e = esperadas[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(k.Tipos[i], e.tipo);
        // Column 0 repeats the kind as text, and column 4 is $0,00 on every row.
        EXPECT_EQ(f[0], QString::number(e.tipo));
        EXPECT_EQ(f[1], QString::fromUtf8(e.fecha));
        EXPECT_EQ(f[2], QString::fromUtf8(e.detalle));
        EXPECT_EQ(f[3], QString::fromUtf8(e.entra));
        EXPECT_EQ(f[5], QString::fromUtf8(e.sale));
        EXPECT_EQ(f[7], QString::fromUtf8(e.saldo));
        EXPECT_EQ(f[8], QString::fromUtf8(e.valor));
        EXPECT_EQ(f[9], QString::fromUtf8(e.costo));
        EXPECT_EQ(f[10], QString::fromUtf8(e.registro));
        EXPECT_EQ(f[4], QStringLiteral("$0,00"));
    }
    // Counts and differences are coloured, while a movement row gets 0.
    EXPECT_EQ(k.ColorFila(0), Kardex::ColorConteo);
    EXPECT_EQ(k.ColorFila(1), 0u);
    EXPECT_EQ(k.ColorFila(5), Kardex::ColorDiferencia);
    EXPECT_EQ(k.Titulos[3], QStringLiteral("Ingresos\r\nCantidad"));
    EXPECT_EQ(k.Titulos[11], QStringLiteral("CONCEPTO"));
    EXPECT_EQ(k.Anchos[9], 1500);

    // The compact view shows date, detail, balance and quantity.
    const Kardex c = inv.getKardex(harina, QStringLiteral("2024-03-01"), true);
    // A width of 2 or less hides a column. The compact view leaves 1, 2, 7 and 13 visible, and
    // column 13 holds the quantity out.
    QList<int> visibles;
    for (int i = 0; i < Kardex::Columnas; ++i)
        if (c.Anchos[i] > 2)
            visibles << i;
    EXPECT_EQ(visibles, (QList<int>{1, 2, 7, 13}));
    EXPECT_EQ(c.Filas[6][13], QStringLiteral("-11,75"));

    // A date before the second count takes the first as the only one; the chosen date only
    // picks the base: later movements are still listed.
    EXPECT_EQ(inv.getKardex(harina, QStringLiteral("2024-02-21"), false).FechaBase, QDate(2024, 2, 20));
    EXPECT_EQ(inv.getKardex(harina, QStringLiteral("2024-02-21"), false).Filas.size(), 7);
}

TEST_P(KardexInsumo, CardsWithoutCountsAndUnknownCodes)
{
    // No Supply and no count, so the card rests on movements alone.
    Historia(QStringLiteral("15110003"), QStringLiteral("Compra"), 2500.75, QDate(2023, 6, 1));
    Historia(QStringLiteral("15110003"), QStringLiteral("Compra"), 1, QDate(2023, 3, 4));   // a year before: not listed
    RegistroInsumo s;
    s.Codigo = QStringLiteral("15110003");
    const Kardex k = inv.getKardex(s, FechaTrabajoTexto(), false);
    // The base date is the older movement. Only the 1 June purchase is listed, and its 2.500,75 is
    // the balance.
    EXPECT_EQ(k.FechaBase, QDate(2023, 3, 4));
    ASSERT_EQ(k.Filas.size(), 1);
    EXPECT_EQ(k.Filas[0][7], QStringLiteral("2.500,75"));
    // A supply's name in place of its code finds nothing, and an unknown code gives no rows in the
    // compact view either.
    s.Codigo = QStringLiteral("HARINA");
    EXPECT_TRUE(inv.getKardex(s, FechaTrabajoTexto(), false).Filas.isEmpty());
    s.Codigo = QStringLiteral("99990001");
    EXPECT_TRUE(inv.getKardex(s, FechaTrabajoTexto(), true).Filas.isEmpty());
    // A balance of -0,25 keeps five decimals, like the 0,25 above.
    EXPECT_EQ(KardexBuilder::FormatoSaldo(-0.25), QStringLiteral("-0,25000"));
}

TEST_P(KardexInsumo, CountsBalancesAndCostsAtADate)
{
    historia();
    // AZUCAR, on code 15110002, is given 2 where HARINA was given 1, and the lookups below pick
    // counts by that number.
    Supply(QStringLiteral("15110002"), QStringLiteral("AZUCAR"), 1, 0, 2);
    Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 4, QDate(2024, 2, 28));
    Historia(QStringLiteral("15110009"), QStringLiteral("Registro Inventario"), 4, QDate(2024, 2, 29));   // no such supply
    // 0 takes the latest count over all supplies, 28 Feb, and even then the 29 Feb count of a code
    // with no supply is ignored. 1 takes HARINA's 25 Feb, and a number with no counts falls back
    // to 2001-01-01.
    EXPECT_EQ(inv.getFechaUltimoRegistroSaldo(0), QStringLiteral("2024-02-28"));
    EXPECT_EQ(inv.getFechaUltimoRegistroSaldo(1), QStringLiteral("2024-02-25"));
    EXPECT_EQ(inv.getFechaUltimoRegistroSaldo(7), QStringLiteral("2001-01-01"));
    // Returns one record for HARINA's latest count, 12 in its KILO portion, and none for a number
    // with no supplies.
    Recordset r = inv.InventarioRegistrado(1);
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Doble(QStringLiteral("CNT")), 12);
    EXPECT_EQ(r.Texto(QStringLiteral("PORCION")), QStringLiteral("KILO"));
    EXPECT_EQ(inv.InventarioRegistrado(7).RecordCount(), 0);

    // A date with a count uses the one before it.
    Recordset s = inv.getSaldoFecha(QStringLiteral("2024-02-25"), QStringLiteral("15110001"));
    // The rows are summed here. They start from the 20 Feb count: 10 + 5 - 2,5 - 0,5 = 12, rather
    // than the 12 counted on the 25th itself.
    double saldo = 0;
    for (; !s.Eof(); s.MoveNext())
        saldo += s.Doble(QStringLiteral("Cantidad"));
    EXPECT_EQ(saldo, 10 + 5 - 2.5 - 0.5);

    // The cost at a date is the 2000 of the 22 Feb purchase, and before any purchase it is 0.
    EXPECT_EQ(inv.getCostoFecha(QStringLiteral("15110001"), QStringLiteral("2024-02-22")), 2000);
    EXPECT_EQ(inv.getCostoFecha(QStringLiteral("15110001"), QStringLiteral("2024-02-19")), 0);   // bought after it only
}

INSTANCIAR_MOTORES(KardexInsumo);

} // namespace
