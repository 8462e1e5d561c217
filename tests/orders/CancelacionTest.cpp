/*
 * Exercises settling a table's account through DAO_Comandas::CancelarCuenta and reading summaries
 * through getResumenFactura, checking what lands in COMANDAS, COMANCYG, CORRECCIONES and
 * COMUNICACIONES, the invoice counter kept in the control row, and the RegistroFactura that
 * CancelarCuenta fills in. Most tests store orders with guardar, build the bill with cuenta or
 * getResumenFactura, settle it and then query the tables. Failure cases go through nadaQuedo,
 * which checks that the failed settlement left no rows and did not use up a number. Messages the
 * cashier would see are collected by the fixture's scripted person rather than shown. Some tests
 * swap the global ConnAdmin or hook DAO_Comandas::SondaCobro to act as a second terminal.
 */
#include "AjustesPrueba.h"
#include "FixtureComandas.h"
#include "DosTerminales.h"
#include "data/Encolar.h"
#include "data/FechaTrabajo.h"
#include "orders/DAO_Correcciones.h"
#include "orders/DiaTrabajo.h"
#include "data/Transaccion.h"
#include "orders/DAO_SalidasFactura.h"
#include "parties/DAO_CxPg.h"
#include "orders/ReglasFactura.h"
#include "data/Utilidades.h"

#include <QSet>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// Two summaries of one account agree in every figure a bill or an invoice prints.
void mismaLinea(const RegistroComanda& x, const RegistroComanda& y)
{
    EXPECT_EQ(x.IdComanda, y.IdComanda);
    EXPECT_EQ(x.NombreProducto, y.NombreProducto);
    EXPECT_EQ(x.CodigoABTexto, y.CodigoABTexto);
    EXPECT_EQ(x.CodigoAB, y.CodigoAB);
    EXPECT_EQ(x.Categoria, y.Categoria);
    EXPECT_EQ(x.ImpX, y.ImpX);
    EXPECT_EQ(x.Mesero, y.Mesero);
    EXPECT_EQ(x.Hora, y.Hora);
    EXPECT_EQ(x.Detalle, y.Detalle);
    EXPECT_EQ(x.Descuento, y.Descuento);
    // Quantity and tax value are doubles and are compared with EXPECT_DOUBLE_EQ, which tolerates
    // the last-bit differences that arithmetic can leave, while Valor is compared exactly.
    EXPECT_DOUBLE_EQ(x.Cantidad, y.Cantidad);
    EXPECT_EQ(x.Valor, y.Valor);
    EXPECT_DOUBLE_EQ(x.ImpVr, y.ImpVr);
}

// Compares a whole invoice. Each ASSERT on a size returns from this void helper before the loop
// below it, so a shorter vector is never indexed past its end. Lines are paired by position, so
// both summaries must list them in the same order.
void mismaFactura(const RegistroFactura& a, const RegistroFactura& b)
{
    EXPECT_EQ(a.IdFactura, b.IdFactura);
    EXPECT_EQ(a.Mesa, b.Mesa);
    ASSERT_EQ(a.Lineas.size(), b.Lineas.size());
    for (int i = 0; i < a.Lineas.size(); ++i) {
        SCOPED_TRACE(i);
        mismaLinea(a.Lineas[i], b.Lineas[i]);
    }
    ASSERT_EQ(a.Impuestos.size(), b.Impuestos.size());
    for (int i = 0; i < a.Impuestos.size(); ++i) {
        EXPECT_EQ(a.Impuestos[i].Impuesto, b.Impuestos[i].Impuesto);
        EXPECT_EQ(a.Impuestos[i].Base, b.Impuestos[i].Base);
        EXPECT_EQ(a.Impuestos[i].Valor, b.Impuestos[i].Valor);
    }
    ASSERT_EQ(a.Pagos.size(), b.Pagos.size());
    for (int i = 0; i < a.Pagos.size(); ++i) {
        EXPECT_EQ(a.Pagos[i].Concepto, b.Pagos[i].Concepto);
        EXPECT_EQ(a.Pagos[i].Etiqueta, b.Pagos[i].Etiqueta);
        EXPECT_EQ(a.Pagos[i].Valor, b.Pagos[i].Valor);
        EXPECT_EQ(a.Pagos[i].Hora, b.Pagos[i].Hora);
    }
    // Each money field is turned into the difference a − b and compared against a
    // default-constructed Dinero, with the field's name streamed into the failure so the report
    // says which figure disagrees.
    const std::pair<const char*, Dinero> montos[] = {
        {"DescuentoGlobal", a.DescuentoGlobal - b.DescuentoGlobal}, {"DescuentoLineas", a.DescuentoLineas - b.DescuentoLineas},
        {"Retencion", a.Retencion - b.Retencion},                   {"PorPagar", a.PorPagar - b.PorPagar},
        {"Propina", a.Propina - b.Propina},                         {"Subtotal", a.Subtotal - b.Subtotal},
        {"Pagado", a.Pagado - b.Pagado},                            {"PropinaSugerida", a.PropinaSugerida - b.PropinaSugerida},
        {"EfectivoRecibido", a.EfectivoRecibido - b.EfectivoRecibido}, {"PagoRegistrado", a.PagoRegistrado - b.PagoRegistrado},
        {"Cambio", a.Cambio - b.Cambio},
    };
    for (const auto& [nombre, diferencia] : montos)
        EXPECT_EQ(diferencia, Dinero()) << nombre;
    // Cliente is compared only by idTercero; its other fields, such as the withholding
    // percentages, are not checked here.
    EXPECT_EQ(a.ConPagos, b.ConPagos);
    EXPECT_EQ(a.TextoCredito, b.TextoCredito);
    EXPECT_EQ(a.NombreMesero, b.NombreMesero);
    EXPECT_EQ(a.NumeroPersonas, b.NumeroPersonas);
    EXPECT_EQ(a.MinutosMesa, b.MinutosMesa);
    EXPECT_EQ(a.FechaFactura, b.FechaFactura);
    EXPECT_EQ(a.HoraUltima, b.HoraUltima);
    EXPECT_EQ(a.Cliente.idTercero, b.Cliente.idTercero);
    EXPECT_EQ(a.DatosDomicilio, b.DatosDomicilio);
    EXPECT_EQ(a.FechaLimitePago, b.FechaLimitePago);
    EXPECT_EQ(a.ClaseMesa, b.ClaseMesa);
}

