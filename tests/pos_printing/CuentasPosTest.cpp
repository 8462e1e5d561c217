/*
 * Checks the text of the account papers composed by CuentasPos: pre-bills, invoices, courtesy
 * vouchers and their reprints, plus the groupon count. Comparisons are made line by line through
 * Lineas() or on the whole Texto(), and the expected lines are exact down to padding spaces. SetUp
 * applies the POS test settings and pins the working date, then each test layers its own
 * FijarAjuste calls on top. cuenta() builds a one-dish account for any table id and cliente() a
 * customer with a long address, so each case changes only the table, the settings or the payments.
 */
#include "AjustesPrueba.h"
#include "AjustesPos.h"
#include "Impresion.h"
#include "pos_printing/Cuentas.h"

#include <gtest/gtest.h>

namespace {

class CuentasPosTest : public ::testing::Test {
protected:
    void SetUp() override { AjustesPosDePrueba(); }
    // The papers carry the working date of these settings.
    FechaTrabajoFija fecha{QDate(2024, 3, 15)};
    // An account of one dish, for a table id.
    static RegistroFactura cuenta(const QString& mesa)
    {
        RegistroFactura f;
        f.Mesa = mesa;
        f.IdFactura = 120;
        RegistroComanda l;
        l.NombreProducto = QStringLiteral("AJIACO");
        l.Cantidad = -1;
        l.Valor = Dinero::DePesos(25000);
        l.Descuento = QStringLiteral("0");
        f.Lineas = {RegistroComanda(), l};
        f.Subtotal = f.PorPagar = Dinero::DePesos(25000);
        f.PropinaSugerida = Dinero::DePesos(2500);
        f.Impuestos.resize(1);
        f.Pagos.resize(1);
        f.ClaseMesa = DisenoPos::ClaseMesa(mesa);
        f.MinutosMesa = 42;
        f.NumeroPersonas = 2;
        f.NombreMesero = QStringLiteral("LUIS MESERO");
        f.FechaFactura = QStringLiteral("2024-03-15");
        f.HoraUltima = QStringLiteral("21:10:00");
        return f;
    }
    static RegistroTercero cliente()
    {
        RegistroTercero c;
        c.idTercero = 31;
        c.Nombre = QStringLiteral("Pedro Núñez");
        c.Direccion = QStringLiteral("Carrera 45 # 26-85 apartamento 1203 torre B conjunto Los Cerezos");
        c.Telefono1 = QStringLiteral("3157778899");
        c.IdDocumento = QStringLiteral("79.555.666");
        return c;
    }
};

TEST_F(CuentasPosTest, ThePreBillOfEachKindOfTable)
{
    struct Caso {
        const char* mesa;
        bool conCliente;
        const char* titulo;
        const char* lineaMesa;
        bool leyenda, minutos;
        const char* bloqueCliente;   // first line of the customer block, nullptr for none
    };
    // Table ids pick the layout: "1005" prints as "Mostrador  5 ", and "2003" prints as the
    // delivery "Domicilio  3 " under the title "Factura". "2000" and "ESPERA 3" fall back to "Mesa
    // ...", and deliveries print neither the tip legend nor the minutes.
    const Caso casos[] = {
        {"5", false, "Pre Factura No  120 ", "Mesa 5", true, true, nullptr},
        {"1005", false, "Pre Factura No  120 ", "Mostrador  5 ", true, true, nullptr},
        {"2003", true, "Factura No  120 ", "Domicilio  3 ", false, false, "DATOS DOMICILIO"},
        {"2000", true, "Pre Factura No  120 ", "Mesa 2000", false, false, nullptr},
        {"ESPERA 3", true, "Pre Factura No  120 ", "Mesa ESPERA 3", true, true, "Nombre: PEDRO NÚÑEZ"},
        {"12", true, "Pre Factura No  120 ", "Mesa 12", true, true, "Nombre: PEDRO NÚÑEZ"},
    };
    // Both the tip legend and the permanence line are switched on, so the cases that leave them
    // out show where they are suppressed.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeLeyendaPropinaCuentaNoCerrada = true; });
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PermanenciaFactura = true; });
    for (const Caso& c : casos) {
        RegistroFactura f = cuenta(QString::fromLatin1(c.mesa));
        if (c.conCliente)
            f.Cliente = cliente();
        CuentasPos::OpcionesPreFactura o;
        o.idmesa = f.Mesa;
        o.numero = 120;
        const QStringList l = CuentasPos::PreFactura(f, o, ContextoDePrueba()).Lineas();
        // The title is expected on the line right after the header's phone line.
        EXPECT_EQ(l.value(l.indexOf(QStringLiteral("            TEL 6015551234")) + 1), QString::fromUtf8(c.titulo)) << c.mesa;
        EXPECT_TRUE(l.contains(QString::fromUtf8(c.lineaMesa))) << c.mesa;
        EXPECT_EQ(l.contains(QStringLiteral("omiso del mismo.")), c.leyenda) << c.mesa;
        EXPECT_EQ(l.contains(QStringLiteral("Permanencia  42  Minutos ")), c.minutos) << c.mesa;
        // A signature line is expected only when the customer block opens with "Nombre:" (first
        // letter 'N'); the delivery block "DATOS DOMICILIO" carries none.
        EXPECT_EQ(l.contains(QStringLiteral("FIRMA: _____________________________")), c.bloqueCliente && *c.bloqueCliente == 'N') << c.mesa;
        if (c.bloqueCliente) {
            EXPECT_TRUE(l.contains(QString::fromUtf8(c.bloqueCliente))) << c.mesa;
        } else {
            EXPECT_FALSE(l.contains(QStringLiteral("Nombre: PEDRO NÚÑEZ")) || l.contains(QStringLiteral("DATOS DOMICILIO"))) << c.mesa;
        }
    }
    // The delivery's address wraps at 40 in upper case, then its detail.
    RegistroFactura domicilio = cuenta(QStringLiteral("2003"));
    domicilio.Cliente = cliente();
    domicilio.DatosDomicilio = QStringLiteral("Tocar el timbre dos veces");
    CuentasPos::OpcionesPreFactura o;
    o.idmesa = domicilio.Mesa;
    const QStringList l = CuentasPos::PreFactura(domicilio, o, ContextoDePrueba()).Lineas();
    const int i = int(l.indexOf(QStringLiteral("DATOS DOMICILIO")));
    ASSERT_GE(i, 0);
    // Wrapping example: "DIRECCION: CARRERA 45 # 26-85" is 29 characters, and adding "
    // APARTAMENTO" would make 41, over the limit of 40, so the line breaks there. The next line
    // stops at 37 before " CEREZOS". The name in this block keeps its original case.
    EXPECT_EQ(l.mid(i, 7), (QStringList{"DATOS DOMICILIO", "Nombre: Pedro Núñez", "DIRECCION: CARRERA 45 # 26-85",
                                        "APARTAMENTO 1203 TORRE B CONJUNTO LOS", "CEREZOS", "Telefono: 3157778899",
                                        "Detalle: Tocar el timbre dos veces"}));
}

