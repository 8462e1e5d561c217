/*
 * Tests ConteoInventario, the physical count sheet. The tests cover loading an inventory's
 * supplies with their last counts, the colour of each row on loading and on leaving, arrow moves
 * past group headings, validation of typed counts, and saving. Confirmar stores a count on a row,
 * PlanGuardado lists what Guardar will book, and Guardar writes each count along with the shortage
 * or surplus against the expected balance, all or nothing. SetUp seeds the counts and movements
 * before loading inventory 1, and PersonaGuionada captures the message boxes shown.
 */
#include "inventory/FixtureInventario.h"
#include "PersonaGuionada.h"
#include "inventory/ConteoInventario.h"
#include "inventory/DAO_Inventar.h"
#include "catalogue/ErrorInventario.h"
#include "inventory/InventariosDefinidos.h"

namespace {

// Inventory 1: HARINA counted 10 ten days ago and bought 5, sold 3 since (12 at the last close);
// AZUCAR a group heading counted 4 forty days ago; SAL already counted for the day; ACEITE never
// counted; SALSA counted exactly thirty days ago. Inventory 2: LECHE.
class ConteoInventarioPrueba : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Load order gives rows 0 to 4: HARINA, AZUCAR, SAL, ACEITE and SALSA; LECHE is in
        // inventory 2.
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 0, 1, QStringLiteral("GRAMOS"));
        Supply(QStringLiteral("15110002"), QStringLiteral("AZUCAR"), 1, 0, 1, QStringLiteral("GRAMOS"), QStringLiteral("15110000"));
        Supply(QStringLiteral("15110003"), QStringLiteral("SAL"), 1, 0, 1);
        Supply(QStringLiteral("15110004"), QStringLiteral("ACEITE"), 1, 0, 1);
        Supply(QStringLiteral("15110005"), QStringLiteral("SALSA"), 1, 0, 1);
        Supply(QStringLiteral("15110006"), QStringLiteral("LECHE"), 1, 0, 2);
        contado(QStringLiteral("15110001"), 10, -10);
        contado(QStringLiteral("15110002"), 4, -40);
        contado(QStringLiteral("15110003"), 7, -1);
        contado(QStringLiteral("15110005"), 2, -30);
        Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 5, Dia(-5));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -3, Dia(-3));
        // Loaded last, so the sheet sees the counts and movements above.
        conteo.Cargar(1);
    }
    // Sets the supply's last count quantity and date and logs the matching count movement; dias is
    // an offset in days from Dia(0).
    void contado(const QString& codigo, double cantidad, int dias)
    {
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvC = ?, UInvF = ? WHERE Codigo = ?"), {cantidad, Dia(dias), codigo});
        Historia(codigo, QStringLiteral("Registro Inventario"), cantidad, Dia(dias));
    }
    // Counts movements dated Dia(-1), the date SAL's count makes "for the day" and the date the
    // saved counts carry.
    int movimientos(const QString& codigo, const QString& concepto, double cantidad)
    {
        return Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo = ? AND Concepto = ? AND Cantidad = ? AND Fecha = ?"),
                      {codigo, concepto, cantidad, Dia(-1)});
    }
    // Collects the message boxes the sheet shows, so tests can count refusals and read the kind of
    // the last box.
    PersonaGuionada persona;
    ConteoInventario conteo;
};

