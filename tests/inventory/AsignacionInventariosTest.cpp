/*
 * Checks that AsignacionInventarios builds its columns from the named inventory settings, plus the
 * inventories that only supplies use, and that Asignar turns a column index into that column's
 * inventory number. Asignar writes the number to the supply and queues one message for each
 * success. The single test runs a table of assignments in order on one loaded object, so each case
 * sees the effects of the cases before it.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/AsignacionInventarios.h"

namespace asignacion_inventarios_test {

// COCINA is inventory 1 and BAR inventory 3 (no 2); "Inventario4" has no name. No supply is in
// BAR yet, and one is in an inventory 7 no setting names.
class Asignacion : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Clears the inventory names the base fixture seeded, so the column list depends only on
        // the three rows inserted next.
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
        for (const auto& [n, d] : {std::pair{"Inventario1", "COCINA"}, std::pair{"Inventario3", "BAR"}, std::pair{"Inventario4", ""}})
            Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"), {QString::fromUtf8(n), QString::fromUtf8(d)});
        // The fifth argument is the supply's inventory: 1, 0 and 7 here, as the Filas check below
        // confirms for 7.
        Supply(QStringLiteral("15110001"), QStringLiteral("arroz"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("RON"), 1, 0, 0, QStringLiteral("BOTELLA"));
        Supply(QStringLiteral("15110003"), QStringLiteral("VELAS"), 1, 0, 7, QStringLiteral("UNIDAD"));
    }
    // Reads the stored inventory straight from the table, so assertions see what Asignar wrote
    // rather than the in-memory rows.
    int inventario(const QString& codigo) { return Valor(QStringLiteral("SELECT Inventario FROM INSUMOS WHERE Codigo = ?"), {codigo}).toInt(); }
};

TEST_P(Asignacion, ColumnsComeFromTheDefinedInventories)
{
    AsignacionInventarios a;
    a.Cargar();
    QStringList titulos;
    QVector<int> numeros;
    for (const auto& c : a.Columnas()) {
        titulos << c.Titulo;
        numeros << c.Numero;
    }
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("NINGUNO"), QStringLiteral("COCINA"), QStringLiteral("BAR"), QStringLiteral("Inventario 7")}));
    // Positions and numbers differ: column 2 is inventory 3, which is why the cases pass column
    // indexes but expect inventory numbers. Inventario4 has no name and gets no column.
    EXPECT_EQ(numeros, (QVector<int>{0, 1, 3, 7}));
    ASSERT_EQ(a.Filas().size(), 3);
    EXPECT_EQ(a.Filas().at(2).Inventario, 7);

    const struct {
        const char* nombre;
        const char* codigo;
        int columna;
        bool hecho;
        int inventario;
    } casos[] = {
        {"al inventario vacio", "15110002", 2, true, 3},
        {"a ninguno", "15110003", 0, true, 0},
        {"el mismo otra vez", "15110001", 1, true, 1},
        {"columna fuera", "15110001", 9, false, 1},
        {"insumo que no esta", "15119999", 1, false, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Queue size before each assignment: a success must add exactly one entry, even when the
        // value is unchanged as in the third case, and a refusal adds none.
        const int cola = Cola(1, QStringLiteral("A"));
        EXPECT_EQ(a.Asignar(QString::fromUtf8(c.codigo), c.columna), c.hecho);
        // The unknown code has no row to read, so -1 skips the database check.
        if (c.inventario >= 0) {
            EXPECT_EQ(inventario(QString::fromUtf8(c.codigo)), c.inventario);
        }
        EXPECT_EQ(Cola(1, QStringLiteral("A")), cola + (c.hecho ? 1 : 0));
    }
    // The whole row is rewritten: the name in upper case.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Nombre FROM INSUMOS WHERE Codigo = '15110001'")), QStringLiteral("ARROZ"));
    // Row 1 is RON, moved to BAR by the first case, so Filas reflects assignments without a
    // reload.
    EXPECT_EQ(a.Filas().at(1).Inventario, 3);
}

INSTANCIAR_MOTORES(Asignacion);

} // namespace asignacion_inventarios_test
