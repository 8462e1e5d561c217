// The accounting voucher of stored documents: the builders over records, and the lookups with
// what a person may type.
#include "accounting/FixtureContable.h"
#include "accounting/Comprobantes.h"

#include <gtest/gtest.h>

using Comprobantes::Asiento;

namespace {
// Renders each entry as its Celdas joined by '|'. The expected rows below read code, name, debit,
// credit and date, with amounts in whole units and dotted thousands, so 69500.6 shows as 69.501.
QStringList vista(const QVector<Asiento>& asientos)
{
    QStringList r;
    for (const Asiento& a : asientos)
        r << Comprobantes::Celdas(a).join(QLatin1Char('|'));
    return r;
}
// Payment amounts go through DeValor with 2 decimals and MitadPar rounding.
RegistroPago pagoDe(const char* texto, double valor)
{
    RegistroPago p;
    p.Etiqueta = QString::fromUtf8(texto);
    p.Valor = Dinero::DeValor(valor, 2, Dinero::Redondeo::MitadPar);
    return p;
}
// Tax amounts go through AlCentavo; numero fills Cantidad and stays 0 unless given.
RegistroImpuesto impuestoDe(const char* texto, double valor, int numero = 0)
{
    RegistroImpuesto i;
    i.Impuesto = QString::fromUtf8(texto);
    i.Valor = Dinero::AlCentavo(valor);
    i.Cantidad = numero;
    return i;
}
}

// A sale maps a label to cash when it contains "Efectivo" exactly as cased, and to 220101001 when
// it contains the unaccented "Credito"; otherwise it goes to 111005001. A purchase labelled
// "Crédito" or "Credito" goes to 220101001. So "ventas efectivo" in lower case falls through to
// 111005001.
TEST(Comprobantes, CuentaDeCadaPago)
{
    struct Caso { const char* texto; bool compra; const char* cuenta; } casos[] = {
        {"ventas Efectivo", false, "110505001"},
        {"Efectivo a Credito", false, "110505001"},   // cash is looked at first
        {"ventas Credito Juan", false, "220101001"},
        {"ventas Crédito Juan", false, "111005001"},  // sales look for the word without accent
        {"Crédito", true, "220101001"},
        {"Credito", true, "220101001"},
        {"ventas Tarjeta Visa", false, "111005001"},
        {"ventas efectivo", false, "111005001"},      // the match minds the case
    };
    for (const auto& c : casos)
        EXPECT_EQ(Comprobantes::CuentaPago(QString::fromUtf8(c.texto), c.compra), QString::fromLatin1(c.cuenta)) << c.texto;
}

