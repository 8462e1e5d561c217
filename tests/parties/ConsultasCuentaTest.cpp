/*
 * Checks the ledger's read queries: party balances, dated statements, the debtor list by role,
 * supplier payables per invoice, prepaid accounts, credit sales with their due dates, and the
 * aging list. Each test builds parties with tercero() and ledger rows with entrada() from the
 * PruebaTerceros fixture, then queries the cxpg object and compares the result. Most recordsets
 * are first flattened to "|"-joined text by filas, so one list comparison checks columns, formats
 * and row order together. INSTANCIAR_MOTORES instantiates the whole suite once for each parameter
 * it supplies.
 */
#include "AjustesPrueba.h"
#include "FixtureTerceros.h"

namespace {

// Adds only the flattening helper to the party fixture; the database, cxpg and the scripted user
// all come from PruebaTerceros.
class ConsultasCuenta : public PruebaTerceros {
protected:
    // Rows of a recordset as texts, columns joined by "|".
    static QStringList filas(Recordset rs)
    {
        QStringList r;
        // MoveFirst rewinds first, so every row comes out even if the caller already walked the
        // recordset.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Field(i);
                // Date cells are written as ISO text and every other cell as QVariant's own text,
                // so an expected row is one plain string.
                celdas << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
            }
            // An empty recordset gives an empty list, which is what the empty-ledger expectations
            // compare against.
            r << celdas.join(QLatin1Char('|'));
        }
        return r;
    }
};

TEST_P(ConsultasCuenta, BalancesCountOpenEntriesOnly)
{
    const int ana = tercero(QStringLiteral("Ana"), QStringLiteral("1"));
    // A party with no entries has a zero balance, not a failure.
    EXPECT_EQ(cxpg.getSaldoTercero(ana).Valor(), 0);
    entrada(ana, 30000, QStringLiteral("Consumo Factura N° 1"), QStringLiteral("1"));
    entrada(ana, -12000.5, QStringLiteral("Abono"), QStringLiteral("0"));
    // This entry is cancelled, so its 99999 never reaches the balance however large it is.
    entrada(ana, 99999, QStringLiteral("Consumo Factura N° 2"), QStringLiteral("2"), QStringLiteral("2024-03-01"), QStringLiteral("Cancelado"));
    // Worked: 30000 + (-12000.5) = 17999.5; the cancelled 99999 is left out.
    EXPECT_DOUBLE_EQ(cxpg.getSaldoTercero(ana).Valor(), 17999.5);
}

TEST_P(ConsultasCuenta, AStatementRunsUpToItsDate)
{
    const int ana = tercero(QStringLiteral("Ana"), QStringLiteral("1"));
    // Before any entry the statement is empty, not closed.
    EXPECT_EQ(cxpg.CuentaTercero(ana, QStringLiteral("2024-03-09")).RecordCount(), 0);
    // The entries are inserted out of date order; the expectations below show the statement comes
    // back sorted by date.
    entrada(ana, 300, QStringLiteral("dia siguiente"), QStringLiteral("1"), QStringLiteral("2024-03-10"));
    entrada(ana, 200, QStringLiteral("mismo dia"), QStringLiteral("1"), QStringLiteral("2024-03-09"));
    entrada(ana, 100, QStringLiteral("antes"), QStringLiteral("1"), QStringLiteral("2024-03-02"));
    // A cancelled entry dated before the statement date is still never listed.
    entrada(ana, 50, QStringLiteral("pagada"), QStringLiteral("1"), QStringLiteral("2024-03-02"), QStringLiteral("Cancelado"));
    const struct {
        const char* fecha;
        QStringList conceptos;
    } casos[] = {{"2024-03-09", {"antes", "mismo dia"}}, {"09/03/2024", {"antes", "mismo dia"}}, {"", {"antes", "mismo dia", "dia siguiente"}}};
    for (const auto& c : casos) {
        // Labels any failure with the date text of the case.
        SCOPED_TRACE(c.fecha);
        Recordset rs = cxpg.CuentaTercero(ana, QString::fromLatin1(c.fecha));
        QStringList conceptos;
        // No MoveFirst here: a freshly returned recordset already stands on its first row.
        for (; !rs.Eof(); rs.MoveNext())
            conceptos << rs.Texto(QStringLiteral("concepto"));
        EXPECT_EQ(conceptos, c.conceptos);
        // The column names and their order are part of the contract; only their case is ignored.
        EXPECT_EQ(rs.Campos().join(u',').toLower(), QStringLiteral("idcomanda,idempleado,fecha,concepto,valor,supervisor,hora"));
    }
    // A date that is no date is told under the member's title, and nothing is listed.
    EXPECT_FALSE(cxpg.CuentaTercero(ana, QStringLiteral("ayer")).IsOpen());
    // The error reaches the scripted user as a title; index 0 is the first title recorded.
    EXPECT_EQ(persona.titulos.value(0), QStringLiteral("Error CxPg Cuenta tercero"));
}