// A parameterised fixture: every TEST_P below runs once for each parameter that the instantiation
// at the end of the file supplies.
class Cancelacion : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        // Empties the ImprimirComanda print setting before each test, after the base fixture's own
        // SetUp has run.
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    }
    // Nothing of a settlement is left: lines pending, no payment, discount or withholding rows,
    // and the invoice counter where it was.
    void nadaQuedo(const QString& mesa, qlonglong contador)
    {
        // Any row of the table that is no longer 'Pendiente' means the lines were marked as
        // settled and not undone.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado <> 'Pendiente'"), {mesa}), 0);
        // Not filtered by table: the callers have written no other settlement before the failing
        // one, so any payment row at all is left over.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES")), 0);
        // For a failed settlement, contador is the value the counter had before the attempt, so an
        // equal value means no number was consumed.
        EXPECT_EQ(control(QStringLiteral("IdFactura")).toLongLong(), contador);
        // A transaction left open would keep locks and make later statements in the test run
        // inside it.
        EXPECT_FALSE(Conn().EnTransaccion());
    }
    // Stands in front of the code that shows messages: mostrados and titulos collect the texts and
    // titles, and Ultimo gives the last text, which the tests stream into failure messages.
    PersonaGuionada persona;
};

TEST_P(Cancelacion, ACashAccountBecomesTheNextInvoice)
{
    // Product 101 costs 20.000 and 102 costs 8.000, so the account comes to 28.000.
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 28000)});
    // Change is set by hand as the payment screen would. It is stored on the payment row (Detalle1
    // = 2000, Detalle2 = 28000) and adds up to EfectivoRecibido = 28.000 + 2.000 = 30.000.
    f.Cambio = Dinero::DePesos(2000);
    EXPECT_EQ(f.PorPagar, Dinero::DePesos(28000));
    // The return value is the invoice number taken, 1 on a fresh counter; 0 means nothing was
    // settled.
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 1);
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
    // Both sale lines turn 'Cancelado' under invoice 1, with the means of payment in Especie.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Estado = 'Cancelado' AND IdFactura = 1 "
                                    "AND Especie = 'Efectivo' AND Concepto = 'Ventas'")), 2);
    Recordset p = Conn().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE Concepto = 'Caja Recibido'"));
    ASSERT_EQ(p.RecordCount(), 1);
    // The payment row is stored as a negative amount against the positive sale lines.
    EXPECT_DOUBLE_EQ(p.Doble(QStringLiteral("Valor")), -28000);
    EXPECT_EQ(p.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Valor recibido ventas"));
    EXPECT_EQ(p.Texto(QStringLiteral("Detalle1")), QStringLiteral("2000"));
    EXPECT_EQ(p.Texto(QStringLiteral("Detalle2")), QStringLiteral("28000"));
    EXPECT_EQ(p.Texto(QStringLiteral("Mesero")), QStringLiteral("ANA CAJERA"));
    EXPECT_EQ(p.Texto(QStringLiteral("Especie")), QStringLiteral("Efectivo"));
    // Taking number 1 leaves the counter on the next free number.
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), 2);
    // The record now holds the invoice as recorded.
    EXPECT_EQ(f.IdFactura, 1);
    EXPECT_EQ(f.Pagado, Dinero::DePesos(28000));
    EXPECT_EQ(f.Cambio, Dinero::DePesos(2000));
    EXPECT_EQ(f.EfectivoRecibido, Dinero::DePesos(30000));
    EXPECT_EQ(dao.getPagoRegistrado(1, QStringLiteral("5")), Dinero::DePesos(28000));
}

TEST_P(Cancelacion, TheTipComesOutOfThePaymentsInOrder)
{
    // Registers the three printers for the duration of this test.
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    struct Caso {
        const char* mesa;
        const char* nombrePropina;
    } casos[] = {{"6", "Valor recibido propinas"}, {"2100", "Valor recibido domicilio"}};
    int factura = 0;
    for (const Caso& c : casos) {
        const QString mesa = QString::fromLatin1(c.mesa);
        guardar(mesa, {linea(QStringLiteral("103"), 3)});   // 18000
        // 3 × 6.000 = 18.000 plus a 5.000 tip gives 23.000, paid as 3.000 cash and 20.000 on a
        // Visa card.
        RegistroFactura f = cuenta(mesa, {pago(QStringLiteral("Efectivo"), 3000), pago(QStringLiteral("Tarjeta Visa"), 20000, 2)}, 5000);
        // The responsible person is passed so the change of tip can be logged under that name; the
        // two cases take numbers 1 and 2.
        ASSERT_EQ(dao.CancelarCuenta(f, QStringLiteral("GERENTE")), ++factura) << persona.Ultimo().toStdString();
        Recordset p = Conn().Query(QStringLiteral("SELECT NombreProducto, Valor, Especie FROM COMANDAS WHERE IdFactura = ? "
                                                  "AND Concepto = 'Caja Recibido' ORDER BY IDCOMANDA"), {factura});
        // The tip is taken from the payments in their order: all 3.000 of cash, then the missing
        // 2.000 from the card. What remains of the card, 20.000 − 2.000 = 18.000, pays the sale.
        ASSERT_EQ(p.RecordCount(), 3);
        EXPECT_EQ(p.Texto(QStringLiteral("NombreProducto")), QString::fromLatin1(c.nombrePropina));
        EXPECT_DOUBLE_EQ(p.Doble(QStringLiteral("Valor")), -3000);
        p.MoveNext();
        EXPECT_DOUBLE_EQ(p.Doble(QStringLiteral("Valor")), -2000);
        // The card payment is stored with Especie 'Tarjeta', not with the card's name.
        EXPECT_EQ(p.Texto(QStringLiteral("Especie")), QStringLiteral("Tarjeta"));
        p.MoveNext();
        EXPECT_EQ(p.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Valor recibido ventas"));
        EXPECT_DOUBLE_EQ(p.Doble(QStringLiteral("Valor")), -18000);
        EXPECT_EQ(f.Propina, Dinero::DePesos(5000));
        // With two means of payment the sale line is marked 'Mixto'.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = ? AND Especie = 'Mixto'"), {factura}), 1);
    }
    EXPECT_EQ(dao.getClienteDomicilio(2).idTercero, 0);   // the delivery had no customer
    // A tip other than the suggested one is logged, with who allowed it.
    Recordset t = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE Concepto = 'Modificacion Propina' ORDER BY idComanda"));
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(t.Doble(QStringLiteral("Valor")), 5000 - 1667);   // the service on 18.000 less 1.333 of tax
    EXPECT_EQ(t.Texto(QStringLiteral("Responsable")), QStringLiteral("GERENTE"));
    t.MoveNext();
    // On a delivery the suggested tip is the delivery charge, 3.000, so the difference is 2.000.
    EXPECT_DOUBLE_EQ(t.Doble(QStringLiteral("Valor")), 5000 - 3000);
}

TEST_P(Cancelacion, DiscountsAreBookedAndTheLinesScaled)
{
    // The extra arguments give the second line a discount of its own of 1.000.
    guardar(QStringLiteral("9"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1, 0, 1000)});
    // The taxable base before the settlement, kept to check that the discount lowered it.
    const double baseAntes = Conn().Query(QStringLiteral("SELECT SUM(BImp) FROM COMANDAS WHERE IdMesa = '9'")).Field(0).toDouble();
    int n = 0;
    QString mesa = QStringLiteral("9");
    // n and mesa are passed as variables because the call can write back into them; the third
    // argument is a global discount of 2.000.
    RegistroFactura f = dao.getResumenFactura(n, mesa, Dinero::DePesos(2000));
    EXPECT_EQ(f.DescuentoLineas, Dinero::DePesos(1000));
    // 28.000 − 2.000 of global discount − 1.000 of line discount = 25.000.
    EXPECT_EQ(f.PorPagar, Dinero::DePesos(28000 - 2000 - 1000));
    f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar)};
    f.Subtotal = f.PorPagar;    // the account's value as the payment control hands it
    ASSERT_EQ(dao.CancelarCuenta(f, {}), 1) << persona.Ultimo().toStdString();
    Recordset d = Conn().Query(QStringLiteral("SELECT * FROM COMANCYG"));
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Descuentos en Ventas"));
    // One accounting row books both discounts together, 2.000 + 1.000, and the invoice number is
    // stored as text, with a trailing space in Detalle.
    EXPECT_DOUBLE_EQ(d.Doble(QStringLiteral("Valor")), 3000);
    EXPECT_EQ(d.Texto(QStringLiteral("CodigoC")), QStringLiteral("417501001"));
    EXPECT_EQ(d.Texto(QStringLiteral("IdFactura")), QStringLiteral("1"));
    EXPECT_EQ(d.Texto(QStringLiteral("Detalle")), QStringLiteral("Fact N° 1 "));
    const double baseDespues = Conn().Query(QStringLiteral("SELECT SUM(BImp) FROM COMANDAS WHERE IdMesa = '9' AND Concepto = 'Ventas'")).Field(0).toDouble();
    // The sale lines' base goes down: the discount is spread over the lines rather than kept only
    // in COMANCYG.
    EXPECT_LT(baseDespues, baseAntes);
    // After settling, the record's global discount holds both discounts and PorPagar the net
    // amount.
    EXPECT_EQ(f.DescuentoGlobal, Dinero::DePesos(3000));
    EXPECT_EQ(f.PorPagar, Dinero::DePesos(25000));
}

