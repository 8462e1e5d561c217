/*
 * Tests DAO_Inventar's list and search queries on an inventory fixture. Some methods return SQL
 * text with '?' marks, which buscar binds to one pattern each and runs. Others return a Recordset
 * or a vector, read with nombres or by index. Settings set with FijarAjuste change which rows the
 * same call returns: ModoFuncionamiento, ManejoInventarioSinPresentaciones and DigitosCodigoInv.
 * The tests set them before each call and set them back where later checks depend on them.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_Inventar.h"

namespace {

class ListasInsumos : public PruebaInventario {
protected:
    DAO_Inventar inv;

    // Runs a search text as the search box does: every mark bound to the typed pattern.
    QStringList buscar(const QString& sql, const QString& patron, const QString& columna = QStringLiteral("NOMBRE"))
    {
        Parametros p;
        // A query with three marks gets the pattern three times, so every searched column is
        // matched against the same text.
        for (int i = 0; i < sql.count(QLatin1Char('?')); ++i)
            p << patron;
        return nombres(Conn().Query(sql, p), columna);
    }
    // Reads the recordset to its end, collecting one column per row in the order the query gives.
    static QStringList nombres(Recordset rs, const QString& columna = QStringLiteral("NOMBRE"))
    {
        QStringList l;
        for (; !rs.Eof(); rs.MoveNext())
            l << rs.Texto(columna);
        return l;
    }
    void gasto(const QString& nombre, qlonglong cuenta)
    {
        Conn().comando(QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Medida, CantidadMedida) VALUES (?, ?, 'UNIDAD', 'UNIDAD', 1)"),
                       {cuenta, nombre});
    }
};

TEST_P(ListasInsumos, SearchRanksNameMatchesFirstAndCutsTheProducts)
{
    // AAA matches "12" only through its code 15110012, so it is expected last.
    Supply(QStringLiteral("15110012"), QStringLiteral("AAA"));
    Supply(QStringLiteral("15110001"), QStringLiteral("CAFE 12 ONZAS"));
    // With raiz true the search leaves CAFE 12 CAJA out, as the expected list shows.
    Supply(QStringLiteral("15110002"), QStringLiteral("CAFE 12 CAJA"), 12, 0, 0, QStringLiteral("Unidad"), QStringLiteral("15110001"));
    // Nine matching products; with 5 as the first argument only N1 to N5 are expected, so the
    // others are cut.
    for (int i = 1; i <= 9; ++i)
        Producto(QStringLiteral("1311001%1").arg(i), QStringLiteral("PLATO 12 N%1").arg(i), 1000);
    for (const bool raiz : {true, false}) {
        SCOPED_TRACE(raiz);
        const QStringList r = buscar(inv.getNombresInsumosSql(5, raiz), QStringLiteral("%12%"));
        // Names that hold the text come first, products and plain supplies together; then code-only matches.
        QStringList esperado;
        if (!raiz)
            esperado << QStringLiteral("CAFE 12 CAJA");
        esperado << QStringLiteral("CAFE 12 ONZAS");
        for (int i = 1; i <= 5; ++i)
            esperado << QStringLiteral("PLATO 12 N%1").arg(i);
        esperado << QStringLiteral("AAA");
        EXPECT_EQ(r, esperado);
    }
    // With 0 as the first argument the nine PLATO products yield eight rows, so 0 does not mean an
    // unlimited list.
    EXPECT_EQ(buscar(inv.getNombresInsumosSql(0, true), QStringLiteral("%PLATO%")).size(), 8);

    // In mode 4 the search also matches category and barcode: PLATO 12 N9 is found by 'BEBIDAS',
    // and by 'N9' through its CodigoBarras column.
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 4; });
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET Categoria = 'BEBIDAS', CodigoBarras = '770' WHERE CodigoAB = '13110019'"));
    const QString modo4 = inv.getNombresInsumosSql(5, false);
    EXPECT_EQ(buscar(modo4, QStringLiteral("%BEBIDAS%")), QStringList{QStringLiteral("PLATO 12 N9")});
    EXPECT_EQ(buscar(modo4, QStringLiteral("%CAFE%")), QStringList());   // supplies that are no product are not offered
    EXPECT_EQ(buscar(modo4, QStringLiteral("%N9%"), QStringLiteral("CodigoBarras")), QStringList{QStringLiteral("770")});
}

TEST_P(ListasInsumos, PurchaseListsByModeAndPresentations)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("ACEITE"));
    Supply(QStringLiteral("15110002"), QStringLiteral("HARINA"), 1000, 0, 0, QStringLiteral("GRAMOS"));
    Supply(QStringLiteral("13110001"), QStringLiteral("MASA"), 1, 0, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto en Proceso"));
    gasto(QStringLiteral("ARRIENDO"), 512010001);
    Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) VALUES ('15110001', 'ACEITE', 'VARIOS', 5000)"));
    struct Caso {
        int modo;
        bool sinPresentaciones;
        QStringList esperados;
    };
    const Caso casos[] = {
        {0, false, {QStringLiteral("ACEITE"), QStringLiteral("ARRIENDO")}},   // with presentations only units are bought
        {0, true, {QStringLiteral("ACEITE"), QStringLiteral("ARRIENDO"), QStringLiteral("HARINA")}},
        {4, false, {QStringLiteral("ACEITE"), QStringLiteral("ARRIENDO")}},
        {4, true, {QStringLiteral("ACEITE"), QStringLiteral("ARRIENDO")}},
    };
    for (const Caso& c : casos) {
        // The trace packs mode and flag into one number, e.g. 41 for mode 4 with sinPresentaciones
        // true.
        SCOPED_TRACE(c.modo * 10 + c.sinPresentaciones);
        FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = c.modo; });
        FijarAjuste([&](Ajustes& a) { a.inventario.ManejoInventarioSinPresentaciones = c.sinPresentaciones; });
        Recordset rs = inv.getNombresCyG();
        EXPECT_EQ(nombres(rs, QStringLiteral("Nombre")), c.esperados);
        // rs is rewound before the second pass so every row's code columns are checked.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const bool esGasto = rs.Texto(QStringLiteral("Nombre")) == QLatin1String("ARRIENDO");
            EXPECT_EQ(rs.Texto(QStringLiteral("CODIGOC")), esGasto ? QStringLiteral("512010001") : QStringLiteral("143010001"));
            EXPECT_EQ(rs.Texto(QStringLiteral("CODIGOAB")).size(), esGasto ? 1 : 8);
            // Clase is checked only outside mode 4; the expense row gives 2 and the others 1.
            if (c.modo != 4) {
                EXPECT_EQ(rs.Entero(QStringLiteral("Clase")), esGasto ? 2 : 1);
            }
        }
    }
    // Both settings go back to mode 0 and presentations on before the search checks below.
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    FijarAjuste([&](Ajustes& a) { a.inventario.ManejoInventarioSinPresentaciones = false; });
    // The search finds raw materials in any measure, and never the cash transfers or "*".
    EXPECT_EQ(buscar(inv.getNombresCyGSQL(), QStringLiteral("%%"), QStringLiteral("Nombre")),
              (QStringList{QStringLiteral("ACEITE"), QStringLiteral("ARRIENDO"), QStringLiteral("HARINA")}));
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 4; });
    EXPECT_EQ(buscar(inv.getNombresCyGSQL(), QStringLiteral("%A%"), QStringLiteral("Nombre")),
              (QStringList{QStringLiteral("ACEITE"), QStringLiteral("ARRIENDO")}));
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    // listaNombres(false, false) is expected to include the expense and "*" but not the
    // cash-transfer name.
    const QStringList todos = nombres(inv.listaNombres(false, false), QStringLiteral("Nombre"));
    EXPECT_TRUE(todos.contains(QStringLiteral("ARRIENDO")) && todos.contains(QStringLiteral("*")) && !todos.contains(QStringLiteral("RECIBIR EFECTIVO")));
}

TEST_P(ListasInsumos, BalancesAndInventoryLists)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("ZANAHORIA"), 1, 0, 3);
    Supply(QStringLiteral("15110002"), QStringLiteral("ACEITE"), 1, 0, 3, QString());
    Supply(QStringLiteral("15110003"), QStringLiteral("ACEITE GALON"), 4, 0, 2, QStringLiteral("Unidad"), QStringLiteral("15110002"));
    Supply(QStringLiteral("13110001"), QStringLiteral("HAMBURGUESA"), 1, 0, 3, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto Terminado"));
    Supply(QStringLiteral("13110002"), QStringLiteral("SALSA"), 1, 0, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto en Proceso"));
    // ZANAHORIA's UInvF is NULL; it is expected to come back from getInsumosInventario as
    // 2001-01-01.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET CantKal = 12.5, UInvF = NULL WHERE Codigo = '15110001'"));

    // Argument 3 gives ZANAHORIA and ACEITE but not HAMBURGUESA, which was also created with 3 but
    // as a finished product.
    EXPECT_EQ(nombres(inv.getSaldosInsumosRs(3)), (QStringList{QStringLiteral("ZANAHORIA"), QStringLiteral("ACEITE")}));
    EXPECT_EQ(inv.getSaldosInsumosRs(0).RecordCount(), 4);
    EXPECT_EQ(inv.getSaldosInsumosRs(3).Doble(QStringLiteral("Saldo")), 12.5);
    EXPECT_EQ(nombres(inv.getNombresInsumosRs(true, 2)), QStringList{QStringLiteral("ACEITE GALON")});
    EXPECT_EQ(inv.getNombresInsumosRs(true, 0).RecordCount(), 4);
    EXPECT_EQ(inv.getNombresInsumosRs(false, 0).RecordCount(), 5);

    // -1 returns the four supplies in name order, so index 3 is ZANAHORIA with CantKal 12.5.
    // ACEITE, created with an empty measure, is expected as "Unidad".
    const QVector<RegistroInsumo> todos = inv.getInsumosInventario(-1);
    ASSERT_EQ(todos.size(), 4);
    EXPECT_EQ(todos[0].Nombre, QStringLiteral("ACEITE"));
    EXPECT_EQ(todos[0].medida, QStringLiteral("Unidad"));
    EXPECT_EQ(todos[3].UInvF, QDate(2001, 1, 1));
    EXPECT_EQ(todos[3].CantKal, 12.5);
    // A value matching no supply still yields one record, with an empty Codigo.
    const QVector<RegistroInsumo> vacio = inv.getInsumosInventario(7);
    ASSERT_EQ(vacio.size(), 1);
    EXPECT_TRUE(vacio[0].Codigo.isEmpty());

    Historia(QStringLiteral("15110002"), QStringLiteral("Registro Inventario"), 4, Dia(-1));
    // Only ACEITE has a count in history, so it alone is returned. Text that is not a date gives
    // all four supplies.
    const QVector<RegistroInsumo> contados = inv.getInsumosInventariados(true, QStringLiteral("2024-03-01"));
    ASSERT_EQ(contados.size(), 1);
    EXPECT_EQ(contados[0].Codigo, QStringLiteral("15110002"));
    EXPECT_EQ(inv.getInsumosInventariados(true, QStringLiteral("no es fecha")).size(), 4);
    EXPECT_EQ(inv.getListaUltimoRegistroRs(3).RecordCount(), 3);

    // What can be produced, and names by the code length the settings give.
    EXPECT_EQ(nombres(inv.listaInsumosProceso()), (QStringList{QStringLiteral("HAMBURGUESA"), QStringLiteral("SALSA")}));
    EXPECT_EQ(inv.listaNombres(true, true).RecordCount(), 3);
    // With code length 5, listaNombres(false, true) finds nothing; every code created here has
    // eight digits.
    FijarAjuste([&](Ajustes& a) { a.inventario.DigitosCodigoInv = 5; });
    EXPECT_EQ(inv.listaNombres(false, true).RecordCount(), 0);
}

INSTANCIAR_MOTORES(ListasInsumos);

} // namespace