TEST_P(ConsultasCuenta, DebtorsByRoleWithTheirTotal)
{
    // An empty ledger: only the total row, with no amount.
    EXPECT_EQ(filas(cxpg.ListaDeudas(false, false, false, false)), QStringList{"0|TOTAL||| |1"});

    // Party ids are captured because they appear in the first column of each row.
    const int zoe = tercero(QStringLiteral("Zoe"), QStringLiteral("10"));
    const int beto = tercero(QStringLiteral("Beto"), QStringLiteral("20"));
    // The trailing flags put this party in the second role, the one that ListaDeudas(false, true,
    // ...) lists on its own.
    const int prov = tercero(QStringLiteral("Acme"), QStringLiteral("30"), false, true);
    // Two open entries for one party make a single row of 1000 + 500 = 1500; the row carries the
    // second entry's due date, which is also the later one.
    entrada(zoe, 1000, QStringLiteral("Consumo Factura N° 1"), QStringLiteral("1"), QStringLiteral("2024-03-01"), QStringLiteral("Pendiente"),
            QStringLiteral("2024-03-05"));
    entrada(zoe, 500, QStringLiteral("Consumo Factura N° 2"), QStringLiteral("2"), QStringLiteral("2024-03-02"), QStringLiteral("Pendiente"),
            QStringLiteral("2024-03-20"));
    // No due date given, so this row's due-date column stays empty.
    entrada(beto, 250.5, QStringLiteral("Consumo Factura N° 3"), QStringLiteral("3"));
    entrada(prov, -4000, QStringLiteral("Compras y Gastos"), QStringLiteral("F1"));
    entrada(987, 77, QStringLiteral("sin tercero"), QStringLiteral("1"));   // no party: not listed
    // A credit on the reserved reservations account adds a row under that account's name, with no
    // document and with the amount stored as -600.
    ASSERT_TRUE(cxpg.RegistrarCredito(DAO_CxPg::CuentaReservas, QStringLiteral("LUIS"), Dinero::DePesos(600), QStringLiteral("Abono Reserva 1"),
                                      QStringLiteral("Consignacion"), QStringLiteral("4"), 0, {}));

    // Columns are id|name|document|amount|due date|total flag, and rows are sorted by name.
    // Totals: receivable 1500 + 250.50 = 1750.50; payable -4000 + -600 = -4600.
    EXPECT_EQ(filas(cxpg.ListaDeudas(false, false, false, false)),
              (QStringList{QStringLiteral("%1|ACME|30|-$4.000,00||0").arg(prov), QStringLiteral("%1|BETO|20|$250,50||0").arg(beto),
                           QStringLiteral("1|CENTRAL RESERVAS||-$600,00||0"),
                           QStringLiteral("%1|ZOE|10|$1.500,00|2024-03-20|0").arg(zoe),
                           // what is owed to the business and what it owes, never netted
                           QStringLiteral("0|TOTAL POR COBRAR||$1.750,50| |1"), QStringLiteral("0|TOTAL POR PAGAR||-$4.600,00| |1")}));
    // The first role that is on decides; the fourth flag changes nothing.
    const QStringList clientes{QStringLiteral("%1|BETO|20|$250,50||0").arg(beto), QStringLiteral("%1|ZOE|10|$1.500,00|2024-03-20|0").arg(zoe),
                               QStringLiteral("0|TOTAL POR COBRAR||$1.750,50| |1")};
    // The first flag on selects customers only, and the second flag is then ignored.
    EXPECT_EQ(filas(cxpg.ListaDeudas(true, true, false, false)), clientes);
    // Only the first flag set, with the fourth flag added, gives the same customer list.
    EXPECT_EQ(filas(cxpg.ListaDeudas(true, false, false, true)), clientes);
    // The supplier list leaves out the reservations account, so its payable total is only -4000.
    EXPECT_EQ(filas(cxpg.ListaDeudas(false, true, true, false)),
              (QStringList{QStringLiteral("%1|ACME|30|-$4.000,00||0").arg(prov), QStringLiteral("0|TOTAL POR PAGAR||-$4.000,00| |1")}));
}

