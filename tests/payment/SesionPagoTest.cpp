/*
 * Tests for the payment session (SesionPago) and how it settles an account into COMANDAS. Each
 * test stores or loads an account through the PruebaPago fixture, then drives the session: it
 * picks means, types amounts, presses bank notes, and runs the total or partial finish. It then
 * checks the session's lines and captions, the boxes recorded in persona, the flags gathered in
 * finales, and the rows left in the database. persona, finales, elecciones and the settings
 * changed through FijarAjuste persist from one loop case to the next, so the loops clear or reset
 * them before each case. INSTANCIAR_MOTORES instantiates every TEST_P here.
 */
#include "AjustesPrueba.h"
#include "FixturePago.h"
#include "orders/DosTerminales.h"

#include <QSet>
#include <thread>

namespace {

// Adds a stored account for table 5 and two query helpers on top of PruebaPago; every test starts
// from that account.
class SesionPagoTest : public PruebaPago {
protected:
    // Runs the base setup first so the connection exists before guardar writes table 5.
    void SetUp() override
    {
        PruebaPago::SetUp();
        // Table 5 holds one 101 and one 102, 28000 in all; the tests derive their figures from
        // this total (50000 received gives 22000 change).
        guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});   // 28000
    }
    // The payment rows of an invoice: means label and amount received, in order.
    QStringList pagos(int factura)
    {
        // Rows are ordered by IDCOMANDA so the returned list follows insertion order, which the
        // expected lists in the tests match.
        Recordset rs = Conn().Query(QStringLiteral("SELECT NombreProducto, Detalle, Valor, Especie FROM COMANDAS WHERE IdFactura = ? "
                                                   "AND Concepto = 'Caja Recibido' ORDER BY IDCOMANDA"), {factura});
        QStringList r;
        // An invoice with no payment rows yields an empty list.
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2 %3 %4").arg(rs.Texto(QStringLiteral("NombreProducto")).mid(15), rs.Texto(QStringLiteral("Detalle")),
                                                   rs.Texto(QStringLiteral("Especie")))
                     .arg(-rs.Doble(QStringLiteral("Valor")));
        return r;
    }
    // Counts the lines of a table still in state Pendiente; 2 means table 5's two stored lines are
    // untouched, 0 means all were settled.
    qlonglong pendientes(const QString& mesa)
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {mesa});
    }
};

// Each case reloads table 5 and types one amount into Efectivo, checking the value taken or the
// refusal message.
TEST_P(SesionPagoTest, AmountsAreReadTheColombianWayOrRefusedWithAMessage)
{
    // valor 0 marks a refusal, in which case mensaje must appear inside the single box shown.
    struct Caso {
        bool decimales;
        const char* texto;
        double valor;          // 0: refused
        const char* mensaje;   // part of the message when refused
    } casos[] = {
        {true, "1.000,50", 1000.5, nullptr},
        {true, "1000.5", 1000.5, nullptr},
        {true, "$ 2.500", 2500, nullptr},
        {false, "1.000", 1000, nullptr},
        {false, "1.000,50", 1000, nullptr},       // pesos only: half to even
        {false, "", 0, "Escriba el valor recibido"},
        {false, "abc", 0, "no es un número"},
        {false, "-500", 0, "mayor que 0"},
        {false, "0", 0, "mayor que 0"},
        {false, "1000000000000", 0, "no puede ser mayor que 1.000.000.000"},
        {false, "999999999999,99", 0, "no puede ser mayor que 1.000.000.000"},
    };
    for (const Caso& c : casos) {
        // The decimals setting is set per case, because settings stay changed between iterations.
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        persona.mostrados.clear();
        // Reloading empties the session's lines, so the size check below sees only this case's
        // amount.
        cargarMesa(QStringLiteral("5"));
        sesion->SeleccionarMedioPago(medio(QStringLiteral("Efectivo")));
        const bool tomado = sesion->RegistrarValorRecibido(QString::fromUtf8(c.texto));
        // SCOPED_TRACE is placed after the call, so it only labels the expectations that follow.
        SCOPED_TRACE(c.texto);
        if (c.valor > 0) {
            EXPECT_TRUE(tomado);
            ASSERT_EQ(sesion->Lineas().size(), 1);
            // Compared through Dinero::DeValor, so 1000.5 and "1.000,50" must land on the same
            // Dinero value.
            EXPECT_EQ(sesion->Lineas()[0].Valor, Dinero::DeValor(c.valor));
            EXPECT_TRUE(persona.mostrados.isEmpty());
        } else {
            EXPECT_FALSE(tomado);
            EXPECT_TRUE(sesion->Lineas().isEmpty());
            ASSERT_EQ(persona.mostrados.size(), 1);
            EXPECT_TRUE(persona.Ultimo().contains(QString::fromUtf8(c.mensaje))) << persona.Ultimo().toStdString();
        }
    }
    // Typing amounts alone never reaches a finish, so finales stays empty throughout.
    EXPECT_TRUE(finales.isEmpty());
}

