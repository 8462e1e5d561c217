/*
 * Tests the day's invoice browser (ConsultaFacturas) and invoice reversal (ReversionFactura) on
 * each database engine. Invoices are made through the real payment session by vender. COMANDAS
 * rows are then edited or deleted directly to force unbalanced, open, missing or out-of-range
 * cases. The checks read back the side tables a step touches: CORRECCIONES for audit rows,
 * COMUNICACIONES for the outgoing queue, and RVENT, COMANCYG and RESERVAS. Failures are forced by
 * renaming a table, and the tests confirm that nothing of the failed step remains; ReversionTest
 * only reuses the fixture so reversals form their own suite.
 */
#include "AjustesPrueba.h"
#include "FixturePago.h"
#include "payment/ConsultaFacturas.h"
#include "payment/ReversionFactura.h"
#include "ImpresorasPrueba.h"
#include "data/Runtime.h"

#include <QRegularExpression>

namespace {

// Invoices of the open day settled through the payment session.
class ConsultaFacturasTest : public PruebaPago {
protected:
    // Settles a table of lines paid in cash with that amount; the invoice number.
    int vender(const QString& mesa, const QVector<clsComandas>& lineas, const QString& efectivo, double descuento = 0, double propina = 0)
    {
        // Saves the lines as the table's open account, loads it with the tip and discount, queues
        // one yes for the scripted person and pays the given amount in cash.
        guardar(mesa, lineas);
        cargarMesa(mesa, propina, descuento);
        persona.respuestas = {true};
        pagar(QStringLiteral("Efectivo"), efectivo);
        // The number the session gave the invoice; on a fresh day the tests expect 1, 2, 3 in
        // order.
        return sesion->NumeroFactura();
    }
    // The filter is pasted after WHERE as written; values that vary go through p.
    qlonglong correcciones(const QString& filtro, const Parametros& p = {})
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE ") + filtro, p);
    }
    // One browser per test, kept across calls, so its current number carries from one step to the
    // next.
    ConsultaFacturas consulta;
};

TEST_P(ConsultaFacturasTest, TheListMarksInvoicesWhosePaymentDoesNotBalanceTheSale)
{
    EXPECT_TRUE(consulta.ListaFacturas().isEmpty());   // no row that is not an invoice
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)}, QStringLiteral("20000")), 1);
    // Two 8000 dishes less a 2000 discount: 14000 received against a 16000 sale.
    ASSERT_EQ(vender(QStringLiteral("6"), {linea(QStringLiteral("102"), 2)}, QStringLiteral("14000"), 2000), 2);
    ASSERT_EQ(vender(QStringLiteral("7"), {linea(QStringLiteral("103"), 1)}, QStringLiteral("6000")), 3);
    // Receipts are stored negative; -5000 leaves invoice 3's receipt below its sale.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = -5000 WHERE IdFactura = 3 AND Concepto = 'Caja Recibido'"));
    const QVector<FilaFacturaDia> lista = consulta.ListaFacturas();
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[1].Mesa, QStringLiteral("6"));
    // Recibido is shown positive although the receipt row is stored negative.
    EXPECT_EQ(lista[1].Recibido, Dinero::DePesos(14000));
    EXPECT_FALSE(lista[0].Descuadrada);
    EXPECT_FALSE(lista[1].Descuadrada);     // the discount makes up the difference
    EXPECT_TRUE(lista[2].Descuadrada);
}

