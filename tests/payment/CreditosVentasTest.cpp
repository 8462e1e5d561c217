/*
 * Tests the credit-sale module. FilasFactura lays a bill out as rows of three cells. OrigenFactura
 * tells where a credit's bill is read from, judging by its concept and date. The fixture tests
 * then charge a credit sale to a customer's account, list it with CargarCreditos and settle it
 * with Pagar. Pagar asks the scripted person to confirm and writes the payment to CXPG, COMANCYG
 * and COMUNICACIONES. Each TEST_P case runs once for every parameter of the suite instantiation at
 * the end.
 */
#include "AjustesPrueba.h"
#include "orders/FixtureComandas.h"
#include "PersonaGuionada.h"
#include "payment/CreditosVentas.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

namespace {

using CreditosVentas::Credito;

TEST(FilasFacturaCredito, TheBillShowsItsTipApart)
{
    RegistroFactura f;
    EXPECT_TRUE(CreditosVentas::FilasFactura(f).isEmpty());   // no line: it cannot be paid here
    // A single default-built line still gives no rows.
    f.Lineas.resize(1);
    EXPECT_TRUE(CreditosVentas::FilasFactura(f).isEmpty());
    RegistroComanda l;
    l.NombreProducto = QStringLiteral("HAMBURGUESA");
    l.Cantidad = 2;
    l.Valor = Dinero::DePesos(40000);
    // Lineas now holds the default line and the hamburger line.
    f.Lineas << l;
    f.Mesa = QStringLiteral("5");
    f.HoraUltima = QStringLiteral("13:05:00");
    f.Subtotal = Dinero::DePesos(40000);
    // With decimals turned off, amounts print as whole pesos with dot thousands separators, as in
    // "40.000".
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    struct Caso {
        double propina;
        QVector<QStringList> cola;
    };
    // With no tip, the bill ends in one total row. With a tip, a subtotal and a tip row come
    // before the total.
    const Caso casos[] = {
        {0, {{QStringLiteral("Total Cuenta"), QString(), QStringLiteral("40.000")}}},
        {4000.5,
         {{QStringLiteral("Sub Total"), QString(), QStringLiteral("40.000")},
          {QStringLiteral("Propina"), QString(), QStringLiteral("4.000")},
          {QStringLiteral("Total Cuenta"), QString(), QStringLiteral("44.000")}}},
    };
    for (const Caso& c : casos) {
        // The 4000.5 tip is kept to two decimals with half-even rounding, yet it prints as "4.000"
        // and the total as "44.000", so the half peso never shows.
        f.Propina = Dinero::DeValor(c.propina, 2, Dinero::Redondeo::MitadPar);
        const QVector<QStringList> filas = CreditosVentas::FilasFactura(f);
        // Six fixed rows come before the tail. Rows 2 and 5 are not checked here.
        ASSERT_EQ(filas.size(), 6 + c.cola.size());
        EXPECT_EQ(filas[0], (QStringList{QStringLiteral("Mesa:"), QStringLiteral("5"), QString()}));
        EXPECT_EQ(filas[1][1], QStringLiteral("13:05:00"));
        EXPECT_EQ(filas[3], (QStringList{QStringLiteral("Nombre"), QStringLiteral("Cantidad"), QStringLiteral("Valor")}));
        EXPECT_EQ(filas[4], (QStringList{QStringLiteral("HAMBURGUESA"), QStringLiteral("2"), QStringLiteral("40.000")}));
        EXPECT_EQ(filas.mid(6), c.cola);
    }
}

TEST(OrigenFacturaCredito, TheBillIsReadWhereItLives)
{
    // A fixed "today" that each credit date is compared against.
    const QDate hoy(2024, 3, 9);
    struct Caso {
        const char *concepto, *fecha;
        CreditosVentas::Origen origen;
    };
    // A "Consumo" concept dated today reads as Dia in both the slashed and the ISO date form. An
    // earlier date reads as Historia. A "Cortesia" concept reads as Cortesia even when dated
    // today.
    const Caso casos[] = {
        {"Consumo Factura N° 12", "09/03/2024", CreditosVentas::Origen::Dia},
        {"Consumo Factura N° 12", "2024-03-09", CreditosVentas::Origen::Dia},
        {"Consumo Factura N° 12", "08/03/2024", CreditosVentas::Origen::Historia},
        {"Cortesia Factura N° 12", "09/03/2024", CreditosVentas::Origen::Cortesia},
    };
    for (const Caso& c : casos) {
        Credito cr;
        cr.concepto = QString::fromUtf8(c.concepto);
        cr.fecha = QString::fromLatin1(c.fecha);
        // The concept and date are streamed so that a failing case names itself.
        EXPECT_EQ(CreditosVentas::OrigenFactura(cr, hoy), c.origen) << c.concepto << " " << c.fecha;
    }
}

// Creates the customer who receives every credit, and turns off order printing and the
// payment-date question, so Pagar asks only for confirmation.
class CreditosVenta : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        FijarAjuste([&](Ajustes& a) { a.creditos.FechaPagoCreditoVentas = false; });
        RegistroTercero t;
        t.Nombre = QStringLiteral("Marta Ríos");
        t.IdDocumento = QStringLiteral("52000111");
        t.cliente = true;
        marta = DAO_Terceros().InsertarTercero(t);
    }
    // A table settled on credit, charged to the customer's account as the payment control does.
    int ventaCredito(const QString& mesa)
    {
        // Two products, one of each, are settled with a single Credito payment of 28,000.
        // CancelarCuenta returns the invoice number n.
        guardar(mesa, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
        RegistroFactura f = cuenta(mesa, {pago(QStringLiteral("Credito"), 28000)});
        const int n = dao.CancelarCuenta(f, {});
        // The debit's concept starts with "Consumo Factura N°", which OrigenFactura reads as a
        // bill of the day when it is dated today. The document number is n.
        DAO_CxPg().RegistrarDebito(marta, UsuarioActual().Nombre(), Dinero::DePesos(28000), QStringLiteral("Consumo Factura N° %1").arg(n),
                                   QStringLiteral("ND"), QString::number(n), 0, QString());
        return n;
    }
    // The credit of a list row.
    Credito credito(Recordset& rs)
    {
        // Fills a Credito from the current row of a CargarCreditos result, using its column
        // captions.
        Credito c;
        c.id = rs.Entero(QStringLiteral("ID"));
        c.nombre = rs.Texto(QStringLiteral("NOMBRE"));
        c.factura = rs.Texto(QStringLiteral("FACTURA N°"));
        c.fecha = rs.Texto(QStringLiteral("FECHA"));
        c.concepto = rs.Texto(QStringLiteral("CONCEPTO"));
        return c;
    }
    // Supplies the answers queued in respuestas to Pagar's confirmation and records the messages
    // shown.
    PersonaGuionada persona;
    // The id returned by InsertarTercero, used as the holder of every debit.
    int marta = 0;
};

