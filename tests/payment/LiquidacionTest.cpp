/*
 * Settles table accounts end to end through the payment session `sesion`. Each case loads an
 * account, picks means of payment and types amounts. It then checks the rows written to COMANDAS,
 * COMANCYG, CXPG and CORRECCIONES, and the invoice read back through `sesion->Factura()`. `SetUp`
 * seeds customers 40 and 41 and the pending two-line account of table 5. `TearDown` resets the
 * regime setting, the web-service URL and its wait, which some tests change and later tests would
 * otherwise inherit. `filas` and `suma` are query shortcuts for the checks.
 */
#include "AjustesPrueba.h"
#include "../remote/ServidorPrueba.h"
#include "FixturePago.h"
#include "data/Dinero.h"
#include "data/Utilidades.h"
#include "order_screen/TotalesCuenta.h"
#include "orders/ReglasFactura.h"
#include "parties/DAO_Terceros.h"
#include "remote/WebService.h"

namespace {

// A till that settles accounts end to end: each payment checked against the invoice recorded and
// the rows written.
class LiquidacionTest : public PruebaPago {
protected:
    void SetUp() override
    {
        // The base setup runs first because the inserts below use its connection.
        PruebaPago::SetUp();
        // Customer 40 has the Comun regime and is used for withholding and credit. Customer 41's
        // document keeps its leading zeros, which the school test sends.
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, regimen, cliente) "
                                      "VALUES (40, 'CONSTRUCTORA ANDES', '900123456', 'Comun', 1)"));
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente) VALUES (41, 'JUAN ALUMNO', '0071234', 1)"));
        guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});   // 28000
    }
    void TearDown() override
    {
        // Settings and service globals persist across tests, so each value a test may change is
        // set again before the base teardown.
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
        UrlServicioWeb.clear();
        WebService::setTiempoEspera(10000);
        PruebaPago::TearDown();
    }
    // Table and filter are spliced into the SQL text, and only values go through parameters.
    // Ordering by IDCOMANDA lets a test step through rows in a fixed order.
    Recordset filas(const QString& tabla, const QString& filtro, const Parametros& p = {})
    {
        return Conn().Query(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY IDCOMANDA").arg(tabla, filtro), p);
    }
    // Returns the first column of the first row as a double. Callers wrap SUM in COALESCE where an
    // empty result is possible.
    double suma(const QString& sql, const Parametros& p = {}) { return Conn().Query(sql, p).Field(0).toDouble(); }
};

