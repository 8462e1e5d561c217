// The close-time writers of the summary ledger and the month close.
#include "AjustesPrueba.h"
#include "FixtureLibro.h"
#include "data/Transaccion.h"
#include "ledger/DAO_Rvent.h"
#include "orders/DAO_Comandas.h"

#include <stdexcept>

namespace {

// Fixture for the close-time ledger writers. SetUp registers three products as code, name,
// category and area: 101 in COMIDAS/COCINA, 102 in BEBIDAS/BAR, and 103 with no category or area.
// Any code used in a sale but not registered here, such as 104 below, appears under areas but gets
// no category row.
class CierreResumen : public PruebaLibro {
protected:
    void SetUp() override
    {
        PruebaLibro::SetUp();
        producto(QStringLiteral("101"), QStringLiteral("HAMBURGUESA"), QStringLiteral("COMIDAS"), QStringLiteral("COCINA"));
        producto(QStringLiteral("102"), QStringLiteral("CERVEZA"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
        producto(QStringLiteral("103"), QStringLiteral("AGUA"), QString(), QString());
    }

    // What the daily close does with the writers, in its order, inside its transaction.
    void cerrar(double saldoInicial, double ingresos, double nuevoSaldo)
    {
        // Every write below happens inside one transaction. The last step of the first test shows
        // that a writer called inside a transaction that then throws leaves no rows.
        EnTransaccion(Conn(), [&] {
            DAO_Rvent r;
            // Writes the grouped rows: sales by area, category, hour and table, plus discounts,
            // taxes and supplier outflows. These rows carry no Hora, which is why only the
            // one-by-one inserts below count among the stamped rows.
            r.EscribirDia();
            // Builds one cash row with quantity 1 and its value rounded to 2 decimals half to
            // even, then inserts it with the item number it is given. Saldo Inicial is 49,
            // Ingresos 50, Egresos and Nuevo Saldo both 51, and Pagos 52.
            const auto efectivo = [&](const char* nombre, double valor, double item) {
                RegistroRVent e;
                e.Concepto = QStringLiteral("Efectivo");
                e.NombreProducto = QString::fromLatin1(nombre);
                e.Cantidad = 1;
                e.Valor = Dinero::DeValor(valor, 2, Dinero::Redondeo::MitadPar);
                r.InsertarRegistro(e, item);
            };
            efectivo("Saldo Inicial", saldoInicial, 49);
            efectivo("Ingresos Efectivo", ingresos, 50);
            // Egresos Efectivo is a fixed -14900 in every call, whatever the day's purchases, so
            // both closes of the first test expect that same row.
            efectivo("Egresos Efectivo", -14900, 51);
            efectivo("Pagos Efectivo", 0, 52);
            efectivo("Nuevo Saldo", nuevoSaldo, 51);
            // Classification rows go in only when the first entry has a Concepto. The second close
            // of the first test has no sales and expects no classification rows, and each row that
            // is inserted gets item 47.2.
            const QVector<RegistroRVent> clases = DAO_Comandas().getClasificacionVentas();
            if (!clases.first().Concepto.isEmpty())
                for (const RegistroRVent& c : clases)
                    r.InsertarRegistro(c, 47.2);
        });
    }
    // Clears the day's sales, except the row named 'Registro de Control', and the COMANCYG rows.
    // The second close's supplier row then holds only the purchase added after this call.
    void vaciarDia()
    {
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
        Conn().comando(QStringLiteral("DELETE FROM COMANCYG"));
    }
    // Reads the ledger rows whose Id is above desdeId and sorts them, so the checks do not depend
    // on insertion order. The default of 0 reads every row.
    QStringList resumen(int desdeId = 0)
    {
        return ordenadas(filas(QStringLiteral(
            "SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item, Tercero FROM RVENT WHERE Id > ?"), {desdeId}));
    }
    // Highest Id in RVENT. It marks where one close's rows end and the next close's rows begin.
    int ultimoId() { return int(Conn().Query(QStringLiteral("SELECT MAX(Id) AS n FROM RVENT")).Entero(QStringLiteral("n"))); }
};

// Each expected discount is the line's value less its base and tax: COCINA 40000 − 33000 − 2640 =
// 4360, with SubTotal 35640. BAR 24000 − 20000.4 − 1600 = 2399.6. AGUA's base 4999.5 is made whole
// as 5000, leaving no discount row. The "Caja Recibido" row of -59000 counts in no hour or table
// total: hour 12 is 40000 + 24000 = 64000.
TEST_P(CierreResumen, TwoClosesOfADayAddTheirOwnRows)
{
    const QVariant nulo;
    comanda({.mesa = QStringLiteral("5"), .factura = 1, .codigo = QStringLiteral("101"), .nombre = QStringLiteral("HAMBURGUESA"),
        .cantidad = 2, .valor = 40000, .base = 33000.0, .impuesto = 2640.0, .impx = QStringLiteral("IVA 8%"),
        .hora = QStringLiteral("12:10:00"), .negocio = QStringLiteral("COCINA")});
    comanda({.mesa = QStringLiteral("5"), .factura = 1, .codigo = QStringLiteral("102"), .nombre = QStringLiteral("CERVEZA"),
        .cantidad = 3, .valor = 24000, .base = 20000.4, .impuesto = 1600.0, .impx = QStringLiteral("IVA 8%"),
        .hora = QStringLiteral("12:40:00"), .negocio = QStringLiteral("BAR")});
    comanda({.mesa = QStringLiteral("1001"), .factura = 2, .codigo = QStringLiteral("103"), .nombre = QStringLiteral("AGUA"),
        .cantidad = 1, .valor = 5000, .base = 4999.5, .impuesto = 0.0, .impx = QStringLiteral("Excento"),
        .hora = QStringLiteral("13:05:00"), .negocio = QString()});
    comanda({.mesa = QStringLiteral("2001"), .factura = 3, .codigo = QStringLiteral("104"), .nombre = QStringLiteral("DOMICILIO ESPECIAL"),
        .cantidad = 1, .valor = 10000, .base = nulo, .impuesto = nulo, .impx = QString(), .hora = QStringLiteral("00:30:00"),
        .negocio = nulo});
    comanda({.mesa = QStringLiteral("5"), .factura = 1, .codigo = {}, .nombre = QStringLiteral("Valor recibido ventas"), .cantidad = 1,
        .valor = -59000, .base = nulo, .impuesto = nulo, .impx = {}, .hora = QStringLiteral("12:50:00"), .negocio = nulo,
        .concepto = QStringLiteral("Caja Recibido")});
    // Invoice 1 has its sales discount row; a supplier invoice of the same number and a purchase
    // of invoice 2 must not make any line count again.
    salida({.nombre = QStringLiteral("Descuentos en Ventas"), .concepto = QStringLiteral("Descuentos en Ventas"),
        .factura = QStringLiteral("1"), .valor = 5000});
    // CARNE and HIELO are both paid in cash and land in one supplier row: 11900 + 3000 = 14900,
    // less the 1900 of tax gives 13000. QUESO, bought on credit, keeps its own row of 5000.
    salida({.nombre = QStringLiteral("CARNE"), .concepto = QStringLiteral("Compras y Gastos"), .factura = QStringLiteral("1"),
        .valor = 11900, .impuesto = 1900, .especie = QStringLiteral("Efectivo"), .detalle = QStringLiteral("PROVEEDOR A"),
        .tercero = QStringLiteral("9")});
    salida({.nombre = QStringLiteral("QUESO"), .concepto = QStringLiteral("Compras y Gastos"), .factura = QStringLiteral("2"),
        .valor = 5000, .impuesto = 0, .especie = QStringLiteral("Crédito"), .detalle = QStringLiteral("PROVEEDOR A"),
        .tercero = QStringLiteral("9")});
    salida({.nombre = QStringLiteral("HIELO"), .concepto = QStringLiteral("Compras y Gastos"), .factura = QStringLiteral("0"),
        .valor = 3000, .impuesto = 0, .especie = QStringLiteral("Efectivo"), .detalle = QStringLiteral("PROVEEDOR A"),
        .tercero = QStringLiteral("9")});

    // Of the 33 rows expected, only the five cash rows and three classification rows are inserted
    // one by one, which is where the count of 8 stamped rows comes from.
    cerrar(100000, 123456789.75, 123456789.25);
    const QStringList primero = resumen();
    const QStringList esperado = ordenadas({
        "Ventas por Area de Preparacion|COCINA|2|40000|-|2024-03-09|202|-",
        "Ventas por Area de Preparacion|BAR|3|24000|-|2024-03-09|202|-",
        "Ventas por Area de Preparacion|NULL|1|5000|-|2024-03-09|202|-",
        "Ventas por Area de Preparacion|-|1|10000|-|2024-03-09|202|-",
        "Ventas por Categoria|COMIDAS|2|40000|-|2024-03-09|203|-",
        "Ventas por Categoria|BEBIDAS|3|24000|-|2024-03-09|203|-",
        "Ventas por Categoria|NULL|1|5000|-|2024-03-09|203|-",
        "Descuento por Area|COCINA|1|4360|35640|2024-03-09|67|-",
        "Descuento por Area|BAR|1|2399.6|21600.4|2024-03-09|67|-",
        "Descuento por Categoria|COMIDAS|1|4360|35640|2024-03-09|68|-",
        "Descuento por Categoria|BEBIDAS|1|2399.6|21600.4|2024-03-09|68|-",
        "Impuestos por Area IVA 8%|COCINA|1|2640|33000|2024-03-09|67|-",
        "Impuestos por Area IVA 8%|BAR|1|1600|20000|2024-03-09|67|-",
        "Impuestos por Area Excento|NULL|1|0|5000|2024-03-09|67|-",
        "Impuesto por Categoria IVA 8%|COMIDAS|1|2640|33000|2024-03-09|68|-",
        "Impuesto por Categoria IVA 8%|BEBIDAS|1|1600|20000|2024-03-09|68|-",
        "Impuesto por Categoria Excento|NULL|1|0|5000|2024-03-09|68|-",
        "Ventas Hora|12|-|64000|-|2024-03-09|200|-",
        "Ventas Hora|13|-|5000|-|2024-03-09|200|-",
        "Ventas Hora|0|-|10000|-|2024-03-09|200|-",
        "Ventas Mesa|5|-|64000|-|2024-03-09|201|-",
        "Ventas Mesa|1001|-|5000|-|2024-03-09|201|-",
        "Ventas Mesa|2001|-|10000|-|2024-03-09|201|-",
        "Egresos Terceros|PROVEEDOR A|1|14900|13000|2024-03-09|201|9",
        "Egresos Terceros|PROVEEDOR A|1|5000|5000|2024-03-09|201|9",
        "Efectivo|Saldo Inicial|1|100000|0|2024-03-09|49|-",
        "Efectivo|Ingresos Efectivo|1|123456789.75|0|2024-03-09|50|-",
        "Efectivo|Egresos Efectivo|1|-14900|0|2024-03-09|51|-",
        "Efectivo|Pagos Efectivo|1|0|0|2024-03-09|52|-",
        "Efectivo|Nuevo Saldo|1|123456789.25|0|2024-03-09|51|-",
        // The bases the lines store, after the account's discount.
        "Clasificacion Ventas|Ventas A La Mesa|1|64000|53000.4|2024-03-09|47.2|-",
        "Clasificacion Ventas|Ventas Mostrador|1|5000|4999.5|2024-03-09|47.2|-",
        "Clasificacion Ventas|Ventas Domicilios|1|10000|0|2024-03-09|47.2|-",   // no taxable base
    });
    EXPECT_EQ(primero, esperado);
    // The rows of the writers carry no time; the rows inserted one by one are stamped.
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) AS n FROM RVENT WHERE Hora IS NOT NULL")).Entero(QStringLiteral("n")), 8);

    // A second close of the same working date: no sales, one purchase. Its own rows are added;
    // nothing of the first close changes.
    const int antes = ultimoId();
    // Leaves the first close's RVENT rows untouched and clears only the sales and purchases they
    // were built from.
    vaciarDia();
    salida({.nombre = QStringLiteral("GAS"), .concepto = QStringLiteral("Compras y Gastos"), .factura = QStringLiteral("0"),
        .valor = 20000, .impuesto = 0, .especie = QStringLiteral("Efectivo"), .detalle = QStringLiteral("GASES S.A."),
        .tercero = QStringLiteral("12")});
    // The new opening balance is the last closing balance. With no income and the 20000 of gas,
    // 123456789.25 − 20000 = 123436789.25.
    cerrar(123456789.25, 0, 123436789.25);
    EXPECT_EQ(resumen(antes), ordenadas({
        "Egresos Terceros|GASES S.A.|1|20000|20000|2024-03-09|201|12",
        "Efectivo|Saldo Inicial|1|123456789.25|0|2024-03-09|49|-",
        "Efectivo|Ingresos Efectivo|1|0|0|2024-03-09|50|-",
        "Efectivo|Egresos Efectivo|1|-14900|0|2024-03-09|51|-",
        "Efectivo|Pagos Efectivo|1|0|0|2024-03-09|52|-",
        "Efectivo|Nuevo Saldo|1|123436789.25|0|2024-03-09|51|-",
    }));
    // Only the count of rows up to the first close's last Id is compared, so the check confirms no
    // row was added to or removed from that range.
    EXPECT_EQ(filas(QStringLiteral("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item, Tercero FROM RVENT WHERE Id <= ?"), {antes})
                  .size(),
              primero.size());

    // The writers join the close's transaction: a close that fails afterwards leaves nothing.
    EXPECT_THROW(EnTransaccion(Conn(), [&] {
                     // Whatever this writer inserts is rolled back with the throw. The highest Id
                     // stays at the second close's six rows: one supplier row and five cash rows.
                     DAO_Rvent().setComprasProveedor();
                     throw std::runtime_error("el cierre falló");
                 }),
                 std::runtime_error);
    EXPECT_EQ(ultimoId(), antes + 6);
}

// An invoice's discount shared over lines of three areas leaves each line's share with a third
// of a centavo: the areas' and categories' discounts are whole money that adds up to the invoice's
// discount (whole pesos when the currency has no decimals and the discount is whole), and each
// net sale is the line's value less its share. A returned invoice's discount is below zero, no
// line weighs above zero, and the lines share it evenly.
TEST_P(CierreResumen, TheAreasDiscountsAddUpToTheInvoicesDiscount)
{
    // One discount case. The text fields hold the expected "discount|net sale" of each area. sumas
    // holds the sum of the discounts and the sum of discount plus net sale, which is the three
    // lines' total value.
    struct Caso {
        const char* nombre;
        bool decimales;
        double valor;
        double neto;   // each line's base
        double descuento;
        const char* cocina;
        const char* bar;
        const char* sinArea;
        const char* sumas;
    };
    // Without decimals, 1000 over three lines of 10000 is 333.33 each, made whole as 334 + 333 +
    // 333 = 1000, and COCINA takes the extra peso. When the discount itself is 1000.5, the shares
    // keep their half: 333.5 each.
    const Caso casos[] = {
        {"sin decimales", false, 10000, 10000.0 * 29 / 30, 1000, "334|9666", "333|9667", "333|9667", "1000|30000"},   // 1.000 off 30.000
        {"con decimales", true, 10000, 10000.0 * 29 / 30, 1000, "333.34|9666.66", "333.33|9666.67", "333.33|9666.67", "1000|30000"},
        {"devolución", true, -10000, -10000.0 * 29 / 30, -1000, "-333.34|-9666.66", "-333.33|-9666.67", "-333.33|-9666.67", "-1000|-30000"},
        {"centavos sin decimales", false, 10000, 9666.5, 1000.5, "333.5|9666.5", "333.5|9666.5", "333.5|9666.5", "1000.5|30000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Switches invoicing decimals on or off for this case only, so each case sees its own
        // setting.
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        // Each case starts from an empty ledger and an empty day, so its six rows are the only
        // ones compared.
        Conn().comando(QStringLiteral("DELETE FROM RVENT"));
        vaciarDia();
        // AGUA gets an empty area, and its product has no category; both show as the NULL rows
        // expected below.
        const struct {
            const char* codigo;
            const char* nombre;
            QVariant negocio;
        } lineas[] = {{"101", "HAMBURGUESA", QStringLiteral("COCINA")}, {"102", "CERVEZA", QStringLiteral("BAR")}, {"103", "AGUA", QString()}};
        for (const auto& l : lineas)
            comanda({.mesa = QStringLiteral("5"), .factura = 7, .codigo = QString::fromLatin1(l.codigo), .nombre = QString::fromLatin1(l.nombre),
                .valor = c.valor, .base = c.neto, .impuesto = 0.0, .impx = QStringLiteral("Excento"), .negocio = l.negocio});
        salida({.nombre = QStringLiteral("Descuentos en Ventas"), .concepto = QStringLiteral("Descuentos en Ventas"),
            .factura = QStringLiteral("7"), .valor = c.descuento});
        // Only the discount writer runs, so RVENT holds only its area and category rows.
        EnTransaccion(Conn(), [] { DAO_Rvent().setDescuentosAreaCategoria(); });
        // Builds an expected row with quantity 1, the form each case's discount rows take.
        const auto fila = [](const char* concepto, const char* nombre, const char* cifras) {
            return QStringLiteral("%1|%2|1|%3").arg(QLatin1String(concepto), QLatin1String(nombre), QLatin1String(cifras));
        };
        // The category rows repeat the area rows because COCINA's product is in COMIDAS and BAR's
        // product is in BEBIDAS.
        EXPECT_EQ(ordenadas(filas(QStringLiteral("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal FROM RVENT"))),
                  ordenadas({fila("Descuento por Area", "COCINA", c.cocina), fila("Descuento por Area", "BAR", c.bar),
                             fila("Descuento por Area", "NULL", c.sinArea), fila("Descuento por Categoria", "COMIDAS", c.cocina),
                             fila("Descuento por Categoria", "BEBIDAS", c.bar), fila("Descuento por Categoria", "NULL", c.sinArea)}));
        EXPECT_EQ(filas(QStringLiteral("SELECT SUM(Valor), SUM(Valor + SubTotal) FROM RVENT WHERE Concepto = 'Descuento por Area'")),
                  QStringList{QString::fromLatin1(c.sumas)});
    }
}

// Each line's base is made whole half to even before the bases are added: 4.998,5 is 4.998 and
// 4.999,5 is 5.000, not 4.999 and 5.000.
TEST_P(CierreResumen, TaxBasesAreMadeWholeHalfToEvenLineByLine)
{
    // Made whole half to even line by line, the bases are 4998 + 5000 + 0 = 9998. Rounding each
    // half up would give 4999 + 5000 + 1 = 10000.
    for (const double base : {4998.5, 4999.5, 0.5})
        comanda({.mesa = QStringLiteral("5"), .factura = 1, .codigo = QStringLiteral("101"), .nombre = QStringLiteral("HAMBURGUESA"),
            .valor = base, .base = base, .impuesto = 0.0, .impx = QStringLiteral("Excento"), .negocio = QStringLiteral("COCINA")});
    EnTransaccion(Conn(), [] { DAO_Rvent().setImpuestosAreaCategoria(); });
    EXPECT_EQ(ordenadas(filas(QStringLiteral("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal FROM RVENT"))),
              ordenadas({"Impuestos por Area Excento|COCINA|3|0|9998", "Impuesto por Categoria Excento|COMIDAS|3|0|9998"}));
}

// InsertarRegistro returns 0 for this insert. The row takes the working date and a time of 8
// characters, and its empty product name is stored as a single space.
TEST_P(CierreResumen, OneRowStoresTheWorkingDateAndAnEmptyNameAsABlank)
{
    RegistroRVent r;
    r.Concepto = QStringLiteral("Efectivo");
    r.Cantidad = 1;
    // 1677721750 centavos is 16777217.5, a value that only survives if the column keeps double
    // precision.
    r.Valor = Dinero::DeCentavos(1677721750);   // beyond single precision
    r.Codigo = QStringLiteral("77");
    EXPECT_EQ(DAO_Rvent().InsertarRegistro(r, 51), 0);
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM RVENT"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Texto(QStringLiteral("NombreProducto")), QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Valor")), 16777217.5);
    EXPECT_EQ(rs.Texto(QStringLiteral("Fecha")), QStringLiteral("2024-03-09"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Codigo")), QStringLiteral("77"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Hora")).size(), 8);
}

