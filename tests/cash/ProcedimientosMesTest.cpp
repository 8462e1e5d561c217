/*
 * Exercises the month-end procedures against a seeded database. They post marked supplier notes to
 * the journal and audit the day's imbalance, merge same-day note entries, roll history into
 * monthly rows and purchase totals, and list totals per concept. Two helpers insert rows straight
 * into the notes table and the history table, so each test states only the fields it varies. Each
 * procedure is run and its tables are read back with SQL, and most tests run it a second time to
 * show that a repeat adds nothing. The fixture's working date and cashier supply the dates and
 * names the results carry.
 */
#include "AjustesPrueba.h"
#include "FixtureCaja.h"
#include "cash/DAO_Totales.h"
#include "cash/ProcedimientosMes.h"

class PruebaMes : public PruebaCaja {
protected:
    // Inserts one CXPG row as a note. clase lands in IdProducto, the kind the procedures sort on,
    // and codigo lands in Codigo, the account the journal line is posted under. A time ending in
    // %% is the mark that makes ContabilizarNotasCxPg pick the row up. The defaults give a
    // one-unit note dated 2024-03-01 under invoice 9.
    void nota(const QString& clase, double valor, const QString& hora, double codigo = 0, const QString& nombre = QStringLiteral("DON PEPE"),
              const QString& fecha = QStringLiteral("2024-03-01"), double cantidad = 1, const QString& factura = QStringLiteral("9"))
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO CXPG (NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Concepto, IdProducto, IdFactura, Codigo) "
            "VALUES ('Nota', ?, ?, ?, ?, ?, 'Ajuste', ?, ?, ?)"),
                       {nombre, cantidad, valor, fecha, hora, clase, factura, codigo});
    }
    // Inserts one CONGEN history row with CodigoAB fixed at '7'. With ok left empty the
    // consolidation counts the row, while 'X/X' marks a row it treats as already counted.
    void historia(const QString& concepto, const QString& nombre, const QString& fecha, double cantidad, double valor,
                  const QVariant& ok = {}, const QString& codigoC = QStringLiteral("143505001"))
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO CONGEN (Concepto, NombreProducto, Fecha, Cantidad, Valor, ok, CodigoAB, CodigoC) VALUES (?, ?, ?, ?, ?, ?, '7', ?)"),
                       {concepto, nombre, fecha, cantidad, valor, ok, codigoC});
    }
};

