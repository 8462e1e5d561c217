/*
 * Tests three boards built from pending lines in COMANDAS, on each engine. TableroMesas lists
 * occupied tables with their totals and times, and colours those without recent orders.
 * TableroPendientes lists a waiter's pending lines by state and marks them delivered, and the
 * DespacharComandasSinValidacion setting changes both. ListasPedido lists open counter sales and
 * deliveries. The fixture's linea inserts one line and returns its id, so later steps can mark
 * that line.
 */
#include "AjustesPrueba.h"
#include "FixturePedido.h"
#include "order_screen/ListasPedido.h"
#include "order_screen/Tableros.h"

namespace {

class TablerosTest : public PruebaPedido {
protected:
    // minuto is written to IdProducto and is the minute that Leer measures from: Leer(720) on a
    // line at 690 gives 30. The stored quantity is -2 and the board reads it as 2.
    int linea(const char* mesa, const char* nick, const char* despCoc, const char* desp, int minuto, double valor = 5950,
              const char* hora = "12:00:00", const char* detalle2 = "")
    {
        return int(Conn().Insert(QStringLiteral(
            "INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Estado, Concepto, Nick, DespCoc, Desp, IdProducto, Hora, "
            "Detalle2, Tdc, Tdm) VALUES (?, 'CERVEZA', '13110003', -2, ?, 'Pendiente', 'Ventas', ?, ?, ?, ?, ?, ?, 0, 0)"),
                                 {QString::fromLatin1(mesa), valor, QString::fromLatin1(nick), QString::fromLatin1(despCoc),
                                  QString::fromLatin1(desp), minuto, QString::fromLatin1(hora), QString::fromLatin1(detalle2)}));
    }
};

TEST_P(TablerosTest, TheOccupiedTablesBoardColoursTablesWithoutOrders)
{
    struct Caso {
        int minutos;
        quint32 color;
    };
    // Below 30 minutes there is no colour, 30 to 59 give one colour, and 60 onward another.
    for (const Caso c : {Caso{29, 0}, Caso{30, 0x0080FFFF}, Caso{59, 0x0080FFFF}, Caso{60, 0x008080FF}, Caso{200, 0x008080FF}})
        EXPECT_EQ(TableroMesas::ColorSinPedido(c.minutos), c.color) << c.minutos;
    // Table 5 sums 5950 + 11900 = 17.850. At 10:35 its first line at 10:00 is 35 minutes old and
    // its last at 10:20 is 15, which is under 30, so no colour. Table 7's only line at 10:05 is 30
    // minutes old.
    linea("5", "LUIS", "Y", "X", 700, 5950, "10:00:00", "3");
    linea("5", "LUIS", "Y", "X", 700, 11900, "10:20:00", "personas");
    linea("7", "LUIS", "Y", "X", 700, 5950, "10:05:00");
    const QVector<TableroMesas::Fila> f = TableroMesas::Filas(QTime(10, 35));
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].Celdas, (QStringList{QStringLiteral("5"), QStringLiteral("17.850"), QStringLiteral("10:00:00"), QStringLiteral("35"),
                                        QStringLiteral("3"), QStringLiteral("10:20:00"), QStringLiteral("15")}));
    EXPECT_EQ(f[0].Color, 0u);
    EXPECT_EQ(f[1].Celdas.last(), QStringLiteral("30"));
    EXPECT_EQ(f[1].Color, 0x0080FFFFu);
    // The titles carry CRLF breaks inside the caption.
    EXPECT_EQ(TableroMesas::Titulos()[3], QStringLiteral("Tiempo\r\n En la \r\nMesa"));
}

TEST_P(TablerosTest, ThePendingBoardListsTheWaitersLinesByStateAndMarksThemDelivered)
{
    const int procesando = linea("5", "LUIS", "Y", "X", 700);
    const int preparado = linea("5", "LUIS", "S", "X", 690);
    linea("6", "LUIS", "Y", "S", 710);
    linea("6", "LUIS", "S", "S", 710);
    const int otro = linea("8", "ANA", "Y", "X", 650);
    linea("9", "LUIS", "Y", "X", 700, 0);

    TableroPendientes::Lista l = TableroPendientes::Leer(720);
    // Of the six lines, the line whose two flags are both "S" and the other waiter's line are left
    // out. Table 9's zero-value line is still listed and also reported as inconsistent.
    ASSERT_EQ(l.Filas.size(), 4);   // LUIS's lines, the prepared and delivered one left out
    EXPECT_EQ(l.Filas[0].Estado, QStringLiteral("Preparado"));   // most minutes first
    EXPECT_EQ(l.Filas[0].Minutos, 30);
    EXPECT_EQ(l.Filas[0].Cantidad, 2);
    EXPECT_EQ(l.Filas[0].Color, 0x0000FF00u);
    EXPECT_EQ(l.Inconsistentes, QStringList{QStringLiteral("9")});
    QStringList estados;
    for (const auto& f : l.Filas)
        estados << f.Estado;
    EXPECT_TRUE(estados.contains(QStringLiteral("En la Mesa")));

    // Another waiter's line is not his to mark; his own prepared line leaves the list.
    EXPECT_EQ(TableroPendientes::Marcar(otro, QStringLiteral("ANA")), QStringLiteral("no se puede afectar un producto de otro usuario"));
    EXPECT_EQ(TableroPendientes::Marcar(preparado, QStringLiteral("LUIS")), QString());
    EXPECT_EQ(TableroPendientes::Marcar(procesando, QStringLiteral("LUIS")), QString());
    l = TableroPendientes::Leer(720);
    ASSERT_EQ(l.Filas.size(), 3);
    int enLaMesa = 0;
    for (const auto& f : l.Filas)
        enLaMesa += f.Estado == QLatin1String("En la Mesa");
    EXPECT_EQ(enLaMesa, 2);

    // Without validation every line is listed and any waiter marks any line.
    FijarAjuste([&](Ajustes& a) { a.comandas.DespacharComandasSinValidacion = true; });
    EXPECT_EQ(TableroPendientes::Leer(720).Filas.size(), 4);
    EXPECT_EQ(TableroPendientes::Marcar(otro, QStringLiteral("ANA")), QString());
    EXPECT_EQ(TableroPendientes::Leer(720).Filas.size(), 3);
}

TEST_P(TablerosTest, CounterSalesAndDeliveriesPendingListsThem)
{
    // Both lists are empty with no lines stored.
    EXPECT_TRUE(ListasPedido::Mostradores().isEmpty());
    EXPECT_TRUE(ListasPedido::Domicilios().isEmpty());
    linea("1012", "LUIS", "Y", "X", 700, 5950, "09:15:00");
    linea("1003", "LUIS", "Y", "X", 700, 5950, "11:00:00");
    linea("2001", "LUIS", "Y", "X", 700);
    linea("2002", "LUIS", "Y", "X", 700);
    // A dispatched delivery stays listed and reports Despachado. Counter ids show their own
    // number, so 1003 shows as "3".
    dao.MarcarDespachadoMesa(QStringLiteral("2002"));
    const auto m = ListasPedido::Mostradores();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].Numero, QStringLiteral("3"));
    EXPECT_EQ(m[1].Hora, QStringLiteral("09:15:00"));
    const auto d = ListasPedido::Domicilios();
    ASSERT_EQ(d.size(), 2);
    EXPECT_FALSE(d[0].Despachado());
    EXPECT_EQ(d[1].Texto, QStringLiteral("Domicilio 2"));
    EXPECT_TRUE(d[1].Despachado());
}

INSTANCIAR_MOTORES(TablerosTest);

} // namespace
