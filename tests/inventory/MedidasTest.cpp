// A quantity typed in any unit the conversion table knows is booked once in the supply's own
// unit, with what was typed kept beside it for the papers; a unit no rule reaches is refused.
#include "inventory/FixtureInventario.h"
#include "data/ErrorBD.h"
#include "inventory/DAO_Conversion.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "parties/RegistroTercero.h"

#include <cmath>

namespace {

// Fixture for unit conversion: each case runs against two supplies kept in different units and one
// pack rule, so a test can reach grams, units or neither.
class Medidas : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // CARNE is kept in Gramos, so a quantity typed in KILO or LIBRA must become grams before
        // it is booked; the refused cases rely on no rule leading from LITRO to grams.
        Supply(QStringLiteral("15110001"), QStringLiteral("CARNE"), 1, 20, 1, QStringLiteral("Gramos"));
        // GASEOSA is kept in UNIDAD, which no weight reaches; only the PACA rule registered next
        // leads to it, so KILO on this code is refused.
        Supply(QStringLiteral("15110002"), QStringLiteral("GASEOSA"), 1, 1500, 1, QStringLiteral("UNIDAD"));
        // One PACA reads as 24 UNIDAD; the ASSERT stops the test before any case runs if the rule
        // cannot be stored.
        ASSERT_TRUE(DAO_Conversion().registrar_conversion(QStringLiteral("PACA"), 24, QStringLiteral("UNIDAD")));
    }
    // Builds a confirmed line for document number 7 of third party 800300, the pair the document
    // test reads back; the code defaults to CARNE's.
    RegistroMovimiento linea(const QString& concepto, double cantidad, const QString& unidad, const QString& codigo = QStringLiteral("15110001"))
    {
        RegistroMovimiento m;
        m.Codigo = codigo;
        m.Nombre = QStringLiteral("CARNE");
        m.Concepto = concepto;
        m.Cantidad = cantidad;
        m.Unidad = unidad;
        m.IdTercero = QStringLiteral("800300");
        m.NumeroRR = QStringLiteral("7");
        m.Confirmado = true;
        return m;
    }
};

TEST_P(Medidas, FactorsBetweenUnitsDirectInverseAndThroughACommonMeasure)
{
    const struct {
        const char* unidad;
        const char* medida;
        std::optional<double> factor;
    } casos[] = {
        {"KILO", "GRAMOS", 1000},   {"kilo", "Gramos", 1000},  {"GRAMOS", "KILO", 0.001}, {"KILO", "LIBRA", 2},
        {"LIBRA", "KILO", 0.5},     {"LITRO", "CC", 1000},      {"Gramos", "GRAMOS", 1},   {"PACA", "UNIDAD", 24},
        {"LITRO", "GRAMOS", std::nullopt}, {"UNIDAD", "GRAMOS", std::nullopt}, {"BULTO", "KILO", std::nullopt},
    };
    for (const auto& c : casos) {
        // Names the unit pair in any failure, since all eleven cases share one loop.
        SCOPED_TRACE(std::string(c.unidad) + " -> " + c.medida);
        const std::optional<double> f = DAO_Conversion::Factor(QString::fromLatin1(c.unidad), QString::fromLatin1(c.medida));
        // Presence is checked first and a mismatch stops the case, so a missing factor is never
        // dereferenced; the cases show that letter case is ignored (kilo to Gramos is 1000), a
        // pair read backwards gives the reciprocal (GRAMOS to KILO 0.001, LIBRA to KILO 0.5) and a
        // unit to itself gives 1.
        ASSERT_EQ(f.has_value(), c.factor.has_value());
        if (f) {
            EXPECT_DOUBLE_EQ(*f, *c.factor);
        }
    }
}

