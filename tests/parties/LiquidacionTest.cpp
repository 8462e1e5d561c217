/*
 * Tests DAO_CxPg on each engine. It covers settling a party's open entries up to a date into one
 * cash row, settling a single entry, dropping entries of annulled invoices and replaced purchases,
 * and booking supplier instalments until an invoice is paid off. Each test books CXPG entries with
 * the fixture's entrada and calls one DAO method. It then checks the entries' state, the COMANCYG
 * payment rows, the outbox rows by table code and what reached the test printer 'Caja'. A failure
 * injected half way checks that nothing of a settlement is left behind.
 */
#include "AjustesPrueba.h"
#include "FixtureTerceros.h"

#include <cmath>

namespace {

class Liquidacion : public PruebaTerceros {
protected:
    void SetUp() override
    {
        // Pedro is a customer only, the default of tercero.
        PruebaTerceros::SetUp();
        pedro = tercero(QStringLiteral("Pedro Gil"), QStringLiteral("77"));
        // Emptying the outbox after the party is inserted leaves encolados counting only what each
        // test's own calls enqueue.
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    }
    // The voucher lines printed on the invoice printer, all documents joined.
    QStringList impreso(const ImpresorasPrueba& i)
    {
        // Lines are trimmed so expectations need not know the voucher's padding.
        QStringList r;
        for (const DocumentoImpreso& d : i.De(QStringLiteral("Caja")))
            for (const QString& l : d.lineas)
                r << l.trimmed();
        return r;
    }
    int pedro = 0;
};

TEST_P(Liquidacion, AnAccountIsSettledUpToItsDateWithOnePaymentRow)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    // With no open entries the settlement returns false and writes and prints nothing.
    EXPECT_FALSE(cxpg.cerrarCuenta(pedro, QStringLiteral("Efectivo"), QStringLiteral("2024-03-09")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 0);
    EXPECT_TRUE(impresoras.Documentos().isEmpty());

    // Entries up to 2024-03-09 add up to -100 - 50 + 20 = -130; the one dated 2024-03-10 lies past
    // the limit and must stay Pendiente.
    const qlonglong a = entrada(pedro, -100, QStringLiteral("uno"), QStringLiteral("1"), QStringLiteral("2024-03-01"));
    const qlonglong b = entrada(pedro, -50, QStringLiteral("dos"), QStringLiteral("1"), QStringLiteral("2024-03-09"));
    const qlonglong c = entrada(pedro, 20, QStringLiteral("tres"), QStringLiteral("1"), QStringLiteral("2024-03-05"));
    const qlonglong despues = entrada(pedro, 999, QStringLiteral("despues"), QStringLiteral("1"), QStringLiteral("2024-03-10"));
    ASSERT_TRUE(cxpg.cerrarCuenta(pedro, QStringLiteral("Efectivo"), QStringLiteral("2024-03-09")));
    for (qlonglong id : {a, b, c}) {
        Recordset e = entradas(QStringLiteral("IDCOMANDA = ?"), {id});
        EXPECT_EQ(e.Texto(QStringLiteral("Estado")), QStringLiteral("Cancelado"));
        EXPECT_EQ(e.Texto(QStringLiteral("Especie")), QStringLiteral("Efectivo"));
        EXPECT_EQ(e.Texto(QStringLiteral("Supervisor")), QStringLiteral("ANA CAJERA"));
        EXPECT_EQ(e.Texto(QStringLiteral("FechaPago")), QStringLiteral("2024-03-09"));
    }
    EXPECT_EQ(estado(despues), QStringLiteral("Pendiente"));
    Recordset p = caja();
    ASSERT_EQ(p.RecordCount(), 1);
    // One payment row for the whole sum, not one per entry.
    EXPECT_DOUBLE_EQ(p.Doble(QStringLiteral("Valor")), -130);
    EXPECT_EQ(p.Texto(QStringLiteral("IdMesa")), QStringLiteral("88"));
    EXPECT_EQ(p.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Pago Proveedores"));
    // Mesero carries the party's upper-cased name followed by its id.
    EXPECT_EQ(p.Texto(QStringLiteral("Mesero")), QStringLiteral("PEDRO GIL %1").arg(pedro));
    EXPECT_EQ(p.Texto(QStringLiteral("Especie")), QStringLiteral("Efectivo"));
    EXPECT_EQ(encolados(11), 3);
    EXPECT_EQ(encolados(9), 1);
    // Its voucher, once committed.
    const QStringList lineas = impreso(impresoras);
    EXPECT_TRUE(lineas.contains(QStringLiteral("PAGO PROVEEDORES"))) << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("TECERO: PEDRO GIL %1").arg(pedro)));
    // The voucher shows the amount without its sign: -130 prints as 130.
    EXPECT_TRUE(lineas.contains(QStringLiteral("VALOR: 130")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("RESPONSABLE:")));

