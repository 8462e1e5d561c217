// The document workbooks read from the database: which records, which date, what is refused.
#include "AjustesPrueba.h"
#include "XlsxPrueba.h"
#include "data/RutaPrograma.h"
#include "inventory/RemisionInsumosExcel.h"
#include "orders/FixtureComandas.h"
#include "parties/DAO_Terceros.h"
#include "payment/FacturaVentaExcel.h"
#include "purchases/FacturaCompraExcel.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DocumentosBd : public PruebaComandas {
protected:
    // Each test gets its own temporary folder as the documents folder, so archivos() sees only
    // what that test wrote. The working date is 15 March 2024. The closed-invoice name is
    // "Factura" and the invoice prefix is empty.
    void SetUp() override
    {
        PruebaComandas::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        setCarpetaDocumentos(carpeta.path());
        PonerFechaTrabajo(QDate(2024, 3, 15));
        FijarAjuste([&](Ajustes& a) { a.impresion.NombreFacturaCerrada = QStringLiteral("Factura"); });
        // With no prefix the sales file is named "Factura <n>.xlsx", as the first test checks.
        FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo.clear(); });
        FijarAjuste([&](Ajustes& a) { a.impresion.PieFactura = QStringLiteral("Gracias"); });
    }
    void TearDown() override
    {
        // The folder setting is reset before the temporary folder is removed with the fixture.
        setCarpetaDocumentos({});
        PruebaComandas::TearDown();
    }
    // Saves table 5 with two of product 101 and one of 102, bills it and closes the account. With
    // no discount it pays 48000 in cash, since the sheet shows 2 × 20000 + 8000. With a discount
    // it adds no payment, so cobrar(48000) leaves a total of 0. Returns the invoice number, which
    // must be positive; on failure the last message shown to persona is printed.
    int cobrar(double descuento = 0)
    {
        guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)}, 2);
        RegistroFactura f = cuenta(QStringLiteral("5"), descuento > 0 ? QVector<RegistroPago>{} : QVector<RegistroPago>{pago(QStringLiteral("Efectivo"), 48000)});
        // The discount is taken to 2 decimals with half-to-even rounding; 0 gives no discount.
        f.DescuentoGlobal = Dinero::DeValor(descuento, 2, Dinero::Redondeo::MitadPar);
        const int n = dao.CancelarCuenta(f, {});
        EXPECT_GT(n, 0) << persona.Ultimo().toStdString();
        return n;
    }
    // Hidden files are listed too, so a refused document that left any file behind would show up.
    QStringList archivos() const { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden); }
    // Writes one purchase line to the given table, using COMANCYG for the open day and CONGEN for
    // history, on table '87' with concept 'Compras y Gastos'. Value and tax are stored negative.
    // ImpX is IMPOCONSUMO only when the tax is not zero, and Cantidad and CantidadRegistro both
    // take cantidad.
    void compra(const char* tabla, const QString& factura, int tercero, const QString& nombre, double cantidad, double valor,
                double impuesto, const QString& fecha)
    {
        Conn().comando(QStringLiteral("INSERT INTO %1 (IdMesa, NombreProducto, Cantidad, CantidadRegistro, MedidaRegistro, Valor, Imp, ImpX, ImpVr, "
                                      "CodigoAB, Fecha, Hora, Especie, Estado, IdFactura, Concepto, Tercero) "
                                      "VALUES ('87', ?, ?, ?, 'Unidad', ?, ?, ?, ?, '301', ?, '10:00:00', 'Credito', 'Cancelado', ?, "
                                      "'Compras y Gastos', ?)")
                           .arg(QLatin1String(tabla)),
                       {nombre, cantidad, cantidad, -valor, -valor, impuesto != 0 ? QStringLiteral("IMPOCONSUMO") : QString(), -impuesto,
                        fecha, factura, QString::number(tercero)});
    }
    // Inserts a supplier with a fixed address and phone and returns it with the id the insert gave
    // it.
    RegistroTercero tercero(const QString& nombre, const QString& documento, const QString& regimen)
    {
        RegistroTercero t;
        t.Nombre = nombre;
        t.IdDocumento = documento;
        t.regimen = regimen;
        t.Direccion = QStringLiteral("Calle 1");
        t.Telefono1 = QStringLiteral("6040000");
        t.idTercero = DAO_Terceros().InsertarTercero(t);
        return t;
    }

    QTemporaryDir carpeta;
    PersonaGuionada persona;
};

