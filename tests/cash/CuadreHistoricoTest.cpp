/*
 * Tests the historical cash count that CuadreHistorico::Construir builds for one day. Rows are
 * written straight into CONGEN (the day's movements), RVENT (summary rows) and CXPG, all on one
 * fixed date. The returned FilaCuadre list is then searched by concept, if needed after a band's
 * caption, and its Ingresos, Egresos and Total texts are compared as the report formats them.
 */
#include "AjustesPrueba.h"
#include "FixtureCaja.h"
#include "cash/CuadreHistorico.h"

// Adds to PruebaCaja the helpers that write rows on `dia` and look up rows in the report's output.
class PruebaCuadre : public PruebaCaja {
protected:
    // Every inserted row and the call to Construir use this date, so the closing row reads "Fin
    // del Movimiento 08/03/2024".
    const QDate dia{2024, 3, 8};
    // Writes one paid CONGEN row: table '5', waiter ANA, state 'Cancelado', quantity 1, at noon.
    // Its parameters are bound positionally in the order of the placeholders, and by default it
    // goes on invoice '1' with ImpVr 0.
    void historia(const QString& concepto, const QString& nombre, const QString& especie, double valor, const QVariant& bimp = {},
                  double impvr = 0, const QString& impx = {}, const QString& factura = QStringLiteral("1"))
    {
        Conn().comando(QStringLiteral(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, "
            "Detalle, BImp, ImpVr, Impx, CODIGOC) VALUES ('5', ?, 1, ?, ?, '12:00:00', 'ANA', ?, 'Cancelado', ?, ?, 'x', ?, ?, ?, '1')"),
                       {nombre, valor, dia, especie, factura, concepto, bimp, impvr, impx});
    }
    // Writes an RVENT row with Concepto 'Efectivo' and Item 49; the tests use it for the day's
    // "Saldo Inicial" and "Nuevo Saldo".
    void resumen(const QString& nombre, double valor)
    {
        Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) VALUES ('Efectivo', ?, 1, ?, ?, 49)"),
                       {nombre, valor, dia});
    }
    // The first row whose Concepto is the text, after the row whose Concepto is `despues`.
    static FilaCuadre buscar(const QVector<FilaCuadre>& filas, const QString& concepto, const QString& despues = {})
    {
        // With no caption given the search starts at once, so the first matching row anywhere is
        // returned.
        bool pasado = despues.isEmpty();
        for (const FilaCuadre& f : filas) {
            // The caption row itself is only a marker and is never returned, even when `concepto`
            // equals `despues`.
            if (!pasado && f.Concepto == despues)
                pasado = true;
            else if (pasado && f.Concepto == concepto)
                return f;
        }
        // A missing row gives a Titulo row whose Concepto starts with "(falta", so the test can
        // check for absence and still read empty texts.
        return {FilaCuadre::Tipo::Titulo, QStringLiteral("(falta ") + concepto + QLatin1Char(')'), {}, {}, {}};
    }
    static int veces(const QVector<FilaCuadre>& filas, const QString& concepto)
    {
        // Counts exact Concepto matches across every band of the report.
        return int(std::count_if(filas.begin(), filas.end(), [&](const FilaCuadre& f) { return f.Concepto == concepto; }));
    }
};