TEST_P(CierreResumen, TheFinalCloseCostsTheDaysSalesFromTheirSupplies)
{
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo) VALUES ('101', 'HAMBURGUESA', 7250.5)"));
    rvent({.concepto = QStringLiteral("Ventas"), .nombre = QStringLiteral("HAMBURGUESA"), .cantidad = 2, .valor = 40000,
        .fecha = QDate(2024, 3, 9), .subtotal = 40000, .codigo = QStringLiteral("101")});
    rvent({.concepto = QStringLiteral("Ventas"), .nombre = QStringLiteral("HAMBURGUESA"), .cantidad = 1, .valor = 20000,
        .fecha = QDate(2024, 3, 8), .subtotal = 20000, .codigo = QStringLiteral("101")});
    rvent({.concepto = QStringLiteral("Ventas"), .nombre = QStringLiteral("SIN RECETA"), .cantidad = 1, .valor = 1000,
        .fecha = QDate(2024, 3, 9), .subtotal = 1000, .codigo = QStringLiteral("999")});
    rvent({.concepto = QStringLiteral("Compras y Gastos"), .nombre = QStringLiteral("HAMBURGUESA"), .cantidad = 1, .valor = 5000,
        .fecha = QDate(2024, 3, 9), .subtotal = 5000, .codigo = QStringLiteral("101")});
    DAO_Rvent().ActualizarCostoVentas();
    EXPECT_EQ(ordenadas(filas(QStringLiteral("SELECT Concepto, NombreProducto, Fecha, Costo FROM RVENT"))),
              ordenadas({"Ventas|HAMBURGUESA|2024-03-09|7250.5", "Ventas|HAMBURGUESA|2024-03-08|0", "Ventas|SIN RECETA|2024-03-09|0",
                         "Compras y Gastos|HAMBURGUESA|2024-03-09|0"}));
}

