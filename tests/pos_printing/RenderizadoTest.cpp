/*
 * Renders every kind of POS document through the PDF back end and captures the result for people
 * to inspect. The documents are kitchen, side-dish and cancellation tickets, pre-bills, invoices,
 * receipts, courtesy vouchers, a reservation slip, and invoices laid out on letter and half-letter
 * sheets. SetUp loads the test POS settings and switches on the optional invoice sections. Three
 * helpers supply the data: linea builds product lines, cuenta builds an unpaid account from a
 * four-item menu, and pagada turns it into a cash-paid account with a client. Each test passes
 * these to TicketsPos, CuentasPos or FacturaHoja and hands the output to CapturarRollo or
 * CapturarHoja. The working date is pinned by the fecha field.
 */
#include "AjustesPrueba.h"
#include "AjustesPos.h"
#include "pos_printing/Cuentas.h"
#include "pos_printing/FacturaHoja.h"
#include "pos_printing/Tickets.h"

#include <gtest/gtest.h>

namespace {

// Every document printed through the PDF back end and rendered for a person to look at
// (printing_pos/ among the run's screenshots).
class Renderizado : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test settings load first; the FijarAjuste calls below then change single fields on top
        // of them.
        AjustesPosDePrueba();
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeLeyendaPropinaCuenta = true; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimeLeyendaPropinaCuentaNoCerrada = true; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.PermanenciaFactura = true; });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.PersonasFactura = true; });
        // A footer long enough that it cannot fit on one roll line.
        FijarAjuste([&](Ajustes& a) { a.impresion.PieFactura = QStringLiteral("Gracias por su visita. Esta factura se asimila en todos sus efectos a una letra de cambio."); });
        FijarAjuste([&](Ajustes& a) { a.impresion.EncabezadoFactura = QStringLiteral("Régimen común - No somos grandes contribuyentes"); });
    }
    // Callers pass negative quantities, as the tickets expect. The value is rounded to the cent.
    // Discount is the text "0".
    static RegistroComanda linea(const QString& nombre, double cantidad, double valor, const QString& detalle = {})
    {
        RegistroComanda l;
        l.NombreProducto = nombre;
        l.Cantidad = cantidad;
        l.Valor = Dinero::AlCentavo(valor);
        l.Detalle = detalle;
        l.Descuento = QStringLiteral("0");
        // Gives each menu item its own code: 64000 gives 177, 28000 gives 164, 27000 gives 134 and
        // 16000 gives 192.
        l.CodigoABTexto = QString::number(100 + int(valor) % 97);
        l.ImpX = QStringLiteral("IMPOCONSUMO");
        return l;
    }
    // Builds an account for table 12 from the menu, cycling through it. With the default 4 lines,
    // each item appears once and the subtotal is 64000+28000+27000+16000 = 135000.
    static RegistroFactura cuenta(int lineas = 4)
    {
        RegistroFactura f;
        f.Mesa = QStringLiteral("12");
        f.ClaseMesa = 1;
        const QVector<RegistroComanda> carta{
            linea(QStringLiteral("Bandeja paisa con chicharrón y arepa"), -2, 64000), linea(QStringLiteral("Ajiaco santafereño"), -1, 28000),
            linea(QStringLiteral("Limonada de coco"), -3, 27000), linea(QStringLiteral("Cerveza Club Colombia"), -2, 16000)};
        // Index 0 holds an empty line, and the subtotal loop starts past it.
        f.Lineas = {RegistroComanda()};
        for (int i = 0; i < lineas; ++i)
            f.Lineas << carta[i % carta.size()];
        for (int i = 1; i < f.Lineas.size(); ++i)
            f.Subtotal += f.Lineas[i].Valor;
        f.PorPagar = f.Subtotal;
        // Prices include an 8% tax, so the tip is 10% of the pre-tax base, rounded to hundreds.
        // For 135000 the base is 125000, 10% of it is 12500, and rounding 125 gives 12500.
        f.PropinaSugerida = Dinero::DePesos(qint64(std::round(f.Subtotal.Valor() / 108 * 100 * 0.1 / 100) * 100));
        // Splits the subtotal into tax and base: 135000*8/108 = 10000 and 135000*100/108 = 125000.
        f.Impuestos = {RegistroImpuesto{QStringLiteral("Impoconsumo"), Dinero::DePesos(qint64(std::round(f.Subtotal.Valor() * 8 / 108))), Dinero::DePesos(qint64(std::round(f.Subtotal.Valor() * 100 / 108))), {}, 0}};
        f.NombreMesero = QStringLiteral("LUIS MESERO");
        f.MinutosMesa = 74;
        f.NumeroPersonas = 4;
        f.FechaFactura = QStringLiteral("2024-03-15");
        f.HoraUltima = QStringLiteral("21:42:10");
        return f;
    }
    // Takes the account by value, so the caller's copy is unchanged.
    static RegistroFactura pagada(RegistroFactura f)
    {
        f.ConPagos = true;
        f.Propina = f.PropinaSugerida;
        f.Pagado = f.PorPagar;
        // Two cash payments, one for the tip and one for the sales amount.
        f.Pagos = {RegistroPago{0, QStringLiteral(" propinas Efectivo"), f.Propina, {}, {}},
                   RegistroPago{0, QStringLiteral(" ventas Efectivo"), f.PorPagar, {}, {}}};
        f.EfectivoRecibido = Dinero::DePesos(150000);
        // Change is what is left after sales and tip: 150000 - 135000 - 12500 = 2500 for the
        // default account.
        f.Cambio = Dinero::DePesos(150000) - f.PorPagar - f.Propina;
        // A register id is set so the letter-sheet test can check it is never printed as the
        // client.
        f.Cliente.idTercero = 31;
        f.Cliente.Nombre = QStringLiteral("Pedro Núñez");
        f.Cliente.Direccion = QStringLiteral("Carrera 45 # 26-85");
        f.Cliente.Telefono1 = QStringLiteral("3157778899");
        f.Cliente.IdDocumento = QStringLiteral("79.555.666");
        return f;
    }
    // The papers carry the working date of these settings.
    FechaTrabajoFija fecha{QDate(2024, 3, 15)};
};

