#include "inventory/FixtureInventario.h"
#include "inventory/SaldosFecha.h"

namespace saldos_fecha_test {

// Inventory 1: ACEITE counted 12, then sold 2 and bought 5, counted again on the chosen date;
// AZUCAR never counted; SAL counted later than the date. Inventory 2 holds VINO.
class SaldosPasados : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        Supply(QStringLiteral("15110001"), QStringLiteral("ACEITE"), 1, 0, 1, QStringLiteral("LITRO"));
        Supply(QStringLiteral("15110002"), QStringLiteral("AZUCAR"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110003"), QStringLiteral("SAL"), 1, 0, 1, QStringLiteral("KILO"));
        Supply(QStringLiteral("15110004"), QStringLiteral("VINO"), 1, 0, 2, QStringLiteral("BOTELLA"));
        const QString aceite = QStringLiteral("15110001"), azucar = QStringLiteral("15110002");
        Historia(aceite, QStringLiteral("Registro Inventario"), 7, Dia(-20));
        Historia(aceite, QStringLiteral("Compra"), 1, Dia(-15), 9000);
        Historia(aceite, QStringLiteral("Registro Inventario"), 12, Dia(-10));
        Historia(aceite, QStringLiteral("Faltante"), 3, Dia(-10));
        Historia(aceite, QStringLiteral("Producto Vendido"), -2, Dia(-8));
        Historia(aceite, QStringLiteral("Compra"), 5, Dia(-7), 10000);
        Historia(aceite, QStringLiteral("Registro Inventario"), 30, Dia(-5));
        Historia(aceite, QStringLiteral("Inventario Enviado POS"), -1, Dia(-5));
        Historia(aceite, QStringLiteral("Producto Vendido"), -100, Dia(-1));
        Historia(azucar, QStringLiteral("Compra de contado"), -4, Dia(-9), 500);
        Historia(azucar, QStringLiteral("Producto Vendido"), 3, Dia(-6));
        Historia(QStringLiteral("15110003"), QStringLiteral("Registro Inventario"), 9, Dia(-2));
        Historia(QStringLiteral("15110004"), QStringLiteral("Compra"), 6, Dia(-9), 40000);
    }
};

TEST_P(SaldosPasados, BalancesRebuiltFromTheHistory)
{
    SaldosFecha s;
    QVector<int> avance;
    s.Cargar(1, Dia(-5), [&](int hecho, int) { avance << hecho; });
    EXPECT_EQ(avance.last(), 3);
    ASSERT_EQ(s.Filas().size(), 3);
    const QString fecha10 = Dia(-10).toString(QStringLiteral("dd/MM/yyyy"));
    const struct {
        int fila;
        QStringList celdas;
    } casos[] = {
        // the count on the date is not the base; what moved on the date is in
        {0, {fecha10, "ACEITE", "12,00", "-1,00", "5,00", "-2,00", "14,00", "$10.000", "LITRO", "1"}},
        // never counted: every movement up to the date, purchases and sales by their class
        {1, {"01/01/2001", "AZUCAR", "0,00", "0,0000", "4,00", "-3,00", "1,00", "$0", "KILO", "1"}},
        // counted only after the date
        {2, {"01/01/2001", "SAL", "0,00", "0,0000", "0,0000", "0,0000", "0,0000", "$0", "KILO", "1"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SaldosFecha::Celdas(s.Filas().at(c.fila)), c.celdas) << c.fila;

    // A future date: the base is the last count before it and every later movement is in.
    s.Cargar(1, Dia(30));
    EXPECT_DOUBLE_EQ(s.Filas().at(0).Saldo(), 30 - 100);   // the transfer on the count's own day is before it
    EXPECT_EQ(SaldosFecha::Titulos(Dia(-5)).at(6), QStringLiteral("Saldo al cierre ") + Dia(-5).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(SaldosFecha::NombreArchivo(QStringLiteral("COCINA"), QDate(2024, 3, 9)), QStringLiteral("Saldos de COCINA Fecha 09-03-2024"));

    s.Cargar(7, Dia(-5));
    EXPECT_TRUE(s.Filas().isEmpty());
}

// A day with two counts or two purchases of a supply: the one written last holds.
TEST_P(SaldosPasados, TheLastWrittenOfADayHolds)
{
    Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 13, Dia(-10));
    Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 2, Dia(-7), 11000);
    SaldosFecha s;
    s.Cargar(1, Dia(-5));
    ASSERT_FALSE(s.Filas().isEmpty());
    EXPECT_EQ(SaldosFecha::Celdas(s.Filas().at(0)),
              (QStringList{Dia(-10).toString(QStringLiteral("dd/MM/yyyy")), "ACEITE", "13,00", "-1,00", "7,00", "-2,00", "17,00", "$11.000",
                           "LITRO", "1"}));
}

TEST(ClaseSaldoFecha, ConceptsFallInTheirClass)
{
    using C = SaldosFecha::Clase;
    const std::pair<const char*, C> casos[] = {
        {"Producto Vendido", C::Ventas}, {"Producto Preparado para la Venta", C::Ventas}, {"Compra", C::Compras},
        {"Compras y Gastos", C::Compras}, {"recompra", C::Compras}, {"Registro Inventario", C::Conteo},
        {"Abierto", C::Traslados}, {"Recibo", C::Traslados},
    };
    for (const auto& [concepto, clase] : casos)
        EXPECT_EQ(SaldosFecha::ClaseDe(QString::fromUtf8(concepto)), clase) << concepto;
}

INSTANCIAR_MOTORES(SaldosPasados);

} // namespace saldos_fecha_test