TEST_P(ConteoInventarioPrueba, LoadsTheInventoryWithTheColoursOfItsLastCounts)
{
    ASSERT_EQ(conteo.Filas().size(), 5);
    EXPECT_EQ(conteo.Filas().at(0).Nombre, QStringLiteral("HARINA"));
    EXPECT_EQ(conteo.Filas().at(0).Medida, QStringLiteral("GRAMOS"));
    // UltimoRegistro is the last counted quantity as text, 10 for HARINA; ACEITE, never counted,
    // has no date and a blank or 0 quantity.
    EXPECT_EQ(conteo.Filas().at(0).UltimoRegistro, QStringLiteral("10"));
    EXPECT_FALSE(conteo.Filas().at(3).UltimoInventario.has_value());
    EXPECT_TRUE(conteo.Filas().at(3).UltimoRegistro.isEmpty() || conteo.Filas().at(3).UltimoRegistro == QStringLiteral("0"));
    struct Caso {
        int fila;
        ColorConteo alCargar, alSalir;
        bool contadoDia;
    };
    // AZUCAR at forty days is overdue both times, and SAL, counted for the day, shows as
    // registered. ACEITE, left uncounted, turns SinCambio on leaving, while SALSA at thirty days
    // shows white on loading but overdue on leaving.
    const Caso casos[] = {
        {0, ColorConteo::Blanco, ColorConteo::Blanco, false},
        {1, ColorConteo::Vencido, ColorConteo::Vencido, false},
        {2, ColorConteo::Registrado, ColorConteo::Registrado, true},
        {3, ColorConteo::Blanco, ColorConteo::SinCambio, false},
        {4, ColorConteo::Blanco, ColorConteo::Vencido, false},   // a month to the day turns on leaving
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        EXPECT_EQ(conteo.ColorAlCargar(c.fila), c.alCargar);
        EXPECT_EQ(conteo.ColorAlSalir(c.fila), c.alSalir);
        EXPECT_EQ(conteo.Filas().at(c.fila).ContadoDia, c.contadoDia);
    }
    // Progress is reported row by row; an inventory without supplies loads nothing.
    QVector<int> pasos;
    // Inventory 2 holds only LECHE, so the callback fires once with (1, 1).
    conteo.Cargar(2, [&](int hecho, int total) { pasos << hecho << total; });
    EXPECT_EQ(pasos, (QVector<int>{1, 1}));
    // Loading an inventory with no supplies replaces the previous rows with none.
    conteo.Cargar(7);
    EXPECT_TRUE(conteo.Filas().isEmpty());
}