TEST_P(PruebaMes, LasNotasMarcadasVanAlDiarioYSeAuditaLaDiferencia)
{
    // A note of the working date already in the journal, off by 100.4.
    Conn().comando(QStringLiteral("INSERT INTO Konta (Fecha, Codigo, Debito, Credito) VALUES (?, '110505001', 1000.4, 900)"), {FechaTrabajo()});
    nota(QStringLiteral("NC"), -3000, QStringLiteral("10:00:00%%"), 530505001, QStringLiteral("O'NEIL ÑUÑEZ"));
    nota(QStringLiteral("ND"), 2000, QStringLiteral("11:00:00%%"), 220505001);
    nota(QStringLiteral("NC"), -700, QStringLiteral("12:00:00"));   // not marked
    nota(QStringLiteral("PG"), -800, QStringLiteral("13:00:00%%")); // not a note
    // Posts each marked NC or ND row as two journal lines, one on the note's own account and one
    // on 220101001. It then strips the mark and audits the day's debit and credit totals.
    ProcedimientosMes().ContabilizarNotasCxPg();

    const auto fila = [&](const QString& codigo) {
        Recordset rs = Conn().Query(QStringLiteral("SELECT Nombre, Debito, Credito, Concepto, NumeroComp FROM Konta WHERE Codigo = ?"), {codigo});
        return rs.Eof() ? QStringList{} : QStringList{rs.Texto(QStringLiteral("Nombre")), TextoNumero(rs.Doble(QStringLiteral("Debito"))),
                                                     TextoNumero(rs.Doble(QStringLiteral("Credito"))), rs.Texto(QStringLiteral("Concepto")),
                                                     rs.Texto(QStringLiteral("NumeroComp"))};
    };
    // A credit note of -3000 posts as a credit of 3000. Its concept joins class, concept and the
    // note date as dd/MM/yyyy, and the voucher number carries the Aut prefix.
    EXPECT_EQ(fila(QStringLiteral("530505001")),
              (QStringList{QStringLiteral("O'NEIL ÑUÑEZ"), QStringLiteral("0"), QStringLiteral("3000"), QStringLiteral("NC Ajuste 01/03/2024"),
                           QStringLiteral("Aut2024-03-09")}));
    // The debit note of 2000 stays in the debit column with its sign turned, -2000, rather than
    // moving to credit, and it takes the helper's default name.
    EXPECT_EQ(fila(QStringLiteral("220505001")),
              (QStringList{QStringLiteral("DON PEPE"), QStringLiteral("-2000"), QStringLiteral("0"), QStringLiteral("ND Ajuste 01/03/2024"),
                           QStringLiteral("Aut2024-03-09")}));
    // The supplier side of both notes.
    EXPECT_EQ(uno(QStringLiteral("SELECT SUM(Debito) FROM Konta WHERE Codigo = '220101001'")), 3000);
    EXPECT_EQ(uno(QStringLiteral("SELECT SUM(Credito) FROM Konta WHERE Codigo = '220101001'")), -2000);
    // One seeded line plus two lines for each of the two posted notes.
    EXPECT_EQ(cuenta(QStringLiteral("Konta")), 5);
    // The mark is gone from the posted notes only.
    EXPECT_EQ(cuenta(QStringLiteral("CXPG"), QStringLiteral("Hora LIKE '%\\%\\%' ESCAPE '\\'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("CXPG"), QStringLiteral("Hora = '10:00:00'")), 1);
    // Debits 1000 + 3000 - 2000, credits 900 + 3000 - 2000, whole pesos.
    Recordset a = Conn().Query(QStringLiteral("SELECT Valor, Especie, Concepto, Mesero FROM CORRECCIONES WHERE NombreProducto = 'Diferencia en Saldos al Cierre'"));
    // The imbalance of 100.4 is recorded as 100, under the fixture's cashier.
    ASSERT_FALSE(a.Eof());
    EXPECT_EQ(a.Doble(QStringLiteral("Valor")), 100);
    EXPECT_EQ(a.Texto(QStringLiteral("Especie")), QStringLiteral("Contabilidad"));
    EXPECT_EQ(a.Texto(QStringLiteral("Concepto")), QStringLiteral("Auditoria"));
    EXPECT_EQ(a.Texto(QStringLiteral("Mesero")), QStringLiteral("ANA CAJERA"));

    // Run again: nothing marked is left, and the audit row is written even at the same difference.
    ProcedimientosMes().ContabilizarNotasCxPg();
    // No new journal lines, because the first run stripped every mark it posted.
    EXPECT_EQ(cuenta(QStringLiteral("Konta")), 5);
    // A second audit row is added although the imbalance is unchanged, so audit rows accumulate
    // with each run.
    EXPECT_EQ(cuenta(QStringLiteral("CORRECCIONES"), QStringLiteral("Concepto = 'Auditoria'")), 2);
}

TEST_P(PruebaMes, SinDiarioDelDiaNoHayAuditoria)
{
    // With no journal lines for the working date there is nothing to compare, and no CORRECCIONES
    // row is written.
    ProcedimientosMes().ContabilizarNotasCxPg();
    EXPECT_EQ(cuenta(QStringLiteral("CORRECCIONES")), 0);
}

TEST_P(PruebaMes, LasEntradasDelMismoTerceroClaseYFechaSeFunden)
{
    // Three entries share the name, the NC kind and the date. The first two, with quantities 1 and
    // 2 and values -100 and -250, merge into one row of -350 with quantity 3.
    nota(QStringLiteral("NC"), -100, QStringLiteral("10:00"), 0, QStringLiteral("O'NEIL"), QStringLiteral("2024-03-01"), 1);
    nota(QStringLiteral("NC"), -250, QStringLiteral("11:00"), 0, QStringLiteral("O'NEIL"), QStringLiteral("2024-03-01"), 2);
    nota(QStringLiteral("NC"), -40, QStringLiteral("11:00"), 0, QStringLiteral("O'NEIL"), QStringLiteral("2024-03-01"), 1, QStringLiteral("****"));
    nota(QStringLiteral("NC"), -1, QStringLiteral("12:00"), 0, QStringLiteral("O'NEIL"), QStringLiteral("2023-03-01"));   // another year
    nota(QStringLiteral("ND"), 500, QStringLiteral("12:00"), 0, QStringLiteral("O'NEIL"), QStringLiteral("2024-03-01"));  // another kind
    nota(QStringLiteral("NC"), -7, QStringLiteral("12:00"), 0, QStringLiteral("DON PEPE"), QStringLiteral("2024-03-01")); // another person
    nota(QString(), -9, QStringLiteral("12:00"), 0, QStringLiteral("O'NEIL"), QStringLiteral("2024-03-01"));              // no kind
    nota(QString(), -9, QStringLiteral("12:00"), 0, QStringLiteral("O'NEIL"), QStringLiteral("2024-03-01"));
    // The reference sum leaves out the '****' row of -40. After merging, the whole table sums to
    // it and has six rows, so that row is dropped rather than folded in.
    const double total = uno(QStringLiteral("SELECT SUM(Valor) FROM CXPG WHERE IdFactura <> '****'"));
    ProcedimientosMes p;
    p.ConsolidarCxPgDia();

    // Eight rows become six: the three same-group rows leave one, and the year, kind and person
    // variants stay apart.
    EXPECT_EQ(cuenta(QStringLiteral("CXPG")), 6);
    EXPECT_EQ(uno(QStringLiteral("SELECT SUM(Valor) FROM CXPG")), total);
    Recordset rs = Conn().Query(QStringLiteral("SELECT Valor, Cantidad, IdFactura FROM CXPG WHERE Nombre = 'O''NEIL' AND IdProducto = 'NC' "
                                               "AND Fecha = '2024-03-01'"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Doble(QStringLiteral("Valor")), -350);
    EXPECT_EQ(rs.Doble(QStringLiteral("Cantidad")), 3);
    // The merged row's invoice is reset to '0'.
    EXPECT_EQ(rs.Texto(QStringLiteral("IdFactura")), QStringLiteral("0"));
    // Rows with no kind are not merged, even when they are identical.
    EXPECT_EQ(cuenta(QStringLiteral("CXPG"), QStringLiteral("IdProducto IS NULL OR IdProducto = ''")), 2);
    // Merging what is merged changes nothing.
    p.ConsolidarCxPgDia();
    EXPECT_EQ(cuenta(QStringLiteral("CXPG")), 6);
    EXPECT_EQ(uno(QStringLiteral("SELECT SUM(Valor) FROM CXPG")), total);
}

TEST_P(PruebaMes, ElHistorialDaFilasMensualesYSusTotalesDeCompras)
{
    historia(QStringLiteral("Ventas"), QStringLiteral("CERVEZA"), QStringLiteral("2024-01-05"), 2, 8000.4);
    historia(QStringLiteral("Ventas"), QStringLiteral("CERVEZA"), QStringLiteral("2023-01-20"), 1, 4000.4);
    historia(QStringLiteral("Ventas"), QStringLiteral("AJIACO"), QStringLiteral("2024-01-02"), 1, 18000);
    // Already marked X/X, so its 18000 does not reach RVMES.
    historia(QStringLiteral("Ventas"), QStringLiteral("AJIACO"), QStringLiteral("2024-01-03"), 1, 18000, QStringLiteral("X/X"));
    historia(QStringLiteral("Compras y Gastos"), QStringLiteral("TOMATE"), QStringLiteral("2024-01-04"), 3, 6000);
    historia(QStringLiteral("Compras y Gastos"), QStringLiteral("TOMATE"), QStringLiteral("2024-02-04"), 1, 2500);
    historia(QStringLiteral("Compras y Gastos"), QStringLiteral("GAS"), QStringLiteral("2024-02-10"), 1, 90000, QString(), QStringLiteral("513525001"));
    historia(QStringLiteral("Ventas"), QStringLiteral("CERVEZA"), QStringLiteral("2024-08-05"), 9, 36000);   // August: left alone
    ProcedimientosMes p;
    // Folds the unmarked CONGEN rows into RVMES by concept, product and two-digit month in CODIGO,
    // and marks them X/X. The August row is left untouched.
    p.ConsolidarRVMesHistorico();
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Exito);   // a success, not a refusal

    const auto rvmes = [&](const char* concepto, const char* nombre, const char* mes) {
        Recordset rs = Conn().Query(QStringLiteral("SELECT CANTIDAD, VALOR FROM RVMES WHERE CONCEPTO = ? AND NOMBREPRODUCTO = ? AND CODIGO = ?"),
                                    {QString::fromUtf8(concepto), QString::fromUtf8(nombre), QString::fromUtf8(mes)});
        return rs.Eof() ? QStringList{} : QStringList{TextoNumero(rs.Doble(QStringLiteral("CANTIDAD"))), TextoNumero(rs.Doble(QStringLiteral("VALOR")))};
    };
    // Every year's January together, the sums whole as they go.
    EXPECT_EQ(rvmes("Ventas", "CERVEZA", "01"), (QStringList{QStringLiteral("3"), QStringLiteral("12000")}));
    EXPECT_EQ(rvmes("Ventas", "AJIACO", "01"), (QStringList{QStringLiteral("1"), QStringLiteral("18000")}));
    EXPECT_EQ(rvmes("Compras y Gasrtos", "TOMATE", "01"), (QStringList{QStringLiteral("3"), QStringLiteral("6000")}));
    EXPECT_EQ(rvmes("Compras y Gasrtos", "TOMATE", "02"), (QStringList{QStringLiteral("1"), QStringLiteral("2500")}));
    // CERVEZA, AJIACO and TOMATE in January, and TOMATE and GAS in February.
    EXPECT_EQ(cuenta(QStringLiteral("RVMES")), 5);
    // Seven of eight rows are marked: the six taken now and the one marked beforehand. The August
    // row stays unmarked.
    EXPECT_EQ(cuenta(QStringLiteral("CONGEN"), QStringLiteral("ok = 'X/X'")), 7);

    // The listing of what was consolidated: one line per concept and name, the total last.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    // Lines come ordered by concept and then name, so Compras y Gastos with GAS leads. Each line
    // holds concept, name, quantity, value, CodigoAB and CodigoC.
    const QVector<ProcedimientosMes::LineaMes> lineas = p.ListarConsolidadoMes();
    ASSERT_EQ(lineas.size(), 5);
    EXPECT_EQ(lineas[0], (QStringList{QStringLiteral("Compras y Gastos"), QStringLiteral("GAS"), QStringLiteral("1"), QStringLiteral("90.000"),
                                      QStringLiteral("7"), QStringLiteral("513525001")}));
    // The total is the seven non-August values, 146500.8 including the pre-marked AJIACO, rounded
    // once to 146.501.
    EXPECT_EQ(lineas.last()[3], QStringLiteral("146.501"));

    // A second run finds everything marked.
    p.ConsolidarRVMesHistorico();
    // Everything is already marked, so nothing is added.
    EXPECT_EQ(cuenta(QStringLiteral("RVMES")), 5);

    // Writes each purchased product's total as "quantity X value" on one of its rows. TOMATE's 3+1
    // units and 6000+2500 land on its February row, and GAS's total lands on its only row. Sales
    // rows get none, hence exactly two.
    p.TotalizarComprasRVMes();
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT TNpMes FROM RVMES WHERE NOMBREPRODUCTO = 'TOMATE' AND CODIGO = '02'")).Texto(QStringLiteral("TNpMes")),
              QStringLiteral("4 X 8.500"));
    EXPECT_EQ(cuenta(QStringLiteral("RVMES"), QStringLiteral("TNpMes IS NOT NULL")), 2);
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT TNpMes FROM RVMES WHERE NOMBREPRODUCTO = 'GAS'")).Texto(QStringLiteral("TNpMes")),
              QStringLiteral("1 X 90.000"));
}

TEST_P(PruebaMes, LosTotalesPorConceptoAgrupanProductosYSaltanLoSinConcepto)
{
    // Two sales of 12000 and 13000, listed together as HAMBURGUESA with quantity 2.
    venta(QStringLiteral("Cancelado"), 12000);
    venta(QStringLiteral("Cancelado"), 13000);
    // The '*' row appears nowhere in the result. The empty-concept NOTA row is listed with a blank
    // value and concept and gets its own blank totals line.
    Conn().comando(QStringLiteral("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, Concepto) VALUES ('AGUA', 2, 6000, 'Ventas'), "
                                  "('ANULADA', 1, 500, '*'), ('NOTA', 1, 0, '')"));
    pago(QStringLiteral("Valor recibido ventas"), QStringLiteral("Efectivo"), 31000);
    QString fecha = QStringLiteral("2024-03-09");
    // Totales rewrites its date argument in place into SQL form. It returns column widths plus
    // tab-separated lines grouped by concept, each group closed by a totals line: 2+2 units and
    // 25000+6000 for Ventas.
    const DAO_Totales::Filas t = DAO_Totales().Totales(fecha);
    EXPECT_EQ(fecha, FechaSql(QStringLiteral("2024-03-09")));
    EXPECT_EQ(t.anchos, (QVector<int>{2500, 600, 1500, 1500}));
    EXPECT_EQ(t.filas, (QStringList{
                           QStringLiteral("HAMBURGUESA\t2\t25.000\tVentas"),
                           QStringLiteral("AGUA\t2\t6.000\tVentas"),
                           QStringLiteral("Totales Ventas\t4\t31.000\tVentas"),
                           QStringLiteral("Valor recibido ventas\t1\t-31.000\tCaja Recibido"),
                           QStringLiteral("Totales Caja Recibido\t1\t-31.000\tCaja Recibido"),
                           QStringLiteral("NOTA\t1\t\t"),
                           QStringLiteral("Totales \t1\t\t"),
                       }));
    // Besides returning lines, Totales shows messages through the fixture's person, which records
    // them.
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("el concepto es Caja Recibido\n1")));
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("ESTE ES CERO ")));
    EXPECT_EQ(cuenta(QStringLiteral("COMANDAS")), 7);
}

// Runs every PruebaMes test once for each parameter the macro instantiates.
INSTANCIAR_MOTORES(PruebaMes);