TEST_F(CuentasPosTest, ThePreBillsDiscountTipAndPayment)
{
    struct Caso {
        double descuento;
        bool conPropina;
        const char* medio;
        QStringList presentes, ausentes;
    };
    const Caso casos[] = {
        {0, true, "", {"PROPINA SUGERIDA                  2.500"}, {"SUB TOTAL                        25.000\nDescuento", "ventas "}},
        {5000, true, "Tarjeta", {"Descuento en Ventas              -5.000", "propinas Tarjeta                  2.500",
                                 "TOTAL PAGADO                     22.500"}, {}},
        {0, false, "Efectivo", {"ventas Efectivo                  25.000", "TOTAL PAGADO                     25.000"},
         {"propinas Efectivo", "PROPINA SUGERIDA"}},
    };
    for (const Caso& c : casos) {
        RegistroFactura f = cuenta(QStringLiteral("5"));
        CuentasPos::OpcionesPreFactura o;
        o.descuento = Dinero::DeValor(c.descuento, 2, Dinero::Redondeo::MitadPar);
        // The caller subtracts the discount from the amount due itself, and PreFactura receives
        // both. With 5000 off, 25000 − 5000 + 2500 tip = 22500 is paid.
        f.PorPagar -= o.descuento;
        o.idmesa = f.Mesa;
        o.conPropina = c.conPropina;
        o.medioPago = QString::fromLatin1(c.medio);
        const QString t = CuentasPos::PreFactura(f, o, ContextoDePrueba()).Texto();
        for (const QString& p : c.presentes)
            EXPECT_TRUE(t.contains(p)) << p.toStdString() << "\n" << t.toStdString();
        for (const QString& a : c.ausentes)
            EXPECT_FALSE(t.contains(a)) << a.toStdString();
        // Without a tip the test expects PreFactura to have zeroed the suggested tip on the record
        // it was passed.
        if (!c.conPropina) {
            EXPECT_EQ(f.PropinaSugerida, Dinero::DePesos(0));   // the totals saw no tip either
        }
    }
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo = QStringLiteral("A"); });
    RegistroFactura f = cuenta(QStringLiteral("5"));
    CuentasPos::OpcionesPreFactura o;
    o.numero = 120;
    // With prefix "A" the number prints as "A-120", instead of the padded "  120 " used without a
    // prefix.
    EXPECT_TRUE(CuentasPos::PreFactura(f, o, ContextoDePrueba()).Lineas().contains(QStringLiteral("Pre Factura No A-120")));
}