// December 2023 holds two rows, one spelled in lower case. They are stored as one row of 3 + 2 = 5
// units and 24000 + 16000 = 40000, dated on the month's last day. The January row and the December
// 2022 row stay out.
TEST_P(CierreResumen, TheMonthCloseStoresTheMonthJustEndedOnce)
{
    rvent({.concepto = QStringLiteral("Ventas"), .nombre = QStringLiteral("CERVEZA"), .cantidad = 3, .valor = 24000,
        .fecha = QDate(2023, 12, 1), .subtotal = 0, .codigo = QStringLiteral("102"), .cuenta = QStringLiteral("BAR")});
    rvent({.concepto = QStringLiteral("Ventas"), .nombre = QStringLiteral("cerveza"), .cantidad = 2, .valor = 16000,
        .fecha = QDate(2023, 12, 31), .subtotal = 0, .codigo = QStringLiteral("102"), .cuenta = QStringLiteral("BAR")});
    rvent({.concepto = QStringLiteral("Ventas"), .nombre = QStringLiteral("CERVEZA"), .cantidad = 9, .valor = 72000,
        .fecha = QDate(2024, 1, 1), .subtotal = 0, .codigo = QStringLiteral("102"), .cuenta = QStringLiteral("BAR")});
    rvent({.concepto = QStringLiteral("Ventas"), .nombre = QStringLiteral("CERVEZA"), .cantidad = 5, .valor = 40000,
        .fecha = QDate(2022, 12, 15), .subtotal = 0, .codigo = QStringLiteral("102"), .cuenta = QStringLiteral("BAR")});

    // Closing the 1st of January ends December of the year before.
    const auto mes = DAO_Rvent::MesTerminado(QDate(2024, 1, 1));
    // Only the 1st of a month ends a month; the 2nd of January yields nothing.
    ASSERT_TRUE(mes.has_value());
    EXPECT_EQ(*mes, std::make_pair(12, 2023));
    EXPECT_FALSE(DAO_Rvent::MesTerminado(QDate(2024, 1, 2)).has_value());

    // A month close that fails says so and stores nothing.
    PersonaGuionada persona;
    // With RVENT renamed away, the month close fails. The error message reaches the scripted
    // person, and RVMES stays empty. The rename back restores the table for the rest of the test.
    Conn().comando(QStringLiteral("ALTER TABLE RVENT RENAME TO RVENT_APARTE"));
    DAO_Rvent().setCierreMes(mes->first, mes->second);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Error "))) << persona.Ultimo().toStdString();
    EXPECT_TRUE(persona.Ultimo().endsWith(QStringLiteral(") in procedure setCierreMes of Módulo de clase DAO_Rvent")));
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) AS n FROM RVMES")).Entero(QStringLiteral("n")), 0);
    Conn().comando(QStringLiteral("ALTER TABLE RVENT_APARTE RENAME TO RVENT"));

    // Running the same close twice still leaves one row, so repeating a month close does not
    // duplicate it.
    for (int vez = 0; vez < 2; ++vez) {
        DAO_Rvent().setCierreMes(mes->first, mes->second);
        EXPECT_EQ(filas(QStringLiteral("SELECT CONCEPTO, UPPER(NOMBREPRODUCTO), CANTIDAD, VALOR, FECHA, CODIGO, CODIGOC FROM RVMES")),
                  QStringList{"Ventas|CERVEZA|5|40000|2023-12-31|102|BAR"});
    }
    // Another month goes beside it.
    DAO_Rvent().setCierreMes(1, 2024);
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) AS n FROM RVMES")).Entero(QStringLiteral("n")), 2);
    // Month 13 is refused with a message instead of being stored.
    DAO_Rvent().setCierreMes(13, 2024);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("no es válido"))) << persona.Ultimo().toStdString();
}