TEST_P(Medidas, AQuantityTurnsIntoTheSuppliesUnitOrIsRefused)
{
    const struct {
        const char* codigo;
        const char* unidad;
        double cantidad, esperada;
        bool rehusada;
    } casos[] = {
        {"15110001", "KILO", 2, 2000, false},
        {"15110001", "LIBRA", 3, 1500, false},
        {"15110001", "GRAMOS", 250, 250, false},
        {"15110001", "", 250, 250, false},         // the supply's own unit
        {"15110001", "Unidad", 250, 250, false},   // as the movements of old carried it
        {"15110002", "PACA", 2, 48, false},
        {"0", "KILO", 2, 2, false},                // no supply: as typed
        {"15110001", "LITRO", 2, 0, true},
        {"15110002", "KILO", 2, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.unidad);
        // A refused case must throw ErrorBD; reaching ADD_FAILURE means the quantity was taken,
        // and continue skips the value checks, which would have nothing to read.
        if (c.rehusada) {
            try {
                DAO_Conversion::AlInsumo(QString::fromLatin1(c.codigo), QString::fromLatin1(c.unidad), c.cantidad);
                ADD_FAILURE() << "taken";
            } catch (const ErrorBD& e) {
                // Only the start of the message is fixed, the words and the typed unit; the target
                // unit and the rest are left free.
                EXPECT_TRUE(e.Descripcion().startsWith(QStringLiteral("No hay conversión de %1 a ").arg(QString::fromLatin1(c.unidad))))
                    << e.Descripcion().toStdString();
            }
            continue;
        }
        // Worked cases: 2 KILO on CARNE gives 2000 grams, 3 LIBRA gives 1500 because a LIBRA is
        // half a KILO, 2 PACA on GASEOSA gives 48, and an empty unit, the old text Unidad, or code
        // 0 with no supply keep the typed number.
        const auto q = DAO_Conversion::AlInsumo(QString::fromLatin1(c.codigo), QString::fromLatin1(c.unidad), c.cantidad);
        EXPECT_DOUBLE_EQ(q.cantidad, c.esperada);
        // In every accepted case registrada is the number as typed and unidad the unit as typed,
        // empty included, whatever cantidad became.
        EXPECT_DOUBLE_EQ(q.registrada, c.cantidad);
        EXPECT_EQ(q.unidad, QString::fromLatin1(c.unidad));
    }
}

// Receipts and remissions in KILO move grams; their papers read the kilos typed; the unit cost a
// receipt sets is per gram.
TEST_P(Medidas, DocumentsInAnyUnitMoveTheSuppliesUnitAndPrintWhatWasTyped)
{
    DAO_MovInv mov;
    // 2 KILO at a line total of 50000 books 2000 grams, so the supply's unit cost becomes 50000 /
    // 2000 = 25 per gram.
    RegistroMovimiento recibo = linea(QStringLiteral("Recibo"), 2, QStringLiteral("KILO"));
    recibo.Costo = 50000;
    ASSERT_TRUE(mov.RegistrarDocumento(recibo, QString()));
    // One LIBRA on a remission leaves as 500 grams; a remission is stored negative, so the code's
    // day sum is 2000 − 500.
    RegistroMovimiento remision = linea(QStringLiteral("Remision"), 1, QStringLiteral("LIBRA"));
    // A different document number keeps the remission off the paper for document 7, which then
    // holds the receipt alone.
    remision.NumeroRR = QStringLiteral("8");
    ASSERT_TRUE(mov.RegistrarDocumento(remision, QString()));
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT SUM(Cantidad) FROM movinvhoy WHERE Codigo = '15110001'")).toDouble(), 2000 - 500);
    EXPECT_DOUBLE_EQ(DAO_Inventar().getInsumo(QStringLiteral("15110001")).Costo, 25);
    RegistroTercero t;
    t.IdDocumento = QStringLiteral("800300");
    // Reading document 7 back shows the typed 2 KILO, not the 2000 grams booked.
    const QVector<RegistroMovimiento> papel = mov.getDocumento(QStringLiteral("7"), true, t, true);
    ASSERT_EQ(papel.size(), 1);
    EXPECT_DOUBLE_EQ(papel.first().Cantidad, 2);
    EXPECT_EQ(papel.first().Unidad, QStringLiteral("KILO"));
    // A unit no rule turns into grams is refused, with nothing written.
    const int filas = Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy"));
    // LITRO has no rule to grams, so the document is refused, the person is told the unit, target
    // and supply, and the count taken beforehand is unchanged.
    EXPECT_FALSE(mov.RegistrarDocumento(linea(QStringLiteral("Recibo"), 2, QStringLiteral("LITRO")), QString()));
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("No hay conversión de LITRO a Gramos para CARNE"))) << persona.Ultimo().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), filas);
    // A manual movement in packs, and the close's consumption without a unit.
    RegistroMovimiento paca = linea(QStringLiteral("Traslado"), 3, QStringLiteral("PACA"), QStringLiteral("15110002"));
    // 3 PACA on GASEOSA books 3 × 24 = 72 units.
    ASSERT_TRUE(mov.RegistrarMovimiento(paca, 0));
    // A close-style line with no unit is already in the supply's unit and books −5 as given,
    // leaving 72 − 5.
    mov.RegistrarMovimientos({{linea(QStringLiteral("Producto Preparado para la Venta"), -5, QString(), QStringLiteral("15110002")), 4}});
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT SUM(Cantidad) FROM movinvhoy WHERE Codigo = '15110002'")).toDouble(), 72 - 5);
    // The PACA row keeps the typed 3 in CantidadRegistro beside the 72 it booked.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT CantidadRegistro FROM movinvhoy WHERE Unidad = 'PACA'")).toDouble(), 3);
}

