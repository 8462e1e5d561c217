/*
 * Checks the ledger of closed invoices. `venta` seeds paid sale lines into CONGEN, and the
 * fixture's `h` loads a date range with `Cargar`. The tests then use `h` to list invoices, step
 * and search through them, build the selected invoice's detail, assign a customer, export the list
 * to a workbook and print every invoice. `persona` records each message shown, so tests read the
 * last one or the whole list. `Cargar` must come before `Seleccionar`, `Buscar`, `Detalle` or
 * `Exportar`. One plain test covers `TextoMesaHistorico`, and each `TEST_P` runs once for every
 * parameter `INSTANCIAR_MOTORES` supplies.
 */
#include "FixturePago.h"
#include "payment/HistoricoFacturas.h"
#include "export/LeerExcelRecordset.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Closed days as the close leaves them in the history ledger.
class HistoricoFacturasTest : public PruebaPago {
protected:
    // Inserts one 'Cancelado' sales line per call, with the base at valor / 1.08 and the tax as
    // the rest. For 20,000 that gives a base of 18,518.52 and a tax of 1,481.48. The hour and
    // waiter are fixed, and the invoice number and customer are stored as text.
    void venta(int factura, const QString& mesa, const QString& fecha, double valor, const QString& especie = QStringLiteral("Efectivo"),
               int tercero = 0)
    {
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                      "concepto, BImp, ImpVr, Tercero) VALUES (?, 'HAMBURGUESA', 1, ?, ?, '13:10:00', 'LUIS MESERO', ?, "
                                      "'Cancelado', ?, 'Ventas', ?, ?, ?)"),
                       {mesa, valor, fecha, especie, QString::number(factura), valor / 1.08, valor - valor / 1.08, QString::number(tercero)});
    }
    // gtest builds a new fixture for every test, so each test starts with an empty history object.
    HistoricoFacturas h;
};

TEST_P(HistoricoFacturasTest, ARangeIsListedSteppedAndSearched)
{
    // Invoice numbers skip 1522, so the loaded count (3) and the first and last numbers in
    // `DesdeHasta` are separate facts.
    venta(1520, QStringLiteral("4"), QStringLiteral("2024-03-01"), 20000);
    // The second row in number order is paid as a courtesy, which `Filas()[1].Cortesia()` must
    // report.
    venta(1521, QStringLiteral("5"), QStringLiteral("2024-03-01"), 8000, QStringLiteral("Cortesia"));
    venta(1523, QStringLiteral("6"), QStringLiteral("2024-03-02"), 6000);
    // Both days are included: all three invoices load, in number order.
    h.Cargar(QDate(2024, 3, 1), QDate(2024, 3, 2));
    ASSERT_EQ(h.Filas().size(), 3);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("proceso terminado: 3 facturas, desde 1520 hasta 1523"));
    EXPECT_TRUE(h.Filas()[1].Cortesia());
    EXPECT_EQ(h.DesdeHasta(), QStringLiteral("Desde 1520 Hasta 1523"));
    h.Seleccionar(0);
    EXPECT_TRUE(h.Detalle().Encontrada);
    EXPECT_EQ(h.Detalle().Mesa, QStringLiteral("4"));
    // Wrapping both ways.
    h.Anterior();
    EXPECT_EQ(h.Numero(), 1523);
    h.Siguiente();
    EXPECT_EQ(h.Numero(), 1520);
    struct Caso {
        const char* texto;
        bool buscada;
        int numero;
    } casos[] = {{"1523", true, 1523}, {"", false, 1523}, {"abc", false, 1523}, {"99999999999999999999", false, 1523}, {"-5", false, 1523},
                 {"1521", true, 1521}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(h.Buscar(QString::fromUtf8(c.texto)), c.buscada);
        EXPECT_EQ(h.Numero(), c.numero);
    }
    // `FechaFactura` follows the last invoice found, 1521, which was sold on March 1.
    EXPECT_EQ(h.FechaFactura, QDate(2024, 3, 1));
    // A range with nothing says so in one box, and keeps the numbers.
    persona.mostrados.clear();
    // A range with no invoices shows exactly one message and keeps the previous numbers.
    h.Cargar(QDate(2023, 1, 1), QDate(2023, 1, 2));
    EXPECT_EQ(persona.mostrados, (QStringList{QStringLiteral("El dia no registra facturas ")}));
    EXPECT_EQ(h.DesdeHasta(), QStringLiteral("Desde 1520 Hasta 1523"));
}