    // Without a limit, everything still open.
    ASSERT_TRUE(cxpg.cerrarCuenta(pedro, QStringLiteral("Tarjeta"), QString()));
    EXPECT_EQ(estado(despues), QStringLiteral("Cancelado"));
}

TEST_P(Liquidacion, ASettlementFailingHalfWayLeavesNothing)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    const qlonglong a = entrada(pedro, 300, QStringLiteral("uno"), QStringLiteral("1"));
    const qlonglong b = entrada(pedro, 200, QStringLiteral("dos"), QStringLiteral("1"));
    // Renaming COMANCYG away makes writing the payment row fail while CXPG stays writable; the
    // table is not restored, as each test gets a fresh database.
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA"));
    EXPECT_THROW(cxpg.cerrarCuenta(pedro, QStringLiteral("Efectivo"), QString()), ErrorBD);
    // Both entries stay Pendiente, the outbox stays empty, nothing prints and no transaction is
    // left open: nothing of the settlement remains.
    EXPECT_EQ(estado(a), QStringLiteral("Pendiente"));
    EXPECT_EQ(estado(b), QStringLiteral("Pendiente"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
    EXPECT_TRUE(impresoras.Documentos().isEmpty());
    EXPECT_FALSE(Conn().EnTransaccion());
}

TEST_P(Liquidacion, OneEntryIsSettledOnce)
{
    const qlonglong id = entrada(pedro, 42000, QStringLiteral("Consumo Factura N° 31"), QStringLiteral("31"));
    // A key with no entry returns false and books no payment row.
    EXPECT_FALSE(cxpg.setCerrarRegistro(id + 100, QStringLiteral("Efectivo")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 0);

    ASSERT_TRUE(cxpg.setCerrarRegistro(id, QStringLiteral("Tarjeta")));
    Recordset p = caja();
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(p.Doble(QStringLiteral("Valor")), 42000);
    EXPECT_EQ(p.Texto(QStringLiteral("IdFactura")), QStringLiteral("31"));
    EXPECT_EQ(p.Texto(QStringLiteral("Mesero")), QStringLiteral("PEDRO GIL %1").arg(pedro));
    EXPECT_EQ(p.Texto(QStringLiteral("Especie")), QStringLiteral("Tarjeta"));
    EXPECT_EQ(encolados(11), 2);   // before and after its payment row
    EXPECT_EQ(encolados(9), 1);
    // Settled already (here, or by another terminal): nothing more.
    EXPECT_FALSE(cxpg.setCerrarRegistro(id, QStringLiteral("Efectivo")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 1);
}

TEST_P(Liquidacion, AnnulledInvoicesAndReplacedPurchasesLoseTheirEntries)
{
    // Acme is a supplier only; Pedro's rows stand for sales, Acme's for purchases.
    const int acme = tercero(QStringLiteral("Acme"), QStringLiteral("30"), false, true);
    // queda tells whether the entry should survive. Sale entries of invoice 31 on the working day
    // go whatever their concept, while another day's or another invoice's stay. For purchase F-1
    // only the Compras y Gastos entry goes, and its instalment stays.
    struct Caso {
        int cuenta;
        const char* concepto;
        const char* factura;
        const char* fecha;
        bool queda;
    } casos[] = {
        {pedro, "Consumo Factura N° 31", "31", "2024-03-09", false},
        {pedro, "Cortesia Factura N° 31", "31", "2024-03-09", false},
        {pedro, "Pago por abono Factura 31", "31", "2024-03-09", false},
        {pedro, "Consumo Factura N° 31", "31", "2024-03-08", true},    // another day's
        {pedro, "Consumo Factura N° 32", "32", "2024-03-09", true},    // another invoice
        {acme, "Compras y Gastos", "F-1", "2024-03-01", false},
        {acme, "Abono compra ", "F-1", "2024-03-02", true},             // cash that left
        {acme, "Compras y Gastos", "F-2", "2024-03-01", true},
    };
    QList<qlonglong> ids;
    for (const Caso& c : casos)
        ids << entrada(c.cuenta, 100, QString::fromUtf8(c.concepto), QString::fromLatin1(c.factura), QString::fromLatin1(c.fecha));
    // EliminarVenta takes the invoice as a number, EliminarCompra the purchase document and its
    // supplier.
    cxpg.EliminarVenta(31, 0);
    cxpg.EliminarCompra(QStringLiteral("F-1"), acme);
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(entradas(QStringLiteral("IDCOMANDA = ?"), {ids[i]}).RecordCount(), casos[i].queda ? 1 : 0) << casos[i].concepto;
    // Four entries removed, four outbox rows with Funcion 'E'.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 11 AND Funcion = 'E'")), 4);
}

// ---- supplier instalments ------------------------------------------------------------------

class AbonosProveedor : public PruebaTerceros {
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        acme.Nombre = QStringLiteral("Acme");
        acme.IdDocumento = QStringLiteral("900-1");
        acme.proveedor = true;
        // The insert's id is stored back, then the party is reloaded so acme holds its values as
        // stored.
        acme.idTercero = terceros.InsertarTercero(acme);
        acme = terceros.CargarTercero(acme.idTercero);
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    }
    bool abonar(double valor, const QString& factura = QStringLiteral("F-100"))
    {
        // Every instalment is paid in cash against invoice F-100 unless another invoice is given;
        // the amount goes in as Dinero.
        return cxpg.abonarCuentaProveedor(factura, QStringLiteral("Efectivo"), acme, Dinero::DeValor(valor));
    }
    RegistroTercero acme;
};

TEST_P(AbonosProveedor, InstalmentsToZeroSettleTheInvoice)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    // Receipts print only with this setting on; the fixture turns it off.
    FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCxPg = true; });
    const qlonglong compra = entrada(acme.idTercero, -100000, QStringLiteral("Compras y Gastos"), QStringLiteral("F-100"), QStringLiteral("2024-03-01"));
    // If the instalment is refused, the message shown to the user is printed with the failure.
    ASSERT_TRUE(abonar(30000)) << persona.Ultimo().toStdString();
    // Balance: -100000 owed plus a 30000 instalment leaves -70000, and the purchase stays
    // Pendiente.
    EXPECT_DOUBLE_EQ(cxpg.getValorFactura(QStringLiteral("F-100"), acme.idTercero).Valor(), -70000);
    EXPECT_EQ(estado(compra), QStringLiteral("Pendiente"));
    // The instalment is booked as its own positive CXPG entry, with a trailing space in its
    // concept, the payment kind in IdProducto and the party's document in Tercero.
    Recordset abono = entradas(QStringLiteral("Concepto = 'Abono compra '"));
    ASSERT_EQ(abono.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(abono.Doble(QStringLiteral("Valor")), 30000);
    EXPECT_EQ(abono.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Cuenta Por Cobrar"));
    EXPECT_EQ(abono.Texto(QStringLiteral("IdProducto")), QStringLiteral("Efectivo"));
    EXPECT_EQ(abono.Texto(QStringLiteral("Supervisor")), QStringLiteral("ANA CAJERA"));
    EXPECT_EQ(abono.Texto(QStringLiteral("Tercero")), QStringLiteral("900-1"));
    // Cash goes out as one COMANCYG row of -30000 under the cashier, carrying the supplier's
    // upper-cased name, its id and the invoice.
    Recordset pago = caja();
    ASSERT_EQ(pago.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(pago.Doble(QStringLiteral("Valor")), -30000);
    EXPECT_EQ(pago.Texto(QStringLiteral("Mesero")), QStringLiteral("ANA CAJERA"));
    EXPECT_EQ(pago.Texto(QStringLiteral("Detalle")), QStringLiteral("ACME"));
    EXPECT_EQ(pago.Texto(QStringLiteral("Tercero")), QString::number(acme.idTercero));
    EXPECT_EQ(pago.Texto(QStringLiteral("IdFactura")), QStringLiteral("F-100"));
    EXPECT_EQ(encolados(11), 1);
    EXPECT_EQ(encolados(9), 1);
    // The receipt shows what was paid, not what is left.
    ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
    EXPECT_TRUE(impresoras.De(QStringLiteral("Caja")).first().lineas.contains(QStringLiteral("VALOR: 30.000")));

    // Refused, with nothing written: more than is owed, nothing, less than nothing. (A typed
    // text that is no number stops before the ledger: Abonos.BadAmountsBookNothing.)
    const struct {
        double valor;
        const char* aviso;
    } rechazos[] = {{70001, "El valor ingresado supera el saldo de la factura"},
                    {0, "El valor a pagar debe ser mayor que cero"},
                    {-5, "El valor a pagar debe ser mayor que cero"}};
    // Against the -70000 left, 70001 is more than is owed, and 0 and -5 are not positive; each
    // refusal leaves its own last message.
    for (const auto& r : rechazos) {
        EXPECT_FALSE(abonar(r.valor));
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(r.aviso));
    }
    // Still only the purchase and the first instalment.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 2);

    // 70000 brings the balance to zero, settling the purchase and both instalments with the
    // working date as FechaPago.
    ASSERT_TRUE(abonar(70000));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Cancelado' AND FechaPago = '2024-03-09'")), 3);
    EXPECT_EQ(cxpg.FacturasCuentasProveedores(acme.idTercero).RecordCount(), 0);
    EXPECT_EQ(encolados(11), 2 + 3);   // the new entry, then the three settled

    // A paid invoice takes no more.
    EXPECT_FALSE(abonar(1));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La factura F-100 no tiene saldo pendiente con ACME"));
    // Two payment rows, for the 30000 and the 70000; the refused 1 added none.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 2);
}

TEST_P(AbonosProveedor, CentsAddUpToZeroAtTheBillingDecimals)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    // Decimals on: -30000000.50 against 10000000.10 + 10000000.30 + 10000000.10 = 30000000.50 must
    // close at exactly zero, with no cent left open.
    entrada(acme.idTercero, -30000000.50, QStringLiteral("Compras y Gastos"), QStringLiteral("F-7"));
    for (double v : {10000000.10, 10000000.30, 10000000.10})
        ASSERT_TRUE(abonar(v, QStringLiteral("F-7"))) << persona.Ultimo().toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Pendiente'")), 0);
    // Off, an invoice with a few cents left over cannot be over-paid by them either.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    // With decimals off, 1000 against -1000.40 settles the invoice: the entry and its instalment
    // are both Cancelado, and the 0.40 is not left owed.
    entrada(acme.idTercero, -1000.40, QStringLiteral("Compras y Gastos"), QStringLiteral("F-8"));
    ASSERT_TRUE(abonar(1000, QStringLiteral("F-8")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdFactura = 'F-8' AND Estado = 'Cancelado'")), 2);
    // Centavos typed with the decimals off are not booked past the peso the balance was checked at.
    entrada(acme.idTercero, -600000, QStringLiteral("Compras y Gastos"), QStringLiteral("F-9"));
    // 600000.40 typed with decimals off is booked as 600000 pesos, both in the CXPG instalment and
    // in the cash row, whose sum is -600000.
    ASSERT_TRUE(abonar(600000.40, QStringLiteral("F-9"))) << persona.Ultimo().toStdString();
    Recordset abono = entradas(QStringLiteral("IdFactura = 'F-9' AND Concepto = 'Abono compra '"));
    ASSERT_EQ(abono.RecordCount(), 1);
    EXPECT_EQ(Dinero::DeCampo(abono.Field(QStringLiteral("Valor"))), Dinero::DePesos(600000));
    EXPECT_EQ(Dinero::DeCampo(Conn().Query(QStringLiteral("SELECT SUM(Valor) AS s FROM COMANCYG WHERE IdFactura = 'F-9'")).Field(QStringLiteral("s"))),
              -Dinero::DePesos(600000));
}

// The fixture leaves ImprimirNotificacionesCxPg off, so a full payment prints nothing.
TEST_P(AbonosProveedor, NoReceiptWhileTheSettingIsOff)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    entrada(acme.idTercero, -5000, QStringLiteral("Compras y Gastos"), QStringLiteral("F-100"));
    ASSERT_TRUE(abonar(5000));
    EXPECT_TRUE(impresoras.Documentos().isEmpty());
}

// Each fixture runs once per database engine.
INSTANCIAR_MOTORES(Liquidacion);
INSTANCIAR_MOTORES(AbonosProveedor);

} // namespace