// Each case pays a fresh table with one or two means, answers the change question once, and checks
// whether the invoice was written and how much change it records.
TEST_P(SesionPagoTest, TheFinishStepGivesChangeOnlyOutOfTheCashTaken)
{
    struct Pago {
        const char* medio;
        const char* monto;
    };
    struct Caso {
        QVector<Pago> pagos;
        // Only consumed when the change question is asked; check 116 relies on the answer being
        // taken off persona.respuestas.
        bool respuesta;             // to the change question, when asked
        bool preguntado;
        const char* mensaje;        // the refusal shown, nullptr when settled or declined
        // An empty list means the finish was refused or declined and nothing was written.
        QStringList filas;          // payment rows written ("" none)
        QString cambio;             // Detalle1 of the cash row
    };
    const Caso casos[] = {
        {{{"Efectivo", "50.000"}}, true, true, nullptr, {QStringLiteral("ventas Efectivo Efectivo 28000")}, QStringLiteral("22000")},
        {{{"Efectivo", "50.000"}}, false, true, nullptr, {}, {}},
        {{{"Tarjeta Debito", "50000"}}, true, false, "Este Medio de pago no Permite Cambio ", {}, {}},
        {{{"Efectivo", "28000"}}, true, false, nullptr, {QStringLiteral("ventas Efectivo Efectivo 28000")}, QStringLiteral("0")},
        {{{"Efectivo", "1000"}, {"Tarjeta Debito", "40000"}}, true, false, "Este Medio de pago no Permite Cambio ", {}, {}},
        {{{"Tarjeta Debito", "20000"}, {"Efectivo", "10000"}},
         true,
         true,
         nullptr,
         {QStringLiteral("ventas Efectivo Efectivo 8000"), QStringLiteral("ventas Tarjeta Debito Tarjeta 20000")},
         QStringLiteral("2000")},
    };
    int factura = 0, caso = 0;
    for (const Caso& c : casos) {
        // Tables 10, 11, ... are used so each case starts from its own untouched account.
        const QString mesa = QStringLiteral("%1").arg(10 + caso++);
        guardar(mesa, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
        cargarMesa(mesa);
        persona.mostrados.clear();
        // Exactly one answer is queued; if the question is asked, the queue empties.
        persona.respuestas = {c.respuesta};
        // Cleared so the ASSERT at 123 sees only this case's finish flag.
        finales.clear();
        for (const Pago& p : c.pagos)
            pagar(QString::fromUtf8(p.medio), QString::fromUtf8(p.monto));
        SCOPED_TRACE(mesa.toStdString());
        EXPECT_EQ(persona.respuestas.isEmpty(), c.preguntado);
        if (c.preguntado) {
            EXPECT_EQ(persona.titulos.last(), QStringLiteral("Confirmacion de Pago"));
        }
        if (c.mensaje) {
            EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
        }
        ASSERT_EQ(finales.size(), 1);
        // The finish flag is true exactly when payment rows were written.
        EXPECT_EQ(finales[0], !c.filas.isEmpty());
        if (c.filas.isEmpty()) {
            EXPECT_EQ(pendientes(mesa), 2);
            continue;
        }
        // Settled cases take consecutive invoice numbers from 1, since refused ones take none.
        ++factura;
        EXPECT_EQ(sesion->NumeroFactura(), factura);
        EXPECT_EQ(pagos(factura), c.filas);
        // Detalle1 of the cash row holds the change as text, e.g. "22000" for 50000 on 28000.
        EXPECT_EQ(Conn().Query(QStringLiteral("SELECT Detalle1 FROM COMANDAS WHERE IdFactura = ? AND Especie = 'Efectivo' "
                                              "AND Concepto = 'Caja Recibido'"), {factura}).Field(0).toString(), c.cambio);
    }
    // The question tells the amounts.
    persona.respuestas = {false};
    // Table 5 is still unpaid, so it is reused here to check the wording of the question.
    cargarMesa(QStringLiteral("5"));
    pagar(QStringLiteral("Efectivo"), QStringLiteral("50000"));
    // Amounts appear with $, dot thousands and CRLF line breaks: 50.000 received on 28.000 gives
    // 22.000.
    EXPECT_EQ(persona.mostrados.last(), QStringLiteral("Usted esta recibiendo en Total $ 50.000\r\nDe un valor de    $ 28.000\r\n"
                                                        "Y debe dar un Cambio de $ 22.000"));
}

// Efectivo is placed last in the means list, and it is still recognised as cash by its caption.
TEST_P(SesionPagoTest, CashIsTheMeansCaptionedEfectivoWhereverItStands)
{
    medios({QStringLiteral("Tarjeta"), QStringLiteral("Bono"), QStringLiteral("Efectivo")});
    // Tarjeta pays first and is refused for change (30000 on 28000); Efectivo then settles the
    // same account.
    for (const QString& m : {QStringLiteral("Tarjeta"), QStringLiteral("Efectivo")}) {
        cargarMesa(QStringLiteral("5"));
        persona.respuestas = {true};
        pagar(m, QStringLiteral("30000"));
        // The bank-note panel follows the current means: shown for Efectivo only.
        EXPECT_EQ(sesion->BilletesVisibles(), m == QLatin1String("Efectivo"));
    }
    EXPECT_EQ(persona.mostrados.first(), QStringLiteral("Este Medio de pago no Permite Cambio "));
    ASSERT_EQ(sesion->NumeroFactura(), 1);
    EXPECT_EQ(pagos(1), QStringList{QStringLiteral("ventas Efectivo Efectivo 28000")});
    // The refused Tarjeta attempt still records a finish, flagged false, ahead of the successful
    // one.
    EXPECT_EQ(finales, (QVector<bool>{false, true}));
}

// The cashier pays table 5 as loaded while the waiter, on another terminal, adds a beer: nothing
// is kept, the cashier reads that the table changed and what it comes to now, and the host is
// told to load the account again.
TEST_P(SesionPagoTest, ATableChangedOnAnotherTerminalIsToldAndLoadedAgain)
{
    // recargas counts calls to the CuentaCambiada callback, which the test expects exactly once.
    int recargas = 0;
    sesion->CuentaCambiada = [&] { ++recargas; };
    cargarMesa(QStringLiteral("5"));
    // A second connection stands in for the waiter's terminal; ConnAdmin is pointed at it only
    // while guardar writes.
    auto mesero = bd->OtraConexion();
    ConnAdmin = mesero.get();
    // Adds one more 102 (8000), so table 5 now comes to 36000 while the session still holds 28000.
    guardar(QStringLiteral("5"), {linea(QStringLiteral("102"), 1)});
    // Restored before paying so the session works through the main connection.
    ConnAdmin = &Conn();
    persona.respuestas = {true};
    pagar(QStringLiteral("Efectivo"), QStringLiteral("28000"));
    EXPECT_EQ(recargas, 1);
    // No invoice number was taken and no finish reported.
    EXPECT_EQ(sesion->NumeroFactura(), 0);
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("La mesa 5 cambió en otra terminal mientras se cobraba: su cuenta ahora es de ")
                                            + FormatoMoneda(36000)))
        << persona.Ultimo().toStdString();
    // Neither the cashier's nor the waiter's lines were moved out of Pendiente.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Estado <> 'Pendiente'")), 0);
}