TEST_P(ConsultaFacturasTest, SteppingWrapsAndTheSearchBoxTakesOnlyNumbersItCanShow)
{
    for (int i = 0; i < 4; ++i)
        vender(QString::number(10 + i), {linea(QStringLiteral("102"), 1)}, QStringLiteral("8000"));
    // Pins the control row's IdProducto at 1, which the browser takes as the day's first number,
    // so the range reads 1 to 4.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET IdProducto = 1 WHERE NombreProducto = 'Registro de Control'"));
    consulta.Cargar();
    EXPECT_EQ(consulta.Rango(), QStringLiteral("Desde 1 Hasta 4"));
    // Loading lands on the day's last invoice.
    EXPECT_EQ(consulta.Numero(), 4);
    // Stepping past either end wraps: next from 4 is 1, and previous from 1 is 4.
    consulta.Siguiente();
    EXPECT_EQ(consulta.Numero(), 1);
    consulta.Anterior();
    EXPECT_EQ(consulta.Numero(), 4);
    consulta.Primera();
    EXPECT_EQ(consulta.Numero(), 1);
    // Buscar takes the box by reference: leading zeros are dropped, and text it will not show is
    // left as typed while the current number stays.
    struct Caso {
        const char* texto;
        bool mostrada;
        const char* queda;      // the box after the change
        int numero;
    } casos[] = {
        {"007", true, "7", 7},  {"3", true, "3", 3}, {"abc", false, "abc", 3}, {"", false, "", 3},
        {"0", true, "0", 4},    // below the day's first: the last one
        {"99999999999", false, "99999999999", 4},
    };
    // A number past the last, like 7, is still accepted; 0 falls below the first and goes to the
    // last, 4; 99999999999 is refused.
    for (const Caso& c : casos) {
        QString t = QString::fromUtf8(c.texto);
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(consulta.Buscar(t), c.mostrada);
        EXPECT_EQ(t, QString::fromUtf8(c.queda));
        EXPECT_EQ(consulta.Numero(), c.numero);
    }
    // A number past the day's last shows that it has no record.
    QString siete = QStringLiteral("7");
    consulta.Buscar(siete);
    EXPECT_EQ(consulta.Detalle().Aviso, QStringLiteral("No hay Registro"));
    // The day's first invoice gone, "<<" shows the one after it.
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE IdFactura = 1"));
    // Primera skips a number that has no rows rather than stopping at the control row's start.
    consulta.Primera();
    EXPECT_EQ(consulta.Numero(), 2);
}

TEST_P(ConsultaFacturasTest, TheDetailOfAPaidInvoiceFigureByFigure)
{
    // Decimals off, so amounts read as whole pesos, e.g. 20.000.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    // The user holds the reversal right, which is why ReversarVisible is true below.
    setUsuarioActual(UsuarioPago(QStringLiteral("ANA CAJERA"), {QStringLiteral("Reversar Facturas")}));
    // 101 at 20000 plus 102 at 8000 is 28000; less the 3000 discount, 25000 is payable; with the
    // 2500 tip, 30000 in cash leaves 2500 change.
    ASSERT_EQ(vender(QStringLiteral("8"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)}, QStringLiteral("30.000"),
                     3000, 2500),
              1);
    consulta.Cargar();
    const DetalleFactura& d = consulta.Detalle();
    EXPECT_EQ(d.Factura, QStringLiteral("1"));
    EXPECT_EQ(d.Mesa, QStringLiteral(" Mesa 8"));
    EXPECT_TRUE(d.Aviso.isEmpty());
    EXPECT_FALSE(d.BalanceInconsistente);
    ASSERT_EQ(d.Lineas.size(), 2);
    EXPECT_EQ(d.Lineas[0].mid(0, 3), (QStringList{QStringLiteral("HAMBURGUESA"), QStringLiteral("1"), QStringLiteral("20.000")}));
    // Only the first, second and last rows are checked, so at least four are required.
    ASSERT_GE(d.Totales.size(), 4);
    EXPECT_EQ(d.Totales.first(), (QStringList{QStringLiteral("Descuento en Ventas"), QStringLiteral("3.000")}));
    EXPECT_EQ(d.Totales[1][0], QStringLiteral("Base Impuesto IMPOCONSUMO"));
    EXPECT_EQ(d.Totales.last(), (QStringList{QStringLiteral("Valor a Pagar"), QStringLiteral("25.000")}));
    // The ventas receipt equals the 25000 payable and the propinas receipt the 2500 tip; the empty
    // row separates them from the cash figures.
    const QVector<QStringList> adicionales{
        {QStringLiteral("Valor recibido propinas"), QStringLiteral("2.500"), QStringLiteral(" propinas Efectivo")},
        {QStringLiteral("Valor recibido ventas"), QStringLiteral("25.000"), QStringLiteral(" ventas Efectivo")},
        {QString(), QString(), QString()},
        {QStringLiteral("Recibido en Efectivo "), QStringLiteral("30.000"), QString()},
        {QStringLiteral("Cambio en Efectivo "), QStringLiteral("2.500"), QString()},
        {QStringLiteral("Permanencia "), QStringLiteral("0"), QString()},
        {QStringLiteral("Numero de Personas  "), QStringLiteral("0"), QString()},
    };
    EXPECT_EQ(d.Adicionales, adicionales);
    EXPECT_TRUE(consulta.ReversarVisible());
    EXPECT_FALSE(consulta.GastoPersonalVisible());   // a right the catalogue does not list is not granted
    EXPECT_TRUE(consulta.DatosClienteVisible());
    EXPECT_EQ(consulta.NombreCliente(), QStringLiteral("Nombre del cliente"));
    EXPECT_TRUE(consulta.ImprimirVisible());
    // An open account carrying a number shows its lines without a balance check.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = 0, NombreProducto = 'x' WHERE Concepto = 'Caja Recibido'"));
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE Concepto = 'Caja Recibido'"));
    // Redraws the current invoice from the changed rows without reloading the range.
    consulta.MostrarFactura();
    EXPECT_EQ(consulta.Detalle().Aviso, QStringLiteral("Cuenta Abierta"));
    EXPECT_FALSE(consulta.DatosClienteVisible());
    EXPECT_FALSE(consulta.ReversarVisible());         // an open account has nothing to reverse: the key is off
}

