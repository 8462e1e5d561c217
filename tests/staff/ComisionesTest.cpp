// Commissions: the view of the open day's lines, the close's copy of them, the day's totals, the
// history of a range and the stylist report's rows.
#include "staff/FixturePersonal.h"
#include "data/ErrorBD.h"
#include "data/Transaccion.h"
#include "shell/Dao_Pw.h"
#include "staff/DAO_Comisiones.h"

#include <gtest/gtest.h>

namespace {
// Three stylists: rates 10 and 12.5 appear in the rows as 0.1 and 0.125, and CAMILA without a rate
// appears as 0.
class Comisiones : public PruebaPersonal {
protected:
    void SetUp() override
    {
        PruebaPersonal::SetUp();
        empleado(60, QStringLiteral("ANA"), QStringLiteral("ESTILISTA"), 10);
        empleado(61, QStringLiteral("LUIS"), QStringLiteral("ESTILISTA"), 12.5);
        empleado(62, QStringLiteral("CAMILA"), QStringLiteral("ESTILISTA"));   // no rate: 0
    }
    // A small day: cash, a split invoice, a discounted line, an open table and a stranger.
    void diaDeSalon()
    {
        // Arguments after the product: the line's value, its taxable base and its tax; here 42017
        // + 7983 = 50000.
        venta(1, QStringLiteral("ANA"), QStringLiteral("CORTE"), 50000, 42017, 7983);
        pago(1, QStringLiteral("Efectivo"), 50000);
        venta(2, QStringLiteral("LUIS"), QStringLiteral("TINTE"), 80000, 80000, 0);
        // The discount shows as value minus base minus tax: 20000 − 15000 − 0 = 5000.
        venta(2, QStringLiteral("ANA"), QStringLiteral("CEPILLADO"), 20000, 15000, 0);   // discounted by 5.000
        // Invoice 2 totals 95000, paid 38000 in cash: 40%. Each of its lines is split the same
        // way, so TINTE gives 32000 cash and 48000 card.
        pago(2, QStringLiteral("Efectivo"), 38000);
        pago(2, QStringLiteral("Tarjeta Visa"), 57000);
        // 30000 − 29995 leaves 5, which the row below reports as no discount.
        venta(3, QStringLiteral("CAMILA"), QStringLiteral("MANICURE"), 30000, 29995, 0); // 5 below: no discount
        // A Nequi payment lands in the TARJETA column of the view.
        pago(3, QStringLiteral("Nequi"), 30000);
        // INVITADO is not on the staff register, and the expected rows leave this sale out.
        venta(4, QStringLiteral("INVITADO"), QStringLiteral("CORTE"), 50000, 50000, 0);  // not on the staff register
        pago(4, QStringLiteral("Efectivo"), 50000);
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Mesero, Estado, Concepto, BImp, ImpVr) "
            "VALUES ('7', 'CORTE', 1, 50000, ?, 'ANA', 'Pendiente', 'Ventas', 50000, 0)"),
                       {FechaTrabajo()});                                                    // still open
    }
    // Counts every stored commission row, to see what a close left behind.
    int filasComisiones() { return int(Conn().Query(QStringLiteral("SELECT COUNT(*) AS N FROM Comisiones")).Entero(QStringLiteral("N"))); }
};
}

TEST_P(Comisiones, LaVistaDeLasLineasDelDia)
{
    diaDeSalon();
    const QStringList esperadas{
        // MESERO|NOMBREPRODUCTO|CNT|EFECTIVO|TARJETA|DESCUENTOS|COMISION|TURNO
        QStringLiteral("ANA|CEPILLADO|1|6000|9000|5000|0.1|1500"),     // paid 15.000, 40% of invoice 2 was cash
        QStringLiteral("ANA|CORTE|1|50000|0|0|0.1|5000"),
        QStringLiteral("CAMILA|MANICURE|1|0|30000|0|0|0"),
        QStringLiteral("LUIS|TINTE|1|32000|48000|0|0.125|10000"),
    };
    EXPECT_EQ(filas(QStringLiteral("SELECT MESERO, NOMBREPRODUCTO, CNT, EFECTIVO, TARJETA, DESCUENTOS, COMISION, TURNO FROM RendimientoEmpleado "
                                   "ORDER BY MESERO, NOMBREPRODUCTO")),
              esperadas);
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM RendimientoEmpleado"));
    // The view carries the order's id but neither the third party's id nor its name.
    EXPECT_FALSE(rs.HasField(QStringLiteral("IDTERCERO")));
    EXPECT_FALSE(rs.HasField(QStringLiteral("NOMBRE")));
    EXPECT_TRUE(rs.HasField(QStringLiteral("IDCOMANDA")));

    // The day's total per employee: ANA's 1500 + 5000 = 6500, LUIS's 10000 and CAMILA's 0. The
    // rows are sorted before comparing, since their order is not fixed.
    EXPECT_EQ(ordenadas(filas(DAO_Comisiones().getComisionesDiaRs())),
              (QStringList{QStringLiteral("60|6500|ANA"), QStringLiteral("61|10000|LUIS"), QStringLiteral("62|0|CAMILA")}));
}

