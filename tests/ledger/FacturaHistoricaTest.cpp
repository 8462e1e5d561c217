// A past invoice read back from history, and the kind of sale of a table.
#include "AjustesPrueba.h"
#include "FixtureLibro.h"
#include "orders/ClaseVenta.h"
#include "ledger/Dao_ConGen.h"
#include "shell/Utilidades.h"

namespace {

// Invoice-history tests on a PruebaLibro database. factura120 builds the one rich invoice that
// three of the tests read back.
class FacturaHistorica : public PruebaLibro {
protected:
    void SetUp() override
    {
        PruebaLibro::SetUp();
        // Client 42 must exist before invoice 120 is read, since its sale lines carry Tercero
        // "42"; the summary's Cliente is expected to come back with this row's name.
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES (42, '900123', 'CLIENTE UNO')"));
    }
    // Invoice 120 of table 5: two products (one of them on two lines), a discount, a sale paid
    // on credit and in cash with change, and a cash tip, paid after midnight.
    void factura120()
    {
        // Each sale line keeps the Historia defaults of table "5", 9 March 2024 and waiter LUIS.
        // Detalle1 holds the line's discount as text and Detalle2 the number of people.
        const auto linea = [&](const char* nombre, double cant, double valor, double base, double imp, const char* descuento, const char* personas,
                               const char* hora) {
            congen({.factura = QStringLiteral("120"), .nombre = QString::fromUtf8(nombre), .cantidad = cant, .valor = valor,
                    .hora = QString::fromUtf8(hora), .detalle1 = QString::fromUtf8(descuento), .detalle2 = QString::fromUtf8(personas),
                    .base = base, .impuesto = imp, .impx = QStringLiteral("IVA 8%"), .tercero = QStringLiteral("42")});
        };
        // The first line gives 1000 of discount and 4 people. The third repeats the product in
        // lower case, and the summary is expected to fold both into one upper-case line of
        // quantity 2, value 40000 and tax 2640.
        linea("HAMBURGUESA", 1, 20000, 16500, 1320, "1000", "4", "23:50:00");
        // "abc" in the discount field holds no number, and this line is expected to show a
        // discount of "0". Its base, 7407.5, has half a peso.
        linea("CERVEZA", 1, 8000, 7407.5, 592.5, "abc", "", "23:55:00");
        linea("hamburguesa", 1, 20000, 16500, 1320, "", "", "23:58:00");
        // Payment rows are stored negative under "Caja Recibido", written by ANA. The means goes
        // in Detalle, the change in Detalle1 and what was handed over in Detalle2.
        const auto pago = [&](const char* nombre, const char* medio, double valor, const char* cambio, const char* pagado, const char* hora) {
            congen({.factura = QStringLiteral("120"), .concepto = QStringLiteral("Caja Recibido"), .nombre = QString::fromUtf8(nombre),
                    .valor = valor, .hora = QString::fromUtf8(hora), .mesero = QStringLiteral("ANA"), .detalle = QString::fromUtf8(medio),
                    .detalle1 = QString::fromUtf8(cambio), .detalle2 = QString::fromUtf8(pagado)});
        };
        // Rows after midnight still belong to the invoice. The minutes run from 23:50, the first
        // sale line, to 00:20, the last sale payment: 30 minutes.
        pago("Valor recibido ventas", "Credito Casa", -30000, "", "30000", "00:10:00");
        pago("Valor recibido propinas", "Efectivo", -5000, "", "", "00:15:00");
        // The cash sale takes 15000 from 50000 handed over and gives 35000 back. With the 30000 on
        // credit, the sale payments reach 45000, which is the 48000 of lines less the 3000 global
        // discount.
        pago("Valor recibido ventas", "Efectivo", -15000, "35000", "50000", "00:20:00");
        // The global discount is stored as -3000 and read back as DescuentoGlobal 3000. Its hour,
        // 00:21, becomes HoraUltima but leaves MinutosMesa at 30.
        congen({.factura = QStringLiteral("120"), .concepto = QStringLiteral("Descuentos en Ventas"),
            .nombre = QStringLiteral("Descuentos en Ventas"),
                .valor = -3000, .hora = QStringLiteral("00:21:00")});
    }
    Dao_ConGen dao;
};

TEST_P(FacturaHistorica, APastInvoiceComesBackWhole)
{
    factura120();
    QString mesa;
    // mesa goes in empty, and the call fills it with the invoice's table "5"; the result carries
    // the same value in f.Mesa.
    const RegistroFactura f = dao.getResumenFacturaHistorico(120, mesa);
    EXPECT_EQ(mesa, QStringLiteral("5"));
    EXPECT_EQ(f.Mesa, QStringLiteral("5"));
    EXPECT_EQ(f.IdFactura, 120);
    ASSERT_EQ(f.Lineas.size(), 3);
    EXPECT_TRUE(f.Lineas[0].NombreProducto.isEmpty());
    EXPECT_EQ(f.Lineas[1].NombreProducto, QStringLiteral("CERVEZA"));
    EXPECT_EQ(f.Lineas[2].NombreProducto, QStringLiteral("HAMBURGUESA"));
    EXPECT_DOUBLE_EQ(f.Lineas[2].Cantidad, 2);
    EXPECT_EQ(f.Lineas[2].Valor, Dinero::DePesos(40000));
    EXPECT_DOUBLE_EQ(f.Lineas[2].ImpVr, 2640);
    EXPECT_EQ(f.Lineas[1].Descuento, QStringLiteral("0"));   // not a number
    ASSERT_EQ(f.Impuestos.size(), 1);
    EXPECT_EQ(f.Impuestos[0].Impuesto, QStringLiteral("IVA 8%"));
    // 7407.5 becomes 7408 under half to even, so the total base is 16500 + 7408 + 16500 = 40408.
    EXPECT_EQ(f.Impuestos[0].Base, Dinero::DePesos(16500 + 7408 + 16500));   // each base whole, half to even
    // 323250 centavos is 3232.50 pesos: the line taxes 1320 + 592.5 + 1320, added without the
    // rounding the bases get.
    EXPECT_EQ(f.Impuestos[0].Valor, Dinero::DeCentavos(323250));
    EXPECT_EQ(f.DescuentoGlobal, Dinero::DePesos(3000));
    // Only the first HAMBURGUESA line carries a numeric discount. The empty and the "abc"
    // discounts add nothing.
    EXPECT_EQ(f.DescuentoLineas, Dinero::DePesos(1000));
    EXPECT_EQ(f.Subtotal, Dinero::DePesos(48000));
    // 48000 of lines less 3000 of global discount.
    EXPECT_EQ(f.PorPagar, Dinero::DePesos(45000));
    // The test expects 50000, the amount written as handed over on the cash sale row, not a sum of
    // payments.
    EXPECT_EQ(f.PagoRegistrado, Dinero::DePesos(50000));
    EXPECT_TRUE(f.ConPagos);
    ASSERT_EQ(f.Pagos.size(), 3);
    // The label is the payment row's name without "Valor recibido", keeping its leading space,
    // then the means.
    EXPECT_EQ(f.Pagos[0].Etiqueta, QStringLiteral(" ventas Credito Casa"));
    EXPECT_EQ(f.TextoCredito, QStringLiteral("Credito Casa"));
    EXPECT_EQ(f.Propina, Dinero::DePesos(5000));
    // Only the sale payments count, 30000 + 15000; the 5000 tip is left out.
    EXPECT_EQ(f.Pagado, Dinero::DePesos(45000));
    EXPECT_EQ(f.Cambio, Dinero::DePesos(35000));
    // Cash received adds the cash sale payment, the cash tip and the change handed back.
    EXPECT_EQ(f.EfectivoRecibido, Dinero::DePesos(15000 + 5000 + 35000));
    EXPECT_EQ(f.NumeroPersonas, 4);
    // The waiter comes from the sale lines, LUIS by default, not from ANA on the payment rows.
    EXPECT_EQ(f.NombreMesero, QStringLiteral("LUIS"));
    EXPECT_EQ(f.MinutosMesa, 30);   // 23:50 to 00:20
    EXPECT_EQ(f.HoraUltima, QStringLiteral("00:21:00"));
    EXPECT_TRUE(f.FechaFactura.isEmpty());
    EXPECT_EQ(f.PropinaSugerida, Dinero::DePesos(4150));   // 10 % of the value before taxes, as the bill suggested it
    EXPECT_EQ(f.Cliente.idTercero, 42);
    EXPECT_EQ(f.Cliente.Nombre, QStringLiteral("CLIENTE UNO"));
    EXPECT_EQ(f.Retencion, Dinero());
    // Passing the invoice's date fills FechaFactura as ISO text. Without a date it stays empty, as
    // checked above.
    EXPECT_EQ(dao.getResumenFacturaHistorico(120, mesa, QDate(2024, 3, 9)).FechaFactura, QStringLiteral("2024-03-09"));
    EXPECT_EQ(dao.getResumenFacturaHistorico(120, mesa, QDate(2024, 3, 8)).Lineas.size(), 1);   // another date holds none of it

    // The date is the one the history rows were written with, the fixture's 9 March.
    EXPECT_EQ(dao.getFechaCuenta(120), QDate(2024, 3, 9));
    EXPECT_EQ(dao.IdCLienteFactura(120), 42);
    // setClienteFactura returns 0 when the date holds none of the invoice's rows, and the new
    // client id when it changed them; IdCLienteFactura then reads 7.
    EXPECT_EQ(dao.setClienteFactura(7, 120, QDate(2024, 3, 8)), 0);
    EXPECT_EQ(dao.setClienteFactura(7, 120, QDate(2024, 3, 9)), 7);
    EXPECT_EQ(dao.IdCLienteFactura(120), 7);
    // MarcarFactura sets Detalle to "Imprimir" on the "Ventas" rows, so the distinct query sees
    // only that value.
    dao.MarcarFactura(QStringLiteral("120"));
    EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT Detalle FROM CONGEN WHERE concepto = 'Ventas'")), QStringList{"Imprimir"});
}

// A product's line discounts, texts that hold numbers, are added up as money: as doubles,
// 120000.10 and 333333.33 came to "453333.4300000001".
TEST_P(FacturaHistorica, TheDiscountsOfAProductsLinesAddUpAsMoney)
{
    // Both discounts are texts. The sum "453333.43", or 45333343 centavos, comes out only if they
    // are added as money with two decimals.
    for (const char* descuento : {"120000.10", "333333.33"})
        congen({.factura = QStringLiteral("130"), .nombre = QStringLiteral("BANQUETE"), .valor = 2000000, .detalle1 = QString::fromLatin1(descuento)});
    const QVector<RegistroComanda> lineas = dao.getLineasFacturaHistorico(130);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[1].Descuento, QStringLiteral("453333.43"));
    QString mesa;
    EXPECT_EQ(dao.getResumenFacturaHistorico(130, mesa).DescuentoLineas, Dinero::DeCentavos(45333343));
}