TEST_P(ConsultasCuenta, SupplierPayablesByInvoice)
{
    const int acme = tercero(QStringLiteral("Acme"), QStringLiteral("30"), false, true);
    // Invoice F1 owes 100000, and the payment recorded on the same invoice brings it to -70000.
    entrada(acme, -100000, QStringLiteral("Compras y Gastos"), QStringLiteral("F1"), QStringLiteral("2024-03-02"));
    entrada(acme, 30000, QStringLiteral("Abono compra "), QStringLiteral("F1"), QStringLiteral("2024-03-05"));
    entrada(acme, -5000, QStringLiteral("Compras y Gastos"), QStringLiteral("F2"), QStringLiteral("2024-03-01"));
    entrada(acme, -7777, QStringLiteral("Compras y Gastos"), QString(), QStringLiteral("2024-03-01"));   // no invoice: left out
    // Cancelled, so it counts neither in the total nor in the invoice list below.
    entrada(acme, -9000, QStringLiteral("Compras y Gastos"), QStringLiteral("F3"), QStringLiteral("2024-03-01"), QStringLiteral("Cancelado"));
    // Worked: -100000 + 30000 - 5000 = -75000, shown in whole pesos; the entry with no invoice and
    // the cancelled F3 are not in the total.
    EXPECT_EQ(filas(cxpg.CuentasProveedores()), QStringList{QStringLiteral("%1|ACME|-$75.000").arg(acme)});
    // Per-invoice rows are sorted by date and include the entry with a blank invoice, even though
    // the supplier total leaves it out.
    EXPECT_EQ(filas(cxpg.FacturasCuentasProveedores(acme)),
              (QStringList{QStringLiteral("F2|-$5.000,00|2024-03-01"), QStringLiteral("|-$7.777,00|2024-03-01"),
                           QStringLiteral("F1|-$70.000,00|2024-03-02")}));

    // Settled purchases make an invoice "existing", for its supplier; open ones do not.
    const struct {
        const char* factura;
        int proveedor;
        bool existe;
    } casos[] = {{"F3", 0, true}, {"f3", acme, true}, {"F3", acme + 1, false}, {"F1", 0, false}, {"F9", 0, false}};
    // Supplier 0 matches any supplier, and invoice text matches regardless of case ("f3"). Another
    // supplier's id, an open invoice (F1) or an unknown one (F9) gives false.
    for (const auto& c : casos)
        EXPECT_EQ(cxpg.ExisteFacturaProveedor(QString::fromLatin1(c.factura), c.proveedor), c.existe) << c.factura;
}