// Table 5 with a 2000 tip totals 30000; two cash amounts and one debit amount are paid.
TEST_P(SesionPagoTest, AmountsOfOneMeansAddUpOnOneLineAndTheStatusFollows)
{
    cargarMesa(QStringLiteral("5"), 2000);
    // A freshly loaded account starts on Efectivo with the note panel visible.
    EXPECT_EQ(sesion->MedioActual(), QStringLiteral("Efectivo"));
    EXPECT_TRUE(sesion->BilletesVisibles());
    pagar(QStringLiteral("Efectivo"), QStringLiteral("10000"));
    pagar(QStringLiteral("Efectivo"), QStringLiteral("5000"));
    pagar(QStringLiteral("Tarjeta Debito"), QStringLiteral("3000"));
    // The 10000 and 5000 in cash merge into one line of 15000; debit opens a second line with
    // Indice 1.
    ASSERT_EQ(sesion->Lineas().size(), 2);
    EXPECT_EQ(sesion->Lineas()[0].Valor, Dinero::DeValor(15000));
    EXPECT_EQ(sesion->Lineas()[1].Indice, 1);
    EXPECT_FALSE(sesion->BilletesVisibles());
    // 30000 total minus 18000 paid leaves 12000.
    EXPECT_EQ(sesion->TextoPorPagar(), QStringLiteral("Por pagar 12.000"));
    EXPECT_EQ(sesion->TextoPagado(), QStringLiteral("Total Pagado 18.000"));
    EXPECT_EQ(sesion->TextoMedio(), QStringLiteral("Pagando en Tarjeta Debito"));
    EXPECT_EQ(sesion->TextoPagoTotal(), QStringLiteral("Grabar el Saldo\r\nTarjeta Debito 12.000"));
    // The partial text leaves out the 2000 tip: 12000 - 2000 = 10000.
    EXPECT_EQ(sesion->TextoPagoParcial(), QStringLiteral("Grabar el Saldo\r\nTarjeta Debito 10.000\r\nSin propina"));
    EXPECT_TRUE(finales.isEmpty());
    // "Ninguno" takes typed amounts only.
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Ninguno")));
    EXPECT_FALSE(sesion->PagoTotalVisible());
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Efectivo")));
    EXPECT_TRUE(sesion->PagoTotalVisible());
    // The bank notes add their denomination.
    sesion->Billete(5);
    EXPECT_EQ(sesion->Lineas()[0].Valor, Dinero::DeValor(16000));
}

