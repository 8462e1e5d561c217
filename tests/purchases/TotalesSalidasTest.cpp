// The open day's outflow totals and lists the cash figures and the invoice window read.
#include "purchases/FixtureCompras.h"
#include "orders/DAO_SalidasFactura.h"
#include "purchases/DAO_ComanCyG.h"

namespace {

// Fixture over the purchases test base: each test fills COMANCYG through fila and reads the totals
// back through the two DAOs.
class TotalesSalidas : public PruebaCompras {
protected:
    void fila(const QString& concepto, const QString& nombre, double valor, const QString& hora, const QString& especie = QStringLiteral("Efectivo"),
              const QString& factura = QStringLiteral("0"))
    {
        // Every row goes in as table 87, quantity 2, the working date, waiter ANA and state
        // Cancelado. The values bind in placeholder order (name, value, date, time, means,
        // invoice, concept), so cantidadCompra later finds 2 for a product inserted once.
        Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, "
                                      "IdFactura, Concepto, CodigoAB) VALUES ('87', ?, 2, ?, ?, ?, 'ANA', ?, 'Cancelado', ?, ?, '0')"),
                       {nombre, valor, FechaTrabajoTexto(), hora, especie, factura, concepto});
    }
    // Reads the outflow totals and lists that each test checks.
    DAO_ComanCyG dao;
    DAO_SalidasFactura factura;   // the settlement rows of sales invoices
};

// Five transfers, each with a signed value; over the whole day they sum to -300 + 100 + 40 + 7 +
// 1000 = 847.
TEST_P(TotalesSalidas, TimeFiltersFollowTheBusinessDay)
{
    fila(QStringLiteral("Traslado Efectivo"), QStringLiteral("ENTREGAR EFECTIVO"), -300, QStringLiteral("00:00:30"));
    fila(QStringLiteral("Traslado Efectivo"), QStringLiteral("RECIBIR EFECTIVO"), 100, QStringLiteral("18:01:00"));
    fila(QStringLiteral("Traslado Efectivo"), QStringLiteral("RECIBIR EFECTIVO"), 40, QStringLiteral("18:00:30"));
    fila(QStringLiteral("Traslado Efectivo"), QStringLiteral("RECIBIR EFECTIVO"), 7, QStringLiteral("01:30:00"));
    fila(QStringLiteral("Traslado Efectivo"), QStringLiteral("RECIBIR EFECTIVO"), 1000, QStringLiteral("09:00:00"));
    struct Caso {
        const char* hora;
        double total;
    };
    // After 18:00 the rows past midnight are still ahead; "00:00:00" and "" keep the whole day.
    const Caso casos[] = {{"", 847}, {"00:00:00", 847}, {"18:00:00", 100 + 7 - 300}, {"01:00:00", 7}, {"02:00:00", 0}, {"08:59:00", 847}};
    // With "18:00:00" the expected -193 is the 100 at 18:01, the 7 at 01:30 and the -300 at
    // 00:00:30, leaving out the 40 at 18:00:30 and the 1000 at 09:00. "01:00:00" keeps only the 7,
    // "02:00:00" finds nothing and "08:59:00" gives the full 847. The time is streamed so that a
    // failure names its filter.
    for (const Caso& c : casos)
        EXPECT_EQ(dao.totalTraslados(QString::fromLatin1(c.hora)), Dinero::DeValor(c.total)) << c.hora;
}