TEST_F(CuentasPosTest, TheInvoicesTableLineAndItsTurn)
{
    struct Caso {
        const char* mesa;
        bool localizador, turno, numeroMesa;
        const char* linea;
        const char* mesero;
    };
    const Caso casos[] = {
        {"12", false, false, true, "Mesa 12", "Mesero  LUIS MESERO"},
        {"1005", false, false, true, "Mostrador  5 ", "Mesero  LUIS MESERO"},
        {"1005", false, true, true, "Turno  4 ", "LUIS MESERO"},   // the same number the area tickets call
        {"1005", false, false, false, "Turno  4 ", "Mesero  LUIS MESERO"},
        {"2005", false, true, true, "Domicilio  5 ", "LUIS MESERO"},
        {"2000", false, false, true, "Mesa 2000", "Mesero  LUIS MESERO"},
        {"1000", false, false, true, "Mesa 1000", "Mesero  LUIS MESERO"},
        {"ESPERA 3", false, false, true, "Mesa ESPERA 3", "Mesero  LUIS MESERO"},
        {"12", true, true, true, "Localizador 12", "LUIS MESERO"},
    };
    // The three switches are rewritten on every pass, so no case inherits the previous one's
    // settings.
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionLocalizador = c.localizador; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimirTurno = c.turno; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.NumeroMesaFactura = c.numeroMesa; });
        CuentasPos::OpcionesFactura o;
        o.numero = 1520;
        const QStringList l = CuentasPos::Factura(cuenta(QString::fromLatin1(c.mesa)), o, ContextoDePrueba()).Lineas();
        // The date and hour come from the invoice record (21:10:00), not from the context's
        // 20:30:05. With the turn switched on, the waiter's line loses its "Mesero" label, and the
        // locator replaces "Mesa".
        EXPECT_EQ(l.mid(l.indexOf(QStringLiteral("Factura No  1520 ")), 4), (QStringList{"Factura No  1520 ", QString::fromLatin1(c.linea), "Fecha 15/03/2024 Hora 21:10:00",
                                            QString::fromLatin1(c.mesero)}))
            << c.mesa;
    }
}