TEST_P(FacturaHistorica, AnInvoiceHistoryLacksGetsNeutralAnswers)
{
    factura120();
    QString mesa;
    // Invoice 999 has no rows, yet the answer still holds one line, one tax and one payment entry,
    // that payment with an empty label.
    const RegistroFactura f = dao.getResumenFacturaHistorico(999, mesa);
    EXPECT_TRUE(mesa.isEmpty());
    EXPECT_EQ(f.Lineas.size(), 1);
    EXPECT_EQ(f.Impuestos.size(), 1);
    ASSERT_EQ(f.Pagos.size(), 1);
    EXPECT_TRUE(f.Pagos[0].Etiqueta.isEmpty());
    // ConPagos stays true even without payment rows.
    EXPECT_TRUE(f.ConPagos);
    EXPECT_EQ(f.MinutosMesa, 0);
    // "NN" is the waiter name when none is found.
    EXPECT_EQ(f.NombreMesero, QStringLiteral("NN"));
    EXPECT_EQ(f.Cliente.idTercero, 0);
    EXPECT_EQ(f.PropinaSugerida, Dinero::DePesos(0));
    // HoraUltima falls back to "00:00:00", and getFechaCuenta falls back to 1 January 2000 for an
    // unknown invoice and for 0.
    EXPECT_EQ(f.HoraUltima, QStringLiteral("00:00:00"));
    EXPECT_EQ(dao.getFechaCuenta(999), QDate(2000, 1, 1));
    EXPECT_EQ(dao.getFechaCuenta(0), QDate(2000, 1, 1));
    // For invoice 0 the hour still comes back as eight characters, an hh:mm:ss text.
    EXPECT_EQ(dao.getHoraFacturaHistorico(0).size(), 8);
    EXPECT_EQ(dao.IdCLienteFactura(999), 0);
    EXPECT_EQ(dao.getDescuentoFactura(999), Dinero());
}

