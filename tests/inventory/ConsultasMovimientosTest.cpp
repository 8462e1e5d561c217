/*
 * Tests DAO_MovInv's queries over the movement history. These cover the count differences of one
 * month and inventory and their legalization, and the differences of the latest count. They also
 * cover the sums since each supply's last count, history over a date range, and the movements of
 * the open day. Rows are written straight through the fixture's Historia helper, so each test
 * controls the exact concepts, quantities and dates.
 */
#include "inventory/FixtureInventario.h"
#include "inventory/DAO_MovInv.h"

namespace {

class ConsultasMovimientos : public PruebaInventario {
protected:
    DAO_MovInv mov;

    // Records a difference for supply 15110001 under the given name, leaving the helper's other
    // optional arguments at 0 and empty.
    void diferencia(const QString& nombre, const QString& concepto, double cantidad, const QDate& fecha)
    {
        Historia(QStringLiteral("15110001"), concepto, cantidad, fecha, 0, QString(), nombre);
    }
};

TEST_P(ConsultasMovimientos, DifferencesOfAMonthKeepToTheWorkingYear)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("ACEITE"), 1, 0, 2);
    // An INVENTAR row for ACEITE in filter 2 whose CantidadMedida of 750 is what the month query
    // reports.
    Conn().comando(QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre, Filtro, CantidadMedida) VALUES (0, 'ACEITE', 2, 750)"));
    diferencia(QStringLiteral("ACEITE"), QStringLiteral("Faltante"), 2, QDate(2024, 2, 10));
    diferencia(QStringLiteral("ACEITE"), QStringLiteral("Sobrante"), 1, QDate(2024, 2, 20));
    diferencia(QStringLiteral("ACEITE"), QStringLiteral("Faltante"), 5, QDate(2023, 2, 10));   // February of another year
    diferencia(QStringLiteral("ACEITE"), QStringLiteral("Registro Inventario"), 9, QDate(2024, 2, 20));
    diferencia(QStringLiteral("ACEITE"), QStringLiteral("Faltante"), 3, QDate(2024, 3, 3));
    // For February and inventory 2, only the two 2024 differences qualify. The 2023 one is in
    // another year, the count is not a difference, and March's falls outside the month.
    Recordset mes = mov.InconsistenciasMes(2, 2);
    ASSERT_EQ(mes.RecordCount(), 2);
    // The first row carries 2, the Faltante of the 10th.
    EXPECT_EQ(mes.Doble(QStringLiteral("CANTIDAD")), 2);
    EXPECT_EQ(mes.Doble(QStringLiteral("CANTIDADMEDIDA")), 750);
    EXPECT_EQ(mov.InconsistenciasMes(3, 2).RecordCount(), 0);   // another inventory

    // Element 0 is a placeholder, so the two differences sit at 1 and 2: the Sobrante of the 20th,
    // then the Faltante of the 10th.
    QVector<RegistroMovimiento> f = mov.getFaltantesSobrantes(2, 2);
    ASSERT_EQ(f.size(), 3);   // element 0 stays empty
    EXPECT_TRUE(f[0].Concepto.isEmpty());
    EXPECT_EQ(f[1].Concepto, QStringLiteral("Sobrante"));   // newest first
    // Legalizing by Id stores the text as the record's Antecedente.
    mov.LegalizarFaltante(QStringLiteral("Legalizacion de Faltante del Insumo ACEITE"), f[2].Id);
    EXPECT_EQ(mov.getFaltantesSobrantes(2, 2)[2].Antecedente, QStringLiteral("Legalizacion de Faltante del Insumo ACEITE"));
    // Two entries means the placeholder plus the Sobrante, so the legalized Faltante is no longer
    // listed.
    EXPECT_EQ(mov.getFaltantesSobrantesSinLegalizar(2, 2).size(), 2);
    // This date selects the March 3 Faltante, again behind the placeholder.
    EXPECT_EQ(mov.getFaltantesSobrantesFecha(2, QStringLiteral("03/03/2024")).size(), 2);
    // A month with no differences returns only the placeholder.
    EXPECT_EQ(mov.getFaltantesSobrantes(2, 5).size(), 1);

    // The last count's differences, whatever date the caller has.
    Recordset hoy = mov.InconsistenciasHoy(2);
    // The latest count is the Registro Inventario of 2024-02-20, so only the Sobrante of that day
    // is returned, not the later March Faltante.
    ASSERT_EQ(hoy.RecordCount(), 1);
    EXPECT_EQ(hoy.Texto(QStringLiteral("CONCEPTO")), QStringLiteral("Sobrante"));
    // Inventory 7 has no count, so nothing is returned.
    EXPECT_EQ(mov.InconsistenciasHoy(7).RecordCount(), 0);
}

