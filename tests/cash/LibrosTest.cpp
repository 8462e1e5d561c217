// The books the close writes: every voucher, day and month balances, the cash account moves as
// the till does and the parties' accounts hold what their statements say. Days are made with
// the program's own writers (sales, purchases, payments, transfers, deposits) and closed
// through the real daily close.
#include "AjustesPrueba.h"
#include "reports/InformesCajaImpresos.h"
#include "ComprasPrueba.h"
#include "cash/CierreDiario.h"
#include "cash/Dao_Caja.h"
#include "cash/EntregaCaja.h"
#include "cash/InformesCaja.h"
#include "data/Transaccion.h"
#include "orders/FixtureComandas.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "payment/ReversionFactura.h"
#include "payment/ServiciosPago.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/GrabacionFacturaCompra.h"
#include "shell/FinPrograma.h"

#include <QElapsedTimer>
#include <random>

namespace {

// Party ids whose pending CXPG entries cuadra sums together, as the group "1, 2", against account
// 280505001.
constexpr int Reservas = 1, Prepago = 2;
// Party ids inserted into TERCEROS in SetUp. cuadra groups the suppliers (10, 11) separately from
// the customers and the branch (20, 21, 30).
constexpr int Proveedor1 = 10, Proveedor2 = 11, Cliente1 = 20, Cliente2 = 21, Sucursal = 30;

// Builds on the orders fixture, so every sale goes through guardar, cuenta and dao.CancelarCuenta
// as a real table would.
class PruebaLibros : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        // The working date starts on 2 January 2024, and each final close moves it one day
        // forward.
        trabajo(QDate(2024, 1, 2));
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        ModoTerminal = QStringLiteral("CAJERO");
        FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCxPg = false; });
        FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCompras = false; });
        // The opening cash is 50,000, dated the working date. The last line of SetUp reads it back
        // into inicioDia.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, Valor = 50000 WHERE NombreProducto = 'Registro de Control'"), {FechaTrabajo()});
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        // A do-nothing function is installed as the program-end hook for the test; TearDown
        // installs nullptr in its place.
        InstalarFinPrograma([] {});
        setInformesCaja(nullptr);
        TomarInformesAnotados();
        // Rows with these ids are deleted first, so the insert below starts from known parties
        // whatever the base database holds.
        Conn().comando(QStringLiteral("DELETE FROM TERCEROS WHERE idTercero IN (1, 2, 10, 11, 20, 21, 30)"));
        Conn().comando(QStringLiteral(
            "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor, cliente) VALUES (1, '1', 'CENTRAL RESERVAS', 0, 0), "
            "(10, '800100', 'DISTRIBUIDORA ANDINA', 1, 0), (11, '800200', 'LACTEOS DEL VALLE 2', 1, 0), "
            "(20, '71000', 'CLIENTE UNO', 0, 1), (21, '72000', 'CLIENTE DOS', 0, 1), (30, '800300', 'SUCURSAL SUR', 0, 0)"));
        // The opening cash of the current day. cerrar subtracts it from the till balance to get
        // cajaDia, and reads it again after each final close.
        inicioDia = DAO_Comandas().saldoInicial().Valor();
    }
    void TearDown() override
    {
        // The random test's case 14 turns ActualizarSaldoEntrega on, so it is turned off here
        // before the reports and the base fixture are torn down.
        FijarAjuste([&](Ajustes& a) { a.propinas.ActualizarSaldoEntrega = false; });
        RegistrarInformesCaja();
        InstalarFinPrograma(nullptr);
        PruebaComandas::TearDown();
    }
    static void trabajo(const QDate& d)
    {
        PonerFechaTrabajo(d);
    }
    // Reads Field(0) without an Eof check; the queries passed here are aggregates, which return
    // one row.
    double uno(const QString& sql, const Parametros& p = {}) { return Conn().Query(sql, p).Field(0).toDouble(); }
    // The books' balance of an account (debits less credits) on a date, or up to it.
    double saldoCuenta(const char* codigo, const QDate& dia, bool hasta = false)
    {
        // hasta chooses "<=" for the balance up to the date and "=" for that date alone, and only
        // TipoComp 'Diario' rows count. For example, saldoCuenta(c, d, true) sums every journal
        // row dated on or before d.
        return uno(QStringLiteral("SELECT COALESCE(SUM(Debito - Credito), 0) FROM Konta WHERE TipoComp = 'Diario' AND Codigo = ? AND Fecha %1 ?")
                       .arg(hasta ? QStringLiteral("<=") : QStringLiteral("=")),
                   {QString::fromLatin1(codigo), dia});
    }
    // Unlike saldoCuenta, debito and credito sum over every voucher type and every date in Konta.
    double debito(const char* codigo) { return uno(QStringLiteral("SELECT COALESCE(SUM(Debito), 0) FROM Konta WHERE Codigo = ?"), {QString::fromLatin1(codigo)}); }
    double credito(const char* codigo) { return uno(QStringLiteral("SELECT COALESCE(SUM(Credito), 0) FROM Konta WHERE Codigo = ?"), {QString::fromLatin1(codigo)}); }
    // What the parties' statements hold: the open entries of a group of accounts.
    double estado(const QString& quienes)
    {
        // quienes is pasted into IN (...) as text, for example "10, 11", and only entries with the
        // Pendiente state count.
        return uno(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM CXPG WHERE Estado = 'Pendiente' AND IdEmpleado IN (%1)").arg(quienes));
    }

    // ---- what happens in a day, through the program's writers ----------------------------------
    int mesas = 0;
    // A table sold and settled; returns the invoice number. A charge to a party's account goes
    // with the settlement, as the payment screen does it.
    int vender(const QVector<std::pair<QString, double>>& productos, QVector<RegistroPago> pagos, double propina = 0,
               double descuento = 0, int cargoA = 0, const QString& concepto = {})
    {
        // mesas counts the sales made, and the table number cycles through 100 to 149: the 1st
        // sale uses 101, the 49th 149 and the 50th 100. Case 3 of the random test rebuilds the
        // same number from mesas.
        const QString mesa = QString::number(100 + (++mesas % 50));
        QVector<clsComandas> lineas;
        for (const auto& [codigo, unidades] : productos)
            lineas << linea(codigo, unidades);
        guardar(mesa, lineas, 1);
        // The invoice record is built from the table, the payments and the tip. The discount is
        // then set as a Dinero of 2 decimals, rounded half to even.
        RegistroFactura f = cuenta(mesa, pagos, propina);
        f.DescuentoGlobal = Dinero::DeValor(descuento, 2, Dinero::Redondeo::MitadPar);
        int n = 0;
        // If CargarCuenta fails, the settlement and the charge run inside one EnTransaccion, and
        // ErrorBD is thrown from within it, so a failed charge surfaces as an error.
        EnTransaccion(Conn(), [&] {
            n = dao.CancelarCuenta(f, QStringLiteral("GERENTE"));
            if (cargoA != 0) {
                Dinero cargo;
                // The charge is the sum of every payment whose label is neither Efectivo nor
                // Tarjeta Visa. For example, a single Crédito payment of 6000 charges 6000 to
                // cargoA.
                for (const RegistroPago& p : pagos)
                    if (p.Etiqueta != QLatin1String("Efectivo") && p.Etiqueta != QLatin1String("Tarjeta Visa"))
                        cargo += p.Valor;
                // The invoice number is appended to the concept prefix and also passed as the
                // document text, giving for example "Consumo Factura N° 12" and "12".
                const QString texto = QString::number(n);
                if (!ServiciosPago::CargarCuenta(cargoA, cargo, concepto + texto, texto, QString()))
                    throw ErrorBD(-1, QStringLiteral("cargo"));
            }
        });
        // A non-positive invoice number fails the test, with the last thing persona recorded as
        // the message.
        EXPECT_GT(n, 0) << persona.Ultimo().toStdString();
        return n;
    }
    static double precio(const QString& codigo)
    {
        // Unit prices: 101 costs 20000, 102 costs 8000 and any other code, such as 103, costs
        // 6000.
        return codigo == QLatin1String("101") ? 20000 : codigo == QLatin1String("102") ? 8000 : 6000;
    }
    // A purchase invoice as the purchase screen saves it: one line of base and tax, and a
    // withholding typed as an amount.
    void comprar(int proveedor, const QString& numero, const QString& especie, double base, double iva, double retencion = 0,
                 const QString& codigoC = QStringLiteral("143010001"), const QString& codigo = QStringLiteral("0"))
    {
        // One MERCANCIA line carries the base, the tax, the accounting code codigoC and the item
        // code codigo, which defaults to "0".
        FacturaCompraGrabar f =
            compras_prueba::Factura(proveedor, numero, especie, {compras_prueba::Linea(QStringLiteral("MERCANCIA"), base, iva, codigoC, codigo)});
        // The withholding goes into ReteIca as text only when it is positive; zero leaves the
        // field as Factura built it.
        if (retencion > 0)
            f.ReteIca = TextoNumero(retencion);
        const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
        EXPECT_TRUE(r.Grabada) << r.Mensaje.toStdString();
    }
    bool cerrar(bool parcial = false)
    {
        // The till balance is read before the close, because on a final close the day's cash
        // movement is this balance less inicioDia.
        const double antes = Dao_Caja().saldoActual().Valor();
        const QDate dia = FechaTrabajo();
        QElapsedTimer t;
        t.start();
        const bool hecho = CierreDiario(parcial).Ejecutar();
        // The time spent in closes is summed for the random test's timing printout.
        enCierres += t.elapsed();
        EXPECT_TRUE(hecho) << persona.Ultimo().toStdString();
        if (!parcial) {
            // For example, with an opening of 50,000 and a till of 63,000 before the close,
            // cajaDia is 13,000, which cuadra expects as the day's net movement on 110505001.
            cajaDia = antes - inicioDia;
            EXPECT_EQ(FechaTrabajo(), dia.addDays(1)) << "the close moves the working date";
            // A partial close skips this block, so neither the working date nor inicioDia changes.
            inicioDia = DAO_Comandas().saldoInicial().Valor();
        }
        return hecho;
    }
    double inicioDia = 0, cajaDia = 0;
    qint64 enCierres = 0;   // ms
    PersonaGuionada persona;

    // ---- what must hold after a final close ----------------------------------------------------
    void cuadra(const QDate& dia)
    {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        // Every journal voucher of the day must balance, debits against credits, to within half a
        // cent.
        for (Recordset rs = Conn().Query(QStringLiteral("SELECT NumeroComp, SUM(Debito) AS d, SUM(Credito) AS c, COUNT(*) AS n FROM Konta "
                                                        "WHERE TipoComp = 'Diario' AND Fecha = ? GROUP BY NumeroComp"), {dia});
             !rs.Eof(); rs.MoveNext())
            EXPECT_NEAR(rs.Doble(QStringLiteral("d")), rs.Doble(QStringLiteral("c")), 0.005) << rs.Texto(QStringLiteral("NumeroComp")).toStdString();
        // No row with the concept 'UTILIDAD DEL EJERCICIO' may exist after any close.
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'")), 0);
        // The day's movement alone on 110505001 must equal what the till moved. The three accounts
        // after it are compared by balance up to the day against the pending entries of their
        // party groups.
        EXPECT_NEAR(saldoCuenta("110505001", dia), cajaDia, 0.005);
        EXPECT_NEAR(saldoCuenta("220101001", dia, true), estado(QStringLiteral("10, 11")), 0.005);
        EXPECT_NEAR(saldoCuenta("130505001", dia, true), estado(QStringLiteral("20, 21, 30")), 0.005);
        EXPECT_NEAR(saldoCuenta("280505001", dia, true), estado(QStringLiteral("1, 2")), 0.005);
        // The month so far, and the balances it opens the next month with.
        const QDate mes(dia.year(), dia.month(), 1);
        // From the first of the month up to the day, the journal's debits and credits must net to
        // zero.
        EXPECT_NEAR(uno(QStringLiteral("SELECT COALESCE(SUM(Debito - Credito), 0) FROM Konta WHERE TipoComp = 'Diario' AND Fecha >= ? AND Fecha <= ?"),
                        {mes, dia}),
                    0, 0.005);
        // The first day of the next month must hold 'Saldo al cierre ***' rows, and their
        // CentroCosto values must sum to zero.
        const QDate abre = mes.addMonths(1);
        EXPECT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = ?"), {abre}), 0);
        EXPECT_NEAR(uno(QStringLiteral("SELECT COALESCE(SUM(CentroCosto), 0) FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = ?"), {abre}),
                    0, 0.005);
    }
};

}