TEST_P(LiquidacionTest, LineDiscountsAGlobalDiscountAndWithholdingFigureByFigure)
{
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    // 50 burgers of 20,000 (base 925,926, tax 74,074) with 100,000 off; 20 beers of 8,000 (base
    // 148,148, tax 11,852); 50,000 off the account.
    guardar(QStringLiteral("9"), {linea(QStringLiteral("101"), 50, 0, 100000), linea(QStringLiteral("102"), 20)});
    // Loads table 9 with no tip and a 50,000 global discount.
    cargarMesa(QStringLiteral("9"), 0, 50000);
    RegistroTercero cliente = DAO_Terceros().CargarTercero(40);
    cliente.ReteFuentePorcentaje = 0.025;
    // A 2.5% withholding rate on customer 40 makes the session compute a withholding against the
    // account.
    sesion->AsignarCliente(cliente);

    // The share left by the global discount: 1 - 50,000 / 1,060,000 ≈ 0.95283. The 1,060,000 is
    // 900,000 of burgers after their line discount plus 160,000 of beer.
    const double f = Dinero::RedondearCifra(1 - 50000.0 / (50000.0 + 1010000.0), 10);
    const double baseA = 833333, impuestoA = 66667;     // the burgers' after their own discount
    const double baseB = 148148, impuestoB = 11852;
    // Withholding is 2.5% of both bases after the global share, rounded half to even: (833,333 +
    // 148,148) × 0.95283 ≈ 935,184.7, and 2.5% of that ≈ 23,379.6, which rounds to 23,380.
    const double retencion = Dinero::DeValor((baseA + baseB) * f * 0.025, 0, Dinero::Redondeo::MitadPar).Valor();
    EXPECT_EQ(sesion->Retencion(), Dinero::DeValor(retencion));
    EXPECT_EQ(sesion->ValorCuenta(), Dinero::DeValor(1010000 - retencion));
    EXPECT_EQ(sesion->FilasMontos()[0].Valor, Dinero::DeValor(1010000 - retencion));

    // Pays exactly the net due in cash, so no change arises.
    pagar(QStringLiteral("Efectivo"), QString::number(1010000 - retencion, 'f', 0));
    ASSERT_EQ(sesion->NumeroFactura(), 1) << persona.Ultimo().toStdString();
    Recordset l = filas(QStringLiteral("COMANDAS"), QStringLiteral("IdFactura = 1 AND Concepto = 'Ventas'"));
    ASSERT_EQ(l.RecordCount(), 2);
    // One tax for both: 74,815 (74,814.96 exact) shared by the lines' exact taxes; each line's
    // base and tax still make its discounted value.
    EXPECT_DOUBLE_EQ(l.Doble(QStringLiteral("ImpVr")), 63522);
    EXPECT_NEAR(l.Doble(QStringLiteral("BImp")) + l.Doble(QStringLiteral("ImpVr")), (baseA + impuestoA) * f, 1e-6);
    l.MoveNext();
    EXPECT_DOUBLE_EQ(l.Doble(QStringLiteral("ImpVr")), 11293);
    EXPECT_NEAR(l.Doble(QStringLiteral("BImp")) + l.Doble(QStringLiteral("ImpVr")), (baseB + impuestoB) * f, 1e-6);
    Recordset d = filas(QStringLiteral("COMANCYG"), QStringLiteral("IdFactura = '1'"));
    ASSERT_EQ(d.RecordCount(), 2);
    EXPECT_EQ(d.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Descuentos en Ventas"));
    // One discount row carries both the burgers' 100,000 line discount and the 50,000 global one.
    EXPECT_DOUBLE_EQ(d.Doble(QStringLiteral("Valor")), 150000);
    d.MoveNext();
    EXPECT_EQ(d.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Retencion Fuente"));
    EXPECT_DOUBLE_EQ(d.Doble(QStringLiteral("Valor")), retencion);
    EXPECT_EQ(d.Texto(QStringLiteral("CodigoC")), QStringLiteral("236540003"));
    Recordset p = filas(QStringLiteral("COMANDAS"), QStringLiteral("Concepto = 'Caja Recibido'"));
    ASSERT_EQ(p.RecordCount(), 1);
    // The cash row is stored negative, and Detalle2 keeps the amount as typed.
    EXPECT_DOUBLE_EQ(p.Doble(QStringLiteral("Valor")), -(1010000 - retencion));
    EXPECT_EQ(p.Texto(QStringLiteral("Detalle2")), QString::number(1010000 - retencion, 'f', 0));
    // Both sale lines carry customer 40 after settlement.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Tercero = 40 AND Concepto = 'Ventas'")), 2);
    // The invoice as recorded: what was due is what was paid.
    EXPECT_EQ(sesion->Factura().PorPagar, Dinero::DeCampo(1010000 - retencion));
    EXPECT_EQ(sesion->Factura().Retencion, Dinero::DeCampo(retencion));
    EXPECT_EQ(sesion->Factura().DescuentoGlobal, Dinero::DePesos(150000));
}

// A counter sale is paid before its lines are stored: its withholding base must be the one the
// settlement stores (each tax rounded once), not the lines' raw bases, or right at the threshold
// the customer is charged without the withholding the invoice then shows.
TEST_P(LiquidacionTest, ACounterSaleAtTheWithholdingThresholdIsWithheldAsItsInvoiceShows)
{
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    struct Caso {
        double impuesto;        // the line's tax at four decimals; its value is 955.977
        double retencion;       // 2,5 % of the base from 803.331 up
    };
    // Each case pays one counter sale. The bases differ only by how the tax's fraction rounds.
    const Caso casos[] = {
        {152646.4, 20083},      // lines' bases 803.330,6; the tax rounded once leaves 803.331
        {152646.5, 20083},      // a half to even: 152.646
        {152646.6, 0},          // 803.330 under the threshold either way
    };
    // Each case settles a new invoice, so the expected numbers run 1, 2, 3.
    int factura = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impuesto);
        clsComandas l = lineaGravada(955977, c.impuesto, QStringLiteral("IVA 19%"));
        // Loads the counter account straight from the line given, without saving it to a table
        // first.
        sesion->CargaCuenta(QStringLiteral("MOSTRADOR"), 40, 0, Dinero(), 0, {l}, {}, Dinero::DePesos(955977), Dinero());
        RegistroTercero cliente = DAO_Terceros().CargarTercero(40);
        cliente.ReteFuentePorcentaje = 0.025;
        sesion->AsignarCliente(cliente);
        EXPECT_EQ(sesion->Retencion(), Dinero::DeValor(c.retencion));
        // The amount due is the gross less whatever withholding the session settled on, 20,083 or
        // 0.
        const Dinero debido = Dinero::DePesos(955977) - sesion->Retencion();
        pagar(QStringLiteral("Efectivo"), QString::number(debido.Valor(), 'f', 0));
        ASSERT_EQ(sesion->NumeroFactura(), ++factura) << persona.Ultimo().toStdString();
        EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE NombreProducto = 'Retencion Fuente' "
                                             "AND IdFactura = ?"), {QString::number(factura)}),
                         c.retencion);
        EXPECT_EQ(sesion->Factura().Retencion, Dinero::DeValor(c.retencion));
        // Whatever the withholding, what the invoice records as due equals what was paid.
        EXPECT_EQ(sesion->Factura().PorPagar, sesion->Factura().Pagado);
    }
}