TEST_P(DocumentosBd, SalesInvoiceOfTheOpenDayAndAZeroTotalThatIsNoReversal)
{
    // Under the default regime, which the comment below names "Simplificado", the sheet has no tax
    // rows, so the total sits right under the two lines.
    const int n = cobrar();
    const QString ruta = FacturaVentaExcel(n, false, QString(), true);
    EXPECT_EQ(ruta, QDir(carpeta.path()).filePath(QStringLiteral("Factura %1.xlsx").arg(n)));
    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido());
    EXPECT_EQ(x.Texto(QStringLiteral("F2")), QStringLiteral("FECHA: 15/03/2024"));
    EXPECT_EQ(x.Texto(QStringLiteral("F4")), QString::number(n));
    EXPECT_EQ(x.Texto(QStringLiteral("B1")), QString());
    EXPECT_EQ(x.Texto(QStringLiteral("B8")), QStringLiteral("HAMBURGUESA"));
    EXPECT_EQ(x.Texto(QStringLiteral("C8")), QStringLiteral("2,00"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("D8")), 20000);
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F8")), 40000);
    EXPECT_EQ(x.Texto(QStringLiteral("B9")), QStringLiteral("CERVEZA"));
    EXPECT_EQ(x.Texto(QStringLiteral("E11")), QStringLiteral("TOTAL FACTURA"));   // under "Simplificado": no tax rows
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F11")), 48000);

    // discounted to nothing: still the sale, with its lines and a total of 0
    const int gratis = cobrar(48000);
    XlsxPrueba g(FacturaVentaExcel(gratis, false, QString(), false));
    EXPECT_EQ(g.Texto(QStringLiteral("B1")), QString());
    EXPECT_EQ(g.Texto(QStringLiteral("B8")), QStringLiteral("HAMBURGUESA"));
    // With a discount the row at E11 is the discount line, which pushes the total down one row to
    // F12.
    EXPECT_EQ(g.Texto(QStringLiteral("E11")), QStringLiteral("Descuento en ventas "));
    EXPECT_DOUBLE_EQ(g.Numero(QStringLiteral("F12")), 0);
}

TEST_P(DocumentosBd, SalesInvoiceReversedByTheCorrectionLog)
{
    const int n = cobrar();
    // Reversed: its lines wait to be paid again.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Pendiente' WHERE IdFactura = ? AND Concepto = 'Ventas'"), {n});
    // One correction row per product, each with quantity -1 and the state 'Factura Reversada',
    // tied to invoice n.
    for (const char* producto : {"HAMBURGUESA", "CERVEZA"})
        Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Responsable, "
                                      "Concepto, idFactura) VALUES ('5', ?, -1, 8000, '2024-03-15', '21:00:00', 'Factura Reversada', "
                                      "'ANA CAJERA', 'Reversion', ?)"),
                       {QString::fromLatin1(producto), n});
    XlsxPrueba x(FacturaVentaExcel(n, false, QString(), true));
    ASSERT_TRUE(x.Valido());
    // B1 carries the reversal state, empty for a plain sale. The line comes from the correction
    // log: 1,00 instead of the 2 sold, with a total of 0.
    EXPECT_EQ(x.Texto(QStringLiteral("B1")), QStringLiteral("Factura Reversada"));
    EXPECT_EQ(x.Texto(QStringLiteral("A8")), QString());
    EXPECT_EQ(x.Texto(QStringLiteral("B8")), QStringLiteral("HAMBURGUESA"));
    EXPECT_EQ(x.Texto(QStringLiteral("C8")), QStringLiteral("1,00"));
    EXPECT_EQ(x.Texto(QStringLiteral("E11")), QStringLiteral("TOTAL FACTURA"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F11")), 0);

    // Paid again under its number, it is the sale again.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Cancelado' WHERE IdFactura = ? AND Concepto = 'Ventas'"), {n});
    XlsxPrueba otra(FacturaVentaExcel(n, false, QString(), true));
    ASSERT_TRUE(otra.Valido());
    EXPECT_EQ(otra.Texto(QStringLiteral("B1")), QString());
    EXPECT_DOUBLE_EQ(otra.Numero(QStringLiteral("F11")), 48000);
}

// A day already closed lives in CONGEN. The sheet takes that row's date, 10/03/2024, instead of
// the working date 15/03/2024.
TEST_P(DocumentosBd, SalesInvoiceOfAClosedDayCarriesItsOwnDate)
{
    Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, estado, idfactura, "
                                  "concepto, Impx, ImpVr, BImp, Tercero) VALUES ('7', 'HAMBURGUESA', -1, 21600, '2024-03-10', '13:00:00', "
                                  "'LUIS MESERO', 'Cancelado', '900', 'Ventas', 'IMPOCONSUMO', 1600, 20000, '0')"));
    XlsxPrueba x(FacturaVentaExcel(900, true, QString(), true));
    ASSERT_TRUE(x.Valido());
    EXPECT_EQ(x.Texto(QStringLiteral("F2")), QStringLiteral("FECHA: 10/03/2024"));
    EXPECT_EQ(x.Texto(QStringLiteral("B1")), QString());
    EXPECT_EQ(x.Texto(QStringLiteral("B8")), QStringLiteral("HAMBURGUESA"));
    // The line shows the stored value 21600, which is the 20000 base plus 1600 tax.
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F8")), 21600);

    // an invoice without lines, in the day or in history, is refused and writes nothing
    const QStringList antes = archivos();
    // Invoice 901 has no rows in either the day or history. Both values of the second argument
    // refuse it.
    EXPECT_THROW(FacturaVentaExcel(901, true, QString(), true), ErrorExcel);
    EXPECT_THROW(FacturaVentaExcel(901, false, QString(), true), ErrorExcel);
    EXPECT_EQ(archivos(), antes);
}