TEST_P(FacturaHistorica, MinutesAtTheTableAndTheSuggestedService)
{
    // Each case makes one invoice from a table, regime, sale value, taxable base, optional
    // discount, and sale and payment hours. It then gives the expected suggested service and
    // minutes.
    struct Caso {
        const char* mesa;
        const char* regimen;
        double valor, base, descuento;
        const char* venta;
        const char* pago;   // "" for no payment row
        double servicio;
        int minutos;
    };
    // Table "1500" is a counter sale and gets no service. Under "Comun", 10 % of the base 45678 is
    // 4567.8, expected as 4550, a multiple of fifty, and "COMUN" in capitals counts the same.
    // Under "Simplificado", 10 % of 50000 less 5000 gives 4500. Delivery table "2005" gets
    // ValorDomicilio, set to 3500 below. 12:00:00 to 12:45:30 counts 45 whole minutes.
    const Caso casos[] = {
        {"1500", "Comun", 45678, 45678, 0, "12:00:00", "12:45:30", 0, 45},       // a counter sale gets no service
        {"1000", "Comun", 45678, 45678, 0, "12:00:00", "13:00:00", 4550, 60},    // the value before taxes, to the fifty
        {"ESPERA 2", "COMUN", 45678, 45678, 0, "23:50:00", "00:20:00", 4550, 30},
        {"7", "Simplificado", 50000, 0, 5000, "04:50:00", "05:10:00", 4500, 20},   // the total less the discount
        {"7", "Simplificado", 45678, 0, 0, "12:00:00", "", 4550, 0},              // no payment: no minutes
        {"2005", "Comun", 45678, 45678, 0, "12:00:00", "12:40:00", 3500, 40},    // a delivery: its fee, as its bill and paper
    };
    // The delivery fee is a shared setting, so it is saved here and put back after the loop.
    const double domicilio = ajustes().propinas.ValorDomicilio;
    FijarAjuste([&](Ajustes& a) { a.propinas.ValorDomicilio = 3500; });
    // Invoices 301 to 306 give one invoice per case, so no case reads another's rows.
    int n = 300;
    for (const Caso& c : casos) {
        // The regime is set per case, before the rows are written and read.
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QString::fromLatin1(c.regimen); });
        const QString factura = QString::number(++n);
        congen({.factura = factura, .nombre = QStringLiteral("MENU"), .valor = c.valor, .mesa = QString::fromLatin1(c.mesa),
                .hora = QString::fromLatin1(c.venta), .base = c.base, .impx = QStringLiteral("IVA")});
        // An empty payment hour writes no payment row, and the minutes are then expected as 0.
        if (*c.pago)
            congen({.factura = factura, .concepto = QStringLiteral("Caja Recibido"), .nombre = QStringLiteral("Valor recibido ventas"),
                    .valor = -c.valor, .mesa = QString::fromLatin1(c.mesa), .hora = QString::fromLatin1(c.pago)});
        // Here the discount row is stored positive, unlike factura120's, and 50000 less 5000 still
        // gives the expected 4500.
        if (c.descuento > 0)
            congen({.factura = factura, .concepto = QStringLiteral("Descuentos en Ventas"),
                .nombre = QStringLiteral("Descuentos en Ventas"),
                    .valor = c.descuento});
        QString mesa;
        const RegistroFactura f = dao.getResumenFacturaHistorico(n, mesa);
        // Dinero::DeCampo turns the double into money, and the streamed text names the failing
        // case.
        EXPECT_EQ(f.PropinaSugerida, Dinero::DeCampo(c.servicio)) << c.mesa << " " << c.regimen;
        EXPECT_EQ(f.MinutosMesa, c.minutos) << c.mesa;
    }
    FijarAjuste([&](Ajustes& a) { a.propinas.ValorDomicilio = domicilio; });
}