TEST_P(ConsultaFacturasTest, AnInvoiceThatDoesNotBalanceIsLoggedOnceADay)
{
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)}, QStringLiteral("20000")), 1);
    // The receipt falls 0.4 short of the 20000 sale, under a peso, so three loads flag nothing.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = -19999.6 WHERE Concepto = 'Caja Recibido'"));
    for (int i = 0; i < 3; ++i) {
        consulta.Cargar();
        EXPECT_FALSE(consulta.Detalle().BalanceInconsistente) << "less than a peso is no difference";
    }
    // Now 1000 short, so every load flags it.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = -19000 WHERE Concepto = 'Caja Recibido'"));
    for (int i = 0; i < 3; ++i) {
        consulta.Cargar();
        EXPECT_TRUE(consulta.Detalle().BalanceInconsistente);
    }
    // Three flagged loads on the same day still leave a single CORRECCIONES row.
    EXPECT_EQ(correcciones(QStringLiteral("NombreProducto = 'Balance Inconsistente Factura No 1' AND Concepto = 'Balance Inconsistente Factura ' "
                                          "AND Estado = 'Comandas' AND idMesa = '5'")),
              1);
}

TEST_P(ConsultaFacturasTest, AssigningTheCustomerOfAnInvoice)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento) VALUES (40, 'MARTA GOMEZ', '52000111')"));
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)}, QStringLiteral("20000")), 1);
    consulta.Cargar();
    // Id 0 is ignored: no message and no change.
    consulta.AsignarCliente(0);
    EXPECT_TRUE(persona.mostrados.isEmpty());
    consulta.AsignarCliente(40);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro de cliente correcto"));
    EXPECT_EQ(consulta.NombreCliente(), QStringLiteral("MARTA GOMEZ"));
    EXPECT_EQ(consulta.IdentificacionCliente(), QStringLiteral("52000111"));
    // Pointing at invoice 9, which was never made, makes the assignment report an error.
    consulta.FacturaActual = 9;
    consulta.AsignarCliente(40);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Hubo un error en el registro de cliente"));
}