// Units of product 101 to order, the customer's withholding rates at source and ICA, and the
// ledger account the booked withholding row must carry.
struct CasoRetencion {
    double unidades, fuente, ica;
    const char* cuenta;     // nullptr: no withholding
};

TEST_P(Cancelacion, TheWithholdingOfTheSummaryIsTheOneTheSettlementBooks)
{
    // The establishment and customer 40 are both set to the 'Comun' regime for every case.
    FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, regimen) VALUES (40, 'CLIENTE COMUN', 'Comun')"));
    // With 50 units the gross is 1.000.000 and its tax is round(1.000.000 × 8 / 108) = 74.074, so
    // the base is 925.926; at 1,5 % that gives 13.889.
    const CasoRetencion casos[] = {
        {50, 0.015, 0, "236540002"}, {50, 0.035, 0.01, "236540001"}, {50, 0.025, 0, "236540003"},
        {50, 0, 0.0097, "236801001"}, {40, 0.015, 0, nullptr},   // base 740741: under the threshold
    };
    int factura = 0;
    for (const CasoRetencion& c : casos) {
        // Each case uses its own table, R0 to R4, so their rows never mix.
        const QString mesa = QStringLiteral("R%1").arg(factura);
        guardar(mesa, {linea(QStringLiteral("101"), c.unidades)});
        RegistroFactura f = cuenta(mesa, {});
        f.Cliente.idTercero = 40;
        f.Cliente.regimen = QStringLiteral("Comun");
        f.Cliente.ReteFuentePorcentaje = c.fuente;
        f.Cliente.ReteIcaPorcentaje = c.ica;
        // The payment screen asks the same computation the settlement makes.
        f.Retencion = dao.RetencionCuenta(mesa, Dinero(), Dinero(), f.Cliente);
        // Truncated to hundreds: 1.000.000 − 13.889 = 986.111 becomes 986.100.
        f.PorPagar = (f.Subtotal - f.Retencion).RedondeadoA(100, Dinero::Redondeo::Truncar);
        f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar)};
        ASSERT_EQ(dao.CancelarCuenta(f, {}), ++factura) << persona.Ultimo().toStdString();
        Recordset r = Conn().Query(QStringLiteral("SELECT * FROM COMANCYG WHERE NombreProducto = 'Retencion Fuente' AND IdFactura = ?"),
                                   {QString::number(factura)});
        if (!c.cuenta) {
            // Under the threshold no withholding row is written.
            EXPECT_TRUE(r.Eof());
            continue;
        }
        ASSERT_FALSE(r.Eof()) << c.cuenta;
        EXPECT_EQ(r.Texto(QStringLiteral("CodigoC")), QString::fromLatin1(c.cuenta));
        // The base is the gross less the tax included in the price at 8/108, rounded; the expected
        // value applies the source rate when there is one, and the ICA rate otherwise.
        const double base = c.unidades * 20000 - std::round(c.unidades * 20000 * 8 / 108);
        EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Valor")), std::nearbyint(base * (c.fuente > 0 ? c.fuente : c.ica)));
        // The withholding the record holds after settling equals the amount booked in COMANCYG.
        EXPECT_EQ(f.Retencion, Dinero::DeCampo(r.Doble(QStringLiteral("Valor"))));
    }
}

// The settlement writes its rows before the counter gives the number: every row it leaves, and
// every copy of them in the outbox, must carry the invoice's number and nothing else.
TEST_P(Cancelacion, EveryRowAndItsOutboxCopyCarryTheInvoiceNumber)
{
    // Settling another table first makes this invoice number 2, so a row carrying 1 or 0 would be
    // told apart from the right one.
    guardar(QStringLiteral("7"), {linea(QStringLiteral("103"), 1)});
    RegistroFactura primera = cuenta(QStringLiteral("7"), {pago(QStringLiteral("Efectivo"), 6000)});
    ASSERT_EQ(dao.CancelarCuenta(primera, {}), 1);
    guardar(QStringLiteral("9"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1, 0, 1000)});
    int n = 0;
    QString mesa = QStringLiteral("9");
    RegistroFactura f = dao.getResumenFactura(n, mesa, Dinero::DePesos(2000));
    // 5.000 cash plus PorPagar + 1.000 on the card is PorPagar + 6.000, the whole tip included.
    f.Pagos = {pago(QStringLiteral("Efectivo"), 5000), pago(QStringLiteral("Tarjeta Visa"), f.PorPagar + Dinero::DePesos(1000), 2)};
    f.Propina = Dinero::DePesos(6000);   // not the one suggested: a note is written
    f.Subtotal = f.PorPagar;
    // Copies that were already in the outbox are counted so the check below skips them.
    const qlonglong buzonAntes = contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES"));
    ASSERT_EQ(dao.CancelarCuenta(f, QStringLiteral("GERENTE")), 2) << persona.Ultimo().toStdString();
    EXPECT_EQ(f.IdFactura, 2);

    const qlonglong filasFactura = contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 2"));
    EXPECT_EQ(filasFactura, 5);   // two lines, the tip out of each means, the card's payment
    // No row of table 9 is left with any other number, the number-less pending value included.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '9' AND IdFactura <> 2")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG WHERE IdFactura = '2' AND Detalle = 'Fact N° 2 '")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE idFactura = 2")), 2);   // the number taken and the tip
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), 3);

    // The copies: the invoice's rows, the discount row and the tip's note, in that order.
    Recordset c = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES ORDER BY ID"));
    // Moves past the copies counted before this settlement.
    c.Move(int(buzonAntes));
    QVector<int> tablas;
    for (; !c.Eof(); c.MoveNext()) {
        tablas << int(c.Entero(QStringLiteral("Tabla")));
        for (int i = 0; i < c.FieldCount(); ++i)
            EXPECT_NE(c.Field(i).toString(), QStringLiteral("2147483647")) << c.FieldName(i).toStdString();
    }
    // Expected order: the discount copy, one copy per row of the invoice in COMANDAS, then one
    // correction copy.
    QVector<int> esperadas{CodigoTabla::ComanCyG};
    for (int i = 0; i < filasFactura; ++i)
        esperadas << CodigoTabla::Comandas;
    esperadas << CodigoTabla::Correcciones;
    EXPECT_EQ(tablas, esperadas);
}