// The summary reads the invoice's rows once: each part must come out as its own statement
// gives it, whatever table and date are asked for, with the same number on another table and
// another day, texts in other cases, and empty values among them.
TEST_P(FacturaHistorica, TheSummaryReadAtOnceAgreesWithEachPartReadAlone)
{
    factura120();
    // The rows added to invoice 120 reuse its number on table "9" and 8 March. They bring concepts
    // in other case, a blank waiter, a zero-value payment, a "Pendiente" row and client 7.
    congen({.factura = QStringLiteral("120"), .concepto = QStringLiteral("VENTAS"), .nombre = QStringLiteral("Postre"), .valor = 7000,
            .mesa = QStringLiteral("9"), .fecha = QDate(2024, 3, 8), .hora = QStringLiteral("13:00:00"), .mesero = QStringLiteral("  "),
            .detalle2 = QStringLiteral("2"), .base = 6481, .impuesto = 519, .impx = QStringLiteral("iva 8%"), .tercero = QStringLiteral("7")});
    congen({.factura = QStringLiteral("120"), .concepto = QStringLiteral("caja recibido"), .nombre = QStringLiteral("VALOR RECIBIDO VENTAS"),
            .valor = -7000, .mesa = QStringLiteral("9"), .fecha = QDate(2024, 3, 8), .hora = QStringLiteral("13:40:00"),
            .mesero = QStringLiteral("PEDRO"), .detalle = QStringLiteral("efectivo"), .detalle1 = QStringLiteral("3000"),
            .detalle2 = QStringLiteral("10000")});
    congen({.factura = QStringLiteral("120"), .concepto = QStringLiteral("Caja Recibido"), .nombre = QStringLiteral("Valor recibido ventas"),
            .valor = 0, .mesa = QStringLiteral("9"), .fecha = QDate(2024, 3, 8), .hora = QStringLiteral("13:45:00"),
            .detalle = QStringLiteral("Tarjeta")});
    congen({.factura = QStringLiteral("120"), .nombre = QStringLiteral("SIN IMPUESTO"), .valor = 500, .mesa = QStringLiteral("9"),
            .fecha = QDate(2024, 3, 8), .estado = QStringLiteral("Pendiente")});
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES (7, '800700', 'CLIENTE SIETE')"));
    // Invoice 121, with a client 99 that exists nowhere, must stay out of every answer for 120.
    congen({.factura = QStringLiteral("121"), .nombre = QStringLiteral("OTRA FACTURA"), .valor = 100, .tercero = QStringLiteral("99")});

    // Four tables cross four dates, sixteen calls in all, each compared part by part. The empty
    // table asks for the invoice's own, and the null date asks for none.
    for (const QString& pedida : {QString(), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("3")})
        for (const QDate& fecha : {QDate(), QDate(2024, 3, 9), QDate(2024, 3, 8), QDate(2024, 3, 1)}) {
            SCOPED_TRACE(("mesa «" + pedida + "», fecha " + fecha.toString(Qt::ISODate)).toStdString());
            // mesa goes in as asked and comes out as used. When asked empty, it must equal what
            // getMesaFacturaHistorico finds for that date.
            QString mesa = pedida;
            const RegistroFactura f = dao.getResumenFacturaHistorico(120, mesa, fecha);
            EXPECT_EQ(mesa, pedida.isEmpty() ? dao.getMesaFacturaHistorico(120, fecha) : pedida);
            // Each single getter gets the table the summary settled on, so both read the same
            // rows.
            const auto lineas = dao.getLineasFacturaHistorico(120, mesa, fecha);
            ASSERT_EQ(f.Lineas.size(), lineas.size());
            for (int i = 0; i < lineas.size(); ++i) {
                EXPECT_EQ(f.Lineas[i].NombreProducto, lineas[i].NombreProducto);
                EXPECT_DOUBLE_EQ(f.Lineas[i].Cantidad, lineas[i].Cantidad);
                EXPECT_EQ(f.Lineas[i].Valor, lineas[i].Valor);
                EXPECT_DOUBLE_EQ(f.Lineas[i].ImpVr, lineas[i].ImpVr);
                EXPECT_EQ(f.Lineas[i].Descuento, lineas[i].Descuento);
            }
            const auto impuestos = dao.getImpuestosFacturaHistorico(120, mesa);
            ASSERT_EQ(f.Impuestos.size(), impuestos.size());
            for (int i = 0; i < impuestos.size(); ++i) {
                EXPECT_EQ(f.Impuestos[i].Impuesto, impuestos[i].Impuesto);
                EXPECT_EQ(f.Impuestos[i].Base, impuestos[i].Base);
                EXPECT_EQ(f.Impuestos[i].Valor, impuestos[i].Valor);
            }
            const auto pagos = dao.getPagosFacturaHistorico(120, mesa, fecha);
            ASSERT_EQ(f.Pagos.size(), pagos.size());
            for (int i = 0; i < pagos.size(); ++i) {
                EXPECT_EQ(f.Pagos[i].Etiqueta, pagos[i].Etiqueta);
                EXPECT_EQ(f.Pagos[i].Concepto, pagos[i].Concepto);
                EXPECT_EQ(f.Pagos[i].Hora, pagos[i].Hora);
                EXPECT_EQ(f.Pagos[i].Valor, pagos[i].Valor);
            }
            EXPECT_EQ(f.DescuentoGlobal, dao.getDescuentoFactura(120, mesa, fecha));
            EXPECT_EQ(f.PagoRegistrado, dao.getPagoFacturaHistorico(120, mesa));
            // value(0) gives a default entry if pagos is empty. Change is compared only when the
            // first payment has a label.
            if (!pagos.value(0).Etiqueta.isEmpty()) {
                EXPECT_EQ(f.Cambio, dao.getCambioFacturaHistorico(120));
            }
            EXPECT_EQ(f.NumeroPersonas, dao.getPersonasFacturaHistorico(120, fecha));
            EXPECT_EQ(f.NombreMesero, dao.getMeseroFacturaHistorico(120, fecha));
            EXPECT_EQ(f.MinutosMesa, dao.getPermanenciaFactura(120, mesa, fecha));
            EXPECT_EQ(f.HoraUltima, dao.getHoraFacturaHistorico(120, fecha));
            EXPECT_EQ(f.Cliente.idTercero, dao.getTerceroFacturaHistorico(120, fecha));
        }
}