TEST_P(DocumentosBd, PurchaseInvoiceOfTheOpenDayAndOfAnEarlierDay)
{
    // Under "Comun" the sheet lists the tax base and withholding rows, and the file is called a
    // purchase invoice.
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    const RegistroTercero p = tercero(QStringLiteral("Distribuidora Sur"), QStringLiteral("811000222"), QStringLiteral("Comun"));
    // 10 units for 108000 with 8000 tax give a unit price of 10800 in D11 and a base of 108000 -
    // 8000 = 100000 in F13.
    compra("COMANCYG", QStringLiteral("A-1"), p.idTercero, QStringLiteral("ARROZ"), 10, 108000, 8000, FechaTrabajoTexto());
    // The withholding line comes out as "Rte. Fuente", and the total in F16 is 108000 - 2500 =
    // 105500.
    compra("COMANCYG", QStringLiteral("A-1"), p.idTercero, QStringLiteral("RETENCION FUENTE"), 0, 2500, 0, FechaTrabajoTexto());
    // The number is trimmed, so " A-1 " finds A-1 and names the file "Factura de compra A-1.xlsx".
    const QString ruta = FacturaCompraExcel(QStringLiteral(" A-1 "), p.idTercero);
    EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("Factura de compra A-1.xlsx"));
    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido());
    EXPECT_EQ(x.Texto(QStringLiteral("F2")), QStringLiteral("FECHA: 15/03/2024"));
    EXPECT_EQ(x.Texto(QStringLiteral("F4")), QStringLiteral("A-1"));
    // The supplier's name is written in capitals.
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("DISTRIBUIDORA SUR"));
    EXPECT_EQ(x.Texto(QStringLiteral("B11")), QStringLiteral("ARROZ"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("C11")), 10);   // a number the sheet can add
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("D11")), 10800);
    EXPECT_EQ(x.Texto(QStringLiteral("E13")), QStringLiteral("Base IMPOCONSUMO"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F13")), 100000);
    EXPECT_EQ(x.Texto(QStringLiteral("E15")), QStringLiteral("Rte. Fuente"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("F16")), 105500);

    // an invoice of an earlier day is read from history, with that day's date
    compra("CONGEN", QStringLiteral("B-2"), p.idTercero, QStringLiteral("FRIJOL"), 4, 20000, 0, QStringLiteral("2024-03-02"));
    // B-2 is only in CONGEN, dated 2024-03-02; 4 units for 20000 give 5000 each.
    XlsxPrueba h(FacturaCompraExcel(QStringLiteral("B-2"), p.idTercero));
    ASSERT_TRUE(h.Valido());
    EXPECT_EQ(h.Texto(QStringLiteral("F2")), QStringLiteral("FECHA: 02/03/2024"));
    EXPECT_EQ(h.Texto(QStringLiteral("F4")), QStringLiteral("B-2"));
    EXPECT_EQ(h.Texto(QStringLiteral("B11")), QStringLiteral("FRIJOL"));
    EXPECT_DOUBLE_EQ(h.Numero(QStringLiteral("D11")), 5000);

    // another supplier's number, or none: refused, no file
    const QStringList antes = archivos();
    // The number must match the supplier: the same number under id + 1 is refused.
    EXPECT_THROW(FacturaCompraExcel(QStringLiteral("B-2"), p.idTercero + 1), ErrorExcel);
    EXPECT_THROW(FacturaCompraExcel(QStringLiteral("\x01"), p.idTercero), ErrorExcel);
    EXPECT_EQ(archivos(), antes);

    // under another regime the consignment remission, by its own name
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    // The same history invoice is now named "Remision B-2.xlsx".
    EXPECT_EQ(QFileInfo(FacturaCompraExcel(QStringLiteral("B-2"), p.idTercero)).fileName(), QStringLiteral("Remision B-2.xlsx"));
}

TEST_P(DocumentosBd, RemissionFromTheOpenDayOrHistoryWithTheSuppliesStandard)
{
    const RegistroTercero t = tercero(QStringLiteral("Sede Norte"), QStringLiteral("900777888"), QStringLiteral("Comun"));
    // Supply 201's standard becomes 2; the sheet multiplies the moved quantity by it, so 3 Kg
    // shows 6 in E13.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Standar = '2' WHERE Codigo = '201'"));
    // Writes one outgoing remission movement of -3 Kg of supply 201, either to movinvhoy for the
    // open day or to movinv for history. IdTercero holds the third party's document, not its
    // numeric id.
    const auto mover = [&](const char* tabla, const char* numero, const char* fecha) {
        Conn().comando(QStringLiteral("INSERT INTO %1 (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, SyA, "
                                      "NumeroRR, IdTercero, COSTO) VALUES ('201', 'PAPA FRANCESA', 'Remision', 0, '10:00:00', ?, -3, "
                                      "'Remision', 'ANA', 'Kg', '0', ?, ?, 0)")
                           .arg(QLatin1String(tabla)),
                       {QString::fromLatin1(fecha), QString::fromLatin1(numero), t.IdDocumento});
    };
    mover("movinvhoy", "125", "2024-03-15");
    // The third party is reloaded through DAO_Terceros; the file is named after the remission
    // number alone.
    const QString ruta = RemisionInsumosExcel(QStringLiteral("125"), DAO_Terceros().CargarTercero(t.idTercero), false);
    EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("125.xlsx"));
    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido());
    EXPECT_EQ(x.Texto(QStringLiteral("C3")), QStringLiteral("FECHA: 15/03/2024"));
    EXPECT_EQ(x.Texto(QStringLiteral("A8")), QStringLiteral("SEDE NORTE"));
    EXPECT_EQ(x.Texto(QStringLiteral("A12")), QStringLiteral("COD. REF"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("A13")), 201);
    // The quantity is stored as -3 and shown as 3,00, with the supply code as a number the sheet
    // can add.
    EXPECT_EQ(x.Texto(QStringLiteral("C13")), QStringLiteral("3,00"));
    EXPECT_EQ(x.Texto(QStringLiteral("D13")), QStringLiteral("Kg"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("E13")), 6);

    // missing from the day: history; missing from both: refused
    mover("movinv", "90", "2024-03-01");
    XlsxPrueba h(RemisionInsumosExcel(QStringLiteral("90"), DAO_Terceros().CargarTercero(t.idTercero), false));
    EXPECT_EQ(h.Texto(QStringLiteral("C3")), QStringLiteral("FECHA: 01/03/2024"));
    EXPECT_EQ(h.Texto(QStringLiteral("C4")), QStringLiteral("REMISION #: 90"));
    const QStringList antes = archivos();
    // Number 91 is neither in the day nor in history. A blank number is refused as well, and
    // neither attempt leaves a file.
    EXPECT_THROW(RemisionInsumosExcel(QStringLiteral("91"), t, false), ErrorExcel);
    EXPECT_THROW(RemisionInsumosExcel(QStringLiteral("125"), t, true), ErrorExcel);   // it is no receipt
    EXPECT_THROW(RemisionInsumosExcel(QStringLiteral("  "), t, false), ErrorExcel);
    EXPECT_EQ(archivos(), antes);
}

INSTANCIAR_MOTORES(DocumentosBd);

}  // namespace