// Purchases in three means, plus sales discounts and supplier payments, each read back through a
// different total.
TEST_P(TotalesSalidas, PurchaseTotalsByMeansAndWithholdings)
{
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("CARNE"), 1000, QStringLiteral("10:00:00"), QStringLiteral("Efectivo"), QStringLiteral("A1"));
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("RETENCION FUENTE"), -25, QStringLiteral("10:00:00"), QStringLiteral("Efectivo"),
         QStringLiteral("A1"));
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("PAPEL"), 400, QStringLiteral("11:00:00"), QStringLiteral("Tarjeta"));
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("HIELO"), 300, QStringLiteral("11:00:00"), QStringLiteral("Crédito"));
    // A discount booked under the purchases is no purchase.
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("Descuentos en Ventas"), 90, QStringLiteral("11:00:00"));
    fila(QStringLiteral("Descuentos en Ventas"), QStringLiteral("Descuentos en Ventas"), 500, QStringLiteral("12:00:00"), QStringLiteral("Tarjeta"),
         QStringLiteral("31"));
    fila(QStringLiteral("Descuentos en Ventas"), QStringLiteral("Descuentos en Ventas"), 60, QStringLiteral("12:00:00"), QStringLiteral("Efectivo"));
    fila(QStringLiteral("Pago Proveedores"), QStringLiteral("Pago Proveedores"), -800, QStringLiteral("19:00:00"));
    fila(QStringLiteral("Pago Proveedores"), QStringLiteral("Cuenta Por Cobrar"), 200, QStringLiteral("09:00:00"), QStringLiteral("Tarjeta"));

    // totalCyG counts the withholding by its size, 25, and includes the 90 discount booked under
    // purchases: 1000 + 25 + 400 + 300 + 90 = 1815.
    EXPECT_EQ(dao.totalCyG(QString()), Dinero::DePesos(1000 + 25 + 400 + 300 + 90));
    // Cash rows alone, with the withholding taken off: 1000 - 25 + 90 = 1065. The card and credit
    // rows and the other concepts stay out.
    EXPECT_EQ(dao.totalEfectivo(QString()), Dinero::DePesos(1000 - 25 + 90));
    EXPECT_EQ(dao.totalTarjeta(QString()), Dinero::DePesos(400));
    // Grouped by means, the purchases leave out the 90 discount, so cash is 1000 - 25 = 975.
    const TotalesMedioPago compras = dao.totalComprasGastos();
    EXPECT_EQ(compras.Efectivo, Dinero::DePesos(975));
    EXPECT_EQ(compras.Tarjeta, Dinero::DePesos(400));
    EXPECT_EQ(compras.Credito, Dinero::DePesos(300));
    // Sales discounts count only the 500 card row tied to invoice 31. The 60 cash row carries the
    // default invoice "0".
    const TotalesMedioPago descuentos = dao.totalDescuentosVentas();
    EXPECT_EQ(descuentos.Tarjeta, Dinero::DePesos(500));
    EXPECT_EQ(descuentos.Efectivo, Dinero::DePesos(0));   // the one of no invoice is left out
    // Supplier payments keep their sign, so cash is -800. The 200 card row counts because its
    // concept is Pago Proveedores, even though its name is Cuenta Por Cobrar.
    const TotalesMedioPago pagos = dao.totalPagoProveedores(QString());
    EXPECT_EQ(pagos.Efectivo, Dinero::DePesos(-800));
    EXPECT_EQ(pagos.Tarjeta, Dinero::DePesos(200));
    // From 18:00 on, the card row booked at 09:00 falls outside the window.
    EXPECT_EQ(dao.totalPagoProveedores(QStringLiteral("18:00:00")).Tarjeta, Dinero::DePesos(0));
    EXPECT_DOUBLE_EQ(dao.cantidadCompra(QStringLiteral("CARNE")), 2);
    EXPECT_DOUBLE_EQ(dao.cantidadCompra(QStringLiteral("NADA")), 0);
    // None of these reads showed the user a message.
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

TEST_P(TotalesSalidas, SettlementLookupsReadOnlyTheSettlementsRows)
{
    // A supplier's withholding line whose invoice number equals a sales invoice's is no
    // withholding of that sale.
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("Retencion Fuente"), -900, QStringLiteral("10:00:00"), QStringLiteral("Efectivo"),
         QStringLiteral("41"));
    // A purchase withholding filed under invoice "41" leaves sale invoice 41 with a zero
    // withholding.
    EXPECT_EQ(factura.getRteFteFactura(41), Dinero());
    fila(QStringLiteral("Descuentos en Ventas"), QStringLiteral("Retencion Fuente"), 350, QStringLiteral("10:00:00"), QStringLiteral("Efectivo"),
         QStringLiteral("41"));
    // Only the row under the Descuentos en Ventas concept counts. Its name makes it a withholding
    // rather than a discount, so the discount stays zero.
    EXPECT_EQ(factura.getRteFteFactura(41), Dinero::DePesos(350));
    EXPECT_EQ(factura.getDescuentoFactura(41), Dinero());
}

TEST_P(TotalesSalidas, ListsKeepTheirBlankPositions)
{
    // With no rows the list still holds one blank entry, with code "0" and quantity 0.
    QVector<RegistroComanCyG> l = dao.getListaComprasGastos(QString());
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].CodigoAB, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(l[0].Cantidad, 0);
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("AZUCAR"), 100, QStringLiteral("10:00:00"));
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("SAL"), 50, QStringLiteral("19:00:00"));
    l = dao.getListaComprasGastos(QString());
    // The blank entry stays first and the items follow latest time first: SAL at 19:00, then
    // AZUCAR at 10:00.
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].NombreProducto.isEmpty());
    EXPECT_EQ(l[1].NombreProducto, QStringLiteral("SAL"));
    EXPECT_EQ(l[2].NombreProducto, QStringLiteral("AZUCAR"));
    // From 18:00 on, only the blank entry and SAL remain.
    EXPECT_EQ(dao.getListaComprasGastos(QStringLiteral("18:00:00")).size(), 2);

    // An invoice with no lines but a withholding: a blank entry, then the withholding.
    fila(QStringLiteral("Compras y Gastos"), QStringLiteral("RETENCION FUENTE"), -250, QStringLiteral("10:00:00"), QStringLiteral("Efectivo"),
         QStringLiteral("B7"));
    // The detail is looked up by invoice and supplier, so the row needs Tercero 60 to be found.
    Conn().comando(QStringLiteral("UPDATE COMANCYG SET Tercero = '60' WHERE IdFactura = 'B7'"));
    const QVector<RegistroComanCyG> d = dao.getDetalleFacturaCompra(QStringLiteral("B7"), 60);
    ASSERT_EQ(d.size(), 2);
    EXPECT_TRUE(d[0].NombreProducto.isEmpty());
    EXPECT_EQ(d[1].NombreProducto, QStringLiteral("RETENCION FUENTE"));
    // The withholding stored as -250 comes back as 250.
    EXPECT_EQ(d[1].Valor, Dinero::DePesos(250));
    EXPECT_EQ(dao.IdfacturaLocal(), QStringLiteral("20240309"));
}

// Runs every TEST_P above once for each parameter the macro supplies.
INSTANCIAR_MOTORES(TotalesSalidas);

} // namespace
