/*
 * Checks expense items and units through DAO_Inventar, DAO_Conversion, DAO_XX0100 and
 * DAO_Produccion. Items are written to INVENTAR and read back by name, with an account path built
 * from the PUC rows whose codes prefix the item's account. A count of an item goes into the RVENT
 * ledger, and its balance is the count plus the ledger rows after it. Conversion rules map a unit
 * to a quantity of a measure, and the open production list adds each supply's runs to its parent.
 * Tests seed rows with Conn().comando and read results with Contar and Valor.
 */
#include "inventory/FixtureInventario.h"
#include "data/DAO_XX0100.h"
#include "inventory/DAO_Conversion.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Produccion.h"
#include "catalogue/ErrorInventario.h"

namespace {

class Egresos : public PruebaInventario {
protected:
    // Lives for the whole test. ConversionsBetweenUnits relies on this, because what it remembers
    // survives a deletion from the table.
    DAO_Inventar inv;
};

TEST_P(Egresos, AnItemShowsItsAccountPath)
{
    // A made-up branch of the chart: a five-digit account whose 1-, 2- and 4-digit prefixes exist.
    Conn().comando(QStringLiteral("INSERT INTO PUC (Codigo, Nombre) VALUES ('75', 'COSTOS X'), ('7505', 'CUENTA X'), "
                                  "('75051', 'AUXILIAR X')"));
    // Each case gives an account code and the exact TextoCuenta expected, trailing spaces and
    // blank lines included, so any change to that padding fails here.
    struct Caso {
        qlonglong cuenta;
        QString texto;
    };
    // 75059 shares the prefixes of 75051 but has no row of its own, so the path stops at CUENTA X
    // with no padded last line. The nine-digit case uses accounts the test never inserts.
    const Caso casos[] = {
        {75051, QStringLiteral("COSTOS DE PRODUCCION O DE OPERACION\nCOSTOS X\nCUENTA X\nAUXILIAR X   \n\n\n\n")},
        {75059, QStringLiteral("COSTOS DE PRODUCCION O DE OPERACION\nCOSTOS X\nCUENTA X\n\n\n\n")},   // the account missing
        {143010001, QStringLiteral("ACTIVO\nINVENTARIOS\nPRODUCTOS TERMINADOS\nPRODUCTOS EXTRAIDOS Y/O PROCESADOS\n"
                                   "PRODUCTOS ALIMENTICIOS   \n\n\n\n\n")},
    };
    for (const Caso& c : casos) {
        RegistroConcepto r;
        r.Codigo = c.cuenta;
        r.Nombre = QStringLiteral("ITEM %1").arg(c.cuenta);
        r.Tipo = QStringLiteral("GASTOS");
        ASSERT_TRUE(inv.RegistrarEgreso(r));
        const RegistroConcepto leido = inv.getItemEgreso(r.Nombre);
        // A read item has a nonzero idrg and Porcion UNIDAD by default. Its Fecha comes from the
        // computer's clock through QDate::currentDate, not from the working date.
        EXPECT_NE(leido.idrg, 0);
        EXPECT_EQ(leido.TextoCuenta, c.texto) << c.cuenta;
        EXPECT_EQ(leido.Porcion, QStringLiteral("UNIDAD"));
        EXPECT_EQ(leido.Fecha, QDate::currentDate().toString(Qt::ISODate));
    }
}

TEST_P(Egresos, RegisteringAndChangingItems)
{
    RegistroConcepto r;
    r.Codigo = 519525001;
    r.Nombre = QStringLiteral("ASEO D'OFICINA");
    r.Tipo = QStringLiteral("GASTOS");
    ASSERT_TRUE(inv.RegistrarEgreso(r));
    // A repeated or empty name is refused and the person is told.
    EXPECT_FALSE(inv.RegistrarEgreso(r));
    // persona.Ultimo() is the last message the DAO showed. The name appears as written, apostrophe
    // included.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Ya existe un egreso con el nombre ASEO D'OFICINA"));
    // A name of spaces only is also refused, and the count shows neither refusal wrote a row for
    // the code.
    r.Nombre = QStringLiteral("  ");
    EXPECT_FALSE(inv.RegistrarEgreso(r));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INVENTAR WHERE Codigo = 519525001")), 1);

    // The change writes the record it is given.
    RegistroConcepto m = inv.getItemEgreso(QStringLiteral("ASEO D'OFICINA"));
    // getItemEgreso returns the record by value, so these changes reach the table only when
    // ModificarItemEgreso writes them.
    m.Porcion = QStringLiteral("CAJA");
    m.Medida = QStringLiteral("GRAMOS");
    m.CantidadMedida = 500;
    m.Filtro = 2;
    m.StockMax = 10;
    inv.ModificarItemEgreso(m);
    // Read back in lower case, so the lookup by name ignores case.
    const RegistroConcepto l = inv.getItemEgreso(QStringLiteral("aseo d'oficina"));
    EXPECT_EQ(l.Porcion, QStringLiteral("CAJA"));
    EXPECT_EQ(l.CantidadMedida, 500);
    EXPECT_EQ(l.StockMax, 10);
    // The change also sets Actualiza to X on the row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Actualiza FROM INVENTAR WHERE Codigo = 519525001")), QStringLiteral("X"));
    // The change finds its row by Nombre, so an unknown name throws ErrorInventario.
    m.Nombre = QStringLiteral("NO EXISTE");
    EXPECT_THROW(inv.ModificarItemEgreso(m), ErrorInventario);
    // A NULL CantidadMedida in the table reads as 1.
    Conn().comando(QStringLiteral("UPDATE INVENTAR SET CantidadMedida = NULL"));
    EXPECT_EQ(inv.getItemEgreso(QStringLiteral("ASEO D'OFICINA")).CantidadMedida, 1);
    // An unknown name returns a record with idrg 0 rather than throwing, so callers test idrg.
    EXPECT_EQ(inv.getItemEgreso(QStringLiteral("NADA")).idrg, 0);

    // Lists: the purchase concepts leave out the cash transfers and "*"; the names only "*".
    QStringList conceptos;
    // getNombresGastos returns a Recordset, walked with Eof and MoveNext.
    for (Recordset rs = inv.getNombresGastos(); !rs.Eof(); rs.MoveNext())
        conceptos << rs.Texto(QStringLiteral("Nombre"));
    EXPECT_EQ(conceptos, QStringList{QStringLiteral("ASEO D'OFICINA")});
    // With no filter, the name list also holds ENTREGAR EFECTIVO and RECIBIR EFECTIVO, which this
    // test never wrote.
    EXPECT_EQ(inv.ListaNombresGastos(QString()),
              (QStringList{QStringLiteral("ASEO D'OFICINA"), QStringLiteral("ENTREGAR EFECTIVO"), QStringLiteral("RECIBIR EFECTIVO")}));
    // A filter that matches nothing gives a list holding one empty string, not an empty list.
    EXPECT_EQ(inv.ListaNombresGastos(QStringLiteral("zzz")), QStringList{QString()});
    // With no count registered, MaxFechaRegistro falls back to 1986-01-01.
    EXPECT_EQ(inv.MaxFechaRegistro(), QStringLiteral("1986-01-01"));
}

TEST_P(Egresos, HistoryOfAConceptTakesTheOpenDayAndNinetyDays)
{
    // Inserts a GAS line with quantity 1 into the named table, either COMANCYG or RVENT.
    const auto linea = [&](const QString& tabla, const QDate& f, double valor) {
        Conn().comando(QStringLiteral("INSERT INTO %1 (NombreProducto, Cantidad, Valor, Fecha) VALUES ('GAS', 1, ?, ?)").arg(tabla),
                       {valor, f});
    };
    linea(QStringLiteral("COMANCYG"), Dia(0), 50000);
    linea(QStringLiteral("RVENT"), Dia(-90), 40000);
    // Day -91 falls outside the ninety days and is left out.
    linea(QStringLiteral("RVENT"), Dia(-91), 30000);
    linea(QStringLiteral("RVENT"), Dia(-10), 20000);
    linea(QStringLiteral("RVENT"), Dia(-10), 20000);   // the same line twice shows once
    // Three records: the open day's 50.000 in COMANCYG, the 40.000 of day -90, and the 20.000 of
    // day -10 counted once.
    Recordset rs = inv.getHistoricoGastos(QStringLiteral("GAS"));
    ASSERT_EQ(rs.RecordCount(), 3);
    // The first record read is the 40.000, in money format with '.' for thousands and ',' for
    // decimals.
    EXPECT_EQ(rs.Texto(QStringLiteral("VALORES")), QStringLiteral("$40.000,00"));
}

TEST_P(Egresos, ACountOfAnItemAndItsBalanceSince)
{
    RegistroConcepto r;
    r.Codigo = 143010001;
    r.Nombre = QStringLiteral("LIMONES D'AGUA");
    r.Tipo = QStringLiteral("ACTIVOS");
    ASSERT_TRUE(inv.RegistrarEgreso(r));
    RegistroConcepto item = inv.getItemEgreso(r.Nombre);
    item.CantidadMedida = 12;   // a counted bag holds 12
    item.Costo = 500;
    inv.ModificarItemEgreso(item);

    // Counted twice the same morning: the second count stands, one ledger row.
    inv.RegistrarConteoConcepto(item, 3);
    inv.RegistrarConteoConcepto(item, 2);
    const RegistroConcepto contado = inv.getItemEgreso(r.Nombre);
    // Cantidad 24 is the 2 bags of the second count times CantidadMedida 12. The count is dated
    // the day before the working date.
    EXPECT_EQ(contado.Cantidad, 24);
    EXPECT_EQ(contado.Fecha, Dia(-1).toString(Qt::ISODate));
    Recordset c = Conn().Query(QStringLiteral("SELECT Cantidad, Costo, SubTotal, Fecha FROM RVENT WHERE Concepto = 'Registro Inventario'"));
    ASSERT_EQ(c.RecordCount(), 1);
    // A single ledger row holds the same 24 and a SubTotal of 1000, which is 2 bags times Costo
    // 500.
    EXPECT_EQ(c.Doble(QStringLiteral("Cantidad")), 24);
    EXPECT_EQ(c.Doble(QStringLiteral("SubTotal")), 1000);
    // A cost finer than a centavo: the count's value is kept to the centavo (7 × 0,3333 = 2,3331).
    RegistroConcepto fino = item;
    fino.Costo = 0.3333;
    inv.RegistrarConteoConcepto(fino, 7);
    c = Conn().Query(QStringLiteral("SELECT Costo, SubTotal FROM RVENT WHERE Concepto = 'Registro Inventario'"));
    // The same count row is rewritten, with Costo and SubTotal both rounded to 2,33.
    EXPECT_DOUBLE_EQ(c.Doble(QStringLiteral("Costo")), 2.33);
    EXPECT_DOUBLE_EQ(c.Doble(QStringLiteral("SubTotal")), 2.33);
    // Puts the count back at 2 bags and 500, so the balance below starts from 24.
    inv.RegistrarConteoConcepto(item, 2);
    // esFechaRegistro confirms the item has a count on that day.
    EXPECT_TRUE(inv.esFechaRegistro(Dia(-1).toString(Qt::ISODate), r.Nombre));

    // The balance: the count, then the ledger's rows of the item after it, counts aside.
    const auto linea = [&](const QString& concepto, double cantidad, const QDate& f) {
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha) VALUES (?, ?, ?, 0, ?)"),
                       {concepto, r.Nombre, cantidad, f});
    };
    // Ledger rows for the item, all with zero value.
    linea(QStringLiteral("Compras y Gastos"), 10, Dia(-1));    // the count's own day: before the count
    linea(QStringLiteral("Compras y Gastos"), 12, Dia(0));
    linea(QStringLiteral("Producto Vendido"), -5, Dia(1));
    linea(QStringLiteral("Registro Inventario"), 99, Dia(2));
    // 24 from the count, plus 12 on the working date, minus 5 the next day, gives 31. The 10 on
    // the count's own day and the later count of 99 are left out.
    EXPECT_EQ(inv.getSaldoConcepto(contado), 31);

    // Refused, nothing written.
    EXPECT_THROW(inv.RegistrarConteoConcepto(item, -1), ErrorInventario);
    RegistroConcepto otro = item;
    otro.Nombre = QStringLiteral("NO EXISTE");
    EXPECT_THROW(inv.RegistrarConteoConcepto(otro, 1), ErrorInventario);
    EXPECT_EQ(inv.getItemEgreso(r.Nombre).Cantidad, 24);
    // The only count row left is the 2-bag one, apart from the 99 inserted by hand.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Registro Inventario' AND Cantidad <> 99")), 1);
}