TEST_F(Renderizado, KitchenTickets)
{
    const ContextoImpresion c = ContextoDePrueba();
    // The empty first line matches the layout cuenta uses. The notes carry CR-LF breaks, quotes
    // and an emoji, so the capture shows how these render.
    QVector<RegistroComanda> lineas{RegistroComanda(), linea(QStringLiteral("Bandeja paisa con chicharrón y arepa"), -2, 64000,
                                                             QStringLiteral("sin fríjoles\r\nhuevo bien frito")),
                                    linea(QStringLiteral("Ajiaco santafereño"), -1, 28000, QStringLiteral("con \"extra\" alcaparras 🌶"))};
    CapturarRollo(TicketsPos::Area(QStringLiteral("12"), QStringLiteral("LUIS"), 57, lineas, c), QStringLiteral("comanda_cocina"));
    QVector<RegistroComanda> acompanamientos{linea(QStringLiteral("Ensalada de la casa"), -2, 0, QStringLiteral("Acompañante de \r\nBandeja paisa"))};
    CapturarRollo(TicketsPos::Acompanamientos(QStringLiteral("12"), QStringLiteral("LUIS"), 57, acompanamientos, c),
                  QStringLiteral("comanda_acompanamientos"));
    // Switched on before the cancellation ticket of counter table 1005, so that ticket shows the
    // turn line instead of the table number.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ImprimirTurno = true; });
    CapturarRollo(TicketsPos::Anulacion(QStringLiteral("1005"), lineas, c), QStringLiteral("comanda_anulacion"));
    CapturarRollo(TicketsPos::ValeAnulacion(-1, QStringLiteral("Ajiaco santafereño"), QStringLiteral("12"), QStringLiteral("Luis Mesero"),
                                            QStringLiteral("20:10:00"), c),
                  QStringLiteral("vale_anulacion"));
}