TEST_P(LiquidacionTest, AScriptedTillSettlesEveryKindOfPayment)
{
    struct Caso {
        const char* nombre;
        double propina;
        double descuento;
        // The case's payment steps, run against the session after the account is loaded.
        std::function<void(SesionPago&)> pagar;
        QStringList pagos;          // payment rows: name, means label, especie, amount
        double descuentoRegistrado;
    };
    // Builds a case action that types an amount in the named means through the fixture's `pagar`.
    auto tipear = [this](const char* medio, const char* monto) {
        return [this, medio, monto](SesionPago&) { pagar(QString::fromUtf8(medio), QString::fromUtf8(monto)); };
    };
    const Caso casos[] = {
        {"cash and change", 0, 0, tipear("Efectivo", "50.000"), {QStringLiteral("ventas Efectivo Efectivo 28000")}, 0},
        {"card", 0, 0, [this](SesionPago& s) { s.SeleccionarMedioPago(medio(QStringLiteral("Tarjeta Credito"))); s.PagoTotal(); },
         {QStringLiteral("ventas Tarjeta Credito Tarjeta 28000")}, 0},
        {"split", 0, 0,
         [this](SesionPago& s) {
             // Pays 18,000 by debit card, then settles the remaining 10,000 in cash.
             pagar(QStringLiteral("Tarjeta Debito"), QStringLiteral("18000"));
             s.SeleccionarMedioPago(medio(QStringLiteral("Efectivo")));
             s.PagoTotal();
         },
         {QStringLiteral("ventas Efectivo Efectivo 10000"), QStringLiteral("ventas Tarjeta Debito Tarjeta 18000")}, 0},
        {"tip", 2800, 0, [](SesionPago& s) { s.PagoTotal(); },
         {QStringLiteral("propinas Efectivo Efectivo 2800"), QStringLiteral("ventas Efectivo Efectivo 28000")}, 0},
        {"discount", 0, 2800, [](SesionPago& s) { s.PagoTotal(); }, {QStringLiteral("ventas Efectivo Efectivo 25200")}, 2800},
    };
    int factura = 0;
    for (const Caso& c : casos) {
        // Each case uses its own table (30, 31, …), so one case's pending lines never mix into the
        // next.
        const QString mesa = QString::number(30 + factura);
        guardar(mesa, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
        cargarMesa(mesa, c.propina, c.descuento);
        // Queues one yes for the session's next question.
        persona.respuestas = {true};
        c.pagar(*sesion);
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(sesion->NumeroFactura(), ++factura) << persona.Ultimo().toStdString();
        Recordset p = filas(QStringLiteral("COMANDAS"), QStringLiteral("IdFactura = ? AND Concepto = 'Caja Recibido'"), {factura});
        QStringList vistos;
        // `mid(15)` drops the 15-character "Valor recibido " prefix, leaving "ventas" or
        // "propinas". The amount is negated back to a positive figure.
        for (; !p.Eof(); p.MoveNext())
            vistos << QStringLiteral("%1 %2 %3 %4").arg(p.Texto(QStringLiteral("NombreProducto")).mid(15), p.Texto(QStringLiteral("Detalle")),
                                                        p.Texto(QStringLiteral("Especie")))
                          .arg(-p.Doble(QStringLiteral("Valor")));
        EXPECT_EQ(vistos, c.pagos);
        EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT SUM(Valor) FROM COMANCYG WHERE IdFactura = ? AND NombreProducto = 'Descuentos en Ventas'"),
                              {QString::number(factura)}),
                         c.descuentoRegistrado);
        // The invoice as the store reads it back balances.
        EXPECT_EQ(sesion->Factura().PorPagar.Redondeado(), sesion->Factura().Pagado.Redondeado());
        EXPECT_EQ(sesion->Factura().Propina, Dinero::DeCampo(c.propina));
    }
    // Every settlement sends exactly one final notice, and each notice is true.
    EXPECT_EQ(finales, QVector<bool>(factura, true));
}