TEST_P(Comisiones, SoloDentroDelCierreYUnCierreFallidoNoDejaNada)
{
    diaDeSalon();
    DAO_Comisiones c;
    // Called outside a transaction it raises ErrorBD and writes nothing.
    EXPECT_THROW(c.setComisionesDia(), ErrorBD);
    EXPECT_EQ(filasComisiones(), 0);

    // The close fails after storing its lines: they go with it.
    EXPECT_THROW(EnTransaccion(Conn(), [&] {
                     c.setComisionesDia();
                     EXPECT_EQ(filasComisiones(), 4);
                     throw ErrorBD(-1, QStringLiteral("el cierre falló"));
                 }),
                 ErrorBD);
    EXPECT_EQ(filasComisiones(), 0);

    // The retried close stores them once, dated the working date.
    EnTransaccion(Conn(), [&] { c.setComisionesDia(); });
    EXPECT_EQ(filas(QStringLiteral("SELECT IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, DESCUENTOS, COMISION, TURNO, FECHA FROM Comisiones "
                                   "ORDER BY EMPLEADO, NOMBREPRODUCTO")),
              (QStringList{QStringLiteral("60|ANA|CEPILLADO|15000|5000|0.1|1500|2024-03-09"), QStringLiteral("60|ANA|CORTE|50000|0|0.1|5000|2024-03-09"),
                           QStringLiteral("62|CAMILA|MANICURE|30000|0|0|0|2024-03-09"), QStringLiteral("61|LUIS|TINTE|80000|0|0.125|10000|2024-03-09")}));
}

TEST_P(Comisiones, SinLineasNoHayNada)
{
    DAO_Comisiones c;
    // With no sales the close commits without error and stores nothing.
    EnTransaccion(Conn(), [&] { c.setComisionesDia(); });
    EXPECT_EQ(filasComisiones(), 0);
    EXPECT_EQ(c.getComisionesDiaRs().RecordCount(), 0);
}

TEST_P(Comisiones, HistoriaDeUnRangoConLasOtrasEntradasDeQuienComisiono)
{
    // Inserts a commission row directly, with a zero discount.
    auto comision = [&](int id, const char* nombre, const char* producto, double venta, double tasa, double turno, const QDate& fecha) {
        Conn().comando(QStringLiteral("INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, DESCUENTOS, COMISION, TURNO, FECHA) "
                                      "VALUES (?, ?, ?, ?, 0, ?, ?, ?)"),
                       {id, QString::fromLatin1(nombre), QString::fromLatin1(producto), venta, tasa, turno, fecha});
    };
    const QDate d1(2024, 3, 1), d5(2024, 3, 5);
    comision(60, "ANA", "CORTE", 50000, 0.1, 5000, d1);
    comision(60, "ANA", "CORTE", 40000, 0.1, 4000, d5);
    comision(60, "ANA", "CORTE", 30000, 0.2, 6000, d5);    // the same product at another rate
    comision(61, "LUIS", "TINTE", 80000, 0.1, 8000, QDate(2024, 2, 20));   // only before the range
    entradaCuenta(60, QStringLiteral("ANA"), QStringLiteral("Anticipo"), d5, 20000);
    entradaCuenta(60, QStringLiteral("ANA"), QStringLiteral("COMISION"), d5, -9000);            // never listed
    entradaCuenta(60, QStringLiteral("ANA"), QStringLiteral("Anticipo"), QDate(2024, 3, 20), 1000);  // after the range
    entradaCuenta(61, QStringLiteral("LUIS"), QStringLiteral("Anticipo"), d5, 7000);            // no commission in the range

    // For 1 to 10 March, ANA's CORTE rows group by rate. At 0.1, 50000 + 40000 sold gives 90000
    // with 5000 + 4000 = 9000 commission; the 0.2 row stays apart. LUIS's February row is out of
    // range.
    Recordset rs = DAO_Comisiones().getComisionesHistoricasRs(d1, QDate(2024, 3, 10));
    EXPECT_EQ(campos(rs), (QStringList{QStringLiteral("EMPLEADO"), QStringLiteral("CONCEPTO"), QStringLiteral("VENDIDO"), QStringLiteral("DESCUENTO"),
                                       QStringLiteral("COMISION"), QStringLiteral("HONORARIOS")}));
    // ANA's advance on the 5th is listed with its date in the concept and its sign reversed. Her
    // COMISION entry is not listed, and the entry on the 20th falls outside the range. LUIS's
    // advance is left out, since he has no commission in the range.
    EXPECT_EQ(ordenadas(filas(rs)), (QStringList{QStringLiteral("ANA|Anticipo 05/03/2024|0|0|0|-20000"), QStringLiteral("ANA|CORTE|30000|0|0.2|6000"),
                                                 QStringLiteral("ANA|CORTE|90000|0|0.1|9000")}));
}

TEST_P(Comisiones, LasFilasDelEstilistaIncluyenLasEntradasDelDia)
{
    diaDeSalon();
    entradaCuenta(60, QStringLiteral("ANA"), QStringLiteral("Anticipo"), FechaTrabajo(), 20000);
    entradaCuenta(61, QStringLiteral("LUIS"), QStringLiteral("Anticipo"), FechaTrabajo().addDays(-1), 5000);   // another day
    Recordset rs = Dao_Pw().getValorTurnosRs();
    const QStringList todas = filas(rs);
    // ANA's advance on the working date plus the four sold lines make five rows. LUIS's advance
    // from the previous day is left out.
    ASSERT_EQ(todas.size(), 5);
    // By person; the day's ledger entry first (id 0), its amount with the sign reversed.
    EXPECT_EQ(todas[0], QStringLiteral("0|ANA|Anticipo|0|0|0|0|0|-20000"));
    QStringList meseros;
    // Column 1 holds the seller's name, giving rows ordered by person.
    for (const QVariantList& f : rs.Filas())
        meseros << f[1].toString();
    EXPECT_EQ(meseros, (QStringList{QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("CAMILA"), QStringLiteral("LUIS")}));
}

// Instantiates the parameterised Comisiones tests; without it they would not run.
INSTANCIAR_MOTORES(Comisiones);