// The cases an owner's month showed, each a day of its own.
TEST_P(PruebaLibros, DiasConocidos)
{
    // nombre labels the trace, dia does the day's work through the program's writers, and libros
    // checks the accounts after the close.
    struct Caso {
        const char* nombre;
        std::function<void()> dia;
        std::function<void()> libros;
    };
    const Caso casos[] = {
        {"compra a credito con IVA y retencion",
         [&] { comprar(Proveedor1, QStringLiteral("F-100"), QStringLiteral("Crédito"), 250000, 47500, 6250); },
         [&] {
             // To the suppliers' account, net of the withholding; the withholding owed; the tax once.
             EXPECT_DOUBLE_EQ(credito("220101001"), 291250);
             // The credit purchase leaves 111005001 untouched in both columns. The supplier credit
             // of 291250 is 250000 + 47500 - 6250.
             EXPECT_DOUBLE_EQ(credito("111005001") + debito("111005001"), 0);
             EXPECT_DOUBLE_EQ(debito("240811001"), 47500);
             EXPECT_DOUBLE_EQ(debito("143010001"), 250000);
             // The 6250 withholding must appear as a net credit summed over every account
             // beginning with 2365.
             EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Credito) - SUM(Debito) FROM Konta WHERE Codigo LIKE '2365%'")), 6250);
         }},
        {"pago en efectivo al proveedor",
         [&] {
             // A 200,000 invoice with no tax, half of it paid in cash the same day.
             comprar(Proveedor1, QStringLiteral("F-101"), QStringLiteral("Crédito"), 200000, 0);
             ASSERT_TRUE(DAO_CxPg().abonarCuentaProveedor(QStringLiteral("F-101"), QStringLiteral("Efectivo"),
                                                          DAO_Terceros().CargarTercero(Proveedor1), Dinero::DePesos(100000)));
         },
         [&] {
             // The 100,000 instalment leaves 110505001 as a credit and reduces 220101001 by the
             // same debit.
             EXPECT_DOUBLE_EQ(credito("110505001"), 100000);
             EXPECT_DOUBLE_EQ(debito("220101001"), 100000);
         }},
        {"venta a credito y el pago del cliente",
         [&] {
             // One 103 (6000) is charged to Cliente1, and the day is closed before the customer
             // pays, so the payment lands on the next day. The loop's own close then closes that
             // day.
             vender({{QStringLiteral("103"), 1}}, {pago(QStringLiteral("Crédito"), 6000)}, 0, 0, Cliente1, QStringLiteral("Consumo Factura N° "));
             cerrar();
             ASSERT_TRUE(DAO_CxPg().cerrarCuenta(Cliente1, QStringLiteral("Efectivo"), QString()));
         },
         [&] {
             // The sale is a customer's debt, never a supplier's account; his payment is cash.
             EXPECT_DOUBLE_EQ(debito("130505001"), 6000);
             EXPECT_DOUBLE_EQ(credito("130505001"), 6000);
             // The credit sale must not touch 220501001 in either column.
             EXPECT_DOUBLE_EQ(debito("220501001") + credito("220501001"), 0);
             EXPECT_DOUBLE_EQ(debito("110505001"), 6000);
         }},
        {"recarga de prepago y abono de reserva en efectivo",
         [&] {
             // The two cash credits, 10,000 and 15,000, must add up to the 25,000 debited to
             // 110505001 and credited to 280505001.
             ASSERT_TRUE(DAO_CxPg().RegistrarCredito(Prepago, QStringLiteral("ANA"), Dinero::DePesos(10000), QStringLiteral("TP - 55"), QStringLiteral("Efectivo"),
                                                     QStringLiteral("1"), 0, QString()));
             ASSERT_TRUE(DAO_CxPg().RegistrarCredito(Reservas, QStringLiteral("ANA"), Dinero::DePesos(15000), QStringLiteral("Abono Reserva 20/01"),
                                                     QStringLiteral("Efectivo"), QStringLiteral("9"), 0, QString()));
         },
         [&] {
             EXPECT_DOUBLE_EQ(debito("110505001"), 25000);
             EXPECT_DOUBLE_EQ(credito("280505001"), 25000);
         }},
        {"remision y recibo de una sucursal",
         [&] {
             // 15,000 sent and 15,000 received on the same branch, one as ND and one as NC.
             ASSERT_TRUE(DAO_CxPg().RegistrarDebito(Sucursal, QStringLiteral("ANA"), Dinero::DePesos(15000), QStringLiteral("Remision"), QStringLiteral("ND"),
                                                    QStringLiteral("1"), 0, QString()));
             ASSERT_TRUE(DAO_CxPg().RegistrarCredito(Sucursal, QStringLiteral("ANA"), Dinero::DePesos(15000), QStringLiteral("Remision"), QStringLiteral("NC"),
                                                     QStringLiteral("7"), 0, QString()));
         },
         [&] {
             // What went and came back leaves nobody owing anything.
             EXPECT_DOUBLE_EQ(estado(QStringLiteral("30")), 0);
             EXPECT_DOUBLE_EQ(debito("130505001"), 15000);
             EXPECT_DOUBLE_EQ(credito("130505001"), 15000);
         }},
        {"costo de ventas al costo neto",
         [&] {
             // Supply 15110001 starts at zero cost. RZS is emptied and refilled, so 101 uses only
             // 150 units of it, and 101 itself is made a finished product with no stock.
             Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, Categoria, cantidad) "
                                           "VALUES ('15110001', 'CARNE', 0, 1, 'Materia Prima', 1)"));
             Conn().comando(QStringLiteral("DELETE FROM RZS"));
             Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo, Actualiza) VALUES ('101', '15110001', 150, 'FIJO', 'X')"));
             Conn().comando(QStringLiteral("UPDATE INSUMOS SET Inventario = 0, Categoria = 'Producto Terminado' WHERE Codigo = '101'"));
             // 150 units of a supply bought at 20 net (23,8 with its tax) go into each hamburger.
             comprar(Proveedor2, QStringLiteral("L-1"), QStringLiteral("Efectivo"), 20000, 3800, 0, QStringLiteral("143010001"),
                     QStringLiteral("15110001"));
             // Setting the quantity to 1000 after saving makes the 20,000 net equal 20 per unit.
             // Two hamburgers then cost 2 × 150 × 20 = 6,000.
             Conn().comando(QStringLiteral("UPDATE COMANCYG SET Cantidad = 1000, CantidadRegistro = 1000 WHERE IdFactura = 'L-1'"));
             vender({{QStringLiteral("101"), 2}}, {pago(QStringLiteral("Efectivo"), 40000)});
         },
         [&] { EXPECT_DOUBLE_EQ(debito("613575001"), 2 * 150 * 20); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The date is taken after the day's work, because a case such as the customer's payment
        // closes a day within dia itself.
        c.dia();
        const QDate dia = FechaTrabajo();
        // The final close moves the working date, so cuadra and libros check the date saved before
        // it.
        cerrar();
        cuadra(dia);
        c.libros();
        // The next case starts from empty books and ledgers, on the next day.
        for (const char* t : {"Konta", "CXPG"})
            Conn().comando(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }
}

