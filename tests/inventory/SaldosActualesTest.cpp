/*
 * Checks the current-balance module. SetUp writes supplies, counts, pending sale lines, a
 * purchase, a row moved in today and a production run, then loads inventory 1 into the shared
 * SaldosActuales, and each test reads that loaded state. The tests cover the per-supply columns
 * and their total, the rows at or below a limit, the shopping list, the text cells from
 * SaldosPantalla and the quantity format.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/SaldosActuales.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

namespace {

// Inventory 1: HARINA counted today (10; its last close said 99), sold in three lines and bought;
// AZUCAR half a unit at the last close, moved in today; TOMATE used up by an open production run
// of SALSA; SAL with a minimum above the maximum. Inventory 2: LECHE.
class SaldosActualesPrueba : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 100, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("AZUCAR"), 1, 0, 1, QString());
        Supply(QStringLiteral("15110007"), QStringLiteral("TOMATE"), 1, 0, 1);
        Supply(QStringLiteral("13110007"), QStringLiteral("SALSA"), 1, 0, 1, QStringLiteral("Unidad"), QString(),
               QStringLiteral("Producto en Proceso"));
        Supply(QStringLiteral("15110003"), QStringLiteral("SAL"), 1, 10, 1);
        Supply(QStringLiteral("15110009"), QStringLiteral("LECHE"), 1, 0, 2);
        // Both the last-close quantity and the count are set. HARINA, counted one day back, is
        // expected to take its counted 10 as base. The supplies counted five days back are
        // expected to take their CantKal.
        insumo(QStringLiteral("15110001"), 99, 8, 20, Dia(-1), 10);
        insumo(QStringLiteral("15110002"), 0.5, 0, 0, Dia(-5), 3);
        insumo(QStringLiteral("15110007"), 5, 0, 0, Dia(-5), 5);
        insumo(QStringLiteral("15110003"), 3, 5, 0, Dia(-5), 3);
        // The three pending sale lines are -2, 3 and -1, and HARINA's use is expected to be -6, so
        // each line counts by its size whatever its sign.
        for (double c : {-2.0, 3.0, -1.0})
            Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Concepto, Estado) "
                                          "VALUES ('5', 'HARINA', '15110001', ?, 1000, 'Ventas', 'Pendiente')"),
                           {c});
        Conn().comando(QStringLiteral("INSERT INTO COMANCYG (NombreProducto, CodigoAB, Cantidad, Valor, Concepto) "
                                      "VALUES ('HARINA', '15110001', 4, 100, 'Compras y Gastos')"));
        Conn().comando(QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                                      "Unidad, SyA, NumeroRR, COSTO) VALUES ('15110002', 'AZUCAR', 'Inventario Recibido POS', 0, "
                                      "'10:00:00', ?, 2, 'Recibido', 'PRUEBA', 'Unidad', '0', '0', 0)"),
                       {Dia(0)});
        // SALSA takes 0.5 TOMATE per unit, so producing 10 SALSA uses 5 TOMATE and empties its
        // base of 5.
        Linea(QStringLiteral("13110007"), QStringLiteral("15110007"), 0.5);
        // ASSERT_TRUE stops SetUp if the production is not recorded, so no test runs on a balance
        // without it.
        ASSERT_TRUE(DAO_Inventar().RegistrarProduccion(DAO_Inventar().getInsumo(QStringLiteral("13110007")), 10));
        // Loading comes last so the balance includes every row written above.
        saldos.Cargar(1);
    }
    // Writes one supply's last-close quantity, minimum, maximum, count date and counted quantity.
    void insumo(const QString& codigo, double cantKal, double minimo, double maximo, const QDate& conteo, double contado)
    {
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET CantKal = ?, Stock = ?, StockMx = ?, UInvF = ?, UInvC = ? WHERE Codigo = ?"),
                       {cantKal, minimo, maximo, conteo, contado, codigo});
    }
    // Keeps the row order, so the list comparisons below also check order.
    static QStringList nombres(const QVector<FilaSaldo>& l)
    {
        QStringList n;
        for (const auto& f : l)
            n << f.Insumo.Nombre;
        return n;
    }
    SaldosActuales saldos;
};

TEST_P(SaldosActualesPrueba, BalanceIsTheBaseAndTheOpenDay)
{
    struct Caso {
        QString nombre;
        double base, uso, compras, movimientos, produccion, saldo;
    };
    // Each expected saldo is the sum of the five columns, e.g. HARINA 10 − 6 + 4 = 8 and TOMATE 5
    // − 5 = 0.
    const Caso casos[] = {
        {QStringLiteral("AZUCAR"), 0.5, 0, 0, 2, 0, 2.5},
        {QStringLiteral("HARINA"), 10, -6, 4, 0, 0, 8},
        {QStringLiteral("SAL"), 3, 0, 0, 0, 0, 3},
        {QStringLiteral("SALSA"), 0, 0, 0, 0, 10, 10},
        {QStringLiteral("TOMATE"), 5, 0, 0, 0, -5, 0},
    };
    // LECHE is kept in inventory 2, so inventory 1 yields exactly these five rows.
    ASSERT_EQ(saldos.Filas().size(), 5);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        const auto it = std::find_if(saldos.Filas().begin(), saldos.Filas().end(),
                                     [&](const FilaSaldo& f) { return f.Insumo.Nombre == c.nombre; });
        ASSERT_NE(it, saldos.Filas().end());
        EXPECT_DOUBLE_EQ(it->Base, c.base);
        EXPECT_DOUBLE_EQ(it->Uso, c.uso);
        EXPECT_DOUBLE_EQ(it->Compras, c.compras);
        EXPECT_DOUBLE_EQ(it->Movimientos, c.movimientos);
        EXPECT_DOUBLE_EQ(it->Produccion, c.produccion);
        EXPECT_DOUBLE_EQ(it->Saldo(), c.saldo);
    }
    // AZUCAR is expected first, the rows coming in name order.
    EXPECT_EQ(saldos.Filas().first().Insumo.medida, QStringLiteral("Unidad"));   // an empty unit reads "Unidad"
    // A supply kept in no inventory is listed under inventory 0 only.
    SaldosActuales ninguno;
    ninguno.Cargar(0);
    EXPECT_FALSE(nombres(ninguno.Filas()).contains(QStringLiteral("HARINA")));
    SaldosActuales vacio;
    vacio.Cargar(7);
    EXPECT_TRUE(vacio.Filas().isEmpty());
}

TEST_P(SaldosActualesPrueba, SoldOutAndShoppingList)
{
    // HastaLimite keeps rows whose balance is at most the limit. With 0 only TOMATE stays. With 3,
    // AZUCAR at 2.5 and SAL at 3 join it, while HARINA at 8 and SALSA at 10 stay out.
    EXPECT_EQ(nombres(saldos.HastaLimite(0)), QStringList{QStringLiteral("TOMATE")});
    EXPECT_EQ(nombres(saldos.HastaLimite(3)), (QStringList{QStringLiteral("AZUCAR"), QStringLiteral("SAL"), QStringLiteral("TOMATE")}));
    QStringList lista;
    // A row is listed when its balance is at or below its minimum. The suggestion is maximum minus
    // balance, and the value is that suggestion times the figure given to Supply, e.g. HARINA (20
    // − 8) × 100 = 1200.
    for (const FilaMercado& m : saldos.ListaMercado())
        lista << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(m.Nombre).arg(m.Saldo).arg(m.StockMinimo).arg(m.StockMaximo).arg(m.Sugerida).arg(m.Valor.Valor());
    // HARINA sits on its minimum; SAL is below a minimum above its maximum and gets a negative suggestion.
    EXPECT_EQ(lista, (QStringList{QStringLiteral("HARINA 8 8 20 12 1200"), QStringLiteral("SAL 3 5 0 -3 -30"),
                                  QStringLiteral("TOMATE 0 0 0 0 0")}));
}

TEST_P(SaldosActualesPrueba, CellsOfTheBalanceAndShoppingLists)
{
    auto fila = [&](const QString& nombre) {
        for (const FilaSaldo& f : saldos.Filas())
            if (f.Insumo.Nombre == nombre)
                return f;
        return FilaSaldo{};
    };
    const QString hace5 = Dia(-5).toString(QStringLiteral("dd/MM/yyyy"));
    struct Caso {
        QString nombre;
        bool completo;
        QStringList celdas;   // the first ten; the value is money
    };
    // The cells run: count date, name, base, movements with production, purchases, use, balance,
    // unit twice and 1. A supply never counted shows 01/01/2001. With completo false, SALSA's base
    // and movement cells read zero while its balance still shows 10.
    const Caso casos[] = {
        {QStringLiteral("AZUCAR"), true, {hace5, "AZUCAR", "0,5000", "2,00", "0,0000", "0,0000", "2,50", "Unidad", "Unidad", "1"}},
        {QStringLiteral("SALSA"), true, {"01/01/2001", "SALSA", "0,00", "10,00", "0,0000", "0,0000", "10,00", "Unidad", "Unidad", "1"}},
        {QStringLiteral("SALSA"), false, {"01/01/2001", "SALSA", "0,0000", "0,0000", "0,0000", "0,0000", "10,00", "Unidad", "Unidad", "1"}},
        {QStringLiteral("HARINA"), true, {Dia(-1).toString(QStringLiteral("dd/MM/yyyy")), "HARINA", "10,00", "0,0000", "4,00", "-6,00",
                                          "8,00", "KILO", "KILO", "1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        const QStringList celdas = SaldosPantalla::CeldasSaldo(fila(c.nombre), c.completo);
        // Whatever completo is, there is one cell per column title.
        ASSERT_EQ(celdas.size(), SaldosPantalla::TitulosSaldos().size());
        EXPECT_EQ(celdas.mid(0, 10), c.celdas);
    }
    // The last cell is money: HARINA's 8 units at 100 give 800.
    EXPECT_EQ(SaldosPantalla::CeldasSaldo(fila(QStringLiteral("HARINA")), true).last(), FormatoMonedaSimbolo(800, 2));
    const auto mercado = saldos.ListaMercado();
    ASSERT_EQ(mercado.size(), 3);
    // TOMATE's zero minimum, maximum and suggestion show four decimals while its zero balance
    // shows two.
    EXPECT_EQ(SaldosPantalla::CeldasMercado(mercado.at(0)).mid(0, 5), (QStringList{"HARINA", "8,00", "8,00", "20,00", "12,00"}));
    EXPECT_EQ(SaldosPantalla::CeldasMercado(mercado.at(2)).mid(0, 5), (QStringList{"TOMATE", "0,00", "0,0000", "0,0000", "0,0000"}));
    // With billing decimals turned off, the money cell has no decimals.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    EXPECT_EQ(SaldosPantalla::CeldasMercado(mercado.at(0)).last(), FormatoMonedaSimbolo(1200, 0));
}

TEST(FormatoSaldos, FourDecimalsBelowOne)
{
    struct Caso {
        double x;
        int decimales;
        bool ceroConCuatro;
        const char* texto;
    };
    // Magnitudes below one take four decimals even when 2 are asked for (0.5 → 0,5000). Zero takes
    // four only with ceroConCuatro set. Larger values use the requested count, with '.' for
    // thousands and ',' for decimals.
    const Caso casos[] = {
        {0.5, 2, true, "0,5000"},   {0, 2, false, "0,00"},      {0, 2, true, "0,0000"},
        {-0.25, 2, false, "-0,2500"}, {1234.5, 2, true, "1.234,50"}, {3, 0, true, "3"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatoCantidadSaldo(c.x, c.decimales, c.ceroConCuatro), QString::fromLatin1(c.texto)) << c.x;
}

// Instantiates the parameterised fixture so each TEST_P above runs for every value this macro
// provides.
INSTANCIAR_MOTORES(SaldosActualesPrueba);

} // namespace