TEST_P(Cancelacion, PaymentsThatDoNotBalanceLeaveNothingBehind)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    // 27.000 paid against 28.000, while a 500 global discount is also set on the bill, so the
    // payments do not balance what is due.
    RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 27000)});
    f.DescuentoGlobal = Dinero::DePesos(500);
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 0);
    ASSERT_EQ(persona.mostrados.size(), 1);
    // The message asks for the account to be settled again and goes on with the figures due and
    // paid.
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral(
        "Hubo un error en el procedimiento de cancelación de la cuenta... Es necesario volver a cancelarla\r\nPor pagar = ")));
    // The message box is titled with the establishment's name.
    EXPECT_EQ(persona.titulos.last(), ajustes().identidad.NombreEstablecimiento);
    nadaQuedo(QStringLiteral("5"), 1);
    // Paid right, the same account settles under the number the failure did not use.
    f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 28000)});
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 1);
    // What was due is told as the person was asked for it: the tip included.
    RegistroFactura conPropina;
    // 4.500 due plus 625 of tip is shown as 5.125: the figure the cashier was asked for.
    conPropina.PorPagar = Dinero::DePesos(4500);
    conPropina.Propina = Dinero::DePesos(625);
    const QString texto = DAO_Comandas::TextoFalloCancelacion(conPropina, std::runtime_error("x"));
    EXPECT_TRUE(texto.contains(QStringLiteral("Por pagar = ") + FormatoMoneda(5125) + QStringLiteral(" - Pagado"))) << texto.toStdString();
}

// A payment that is no amount is named and refused before anything is written; the box never
// shows "inf" or "nan". (A payment is money now: infinite or not-a-number ones cannot be held.)
TEST_P(Cancelacion, APaymentThatIsNoAmountIsRefusedByName)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    // A huge positive, a huge negative, and a negative of one cent, each added as a second payment
    // after a correct 28.000.
    for (const double valor : {5e12, -5e12, -0.01}) {
        persona.mostrados.clear();
        RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 28000)});
        f.Pagos.append(pago(QStringLiteral("Tarjeta"), valor));
        EXPECT_EQ(dao.CancelarCuenta(f, {}), 0) << valor;
        ASSERT_EQ(persona.mostrados.size(), 1) << valor;
        const QString dicho = persona.Ultimo();
        // The refusal names the payment it rejects and says nothing was kept.
        EXPECT_TRUE(dicho.startsWith(QStringLiteral("El pago en ")) && dicho.endsWith(QStringLiteral("no se guardó nada."))) << dicho.toStdString();
        EXPECT_FALSE(dicho.contains(QStringLiteral("inf")) || dicho.contains(QStringLiteral("nan"))) << dicho.toStdString();
        // Checked after each refusal, so every one of the three leaves the counter on 1 and
        // nothing written.
        nadaQuedo(QStringLiteral("5"), 1);
    }
}

TEST_P(Cancelacion, ASettlementThatFailsHalfWayLeavesNothingBehind)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    // Without the RESERVAS table, the step that touches the reservation throws partway through the
    // settlement.
    Conn().comando(QStringLiteral("DROP TABLE RESERVAS"));
    RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 27000)});
    f.DescuentoGlobal = Dinero::DePesos(1000);
    f.Propina = Dinero::DePesos(500);
    // 28.000 − 1.000 of discount + 500 of tip = 27.500, which balances, so the failure comes only
    // from the reservation step.
    f.Pagos = {pago(QStringLiteral("Efectivo"), 27500)};
    f.IdReserva = 3;    // the reservation step fails after lines, discount and payments were written
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 0);
    EXPECT_EQ(persona.mostrados.size(), 1);
    // Rollback removes the already written discount, payment and correction rows and leaves the
    // lines pending.
    nadaQuedo(QStringLiteral("5"), 1);
    // The bill in hand is as it was: the tip was not taken out of its payment.
    ASSERT_EQ(f.Pagos.size(), 1);
    EXPECT_EQ(f.Pagos[0].Valor, Dinero::DePesos(27500));
    EXPECT_EQ(f.Propina, Dinero::DePesos(500));
    EXPECT_EQ(f.IdReserva, 3);
}

// The cashier settles table 3 as loaded (20.000) while the waiter, on another terminal, has just
// added a beer: nothing is kept, and the cashier reads that the table changed and what it comes
// to now, not the figures of the bill in hand.
TEST_P(Cancelacion, ATableChangedOnAnotherTerminalIsToldWithItsTotalNow)
{
    guardar(QStringLiteral("3"), {linea(QStringLiteral("101"), 1)});
    RegistroFactura f = cuenta(QStringLiteral("3"), {pago(QStringLiteral("Efectivo"), 20000)});
    // A second connection plays the waiter's terminal. Switching the global ConnAdmin makes
    // guardar write through it, and restoring it sends the settlement through the cashier's
    // connection.
    auto mesero = bd->OtraConexion();
    ConnAdmin = mesero.get();
    guardar(QStringLiteral("3"), {linea(QStringLiteral("102"), 1)});
    ConnAdmin = &Conn();
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 0);
    ASSERT_EQ(persona.mostrados.size(), 1);
    // The message gives the table's total now, 20.000 + 8.000 = 28.000, and the 20.000 that was
    // being charged.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La mesa 3 cambió en otra terminal mientras se cobraba: su cuenta ahora es de %1 "
                                               "(se estaba cobrando %2). No se guardó nada; cobre de nuevo la cuenta actualizada.")
                                    .arg(FormatoMoneda(28000), FormatoMoneda(20000)));
    nadaQuedo(QStringLiteral("3"), 1);
    // Loaded again, it settles.
    f = cuenta(QStringLiteral("3"), {pago(QStringLiteral("Efectivo"), 28000)});
    // Loaded again at 28.000, the same table settles under number 1, which the refused attempt did
    // not use.
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 1);
}