TEST_P(ConsultaFacturasTest, PersonalExpenseBooksTheConsumptionThenRemovesTheInvoiceAllOrNothing)
{
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)}, QStringLiteral("20000")), 1);
    consulta.Cargar();
    // A failure half way leaves the invoice as it was.
    Conn().comando(QStringLiteral("ALTER TABLE RESERVAS RENAME TO RESERVAS_APARTE"));
    persona.respuestas = {true};
    consulta.GastoPersonal();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RVENT")), 0);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("La factura 1 no se convirtió en gasto personal"))) << persona.Ultimo().toStdString();
    // Restored before retrying so the second attempt can run to the end.
    Conn().comando(QStringLiteral("ALTER TABLE RESERVAS_APARTE RENAME TO RESERVAS"));
    persona.respuestas = {true};
    consulta.GastoPersonal();
    EXPECT_EQ(persona.titulos.at(persona.titulos.size() - 1), QStringLiteral("    Gasto Personal "));
    // On success the invoice's rows are gone, its dish is booked in RVENT as a personal expense,
    // one correction is logged and the browser finds nothing to show.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Gasto Personal' AND NombreProducto = 'HAMBURGUESA'")), 1);
    EXPECT_EQ(correcciones(QStringLiteral("Estado = 'Enviado Cortesia' AND Concepto = 'Gasto Personal'")), 1);
    EXPECT_EQ(consulta.Detalle().Aviso, QStringLiteral("No hay Registro"));
    EXPECT_TRUE(consulta.ListaFacturas().isEmpty());
}

// After a close the day starts at the next number with no invoice yet: the screen shows that,
// and once invoices come and are reversed it shows the paid ones left, never an empty number,
// with no key that could not act.
TEST_P(ConsultaFacturasTest, ADayWithoutInvoicesShowsNoneAndOffersNoKeyThatCannotAct)
{
    // Control row at 5 with no invoice yet: the day starts at 5 with nothing sold.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET IdProducto = 5, IdFactura = 5 WHERE NombreProducto = 'Registro de Control'"));
    // The user holds both rights, so any key that is off is off only for lack of invoices.
    UsuarioActual() = UsuarioPago(QStringLiteral("Ana Caja"), {QStringLiteral("Reversar Facturas"), QStringLiteral("Registrar Cortesias")});
    // Shared check of the empty state: nothing listed, number 0 and every key off.
    auto sinTeclas = [this](const char* cuando) {
        SCOPED_TRACE(cuando);
        EXPECT_FALSE(consulta.HayFacturas());
        EXPECT_EQ(consulta.Rango(), QStringLiteral("Sin facturas en el día"));
        EXPECT_EQ(consulta.Numero(), 0);
        EXPECT_EQ(consulta.Detalle().Aviso, QStringLiteral("No hay facturas en el día"));
        EXPECT_TRUE(consulta.ListaFacturas().isEmpty());
        EXPECT_FALSE(consulta.ReversarVisible());
        EXPECT_FALSE(consulta.GastoPersonalVisible());
        EXPECT_FALSE(consulta.DatosClienteVisible());
        EXPECT_FALSE(consulta.ImprimirVisible());
    };
    consulta.Cargar();
    sinTeclas("after the close");
    // Stepping on an empty day must leave the empty state unchanged.
    consulta.Siguiente();
    consulta.Anterior();
    sinTeclas("stepping");

    // The first sales of the day take 5 and 6.
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)}, QStringLiteral("20000")), 5);
    ASSERT_EQ(vender(QStringLiteral("6"), {linea(QStringLiteral("102"), 1)}, QStringLiteral("8000")), 6);
    consulta.Cargar();
    EXPECT_EQ(consulta.Rango(), QStringLiteral("Desde 5 Hasta 6"));
    EXPECT_EQ(consulta.Numero(), 6);
    EXPECT_TRUE(consulta.ReversarVisible());
    // Reversing the first leaves the second in sight; reversing that one leaves none.
    consulta.Seleccionar(5);
    persona.respuestas = {true};
    consulta.Reversar();
    EXPECT_EQ(consulta.Numero(), 6);
    EXPECT_TRUE(consulta.Detalle().Aviso.isEmpty()) << qPrintable(consulta.Detalle().Aviso);
    persona.respuestas = {true};
    // Reversing 6 as well returns to the empty state, since no paid invoice is left.
    consulta.Reversar();
    sinTeclas("after reversing both");
    // Reset so later tests do not inherit this user.
    UsuarioActual() = clsUsuario();
}