TEST_F(Renderizado, BillsAndVouchers)
{
    const ContextoImpresion c = ContextoDePrueba();
    RegistroFactura f = cuenta();
    CuentasPos::OpcionesPreFactura o;
    o.idmesa = f.Mesa;
    o.numero = 1521;
    o.medioPago = QStringLiteral("Efectivo");
    CapturarRollo(CuentasPos::PreFactura(f, o, c), QStringLiteral("prefactura"));

    CuentasPos::OpcionesFactura of;
    of.numero = 1520;
    CapturarRollo(CuentasPos::Factura(pagada(cuenta()), of, c), QStringLiteral("factura"));
    // Turned on only for the delivery invoice (table 2004, class 2). It is switched back off so
    // the later receipts and vouchers render without it.
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ResaltarTotalCuenta = true; });
    RegistroFactura domicilio = pagada(cuenta(2));
    domicilio.Mesa = QStringLiteral("2004");
    domicilio.ClaseMesa = 2;
    CapturarRollo(CuentasPos::Factura(domicilio, of, c), QStringLiteral("factura_domicilio"));
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.ResaltarTotalCuenta = false; });

    CapturarRollo(CuentasPos::Recibo(pagada(cuenta()), 1520, QStringLiteral("12"), QString(), c), QStringLiteral("recibo_pago"));
    CapturarRollo(CuentasPos::ReciboVentaCredito(pagada(cuenta()), QStringLiteral("1520"), QStringLiteral("2024-03-15"), c),
                  QStringLiteral("recibo_credito"));
    // The voucher uses an unpaid two-line account.
    CapturarRollo(CuentasPos::ValeCortesia(cuenta(2), QStringLiteral("Consumo Administrativo"), 3, c), QStringLiteral("vale_cortesia"));
    RegistroFactura registrada = cuenta(2);
    registrada.TextoCredito = QStringLiteral("Cortesia Gerencia");
    registrada.NombreMesero = QStringLiteral("ANA CAJERA");
    CapturarRollo(CuentasPos::CuentaCortesia(registrada, 5, QStringLiteral("2024-03-14"), QStringLiteral("22:15:00"), c),
                  QStringLiteral("cortesia_registrada"));
    CuentasPos::DatosReserva r{QDate(2024, 3, 20), QStringLiteral("Juliana Peña"), QStringLiteral("3001112233"), QStringLiteral("19:30"),
                               QStringLiteral("14"), QStringLiteral("Cumpleaños, torta a las 9"), 50000.0, QStringLiteral("Efectivo"),
                               QDate(2024, 3, 14)};
    CapturarRollo(CuentasPos::Reserva(r, c), QStringLiteral("reserva"));
}

TEST_F(Renderizado, TheInvoiceOnLetterAndHalfLetterSheets)
{
    RegistroFactura f = pagada(cuenta(4));
    f.Cliente.regimen = QStringLiteral("Comun");
    f.DescuentoGlobal = Dinero::DePesos(5000);
    // The discount comes off both the discount field and the amount due, so the sheet's totals
    // agree: 135000 - 5000 = 130000.
    f.PorPagar -= Dinero::DePesos(5000);
    const HojaPos carta = FacturaHoja::Componer(f, 1520, false, Papel::Carta);
    // CapturarHoja returns the number of pages it captured, as the half-letter check shows.
    EXPECT_EQ(CapturarHoja(carta, QStringLiteral("factura_carta")), 1);
    // the buyer by his name and NIT, never by the register's inner number
    const QStringList textos = carta.Textos(1);
    EXPECT_TRUE(textos.contains(QStringLiteral("CLIENTE: PEDRO NÚÑEZ"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("NIT/CEDULA: 79.555.666"))) << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("CLIENTE: 31"))) << textos.join(u'|').toStdString();
    // Sixty lines on half a letter sheet go on over pages, the header and titles on each.
    RegistroFactura larga = pagada(cuenta(60));
    const HojaPos hoja = FacturaHoja::Componer(larga, 1521, false, Papel::MediaCarta);
    EXPECT_GT(hoja.paginas, 1);
    EXPECT_EQ(CapturarHoja(hoja, QStringLiteral("factura_media_carta")), hoja.paginas);
    // An unpaid two-line account composed with the third argument set to true still fits on one
    // letter page.
    EXPECT_EQ(CapturarHoja(FacturaHoja::Componer(cuenta(2), 1522, true, Papel::Carta), QStringLiteral("factura_carta_reversada")), 1);
}

} // namespace