TEST_P(ConsultasCuenta, PrepaidAccountAndItsStatement)
{
    const int ana = tercero(QStringLiteral("Ana"), QStringLiteral("1"));
    // A prepaid account is identified by its concept text "01 - 55"; the balance and statement
    // queries take its two parts separately.
    ASSERT_TRUE(cxpg.RegistrarCredito(DAO_CxPg::CuentaPrepago, QStringLiteral("LUIS"), Dinero::DePesos(50000), QStringLiteral("01 - 55"),
                                      QStringLiteral("Efectivo"), QStringLiteral("1"), 0, {}));
    ASSERT_TRUE(cxpg.RegistrarDebito(DAO_CxPg::CuentaPrepago, QStringLiteral("LUIS"), Dinero::DePesos(12000), QStringLiteral("01 - 55"), QStringLiteral("ND"),
                                     QStringLiteral("7"), 0, {}));
    // This credit is posted to an ordinary party under a different concept number.
    ASSERT_TRUE(cxpg.RegistrarCredito(ana, QStringLiteral("LUIS"), Dinero::DePesos(999), QStringLiteral("01 - 56"), QStringLiteral("Efectivo"), QStringLiteral("1"), 0, {}));
    // Worked: the 50000 credit is stored as -50000 and the 12000 debit as +12000, giving -38000.
    EXPECT_DOUBLE_EQ(cxpg.getSaldoPrePago(QStringLiteral("01"), QStringLiteral("55")).Valor(), -38000);
    // A different first part matches nothing and yields zero.
    EXPECT_EQ(cxpg.getSaldoPrePago(QStringLiteral("02"), QStringLiteral("55")).Valor(), 0);
    // The statement flips the sign, so the credit reads $50.000,00. A credit's text is "ABONO "
    // plus the payment type, and a debit's text is "CONSUMO FACTURA N° " plus its document.
    EXPECT_EQ(filas(cxpg.getCuentaPrePago(QStringLiteral("01"), QStringLiteral("55"))),
              (QStringList{QStringLiteral("$50.000,00|ABONO Efectivo|2024-03-09"), QStringLiteral("-$12.000,00|CONSUMO FACTURA N° 7|2024-03-09")}));
}