// Random days of every kind, closed one after another over several months.
TEST_P(PruebaLibros, DiasAlAzarCuadran)
{
    // A fixed seed, plus one on PostgreSQL so the two engines draw different days. It is printed
    // so a failing run can be repeated.
    const unsigned semilla = 20241213u + (GetParam() == Motor::PostgreSQL ? 1 : 0);
    std::printf("semilla %u\n", semilla);
    std::mt19937 azar(semilla);
    // Returns a uniform integer from a to b, both ends included.
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    // Each credit invoice is kept with its supplier so that case 6 can later pay it in part or in
    // full.
    QVector<std::pair<QString, int>> facturasCredito;   // supplier invoices on credit
    int numero = 0;
    QElapsedTimer reloj;
    reloj.start();
    constexpr int Dias = 200;
    for (int d = 0; d < Dias; ++d) {
        const QDate dia = FechaTrabajo();
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        // Each day gets 1 to 6 events, each of a kind from 0 to 14.
        const int eventos = entre(1, 6);
        for (int e = 0; e < eventos; ++e) {
            int clase = entre(0, 14);
            // Reversals, collections and courtesies print their vouchers: a quarter as often.
            if ((clase == 3 || clase == 7 || clase == 12) && entre(0, 3) != 0)
                clase = entre(0, 1) ? 0 : 5;
            switch (clase) {
            case 0:
            case 1: {   // a sale in cash and card, perhaps with a discount and a tip
                const int h = entre(1, 2), c = entre(0, 2);
                // For example, with h = 2 and c = 1 the total is 40000 + 8000 + 6000 = 54000. A
                // 2000 discount and a 1000 tip make 53000, and a split puts 26500 in cash and
                // 26500 on Visa.
                double total = h * 20000 + c * 8000 + 6000;
                const double descuento = entre(0, 3) == 0 ? 2000 : 0;
                const double propina = entre(0, 2) == 0 ? 1000 : 0;
                total = total - descuento + propina;
                const double efectivo = entre(0, 1) ? total : std::floor(total / 2);
                QVector<RegistroPago> pagos{pago(QStringLiteral("Efectivo"), efectivo)};
                // A card payment is added only when the cash payment falls short of the total.
                if (total > efectivo)
                    pagos << pago(QStringLiteral("Tarjeta Visa"), total - efectivo, 2);
                QVector<std::pair<QString, double>> productos{{QStringLiteral("101"), h}, {QStringLiteral("103"), 1}};
                if (c > 0)
                    productos << std::pair{QStringLiteral("102"), double(c)};
                vender(productos, pagos, propina, descuento);
                break;
            }
            case 2: {   // on a customer's credit, with a discount
                const int k = entre(1, 3);
                // For example, k = 2 gives 12000 - 1000 = 11000 paid as Crédito with a 1000
                // discount, charged to one of the two customers.
                vender({{QStringLiteral("103"), k}}, {pago(QStringLiteral("Crédito"), 6000.0 * k - 1000, 3)}, 0, 1000,
                       entre(0, 1) ? Cliente1 : Cliente2, QStringLiteral("Consumo Factura N° "));
                break;
            }
            case 3: {   // a sale reversed and paid again
                const int n = vender({{QStringLiteral("102"), 1}}, {pago(QStringLiteral("Efectivo"), 8000)});
                RegistroFactura r;
                // The table number is rebuilt the way vender made it, and one true is queued in
                // persona.respuestas before Reversar. The table is paid again on Visa only if the
                // reversal succeeds.
                r.Mesa = QString::number(100 + (mesas % 50));
                persona.respuestas << true;
                if (ReversionFactura::Reversar(n, r)) {
                    RegistroFactura f = cuenta(r.Mesa, {pago(QStringLiteral("Tarjeta Visa"), 8000, 2)});
                    EXPECT_GT(dao.CancelarCuenta(f, {}), 0) << persona.Ultimo().toStdString();
                }
                break;
            }
            case 4: {   // a purchase on credit, with tax and sometimes a withholding
                const QString f = QStringLiteral("C-%1").arg(++numero);
                const int p = entre(0, 1) ? Proveedor1 : Proveedor2;
                const double base = 1000.0 * entre(10, 300);
                // For example, a base of 100000 gives a tax of 19000, and on one draw in three a
                // withholding of 2500.
                comprar(p, f, QStringLiteral("Crédito"), base, std::round(base * 0.19), entre(0, 2) == 0 ? std::round(base * 0.025) : 0);
                facturasCredito << std::pair{f, p};
                break;
            }
            case 5:   // a purchase or an expense paid in cash or by card
                // The line goes either to 513505001 or to 143010001, and the payment is made in
                // cash or by card.
                comprar(entre(0, 1) ? Proveedor1 : Proveedor2, QStringLiteral("K-%1").arg(++numero),
                        entre(0, 1) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"), 100.0 * entre(10, 500), 100.0 * entre(0, 50), 0,
                        entre(0, 1) ? QStringLiteral("513505001") : QStringLiteral("143010001"));
                break;
            case 6:   // a supplier paid: an instalment or the whole invoice
                if (!facturasCredito.isEmpty()) {
                    // Any recorded invoice may be drawn, even one already settled. debe is the
                    // negated value from getValorFactura, and when it is 0 or less nothing is
                    // paid.
                    const auto [f, p] = facturasCredito[entre(0, int(facturasCredito.size()) - 1)];
                    const RegistroTercero t = DAO_Terceros().CargarTercero(p);
                    const double debe = -DAO_CxPg().getValorFactura(f, p).Valor();
                    const QString especie = entre(0, 1) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
                    // Over 1000 owed, half the draws pay floor(debe / 2); the rest settle the
                    // whole invoice.
                    if (debe > 1000 && entre(0, 1))
                        DAO_CxPg().abonarCuentaProveedor(f, especie, t, Dinero::DeValor(std::floor(debe / 2)));
                    else if (debe > 0)
                        DAO_CxPg().cerrarCuentaProveedor(f, especie, t);
                }
                break;
            case 7:   // a customer pays what he owes
                DAO_CxPg().cerrarCuenta(entre(0, 1) ? Cliente1 : Cliente2, entre(0, 1) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"),
                                        QString());
                break;
            case 8:   // cash taken to or brought from the bank
                // A transfer of 1,000 to 30,000, either taken to the bank or brought back from it.
                DAO_ComanCyG().RegistrarTraslado(entre(0, 1) ? QStringLiteral("ENTREGAR EFECTIVO") : QStringLiteral("RECIBIR EFECTIVO"),
                                                 Dinero::DePesos(1000 * entre(1, 30)), QStringLiteral("Banco"));
                break;
            case 9:   // a reservation's deposit
                DAO_CxPg().RegistrarCredito(Reservas, QStringLiteral("ANA"), Dinero::DePesos(1000 * entre(5, 20)), QStringLiteral("Abono Reserva"),
                                            entre(0, 1) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"), QString::number(entre(1, 99)), 0,
                                            QString());
                break;
            case 10:   // a prepaid top-up, and a sale paid from the prepaid balance
                DAO_CxPg().RegistrarCredito(Prepago, QStringLiteral("ANA"), Dinero::DePesos(1000 * entre(5, 20)), QStringLiteral("TP - 1"),
                                            entre(0, 1) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"), QStringLiteral("1"), 0, QString());
                // After the top-up, one 103 at 6000 is paid with Cupo Credito and charged against
                // Prepago through vender's cargoA.
                vender({{QStringLiteral("103"), 1}}, {pago(QStringLiteral("Cupo Credito"), 6000, 4)}, 0, 0, Prepago,
                       QStringLiteral("Pago por abono Factura "));
                break;
            case 11:   // goods sent to the branch, or received from it
                if (entre(0, 1))
                    DAO_CxPg().RegistrarDebito(Sucursal, QStringLiteral("ANA"), Dinero::DePesos(1000 * entre(1, 50)), QStringLiteral("Remision"),
                                               QStringLiteral("ND"), QString::number(++numero), 0, QString());
                else
                    DAO_CxPg().RegistrarCredito(Sucursal, QStringLiteral("ANA"), Dinero::DePesos(1000 * entre(1, 50)), QStringLiteral("Remision"),
                                                QStringLiteral("NC"), QString::number(++numero), 0, QString());
                break;
            case 12:   // a courtesy
                // One 102 is saved on table 90 and turned into a courtesy.
                guardar(QStringLiteral("90"), {linea(QStringLiteral("102"), 1)}, 1);
                dao.ConvertirCortesia(QStringLiteral("90"), QStringLiteral("Cortesia Gerencia"), 0);
                break;
            case 13:   // a partial close
                // A partial close leaves the date and inicioDia as they are.
                cerrar(true);
                break;
            case 14: {   // the day's first cash count: it becomes the opening cash only while no cash has
                         // moved since the opening (a partial close carries the cash so far into it)
                FijarAjuste([&](Ajustes& a) { a.propinas.ActualizarSaldoEntrega = true; });
                const double abre = DAO_Comandas().saldoInicial().Valor();
                // movido is true when the till differs from the opening by half a cent or more.
                const bool movido = std::abs(Dao_Caja().saldoActual().Valor() - abre) >= 0.005;
                ConteoEfectivo c;
                c.Agregar(entre(0, 4), QString::number(entre(1, 3)));
                // Two true answers are queued for the hand-over, and the queue is cleared
                // afterward whatever the result.
                persona.respuestas = {true, true};
                if (EntregaCaja().Registrar(c, {}, [] { return std::optional<QString>(); }) == ResultadoEntrega::PrimerConteo) {
                    const double ahora = DAO_Comandas().saldoInicial().Valor();
                    if (movido) {
                        EXPECT_DOUBLE_EQ(ahora, abre) << "the cash moved so far would count twice";
                    } else {
                        EXPECT_DOUBLE_EQ(ahora, c.Total().Valor());
                    }
                    // a new opening is the drawer counted, not cash moved: the day's journal keeps
                    // only what moved
                    inicioDia += ahora - abre;
                }
                persona.respuestas.clear();
                break;
            }
            }
        }
        // Credit sales on the customers' accounts.
        if (entre(0, 2) == 0)
            vender({{QStringLiteral("102"), 1}}, {pago(QStringLiteral("Crédito"), 8000, 3)}, 0, 0, entre(0, 1) ? Cliente1 : Cliente2,
                   QStringLiteral("Consumo Factura N° "));
        // A failed close, or any failure in cuadra, ends the run on that day.
        if (!cerrar())
            break;
        cuadra(dia);
        if (HasFailure())
            break;
    }
    // Prints the total run time and the part of it spent in closes.
    std::printf("%d días en %lld ms, %lld en los cierres\n", Dias, static_cast<long long>(reloj.elapsed()), static_cast<long long>(enCierres));
    // The days went through every kind of posting, not around them.
    for (const char* c : {"110505001", "111005001", "130505001", "132505001", "143010001", "220101001", "236540003", "237095001", "240801001",
                          "240811001", "280505001", "414015001", "417501001", "513505001", "613575001"})
        EXPECT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Codigo = ? AND (Debito > 0 OR Credito > 0)"), {QString::fromLatin1(c)}), 0) << c;
}

// Runs both tests once per database engine; GetParam in the random test reads which engine is
// running.
INSTANCIAR_MOTORES(PruebaLibros);