TEST_P(Cancelacion, NoInvoiceOutsideTheAuthorisedRange)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("102"), 1)});
    // The authorised range is 1 to 3.
    FijarAjuste([&](::Ajustes& a) { a.facturacion.FacturaInicial = QStringLiteral("1"); });
    FijarAjuste([&](::Ajustes& a) { a.facturacion.FacturaFinal = QStringLiteral("3"); });
    // Setting the control row's counter to 3 makes the next invoice the last one the range allows.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = 3 WHERE NombreProducto = 'Registro de Control'"));
    RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 8000)});
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 3);   // the last number of the range is still good
    guardar(QStringLiteral("6"), {linea(QStringLiteral("102"), 1)});
    f = cuenta(QStringLiteral("6"), {pago(QStringLiteral("Efectivo"), 8000)});
    persona.mostrados.clear();
    // The next number, 4, is outside the range and the settlement is refused.
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 0);
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("Se agotó la numeración de facturas autorizada"))) << persona.Ultimo().toStdString();
    // The counter stays on 4: the refusal took no number.
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), 4);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '6' AND Estado = 'Pendiente'")), 1);
    // No number was assigned to table 6, so no 'Asignacion idFactura' correction was logged for
    // it.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Asignacion idFactura' AND idMesa = '6'")), 0);
}

TEST_P(Cancelacion, TwoTerminalsSettleAtOnceWithoutSharingOrLosingANumber)
{
    // Eight settlements per terminal, sixteen in all.
    constexpr int porTerminal = 8;
    QVector<int> numeros[2];
    const clsComandas hamburguesa = linea(QStringLiteral("101"), 1);   // read here: each thread uses only its own connection
    // DosTerminales runs the lambda on two threads, with t = 0 and 1, over the shared database,
    // and returns one failure text per terminal.
    const auto fallos = DosTerminales(*bd, [&](int t) {
        // Each thread builds its own DAO rather than sharing the fixture's.
        DAO_Comandas d;
        for (int i = 0; i < porTerminal; ++i) {
            // Tables 100 to 107 for terminal 0 and 200 to 207 for terminal 1, so no two
            // settlements touch the same table.
            const QString mesa = QStringLiteral("%1").arg(100 * (t + 1) + i);
            // Each order carries a side dish 201 on product 101.
            QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 0)};
            d.setCuentaMesa({hamburguesa}, mesa, acomp, 0, 2, 0, false);
            int n = 0;
            QString m = mesa;
            RegistroFactura f = d.getResumenFactura(n, m, {});
            f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar)};
            numeros[t] << d.CancelarCuenta(f, {});
        }
    });
    ASSERT_TRUE(fallos[0].isEmpty()) << fallos[0].toStdString();
    ASSERT_TRUE(fallos[1].isEmpty()) << fallos[1].toStdString();
    QSet<int> todos;
    for (const auto& lista : numeros)
        for (int n : lista)
            todos.insert(n);
    // Sixteen distinct numbers, none 0, with minimum 1 and maximum 16, can only be exactly 1 to
    // 16: none was shared and none was skipped.
    EXPECT_EQ(todos.size(), 2 * porTerminal);
    EXPECT_FALSE(todos.contains(0));
    EXPECT_EQ(*std::min_element(todos.begin(), todos.end()), 1);
    EXPECT_EQ(*std::max_element(todos.begin(), todos.end()), 2 * porTerminal);
    // Each number has its own payment rows.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(DISTINCT IdFactura) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")), 2 * porTerminal);
    // One side-dish row survives per settled account.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 2 * porTerminal);
}

// The summary reads an account's rows once; what it gives must be what each reader of one
// figure gives, whatever else the table holds: an invoice settled earlier on it, a payment
// recorded before the number, a customer, persons and a delivery note.
TEST_P(Cancelacion, TheSummaryReadAtOnceAgreesWithEachFigureReadApart)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre) VALUES (40, 'CLIENTE')"));
    struct Caso {
        const char* nombre;
        // Stores the account of the given table in the state the case describes.
        std::function<void(const QString& mesa)> preparar;
    };
    const Caso casos[] = {
        {"an account alone", [&](const QString& mesa) { guardar(mesa, {linea(QStringLiteral("101"), 2)}, 3); }},
        {"two waiters, a product ordered twice and one no longer in the catalogue",
         [&](const QString& mesa) {
             clsComandas otra = linea(QStringLiteral("101"), 1);
             otra.Mesero = QStringLiteral("ZOE MESERA");
             // Registers product 104 so it can be ordered, then deletes it from the catalogue once
             // its line is stored.
             producto(QStringLiteral("104"), QStringLiteral("SOPA"), QStringLiteral("COCINA"), 5000, QStringLiteral("COMIDAS"));
             guardar(mesa, {linea(QStringLiteral("101"), 1), otra, linea(QStringLiteral("102"), 3), linea(QStringLiteral("104"), 1)});
             Conn().comando(QStringLiteral("DELETE FROM PRODUCTOS WHERE CodigoAB = '104'"));
             // Her line was ordered at another time, and has a note and a discount of its own.
             Conn().comando(QStringLiteral("UPDATE COMANDAS SET Hora = '12:34:56', Detalle = 'SIN HIELO', Detalle1 = '250.5' "
                                           "WHERE IdMesa = ? AND Mesero = 'ZOE MESERA'"),
                            {mesa});
         }},
        {"after an invoice settled on the same table",
         [&](const QString& mesa) {
             // A first invoice is settled on the table with 4 persons before a new account of 2
             // persons is opened there with a delivery note.
             guardar(mesa, {linea(QStringLiteral("102"), 1)}, 4);
             RegistroFactura antes = cuenta(mesa, {pago(QStringLiteral("Efectivo"), 8000)});
             ASSERT_GT(dao.CancelarCuenta(antes, {}), 0) << persona.Ultimo().toStdString();
             guardar(mesa, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("103"), 2)}, 2);
             dao.setDetalleDomicilio(mesa, QStringLiteral("PORTERIA"));
         }},
        {"with a customer and a payment recorded before the number",
         [&](const QString& mesa) {
             guardar(mesa, {linea(QStringLiteral("103"), 1), linea(QStringLiteral("101"), 1, 0, 500)});
             dao.setClienteFactura(40, 0, mesa);
             // Inserted directly as a pending payment row with IdFactura 0, as a payment recorded
             // on the open account before it has a number.
             Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Concepto, Estado, Valor, Detalle, Detalle2, Hora, "
                                           "IdFactura) VALUES (?, 'Valor recibido ventas', 'Caja Recibido', 'Pendiente', -1000, 'Efectivo', "
                                           "'7000', '23:59:00', 0)"),
                            {mesa});
         }},
    };
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Tables 40 to 43, one per case.
        const QString mesa = QString::number(40 + k++);
        c.preparar(mesa);
        int n = 0;
        QString m = mesa;
        const RegistroFactura f = dao.getResumenFactura(n, m, {});
        // Each reader is called with invoice 0, which addresses the open account of the table.
        EXPECT_EQ(f.NumeroPersonas, dao.getPersonasMesa(mesa, 0));
        EXPECT_EQ(f.MinutosMesa, dao.getMinutosMesa(mesa, 0));
        EXPECT_EQ(f.PagoRegistrado, dao.getPagoRegistrado(0, mesa));
        const QVector<RegistroPago> pagos = dao.getPagosFactura(0, mesa);
        ASSERT_EQ(f.Pagos.size(), pagos.size());
        for (int i = 0; i < pagos.size(); ++i) {
            EXPECT_EQ(f.Pagos[i].Etiqueta, pagos[i].Etiqueta);
            EXPECT_EQ(f.Pagos[i].Valor, pagos[i].Valor);
            EXPECT_EQ(f.Pagos[i].Hora, pagos[i].Hora);
        }
        // A reader result that is not positive counts as no customer, 0.
        EXPECT_EQ(f.Cliente.idTercero, dao.getClienteFactura(0, mesa) > 0 ? dao.getClienteFactura(0, mesa) : 0);
        EXPECT_EQ(f.DatosDomicilio, dao.getDetalleDomicilio(mesa));
        EXPECT_EQ(f.NombreMesero, dao.getMeseroMesaPendiente(mesa));
        EXPECT_EQ(f.DescuentoGlobal, DAO_SalidasFactura().getDescuentoFactura(0));
        // The due date is asked for invoice 0 on the summary's own invoice date.
        EXPECT_EQ(f.FechaLimitePago, DAO_CxPg().getFechaLimitePago(0, QDate::fromString(f.FechaFactura, Qt::ISODate)));
        // Lines are compared both grouped and ungrouped, against getLineasCuenta with the same
        // setting.
        for (const bool agrupar : {false, true}) {
            const RegistroFactura g = dao.getResumenFactura(n, m, {}, agrupar);
            const QVector<RegistroComanda> lineas = dao.getLineasCuenta(mesa, 0, agrupar);
            ASSERT_EQ(g.Lineas.size(), lineas.size()) << agrupar;
            for (int i = 0; i < lineas.size(); ++i) {
                SCOPED_TRACE(i);
                mismaLinea(g.Lineas[i], lineas[i]);
            }
        }
        // Taxes are compared only when no payments are recorded; the figures themselves only when
        // there is no line discount, otherwise only their count.
        if (!f.ConPagos) {
            const QVector<RegistroImpuesto> impuestos = dao.getImpuestosFactura(0, mesa, 0);
            ASSERT_EQ(f.Impuestos.size(), impuestos.size());
            if (f.DescuentoLineas.EsCero())
                for (int i = 0; i < impuestos.size(); ++i) {
                    EXPECT_EQ(f.Impuestos[i].Impuesto, impuestos[i].Impuesto);
                    EXPECT_EQ(f.Impuestos[i].Base, impuestos[i].Base);
                    EXPECT_EQ(f.Impuestos[i].Valor, impuestos[i].Valor);
                }
        }
    }
}

