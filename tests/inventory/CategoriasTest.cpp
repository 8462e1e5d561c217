/*
 * Exercises DAO_Inventar's inventory registry and its classification queries. It covers how new
 * inventories are numbered after the highest one and listed by number, and how two terminals
 * creating inventories at once are kept from clashing. It also covers the pivot of supplies by
 * inventory, the account-group levels and parents, and the traceability flags for each supply
 * category. Each test builds its own inventory list through the inventario helper, which writes
 * XX0100 rows named Inventario followed by the number, with the inventory's name as the
 * description.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_Inventar.h"
#include "catalogue/DAO_PUCAB.h"
#include "catalogue/ErrorInventario.h"
#include "orders/DosTerminales.h"

namespace {

class Categorias : public PruebaInventario {
protected:
    // These cases number their own lists: the one a new database holds is set aside.
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
    }
    // Shared DAO for the single-terminal checks; the concurrent test creates one per terminal.
    DAO_Inventar inv;
    // An empty name still writes the row, but as the first test shows, such a row is not listed as
    // an inventory.
    void inventario(int n, const QString& nombre)
    {
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                       {QStringLiteral("Inventario") + QString::number(n), nombre});
    }
};

TEST_P(Categorias, InventoriesAreNumberedAfterTheHighestAndListedByNumber)
{
    // Right after SetUp no inventory is defined, so the list starts empty.
    EXPECT_TRUE(inv.ListaTipos().isEmpty());
    inventario(5, QStringLiteral("COCINA"));
    inventario(1, QStringLiteral("BAR"));
    inventario(3, QString());   // a row without a name is no inventory
    const int filas = Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100"));
    // An existing name matches regardless of case and returns its number without inserting
    // anything, as the unchanged row count confirms.
    EXPECT_EQ(inv.getCodigoInvetario(QStringLiteral("cocina")), 5);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100")), filas);
    // A new name gets one above the highest number, 5, rather than the first gap at 2. It is
    // stored trimmed and in upper case, as BODEGA.
    EXPECT_EQ(inv.getCodigoInvetario(QStringLiteral(" Bodega ")), 6);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = 'Inventario6'")), QStringLiteral("BODEGA"));
    // A name made only of blanks is refused with ErrorInventario rather than creating an
    // inventory.
    EXPECT_THROW(inv.getCodigoInvetario(QStringLiteral("  ")), ErrorInventario);

    const QVector<RegistroInventario> l = inv.ListaTipos();
    // BAR, COCINA and BODEGA; the unnamed Inventario3 is left out.
    ASSERT_EQ(l.size(), 3);
    // Callers take the number, not the position: the gap at 2 to 4 shifts nothing.
    EXPECT_EQ(l[0].Numero, 1);
    EXPECT_EQ(l[1].Numero, 5);
    EXPECT_EQ(l[1].Nombre, QStringLiteral("COCINA"));
    EXPECT_EQ(l[2].Numero, 6);
}

TEST_P(Categorias, TwoTerminalsCreatingInventoriesTakeDifferentNumbers)
{
    inventario(1, QStringLiteral("BAR"));
    // Indexed by the terminal number, 0 or 1, that the callback receives, and then by request.
    qint16 numeros[2][3] = {};
    // DosTerminales runs the callback once for each terminal and returns one failure text per
    // terminal, which is printed if either is non-empty.
    const auto fallos = DosTerminales(*bd, [&](int t) {
        DAO_Inventar d;
        for (int i = 0; i < 3; ++i)
            numeros[t][i] = d.getCodigoInvetario(QStringLiteral("T%1 %2").arg(t).arg(i));
        // Both terminals ask for the same new name, and the count below requires that only one row
        // results.
        d.getCodigoInvetario(QStringLiteral("COMUN"));
    });
    ASSERT_TRUE(fallos[0].isEmpty() && fallos[1].isEmpty()) << (fallos[0] + fallos[1]).toStdString();
    QSet<int> todos;
    for (const auto& fila : numeros)
        for (qint16 n : fila)
            todos.insert(n);
    // Six distinct values across both terminals means no number was handed out twice.
    EXPECT_EQ(todos.size(), 6);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Descripcion = 'COMUN'")), 1);
    // BAR, the six per-terminal names and one COMUN make eight.
    EXPECT_EQ(inv.ListaTipos().size(), 8);
}

TEST_P(Categorias, TableOfInventoriesPerSupply)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("ARROZ"), 1, 0, 2);
    Supply(QStringLiteral("15110002"), QStringLiteral("SAL"), 1, 0, 0);
    Supply(QStringLiteral("15110003"), QStringLiteral("VINO"), 1, 0, 10);
    // After CODIGO and NOMBRE there is one column per inventory in use, ordered numerically (0, 2,
    // 10 rather than text order), and a cell reads XXX where the supply belongs to that inventory.
    Recordset rs = inv.getTablaCategorias();
    EXPECT_EQ(rs.Campos(), (QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), QStringLiteral("0"), QStringLiteral("2"),
                                        QStringLiteral("10")}));
    ASSERT_EQ(rs.RecordCount(), 3);
    // The first record is ARROZ, in inventory 2; its cell under column 0 is null, not an empty
    // string.
    EXPECT_EQ(rs.Texto(QStringLiteral("2")), QStringLiteral("XXX"));
    EXPECT_TRUE(rs.Field(QStringLiteral("0")).isNull());
    // The last record is VINO, in inventory 10.
    rs.MoveLast();
    EXPECT_EQ(rs.Texto(QStringLiteral("10")), QStringLiteral("XXX"));
}

TEST_P(Categorias, ClassificationLevelsAndParents)
{
    // Adds a named group 18, an unnamed 181 and a five-digit 15119 to the PuAb rows the base data
    // holds.
    Conn().comando(QStringLiteral("INSERT INTO PuAb (Codigo, Nombre) VALUES ('18', 'VARIOS'), ('181', ''), ('15119', 'LARGO')"));
    Recordset primeros = inv.listaCategorias(QString());
    EXPECT_EQ(primeros.RecordCount(), 8);   // the groups of two digits; one digit is never a level
    Recordset bajo = inv.listaCategorias(QStringLiteral("18"));
    EXPECT_EQ(bajo.RecordCount(), 0);       // 181 has no name
    // Under 121 the only child is 1211.
    Recordset hojas = inv.listaCategorias(QStringLiteral("121"));
    ASSERT_EQ(hojas.RecordCount(), 1);
    EXPECT_EQ(hojas.Texto(QStringLiteral("Codigo")), QStringLiteral("1211"));
    // The parent is given as code and name joined by ' | '; a code with no known parent gives an
    // empty string.
    EXPECT_EQ(DAO_PUCAB().getCodigoPadre(QStringLiteral("12110005")), QStringLiteral("1211 | BEBIDAS"));
    EXPECT_EQ(DAO_PUCAB().getCodigoPadre(QStringLiteral("99990001")), QString());
    // Level 5 holds only the inserted 15119; asking for level 6 still yields a first entry, and
    // its code is empty.
    EXPECT_EQ(DAO_PUCAB().getCodigosNivel(5).size(), 1);
    EXPECT_EQ(DAO_PUCAB().getCodigosNivel(6).first().Codigo, QString());
}

TEST_P(Categorias, TraceabilityTellsWhichRecordsMentionEachSupply)
{
    // Three raw materials in the default category, plus a work-in-progress MASA and a finished
    // PAN.
    Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"));
    Supply(QStringLiteral("15110002"), QStringLiteral("AZUCAR"));
    Supply(QStringLiteral("15110003"), QStringLiteral("SAL"));
    Supply(QStringLiteral("13110001"), QStringLiteral("MASA"), 1, 0, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto en Proceso"));
    Supply(QStringLiteral("13110002"), QStringLiteral("PAN"), 1, 0, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto Terminado"));
    // HARINA goes into MASA and PAN, and MASA goes into PAN. That makes HARINA and MASA recipe
    // ingredients, and MASA and PAN products with components, so MASA carries both flags.
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 0.5);
    Linea(QStringLiteral("13110002"), QStringLiteral("13110001"), 1);
    Linea(QStringLiteral("13110002"), QStringLiteral("15110001"), 0.1);
    for (int i = 1; i <= 3; ++i)
        Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 10, Dia(-i));
    // AZUCAR gets a POS receipt and a remision, which set the movement flag, and a count, which
    // sets the inventory-register flag.
    Historia(QStringLiteral("15110002"), QStringLiteral("Inventario Recibido POS"), 5, Dia(-1));
    Historia(QStringLiteral("15110002"), QStringLiteral("Remision"), -1, Dia(-1));
    Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 3, Dia(-1));
    Historia(QStringLiteral("15110003"), QStringLiteral("Faltante"), 2, Dia(-1));   // differences are no movement
    Historia(QStringLiteral("13110001"), QStringLiteral("Producido"), 4, Dia(-1));
    Historia(QStringLiteral("13110002"), QStringLiteral("Producto Vendido"), -2, Dia(-1));

    using Bandera = bool RegistroInsumo::*;
    // Codes are listed in the order they are returned; for each code, the listed flags must be
    // true and every other flag false.
    struct Caso {
        QString categoria;
        QStringList codigos;
        QList<QList<Bandera>> banderas;   // the flags set, per code
    };
    const Caso casos[] = {
        {QStringLiteral("Materia Prima"),
         {QStringLiteral("15110001"), QStringLiteral("15110002")},
         {{&RegistroInsumo::trazabilidadReceta, &RegistroInsumo::trazabilidadCompras},
          {&RegistroInsumo::trazabilidadMovimiento, &RegistroInsumo::trazabilidadRegistroInventario}}},
        {QStringLiteral("Producto en Proceso"),
         {QStringLiteral("13110001")},
         {{&RegistroInsumo::trazabilidadReceta, &RegistroInsumo::trazabilidadComponenteDeProducto, &RegistroInsumo::trazabilidadProducido}}},
        {QStringLiteral("Producto Terminado"),
         {QStringLiteral("13110002")},
         {{&RegistroInsumo::trazabilidadComponenteDeProducto, &RegistroInsumo::trazabilidadVenta}}},
        {QStringLiteral("Otra"), {}, {}},
    };
    // Every flag is checked in each case, so a flag missing from a case is asserted false rather
    // than skipped.
    const QList<Bandera> todas = {&RegistroInsumo::trazabilidadCompras, &RegistroInsumo::trazabilidadVenta, &RegistroInsumo::trazabilidadMovimiento,
                                  &RegistroInsumo::trazabilidadReceta, &RegistroInsumo::trazabilidadRegistroInventario,
                                  &RegistroInsumo::trazabilidadProducido, &RegistroInsumo::trazabilidadComponenteDeProducto};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria.toStdString());
        const QVector<RegistroInsumo> r = inv.getTrazabilidadInsumos(c.categoria);
        // SAL, which has only a difference, is not listed at all, and Otra matches no supply.
        ASSERT_EQ(r.size(), c.codigos.size());
        for (int i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].Codigo, c.codigos[i]);
            for (Bandera b : todas)
                EXPECT_EQ(r[i].*b, c.banderas[i].contains(b)) << i << " flag " << todas.indexOf(b);
        }
    }
}

INSTANCIAR_MOTORES(Categorias);

} // namespace