// With a 3000 tip, each case settles either the whole amount or the amount without the tip, with
// or without cash typed first.
TEST_P(SesionPagoTest, PayingTheRestWithOrWithoutTheTip)
{
    struct Caso {
        bool parcial;
        const char* previo;     // cash typed first, "" none
        double propinaRegistrada;
        QStringList filas;
    } casos[] = {
        {false, "", 3000, {QStringLiteral("propinas Efectivo Efectivo 3000"), QStringLiteral("ventas Efectivo Efectivo 28000")}},
        {true, "", 0, {QStringLiteral("ventas Efectivo Efectivo 28000")}},
        {false, "10000",
         3000,
         {QStringLiteral("propinas Efectivo Efectivo 3000"), QStringLiteral("ventas Efectivo Efectivo 7000"),
          QStringLiteral("ventas Efectivo Efectivo 21000")}},
        {true, "10000", 0, {QStringLiteral("ventas Efectivo Efectivo 10000"), QStringLiteral("ventas Efectivo Efectivo 18000")}},
    };
    int factura = 0;
    for (const Caso& c : casos) {
        // Tables 20 to 23 keep each case on its own account; factura also counts the invoices
        // issued so far.
        const QString mesa = QStringLiteral("%1").arg(20 + factura);
        guardar(mesa, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
        cargarMesa(mesa, 3000);
        // An empty previo means nothing is typed before the finish.
        if (*c.previo)
            pagar(QStringLiteral("Efectivo"), QString::fromUtf8(c.previo));
        if (c.parcial)
            sesion->PagoParcial();
        else
            sesion->PagoTotal();
        // After a successful finish the payment buttons are disabled.
        EXPECT_FALSE(sesion->BotonesPagoHabilitados());
        // The last box is printed on failure to show why no invoice was issued.
        ASSERT_EQ(sesion->NumeroFactura(), ++factura) << persona.Ultimo().toStdString();
        EXPECT_EQ(pagos(factura), c.filas);
        // Propina on the invoice is compared through DeCampo, 3000 for total settlements and 0 for
        // partial ones.
        EXPECT_EQ(sesion->Factura().Propina, Dinero::DeCampo(c.propinaRegistrada));
    }
    // All four finishes succeed.
    EXPECT_EQ(finales, QVector<bool>(4, true));
}

// What is added to a delivery is its fee, and the payment says so as its invoice does.
TEST_P(SesionPagoTest, TheAmountAddedIsCalledATipAtATableAndTheDeliveryFeeOnADelivery)
{
    // mesa is the table, fila the expected title of the middle amount row, parcial the expected
    // partial-payment caption.
    struct Caso {
        const char* mesa;
        const char* fila;
        const char* parcial;
    } casos[] = {
        {"31", "Valor Propina", "Grabar el Saldo\r\nEfectivo 20.000\r\nSin propina"},
        {"2003", "Valor Domicilio", "Grabar el Saldo\r\nEfectivo 20.000\r\nSin domicilio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mesa);
        guardar(QString::fromUtf8(c.mesa), {linea(QStringLiteral("101"), 1)});
        // 101 costs 20000; with the 3000 addition, the partial caption shows 20.000 because it
        // leaves that addition out.
        cargarMesa(QString::fromUtf8(c.mesa), 3000);
        // Three amount rows are expected, with the addition in row 1.
        ASSERT_EQ(sesion->FilasMontos().size(), 3);
        EXPECT_EQ(sesion->FilasMontos()[1].Titulo, QString::fromUtf8(c.fila));
        EXPECT_EQ(sesion->TextoPagoParcial(), QString::fromUtf8(c.parcial));
    }
}

// Editing row 1 sets the tip directly; editing row 2 sets the total and derives the tip as total
// minus 28000.
TEST_P(SesionPagoTest, TheTipAndTheTotalAreEditedWithinTheirBounds)
{
    cargarMesa(QStringLiteral("5"), 2800);
    ASSERT_EQ(sesion->FilasMontos().size(), 3);
    EXPECT_EQ(sesion->FilasMontos()[1].Titulo, QStringLiteral("Valor Propina"));
    struct Caso {
        int fila;
        const char* texto;
        bool tomado;
        double propina;
        const char* mensaje;   // empty: none shown
    } casos[] = {
        {1, "5.000", true, 5000, ""},
        {2, "40000", true, 12000, ""},
        {2, "20000", false, 12000, "Error en la información ingresada"},
        {1, "-100", false, 12000, "Valor Propina \"-100\": El valor no puede ser negativo."},
        {1, "abc", false, 12000, "Valor Propina \"abc\": El valor no es un número."},
        {2, "diez mil", false, 12000, "Total a Pagar \"diez mil\": El valor no es un número."},
        {2, "28000", true, 0, ""},
        {1, "1000000000000", false, 0, "Valor Propina \"1000000000000\": El valor no puede ser mayor que 1.000.000.000."},
    };
    for (const Caso& c : casos) {
        persona.mostrados.clear();
        SCOPED_TRACE(c.texto);
        // The return value tells whether the edit was taken.
        EXPECT_EQ(sesion->EditarMonto(c.fila, QString::fromUtf8(c.texto)), c.tomado);
        EXPECT_EQ(sesion->Propina(), Dinero::DeValor(c.propina));
        // The total always equals 28000 plus the current tip, whether or not the edit was taken.
        EXPECT_EQ(sesion->TotalPagar(), Dinero::DeValor(28000 + c.propina));
        EXPECT_EQ(persona.mostrados.size(), *c.mensaje ? 1 : 0);
        if (*c.mensaje) {
            EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
        }
    }
    // propinas records only accepted tips, in order; the tip set by loading (2800) and refused
    // edits do not appear.
    EXPECT_EQ(propinas, (QVector<double>{5000, 12000, 0}));
    // The tip was left at 0, so 28000 is still owed.
    EXPECT_EQ(sesion->TextoPorPagar(), QStringLiteral("Por pagar 28.000"));
    // Without tip rows the amounts are not edited.
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 4; });
    cargarMesa(QStringLiteral("5"), 2800);
    ASSERT_EQ(sesion->FilasMontos().size(), 2);
    EXPECT_EQ(sesion->FilasMontos()[1].Titulo, QStringLiteral("Total a Pagar "));
    // Without a tip row, editing row 1 is refused.
    EXPECT_FALSE(sesion->EditarMonto(1, QStringLiteral("1000")));
}