TEST_P(Cancelacion, TheSummaryOfAnOpenAccount)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    // 2 × 20.000 + 8.000 = 48.000, for 3 persons.
    guardar(QStringLiteral("7"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)}, 3);
    int n = 0;
    QString mesa = QStringLiteral("7");
    RegistroFactura f = dao.getResumenFactura(n, mesa, {});
    ASSERT_EQ(f.Lineas.size(), 3);
    // The test expects the first line of the summary to have an empty product name.
    EXPECT_TRUE(f.Lineas[0].NombreProducto.isEmpty());
    EXPECT_EQ(f.Subtotal, Dinero::DePesos(48000));
    EXPECT_EQ(f.PorPagar, Dinero::DePesos(48000));
    EXPECT_FALSE(f.ConPagos);
    EXPECT_EQ(f.NumeroPersonas, 3);
    // Table 7 is expected to be of class 1.
    EXPECT_EQ(f.ClaseMesa, 1);
    EXPECT_EQ(f.FechaFactura, FechaTrabajoTexto());
    EXPECT_EQ(f.PropinaSugerida, Dinero::DePesos(4444));   // 10 % of 48.000 less its 3.556 of tax
    EXPECT_EQ(f.NombreMesero, QStringLiteral("LUIS MESERO"));
    ASSERT_EQ(f.Impuestos.size(), 1);
    EXPECT_EQ(f.Impuestos[0].Impuesto, QStringLiteral("IMPOCONSUMO"));
    // A counter sale suggests no tip, a delivery the delivery charge.
    guardar(QStringLiteral("1500"), {linea(QStringLiteral("102"), 1)});
    guardar(QStringLiteral("2300"), {linea(QStringLiteral("102"), 1)});
    mesa = QStringLiteral("1500");
    EXPECT_EQ(dao.getResumenFactura(n, mesa, {}).PropinaSugerida, Dinero::DePesos(0));
    mesa = QStringLiteral("2300");
    EXPECT_EQ(dao.getResumenFactura(n, mesa, {}).PropinaSugerida, Dinero::DePesos(3000));
    // An invoice looked up by number alone finds its table.
    RegistroFactura p = cuenta(QStringLiteral("7"), {pago(QStringLiteral("Efectivo"), 48000)});
    ASSERT_EQ(dao.CancelarCuenta(p, {}), 1);
    // Looking up invoice 1 with an empty table makes the call write the table it belongs to into
    // vacia.
    int numero = 1;
    QString vacia;
    const RegistroFactura g = dao.getResumenFactura(numero, vacia, {});
    EXPECT_EQ(vacia, QStringLiteral("7"));
    // A settled invoice reads with its payments: ConPagos is set and Pagado holds the 48.000 paid.
    EXPECT_TRUE(g.ConPagos);
    EXPECT_EQ(g.Pagado, Dinero::DePesos(48000));
    EXPECT_EQ(g.NumeroPersonas, 3);
}