TEST_P(Egresos, ConversionsBetweenUnits)
{
    DAO_Conversion conv;
    // BOTELLA gets two rules, 750 CC and 900 GRAMOS, and PIZCA gets half a gram.
    EXPECT_TRUE(conv.registrar_conversion(QStringLiteral("BOTELLA"), 750, QStringLiteral("CC")));
    EXPECT_TRUE(conv.registrar_conversion(QStringLiteral("BOTELLA"), 900, QStringLiteral("GRAMOS")));
    EXPECT_TRUE(conv.registrar_conversion(QStringLiteral("PIZCA"), 0.5, QStringLiteral("GRAMOS")));
    struct Caso {
        QString unidad, medida;
        double cantidad, esperado;
    };
    // Each case converts a quantity of unidad into medida: 2 BOTELLA is 2 × 750 = 1500 CC. Names
    // match in any case, and a pair with no rule returns the quantity unchanged.
    const Caso casos[] = {
        {QStringLiteral("BOTELLA"), QStringLiteral("CC"), 2, 1500},
        {QStringLiteral("botella"), QStringLiteral("gramos"), 1, 900},
        {QStringLiteral("KILO"), QStringLiteral("GRAMOS"), 2.5, 2500},   // rules of a new database
        {QStringLiteral("BOTELLA"), QStringLiteral("KILO"), 3, 3},         // no rule: the quantity unchanged
    };
    for (const Caso& c : casos)
        EXPECT_EQ(conv.conversion(c.unidad, c.medida, c.cantidad), c.esperado) << c.unidad.toStdString() << " " << c.medida.toStdString();
    // Zero and negative quantities are refused by both ways of registering a unit, and the count
    // after shows nothing reached XX0100.
    for (double malo : {0.0, -1.0}) {
        EXPECT_THROW(conv.registrar_conversion(QStringLiteral("VASO"), malo, QStringLiteral("CC")), ErrorInventario);
        EXPECT_THROW(DAO_XX0100().registrar_unidad(QStringLiteral("vaso"), malo, QStringLiteral("cc")), ErrorInventario);
    }
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Descripcion = 'VASO'")), 0);
    // BOTELLA has rules in both CC and GRAMOS, and its fundamental measure is GRAMOS. CAJA has no
    // rule and gets UNIDAD.
    EXPECT_EQ(conv.Fundamental(QStringLiteral("BOTELLA")), QStringLiteral("GRAMOS"));
    EXPECT_EQ(conv.Fundamental(QStringLiteral("LITRO")), QStringLiteral("CC"));
    EXPECT_EQ(conv.Fundamental(QStringLiteral("CAJA")), QStringLiteral("UNIDAD"));
    EXPECT_TRUE(conv.ListaMedidaInsumosReceta().contains(QStringLiteral("PIZCA")));

    // unidad_fundamental takes the unit by reference, writes it back upper-cased and returns the
    // rule's quantity.
    QString unidad = QStringLiteral("botella");
    EXPECT_EQ(inv.unidad_fundamental(unidad), 900);   // the largest of its rules
    EXPECT_EQ(unidad, QStringLiteral("BOTELLA"));
    // A rule with quantity 0 and a unit with no rule both give 1.
    Conn().comando(QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, 'NADA', 0, 'CC')"));
    for (const char* u : {"NADA", "NINGUNA"}) {
        QString x = QString::fromLatin1(u);
        EXPECT_EQ(inv.unidad_fundamental(x), 1) << u;
    }
    // Remembered for the object's life.
    Conn().comando(QStringLiteral("DELETE FROM CONVERSION WHERE Unidad = 'BOTELLA'"));
    // After the rules are deleted, inv still answers 900 from what it remembered. A new
    // DAO_Inventar reads the table and gets 1.
    EXPECT_EQ(inv.unidad_fundamental(unidad), 900);
    EXPECT_EQ(DAO_Inventar().unidad_fundamental(unidad), 1);
    // An unknown supply gives an empty portion and a measure quantity of 0, and "*" gives UNIDAD.
    EXPECT_EQ(inv.porcion_insumo(QStringLiteral("NADA")), QString());
    EXPECT_EQ(inv.CantidadMedidaInsumo(QStringLiteral("NADA")), 0);
    EXPECT_EQ(inv.MedidaInsumo(QStringLiteral("*")), QStringLiteral("UNIDAD"));
}