TEST_P(CreditosVenta, ACreditSaleIsChargedListedAndPaid)
{
    const int n = ventaCredito(QStringLiteral("5"));
    ASSERT_GT(n, 0);
    Recordset rs = CreditosVentas::CargarCreditos(FechaTrabajo(), FechaTrabajo());
    ASSERT_EQ(rs.RecordCount(), 1);
    // The list shows the customer's name in capitals and the debt formatted as whole pesos.
    EXPECT_EQ(rs.Texto(QStringLiteral("NOMBRE")), QStringLiteral("MARTA RÍOS"));
    EXPECT_EQ(rs.Texto(QStringLiteral("DEUDA")), QStringLiteral("28.000"));
    const Credito c = credito(rs);
    EXPECT_EQ(c.factura, QString::number(n));
    EXPECT_EQ(CreditosVentas::OrigenFactura(c, FechaTrabajo()), CreditosVentas::Origen::Dia);
    // FacturaDe rebuilds the bill from the credit. Cell 1 of row 0 is the table, and the last row
    // is the 28,000 total with no tip.
    const QVector<QStringList> filas = CreditosVentas::FilasFactura(CreditosVentas::FacturaDe(c, FechaTrabajo()));
    ASSERT_FALSE(filas.isEmpty());
    EXPECT_EQ(filas[0][1], QStringLiteral("5"));
    EXPECT_EQ(filas.last(), (QStringList{QStringLiteral("Total Cuenta"), QString(), QStringLiteral("28.000")}));

    // "No" changes nothing.
    persona.respuestas = {false};
    // Answering no returns Desistido and leaves the credit in the list.
    EXPECT_EQ(CreditosVentas::Pagar(c, QStringLiteral("Efectivo")), CreditosVentas::Pago::Desistido);
    EXPECT_EQ(CreditosVentas::CargarCreditos(FechaTrabajo(), FechaTrabajo()).RecordCount(), 1);

    // Emptying COMUNICACIONES makes the counts below see only the rows written by this payment.
    Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    persona.respuestas = {true};
    // A yes settles the credit and reports the invoice as legalised.
    ASSERT_EQ(CreditosVentas::Pagar(c, QStringLiteral("Efectivo")), CreditosVentas::Pago::Pagado);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Factura %1 correctamente legalizada").arg(n));
    EXPECT_TRUE(CreditosVentas::CargarCreditos(FechaTrabajo(), FechaTrabajo()).Eof());
    // The CXPG entry of the credit is now Cancelado, and Especie holds the means used.
    Recordset e = Conn().Query(QStringLiteral("SELECT * FROM CXPG WHERE IDCOMANDA = ?"), {c.id});
    EXPECT_EQ(e.Texto(QStringLiteral("Estado")), QStringLiteral("Cancelado"));
    EXPECT_EQ(e.Texto(QStringLiteral("Especie")), QStringLiteral("Efectivo"));
    // The payment is booked once in COMANCYG under "Pago Proveedores", carrying the invoice
    // number.
    Recordset pago = Conn().Query(QStringLiteral("SELECT * FROM COMANCYG WHERE Concepto = 'Pago Proveedores'"));
    ASSERT_EQ(pago.RecordCount(), 1);
    EXPECT_EQ(pago.Texto(QStringLiteral("IdMesa")), QStringLiteral("88"));
    EXPECT_DOUBLE_EQ(pago.Doble(QStringLiteral("Valor")), 28000);   // money into the drawer
    EXPECT_EQ(pago.Texto(QStringLiteral("IdFactura")), QString::number(n));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 9")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 11")), 2);

    // A second payment of the same entry (another terminal's list) is refused, not booked twice.
    persona.respuestas = {true};
    EXPECT_EQ(CreditosVentas::Pagar(c, QStringLiteral("Tarjeta")), CreditosVentas::Pago::NoPendiente);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La cuenta de la factura %1 ya no está pendiente").arg(n));
    // COMANCYG still holds a single row, so the refused payment booked nothing.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 1);
}

TEST_P(CreditosVenta, TheListTakesTheRangeOfRegistrationDates)
{
    ventaCredito(QStringLiteral("5"));
    struct Caso {
        int desde, hasta;
        int filas;
    };
    // The sale is dated on the working day. A range of -3..0 days holds it, while 1..3 does not. A
    // reversed range of 0..-1 finds nothing, so the bounds are not swapped.
    const Caso casos[] = {{0, 0, 1}, {-3, 0, 1}, {1, 3, 0}, {0, -1, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(CreditosVentas::CargarCreditos(FechaTrabajo().addDays(c.desde), FechaTrabajo().addDays(c.hasta)).RecordCount(), c.filas)
            << c.desde << " " << c.hasta;
}

// Instantiates the parameterised CreditosVenta suite.
INSTANCIAR_MOTORES(CreditosVenta);

}