// The same invoice number on two days checks that assigning a customer touches only the loaded
// date's lines.
TEST_P(HistoricoFacturasTest, ACustomerIsGivenOnTheInvoicesDateAndTheExportNameIsAFileName)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente) VALUES (70, 'CONSTRUCTORA \"ANDES\"', '900', 1)"));
    venta(7, QStringLiteral("4"), QStringLiteral("2024-03-01"), 20000);
    venta(7, QStringLiteral("9"), QStringLiteral("2024-02-01"), 5000);     // the same number on another day
    h.Cargar(QDate(2024, 3, 1), QDate(2024, 3, 1));
    h.Seleccionar(0);
    // Assigns customer 70 to the selected invoice. The detail then shows the name with its quotes
    // kept as typed.
    h.AsignarCliente(70);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro de cliente correcto"));
    EXPECT_EQ(h.Detalle().NombreCliente, QStringLiteral("CONSTRUCTORA \"ANDES\""));
    // Only the March 1 line of invoice 7 gets the customer. Its February 1 twin stays untouched.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE Tercero = '70'")), 1);
    // Id 0 means no choice was made, so no message is added and the last one stays the same.
    h.AsignarCliente(0);    // nothing chosen: nothing said
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro de cliente correcto"));
    // A one-day range names the export with a single dd-MM-yyyy date.
    EXPECT_EQ(h.NombreExportacion(), QStringLiteral("Relación de facturas 01-03-2024"));
    // Widening the range to both days changes the name to the "de … a …" form, still free of
    // slashes, so it works as a file name.
    h.Cargar(QDate(2024, 2, 1), QDate(2024, 3, 1));
    EXPECT_FALSE(h.NombreExportacion().contains(u'/'));
    EXPECT_EQ(h.NombreExportacion(), QStringLiteral("Relación de facturas de 01-02-2024 a 01-03-2024"));

    // The list is written under that name and reads back row by row.
    QTemporaryDir carpeta;
    // `Exportar` returns the written path: the folder plus the export name plus ".xlsx".
    const QString ruta = h.Exportar(carpeta.path());
    ASSERT_EQ(ruta, QDir(carpeta.path()).filePath(h.NombreExportacion() + QStringLiteral(".xlsx")));
    Recordset hoja = LeerExcelRecordset(ruta);
    // The range now covers both sales of invoice 7, so the sheet holds two rows, table 4 first.
    ASSERT_EQ(hoja.RecordCount(), 2);
    EXPECT_EQ(hoja.Field(QStringLiteral("Mesa")).toString(), QStringLiteral("4"));
    EXPECT_EQ(hoja.Field(QStringLiteral("Nombre Cliente")).toString(), QStringLiteral("CONSTRUCTORA \"ANDES\""));
    // History keeps each line's base and tax with fractions of a peso: the workbook writes the
    // invoice's figures as the list shows them, and they add up.
    EXPECT_DOUBLE_EQ(hoja.Field(QStringLiteral("Base")).toDouble(), 18519);
    EXPECT_DOUBLE_EQ(hoja.Field(QStringLiteral("Impuesto")).toDouble(), 1481);
    EXPECT_DOUBLE_EQ(hoja.Field(QStringLiteral("Total")).toDouble(), 20000);
    hoja.MoveNext();
    EXPECT_EQ(hoja.Field(QStringLiteral("Mesa")).toString(), QStringLiteral("9"));
    // A second export of the same range keeps the first one.
    const QString otra = h.Exportar(carpeta.path());
    // A second export over an existing file gets " (2)" before the extension, and the first file
    // is still there.
    EXPECT_EQ(otra, QDir(carpeta.path()).filePath(h.NombreExportacion() + QStringLiteral(" (2).xlsx")));
    EXPECT_TRUE(QFileInfo::exists(ruta));
    // A folder that cannot be written is told, nothing claimed.
    persona.mostrados.clear();
    // Writing into a folder that does not exist returns an empty path and shows exactly one
    // message.
    EXPECT_TRUE(h.Exportar(carpeta.filePath(QStringLiteral("no/existe"))).isEmpty());
    EXPECT_EQ(persona.mostrados.size(), 1);
}

TEST_P(HistoricoFacturasTest, PrintingEveryInvoiceGoesOverTheListAsItWasWhenPressed)
{
    // Registers a test printer named "Caja", so each printed copy can be counted.
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    for (int i = 1; i <= 3; ++i)
        venta(i, QString::number(i), QStringLiteral("2024-03-01"), 1000 * i);
    // With an empty end date, the three invoices of March 1 are loaded.
    h.Cargar(QDate(2024, 3, 1), {});
    QVector<int> avance;
    // The list reloaded to an empty range half way does not stop the run.
    h.ImprimirTodas([&](int i, int n) {
        avance << i;
        if (i == 1)
            h.Cargar(QDate(2020, 1, 1), {});
        EXPECT_EQ(n, 3);
    });
    EXPECT_EQ(avance, (QVector<int>{1, 2, 3}));
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 3);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso finalizado"));
}