// The settlement hands back the invoice it recorded, built from the rows it wrote: it must be
// the invoice read back later, figure by figure, and each figure what its own reader gives.
TEST_P(Cancelacion, TheInvoiceHandedBackIsTheOneReadBackLater)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, regimen) VALUES (40, 'CLIENTE COMUN', 'Comun')"));
    struct Caso {
        const char* nombre;
        const char* mesa;
        bool agrupar;
        // Stores the table's orders and gives the bill as the payment screen hands it.
        std::function<RegistroFactura(const QString& mesa)> preparar;
    };
    const Caso casos[] = {
        {"cash with change, two waiters, a product ordered twice", "11", true,
         [&](const QString& mesa) {
             clsComandas otra = linea(QStringLiteral("101"), 1);
             otra.Mesero = QStringLiteral("ZOE MESERA");
             // 2 × 20.000 + 2 × 8.000 = 56.000, paid exactly in cash, with 4.000 of change given
             // on top.
             guardar(mesa, {linea(QStringLiteral("101"), 1), otra, linea(QStringLiteral("102"), 2)}, 4);
             RegistroFactura f = cuenta(mesa, {pago(QStringLiteral("Efectivo"), 56000)});
             f.Cambio = Dinero::DePesos(4000);
             return f;
         }},
        {"discounts on the bill and on a line, a card and a tip not suggested", "12", false,
         [&](const QString& mesa) {
             guardar(mesa, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1, 0, 1000), linea(QStringLiteral("103"), 2)});
             int n = 0;
             QString m = mesa;
             RegistroFactura f = dao.getResumenFactura(n, m, Dinero::DePesos(2000));
             // As in the outbox test: 5.000 cash, and the card pays the rest plus 1.000, covering
             // a 6.000 tip.
             f.Pagos = {pago(QStringLiteral("Efectivo"), 5000), pago(QStringLiteral("Tarjeta Visa"), f.PorPagar + Dinero::DePesos(1000), 2)};
             f.Propina = Dinero::DePesos(6000);
             f.Subtotal = f.PorPagar;
             return f;
         }},
        {"a customer whose invoice bears withholding, on credit", "13", false,
         [&](const QString& mesa) {
             FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
             guardar(mesa, {linea(QStringLiteral("101"), 50)});
             RegistroFactura f = cuenta(mesa, {});
             f.Cliente.idTercero = 40;
             f.Cliente.regimen = QStringLiteral("Comun");
             f.Cliente.ReteFuentePorcentaje = 0.015;
             // 50 units at 1,5 %: a withholding of 13.889, with 986.100 due, all on the house
             // credit.
             f.Retencion = dao.RetencionCuenta(mesa, Dinero(), Dinero(), f.Cliente);
             f.PorPagar = (f.Subtotal - f.Retencion).RedondeadoA(100, Dinero::Redondeo::Truncar);
             f.Pagos = {pago(QStringLiteral("Credito Casa"), f.PorPagar, 5)};
             return f;
         }},
        {"a delivery with a note, after another invoice of the same table", "2100", false,
         [&](const QString& mesa) {
             guardar(mesa, {linea(QStringLiteral("103"), 1)});
             RegistroFactura antes = cuenta(mesa, {pago(QStringLiteral("Efectivo"), 6000)});
             EXPECT_GT(dao.CancelarCuenta(antes, {}), 0) << persona.Ultimo().toStdString();
             guardar(mesa, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("103"), 1)});
             dao.setDetalleDomicilio(mesa, QStringLiteral("CASA 4 PORTERIA"));
             // 20.000 + 6.000 plus the 3.000 delivery tip = 29.000.
             return cuenta(mesa, {pago(QStringLiteral("Efectivo"), 29000)}, 3000);
         }},
        {"a line whose product left the catalogue", "14", false,
         [&](const QString& mesa) {
             producto(QStringLiteral("105"), QStringLiteral("CALDO"), QStringLiteral("COCINA"), 4000, QStringLiteral("COMIDAS"));
             guardar(mesa, {linea(QStringLiteral("102"), 1), linea(QStringLiteral("105"), 1)});
             Conn().comando(QStringLiteral("DELETE FROM PRODUCTOS WHERE CodigoAB = '105'"));
             return cuenta(mesa, {pago(QStringLiteral("Efectivo"), 8000)});
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString mesa = QString::fromLatin1(c.mesa);
        // Grouping of products is set per case before its account is stored and read.
        FijarAjuste([&](::Ajustes& a) { a.facturaDatos.AgruparProductosCuenta = c.agrupar; });
        RegistroFactura f = c.preparar(mesa);
        // CancelarCuenta rewrites f with the invoice as recorded; that rewritten f is what is
        // compared below.
        const int n = dao.CancelarCuenta(f, QStringLiteral("GERENTE"));
        ASSERT_GT(n, 0) << persona.Ultimo().toStdString();
        int numero = n;
        QString m = mesa;
        // Read back by number, on the table the case used.
        const RegistroFactura leida = dao.getResumenFactura(numero, m, {});
        mismaFactura(f, leida);
        EXPECT_TRUE(leida.ConPagos);
        // Once settled, what was due equals what was paid.
        EXPECT_EQ(leida.PorPagar, leida.Pagado);
        const QVector<RegistroComanda> lineas = dao.getLineasCuenta(mesa, n, c.agrupar);
        ASSERT_EQ(leida.Lineas.size(), lineas.size());
        for (int i = 0; i < lineas.size(); ++i) {
            EXPECT_EQ(leida.Lineas[i].IdComanda, lineas[i].IdComanda);
            EXPECT_EQ(leida.Lineas[i].Valor, lineas[i].Valor);
            EXPECT_EQ(leida.Lineas[i].Categoria, lineas[i].Categoria);
        }
        const QVector<RegistroImpuesto> impuestos = dao.getImpuestosFactura(n, mesa, 0);
        ASSERT_EQ(leida.Impuestos.size(), impuestos.size());
        for (int i = 0; i < impuestos.size(); ++i) {
            EXPECT_EQ(leida.Impuestos[i].Impuesto, impuestos[i].Impuesto);
            EXPECT_EQ(leida.Impuestos[i].Base, impuestos[i].Base);
            EXPECT_EQ(leida.Impuestos[i].Valor, impuestos[i].Valor);
        }
        EXPECT_EQ(leida.Cambio, dao.getDetalleEfectivoFactura(n));
        EXPECT_EQ(leida.NombreMesero, dao.getMeseroFactura(n));
        EXPECT_EQ(leida.DescuentoGlobal, DAO_SalidasFactura().getDescuentoFactura(n));
        EXPECT_EQ(leida.NumeroPersonas, dao.getPersonasMesa(mesa, n));
        EXPECT_EQ(leida.MinutosMesa, dao.getMinutosMesa(mesa, n));
        EXPECT_EQ(leida.HoraUltima, dao.getHoraUltima(n, mesa));
        EXPECT_EQ(leida.FechaFactura, dao.getFechaFactura(n, mesa));
        // Put back after every case, so the 'Comun' regime set by the withholding case does not
        // carry over into the cases after it.
        FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    }
}