class ReversionTest : public ConsultaFacturasTest {};

TEST_P(ReversionTest, TheInvoiceGoesBackToItsTableAsAnOpenAccount)
{
    // A 28000 sale less a 2000 discount: 26000 received, paid with 30000.
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)}, QStringLiteral("30000"), 2000),
              1);
    // Queue size taken first, so the count below is only what the reversal added.
    const qlonglong colaAntes = contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES"));
    consulta.Cargar();
    persona.mostrados.clear();
    persona.respuestas = {true};
    consulta.Reversar();
    EXPECT_EQ(persona.mostrados.first(), QStringLiteral("Seguro de Reversar este Pago? "));
    // The browser steps back to the number before 1, that is 0.
    EXPECT_EQ(consulta.Numero(), 0);     // the previous number
    // Both sale lines go back to pending with species cleared and Ok and ImpX zeroed; under the
    // simplified regime the base equals the line value and the tax is 0.
    Recordset l = Conn().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = 1 AND Concepto = 'Ventas' ORDER BY IDCOMANDA"));
    ASSERT_EQ(l.RecordCount(), 2);
    for (; !l.Eof(); l.MoveNext()) {
        EXPECT_EQ(l.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
        EXPECT_EQ(l.Texto(QStringLiteral("Especie")), QString());
        EXPECT_EQ(l.Texto(QStringLiteral("Ok")), QStringLiteral("0"));
        EXPECT_EQ(l.Texto(QStringLiteral("ImpX")), QStringLiteral("0"));     // regime "Simplificado"
        EXPECT_DOUBLE_EQ(l.Doble(QStringLiteral("BImp")), l.Doble(QStringLiteral("Valor")));
        EXPECT_DOUBLE_EQ(l.Doble(QStringLiteral("ImpVr")), 0);
    }
    // The receipt is kept but renamed with its old value appended and set to 0, so it no longer
    // counts as paid.
    Recordset p = Conn().Query(QStringLiteral("SELECT NombreProducto, Valor FROM COMANDAS WHERE Concepto = 'Caja Recibido'"));
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Valor recibido ventas..-26000"));
    EXPECT_DOUBLE_EQ(p.Doble(QStringLiteral("Valor")), 0);
    // Three reversal audit rows, one of which carries the 26000 receipt.
    EXPECT_EQ(correcciones(QStringLiteral("Estado = 'Factura Reversada'")), 3);
    EXPECT_EQ(correcciones(QStringLiteral("Estado = 'Factura Reversada' AND NombreProducto = 'Valor recibido ventas' AND Valor = -26000")), 1);
    // Invoice 1's rows in COMANCYG are removed.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG WHERE IdFactura = '1'")), 0);
    // The invoice's three rows and the three audit copies, once it held.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")) - colaAntes, 3 + 3 + 1);   // + the discount's deletion
    // The account settles again under its number, with a discount row of its own only.
    cargarMesa(QStringLiteral("5"), 0, 2000);
    // Paid again after reloading with the same discount, the account keeps number 1 and gets a
    // single new discount row.
    persona.respuestas = {true};
    pagar(QStringLiteral("Efectivo"), QStringLiteral("26000"));
    EXPECT_EQ(sesion->NumeroFactura(), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG WHERE IdFactura = '1' AND NombreProducto = 'Descuentos en Ventas'")), 1);
    // Its table already open again, a second reversal of the number is refused.
    guardar(QStringLiteral("5"), {linea(QStringLiteral("103"), 1)});
    // Table 5 has open lines again, so reversing invoice 1 is refused with a warning and its
    // cancelled rows stay as they are.
    consulta.Seleccionar(1);
    persona.mostrados.clear();
    consulta.Reversar();
    EXPECT_EQ(persona.mostrados, QStringList{QStringLiteral("Existe una mesa activa 5  Tenga Cuidado !")});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Estado = 'Cancelado'")), 4);
}

TEST_P(ReversionTest, TheJustificationIsAskedWhateverTheAnswer)
{
    // Reversals now ask for a justification after the confirmation.
    FijarAjuste([&](Ajustes& a) { a.cierre.JustificacionReversiones = true; });
    ASSERT_EQ(vender(QStringLiteral("1500"), {linea(QStringLiteral("102"), 1)}, QStringLiteral("8000")), 1);
    // Each case answers the confirmation and then the justification prompt: yes then cancel is
    // refused with a message, no stops at once, and yes with text reverses.
    struct Caso {
        bool si;
        QVariant justificacion;     // invalid: cancelled
        bool reversada;
        const char* mensaje;
    } casos[] = {
        {true, QVariant(), false, "Debe escribir una justificacion para reversar la factura"},
        {false, QStringLiteral("error del mesero"), false, nullptr},
        {true, QStringLiteral("cobro doble, 'mesa' 4"), true, nullptr},
    };
    for (const Caso& c : casos) {
        consulta.Seleccionar(1);
        persona.mostrados.clear();
        persona.respuestas = {c.si, c.justificacion};
        consulta.Reversar();
        // One sale line, so a reversed invoice shows exactly one pending row.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Estado = 'Pendiente'")), c.reversada ? 1 : 0);
        if (c.mensaje) {
            EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje));
        }
    }
    // Only the accepted case logs a justification, with its text kept quotes and all and the
    // invoice's 8000 as its value.
    Recordset j = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE Estado = 'Justificacion - Factura Reversada'"));
    ASSERT_EQ(j.RecordCount(), 1);
    EXPECT_EQ(j.Texto(QStringLiteral("NombreProducto")), QStringLiteral("cobro doble, 'mesa' 4"));
    EXPECT_DOUBLE_EQ(j.Doble(QStringLiteral("Valor")), 8000);
    EXPECT_EQ(j.Texto(QStringLiteral("Concepto")), QStringLiteral("Justificacion"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio = 4 AND Tabla = 6")), 1);
    // Turned back off for the tests that follow.
    FijarAjuste([&](Ajustes& a) { a.cierre.JustificacionReversiones = false; });
}

// The reversal's copy reads as a person expects: the invoice's date, and the hour of the
// reversal apart from its label.
TEST_P(ReversionTest, TheReversalCopyCarriesTheInvoiceDateAndAReadableHour)
{
    // A test printer named Caja receives what would print, and invoices are set to print there.
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)}, QStringLiteral("20000")), 1);
    // The invoice's stored date, read back so the copy is compared with it rather than with today.
    const std::optional<QDate> dia = FechaDeValor(Conn().Query(QStringLiteral("SELECT Fecha FROM COMANDAS WHERE IdFactura = 1")).Field(QStringLiteral("Fecha")));
    ASSERT_TRUE(dia.has_value());
    consulta.Cargar();
    persona.respuestas = {true};
    consulta.Reversar();
    const QList<DocumentoImpreso> copias = impresoras.De(QStringLiteral("Caja"));
    ASSERT_EQ(copias.size(), 1);
    const QString texto = copias.first().Texto();
    // The copy shows the invoice date as dd/MM/yyyy and the reversal hour as hh:mm:ss after its
    // own label.
    EXPECT_TRUE(texto.contains(QStringLiteral("Fecha ") + dia->toString(QStringLiteral("dd/MM/yyyy")))) << qPrintable(texto);
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("hora de anulación: \\d\\d:\\d\\d:\\d\\d"), QRegularExpression::CaseInsensitiveOption)))
        << qPrintable(texto);
    // Printing is switched off again for later tests.
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn.clear(); });
}

