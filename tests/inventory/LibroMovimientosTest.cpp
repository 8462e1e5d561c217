/*
 * Tests the movement ledger on every engine the fixture is instantiated for. Rows are written with
 * Anotar into either the day table or the history table, then read back with plain SQL. filas
 * turns each row into one pipe-joined text, in ID order, so an expectation is an ordered list of
 * strings. id finds a row's key by its code, for the writes that take a key. movimiento fills the
 * name, user, cost and confirmation with fixed values, so only the fields a test cares about vary.
 */
#include "BaseDatosPrueba.h"
#include "inventory/LibroMovimientos.h"

#include <functional>

namespace {
using Tabla = LibroMovimientos::Tabla;

class LibroMovimientosBD : public PruebaBD {
public:
    // The rows of a table as "Codigo|Concepto|Cantidad|Control|Confirmado|Antecedente|Fecha", by key.
    QStringList filas(Tabla t)
    {
        // Ordering by ID makes the list follow insertion order, which is why every expectation
        // lists rows in the order Anotar received them.
        Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(LibroMovimientos::Nombre(t)));
        QStringList todas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList partes;
            for (const char* c : {"Codigo", "Concepto", "Cantidad", "Control", "Confirmado", "Antecedente", "Fecha"}) {
                const QVariant v = rs.Field(QLatin1String(c));
                // NULL is written out so a missing value differs from an empty text. Fecha goes
                // through toDate and ISO text so only the day is compared, e.g. 2026-03-09. The
                // name test compares QByteArray content, not the pointer.
                partes << (v.isNull() ? QStringLiteral("NULL") : c == QByteArray("Fecha") ? v.toDate().toString(Qt::ISODate) : v.toString());
            }
            todas << partes.join(QLatin1Char('|'));
        }
        return todas;
    }
    qlonglong id(Tabla t, const QString& codigo)
    {
        // MIN(ID) returns a single key even if a code were stored twice in one table. The fixtures
        // here store each code once per table.
        return Conn().Query(QStringLiteral("SELECT MIN(ID) AS N FROM %1 WHERE Codigo = ?").arg(LibroMovimientos::Nombre(t)), {codigo})
            .Entero(QStringLiteral("N"));
    }
};

FilaMovimiento movimiento(const QString& codigo, const QString& concepto, double cantidad, const QDate& fecha,
                          const QString& control = QStringLiteral("General"))
{
    FilaMovimiento f;
    f.Codigo = codigo;
    // The name is built from the code so Nombre, which filas does not show, can be checked on the
    // returned recordset. Code 10010001 gives "AÑEJO 10010001", with a non-ASCII letter.
    f.Nombre = QStringLiteral("AÑEJO ") + codigo;
    f.Concepto = concepto;
    f.Fecha = fecha;
    f.Cantidad = cantidad;
    f.Control = control;
    f.Usuario = QStringLiteral("Núñez");
    // Given on every row, so no row of a call leaves them NULL.
    f.COSTO = 0;
    f.Confirmado = 0;
    return f;
}
} // namespace

// Rows land in their order with the columns given; what a row leaves out keeps the table's
// default, and the stored rows come back.
TEST_P(LibroMovimientosBD, RowsLandInOrderAndComeBackAsStored)
{
    // The same rows and expectations are used for both tables, so Anotar must store Dia and
    // Historia rows alike. SCOPED_TRACE names the table in a failure.
    for (const Tabla t : {Tabla::Dia, Tabla::Historia}) {
        SCOPED_TRACE(LibroMovimientos::Nombre(t).toStdString());
        FilaMovimiento conCosto = movimiento(QStringLiteral("10010002"), QStringLiteral("Compra"), 2000, QDate(2026, 3, 9));
        conCosto.COSTO = 20.5;
        conCosto.CantidadRegistro = 2;
        conCosto.Confirmado = 1;
        // The recordset Anotar returns is read as the stored rows: two records, the first carrying
        // the name of the first row given.
        Recordset rs = LibroMovimientos::Anotar(t, {movimiento(QStringLiteral("10010001"), QStringLiteral("Venta"), -1.5, QDate(2026, 3, 9)),
                                                    conCosto});
        ASSERT_EQ(rs.RecordCount(), 2);
        EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), QStringLiteral("AÑEJO 10010001"));
        // COSTO and CantidadRegistro are not among the compared columns. Confirmado is 1 only on
        // conCosto, and Antecedente, never set by movimiento, stays NULL.
        EXPECT_EQ(filas(t), (QStringList{QStringLiteral("10010001|Venta|-1.5|General|0|NULL|2026-03-09"),
                                         QStringLiteral("10010002|Compra|2000|General|1|NULL|2026-03-09")}));
    }
}