TEST_P(SesionPagoTest, WithoutAnAccountThereIsNothingToPay)
{
    // The empty table is given 28000 and table 5 is given no lines and 0; both must count as
    // having no account.
    for (const QString& mesa : {QString(), QStringLiteral("5")}) {
        // The account is loaded directly through CargaCuenta, not cargarMesa.
        sesion->CargaCuenta(mesa, 0, 0, Dinero(), 0, {}, {}, Dinero::DeValor(mesa.isEmpty() ? 28000 : 0), Dinero());
        EXPECT_TRUE(sesion->FilasMontos().isEmpty());
        EXPECT_FALSE(sesion->BotonesPagoHabilitados());
        EXPECT_FALSE(sesion->RegistrarValorRecibido(QStringLiteral("28000")));
        sesion->PagoTotal();
        // GrabarPago returns 0 when there is nothing to settle.
        EXPECT_EQ(sesion->GrabarPago(), 0);
        EXPECT_EQ(sesion->TotalPagar(), Dinero::DeValor(0));
    }
    EXPECT_TRUE(finales.isEmpty());
    // Table 5's stored lines remain pending.
    EXPECT_EQ(pendientes(QStringLiteral("5")), 2);
}

// A refused settlement leaves the control as the account was loaded: nothing received, the
// buttons live; paying again settles the lines stored the first time, without storing them twice.
TEST_P(SesionPagoTest, AFailedSettlementStartsThePaymentAgainAndStoresNewLinesOnce)
{
    // Each case loads unstored lines as the order screen would, makes the first settlement fail on
    // the invoice range, then settles again.
    struct Caso {
        const char* mesa;           // as the order screen hands it
        bool localizador;
        bool soloMostrador;
        // MOSTRADOR is expected to end on table 1001 without a locator and on locator 37 with one;
        // ESPERA 4 stays on its own table when the counter-only setting is on.
        const char* guardada;       // the table the lines end up on
    } casos[] = {
        {"MOSTRADOR", false, false, "1001"},
        {"ESPERA 4", false, true, "ESPERA 4"},
        {"MOSTRADOR", true, false, "37"},
    };
    int factura = 0;
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionLocalizador = c.localizador; });
        FijarAjuste([&](Ajustes& a) { a.comandas.ComandaSoloMostrador = c.soloMostrador; });
        const QVector<clsComandas> lineas{linea(QStringLiteral("102"), 2)};
        // Two 102 lines, 16000, passed in directly rather than read from the database.
        sesion->CargaCuenta(QString::fromUtf8(c.mesa), 0, 0, Dinero(), 0, lineas, {}, Dinero::DeValor(16000), Dinero());
        // The locator is set for every case but only matters where FacturacionLocalizador is on.
        sesion->setLocalizador(QStringLiteral("37"));
        // The invoice range is used up: the settlement fails after the lines were stored.
        const QString control = QStringLiteral("UPDATE COMANDAS SET IdFactura = ? WHERE NombreProducto = 'Registro de Control'");
        // The control row is set above FacturaFinal, e.g. final 1 and control 2 in the first case,
        // and the settlement is expected to be refused.
        FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaFinal = QString::number(factura + 1); });
        Conn().comando(control, {factura + 2});
        persona.mostrados.clear();
        pagar(QStringLiteral("Efectivo"), QStringLiteral("16000"));
        SCOPED_TRACE(c.mesa);
        EXPECT_EQ(sesion->NumeroFactura(), 0);
        ASSERT_FALSE(persona.mostrados.isEmpty());
        EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Hubo un error en el procedimiento de cancelación"))) << persona.Ultimo().toStdString();
        EXPECT_TRUE(finales.isEmpty());
        // After the refusal the session is back to its loaded state: no lines received, buttons
        // live, and the full 16000 offered again.
        EXPECT_TRUE(sesion->Lineas().isEmpty());
        EXPECT_TRUE(sesion->BotonesPagoHabilitados());
        EXPECT_EQ(sesion->TextoPagado(), QStringLiteral("Total Pagado 0"));
        EXPECT_EQ(sesion->TextoPagoTotal(), QStringLiteral("Grabar el Saldo\r\nEfectivo 16.000"));
        const QString guardada = QString::fromUtf8(c.guardada);
        // The lines were stored before the refusal and remain pending on the table where they
        // ended up.
        EXPECT_EQ(pendientes(guardada), 1);
        // Once the range allows it, paying again settles the same lines.
        FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaFinal.clear(); });
        // With the control row at factura + 1 and no limit, the retry is expected to issue exactly
        // invoice factura + 1.
        Conn().comando(control, {factura + 1});
        sesion->PagoTotal();
        EXPECT_EQ(sesion->NumeroFactura(), ++factura) << persona.Ultimo().toStdString();
        // One Ventas row on the table proves the retry did not store the lines a second time.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas'"), {guardada}), 1);
        // The session reports the table the lines were stored on, not the one it was handed.
        EXPECT_EQ(sesion->Mesa(), guardada);
        ASSERT_EQ(finales.size(), 1);
        finales.clear();
    }
    // Paid without the tip and refused: the tip is back on the account.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionLocalizador = a.comandas.ComandaSoloMostrador = false; });
    cargarMesa(QStringLiteral("5"), 3000);
    // The limit equals the last number issued, so the next settlement is refused.
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaFinal = QString::number(factura); });
    sesion->PagoParcial();
    EXPECT_EQ(sesion->NumeroFactura(), 0);
    // The partial settlement excluded the 3000 tip; after the refusal it is back, giving 28000 +
    // 3000 = 31000.
    EXPECT_EQ(sesion->Propina(), Dinero::DeValor(3000));
    EXPECT_EQ(sesion->TotalPagar(), Dinero::DeValor(31000));
    EXPECT_TRUE(sesion->PagoParcialVisible());
    // The limit is cleared so later tests in this instance are not refused.
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaFinal.clear(); });
}