TEST_P(LiquidacionTest, ACreditSaleChargesTheCustomerInsideTheSettlement)
{
    // Asks for a payment date on credit sales, which `elecciones.credito` answers with 2024-04-30.
    FijarAjuste([&](Ajustes& a) { a.creditos.FechaPagoCreditoVentas = true; });
    elecciones.credito = {40, QStringLiteral("2024-04-30")};
    cargarMesa(QStringLiteral("5"));
    // 8,000 is paid in cash first, so credit covers only the remaining 20,000.
    pagar(QStringLiteral("Efectivo"), QStringLiteral("8000"));
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Credito")));
    ASSERT_EQ(sesion->NumeroFactura(), 1) << persona.Ultimo().toStdString();
    EXPECT_EQ(finales, QVector<bool>{true});     // told once
    Recordset c = filas(QStringLiteral("CXPG"), QStringLiteral("IdEmpleado = 40"));
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_EQ(c.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Cuenta Por Cobrar"));
    EXPECT_DOUBLE_EQ(c.Doble(QStringLiteral("Valor")), 20000);     // what went on credit, not the cash
    EXPECT_EQ(c.Texto(QStringLiteral("Concepto")), QStringLiteral("Consumo Factura N° 1"));
    EXPECT_EQ(c.Texto(QStringLiteral("IdProducto")), QStringLiteral("ND"));
    EXPECT_EQ(c.Texto(QStringLiteral("IdFactura")), QStringLiteral("1"));
    // The due date chosen is stored on the receivable.
    EXPECT_EQ(FechaSql(c.Field(QStringLiteral("FechaPago"))), QStringLiteral("2024-04-30"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Tercero = 40 AND Concepto = 'Ventas'")), 2);
}

TEST_P(LiquidacionTest, AChargeTheLedgerRefusesLeavesTheAccountPending)
{
    // Account 2 holds the prepaid cards: no customer's credit lands on it.
    Conn().comando(QStringLiteral("DELETE FROM TERCEROS WHERE idTercero = 2"));
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre) VALUES (2, 'CLIENTE EQUIVOCADO')"));
    elecciones.credito = {2, {}};
    cargarMesa(QStringLiteral("5"));
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Credito")));
    // The refusal leaves no invoice, no final notice, no receivable and no payment rows, and both
    // lines of table 5 stay pending.
    EXPECT_EQ(sesion->NumeroFactura(), 0);
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Hubo un error en el procedimiento de cancelación"))) << persona.Ultimo().toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Estado = 'Pendiente'")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")), 0);
}

TEST_P(LiquidacionTest, APrepaidBalancePaysWhatIsStillOwed)
{
    elecciones.prepago = {true, 41, {}, {}};
    // A 2,000 tip brings the account to 30,000. After 10,000 in cash, 20,000 is left for the
    // prepaid balance.
    cargarMesa(QStringLiteral("5"), 2000);
    pagar(QStringLiteral("Efectivo"), QStringLiteral("10000"));
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Cupo Credito")));
    // The prepaid chooser is offered exactly the 20,000 still owed.
    EXPECT_EQ(elecciones.valorPrePago, Dinero::DePesos(20000));
    ASSERT_EQ(sesion->NumeroFactura(), 1) << persona.Ultimo().toStdString();
    Recordset c = filas(QStringLiteral("CXPG"), QStringLiteral("IdEmpleado = 41"));
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(c.Doble(QStringLiteral("Valor")), 20000);
    // The prepaid charge is recorded on customer 41's ledger against invoice 1.
    EXPECT_EQ(c.Texto(QStringLiteral("Concepto")), QStringLiteral("Pago por abono Factura 1"));
    EXPECT_EQ(finales, QVector<bool>{true});
}

TEST_P(LiquidacionTest, ASchoolAccountIsChargedRemotelyOrNothingIsBooked)
{
    // In this terminal mode, "Cupo Credito" charges the account through the web service at the
    // test server rather than the local ledger.
    ModoTerminal = QStringLiteral("CAJACOLEGIO");
    ServidorPrueba servidor;
    UrlServicioWeb = servidor.Url(QStringLiteral("/colegio"));
    // A shorter wait than the 10,000 `TearDown` restores, so the hang-up case fails quickly.
    WebService::setTiempoEspera(3000);
    struct Caso {
        const char* respuesta;     // the service's answer; "" hangs up
        bool cobrado;
    } casos[] = {{"", false}, {"false", false}, {"true", true}};
    for (const Caso& c : casos) {
        // The answer is copied into the response lambda, so each case's server reply uses its own
        // text.
        const QByteArray r = c.respuesta;
        servidor.setColgar(r.isEmpty());
        servidor.setRespuesta([r](const QByteArray&) {
            return ServidorPrueba::Http("200 OK", "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
                                                  "envelope/\"><SOAP-ENV:Body><ns1:setConsumoResponse xmlns:ns1=\"urn:WsControllerwsdl\">"
                                                  "<return>" + r + "</return></ns1:setConsumoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
        });
        // Identifies the student only by the document as typed, with id 0.
        elecciones.prepago = {true, 0, QStringLiteral("0071234"), {}};
        cargarMesa(QStringLiteral("5"));
        persona.mostrados.clear();
        finales.clear();
        sesion->SeleccionarMedioPago(medio(QStringLiteral("Cupo Credito")));
        SCOPED_TRACE(c.respuesta);
        EXPECT_EQ(sesion->NumeroFactura(), c.cobrado ? 1 : 0);
        EXPECT_EQ(finales, c.cobrado ? QVector<bool>{true} : QVector<bool>{});
        if (!c.cobrado) {
            // A service that hangs up is told first by the web-service layer; the refusal comes last.
            EXPECT_EQ(persona.mostrados.size(), r.isEmpty() ? 2 : 1);
            EXPECT_EQ(persona.Ultimo(), QStringLiteral("Error en la conexion con el servidor local"));
            // A refused charge leaves table 5's two lines pending for the next case.
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Estado = 'Pendiente'")), 2);
        }
    }
    // The document went as typed, leading zeros kept; nothing in the local ledger.
    EXPECT_TRUE(servidor.Peticiones().last().contains("<documento>0071234</documento>"));
    EXPECT_TRUE(servidor.Peticiones().last().contains("<valor>28000</valor>"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);
    // Invoice 1's lines carry customer 41, the party whose document was sent.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Tercero = 41 AND Concepto = 'Ventas'")), 2);
}

// The tip the order screen proposes is the one the bill suggests: paying it as proposed notes no
// tip change, whatever the regime, the decimals or the lines without tax.
TEST_P(LiquidacionTest, TheTipProposedIsTheTipSuggestedSoPayingItNotesNoChange)
{
    struct Caso {
        const char* nombre;
        const char* regimen;
        bool decimales, redondear;
        bool sinImpuesto;   // a line of the account carries no tax
        double propina;     // the tip proposed and suggested
    };
    // 20.000 + 8.000 with impoconsumo inside (2.074); an untaxed 6.000 when asked.
    const Caso casos[] = {
        {"common regime, a line without tax", "Comun", false, false, true, 3193},
        {"common regime, every line taxed", "Comun", false, false, false, 2593},
        {"another regime with decimals", "Simplificado", true, false, false, 2593},
        {"another regime to 50 pesos", "Simplificado", false, true, true, 3150},
    };
    int mesa = 20;
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QString::fromLatin1(c.regimen); });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        FijarAjuste([&](Ajustes& a) { a.propinas.RedondearValores = c.redondear; });
        const QString m = QString::number(++mesa);
        QVector<clsComandas> pedido{linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)};
        // An untaxed line is marked with tax name "0", no tax value, and a base equal to its whole
        // value.
        if (c.sinImpuesto) {
            clsComandas l = linea(QStringLiteral("103"), 1);
            l.ImpX = QStringLiteral("0");
            l.ImpVr = 0;
            l.BImp = l.valor.Valor();
            pedido << l;
        }
        guardar(m, pedido);
        QVector<LineaPedido> lineas;
        // Converts the stored lines into order-screen lines. The "0" tax name becomes empty, so
        // the screen sees the line as untaxed.
        for (const clsComandas& x : pedido) {
            LineaPedido l;
            l.Valor = x.valor;
            l.ImpuestoValor = x.ImpVr;
            l.ImpuestoNombre = x.ImpX == QLatin1String("0") ? QString() : x.ImpX;
            lineas << l;
        }
        TotalesCuenta::Entrada e;
        e.IdMesa = m;
        e.PropinaActiva = true;
        e.PorcentajeServicio = ajustes().propinas.PorcentajeServicio;
        // The order screen's own totals, computed from the same lines and the configured service
        // percentage.
        const TotalesCuenta::Resultado r = TotalesCuenta::Calcular(lineas, e);
        EXPECT_EQ(r.ValorPropina, Dinero::DeValor(c.propina)) << c.nombre;
        int n = 0;
        QString mm = m;
        // The invoice summary's suggested tip, rounded, must equal the screen's proposal for the
        // same table.
        EXPECT_EQ(dao.getResumenFactura(n, mm, {}).PropinaSugerida.Redondeado(), r.ValorPropina) << c.nombre;

        // The account is loaded with the screen's total and tip, then paid in full in cash.
        sesion->CargaCuenta(m, 0, 0, Dinero(), 0, {}, {}, r.ValorCuenta, r.ValorPropina);
        sesion->SeleccionarMedioPago(medio(QStringLiteral("Efectivo")));
        sesion->PagoTotal();
        ASSERT_GT(sesion->NumeroFactura(), 0) << c.nombre << ": " << persona.Ultimo().toStdString();
        // Paying the proposed tip must not write a tip-change correction for the new invoice.
        EXPECT_EQ(suma(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE NombreProducto = 'Modificacion Propina' AND idFactura = ?"),
                       {sesion->NumeroFactura()}),
                  0)
            << c.nombre;
        // The received-tip row, negated, equals the tip proposed.
        EXPECT_EQ(suma(QStringLiteral("SELECT -SUM(Valor) FROM COMANDAS WHERE IdFactura = ? AND NombreProducto = 'Valor recibido propinas'"),
                       {sesion->NumeroFactura()}),
                  c.propina)
            << c.nombre;
    }
}

INSTANCIAR_MOTORES(LiquidacionTest);

} // namespace