// Each step of a sale works on the date the control row holds when it runs (another terminal's
// close may have moved it since the step before), and reads it with the statements the step runs
// anyway: the date's owner never has to ask with a statement of its own.
TEST_P(Cancelacion, EachStepOfASaleWorksOnTheStoredDateReadWithItsOwnStatements)
{
    // Ranura gives a reference to the function that reads the working date; replacing it lets the
    // test watch every read.
    auto& lector = LectorFechaTrabajo::Ranura();
    // The original reader is kept, both to delegate to and to be put back at the end.
    const auto propio = lector;
    int aparte = 0;
    lector = [&] {
        const qulonglong antes = Conn().Sentencias();
        const std::optional<QDate> f = propio();
        // Counts a read that ran any statement of its own, detected by the connection's statement
        // counter changing across it.
        aparte += Conn().Sentencias() != antes;
        return f;
    };
    const QString mesa = QStringLiteral("9");
    // A credit due on the day the bill is opened, and one of the day before.
    for (const char* dia : {"2025-03-08", "2025-03-09"})
        Conn().comando(QStringLiteral("INSERT INTO CXPG (IdFactura, Concepto, Fecha, FechaPago) VALUES ('0', 'Consumo Factura N° 0', ?, ?)"),
                       {QString::fromLatin1(dia), QDate::fromString(QString::fromLatin1(dia), Qt::ISODate).addDays(30).toString(Qt::ISODate)});
    RegistroFactura f;
    struct Paso {
        const char* nombre;
        QDate dia;
        std::function<QStringList()> fechas;   // runs the step; the dates of what it wrote or shows
    };
    // Each step runs on the day after the previous one, so a date cached from an earlier step
    // would show up.
    const Paso pasos[] = {
        {"saving the order", QDate(2025, 3, 8),
         [&] {
             guardar(mesa, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
             const Recordset rs = Conn().Query(QStringLiteral("SELECT MIN(Fecha), MAX(Fecha) FROM COMANDAS WHERE IdMesa = ?"), {mesa});
             return QStringList{rs.Field(0).toString(), rs.Field(1).toString()};
         }},
        {"opening the bill", QDate(2025, 3, 9),
         [&] {
             f = cuenta(mesa, {pago(QStringLiteral("Efectivo"), 28000)});
             // The due date minus 30 days gives back the day of the credit row the bill used.
             return QStringList{f.FechaFactura, QDate::fromString(f.FechaLimitePago.left(10), Qt::ISODate).addDays(-30).toString(Qt::ISODate)};
         }},
        {"settling it", QDate(2025, 3, 10),
         [&] {
             EXPECT_EQ(dao.CancelarCuenta(f, {}), 1) << persona.Ultimo().toStdString();
             return QStringList{
                 Conn().Query(QStringLiteral("SELECT MIN(Fecha) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")).Field(0).toString(),
                 Conn().Query(QStringLiteral("SELECT MAX(Fecha) FROM CORRECCIONES WHERE Concepto = 'Asignacion idFactura'")).Field(0).toString()};
         }},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        // The control row's date is moved to the step's day just before the step runs, as another
        // terminal's close would move it.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = 'Registro de Control'"), {p.dia});
        aparte = 0;
        for (const QString& fecha : p.fechas())
            EXPECT_EQ(fecha.left(10), p.dia.toString(Qt::ISODate));
        EXPECT_EQ(aparte, 0) << "the date was asked apart";
    }
    // Restores the original reader so later tests read the date normally.
    lector = propio;
}

// The settlement reads the table before it takes the write lock. What another terminal does in
// between is seen before anything is kept: the table is read again, the invoice is made on what
// holds now, and no number is lost or taken twice.
TEST_P(Cancelacion, WhatAnotherTerminalDoesBetweenTheReadingAndTheWritingIsSeen)
{
    const QDate dia(2025, 3, 8);
    struct Caso {
        const char* nombre;
        std::function<void(const QString& mesa)> enLaOtra;
        int numero;           // what the settlement gives back
        qlonglong contador;   // the counter after it, from 1
        QDate fecha;          // the day of the rows it writes
    };
    const Caso casos[] = {
        // The bill printed there takes number 1 for the table: the invoice keeps it.
        {"a pre-bill with a number", [](const QString& mesa) { EXPECT_EQ(DAO_Comandas().MarcarImpresion(mesa), 1); }, 1, 2, dia},
        // Its close moves the working date: the invoice belongs to the new day.
        {"the day closed",
         [&](const QString&) {
             // The other terminal takes the day and advances it, so the control row then holds the
             // next day.
             ASSERT_TRUE(DiaTrabajo::Tomar(dia));
             DiaTrabajo::Avanzar(dia);
         },
         1, 2, dia.addDays(1)},
        // Settled there first: nothing is settled twice.
        {"the table settled",
         [this](const QString& mesa) {
             RegistroFactura g = cuenta(mesa, {pago(QStringLiteral("Efectivo"), 20000)});
             // The other terminal settles first with number 1, so the cashier's settlement finds
             // nothing pending and returns 0.
             EXPECT_EQ(DAO_Comandas().CancelarCuenta(g, {}), 1);
         },
         0, 2, dia},
    };
    // With numbering of open accounts on, a pre-bill can give the table its number before it is
    // settled.
    FijarAjuste([&](::Ajustes& a) { a.comandas.NumeracionCuentasAbiertas = true; });
    // One second connection serves every case as the other terminal.
    auto otra = bd->OtraConexion();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        persona.mostrados.clear();
        // Resets the tables for each case: only the control row is kept, with the day set and the
        // counter on 1.
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, IdFactura = 1 WHERE NombreProducto = 'Registro de Control'"), {dia});
        const QString mesa = QStringLiteral("5");
        guardar(mesa, {linea(QStringLiteral("101"), 1)});
        RegistroFactura f = cuenta(mesa, {pago(QStringLiteral("Efectivo"), 20000)});
        int lecturas = 0;
        // CancelarCuenta calls this probe each time it reads the table. Only on the first call
        // does it run the other terminal's action, in a transaction of its own on the other
        // connection, with ConnAdmin swapped for the duration.
        DAO_Comandas::SondaCobro() = [&] {
            if (lecturas++ > 0)
                return;
            clsConnAdmin* propia = std::exchange(ConnAdmin, otra.get());
            EnTransaccion(*ConnAdmin, [&] { c.enLaOtra(mesa); });
            ConnAdmin = propia;
        };
        const int n = dao.CancelarCuenta(f, {});
        // Cleared at once, so later settlements in this and other tests run without the probe.
        DAO_Comandas::SondaCobro() = nullptr;
        EXPECT_EQ(n, c.numero) << persona.Ultimo().toStdString();
        EXPECT_EQ(control(QStringLiteral("IdFactura")).toLongLong(), c.contador);
        if (n == 0) {
            // When the table was settled elsewhere, the cashier is told it has no pending account.
            EXPECT_TRUE(persona.Ultimo().endsWith(QStringLiteral("La mesa 5 no tiene una cuenta pendiente."))) << persona.Ultimo().toStdString();
            continue;
        }
        // The settlement read the table a second time after the other terminal's change.
        EXPECT_EQ(lecturas, 2) << "the table was read again";
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Cancelado' AND IdFactura = ?"), {mesa, n}),
                  2);
        // The first and the last payment row carry the day of the case: on the day closed, the
        // next one.
        EXPECT_EQ(Conn().Query(QStringLiteral("SELECT MIN(Fecha) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")).Field(0).toString().left(10),
                  c.fecha.toString(Qt::ISODate));
        EXPECT_EQ(Conn().Query(QStringLiteral("SELECT MAX(Fecha) FROM COMANDAS WHERE Concepto = 'Caja Recibido'")).Field(0).toString().left(10),
                  c.fecha.toString(Qt::ISODate));
    }
}

// Instantiates the parameterised suite with the parameters the macro supplies.
INSTANCIAR_MOTORES(Cancelacion);

} // namespace