// The cases show that 1005 becomes MOSTRADOR # 5 and 2012 becomes DOMICILIO # 12. Exact thousands
// and non-numeric tables keep the plain "Mesa" prefix.
TEST(TextoMesaHistorico, CountersAndDeliveriesByTheirNumber)
{
    const struct {
        const char* mesa;
        const char* texto;
    } casos[] = {{"7", "Mesa 7"},          {"1000", "Mesa 1000"},         {"1005", "MOSTRADOR # 5"}, {"2000", "Mesa 2000"},
                 {"2012", "DOMICILIO # 12"}, {"3000", "Mesa 3000"}, {"ESPERA 3", "Mesa ESPERA 3"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoMesaHistorico(QString::fromUtf8(c.mesa)), QString::fromUtf8(c.texto)) << c.mesa;
}

TEST_P(HistoricoFacturasTest, TheDetailShowsTotalsPaymentsTaxesCashAndPersons)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente, empleado) VALUES (70, 'ANA PEREZ', '52000', 1, 1)"));
    // Part of it charged to her account as an employee.
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, IdFactura, Valor, Fecha, Estado) VALUES (70, '31', -4000, '2024-03-01', 'Pendiente')"));
    // Every row belongs to invoice 31 on table 4 with customer 70. Only product, amounts, concept,
    // hour, tax name and the two detail fields vary.
    const auto fila = [&](const char* nombre, double cantidad, double valor, const char* concepto, const char* detalle, const char* hora,
                          const QVariant& impx, double base, double impuesto, const QVariant& detalle1, const QVariant& detalle2) {
        Conn().comando(QStringLiteral(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, Detalle, "
            "Impx, BImp, ImpVr, detalle1, detalle2, Tercero) VALUES ('4', ?, ?, ?, '2024-03-01', ?, 'LUIS', 'Efectivo', 'Cancelado', '31', ?, ?, "
            "?, ?, ?, ?, ?, '70')"),
                       {QString::fromUtf8(nombre), cantidad, valor, QString::fromLatin1(hora), QString::fromLatin1(concepto),
                        QString::fromLatin1(detalle), impx, base, impuesto, detalle1, detalle2});
    };
    // An empty string, not a null variant, so these columns hold text.
    const QVariant nada(QStringLiteral(""));
    const QVariant iva(QStringLiteral("IVA 8%"));
    // Detalle2 on a product line carries the number of persons, shown later as 3.
    fila("HAMBURGUESA", 2, 24000, "Ventas", "", "13:00:00", iva, 20000, 4000, nada, QStringLiteral("3"));
    fila("CERVEZA", 1, 8000, "Ventas", "", "13:05:00", iva, 7000, 1000, nada, nada);
    fila("SOPA", 1, 10000, "Ventas", "", "13:10:00", iva, 9000, 1000, nada, nada);
    fila("Descuentos en Ventas", 1, -2000, "Descuentos en Ventas", "", "13:44:00", nada, 0, 0, nada, nada);
    // On the cash payment row, detalle1 holds the change (10,000) and detalle2 holds the cash
    // tendered (50,000).
    fila("Valor recibido ventas", 1, -40000, "Caja Recibido", "Efectivo", "13:45:00", nada, 0, 0, QStringLiteral("10000"),
         QStringLiteral("50000"));
    fila("Valor recibido propinas", 1, -4000, "Caja Recibido", "Tarjeta Visa", "13:45:00", nada, 0, 0, nada, nada);
    // An empty end date loads only March 1, where invoice 31 is the single invoice.
    h.Cargar(QDate(2024, 3, 1), {});
    h.Seleccionar(0);
    const DetalleHistorico& d = h.Detalle();
    ASSERT_TRUE(d.Encontrada);
    EXPECT_EQ(d.Numero, 31);
    EXPECT_EQ(d.TextoMesa, QStringLiteral("Mesa 4"));
    EXPECT_EQ(d.Fecha, QDate(2024, 3, 1));
    // The invoice hour is the latest row's, 13:45, and the stay is 13:00 to 13:45, which is 45
    // minutes.
    EXPECT_EQ(d.Hora, QStringLiteral("13:45:00"));
    EXPECT_EQ(d.NombreCliente, QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(d.DocumentoCliente, QStringLiteral("52000"));
    EXPECT_EQ(d.TextoCredito, QStringLiteral("Credito Empleado"));
    EXPECT_EQ(d.Deudor, 70);
    // By name, then one discount row for the invoice.
    EXPECT_EQ(d.FilasLineas, (QVector<QStringList>{{QStringLiteral("CERVEZA"), QStringLiteral("1"), QStringLiteral("8.000")},
                                                    {QStringLiteral("HAMBURGUESA"), QStringLiteral("2"), QStringLiteral("24.000")},
                                                    {QStringLiteral("SOPA"), QStringLiteral("1"), QStringLiteral("10.000")},
                                                    {QStringLiteral("Descuento en ventas"), QString(), QStringLiteral("2.000")}}));
    // 42,000 less 2,000; a tenth of that before its 6.000 of taxes suggested as tip, as the bill did.
    EXPECT_EQ(d.FilasPagos, (QVector<QStringList>{{QStringLiteral("SubTotal"), QStringLiteral("40.000")},
                                                  {QStringLiteral("Propina Sugerida"), QStringLiteral("3.400")},
                                                  {QStringLiteral("Total a Pagar"), QStringLiteral("43.400")},
                                                  {QString(), QString()},
                                                  {QStringLiteral(" ventas Efectivo"), QStringLiteral("40.000")},
                                                  {QStringLiteral(" propinas Tarjeta Visa"), QStringLiteral("4.000")}}));
    EXPECT_TRUE(d.ImpuestosVisibles);
    // The base adds the three taxed lines' bases (20,000 + 7,000 + 9,000 = 36,000), and their
    // taxes add to 6,000.
    EXPECT_EQ(d.FilasImpuestos, (QVector<QStringList>{{QStringLiteral("Base IVA 8%"), QStringLiteral("36.000")},
                                                      {QStringLiteral("IVA 8%"), QStringLiteral("6.000")}}));
    // Cash tendered is the cash paid plus the change.
    EXPECT_EQ(d.FilasDetalles, (QVector<QStringList>{{QStringLiteral("Efectivo Recibido"), QStringLiteral("50.000")},
                                                     {QStringLiteral("Cambio Efectivo"), QStringLiteral("10.000")},
                                                     {QString(), QString()},
                                                     {QStringLiteral("Numero personas"), QStringLiteral("3")},
                                                     {QStringLiteral("Permanencia"), QStringLiteral("45 min")}}));

    // A number history does not hold leaves the detail as it was.
    EXPECT_TRUE(h.Buscar(QStringLiteral("4444")));
    EXPECT_EQ(h.Detalle().Numero, 31);

    // A reversed invoice: its lines from the corrections log, nothing paid, its date, no customer.
    Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, idFactura, Concepto) "
                                  "VALUES ('1005', 'CERVEZA', 1, 8000, '2024-03-02', '09:00:00', 'Factura Reversada', 32, 'Ventas')"));
    EXPECT_TRUE(h.Buscar(QStringLiteral("32")));
    const DetalleHistorico& r = h.Detalle();
    ASSERT_EQ(r.Numero, 32);
    EXPECT_EQ(r.TextoMesa, QStringLiteral("MOSTRADOR # 5"));
    EXPECT_EQ(r.FilasLineas, (QVector<QStringList>{{QStringLiteral("CERVEZA"), QStringLiteral("1"), QStringLiteral("8.000")}}));
    // A reversed invoice shows nothing paid: only a zero total and a blank row, with no subtotal
    // or payment lines.
    EXPECT_EQ(r.FilasPagos, (QVector<QStringList>{{QStringLiteral("Total a Pagar"), QStringLiteral("0")}, {QString(), QString()}}));
    EXPECT_FALSE(r.ImpuestosVisibles);
    // With no persons field and a single row, the persons count is 0 and the stay is 0 min.
    EXPECT_EQ(r.FilasDetalles, (QVector<QStringList>{{QStringLiteral("Numero personas"), QStringLiteral("0")},
                                                     {QStringLiteral("Permanencia"), QStringLiteral("0 min")}}));
    EXPECT_EQ(r.Fecha, QDate(2024, 3, 2));   // the day it was invoiced, which its copy prints
    EXPECT_EQ(r.Hora, QStringLiteral("09:00:00"));
    EXPECT_EQ(r.NombreCliente, QString());
    EXPECT_EQ(r.TextoCredito, QString());
}

// Runs every `TEST_P` of this fixture once for each parameter the macro supplies.
INSTANCIAR_MOTORES(HistoricoFacturasTest);

} // namespace