TEST_P(ConsultasCuenta, CreditSalesClosedEntriesAndDueDates)
{
    const int ana = tercero(QStringLiteral("Ana"), QStringLiteral("1"));
    // entrada returns the new row's key, which the listing below shows as its first column.
    const qlonglong consumo = entrada(ana, 42000, QStringLiteral("Consumo Factura N° 31"), QStringLiteral("31"), QStringLiteral("2024-03-09"),
                                      QStringLiteral("Pendiente"), QStringLiteral("2024-04-09"));
    const qlonglong cortesia = entrada(ana, 9000, QStringLiteral("Cortesia Factura N° 32"), QStringLiteral("32"), QStringLiteral("2024-03-08"));
    // Dated before the queried period, so it is not listed.
    entrada(ana, 1000, QStringLiteral("Consumo Factura N° 30"), QStringLiteral("30"), QStringLiteral("2024-02-01"));
    // Cancelled, so it is absent from the open credits but is the one closed entry of the period.
    entrada(ana, 5000, QStringLiteral("Consumo Factura N° 29"), QStringLiteral("29"), QStringLiteral("2024-03-01"), QStringLiteral("Cancelado"),
            QStringLiteral("2024-03-05"));
    entrada(ana, -300, QStringLiteral("Abono"), QStringLiteral("0"), QStringLiteral("2024-02-10"), QStringLiteral("Cancelado"));

    // Only open entries dated inside the range appear. Columns are key|name|amount in whole
    // pesos|document|date|concept.
    EXPECT_EQ(filas(cxpg.getCreditos(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"))),
              (QStringList{QStringLiteral("%1|ANA|42.000|31|2024-03-09|Consumo Factura N° 31").arg(consumo),
                           QStringLiteral("%1|ANA|9.000| 32|2024-03-08|Cortesia Factura N° 32").arg(cortesia)}));
    // The due date is found from the invoice number together with the entry date.
    EXPECT_EQ(cxpg.getFechaLimitePago(31, QDate(2024, 3, 9)), QStringLiteral("2024-04-09"));
    // An entry stored without a due date gives a null string.
    EXPECT_EQ(cxpg.getFechaLimitePago(30, QDate(2024, 2, 1)), QString());

    // Closed entries of a period; one date missing lists them all.
    EXPECT_EQ(filas(cxpg.getCuentaCerradaTerceroRs(ana, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"))),
              QStringList{QStringLiteral("2024-03-01|Consumo Factura N° 29|$5.000,00|ND|2024-03-05")});
    // With no start date, the query returns both cancelled entries: invoice 29 and the earlier
    // -300 payment.
    EXPECT_EQ(cxpg.getCuentaCerradaTerceroRs(ana, QString(), QStringLiteral("2024-03-31")).RecordCount(), 2);

    // The payment record of a closed credit is found by invoice number, with the party's name
    // uppercased.
    const RegistroCxPg pago = cxpg.getPagosCreditoFactura(29);
    EXPECT_EQ(pago.Valor, Dinero::DePesos(5000));
    EXPECT_EQ(pago.Fecha, QStringLiteral("2024-03-01"));
    EXPECT_EQ(pago.FechaPago, QStringLiteral("2024-03-05"));
    EXPECT_EQ(pago.Nombre, QStringLiteral("ANA"));
    EXPECT_EQ(cxpg.getPagosCreditoFactura(31).Valor, Dinero());   // still open
}

TEST_P(ConsultasCuenta, DebtorsByAgeNeedABalanceAndADueDate)
{
    // Even an empty ledger yields one record, with an empty name.
    const auto vacia = cxpg.getCarteraPorEdades();
    ASSERT_EQ(vacia.size(), 1);
    EXPECT_TRUE(vacia.first().Nombre.isEmpty());

    // With invoice decimals on, amounts keep their centavos instead of being rounded to pesos.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    const int zoe = tercero(QStringLiteral("Zoe"), QStringLiteral("10"));
    const int beto = tercero(QStringLiteral("Beto"), QStringLiteral("20"));
    // A supplier with a negative balance never enters the aging list.
    const int acme = tercero(QStringLiteral("Acme"), QStringLiteral("30"), false, true);
    // An open balance with no due date is also left out, hence only two records.
    const int sinFecha = tercero(QStringLiteral("Sin Fecha"), QStringLiteral("40"));
    entrada(zoe, 1000.126, QStringLiteral("Consumo Factura N° 1"), QStringLiteral("1"), QStringLiteral("2024-03-01"), QStringLiteral("Pendiente"),
            QStringLiteral("2024-03-05"));
    entrada(beto, 250, QStringLiteral("Consumo Factura N° 2"), QStringLiteral("2"), QStringLiteral("2024-03-01"), QStringLiteral("Pendiente"),
            QStringLiteral("2024-02-05"));
    entrada(acme, -4000, QStringLiteral("Compras y Gastos"), QStringLiteral("F1"), QStringLiteral("2024-03-01"), QStringLiteral("Pendiente"),
            QStringLiteral("2024-03-05"));
    entrada(sinFecha, 800, QStringLiteral("Consumo Factura N° 3"), QStringLiteral("3"));
    const auto cartera = cxpg.getCarteraPorEdades();
    ASSERT_EQ(cartera.size(), 2);
    // The record for this party comes first; its due date is the earlier of the two.
    EXPECT_EQ(cartera[0].IdEmpleado, beto);
    EXPECT_EQ(cartera[0].FechaPago, QStringLiteral("2024-02-05"));
    EXPECT_EQ(cartera[1].Nombre, QStringLiteral("ZOE"));
    EXPECT_EQ(cartera[1].Documento, QStringLiteral("10"));
    // Worked: 1000.126 pesos rounds to 100013 centavos.
    EXPECT_EQ(cartera[1].Valor, Dinero::DeCentavos(100013));
}

INSTANCIAR_MOTORES(ConsultasCuenta);

} // namespace