TEST_P(ReversionTest, BaseAndTaxOfAReversedLine)
{
    // Impuesto1 becomes a 19% tax, so base and tax can be checked by hand.
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'IVA 19%', Vr = '19' WHERE Nombre = 'Impuesto1'"));
    struct Caso {
        const char* regimen;
        const char* producto;
        double valor;
        const char* impx;
        double base, impuesto;
    } casos[] = {
        {"Comun", "HAMBURGUESA", 11900, "IVA 19%", 10000, 1900},
        {"Comun", "PLATO RETIRADO", 11900, "0", 0, 0},
        {"Simplificado", "HAMBURGUESA", 11900, "0", 11900, 0},
    };
    // Comun: 11900 / 1.19 gives base 10000 and tax 1900; PLATO RETIRADO yields code 0 with zero
    // base and tax; Simplificado keeps the whole 11900 as base with no tax.
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QString::fromUtf8(c.regimen); });
        const ReversionFactura::Impuesto i = ReversionFactura::ImpuestoLinea(QString::fromUtf8(c.producto), Dinero::DeValor(c.valor));
        SCOPED_TRACE(c.producto);
        EXPECT_EQ(i.ImpX, QString::fromUtf8(c.impx));
        EXPECT_EQ(i.BImp, Dinero::DeValor(c.base));
        EXPECT_EQ(i.ImpVr, Dinero::DeValor(c.impuesto));
    }
    // HAMBURGUESA now points at tax code 7.
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET ImpX = '7' WHERE NombreProducto = 'HAMBURGUESA'"));
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    EXPECT_EQ(ReversionFactura::ImpuestoLinea(QStringLiteral("HAMBURGUESA"), Dinero::DePesos(5000)).BImp, Dinero::DePesos(5000));   // no tax row of its code
}