TEST_P(ConteoInventarioPrueba, ArrowsSkipGroupHeadingsAndStopAtTheEnds)
{
    struct Caso {
        int fila, arriba, abajo;
    };
    // Row 1, AZUCAR, is the heading: down from 0 lands on 2 and up from 2 lands on 0, and -1 means
    // there is no row further up or down.
    const Caso casos[] = {{0, -1, 2}, {1, 0, 2}, {2, 0, 3}, {4, 3, -1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        EXPECT_EQ(conteo.FilaArriba(c.fila), c.arriba);
        EXPECT_EQ(conteo.FilaAbajo(c.fila), c.abajo);
    }
}

TEST_P(ConteoInventarioPrueba, ACountThatIsNoNumberIsRefused)
{
    struct Caso {
        const char* texto;
        bool aceptado;
    };
    // The comma is the decimal separator, so 12,5 passes. A lone comma, two commas, letters and an
    // empty text are refused, and each refusal shows exactly one box.
    const Caso casos[] = {{"12,5", true}, {"3", true}, {"abc", false}, {",", false}, {"1,2,3", false}, {"", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const int mostrados = int(persona.mostrados.size());
        // Row 3 is ACEITE.
        EXPECT_EQ(conteo.Confirmar(3, QString::fromLatin1(c.texto)), c.aceptado);
        EXPECT_EQ(persona.mostrados.size(), mostrados + (c.aceptado ? 0 : 1));
        if (c.aceptado) {
            EXPECT_EQ(conteo.Filas().at(3).Conteo, QString::fromLatin1(c.texto));
        }
    }
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);
    // The last accepted text, 3, stays as the row's count, and confirming marks the row as counted
    // for the day.
    EXPECT_EQ(conteo.Filas().at(3).Conteo, QStringLiteral("3"));
    EXPECT_TRUE(conteo.Filas().at(3).ContadoDia);
    EXPECT_EQ(conteo.ColorAlSalir(0), ColorConteo::Blanco);
}

TEST_P(ConteoInventarioPrueba, SavingBooksShortageAndSurplusWithAndWithoutTheCompleteCount)
{
    // Runs twice on the same database, partial then complete, reloading and re-confirming each
    // time, so the later counts also show nothing was booked twice.
    for (const bool completo : {false, true}) {
        SCOPED_TRACE(completo);
        conteo.Cargar(1);
        ASSERT_TRUE(conteo.Confirmar(0, QStringLiteral("9")));
        ASSERT_TRUE(conteo.Confirmar(1, QStringLiteral("6,5")));
        // HARINA expects 12 (10 counted, plus 5 bought, minus 3 sold) and is counted 9, a shortage
        // of 3. AZUCAR expects 4 and is counted 6.5, a surplus of 2.5.
        const auto plan = conteo.PlanGuardado(completo);
        QStringList codigos;
        for (const auto& p : plan)
            codigos << p.Codigo + u'=' + QString::number(p.Cantidad);
        // SAL, counted for the day, is never zeroed; ACEITE and SALSA only with the complete count.
        const QStringList esperado = completo ? QStringList{"15110001=9", "15110002=6.5", "15110004=0", "15110005=0"}
                                              : QStringList{"15110001=9", "15110002=6.5"};
        EXPECT_EQ(codigos, esperado);
        int ultimo = 0;
        // Each call gets the plan's size as total, and the final call reaches it, so progress
        // covers every planned supply.
        conteo.Guardar(completo, [&](int hecho, int total) {
            EXPECT_EQ(total, plan.size());
            ultimo = hecho;
        });
        EXPECT_EQ(ultimo, plan.size());
        EXPECT_EQ(movimientos(QStringLiteral("15110001"), QStringLiteral("Faltante"), 3), 1);
        EXPECT_EQ(movimientos(QStringLiteral("15110002"), QStringLiteral("Sobrante"), 2.5), 1);
        // SAL keeps exactly one count row, the one from SetUp: saving neither zeroes nor rewrites
        // it.
        EXPECT_EQ(movimientos(QStringLiteral("15110003"), QStringLiteral("Registro Inventario"), 7), 1);
        EXPECT_EQ(movimientos(QStringLiteral("15110004"), QStringLiteral("Registro Inventario"), 0), completo ? 1 : 0);
        // SALSA had 2 and is zeroed by the complete count, so 2 are booked as a shortage.
        EXPECT_EQ(movimientos(QStringLiteral("15110005"), QStringLiteral("Faltante"), 2), completo ? 1 : 0);
        // LECHE is in inventory 2 and untouched by saving inventory 1.
        EXPECT_EQ(movimientos(QStringLiteral("15110006"), QStringLiteral("Registro Inventario"), 0), 0);
        // Saved once: one count row per supply, the balances of the last close queued.
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Registro Inventario' AND Fecha = ?"), {Dia(-1)}),
                  completo ? 5 : 3);
        EXPECT_GT(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 19")), 0);
    }
}

TEST_P(ConteoInventarioPrueba, ASaveThatFailsHalfwayRegistersNothing)
{
    ASSERT_TRUE(conteo.Confirmar(0, QStringLiteral("9")));
    ASSERT_TRUE(conteo.Confirmar(1, QStringLiteral("6")));
    // AZUCAR is deleted by another terminal after the sheet was loaded: HARINA goes first.
    Conn().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Codigo = '15110002'"));
    const int cola = Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES"));
    // HARINA was written before the missing AZUCAR failed, yet it keeps its old count of 10 from
    // ten days ago. No movement is booked and no message is queued.
    EXPECT_THROW(conteo.Guardar(false), ErrorInventario);
    EXPECT_EQ(movimientos(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 9), 0);
    EXPECT_EQ(movimientos(QStringLiteral("15110001"), QStringLiteral("Faltante"), 3), 0);
    const RegistroInsumo harina = DAO_Inventar().getInsumo(QStringLiteral("15110001"));
    EXPECT_EQ(harina.UInvC, 10);
    EXPECT_EQ(harina.UInvF, Dia(-10));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), cola);
}

TEST_P(ConteoInventarioPrueba, InventoriesComeByNumberWithGapsAndUnnamedRowsHarmless)
{
    Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
    // Rows are inserted out of order, with an empty name at 3 and a name without a number. The
    // expected list is sorted numerically, with 10 after 2, and leaves both odd rows out.
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES ('Inventario10', 'BAR'), ('Inventario2', 'COCINA'), "
                                  "('Inventario3', ''), ('Inventariox', 'RARO'), ('Inventario1', 'BODEGA')"));
    QStringList l;
    for (const auto& i : InventariosDefinidos())
        l << QString::number(i.Numero) + u'=' + i.Nombre;
    EXPECT_EQ(l, (QStringList{"1=BODEGA", "2=COCINA", "10=BAR"}));
}

INSTANCIAR_MOTORES(ConteoInventarioPrueba);

} // namespace