// A counter order passed to CargaCuenta must not be stored when the finish step refuses or the
// change is declined.
TEST_P(SesionPagoTest, AnUnstoredCounterOrderOutlivesARefusedFinish)
{
    struct Caso {
        const char* medio;
        const char* monto;
        const char* mensaje;   // the box the finish step showed
    } casos[] = {
        {"Efectivo", "50000", "Usted esta recibiendo en Total $ 50.000"},   // change declined
        {"Tarjeta Debito", "50000", "Este Medio de pago no Permite Cambio "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.medio);
        const qlonglong ventas = contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'"));
        sesion->CargaCuenta(QStringLiteral("MOSTRADOR"), 0, 0, Dinero(), 0, {linea(QStringLiteral("102"), 2)}, {}, Dinero::DeValor(16000), Dinero());
        // Declines the change question in the cash case; the debit case is refused before any
        // question is asked.
        persona.respuestas = {false};
        pagar(QString::fromUtf8(c.medio), QString::fromUtf8(c.monto));
        EXPECT_TRUE(persona.Ultimo().startsWith(QString::fromUtf8(c.mensaje))) << persona.Ultimo().toStdString();
        // Nothing stored, nothing ended: the order is still on the payment, its amounts cleared.
        EXPECT_TRUE(finales.isEmpty());
        EXPECT_TRUE(sesion->Lineas().isEmpty());
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), ventas);
        // Paying exactly 16000 in cash then stores and settles the order once.
        pagar(QStringLiteral("Efectivo"), QStringLiteral("16000"));
        ASSERT_EQ(finales, QVector<bool>{true});
        EXPECT_GT(sesion->NumeroFactura(), 0);
        // Exactly one Ventas row carries the new invoice number.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND IdFactura = ?"), {sesion->NumeroFactura()}), 1);
        finales.clear();
    }
}

// Invoice printing is enabled with two copies and a payment receipt, so several print attempts can
// fail in one settlement.
TEST_P(SesionPagoTest, AnInvoiceThatCannotPrintIsToldOnceWithItsNumber)
{
    FijarAjuste([&](Ajustes& a) { a.sucursal.ImprimirAlGrabar = QStringLiteral("Aplica"); });
    FijarAjuste([&](Ajustes& a) { a.impresion.NumeroCopiasFacturas = 2; });
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirReciboPago = QStringLiteral("True"); });
    struct Caso {
        const char* nombre;
        QStringList instaladas;
        QString impresoraFactura;   // "Imprimir Factura En"
    };
    const Caso casos[] = {
        {"Ninguna, nothing installed", {}, QStringLiteral("Ninguna")},
        {"the chosen queue gone, nothing else installed", {}, QStringLiteral("Caja")},
        {"Ninguna beside a queue that fails", {QStringLiteral("Caja")}, QStringLiteral("Ninguna")},
    };
    int mesa = 30;
    for (const Caso& c : casos) {
        // The installed printers for this case are taken from c.instaladas.
        ImpresorasPrueba instaladas(c.instaladas);
        for (const QString& i : c.instaladas)
            ImpresoraMemoria::MarcarFallida(i);
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = c.impresoraFactura; });
        // Tables 31, 32, ... give each case its own account.
        const QString m = QString::number(++mesa);
        guardar(m, {linea(QStringLiteral("102"), 2)});
        cargarMesa(m);
        persona.mostrados.clear();
        pagar(QStringLiteral("Efectivo"), QStringLiteral("16000"));
        const int n = sesion->NumeroFactura();
        ASSERT_GT(n, 0) << c.nombre;
        EXPECT_EQ(pendientes(m), 0) << c.nombre;   // the sale stands whatever the printer did
        // Two copies and the receipt asked for: one box, naming the invoice.
        ASSERT_EQ(persona.mostrados.size(), 1) << c.nombre;
        EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("La factura %1 quedó registrada, pero no se pudo imprimir: ").arg(n)))
            << persona.Ultimo().toStdString();
        // Each cause once: the invoice is not named again by the printer's own words.
        EXPECT_FALSE(persona.Ultimo().contains(QStringLiteral("No se pudo imprimir"))) << persona.Ultimo().toStdString();
        if (c.instaladas.isEmpty()) {
            // With nothing installed, the reason given is that no printers are installed.
            EXPECT_EQ(persona.Ultimo(), QStringLiteral("La factura %1 quedó registrada, pero no se pudo imprimir: No hay impresoras instaladas.").arg(n));
        }
        for (const QString& i : c.instaladas)
            ImpresoraMemoria::MarcarFallida(i, false);
        finales.clear();
    }
}