TEST_P(ReversionTest, AReversalThatFailsHalfWayLeavesTheInvoicePaid)
{
    FijarAjuste([&](Ajustes& a) { a.cierre.JustificacionReversiones = true; });
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)}, QStringLiteral("20000")), 1);
    // Queue size taken first, to show that the failed reversals added nothing.
    const qlonglong colaAntes = contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES"));
    // A table out of reach makes that step fail: undoing the reservation deposit, queuing for
    // the central server.
    for (const char* tabla : {"RESERVAS", "COMUNICACIONES"}) {
        SCOPED_TRACE(tabla);
        const QString nombre = QString::fromLatin1(tabla);
        // Reselected each round, since a failed reversal must leave the browser on 1.
        consulta.Seleccionar(1);
        // Renaming the table makes that one step fail mid-reversal.
        Conn().comando(QStringLiteral("ALTER TABLE %1 RENAME TO %1_APARTE").arg(nombre));
        persona.respuestas = {true, QStringLiteral("cobro doble")};
        consulta.Reversar();
        // Renamed back before the checks, so the checks and the next round see the real table.
        Conn().comando(QStringLiteral("ALTER TABLE %1_APARTE RENAME TO %1").arg(nombre));
        EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("La factura 1 no se reversó"))) << persona.Ultimo().toStdString();
        // Everything is as before: both rows still cancelled, no renamed receipt, no audit rows,
        // queue unchanged and the browser still on 1.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Estado = 'Cancelado'")), 2);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto LIKE 'Valor recibido ventas..%'")), 0);
        EXPECT_EQ(correcciones(QStringLiteral("Estado LIKE '%Reversada'")), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), colaAntes);
        EXPECT_EQ(consulta.Numero(), 1);
    }
    // Turned off again so later tests skip the justification prompt.
    FijarAjuste([&](Ajustes& a) { a.cierre.JustificacionReversiones = false; });
}

// Both suites run once per database engine.
INSTANCIAR_MOTORES(ConsultaFacturasTest);
INSTANCIAR_MOTORES(ReversionTest);

} // namespace