TEST_P(Egresos, OpenProductionWithItsParentRows)
{
    // With no production the list is not empty: its first element is a blank record with an empty
    // Codigo.
    EXPECT_TRUE(DAO_Produccion().getProduccionAbierta().first().Codigo.isEmpty());
    Supply(QStringLiteral("13110001"), QStringLiteral("SALSA"), 1, 2000, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto en Proceso"));
    // The galon's seventh argument names SALSA's code, which makes SALSA its parent row.
    Supply(QStringLiteral("13110002"), QStringLiteral("SALSA GALON"), 4, 0, 0, QStringLiteral("Unidad"), QStringLiteral("13110001"),
           QStringLiteral("Producto en Proceso"));
    RegistroInsumo salsa = DAO_Inventar().getInsumo(QStringLiteral("13110001"));
    RegistroInsumo galon = DAO_Inventar().getInsumo(QStringLiteral("13110002"));
    ASSERT_TRUE(inv.RegistrarProduccion(salsa, 3));
    ASSERT_TRUE(inv.RegistrarProduccion(salsa, 2));
    // A supply is its own parent: with content 1 its parent row equals its own and shows once.
    ASSERT_EQ(DAO_Produccion().getProduccionAbierta().size(), 1);
    ASSERT_TRUE(inv.RegistrarProduccion(galon, 1.5));
    // Refused, nothing written: no supply, a quantity below 0.
    RegistroInsumo nadie;
    nadie.Codigo = QStringLiteral("99990001");
    EXPECT_FALSE(inv.RegistrarProduccion(nadie, 1));
    EXPECT_FALSE(inv.RegistrarProduccion(salsa, -2));
    // Three rows: the two salsa runs and the galon's.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCCION")), 3);
    // A quantity of 0 is a row of 0 at no cost.
    ASSERT_TRUE(inv.RegistrarProduccion(salsa, 0));
    EXPECT_EQ(Valor(QStringLiteral("SELECT Costo FROM PRODUCCION WHERE Cantidad = 0")).toDouble(), 0);
    // Deleted so the zero row does not enter the totals below.
    Conn().comando(QStringLiteral("DELETE FROM PRODUCCION WHERE Cantidad = 0"));
    // The run of 3 costs 6000, which is three times the 2000 given to Supply for SALSA.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Costo FROM PRODUCCION WHERE Cantidad = 3")).toDouble(), 6000);

    const QVector<RegistroProduccion> abierta = DAO_Produccion().getProduccionAbierta();
    // The salsa's own runs (3 + 2), the salsa as parent of its own runs and of the galon's
    // (5 + 1.5 x 4), and the galon.
    ASSERT_EQ(abierta.size(), 3);
    // Ordered by code, with the salsa's own row before its parent row.
    EXPECT_EQ(abierta[0].Codigo, QStringLiteral("13110001"));
    EXPECT_EQ(abierta[0].Cantidad, 5);
    EXPECT_EQ(abierta[1].Codigo, QStringLiteral("13110001"));
    EXPECT_EQ(abierta[1].Cantidad, 11);
    EXPECT_EQ(abierta[2].Codigo, QStringLiteral("13110002"));
    EXPECT_EQ(abierta[2].Cantidad, 1.5);
}

INSTANCIAR_MOTORES(Egresos);

} // namespace