TEST(Comprobantes, CadaDocumentoMueveSusCuentas)
{
    RegistroFactura venta;
    venta.Lineas.resize(1);   // lines from element 1
    RegistroComanda l;
    l.NombreProducto = QStringLiteral("AJIACO");
    // AJIACO is worth 59500 with 9500 of tax, and the expected credit is 50.000, so a sale line is
    // credited net of its ImpVr.
    l.Valor = Dinero::DePesos(59500);
    l.ImpVr = 9500;
    venta.Lineas << l;
    l.NombreProducto = QStringLiteral("LIMONADA");
    l.Valor = Dinero::AlCentavo(10000.6);
    l.ImpVr = 0;
    venta.Lineas << l;
    venta.Propina = Dinero::DePesos(6000);
    // Both tax records give a row, even the one of 0, and the tip becomes its own credit to
    // 237095001. Debits of 69.500,6 + 6.000 equal credits of 50.000 + 10.000,6 + 6.000 + 9.500.
    venta.Impuestos = {impuestoDe("IVA 19%", 9500), impuestoDe("Impoconsumo", 0)};
    venta.Pagos = {pagoDe("ventas Efectivo", 69500.6), pagoDe("propinas Efectivo", 6000)};
    // A copy with zero tip and only default-constructed tax and payment records; the expected
    // voucher keeps just the two line credits.
    RegistroFactura sinExtras = venta;
    sinExtras.Propina = Dinero::DePesos(0);
    sinExtras.Impuestos = {RegistroImpuesto()};
    sinExtras.Pagos = {RegistroPago()};

    RegistroFacturaCompra compra;
    RegistroComanCyG c;
    c.NombreProducto = QStringLiteral("CARNE DE RES");
    c.Base = Dinero::AlCentavo(84033.6);
    compra.Lineas << c;
    // Cantidad 3 goes with the expected tax account 240801003. The tax is a debit like the line's
    // Base on 140505001, while the credit payment is credited in full.
    compra.Impuestos = {impuestoDe("IVA 19%", 15966.4, 3)};
    compra.Pagos = {pagoDe("Crédito", 100000)};

    RegistroCxPg pagado;
    pagado.Valor = Dinero::DePesos(-100000);   // stored with its sign: the voucher shows its size
    pagado.Fecha = QStringLiteral("2024-03-01");
    pagado.FechaPago = QStringLiteral("2024-03-20");
    pagado.Nombre = QStringLiteral("CLIENTE CREDITO");
    pagado.Especie = QStringLiteral("Efectivo");
    // The same record paid by "Transferencia". Through ReciboCaja it credits the party and debits
    // Bancos, the mirror of the cash egress, which debits the supplier and credits Caja Principal.
    // In both, the party's row carries Fecha and the money's row carries FechaPago.
    RegistroCxPg enBanco = pagado;
    enBanco.Especie = QStringLiteral("Transferencia");

    struct Caso { const char* nombre; QVector<Asiento> asientos; QStringList filas; } casos[] = {
        {"venta con propina, impuestos y pagos", Comprobantes::ComprobanteVenta(venta),
         {QStringLiteral("414015001|AJIACO|0|50.000|"), QStringLiteral("414015001|LIMONADA|0|10.001|"), QStringLiteral("237095001|Propina|0|6.000|"),
          QStringLiteral("240801001|IVA 19%|0|9.500|"), QStringLiteral("240801001|Impoconsumo|0|0|"),
          QStringLiteral("110505001|ventas Efectivo|69.501|0|"), QStringLiteral("110505001|propinas Efectivo|6.000|0|")}},
        {"venta sin propina ni impuestos ni pagos", Comprobantes::ComprobanteVenta(sinExtras),
         {QStringLiteral("414015001|AJIACO|0|50.000|"), QStringLiteral("414015001|LIMONADA|0|10.001|")}},
        {"compra de una sola linea", Comprobantes::ComprobanteCompra(compra),
         {QStringLiteral("140505001|CARNE DE RES|84.034|0|"), QStringLiteral("240801003|IVA 19%|15.966|0|"),
          QStringLiteral("220101001|Crédito|0|100.000|")}},
        {"egreso en efectivo", Comprobantes::ComprobanteEgreso(pagado, QStringLiteral("CARNES DEL LLANO")),
         {QStringLiteral("220101001|CARNES DEL LLANO|100.000|0|01/03/2024"), QStringLiteral("110505001|Caja Principal|0|100.000|20/03/2024")}},
        {"recibo de caja en banco", Comprobantes::ReciboCaja(enBanco),
         {QStringLiteral("220101001|CLIENTE CREDITO|0|100.000|01/03/2024"), QStringLiteral("111005001|Bancos|100.000|0|20/03/2024")}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(vista(c.asientos), c.filas) << c.nombre;
}

// Lines whose taxes, kept at four decimals, round each to a centavo more (or less) than their
// sum does: the voucher still balances to the centavo.
TEST(Comprobantes, CadaComprobanteCuadraAlCentavo)
{
    RegistroFactura venta;
    venta.Lineas.resize(1);
    for (const char* nombre : {"CAFE", "TINTO", "AROMATICA"}) {
        RegistroComanda l;
        l.NombreProducto = QString::fromLatin1(nombre);
        l.Valor = Dinero::AlCentavo(1000.33);
        l.ImpVr = 159.7183;   // three of them: 479,1549, a centavo less than three 159,72
        venta.Lineas << l;
    }
    venta.Propina = Dinero::DeValor(300.01, 2, Dinero::Redondeo::MitadPar);
    venta.Impuestos = {impuestoDe("IVA 19%", 479.1549)};
    // The payments of 3.000,99 and 300,01 set the 330100 centavos that each side must reach, and
    // the credit side of lines, tip and the single rounded tax has to land there too.
    venta.Pagos = {pagoDe("ventas Efectivo", 3000.99), pagoDe("propinas Tarjeta Visa", 300.01)};

    RegistroFacturaCompra compra;
    for (double base : {33.6134, 33.6134, 32.7731}) {   // 40, 40 and 39 paid, taxes of 19,0001
        RegistroComanCyG c;
        c.NombreProducto = QStringLiteral("SAL");
        // AlCentavo gives 33,61, 33,61 and 32,77, which sum to 99,99. With the tax at 19,00 that
        // is one centavo short of the 119 paid, yet the case expects 11900 on both sides.
        c.Base = Dinero::AlCentavo(base);
        compra.Lineas << c;
    }
    compra.Impuestos = {impuestoDe("IVA 19%", 19.0001, 3)};
    compra.Pagos = {pagoDe("Efectivo", 119)};

    struct Caso { const char* nombre; QVector<Asiento> asientos; qint64 centavos; } casos[] = {
        {"venta", Comprobantes::ComprobanteVenta(venta), 330100},
        {"compra", Comprobantes::ComprobanteCompra(compra), 11900},
    };
    // Sums in Dinero rather than doubles and compares whole centavos, so a one-centavo gap fails
    // the case.
    for (const auto& c : casos) {
        Dinero debitos, creditos;
        for (const Asiento& a : c.asientos) {
            debitos += a.debito;
            creditos += a.credito;
        }
        EXPECT_EQ(debitos.Centavos(), c.centavos) << c.nombre;
        EXPECT_EQ(creditos.Centavos(), c.centavos) << c.nombre;
    }
}

namespace {
class Vouchers : public PruebaContable {
protected:
    PersonaGuionada persona;
    RegistroTercero proveedor;
    void SetUp() override
    {
        PruebaContable::SetUp();
        proveedor.idTercero = 70;
        proveedor.Nombre = QStringLiteral("CARNES DEL LLANO");
        // Sale 15 is one line of 59500 with base 50000 and tax 9500, plus a -59500 Caja Recibido
        // row in cash.
        congen({.factura = QStringLiteral("15"), .nombre = QStringLiteral("AJIACO"), .valor = 59500, .fecha = QDate(2024, 3, 8), .base = 50000,
                .impuesto = 9500, .impx = QStringLiteral("IVA 19%")});
        congen({.factura = QStringLiteral("15"), .concepto = QStringLiteral("Caja Recibido"), .nombre = QStringLiteral("Valor recibido ventas"),
                .cantidad = 0, .valor = -59500, .fecha = QDate(2024, 3, 8), .detalle = QStringLiteral("Efectivo")});
        // Purchase A-77 comes from party 70 on credit, worth 119000 with 19000 of tax.
        congen({.factura = QStringLiteral("A-77"), .concepto = QStringLiteral("Compras y Gastos"), .nombre = QStringLiteral("CARNE DE RES"),
                .valor = 119000, .fecha = QDate(2024, 3, 8), .especie = QStringLiteral("Crédito"), .impuesto = 19000,
                .impx = QStringLiteral("IVA 19%"), .tercero = QStringLiteral("70")});
        // A payable for A-77 to supplier 70, with Estado Cancelado and paid in cash on 20/03. The
        // next row is a -59500 receivable for invoice 15 under IdEmpleado 71, with Estado
        // Cancelado and paid by Nequi on 22/03.
        Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Fecha, FechaPago, Valor, Estado, IdFactura, Especie) "
                                      "VALUES (70, 'CARNES DEL LLANO', 'Compras y Gastos', '2024-03-08', '2024-03-20', 119000, 'Cancelado', 'A-77', 'Efectivo')"));
        Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Fecha, FechaPago, Valor, Estado, IdFactura, Especie) "
                                      "VALUES (71, 'JUAN PEREZ', 'Consumo Factura N° 15', '2024-03-08', '2024-03-22', -59500, 'Cancelado', '15', 'Nequi')"));
    }
    // Clears the recorded messages first, so persona.Ultimo() afterwards holds only what this
    // lookup showed, or is empty when it showed nothing. Without a supplier it passes a
    // default-constructed RegistroTercero.
    QStringList buscar(Comprobantes::Tipo t, const char* numero, bool conProveedor = true)
    {
        persona.mostrados.clear();
        return vista(Comprobantes::Buscar(t, QString::fromUtf8(numero), conProveedor ? proveedor : RegistroTercero()).asientos);
    }
};
}