TEST_F(CuentasPosTest, InvoiceDiscountsPaymentsAndCustomer)
{
    // Expected sums: the subtotal is 25000 − 1000 line discount = 24000, the printed discount is
    // 3000 − 1000 = 2000, and the total paid is 22000 sales + 3000 tip = 25000. On a delivery the
    // cash tip prints as " domicilios Efectivo", and the zero card tip still prints as 0.
    RegistroFactura f = cuenta(QStringLiteral("2005"));
    f.ConPagos = true;
    f.DescuentoGlobal = Dinero::DePesos(3000);
    f.DescuentoLineas = Dinero::DePesos(1000);
    f.PorPagar = Dinero::DePesos(22000);
    f.Pagado = Dinero::DePesos(22000);
    f.Propina = Dinero::DePesos(3000);
    f.Pagos = {RegistroPago{0, QStringLiteral(" propinas Efectivo"), Dinero::DePesos(3000), {}, {}}, RegistroPago{0, QStringLiteral("PROPINA Tarjeta"), Dinero(), {}, {}},
               RegistroPago{0, QStringLiteral(" ventas Efectivo"), Dinero::DePesos(22000), {}, {}}};
    f.Cliente = cliente();
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeLeyendaPropinaCuenta = true; });
    CuentasPos::OpcionesFactura o;
    o.numero = 7;
    o.observaciones = QStringLiteral("Entregar en portería");
    o.fechaPago = QStringLiteral("2024-04-15");
    const QStringList l = CuentasPos::Factura(f, o, ContextoDePrueba()).Lineas();
    // The observation prints upper-cased and indented, and the payment date is reformatted as
    // dd/MM/yyyy.
    for (const char* presente : {"SUB TOTAL                        24.000", "Descuento en Ventas              -2.000",
                                 " domicilios Efectivo              3.000", "PROPINA Tarjeta                       0",
                                 "TOTAL PAGADO                     25.000", "DATOS DOMICILIO", "DIRECCION: CARRERA 45 # 26-85",
                                 "       ENTREGAR EN PORTERÍA", "Fecha para pago 15/04/2024"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(presente))) << presente;
    EXPECT_FALSE(l.contains(QStringLiteral("FIRMA: _____________________________")));
    EXPECT_FALSE(l.contains(QStringLiteral("omiso del mismo.")));   // never on a delivery
    // Equal discounts print no discount lines.
    f.DescuentoGlobal = Dinero::DePesos(1000);
    EXPECT_FALSE(CuentasPos::Factura(f, o, ContextoDePrueba()).Texto().contains(QStringLiteral("Descuento en Ventas")));
    // Without sales payments, no "TOTAL PAGADO".
    f.Pagado = Dinero::DePesos(0);
    EXPECT_FALSE(CuentasPos::Factura(f, o, ContextoDePrueba()).Texto().contains(QStringLiteral("TOTAL PAGADO")));
}

TEST_F(CuentasPosTest, TheCourtesyVoucherChoosesEmployeeOrCustomerAsTheInvoiceDoes)
{
    // The two switches are turned off differently so the output reveals which set of lines was
    // used: the customer version shows "Dirección" and the document, the employee version
    // "Direccion" and the phone.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.DatoFacturaClienteTelefono = false; });    // the customer lines leave the phone out
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.DatoFacturaEmpleadoCedula = false; });     // the employee lines leave the document out
    struct Caso {
        bool empleado, esCliente;
        QStringList lineas;
    };
    const Caso casos[] = {
        {false, true, {"Nombre: PEDRO NÚÑEZ", "Dirección: CARRERA 45 # 26-85 APARTAMENTO 1203 TORRE B CONJUNTO LOS CEREZOS", "Documento: 79.555.666"}},
        {true, true, {"Nombre: PEDRO NÚÑEZ", "Direccion: CARRERA 45 # 26-85 APARTAMENTO 1203 TORRE B CONJUNTO LOS CEREZOS", "Telefono: 3157778899"}},
    };
    for (const Caso& c : casos) {
        RegistroFactura f = cuenta(QStringLiteral("5"));
        f.Cliente = cliente();
        f.Cliente.empleado = c.empleado;
        f.Cliente.cliente = c.esCliente;
        const QStringList vale = CuentasPos::ValeCortesia(f, QStringLiteral("Consumo Empleados"), 4, ContextoDePrueba()).Lineas();
        const QStringList factura = CuentasPos::Factura(f, {}, ContextoDePrueba()).Lineas();
        const int i = int(vale.indexOf(QStringLiteral("Nombre: PEDRO NÚÑEZ")));
        ASSERT_GE(i, 0);
        EXPECT_EQ(vale.mid(i, 3), c.lineas) << c.empleado;
        // The voucher and the invoice must produce the same three customer lines for the same
        // record.
        EXPECT_EQ(factura.mid(factura.indexOf(QStringLiteral("Nombre: PEDRO NÚÑEZ")), 3), c.lineas) << c.empleado;
        EXPECT_TRUE(vale.contains(QStringLiteral("TOTAL CUENTA                     25.000")));
    }
}