// With locators enabled, a counter sale must have a numeric locator before it is settled.
TEST_P(SesionPagoTest, ALocatorThatIsNoNumberIsRefused)
{
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionLocalizador = true; });
    sesion->CargaCuenta(QStringLiteral("MOSTRADOR"), 0, 0, Dinero(), 0, {linea(QStringLiteral("102"), 1)}, {}, Dinero::DeValor(8000), Dinero());
    EXPECT_TRUE(sesion->LocalizadorVisible());
    // The locator starts as "00" and the field is shown.
    EXPECT_EQ(sesion->Localizador(), QStringLiteral("00"));
    sesion->setLocalizador(QStringLiteral("AB"));
    sesion->PagoTotal();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Escriba un numero de localizador valido"));
    // The refused attempt leaves the buttons enabled and nothing received.
    EXPECT_TRUE(sesion->BotonesPagoHabilitados());
    EXPECT_TRUE(sesion->Lineas().isEmpty());
    sesion->setLocalizador(QStringLiteral("00"));
    sesion->PagoTotal();
    EXPECT_EQ(sesion->NumeroFactura(), 1);
    // The settled sale is stored under the locator, "00", as its table.
    EXPECT_EQ(sesion->Mesa(), QStringLiteral("00"));
}

TEST_P(SesionPagoTest, ACreditWithNobodyChosenIsAbandonedOnce)
{
    // Credit means sit at indices 1 and 2, each paired with a text that the test expects to find
    // in elecciones.pedidos.
    medios({QStringLiteral("Efectivo"), QStringLiteral("Credito Cliente"), QStringLiteral("Credito Empleados")},
           {{1, QStringLiteral("CLIENTE")}, {2, QStringLiteral("MESERO, CAJERO")}});
    for (int i : {1, 2}) {
        cargarMesa(QStringLiteral("5"));
        finales.clear();
        persona.mostrados.clear();
        // Selecting the credit means alone opens the choice; nobody is picked, so the attempt ends
        // at once.
        sesion->SeleccionarMedioPago(i);
        // Exactly one box is shown per attempt, and one false finish is recorded.
        EXPECT_EQ(persona.mostrados, QStringList{QStringLiteral("Registro no realizado")});
        EXPECT_EQ(persona.titulos.last(), QStringLiteral("Registro de Factura"));
        EXPECT_EQ(finales, QVector<bool>{false});
    }
    // The client credit asks for "credito"; the employee credit asks for "empleado" followed by
    // its roles text.
    EXPECT_EQ(elecciones.pedidos, (QStringList{QStringLiteral("credito"), QStringLiteral("empleado MESERO, CAJERO")}));
    // Both abandoned attempts leave table 5 untouched.
    EXPECT_EQ(pendientes(QStringLiteral("5")), 2);
}