TEST(ClaseDeVenta, AgreesWithTheKindOfTableOnEveryIdTheStoreHandsOut)
{
    // Waiting tables "ESPERA n", 0 to 999, and 1001 to 2999 without 2000 are checked against
    // TipoMesa. 2000 is checked only by name below.
    QStringList ids{QStringLiteral("ESPERA 1"), QStringLiteral("ESPERA 37")};
    for (int i = 0; i < 1000; ++i)
        ids << QString::number(i);   // tables of the room
    for (int i = 1001; i < 3000; ++i)
        if (i != 2000)
            ids << QString::number(i);   // counter from 1001, delivery from 2001
    for (const QString& id : ids) {
        const int tipo = TipoMesa(id);
        // TipoMesa 0 maps to a counter sale, 2 to delivery, and any other value to a table sale.
        const ClaseVenta esperada = tipo == 0 ? ClaseVenta::Mostrador : tipo == 2 ? ClaseVenta::Domicilio : ClaseVenta::Mesa;
        ASSERT_EQ(int(ClaseVentaMesa(id)), int(esperada)) << id.toStdString();
    }
    // 1000 is a table and 2000 a counter. Passing true gives the names in title case, as "Ventas A
    // La Mesa" shows.
    EXPECT_EQ(NombreClaseVenta(ClaseVentaMesa(QStringLiteral("1000"))), QStringLiteral("Ventas a la Mesa"));
    EXPECT_EQ(NombreClaseVenta(ClaseVentaMesa(QStringLiteral("2000"))), QStringLiteral("Ventas Mostrador"));
    EXPECT_EQ(NombreClaseVenta(ClaseVentaMesa(QStringLiteral("2001")), true), QStringLiteral("Ventas Domicilios"));
    EXPECT_EQ(NombreClaseVenta(ClaseVentaMesa(QStringLiteral("12")), true), QStringLiteral("Ventas A La Mesa"));
}

// Runs every TEST_P of FacturaHistorica once per database engine.
INSTANCIAR_MOTORES(FacturaHistorica);

} // namespace