TEST_P(ConsultasMovimientos, HistoryOpenDayAndSumsSinceTheLastCount)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("ACEITE"), 1, 0, 2);
    Supply(QStringLiteral("15110002"), QStringLiteral("SAL"), 1, 0, 3);
    // Gives ACEITE a last count dated yesterday; SAL has none.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvF = ? WHERE Codigo = '15110001'"), {Dia(-1)});
    Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 4, Dia(-1));   // on the count's date: in it
    Historia(QStringLiteral("15110002"), QStringLiteral("Compra"), 4, Dia(-3));
    Historia(QStringLiteral("15110002"), QStringLiteral("Faltante"), 1, Dia(-3));
    Historia(QStringLiteral("15110002"), QStringLiteral("Producto Vendido"), -1.5, Dia(-2));
    // With argument 0, SAL is the only entry, because ACEITE's only movement falls on its count
    // date.
    const QVector<RegistroInsumo> desde = mov.getMovimientosDesdeConteo(0);
    ASSERT_EQ(desde.size(), 1);
    EXPECT_EQ(desde[0].Codigo, QStringLiteral("15110002"));
    EXPECT_EQ(desde[0].cantidad, 4 + 1 - 1.5);   // every row after the count, differences too
    // With argument 2, ACEITE's inventory, the first entry has an empty Nombre.
    EXPECT_TRUE(mov.getMovimientosDesdeConteo(2).first().Nombre.isEmpty());

    EXPECT_EQ(mov.historialMovimiento(Dia(-3).toString(Qt::ISODate), Dia(-2).toString(Qt::ISODate)).RecordCount(), 2);
    EXPECT_EQ(mov.historialMovimiento(Dia(-2).toString(Qt::ISODate), Dia(-2).toString(Qt::ISODate)).RecordCount(), 1);
    // Unparseable dates give a closed recordset instead of an exception, and report an error to
    // the fixture's persona under the title checked next.
    EXPECT_FALSE(mov.historialMovimiento(QStringLiteral("no"), QStringLiteral("fecha")).IsOpen());
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Error movinv Historial Movimiento"));
    EXPECT_EQ(mov.MovimientoDesdeHasta(QStringLiteral("INSUMO 15110002"), Dia(-3).toString(Qt::ISODate), Dia(0).toString(Qt::ISODate)), -1.5);
    // The total is 4 bought minus 1.5 sold, which is 2.5, so the Faltante of 1 is not included
    // here.
    EXPECT_EQ(mov.movimiento_desde(QStringLiteral("INSUMO 15110002"), Dia(-3).toString(Qt::ISODate)), 2.5);
    // Day numbers with movement in the month, as strings in ascending order.
    EXPECT_EQ(mov.FechasMovimiento(qint16(Dia(-2).month()), qint16(Dia(-2).year())),
              (QStringList{QString::number(Dia(-3).day()), QString::number(Dia(-2).day()), QString::number(Dia(-1).day())}));

    // The open day: counts and differences are no movement of the day.
    RegistroMovimiento m;
    m.Codigo = QStringLiteral("15110001");
    m.Nombre = QStringLiteral("ACEITE");
    // On the open day, the purchase and the sale net 3 - 1 = 2. The count of 8 is not part of that
    // total but still appears among the day's three rows.
    for (const auto& [concepto, cantidad] : {std::pair{QStringLiteral("Compra"), 3.0}, std::pair{QStringLiteral("Producto Vendido"), -1.0},
                                             std::pair{QStringLiteral("Registro Inventario"), 8.0}}) {
        m.Concepto = concepto;
        m.Cantidad = cantidad;
        mov.RegistrarMovimiento(m, 0);
    }
    const QVector<RegistroInsumo> dia = mov.getMovimientosDia();
    ASSERT_EQ(dia.size(), 1);
    EXPECT_EQ(dia[0].cantidad, 2);
    EXPECT_EQ(mov.getMovimientoHoyRs().RecordCount(), 3);
}

INSTANCIAR_MOTORES(ConsultasMovimientos);

} // namespace