// Rows stored before quantities were turned: the typed quantity in the supply's unit, wherever a
// rule reaches it; rows in the supply's unit or in a unit with no rule stay.
TEST_P(Medidas, RowsOfOldAreTurnedWhereARuleReachesThem)
{
    // Rows written straight into movinv hold the typed number in both Cantidad and
    // CantidadRegistro, as rows stored before conversion did.
    for (const auto& [unidad, cantidad] : {std::pair{"KILO", 2.0}, std::pair{"Gramos", 300.0}, std::pair{"Unidad", 7.0}, std::pair{"LIBRA", 1.0}})
        Conn().comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, CantidadRegistro, Unidad) "
                                      "VALUES ('15110001', 'CARNE', 'Recibo', ?, ?, ?, ?)"),
                       {Dia(-2), cantidad, cantidad, QString::fromLatin1(unidad)});
    // The descriptor names the table and its code, unit, typed-quantity and booked-quantity
    // columns; its sixth part is left empty.
    const auto hechos = DAO_Conversion::ConvertirGuardadas(Conn(), {QStringLiteral("movinv"), QStringLiteral("Codigo"), QStringLiteral("Unidad"),
                                                                    QStringLiteral("CantidadRegistro"), QStringLiteral("Cantidad"), QString()});
    // Only the KILO and LIBRA rows are turned; the Gramos and Unidad rows stay, so two changes
    // come back.
    EXPECT_EQ(hechos.size(), 2);
    QStringList filas;
    for (Recordset rs = Conn().Query(QStringLiteral("SELECT Unidad, Cantidad, CantidadRegistro FROM movinv ORDER BY ID")); !rs.Eof(); rs.MoveNext())
        filas << QStringLiteral("%1 %2 %3").arg(rs.Texto(0)).arg(rs.Doble(1)).arg(rs.Doble(2));
    // Booked quantities become 2 × 1000 = 2000 and 1 × 500 = 500 grams, while CantidadRegistro
    // keeps 2 and 1.
    EXPECT_EQ(filas, (QStringList{"KILO 2000 2", "Gramos 300 300", "Unidad 7 7", "LIBRA 500 1"}));
}

// The TEST_P cases above run only through an instantiation such as this one.
INSTANCIAR_MOTORES(Medidas);

} // namespace
