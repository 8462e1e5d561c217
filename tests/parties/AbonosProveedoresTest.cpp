/*
 * Tests AbonosProveedores, which books part-payments against one supplier invoice. The fixture
 * makes one supplier with a single purchase of -1,000,000 on invoice F-88 and empties
 * COMUNICACIONES, so the queue counts start from nothing. The calls must come in order:
 * ElegirProveedor, then ElegirFactura, then RegistrarAbono. Without both choices, RegistrarAbono
 * refuses with a prompt. After each payment the tests check the balance, the entry states, the
 * cash row and the queued rows.
 */
#include "FixtureTerceros.h"
#include "parties/AbonosProveedores.h"

namespace {

class Abonos : public PruebaTerceros {
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        acme = tercero(QStringLiteral("Distribuidora Acme"), QStringLiteral("900123456-1"), false, true);
        // A purchase is stored as a negative value, so the balance owed starts at -1,000,000.
        compra = entrada(acme, -1000000, QStringLiteral("Compras y Gastos"), QStringLiteral("F-88"), QStringLiteral("2024-03-01"));
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    }
    int acme = 0;
    qlonglong compra = 0;
};

TEST_P(Abonos, ASupplierInvoiceIsPaidInInstalmentsToZero)
{
    AbonosProveedores a;
    ASSERT_TRUE(a.ElegirProveedor(QString::number(acme)));
    EXPECT_EQ(a.Nota(), QStringLiteral("Proveedor DISTRIBUIDORA ACME"));   // its name, not its number
    ASSERT_TRUE(a.ElegirFactura(QStringLiteral("F-88")));

    // "400.000" is read with the dot as a thousands separator: -1,000,000 + 400,000 leaves the
    // -600,000 checked below, and the cash row shows -400,000.
    ASSERT_TRUE(a.RegistrarAbono(QStringLiteral("400.000"), QStringLiteral("Efectivo")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso completo"));
    EXPECT_DOUBLE_EQ(cxpg.getValorFactura(QStringLiteral("F-88"), acme).Valor(), -600000);
    // The purchase stays open while any balance remains.
    EXPECT_EQ(estado(compra), QStringLiteral("Pendiente"));
    // Each instalment with its outflow row, both queued for the server.
    EXPECT_EQ(encolados(11), 1);
    EXPECT_EQ(encolados(9), 1);
    Recordset c = caja();
    // The cash outflow is negative and carries the invoice number in IdFactura and 88 in IdMesa.
    EXPECT_EQ(c.Texto(QStringLiteral("IdMesa")), QStringLiteral("88"));
    EXPECT_DOUBLE_EQ(c.Doble(QStringLiteral("Valor")), -400000);
    EXPECT_EQ(c.Texto(QStringLiteral("IdFactura")), QStringLiteral("F-88"));

    // A second confirmation without touching a row pays the same invoice.
    ASSERT_TRUE(a.RegistrarAbono(QStringLiteral("600000"), QStringLiteral("Tarjeta")));
    // 600,000 is exactly the rest of the balance, so the purchase and both instalments are settled
    // together.
    Recordset todas = entradas(QStringLiteral("IdFactura = 'F-88'"));
    // Three rows: the purchase and the two instalments.
    ASSERT_EQ(todas.RecordCount(), 3);
    for (; !todas.Eof(); todas.MoveNext()) {
        EXPECT_EQ(todas.Texto(QStringLiteral("Estado")), QStringLiteral("Cancelado"));
        EXPECT_EQ(todas.Texto(QStringLiteral("FechaPago")), QStringLiteral("2024-03-09"));
    }
    EXPECT_EQ(caja(QStringLiteral("Especie = 'Tarjeta'")).RecordCount(), 1);
    EXPECT_TRUE(cxpg.CuentasProveedores().Eof());
    // The settled entries went out again as they now stand.
    EXPECT_EQ(encolados(11), 2 + 3);

    // Nothing is left to pay.
    EXPECT_FALSE(a.RegistrarAbono(QStringLiteral("1"), QStringLiteral("Efectivo")));
    // The specific reason is the second-last message; the last one is the general failure title.
    EXPECT_EQ(persona.mostrados.value(persona.mostrados.size() - 2),
              QStringLiteral("La factura F-88 no tiene saldo pendiente con DISTRIBUIDORA ACME"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Error en el Proceso"));
    // Still two cash rows, so the refused payment booked nothing.
    EXPECT_EQ(caja().RecordCount(), 2);
}

TEST_P(Abonos, BadAmountsBookNothing)
{
    AbonosProveedores a;
    // With no supplier or invoice chosen, the amount is never looked at.
    EXPECT_FALSE(a.RegistrarAbono(QStringLiteral("1000"), QStringLiteral("Efectivo")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Elija el proveedor y la factura que desea abonar"));
    ASSERT_TRUE(a.ElegirProveedor(QString::number(acme)));
    a.ElegirFactura(QStringLiteral("F-88"));
    struct Caso {
        QString monto, mensaje;
    };
    // Empty and non-numeric text are invalid, while zero and negative amounts are refused as not
    // positive. "1.000.001" reads as 1,000,001, one more than the 1,000,000 owed.
    const Caso casos[] = {
        {QString(), QStringLiteral("Debe escribir un valor valido")},
        {QStringLiteral("abc"), QStringLiteral("Debe escribir un valor valido")},
        {QStringLiteral("-100"), QStringLiteral("El valor a pagar debe ser mayor que cero")},
        {QStringLiteral("0"), QStringLiteral("El valor a pagar debe ser mayor que cero")},
        {QStringLiteral("1.000.001"), QStringLiteral("El valor ingresado supera el saldo de la factura")},
    };
    for (const Caso& c : casos) {
        // Cleared so that value(0) is the first message of this attempt only.
        persona.mostrados.clear();
        EXPECT_FALSE(a.RegistrarAbono(c.monto, QStringLiteral("Efectivo")));
        EXPECT_EQ(persona.mostrados.value(0), c.mensaje) << c.monto.toStdString();
    }
    // Only the fixture's purchase is left in CXPG, and no cash or queue rows were written.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 1);
    EXPECT_EQ(caja().RecordCount(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);

    // Another supplier with an invoice of the same number: its invoice must be chosen first.
    const int otro = tercero(QStringLiteral("Lacteos Norte"), QStringLiteral("800777"), false, true);
    // Same invoice number F-88 but another supplier, owing 50,000.
    entrada(otro, -50000, QStringLiteral("Compras y Gastos"), QStringLiteral("F-88"), QStringLiteral("2024-03-02"));
    ASSERT_TRUE(a.ElegirProveedor(QString::number(otro)));
    // Switching to another supplier drops the invoice chosen for the first one.
    EXPECT_FALSE(a.hayFactura());
    EXPECT_FALSE(a.RegistrarAbono(QStringLiteral("50000"), QStringLiteral("Efectivo")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Elija el proveedor y la factura que desea abonar"));
    ASSERT_TRUE(a.ElegirProveedor(QString::number(otro)));   // the same supplier again keeps it
    a.ElegirFactura(QStringLiteral("F-88"));
    // Choosing the same supplier again keeps the invoice already chosen.
    ASSERT_TRUE(a.ElegirProveedor(QString::number(otro)));
    EXPECT_TRUE(a.hayFactura());

    // A supplier id that is not a number is refused.
    EXPECT_FALSE(a.ElegirProveedor(QStringLiteral("IDTERCERO")));
    EXPECT_FALSE(a.ElegirFactura(QString()));   // an invoice without a number shows no detail
}

INSTANCIAR_MOTORES(Abonos);

}