// elecciones.cortesia supplies the courtesy concept chosen; an empty value stands for closing the
// choice without picking.
TEST_P(SesionPagoTest, ACourtesyOnACounterSaleIsStoredUnderTheNextNumberThenConverted)
{
    ImpresorasPrueba impresoras;
    elecciones.cortesia = QStringLiteral("Atencion Gerencia");
    // The counter sale is passed in unstored, 6000 for one 103.
    sesion->CargaCuenta(QStringLiteral("MOSTRADOR"), 0, 0, Dinero(), 0, {linea(QStringLiteral("103"), 1)}, {}, Dinero::DeValor(6000), Dinero());
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Cortesia")));
    EXPECT_EQ(finales, QVector<bool>{true});
    // The counter sale is expected to be stored on table 1001 and settled at once by selecting the
    // means.
    EXPECT_EQ(sesion->Mesa(), QStringLiteral("1001"));
    Recordset rs = Conn().Query(QStringLiteral("SELECT Concepto, Especie, Estado FROM COMANDAS WHERE IdMesa = '1001'"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("Concepto")), QStringLiteral("Atencion Gerencia"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Especie")), QStringLiteral("Cortesia"));
    // A courtesy writes no Caja Recibido rows.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")), 0);
    // Closing the concepts without a choice changes nothing.
    elecciones.cortesia.clear();
    cargarMesa(QStringLiteral("5"));
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Cortesia")));
    // Still the single finish from the first sale; table 5 keeps its two pending lines.
    EXPECT_EQ(finales.size(), 1);
    EXPECT_EQ(pendientes(QStringLiteral("5")), 2);
}

// Selecting Reservas opens a list; a picked reservation with a deposit becomes a payment line.
TEST_P(SesionPagoTest, AReservationDepositIsTakenOnceAndTheRestGoesOnTheFirstMeans)
{
    cargarMesa(QStringLiteral("5"));
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Reservas")));
    EXPECT_TRUE(sesion->ListaReservasVisible());
    // A zero deposit is ignored and the list stays open.
    sesion->SeleccionReserva(3, Dinero());   // no deposit: the list stays
    EXPECT_TRUE(sesion->ListaReservasVisible());
    // A 20000 deposit on 28000 leaves 8000 to pay, and the current means returns to Efectivo.
    sesion->SeleccionReserva(3, Dinero::DePesos(20000));
    EXPECT_FALSE(sesion->ListaReservasVisible());
    ASSERT_EQ(sesion->Lineas().size(), 1);
    EXPECT_EQ(sesion->Lineas()[0].Medio, QStringLiteral("Reservas"));
    EXPECT_EQ(sesion->IdReserva(), 3);
    EXPECT_EQ(sesion->TextoPorPagar(), QStringLiteral("Por pagar 8.000"));
    EXPECT_EQ(sesion->MedioActual(), QStringLiteral("Efectivo"));
    // Reservas cannot be used a second time on the same account.
    EXPECT_FALSE(sesion->Botones()[medio(QStringLiteral("Reservas"))].Habilitado);
    // The next account has every button again.
    cargarMesa(QStringLiteral("5"));
    EXPECT_TRUE(sesion->Botones()[medio(QStringLiteral("Reservas"))].Habilitado);
    // A deposit above the account, with no cash to give change from, is refused.
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Reservas")));
    // A 30000 deposit on a 28000 account would need change with no cash taken, so it is refused
    // and the finish flagged false.
    sesion->SeleccionReserva(4, Dinero::DePesos(30000));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Este Medio de pago no Permite Cambio "));
    EXPECT_EQ(finales, QVector<bool>{false});
}

TEST_P(SesionPagoTest, APrepaidAccountNotAcceptedLeavesThePaymentOpen)
{
    // The 2000 tip makes 30000; 10000 in cash leaves 20000, which is the amount offered to the
    // prepaid account.
    cargarMesa(QStringLiteral("5"), 2000);
    pagar(QStringLiteral("Efectivo"), QStringLiteral("10000"));
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Cupo Credito")));
    EXPECT_EQ(elecciones.valorPrePago, Dinero::DePesos(20000));   // what is still owed
    // Not accepting the prepaid account shows one box titled with the establishment name.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro no realizado"));
    EXPECT_EQ(persona.titulos.last(), ajustes().identidad.NombreEstablecimiento);
    EXPECT_TRUE(finales.isEmpty());
    // The payment stays open: no finish and the buttons still enabled.
    EXPECT_TRUE(sesion->BotonesPagoHabilitados());
}

// Four threads, each with its own connection and session, settle five tables each; the 20 invoice
// numbers must be exactly 1 to 20.
TEST_P(SesionPagoTest, FourTerminalsSettlingAtOnceNeverShareOrSkipAnInvoiceNumber)
{
    constexpr int terminales = 4, porTerminal = 5;
    const clsComandas cerveza = linea(QStringLiteral("102"), 1);
    const QVector<RegistroMedioPago> lista = ajustes().medios.ListaMediosPago;
    // One slot per thread, so each thread writes only its own entries and no locking is needed.
    QVector<int> numeros[terminales];
    QString fallos[terminales];
    // Each thread points ConnAdmin at its own connection before building its session and DAO, and
    // clears it when done.
    auto terminal = [&](int t) {
        // Exceptions are caught and stored in fallos so they fail the test instead of ending the
        // process.
        try {
            auto conn = bd->OtraConexion();
            ConnAdmin = conn.get();
            // The session uses its own choices object, not the fixture's.
            EleccionesGuionadas ninguna;
            SesionPago s(ninguna);
            DAO_Comandas d;
            for (int i = 0; i < porTerminal; ++i) {
                // Tables 100-104, 200-204, 300-304 and 400-404 never collide between threads.
                const QString mesa = QString::number(100 * (t + 1) + i);
                QVector<clsAcompanamientos> nada;
                // Stores one beer (8000) per table through the DAO before the session loads it.
                d.setCuentaMesa({cerveza}, mesa, nada, 0, 1, 0, false);
                s.CargaCuenta(mesa, 0, 0, Dinero(), 0, {}, {}, Dinero::DeValor(8000), Dinero());
                s.PagoTotal();
                numeros[t] << s.NumeroFactura();
            }
        } catch (const std::exception& e) {
            fallos[t] = QString::fromUtf8(e.what());
        }
        ConnAdmin = nullptr;
    };
    std::vector<std::thread> hilos;
    for (int t = 0; t < terminales; ++t)
        hilos.emplace_back(terminal, t);
    // All threads are joined before any result is read.
    for (auto& h : hilos)
        h.join();
    QSet<int> todos;
    for (int t = 0; t < terminales; ++t) {
        EXPECT_TRUE(fallos[t].isEmpty()) << fallos[t].toStdString();
        for (int n : numeros[t])
            todos.insert(n);
    }
    // 20 distinct numbers, none 0, with minimum 1 and maximum 20, can only be 1 through 20: no
    // number shared, none skipped.
    EXPECT_EQ(todos.size(), terminales * porTerminal);
    EXPECT_FALSE(todos.contains(0));
    EXPECT_EQ(*std::min_element(todos.begin(), todos.end()), 1);
    EXPECT_EQ(*std::max_element(todos.begin(), todos.end()), terminales * porTerminal);
    // The database agrees: 20 distinct invoices carry Caja Recibido rows.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(DISTINCT IdFactura) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")),
              terminales * porTerminal);
    // The fixture's persona shows no box while the threads run.
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
}

// Instantiates every TEST_P in the suite through INSTANCIAR_MOTORES.
INSTANCIAR_MOTORES(SesionPagoTest);

} // namespace