// Each write touches only the rows it names.
TEST_P(LibroMovimientosBD, EachWriteTouchesOnlyItsRows)
{
    struct Caso {
        const char* nombre;
        // Returns the count the write reports, or -1 for writes that report none.
        std::function<int(LibroMovimientosBD&)> escribir;
        int cambiadas;   // -1: the write gives no count
        QStringList dia, historia;
    };
    const QDate hoy(2026, 3, 9), antes(2026, 1, 2);
    const QStringList diaIntacto = {QStringLiteral("10010001|Recibo|5|General|0|NULL|2026-03-09"),
                                    QStringLiteral("10010002|Venta|-1|General|0|NULL|2026-03-09")};
    const QStringList historiaIntacta = {QStringLiteral("10010001|Compra|3|General|0|NULL|2026-01-02"),
                                         QStringLiteral("10010003|Faltante|1|Cierre|0|NULL|2026-03-09")};
    // The cases expect ConfirmarRecibo on the Venta row to change 0 rows, so it acts only on
    // Recibo rows. Legalizar fills Antecedente. CerrarGenerales turns history's General control
    // into Cierre. BorrarHistoriaAntesDe(hoy) drops the 2026-01-02 row but keeps the one dated
    // hoy. Passing the day to history appends the day rows after the history rows.
    const std::vector<Caso> casos = {
        {"confirma un movimiento", [](LibroMovimientosBD& m) { return LibroMovimientos::Confirmar(m.id(Tabla::Dia, QStringLiteral("10010002")), QStringLiteral("77")); },
         1, {diaIntacto[0], QStringLiteral("10010002|Venta|-1|77|1|NULL|2026-03-09")}, historiaIntacta},
        {"confirma un recibo abierto", [](LibroMovimientosBD& m) { return LibroMovimientos::ConfirmarRecibo(m.id(Tabla::Dia, QStringLiteral("10010001")), QStringLiteral("8")); },
         1, {QStringLiteral("10010001|Recibo|5|8|1|NULL|2026-03-09"), diaIntacto[1]}, historiaIntacta},
        {"no confirma como recibo lo que no lo es", [](LibroMovimientosBD& m) { return LibroMovimientos::ConfirmarRecibo(m.id(Tabla::Dia, QStringLiteral("10010002")), QStringLiteral("8")); },
         0, diaIntacto, historiaIntacta},
        {"legaliza un faltante", [](LibroMovimientosBD& m) { return LibroMovimientos::Legalizar(m.id(Tabla::Historia, QStringLiteral("10010003")), QStringLiteral("Acta 3")); },
         1, diaIntacto, {historiaIntacta[0], QStringLiteral("10010003|Faltante|1|Cierre|0|Acta 3|2026-03-09")}},
        {"borra uno del día", [](LibroMovimientosBD& m) { LibroMovimientos::Borrar(Tabla::Dia, m.id(Tabla::Dia, QStringLiteral("10010001"))); return -1; },
         -1, {diaIntacto[1]}, historiaIntacta},
        {"borra la historia de un código", [](LibroMovimientosBD&) { LibroMovimientos::BorrarHistoriaInsumo(QStringLiteral("10010001")); return -1; },
         -1, diaIntacto, {historiaIntacta[1]}},
        {"borra la historia vieja", [hoy](LibroMovimientosBD&) { LibroMovimientos::BorrarHistoriaAntesDe(hoy); return -1; },
         -1, diaIntacto, {historiaIntacta[1]}},
        {"cierra los inventarios generales", [](LibroMovimientosBD&) { LibroMovimientos::CerrarGenerales(); return -1; },
         -1, diaIntacto, {QStringLiteral("10010001|Compra|3|Cierre|0|NULL|2026-01-02"), historiaIntacta[1]}},
        {"pasa el día a la historia", [](LibroMovimientosBD&) { LibroMovimientos::PasarDiaAHistoria(); LibroMovimientos::VaciarDia(); return -1; },
         -1, {}, historiaIntacta + diaIntacto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both tables are emptied before each case, so a delete or move in one case cannot change
        // the next case's starting rows.
        Conn().comando(QStringLiteral("DELETE FROM movinvhoy"));
        Conn().comando(QStringLiteral("DELETE FROM movinv"));
        LibroMovimientos::Anotar(Tabla::Dia, {movimiento(QStringLiteral("10010001"), QStringLiteral("Recibo"), 5, hoy),
                                              movimiento(QStringLiteral("10010002"), QStringLiteral("Venta"), -1, hoy)});
        LibroMovimientos::Anotar(Tabla::Historia, {movimiento(QStringLiteral("10010001"), QStringLiteral("Compra"), 3, antes),
                                                   movimiento(QStringLiteral("10010003"), QStringLiteral("Faltante"), 1, hoy, QStringLiteral("Cierre"))});
        // Each case gets this fixture so its lambda can look up keys with id before writing.
        const int n = c.escribir(*this);
        // Only cases with a count are compared; for the others the -1 comes from the lambda, not
        // from the write.
        if (c.cambiadas >= 0) {
            EXPECT_EQ(n, c.cambiadas);
        }
        EXPECT_EQ(filas(Tabla::Dia), c.dia);
        EXPECT_EQ(filas(Tabla::Historia), c.historia);
    }
}

// A movement still without cost takes its supply's cost times its quantity, on the date named only.
TEST_P(LibroMovimientosBD, RowsWithoutCostTakeTheSupplysCostOnTheirDate)
{
    // The supply cost 4 is what an uncosted row is multiplied by. The row with quantity -3 on
    // 2026-03-09 is expected to become 12, a positive value. The row already costed at 9 keeps 9.
    // The row dated 2026-03-08 keeps 0.
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo) VALUES ('10010001', 'AÑEJO', 4)"));
    FilaMovimiento costeada = movimiento(QStringLiteral("10010001"), QStringLiteral("Compra"), 2, QDate(2026, 3, 9));
    costeada.COSTO = 9;
    LibroMovimientos::Anotar(Tabla::Dia, {movimiento(QStringLiteral("10010001"), QStringLiteral("Venta"), -3, QDate(2026, 3, 9)), costeada,
                                          movimiento(QStringLiteral("10010001"), QStringLiteral("Venta"), -1, QDate(2026, 3, 8))});
    LibroMovimientos::CostearSinCosto(Tabla::Dia, QDate(2026, 3, 9));
    QStringList costos;
    for (Recordset rs = Conn().Query(QStringLiteral("SELECT COSTO FROM movinvhoy ORDER BY ID")); !rs.Eof(); rs.MoveNext())
        costos << QString::number(rs.Doble(QStringLiteral("COSTO")));
    // QString::number prints whole values without decimals, so 12.0 compares as "12".
    EXPECT_EQ(costos, (QStringList{QStringLiteral("12"), QStringLiteral("9"), QStringLiteral("0")}));
}

// Runs every TEST_P of this fixture once for each parameter the macro supplies.
INSTANCIAR_MOTORES(LibroMovimientosBD);
