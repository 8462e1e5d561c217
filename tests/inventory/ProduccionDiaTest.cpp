/*
 * Checks how ProduccionDia stores a day's production in PRODUCCION and reads back what is still
 * open. Registrar takes rows of code, name, quantity text, unit and unit-cost text. It stores all
 * of them or none, and tells the person either Registro completo or the names of the rows to
 * revise. ProduccionAbierta sums the open rows per item. The fixture adds two Producto en Proceso
 * supplies, and its helpers build rows for them with comma decimals such as 2,5.
 */
#include "inventory/FixtureInventario.h"
#include "data/Runtime.h"
#include "inventory/ProduccionDia.h"

namespace produccion_dia_test {

// Two sub-recipes made in the house: a sauce and a dough, counted in units.
class Produccion : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Supply(QStringLiteral("16110001"), QStringLiteral("SALSA DE LA CASA"), 1, 1500, 0, QStringLiteral("UNIDAD"), QString(),
               QStringLiteral("Producto en Proceso"));
        Supply(QStringLiteral("16110002"), QStringLiteral("MASA PIZZA"), 1, 800, 0, QStringLiteral("Unidad"), QString(),
               QStringLiteral("Producto en Proceso"));
    }
    using F = ProduccionDia::Fila;
    F salsa(const QString& q, const QString& costo = QStringLiteral("1500"))
    {
        return F{QStringLiteral("16110001"), QStringLiteral("SALSA DE LA CASA"), q, QStringLiteral("UNIDAD"), costo};
    }
    F masa(const QString& q) { return F{QStringLiteral("16110002"), QStringLiteral("MASA PIZZA"), q, QStringLiteral("Unidad"), QStringLiteral("800")}; }
    int corridas() { return Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCCION")); }
};

TEST_P(Produccion, RowsAreStoredTogetherOrNamed)
{
    const F vacia{};
    const struct {
        const char* nombre;
        QVector<F> filas;
        int corridas;
        QString mensaje;
    } casos[] = {
        {"nada con codigo", {vacia}, 0, QStringLiteral("Registro completo")},
        {"el mismo insumo dos veces y la fila vacia", {salsa(QStringLiteral("2,5")), masa(QStringLiteral("4")), salsa(QStringLiteral("1")), vacia},
         3, QStringLiteral("Registro completo")},
        {"cantidades y costos que no son numeros",
         {salsa(QStringLiteral("2")), masa(QStringLiteral("")), salsa(QStringLiteral("dos")), masa(QStringLiteral("-1")),
          salsa(QStringLiteral("1"), QStringLiteral("x")), salsa(QStringLiteral("1"), QStringLiteral("-1500"))},
         0,
         QStringLiteral("No se registró ninguna producción. Revise la cantidad y el costo de:\n"
                        "MASA PIZZA\nSALSA DE LA CASA\nMASA PIZZA\nSALSA DE LA CASA\nSALSA DE LA CASA")},
        {"una cantidad de cero se registra", {masa(QStringLiteral("0"))}, 1, QStringLiteral("Registro completo")},
        {"un codigo que no es insumo deshace las filas anteriores",
         {salsa(QStringLiteral("2")), F{QStringLiteral("16119999"), QStringLiteral("FANTASMA"), QStringLiteral("1"), {}, QStringLiteral("0")}},
         0, QStringLiteral("No se registró ninguna producción. Revise la cantidad y el costo de:\nFANTASMA")},
    };
    // A row with no code is skipped, the same supply twice gives two runs, and a zero quantity is
    // stored; an empty, non-numeric or negative quantity or cost, or a code that is no supply,
    // stores nothing from the whole set, and each bad row's name is listed in order.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Cleared for each case, so the count belongs to that case alone.
        Conn().comando(QStringLiteral("DELETE FROM PRODUCCION"));
        // Registrar returns true whenever the complete message is expected, including the
        // empty-row case that stores nothing.
        EXPECT_EQ(ProduccionDia::Registrar(c.filas), c.corridas > 0 || c.mensaje == QStringLiteral("Registro completo"));
        EXPECT_EQ(corridas(), c.corridas);
        EXPECT_EQ(persona.Ultimo(), c.mensaje);
    }
    // The last good set as stored: unit cost × quantity, open, on the working date.
    Conn().comando(QStringLiteral("DELETE FROM PRODUCCION"));
    // 2,5 at a unit cost of 1500 is stored as 2.5 with a total of 2.5 × 1500 = 3750.
    ASSERT_TRUE(ProduccionDia::Registrar({salsa(QStringLiteral("2,5"))}));
    Recordset rs = Conn().Query(QStringLiteral("SELECT IdProducto, Cantidad, Costo, Estado, Concepto, Lote, Fecha FROM PRODUCCION"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Cantidad")), 2.5);
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Costo")), 3750);
    EXPECT_EQ(rs.Texto(QStringLiteral("Estado")), QStringLiteral("Abierto"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Lote")), QStringLiteral("No definido"));
    EXPECT_EQ(FechaDeValor(rs.Field(QStringLiteral("Fecha"))), FechaTrabajo());
}

TEST_P(Produccion, OpenProductionPerItemOrOneEmptyRow)
{
    // With nothing open the list still holds one row, with an empty code and 0,00.
    auto abierta = ProduccionDia::ProduccionAbierta();
    ASSERT_EQ(abierta.size(), 1);
    EXPECT_TRUE(abierta.first().Codigo.isEmpty());
    EXPECT_EQ(abierta.first().Cantidad, QStringLiteral("0,00"));

    // 2 and 1,5 of the sauce sum to one line of 3,50, shown with a comma and two decimals; the
    // dough's unit is kept as Unidad.
    ASSERT_TRUE(ProduccionDia::Registrar({salsa(QStringLiteral("2")), salsa(QStringLiteral("1,5")), masa(QStringLiteral("4"))}));
    abierta = ProduccionDia::ProduccionAbierta();
    ASSERT_EQ(abierta.size(), 2);
    EXPECT_EQ(abierta.at(0).Nombre, QStringLiteral("SALSA DE LA CASA"));
    EXPECT_EQ(abierta.at(0).Cantidad, QStringLiteral("3,50"));
    EXPECT_EQ(abierta.at(1).Medida, QStringLiteral("Unidad"));
}

INSTANCIAR_MOTORES(Produccion);

} // namespace produccion_dia_test