// Three bands are checked: cash ("Efectivo"), cards ("Tarjetas y Bancos") and "Notas Debito y
// Credito", which is fed from the pending CXPG row.
TEST_P(PruebaCuadre, LasBandasSumanCadaSeccionConSuSigno)
{
    resumen(QStringLiteral("Saldo Inicial"), 100000);
    resumen(QStringLiteral("Nuevo Saldo"), 108000);
    resumen(QStringLiteral("Saldo Inicial"), 70000);   // a later partial close's: not the day's
    // Base 10.000 and tax 800 appear in the cash band as two rows: "Ventas Factura Numero 1" with
    // 10.000 and "Factura Numero 1 Iva 8" with 800.
    historia(QStringLiteral("Ventas"), QStringLiteral("HAMBURGUESA"), QStringLiteral("Efectivo"), 10800, 10000.0, 800, QStringLiteral("Iva 8"));
    historia(QStringLiteral("Ventas"), QStringLiteral("AGUA"), QStringLiteral("Efectivo"), 3000, 3000.0, 0, QStringLiteral("NA"));
    // The receipt is stored negative (-2.000), and the report shows its section total as the
    // positive 2.000.
    historia(QStringLiteral("Caja Recibido"), QStringLiteral("Valor recibido Propinas"), QStringLiteral("Efectivo"), -2000);
    historia(QStringLiteral("Compras y Gastos"), QStringLiteral("TOMATE"), QStringLiteral("Efectivo"), 25000);
    // The negative return shows in the Ingresos column as 25.000. With the -25.000 supplier
    // payment, "Valor Neto Terceros" comes to -25.000.
    historia(QStringLiteral("Compras y Gastos"), QStringLiteral("DEVOLUCION"), QStringLiteral("Efectivo"), -25000);
    historia(QStringLiteral("Pago Proveedores"), QStringLiteral("Pago Proveedores"), QStringLiteral("Efectivo"), -25000);
    historia(QStringLiteral("Descuentos en Ventas"), QStringLiteral("Descuentos en Ventas"), QStringLiteral("Efectivo"), 1500);
    historia(QStringLiteral("Propina Especial"), QStringLiteral("BONO"), QStringLiteral("Efectivo"), 500);
    // In the card band the expected new balance of 8.340 is 8.000 base + 640 tax - 300 from the
    // BANCO adjustment.
    historia(QStringLiteral("Ventas"), QStringLiteral("CERVEZA"), QStringLiteral("Tarjeta"), 8640, 8000.0, 640, QStringLiteral("Iva 8"));
    historia(QStringLiteral("Ajuste"), QStringLiteral("BANCO"), QStringLiteral("Tarjeta"), -300);
    // The pending -5.000 note is expected as "PROVEEDOR UNO  NC": the name, two spaces and
    // IdProducto, with 5.000 under Egresos.
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Valor, Fecha, IdProducto, Estado) "
                                  "VALUES (60, 'Cuenta Por Pagar', 'PROVEEDOR UNO', -5000, ?, 'NC', 'Pendiente')"), {dia});

    const QVector<FilaCuadre> f = CuadreHistorico::Construir(dia);
    // A column expected as "========================" is filled with a rule, not a figure. The
    // discount total is expected unformatted as "-1500".
    const struct {
        const char* concepto;
        const char* despues;
        const char* ingresos;
        const char* egresos;
        const char* total;
    } esperadas[] = {
        {"Saldo Inicial ", "Efectivo", "", "", "100.000"},
        {"Ventas Factura Numero 1", "Efectivo", "10.000", "", ""},
        {"Valor recibido ventas", "Efectivo", "========================", "========================", "10.000"},
        {"Factura Numero 1 Iva 8", "Efectivo", "800", "", ""},
        {"Valor recibido Propinas", "Efectivo", "========================", "========================", "2.000"},
        {"TOMATE", "Efectivo", "", "25.000", ""},
        {"DEVOLUCION", "Efectivo", "25.000", "", ""},
        {"Valor Neto Terceros", "Efectivo", "========================", "========================", "-25.000"},
        {"Valor Descuentos en Ventas", "Efectivo", "========================", "-1500", "========================"},
        {"Valor Otros Conceptos", "Efectivo", "========================", "========================", "500"},
        // 100,000 + 10,000 + 800 + 2,000 + 0 - 25,000 + 500: discounts change nothing.
        {"Nuevo Saldo", "Efectivo", "108.000", "========================", "88.300"},
        {"Saldo Inicial ", "Tarjetas y Bancos", "", "", "0"},
        {"Valor recibido ventas", "Tarjetas y Bancos", "========================", "========================", "8.000"},
        {"Valor Pagado Compras", "Tarjetas y Bancos", "(falta)", "", ""},
        {"Nuevo Saldo", "Tarjetas y Bancos", "========================", "========================", "8.340"},
        {"PROVEEDOR UNO  NC", "Notas Debito y Credito", "", "5.000", ""},
    };
    for (const auto& e : esperadas) {
        const FilaCuadre r = buscar(f, QString::fromUtf8(e.concepto), QString::fromUtf8(e.despues));
        // "(falta)" under ingresos means the row must not exist at all; here there are no card
        // purchases, so "Valor Pagado Compras" is absent.
        if (QByteArray(e.ingresos) == "(falta)") {
            EXPECT_TRUE(r.Concepto.startsWith(QStringLiteral("(falta"))) << e.concepto;
            continue;
        }
        EXPECT_EQ(r.Concepto, QString::fromUtf8(e.concepto));
        EXPECT_EQ(r.Ingresos, QString::fromUtf8(e.ingresos)) << e.concepto << " / " << e.despues;
        EXPECT_EQ(r.Egresos, QString::fromUtf8(e.egresos)) << e.concepto << " / " << e.despues;
        EXPECT_EQ(r.Total, QString::fromUtf8(e.total)) << e.concepto << " / " << e.despues;
    }
    // The untaxed line (a tax name of 2 characters) counts neither in sales nor in taxes: one
    // sales line in each band.
    EXPECT_EQ(veces(f, QStringLiteral("Ventas Factura Numero 1")), 2);
    EXPECT_EQ(f.last().Concepto, QStringLiteral("Fin del Movimiento 08/03/2024"));
    // The report opens with a Titulo row.
    EXPECT_EQ(f.first().tipo, FilaCuadre::Tipo::Titulo);
}

// A simplified-regime day whose only movement is one cash receipt: no tax rows, and the cash band
// has no opening balance row.
TEST_P(PruebaCuadre, UnDiaSinMovimientoYElRegimenSimplificado)
{
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    historia(QStringLiteral("Caja Recibido"), QStringLiteral("Valor recibido ventas"), QStringLiteral("Efectivo"), -12000);
    const QVector<FilaCuadre> f = CuadreHistorico::Construir(dia);
    EXPECT_EQ(veces(f, QStringLiteral("Impuestos")), 0);
    EXPECT_EQ(veces(f, QStringLiteral("Saldo Inicial ")), 1);   // only the card band's
    // The receipt, stored as -12.000, is shown as 12.000.
    EXPECT_EQ(buscar(f, QStringLiteral("Valor recibido ventas")).Total, QStringLiteral("12.000"));
    // A receipt section without rows still has its total row; a signed one is its caption alone.
    EXPECT_EQ(buscar(f, QStringLiteral("Valor recibido Propinas")).Total, QString());
    EXPECT_EQ(veces(f, QStringLiteral("Valor Pagado Compras")), 0);
    // As asserted, the "Compras y Gastos" caption still appears twice although no purchase was
    // made.
    EXPECT_EQ(veces(f, QStringLiteral("Compras y Gastos")), 2);
    // With no RVENT "Nuevo Saldo" row, Ingresos is left empty and the total is the computed
    // 12.000.
    const FilaCuadre nuevo = buscar(f, QStringLiteral("Nuevo Saldo"));
    EXPECT_EQ(nuevo.Ingresos, QString());
    EXPECT_EQ(nuevo.Total, QStringLiteral("12.000"));
}

// Runs every TEST_P of this fixture once for each parameter that INSTANCIAR_MOTORES supplies.
INSTANCIAR_MOTORES(PruebaCuadre);