// Spellings that differ only in case are one group, as the engines compare texts: concepts,
// areas, codes, taxes, tables and invoice numbers. Each group's tax is rounded once, so that
// thirds of a centavo spread over spellings still add up to the same whole money.
TEST_P(CierreResumen, SpellingsThatDifferOnlyInCaseAreOneGroup)
{
    // The product is registered with a lower-case code and a mixed-case category. Sales coded PZ-1
    // or Pz-1 still find it, and all of them land in COMIDAS.
    producto(QStringLiteral("pz-1"), QStringLiteral("PIZZA"), QStringLiteral("Comidas"), QStringLiteral("COCINA"));
    const struct {
        const char* concepto;
        const char* mesa;
        const char* codigo;
        const char* negocio;
        const char* impx;
        int factura;
    } lineas[] = {
        {"Ventas", "t1", "PZ-1", "Cocina", "IVA 8%", 7},
        {"VENTAS", "T1", "pz-1", "COCINA", "iva 8%", 7},
        {"ventas", "T1", "Pz-1", "cocina", "Iva 8%", 8},
        {"Ventas", "Ñ2", "PZ-1", "Cocina", "IVA 8%", 8},
        {"Ventas", "ñ2", "PZ-1", "Cocina", "IVA 8%", 9},
    };
    // Five lines of 10801 each give 54005. Their tax of 5 × 800.3333 = 4001.6665 is rounded once
    // to 4001.67; rounding each line would give 4001.65. Bases made whole line by line give 5 ×
    // 10000 = 50000. The two lines of invoice 7 carry 2 × 10801 − 21601.3332 = 0.67 of discount.
    // Tables t1/T1 hold three lines (32403) and Ñ2/ñ2 hold two (21602).
    for (const auto& l : lineas)
        comanda({.mesa = QString::fromUtf8(l.mesa), .factura = l.factura, .codigo = QString::fromLatin1(l.codigo), .nombre = QStringLiteral("PIZZA"),
            .valor = 10801, .base = 10000.3333, .impuesto = 800.3333, .impx = QString::fromLatin1(l.impx), .negocio = QString::fromLatin1(l.negocio),
            .concepto = QString::fromLatin1(l.concepto)});
    salida({.nombre = QStringLiteral("Descuentos en Ventas"), .concepto = QStringLiteral("DESCUENTOS EN VENTAS"), .factura = QStringLiteral("7"),
        .valor = 1000});
    cerrar(0, 0, 0);
    // The cash and classification rows are left out; only the grouped rows are checked here.
    QStringList r = filas(QStringLiteral("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item, Tercero FROM RVENT "
                                         "WHERE Concepto <> 'Efectivo' AND Concepto <> 'Clasificacion Ventas'"));
    // Case is folded before comparing, so the check does not depend on which spelling of a group
    // is the one stored.
    for (QString& f : r)
        f = f.toCaseFolded();
    EXPECT_EQ(ordenadas(r), ordenadas({
        "ventas por area de preparacion|cocina|5|54005|-|2024-03-09|202|-",
        "ventas por categoria|comidas|5|54005|-|2024-03-09|203|-",
        "descuento por area|cocina|2|0.67|21601.33|2024-03-09|67|-",
        "descuento por categoria|comidas|2|0.67|21601.33|2024-03-09|68|-",
        "impuestos por area iva 8%|cocina|5|4001.67|50000|2024-03-09|67|-",
        "impuesto por categoria iva 8%|comidas|5|4001.67|50000|2024-03-09|68|-",
        "ventas hora|12|-|54005|-|2024-03-09|200|-",
        QString::fromUtf8("ventas mesa|t1|-|32403|-|2024-03-09|201|-"),
        QString::fromUtf8("ventas mesa|ñ2|-|21602|-|2024-03-09|201|-"),
    }));
}

// Instantiates the fixture's parameterized tests; without it no TEST_P above would run.
INSTANCIAR_MOTORES(CierreResumen);

} // namespace