// A new database prints no customer data on its invoices until the owner ticks the boxes; an
// invoice charged to a customer's account still names him and his document, never his address.
TEST_F(CuentasPosTest, AnInvoiceOnCreditNamesItsBuyerWithoutTheCustomerSwitches)
{
    FijarAjuste([&](Ajustes& a) {
        for (bool* b : {&a.facturaDatos.DatoFacturaClienteNombre, &a.facturaDatos.DatoFacturaClienteDireccion, &a.facturaDatos.DatoFacturaClienteTelefono, &a.facturaDatos.DatoFacturaClienteCedula,
                        &a.facturaDatos.DatoFacturaEmpleadoNombre, &a.facturaDatos.DatoFacturaEmpleadoDireccion, &a.facturaDatos.DatoFacturaEmpleadoTelefono, &a.facturaDatos.DatoFacturaEmpleadoCedula})
            *b = false;
    });
    struct Caso {
        const char* pago;
        double valor;
        bool empleado;
        bool nombrado;
    };
    const Caso casos[] = {
        {" ventas Credito", 25000, false, true},
        {" ventas Credito Empleados", 25000, true, true},
        {" ventas Efectivo", 25000, false, false},
        {" ventas Tarjeta", 25000, false, false},
        {" ventas Credito", 0, false, false},   // a credit line of nothing charges nobody
    };
    // Only a credit payment above zero names the buyer and his document, while the address and
    // phone stay off whatever the payment.
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(c.pago)).arg(c.valor).toStdString());
        RegistroFactura f = cuenta(QStringLiteral("1003"));
        f.ConPagos = true;
        f.Pagado = Dinero::DeValor(c.valor, 2, Dinero::Redondeo::MitadPar);
        f.Pagos = {RegistroPago{0, QString::fromUtf8(c.pago), f.Pagado, {}, {}}};
        f.Cliente = cliente();
        f.Cliente.empleado = c.empleado;
        CuentasPos::OpcionesFactura o;
        o.numero = 9;
        const QStringList l = CuentasPos::Factura(f, o, ContextoDePrueba()).Lineas();
        EXPECT_EQ(l.contains(QStringLiteral("Nombre: PEDRO NÚÑEZ")), c.nombrado);
        EXPECT_EQ(l.contains(QStringLiteral("Documento: 79.555.666")), c.nombrado);
        EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("CARRERA 45"))) << "the address follows its switch";
        EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("3157778899"))) << "the phone follows its switch";
    }
}

TEST_F(CuentasPosTest, ReprintOfARecordedCourtesy)
{
    RegistroFactura f = cuenta(QStringLiteral("8"));
    // Valor 25000 over quantity 2 prints a unit price of 12.500 with a line total of 25.000 under
    // the "Compuesto" presentation.
    f.Lineas[1].Cantidad = 2;   // recorded courtesies carry positive quantities
    f.TextoCredito = QStringLiteral("Cortesia Gerencia");
    f.NombreMesero = QStringLiteral("ANA CAJERA");
    f.IdFactura = 0;
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.PresentacionProductosCuenta = QStringLiteral("Compuesto"); });
    const QStringList l = CuentasPos::CuentaCortesia(f, 5, QStringLiteral("2024-03-14"), QStringLiteral("22:15:00"), ContextoDePrueba()).Lineas();
    // From index 8 on, the title is TextoCredito in upper case, followed by the table, the
    // recorded date and hour, and the cashier.
    EXPECT_EQ(l.mid(8, 8), (QStringList{"", "           CORTESIA GERENCIA", " ", "Mesa 8", "Fecha 14/03/2024 Hora 22:15:00", " ",
                                        "Cajero: ANA CAJERA", "==================================="}));
    EXPECT_TRUE(l.contains(QStringLiteral("AJIACO             2   12.500    25.000")));
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL CUENTA                     25.000")));
    EXPECT_TRUE(l.contains(QStringLiteral("NOMBRE: _____________________________")));
    // Once the courtesy belongs to invoice 5, the reprint names that invoice.
    f.IdFactura = 5;
    EXPECT_TRUE(CuentasPos::CuentaCortesia(f, 5, QStringLiteral("2024-03-14"), QString(), ContextoDePrueba())
                    .Lineas()
                    .contains(QStringLiteral("Cortesia de Factura No  5 ")));
}

TEST_F(CuentasPosTest, GrouponVouchersAreCountedByUnits)
{
    QVector<RegistroComanda> lineas(3);
    lineas[1].NombreProducto = QStringLiteral(" groupon ");
    lineas[1].Cantidad = -1.5;
    lineas[2].NombreProducto = QStringLiteral("GROUPON");
    lineas[2].Cantidad = -1;
    EXPECT_EQ(CuentasPos::Groupones(lineas), 3);   // 1.5 rounds to 2, then 2 + 1
}

} // namespace