TEST_P(Vouchers, LoQueSeTecleaYLoQueSeEncuentra)
{
    using T = Comprobantes::Tipo;
    // Each case gives the rows expected and the last message, empty when none. "99999999999" and
    // "4294967296" are too large for 32 bits and report the invoice missing, while "12a" and
    // "quince" fail as numbers and stay silent. For ReciboCaja an in-range number that matches
    // nothing says "comprobante", but an out-of-range one says "factura".
    struct Caso { T tipo; const char* numero; bool proveedor; int filas; const char* mensaje; } casos[] = {
        {T::FacturaVenta, "15", false, 3, ""},
        {T::FacturaVenta, "12a", false, 0, ""},                          // no number: nothing, silently
        {T::FacturaVenta, "99999999999", false, 0, "No se encontro la factura"},   // beyond 32 bits
        {T::FacturaVenta, "16", false, 0, "No se encontro la factura"},
        {T::FacturaCompra, "A-77", true, 3, ""},
        {T::FacturaCompra, "A-77", false, 0, "Debe seleccionar un proveedor"},
        {T::FacturaCompra, "", true, 0, "Debe escribir un numero de factura"},
        {T::FacturaCompra, "A'77", true, 0, "No se encontro la factura"},   // a quote is only a character
        {T::ComprobanteEgreso, "A-77", true, 2, ""},
        {T::ComprobanteEgreso, "", false, 0, "Debe seleccionar un proveedor"},   // the supplier is checked first
        {T::ComprobanteEgreso, "x' OR '1'='1", true, 0, "No se encontro la factura"},
        {T::ReciboCaja, "15", false, 2, ""},
        {T::ReciboCaja, "16", false, 0, "No se encontro el comprobante"},
        {T::ReciboCaja, "4294967296", false, 0, "No se encontro la factura"},
        {T::ReciboCaja, "quince", false, 0, ""},
    };
    for (const auto& c : casos) {
        const QStringList f = buscar(c.tipo, c.numero, c.proveedor);
        EXPECT_EQ(f.size(), c.filas) << c.numero;
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje)) << c.numero;
    }
    // Only the code and amounts of the cash row are checked; its name is left open.
    const QStringList venta = buscar(T::FacturaVenta, "15");
    ASSERT_EQ(venta.size(), 3);
    EXPECT_EQ(venta.mid(0, 2), (QStringList{QStringLiteral("414015001|AJIACO|0|50.000|"), QStringLiteral("240801001|IVA 19%|0|9.500|")}));
    EXPECT_TRUE(venta[2].startsWith(QStringLiteral("110505001|")) && venta[2].endsWith(QStringLiteral("|59.500|0|"))) << venta[2].toStdString();
    // Read from the stored row, the 119000 purchase with 19000 of tax splits into a 100.000 base
    // debit and a 19.000 tax debit on 240801002, against 119.000 credited to 220101001.
    EXPECT_EQ(buscar(T::FacturaCompra, "A-77"), (QStringList{QStringLiteral("140505001|CARNE DE RES|100.000|0|"), QStringLiteral("240801002|IVA 19%|19.000|0|"),
                                                             QStringLiteral("220101001|Crédito|0|119.000|")}));
    // The Nequi payment is booked to Bancos. The customer row is dated with Fecha 08/03 and the
    // bank row with FechaPago 22/03.
    EXPECT_EQ(buscar(T::ReciboCaja, "15"), (QStringList{QStringLiteral("220101001|JUAN PEREZ|0|59.500|08/03/2024"),
                                                        QStringLiteral("111005001|Bancos|59.500|0|22/03/2024")}));
    const auto r = Comprobantes::Buscar(T::ComprobanteEgreso, QStringLiteral("A-77"), proveedor);
    // The file name joins the voucher kind, the number as typed and the supplier's name.
    EXPECT_EQ(r.nombreArchivo, QStringLiteral("Comprobante de Egreso Factura No. A-77 de CARNES DEL LLANO"));
    EXPECT_EQ(vista(r.asientos).last(), QStringLiteral("110505001|Caja Principal|0|119.000|20/03/2024"));
}

// Instantiates the Vouchers tests, the one below included, over the database engines (Motor) the
// macro supplies.
INSTANCIAR_MOTORES(Vouchers);

// Two tax slots named alike: the purchase's tax is booked once, to the first of them, and the
// voucher still balances.
TEST_P(Vouchers, UnImpuestoConDosCasillasSeAsientaUnaVez)
{
    // Gives the Impuesto2 and Impuesto3 slots the same description and rate. The expected rows
    // match the earlier A-77 ones, with one tax row of 19.000 and 119.000 on each side.
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'IVA 19%', Vr = '19' WHERE Nombre IN ('Impuesto2', 'Impuesto3')"));
    EXPECT_EQ(buscar(Comprobantes::Tipo::FacturaCompra, "A-77"),
              (QStringList{QStringLiteral("140505001|CARNE DE RES|100.000|0|"), QStringLiteral("240801002|IVA 19%|19.000|0|"),
                           QStringLiteral("220101001|Crédito|0|119.000|")}));
}
