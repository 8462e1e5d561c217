/*
 * Checks Inconsistencias, which lists the Faltante and Sobrante differences in movinv under their
 * supply groups from PuAb, for one day or a whole month. The differences come from
 * ConteoInventario: a count is loaded, its rows confirmed and saved, and the list read for
 * ConteoInventario::DiaRegistro(). Further tests pin the progress step and Recalcular, which
 * redoes the differences of counted supplies from their history.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/ConteoInventario.h"
#include "inventory/Inconsistencias.h"

namespace inconsistencias_test {

// Two groups of supplies in inventory 1 (meats and vegetables) and one supply whose group is
// not in the classification. LOMO counted 10 a week ago, 4 sold since; TOMATE counted 3.
class InconsistenciasPrueba : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Clears groups 151 to 153 and writes back only 151 and 152, so VINO's group 153 has no
        // row.
        Conn().comando(QStringLiteral("DELETE FROM PuAb WHERE Codigo IN ('151', '152', '153')"));
        Conn().comando(QStringLiteral("INSERT INTO PuAb (Codigo, Nombre) VALUES ('151', 'CARNES'), ('152', 'VERDURAS')"));
        Supply(QStringLiteral("15110001"), QStringLiteral("LOMO"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("COSTILLA"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15210001"), QStringLiteral("TOMATE"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15310001"), QStringLiteral("VINO"), 1, 0, 1);
    }
    // Records a count both ways the code reads it: UInvC and UInvF on the supply, and a Registro
    // Inventario row in movinv.
    void contado(const QString& codigo, double cantidad, const QDate& dia)
    {
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvC = ?, UInvF = ? WHERE Codigo = ?"), {cantidad, dia, codigo});
        Historia(codigo, QStringLiteral("Registro Inventario"), cantidad, dia);
    }
    static QStringList vista(const QVector<Inconsistencias::Fila>& filas)
    {
        QStringList r;
        // One line per row: headers get "# ", fields are joined by spaces, and trimming drops the
        // space left by an empty field.
        for (const auto& f : filas)
            r << (f.Grupo ? QStringLiteral("# ") : QString()) + QStringList{f.Codigo, f.Nombre, f.Concepto, f.Cantidad}.join(u' ').trimmed();
        return r;
    }
};

TEST_P(InconsistenciasPrueba, ACountsShortageAndSurplusAreListedByGroupWithAndWithoutTheCompleteCount)
{
    for (const bool completo : {false, true}) {
        SCOPED_TRACE(completo);
        // Each pass starts from an empty movinv, so the first pass's differences do not show in
        // the second.
        Conn().comando(QStringLiteral("DELETE FROM movinv"));
        contado(QStringLiteral("15110001"), 10, Dia(-8));
        contado(QStringLiteral("15110002"), 2, Dia(-8));
        contado(QStringLiteral("15210001"), 3, Dia(-8));
        contado(QStringLiteral("15310001"), 1, Dia(-8));
        Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -4, Dia(-4));
        ConteoInventario conteo;
        // Loads the rows of inventory 1. The fila lambda below finds a supply's row index by name,
        // or -1 when it is missing.
        conteo.Cargar(1);
        // LOMO found 5 of 6 on the books, TOMATE 4 of 3.
        const auto fila = [&](const QString& nombre) {
            for (int i = 0; i < conteo.Filas().size(); ++i)
                if (conteo.Filas()[i].Nombre == nombre)
                    return i;
            return -1;
        };
        ASSERT_TRUE(conteo.Confirmar(fila(QStringLiteral("LOMO")), QStringLiteral("5")));
        ASSERT_TRUE(conteo.Confirmar(fila(QStringLiteral("TOMATE")), QStringLiteral("4")));
        // With completo true, supplies left unconfirmed are zeroed too, which yields COSTILLA's
        // Faltante of 2 in the second pass.
        conteo.Guardar(completo, {});
        // Without the complete count COSTILLA (2 on the books) is not zeroed, so no shortage; VINO's
        // group is unknown and never listed.
        QStringList esperado{QStringLiteral("# 151 CARNES"), QStringLiteral("15110001 LOMO Faltante 1")};
        if (completo)
            esperado << QStringLiteral("15110002 COSTILLA Faltante 2");
        esperado << QStringLiteral("# 152 VERDURAS") << QStringLiteral("15210001 TOMATE Sobrante 1");
        const QVector<Inconsistencias::Fila> filas = Inconsistencias::Filas(ConteoInventario::DiaRegistro(), false);
        EXPECT_EQ(vista(filas), esperado);
        // A supply row carries its day as dd/MM/yyyy, while the group header before it has no
        // date.
        EXPECT_EQ(filas[1].Fecha, ConteoInventario::DiaRegistro().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(filas[0].Fecha.isEmpty());
    }
}

TEST_P(InconsistenciasPrueba, TheMonthListsEveryDayOfItByCode)
{
    const QDate dia = ConteoInventario::DiaRegistro();
    const QDate primero(dia.year(), dia.month(), 1);
    Historia(QStringLiteral("15210001"), QStringLiteral("Sobrante"), 1, dia, 0, {}, QStringLiteral("TOMATE"));
    Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 2, primero, 0, {}, QStringLiteral("LOMO"));
    Historia(QStringLiteral("15110002"), QStringLiteral("Faltante"), 3, primero.addDays(-1), 0, {}, QStringLiteral("COSTILLA"));   // the month before
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 3, dia);                      // no difference
    // With true, the whole month of dia is listed: the first of the month is in, the day before it
    // is not, and a Compra is not a difference. Groups come in code order.
    EXPECT_EQ(vista(Inconsistencias::Filas(dia, true)),
              (QStringList{"# 151 CARNES", "15110001 LOMO Faltante 2", "# 152 VERDURAS", "15210001 TOMATE Sobrante 1"}));
    // With false, only that one day is listed, the last day of the month before.
    EXPECT_EQ(vista(Inconsistencias::Filas(primero.addDays(-1), false)), (QStringList{"# 151 CARNES", "15110002 COSTILLA Faltante 3"}));
    // A month with no differences yields an empty list, with no group headers.
    EXPECT_TRUE(Inconsistencias::Filas(dia.addMonths(1), true).isEmpty());
}

TEST_P(InconsistenciasPrueba, ProgressMovesAtLeastEverySupply)
{
    // Pairs of last index and expected step: the step is 1 up to 39, then 2 at 40 and 4 at 99.
    const std::pair<int, int> casos[] = {{0, 1}, {10, 1}, {39, 1}, {40, 2}, {99, 4}};
    for (const auto& [ultimo, paso] : casos)
        EXPECT_EQ(Inconsistencias::PasoProgreso(ultimo), paso) << ultimo;
}

TEST_P(InconsistenciasPrueba, RecalculationCoversTheCountedSuppliesInJanuaryToo)
{
    // The working date falls in January, so the counts span the turn of the year.
    PonerFechaTrabajo(QDate(2027, 1, 15));
    contado(QStringLiteral("15110001"), 10, QDate(2027, 1, 5));
    Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -3, QDate(2027, 1, 8));
    // LOMO: 10 counted and 3 sold leave 7 on the books when 6 are counted on the 12th, a Faltante
    // of 1. The stale Faltante of 9 must be replaced, not added to.
    contado(QStringLiteral("15110001"), 6, QDate(2027, 1, 12));
    Historia(QStringLiteral("15110001"), QStringLiteral("Faltante"), 9, QDate(2027, 1, 12));   // stale
    // TOMATE: 4 counted in December and 5 in January give a Sobrante of 1, so the previous count
    // is found across the year's end.
    contado(QStringLiteral("15210001"), 4, QDate(2026, 12, 20));
    contado(QStringLiteral("15210001"), 5, QDate(2027, 1, 12));
    QVector<std::pair<int, int>> avances;
    // Recalcular returns 2 for the two counted supplies and calls the progress callback with each
    // index and the last index.
    EXPECT_EQ(Inconsistencias::Recalcular([&](int i, int ultimo) { avances << std::pair{i, ultimo}; }), 2);
    EXPECT_EQ(avances, (QVector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(vista(Inconsistencias::Filas(QDate(2027, 1, 12), false)),
              (QStringList{"# 151 CARNES", "15110001 LOMO Faltante 1", "# 152 VERDURAS", "15210001 TOMATE Sobrante 1"}));
    // Uncounted supplies get nothing.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Codigo IN ('15110002', '15310001')")), 0);
}

INSTANCIAR_MOTORES(InconsistenciasPrueba);

} // namespace inconsistencias_test
