/*
 * Tests how DAO_MovInv handles inventory counts, using the database fixture. The cases cover
 * booking a count with its Faltante or Sobrante difference, rejecting bad counts without partial
 * writes, and choosing the base count of a card. They also cover recalculating differences between
 * stored counts, the expected balance at the last close, and saving a whole sheet of counts at
 * once. Each test seeds INSUMOS and movinv through the fixture helpers, calls the DAO, then checks
 * the movinv rows, the supply's UInvC and UInvF, and what was queued in COMUNICACIONES. Counts and
 * their differences are looked up on Dia(-1), which is why the row helpers filter on that date.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "data/Runtime.h"
#include "catalogue/ErrorInventario.h"

namespace {

// Fixture holding one DAO_MovInv per test, plus helpers that build a counted supply, count that
// day's rows, and take the outbox table away and back.
class Conteos : public PruebaInventario {
protected:
    DAO_MovInv mov;

    // HARINA, counted 10 ten days ago, then bought 5 and sold 3; an old shortage is no movement.
    void harina()
    {
        // Expected stock at the last close works out to 10 + 5 - 3 = 12, because the Faltante of 1
        // is left out of the movements.
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 0, 1, QStringLiteral("GRAMOS"));
        // UInvC and UInvF are set by hand to match the count written to the history below, so the
        // supply row and movinv agree on the last count.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvC = 10, UInvF = ? WHERE Codigo = '15110001'"), {Dia(-10)});
        Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 10, Dia(-10));
        Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 5, Dia(-5));
        Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 1, Dia(-5));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -3, Dia(-3));
    }
    // Counts this supply's movinv rows dated Dia(-1); the condition is appended after AND, so it
    // must be a complete boolean expression.
    int filas(const QString& condicion)
    {
        return Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = '15110001' AND Fecha = ? AND ") + condicion, {Dia(-1)});
    }
    // With COMUNICACIONES renamed, a count cannot queue its outbox entry and raises ErrorBD;
    // conCola must follow to restore the table for the rest of the test.
    void sinCola() { Conn().comando(QStringLiteral("ALTER TABLE COMUNICACIONES RENAME TO COMUNICACIONES_FUERA")); }
    void conCola() { Conn().comando(QStringLiteral("ALTER TABLE COMUNICACIONES_FUERA RENAME TO COMUNICACIONES")); }
};

// Every case is measured against the same expected 12, not against the count it replaces: 9 gives
// Faltante 3, 14.5 gives Sobrante 2.5, 12 gives no difference, and 0 gives Faltante 12.
TEST_P(Conteos, ACountBooksItsDifferenceAndARecountReplacesIt)
{
    harina();
    EXPECT_EQ(mov.getSaldoInsumoUltimoCierre(QStringLiteral("15110001")), 12);
    struct Caso {
        double hallado;
        QString concepto;
        double diferencia;
    };
    const Caso casos[] = {
        {9, QStringLiteral("Faltante"), 3},
        {14.5, QStringLiteral("Sobrante"), 2.5},
        {12, QString(), 0},
        {0, QStringLiteral("Faltante"), 12},
    };
    // Across the four cases, three counts are replaced. Two differences are dropped or replaced:
    // the Faltante of 3 by the Sobrante, and the Sobrante by nothing. That makes the five
    // deletions checked after the loop.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hallado);
        ASSERT_TRUE(mov.RegistrarConteo(QStringLiteral("15110001"), c.hallado));
        // Only one count per supply and day survives each recount.
        EXPECT_EQ(filas(QStringLiteral("Concepto = 'Registro Inventario'")), 1);
        Recordset conteo = Conn().Query(QStringLiteral("SELECT * FROM movinv WHERE Concepto = 'Registro Inventario' AND Fecha = ?"), {Dia(-1)});
        EXPECT_EQ(conteo.Doble(QStringLiteral("Cantidad")), c.hallado);
        EXPECT_EQ(conteo.Texto(QStringLiteral("Control")), QStringLiteral("1"));
        EXPECT_EQ(conteo.Texto(QStringLiteral("Unidad")), QStringLiteral("GRAMOS"));
        // Only the prefix is compared; what follows it is not fixed by the test.
        EXPECT_TRUE(conteo.Texto(QStringLiteral("Detalle")).startsWith(QStringLiteral("Realizado 04/03/2024 a las  ")));
        // The new count is queued exactly once as an A entry keyed by its ID.
        EXPECT_EQ(Cola(8, QStringLiteral("A"), conteo.Texto(QStringLiteral("ID"))), 1);
        const RegistroInsumo s = DAO_Inventar().getInsumo(QStringLiteral("15110001"));
        EXPECT_EQ(s.UInvC, c.hallado);
        EXPECT_EQ(s.UInvF, Dia(-1));
        // A difference row exists only when found and expected differ.
        EXPECT_EQ(filas(QStringLiteral("(Concepto = 'Faltante' OR Concepto = 'Sobrante')")), c.concepto.isEmpty() ? 0 : 1);
        if (!c.concepto.isEmpty()) {
            Recordset d = Conn().Query(QStringLiteral("SELECT * FROM movinv WHERE Concepto = ? AND Fecha = ?"), {c.concepto, Dia(-1)});
            ASSERT_FALSE(d.Eof());
            EXPECT_EQ(d.Doble(QStringLiteral("Cantidad")), c.diferencia);
            EXPECT_EQ(d.Texto(QStringLiteral("Detalle")), QStringLiteral("Diferencias Inventario 03/03/2024"));
        }
    }
    // Each recount queued the deletion of the count it replaced.
    EXPECT_EQ(Cola(8, QStringLiteral("E")), 3 + 2);
}

// A negative quantity, an unknown code and a failure to queue each throw. The earlier count of 9
// and its Faltante of 3 must stay as they were, so a failing count may write nothing.
TEST_P(Conteos, ARefusedOrFailedCountKeepsTheEarlierOne)
{
    harina();
    ASSERT_TRUE(mov.RegistrarConteo(QStringLiteral("15110001"), 9));
    // Taken after the good count, so any row left behind by a failed call would change the total.
    const int antes = Contar(QStringLiteral("SELECT COUNT(*) FROM movinv"));
    EXPECT_THROW(mov.RegistrarConteo(QStringLiteral("15110001"), -1), ErrorInventario);
    EXPECT_THROW(mov.RegistrarConteo(QStringLiteral("99990001"), 4), ErrorInventario);
    sinCola();
    EXPECT_THROW(mov.RegistrarConteo(QStringLiteral("15110001"), 12), ErrorBD);
    conCola();
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv")), antes);
    EXPECT_EQ(filas(QStringLiteral("Concepto = 'Faltante'")), 1);
    EXPECT_EQ(DAO_Inventar().getInsumo(QStringLiteral("15110001")).UInvC, 9);
}

// Counts on 1, 5 and 9 February hold 10, 50 and 90. getUltimosConteos is expected to return the
// older of the two latest counts up to the given date, or the only one if there is just one.
TEST_P(Conteos, TheBaseOfACardIsTheOlderOfTheTwoLatestCounts)
{
    for (int dia : {1, 5, 9})
        Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), dia * 10, QDate(2024, 2, dia));
    struct Caso {
        QString fecha;
        QDate esperada;
        double cantidad;
    };
    // Both ISO and day/month/year dates are accepted. 2024-02-06 sees the counts of the 1st and
    // 5th and takes the 1st; 02/02/2024 sees only the 1st. Text that is no date sets no limit, so
    // the latest two, the 5th and 9th, give the 5th with 50.
    const Caso casos[] = {
        {QStringLiteral("2024-02-06"), QDate(2024, 2, 1), 10},
        {QStringLiteral("02/02/2024"), QDate(2024, 2, 1), 10},
        {QStringLiteral("2024-01-31"), QDate(2023, 3, 4), 0},   // never counted by then: a year before the working date
        {QStringLiteral("no es fecha"), QDate(2024, 2, 5), 50},
    };
    for (const Caso& c : casos) {
        const RegistroInsumo r = mov.getUltimosConteos(QStringLiteral("15110002"), c.fecha);
        EXPECT_EQ(r.UInvF, c.esperada) << c.fecha.toStdString();
        EXPECT_EQ(r.cantidad, c.cantidad) << c.fecha.toStdString();
        EXPECT_EQ(r.Codigo, QStringLiteral("15110002"));
    }
    // getUltimoConteo takes the latest count, 90; a supply with no count gets 1 January of the
    // current year.
    EXPECT_EQ(mov.getUltimoConteo(QStringLiteral("15110002")).UInvC, 90);
    EXPECT_EQ(mov.getUltimoConteo(QStringLiteral("15110009")).UInvF, QDate(QDate::currentDate().year(), 1, 1));
    // With no supply rows, the last balance date falls back to 1 January of the current year; once
    // a supply carries UInvF, that date comes back as ISO text.
    EXPECT_EQ(mov.getFechaUltimoRegistroSaldo(), QStringLiteral("%1-01-01").arg(QDate::currentDate().year()));
    Supply(QStringLiteral("15110002"), QStringLiteral("SAL"));
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvF = '2024-02-09'"));
    EXPECT_EQ(mov.getFechaUltimoRegistroSaldo(), QStringLiteral("2024-02-09"));
}

// Count 10, buy 5 and sell 3 give 12 expected against 6 found, so the wrong Sobrante of 1 must
// become a Faltante of 6 dated on the closing count.
TEST_P(Conteos, RecalculationRewritesTheDifferencesBetweenCounts)
{
    // Created with 2 where harina passes 1; the rewritten difference is expected to carry Control
    // 2, just as harina's counts carry 1.
    Supply(QStringLiteral("15110002"), QStringLiteral("ACEITE"), 1, 0, 2);
    Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 10, Dia(-20));
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 5, Dia(-15));
    Historia(QStringLiteral("15110002"), QStringLiteral("Producto Vendido"), -3, Dia(-12));
    Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 6, Dia(-10));
    Historia(QStringLiteral("15110002"), QStringLiteral("Sobrante"), 1, Dia(-10));   // wrong: to be rewritten
    RegistroInsumo s = DAO_Inventar().getInsumo(QStringLiteral("15110002"));
    mov.RecalcularDiferencias(s);
    Recordset d = Conn().Query(QStringLiteral("SELECT * FROM movinv WHERE Concepto = 'Faltante' OR Concepto = 'Sobrante'"));
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.Texto(QStringLiteral("Concepto")), QStringLiteral("Faltante"));
    EXPECT_EQ(d.Doble(QStringLiteral("Cantidad")), 6);
    EXPECT_EQ(FechaDeValor(d.Field(QStringLiteral("Fecha"))), Dia(-10));
    EXPECT_EQ(d.Texto(QStringLiteral("Control")), QStringLiteral("2"));
    // The wrong Sobrante is queued for deletion once and the new Faltante for addition once.
    EXPECT_EQ(Cola(8, QStringLiteral("E")), 1);
    EXPECT_EQ(Cola(8, QStringLiteral("A"), d.Texto(QStringLiteral("ID"))), 1);
    // Run again it finds the same.
    mov.RecalcularDiferencias(s);
    // A second run leaves a single Faltante of 6, so recalculating twice duplicates nothing.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Faltante' AND Cantidad = 6")), 1);
}

TEST_P(Conteos, RecalculationMeasuresEachSpanBetweenCountsApart)
{
    // Spans (-20, -10] and (-10, -4]: a sale on the day of a count belongs to the span it closes,
    // and the shortage written on that day is no movement of the next one.
    Supply(QStringLiteral("15110002"), QStringLiteral("ACEITE"), 1, 0, 2);
    // In the first span, 10 - 1 = 9 is expected against 8 found, giving Faltante 1 on -10. The
    // second span starts from 8: 8 + 2 + 1.5 = 11.5 against 12 found, giving Sobrante 0.5 on -4.
    Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 10, Dia(-20));
    Historia(QStringLiteral("15110002"), QStringLiteral("Producto Vendido"), -1, Dia(-10));
    Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 8, Dia(-10));
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 2, Dia(-7));
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 1.5, Dia(-4));
    Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 12, Dia(-4));
    // Written before its supply row exists. With purchases but no count it must get no difference,
    // which the total of two confirms.
    Historia(QStringLiteral("15110003"), QStringLiteral("Compra"), 50, Dia(-7));   // another supply's, never counted
    Supply(QStringLiteral("15110003"), QStringLiteral("SAL"), 1, 0, 2);
    // The never-counted supply goes first, so its lack of counts must not disturb the counted one
    // after it.
    mov.RecalcularDiferencias(QVector<RegistroInsumo>{DAO_Inventar().getInsumo(QStringLiteral("15110003")),
                                                      DAO_Inventar().getInsumo(QStringLiteral("15110002"))});
    struct Caso {
        int dia;
        QString concepto;
        double cantidad;
    };
    const Caso casos[] = {{-10, QStringLiteral("Faltante"), 1}, {-4, QStringLiteral("Sobrante"), 0.5}};
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Faltante' OR Concepto = 'Sobrante'")), 2);
    for (const Caso& c : casos)
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = '15110002' AND Fecha = ? AND Concepto = ? AND Cantidad = ?"),
                         {Dia(c.dia), c.concepto, c.cantidad}),
                  1)
            << c.dia;
}

// Supplies recalculated together are read together from the earliest start among them: each
// keeps to its own start, what lies before it untouched.
TEST_P(Conteos, SuppliesRecalculatedTogetherKeepEachToItsOwnStart)
{
    Supply(QStringLiteral("15110002"), QStringLiteral("ACEITE"), 1, 0, 2);
    Supply(QStringLiteral("15110003"), QStringLiteral("SAL"), 1, 0, 3);
    struct Fila {
        const char* codigo;
        const char* concepto;
        double cantidad;
        int dia;
    };
    // ACEITE starts at its count of -120 (the older of its two latest up to 90 days ago); SAL,
    // counted only lately, a year back.
    const Fila historia[] = {
        {"15110002", "Registro Inventario", 50, -200}, {"15110002", "Faltante", 7, -150},  {"15110002", "Registro Inventario", 10, -120},
        {"15110002", "Sobrante", 2, -120},             {"15110002", "Compra", 5, -115},     {"15110002", "Faltante", 4, -110},
        {"15110002", "Registro Inventario", 14, -100}, {"15110002", "Producto Vendido", -3, -50},
        {"15110002", "Registro Inventario", 12, -10},  {"15110003", "Faltante", 9, -400},   {"15110003", "Registro Inventario", 20, -30},
        {"15110003", "Producto Vendido", -4, -20},     {"15110003", "Registro Inventario", 16, -5}, {"15110003", "Sobrante", 3, -5},
    };
    for (const Fila& f : historia)
        Historia(QString::fromLatin1(f.codigo), QString::fromLatin1(f.concepto), f.cantidad, Dia(f.dia));
    const RegistroInsumo aceite = DAO_Inventar().getInsumo(QStringLiteral("15110002"));
    QVector<std::pair<int, int>> avances;
    // ACEITE is passed twice; the callback receives each index together with the last index, 2.
    // From ACEITE's start at -120, 10 + 5 = 15 against 14 gives Faltante 1 at -100, replacing the
    // Faltante of 4 at -110. Then 14 - 3 = 11 against 12 gives Sobrante 1 at -10. For SAL, 20 - 4
    // = 16 matches its count at -5, so its Sobrante of 3 goes.
    mov.RecalcularDiferencias(QVector<RegistroInsumo>{DAO_Inventar().getInsumo(QStringLiteral("15110003")), aceite, aceite},
                              [&](int i, int ultimo) { avances << std::pair{i, ultimo}; });
    EXPECT_EQ(avances, (QVector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));

    // Nothing before each start changes: ACEITE's Faltante 7 at -150 and Sobrante 2 at its
    // starting count stay, as does SAL's Faltante 9 at -400, more than a year back.
    const Fila quedan[] = {
        {"15110002", "Faltante", 7, -150}, {"15110002", "Sobrante", 2, -120}, {"15110002", "Faltante", 1, -100},
        {"15110002", "Sobrante", 1, -10},  {"15110003", "Faltante", 9, -400},
    };
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Faltante' OR Concepto = 'Sobrante'")),
              int(std::size(quedan)));
    for (const Fila& f : quedan)
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = ? AND Concepto = ? AND Cantidad = ? AND Fecha = ?"),
                         {QString::fromLatin1(f.codigo), QString::fromLatin1(f.concepto), f.cantidad, Dia(f.dia)}),
                  1)
            << f.codigo << " " << f.dia;
    // The two differences it replaced, each queued for deletion once.
    EXPECT_EQ(Cola(8, QStringLiteral("E")), 2);
    // Recalculation rewrites only differences, so all six counts remain: four for ACEITE and two
    // for SAL.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Registro Inventario'")), 6);
}

// The expected balance is the last count plus the movements after it, differences excluded. The
// never-counted supply sums only the purchase of 3, since the one from 2000 is left out.
TEST_P(Conteos, TheExpectedBalanceOfEverySupply)
{
    harina();
    Supply(QStringLiteral("15110002"), QStringLiteral("NUNCA CONTADO"));
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 4, QDate(2000, 1, 1));   // before 2001: before any count
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 3, Dia(-2));
    // HARINA's row splits 12 into the count of 10 and movements of 5 - 3 = 2.
    Recordset todos = mov.getAllSaldoInsumoUltimoCierreRs();
    ASSERT_EQ(todos.RecordCount(), 2);
    EXPECT_EQ(todos.Doble(QStringLiteral("Cantidad_Inicial")), 10);
    EXPECT_EQ(todos.Doble(QStringLiteral("Cantidad_Movimientos")), 2);
    EXPECT_EQ(todos.Doble(QStringLiteral("Saldo")), 12);
    todos.MoveNext();
    EXPECT_EQ(todos.Doble(QStringLiteral("Saldo")), 3);
    // Written with a leading zero, the code still finds the never-counted supply's single row.
    EXPECT_EQ(SaldoInsumosUltimoCierre(QStringLiteral("015110002")).RecordCount(), 1);
    // An unknown code gives a balance of 0 rather than an exception.
    EXPECT_EQ(mov.getSaldoInsumoUltimoCierre(QStringLiteral("99990001")), 0);
}

// A count made as the day stands holds what the open day bought and sold so far: it is no
// surplus of the day's purchase, and the close adds the purchase to it only once.
TEST_P(Conteos, ACountAfterTheDaysPurchaseHoldsItOnce)
{
    harina();
    // The day's purchase of 4 is still only in COMANCYG, tied to HARINA by CodigoAB, and has not
    // reached the history yet.
    Conn().comando(QStringLiteral("INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, Fecha, Concepto, CodigoAB) "
                                  "VALUES ('HARINA', 4, 400, ?, 'Compras y Gastos', '15110001')"),
                   {Dia(0)});
    // Expected stock includes the open day's purchase: 12 from the close plus 4.
    EXPECT_DOUBLE_EQ(mov.SaldosEsperados({QStringLiteral("15110001")}).value(QStringLiteral("15110001")), 12 + 4);
    ASSERT_TRUE(mov.RegistrarConteo(QStringLiteral("15110001"), 16));
    EXPECT_EQ(filas(QStringLiteral("(Concepto = 'Faltante' OR Concepto = 'Sobrante')")), 0);
    Recordset conteo = Conn().Query(QStringLiteral("SELECT Cantidad, CantidadRegistro FROM movinv WHERE Concepto = 'Registro Inventario' AND Fecha = ?"),
                                    {Dia(-1)});
    EXPECT_DOUBLE_EQ(conteo.Doble(QStringLiteral("CantidadRegistro")), 16);   // what was found
    // Found 16 less the 4 bought today gives the 12 the count stands for at the close. The close
    // then adds the purchase once, giving back 16.
    EXPECT_DOUBLE_EQ(conteo.Doble(QStringLiteral("Cantidad")), 12);           // the stock at the close it stands at
    // The close books the day's purchase: the balance is what was found, not 20.
    Conn().comando(QStringLiteral("DELETE FROM COMANCYG"));
    // Stands in for the close, moving the purchase from COMANCYG into the history with the same
    // date and quantity.
    Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 4, Dia(0));
    EXPECT_DOUBLE_EQ(mov.getSaldoInsumoUltimoCierre(QStringLiteral("15110001")), 16);
}

// A sheet saved at once leaves the history, the supplies, the log and the outbox as the same
// counts saved one by one: a supply counted before, one never counted, one counted again the
// same day, and one listed twice, whose last quantity holds.
TEST_P(Conteos, ASheetSavedAtOnceIsTheSameAsSupplyBySupply)
{
    harina();
    Supply(QStringLiteral("15110002"), QStringLiteral("AZUCAR"), 1, 0, 1, QStringLiteral("KILO"));
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 7, Dia(-4));
    Supply(QStringLiteral("15110003"), QStringLiteral("SAL"), 1, 0, 1, QStringLiteral("KILO"));
    Historia(QStringLiteral("15110003"), QStringLiteral("Registro Inventario"), 20, Dia(-30));
    ASSERT_TRUE(mov.RegistrarConteo(QStringLiteral("15110003"), 15));
    Supply(QStringLiteral("15110004"), QStringLiteral("ACEITE"), 1, 0, 1, QStringLiteral("LITRO"));
    Historia(QStringLiteral("15110004"), QStringLiteral("Registro Inventario"), 3, Dia(-8));
    // ACEITE is listed twice, the second time as 015110004 with 2.5, and the sheet must treat both
    // lines as the same supply.
    const QVector<QPair<QString, double>> hoja{{QStringLiteral("15110001"), 9},  {QStringLiteral("15110004"), 1},
                                               {QStringLiteral("15110002"), 7},  {QStringLiteral("15110003"), 18},
                                               {QStringLiteral("015110004"), 2.5}};
    // Snapshot of everything a count can touch. It takes that day's movinv rows with the time cut
    // from Detalle, every supply's last count and package, outbox entries grouped by table and
    // function, and the row totals of CORRECCIONES and PREPARACIONES.
    auto estado = [&] {
        QStringList r;
        for (Recordset rs = Conn().Query(QStringLiteral("SELECT Codigo, Concepto, Cantidad, Detalle, Control, Unidad FROM movinv WHERE Fecha = ? "
                                                        "ORDER BY Codigo, Concepto"),
                                         {Dia(-1)});
             !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(rs.Texto(QStringLiteral("Codigo")), rs.Texto(QStringLiteral("Concepto")), QString::number(rs.Doble(QStringLiteral("Cantidad"))),
                          rs.Texto(QStringLiteral("Detalle")).section(QStringLiteral(" a las"), 0, 0), rs.Texto(QStringLiteral("Control")),
                          rs.Texto(QStringLiteral("Unidad")));
        for (Recordset rs = Conn().Query(QStringLiteral("SELECT Codigo, UInvC, UInvF, Empaque FROM INSUMOS ORDER BY Codigo")); !rs.Eof(); rs.MoveNext())
            r << rs.Texto(QStringLiteral("Codigo")) + QLatin1Char(' ') + QString::number(rs.Doble(QStringLiteral("UInvC"))) + QLatin1Char(' ')
                     + FechaDeValor(rs.Field(QStringLiteral("UInvF"))).value_or(QDate()).toString(Qt::ISODate) + QLatin1Char(' ')
                     + rs.Texto(QStringLiteral("Empaque"));
        for (Recordset rs = Conn().Query(QStringLiteral("SELECT Tabla, Funcion, COUNT(*) FROM COMUNICACIONES GROUP BY Tabla, Funcion ORDER BY Tabla, Funcion"));
             !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("cola %1 %2 %3").arg(rs.Texto(QStringLiteral("Tabla")), rs.Texto(QStringLiteral("Funcion"))).arg(rs.Field(2).toLongLong());
        r << QStringLiteral("correcciones %1").arg(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES")));
        r << QStringLiteral("preparaciones %1").arg(Contar(QStringLiteral("SELECT COUNT(*) FROM PREPARACIONES")));
        return r;
    };
    // Listed twice, ACEITE is counted once, with its last quantity, where it was first listed.
    const QVector<QPair<QString, double>> sinRepetir{{QStringLiteral("15110001"), 9}, {QStringLiteral("15110004"), 2.5},
                                                     {QStringLiteral("15110002"), 7}, {QStringLiteral("15110003"), 18}};
    // The one-by-one baseline is built inside a transaction and rolled back, so the sheet starts
    // from the same state.
    Conn().BeginTrans();
    for (const auto& [codigo, cantidad] : sinRepetir)
        ASSERT_TRUE(mov.RegistrarConteo(codigo, cantidad));
    const QStringList unoPorUno = estado();
    Conn().RollbackTrans();
    QVector<int> avance;
    // Progress is reported once per distinct supply, four in all, not once per sheet line.
    mov.RegistrarConteos(hoja, [&](int hecho, int total) {
        avance << hecho;
        EXPECT_EQ(total, 4);
    });
    const QStringList deUnaVez = estado();
    EXPECT_EQ(deUnaVez, unoPorUno);
    EXPECT_EQ(avance, (QVector<int>{1, 2, 3, 4}));
    // Each supply counted is saved as its editor saves it: queued once, logged once, listed
    // among the prepared (SAL's earlier count and the sheet's four).
    for (const char* linea : {"cola 1 A 5", "correcciones 5", "preparaciones 4"})
        EXPECT_TRUE(deUnaVez.contains(QString::fromLatin1(linea))) << linea << "\n" << deUnaVez.join(u'\n').toStdString();
    // Expected 12, found 9; never counted, every movement counts, as in the close's balance,
    // so the 7 found are what was bought; SAL recounted against the 20 before the day's first
    // count; ACEITE 3 against 2.5.
    EXPECT_TRUE(deUnaVez.contains(QStringLiteral("15110001 Faltante 3 Diferencias Inventario 03/03/2024 1 GRAMOS")));
    // 18 found against 20 gives the Faltante of 2; measured against the day's earlier 15, it would
    // have been a Sobrante of 3.
    EXPECT_TRUE(deUnaVez.contains(QStringLiteral("15110003 Faltante 2 Diferencias Inventario 03/03/2024 1 KILO")));
    EXPECT_TRUE(deUnaVez.contains(QStringLiteral("15110004 Faltante 0.5 Diferencias Inventario 03/03/2024 1 LITRO")))
        << deUnaVez.join(u'\n').toStdString();
    EXPECT_TRUE(deUnaVez.contains(QStringLiteral("15110002 Registro Inventario 7 Realizado 04/03/2024 1 KILO")));
    EXPECT_FALSE(deUnaVez.join(u'\n').contains(QStringLiteral("15110002 Sobrante")));
}

// Registers the parameterized Conteos tests through the fixture's macro.
INSTANCIAR_MOTORES(Conteos);

} // namespace
