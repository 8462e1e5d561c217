// Lists, crosstabs, supplier invoices, the tip split, range totals and exports of history.
#include "AjustesPrueba.h"
#include "FixtureLibro.h"
#include "ledger/DAO_Konta.h"
#include "ledger/Dao_ConGen.h"
#include "parties/DAO_CxPg.h"

namespace {

// Fixture for history reports. venta, pago and salidaHistoria write CONGEN rows in the shape each
// report reads, dated 9 March 2024 unless told otherwise.
class Historia : public PruebaLibro {
protected:
    // Sale lines carry quantity -1 and split the value at 8 % of tax: 10800 gives base 10000 and
    // tax 800, as the expected rows show.
    void venta(const char* factura, const char* nombre, double valor, const char* mesa, const char* mesero, const QVariant& negocio = {},
               const QDate& fecha = QDate(2024, 3, 9))
    {
        congen({.factura = QString::fromLatin1(factura), .nombre = QString::fromUtf8(nombre), .cantidad = -1, .valor = valor,
            .mesa = QString::fromLatin1(mesa),
                .fecha = fecha, .mesero = QString::fromUtf8(mesero), .base = valor * 100 / 108, .impuesto = valor * 8 / 108,
                .impx = QStringLiteral("IVA 8%"), .negocio = negocio});
    }
    // Receipts go under "Caja Recibido", by ANA on table "5" at 13:00 unless given. The means goes
    // in Detalle and the kind of payment in Especie.
    void pago(const char* factura, const char* nombre, const char* medio, double valor, const char* hora = "13:00:00",
              const QDate& fecha = QDate(2024, 3, 9), const char* especie = "Efectivo", const char* mesa = "5")
    {
        congen({.factura = QString::fromLatin1(factura), .concepto = QStringLiteral("Caja Recibido"), .nombre = QString::fromUtf8(nombre),
                .valor = valor, .mesa = QString::fromLatin1(mesa), .fecha = fecha, .hora = QString::fromLatin1(hora),
                    .mesero = QStringLiteral("ANA"),
                .especie = QString::fromLatin1(especie), .detalle = QString::fromUtf8(medio)});
    }
    // Outflows sit on table "87" with Detalle "PROVEEDOR". Invoice "0" and tercero "" are the
    // defaults for an expense without invoice or supplier.
    void salidaHistoria(const char* concepto, const char* nombre, double valor, const char* especie, const char* factura = "0",
                        const char* tercero = "", double impuesto = 0, const char* impx = "", const QDate& fecha = QDate(2024, 3, 9))
    {
        congen({.factura = QString::fromLatin1(factura), .concepto = QString::fromUtf8(concepto), .nombre = QString::fromUtf8(nombre),
                .valor = valor, .mesa = QStringLiteral("87"), .fecha = fecha, .especie = QString::fromUtf8(especie),
                .detalle = QStringLiteral("PROVEEDOR"), .impuesto = impuesto, .impx = QString::fromUtf8(impx),
                .tercero = QString::fromLatin1(tercero)});
    }
    Dao_ConGen dao;
};

TEST_P(Historia, InvoiceListsByNumberAndByKindOfSale)
{
    // Client 42 is tied below to invoice 10 only, and fills that row's Nombre, Documento,
    // Direccion and Telefono.
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Direccion, Telefono1) VALUES (42, '900', 'ANA', 'CALLE 1', '555')"));
    venta("10", "SOPA", 10800, "1000", "LUIS");
    venta("9", "SOPA", 21600, "1001", "LUIS");
    venta("100", "SOPA", 5400, "2001", "LUIS");
    venta("11", "SOPA", 10800, "ESPERA 1", "LUIS");
    // Part of invoice 9 paid as "Cortesia" makes its own row, so FacturasDia splits an invoice by
    // Especie.
    congen({.factura = QStringLiteral("9"), .nombre = QStringLiteral("JUGO"), .valor = 3000, .mesa = QStringLiteral("1001"),
            .especie = QStringLiteral("Cortesia"), .base = 3000.0});
    // Invoice 12, worth 0, is absent from FacturasDia and from RelacionFaturas under "Comun", but
    // present under "Simplificado".
    congen({.factura = QStringLiteral("12"), .nombre = QStringLiteral("AGUA"), .valor = 0, .base = 0.0});   // worth nothing
    Conn().comando(QStringLiteral("UPDATE CONGEN SET Tercero = '42' WHERE idfactura = '10'"));
    // Invoice 13 is dated 10 March and counts only when the range reaches that day: the five rows
    // of the 9th plus one make the 6 expected.
    venta("13", "SOPA", 10800, "5", "LUIS", {}, QDate(2024, 3, 10));

    const Recordset dia = dao.FacturasDia(QDate(2024, 3, 9));
    EXPECT_EQ(campos(dia), campos(QStringList{"Mesa", "id", "Total", "SubTotal", "Impuesto", "Hrs", "FECHA", "Nombre", "Documento", "Direccion",
                                         "Telefono", "Especie"}));
    // Invoices come in numeric order, 9 before 100. Total, SubTotal and Impuesto are each row's
    // value, base and tax.
    EXPECT_EQ(filas(dia), (QStringList{"1001|9|3000|3000|0|12:00:00|2024-03-09|-|-|-|-|Cortesia",
                                       "1001|9|21600|20000|1600|12:00:00|2024-03-09|-|-|-|-|Efectivo",
                                       "1000|10|10800|10000|800|12:00:00|2024-03-09|ANA|900|CALLE 1|555|Efectivo",
                                       "ESPERA 1|11|10800|10000|800|12:00:00|2024-03-09|-|-|-|-|Efectivo",
                                       "2001|100|5400|5000|400|12:00:00|2024-03-09|-|-|-|-|Efectivo"}));
    EXPECT_EQ(dao.FacturasDia(QDate(2024, 3, 9), QDate(2024, 3, 10)).RecordCount(), 6);

    // Under "Comun", by kind of sale and number.
    EXPECT_EQ(filas(dao.RelacionFaturas(QDate(2024, 3, 9), true)),
              (QStringList{"10|10800|10000|800|Ventas a la Mesa|Efectivo", "11|10800|10000|800|Ventas a la Mesa|Efectivo",
                           "100|5400|5000|400|Ventas Domicilios|Efectivo", "9|3000|3000|0|Ventas Mostrador|Cortesia",
                           "9|21600|20000|1600|Ventas Mostrador|Efectivo"}));
    // The kind of sale comes from the table: "1000" and "ESPERA 1" are table sales, "2001" is
    // delivery and "1001" is counter. With false, the first row is invoice 9's Cortesia row.
    EXPECT_EQ(filas(dao.RelacionFaturas(QDate(2024, 3, 9), false)).first(), QStringLiteral("9|3000|3000|0|Ventas Mostrador|Cortesia"));
    // Under another regime: settled rows, their total positive, one of 0 included.
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    // Under "Simplificado" there are four columns, and MESA holds the kind of sale.
    const Recordset simple = dao.RelacionFaturas(QDate(2024, 3, 9), false);
    EXPECT_EQ(campos(simple), campos(QStringList{"IDFACTURA", "TOTAL", "MESA", "Especie"}));
    EXPECT_EQ(filas(simple).size(), 6);
    EXPECT_TRUE(filas(simple).contains(QStringLiteral("12|0|Ventas a la Mesa|Efectivo")));
    // Asked with 10 March and then 9 March as its dates, it returns no rows.
    EXPECT_EQ(dao.RelacionFaturas(QDate(2024, 3, 10), false, QDate(2024, 3, 9)).RecordCount(), 0);
}

TEST_P(Historia, WaitersAndProductsCrossed)
{
    producto(QStringLiteral("1"), QStringLiteral("SOPA"), QStringLiteral("ENTRADAS"), QStringLiteral("COCINA"));
    // Sales of 1 and 31 March give the day columns "01" and "31"; the 1 April sale stays outside.
    venta("1", "SOPA", 10000, "5", "LUIS", {}, QDate(2024, 3, 1));
    venta("2", "SOPA", 5000, "5", "ANA", {}, QDate(2024, 3, 1));
    venta("3", "JUGO", 3000, "5", "LUIS", {}, QDate(2024, 3, 31));
    // A sale with an empty waiter name gets no row in VentasMeseroMes, while ventasProductoMesero
    // gives it the "<>" column.
    venta("4", "JUGO", 3000, "5", "", {}, QDate(2024, 3, 31));
    venta("5", "JUGO", 3000, "5", "LUIS", {}, QDate(2024, 4, 1));
    const Recordset m = dao.VentasMeseroMes(3, 2024);
    EXPECT_EQ(campos(m), campos(QStringList{"MESERO", "TOTAL", "01", "31"}));
    // Totals come as text with thousands dots. LUIS has 10000 on day 1 and 3000 on day 31, 13000
    // in all, and "-" marks a day without sales.
    EXPECT_EQ(filas(m), (QStringList{"ANA|$5.000|$5.000|-", "LUIS|$13.000|$10.000|$3.000"}));
    // Month 13 yields no rows.
    EXPECT_EQ(dao.VentasMeseroMes(13, 2024).RecordCount(), 0);

    const Recordset p = dao.ventasProductoMesero(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(campos(p), campos(QStringList{"NOMBREPRODUCTO", "TOTAL", "<>", "ANA", "LUIS"}));
    // Cells count units, not value; each sale's quantity -1 counts as 1.
    EXPECT_EQ(filas(p), (QStringList{"JUGO|2|1|-|1", "SOPA|2|-|1|1"}));
    // The third argument keeps products whose PRODUCTOS row has that Negocio. Only SOPA was
    // registered, with "COCINA", and no empty-named waiter sold it.
    EXPECT_EQ(filas(dao.ventasProductoMesero(QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("COCINA"))), QStringList{"SOPA|2|1|1"});
}

TEST_P(Historia, TheTipsOfARangeAreSharedByWhatEachWaiterSold)
{
    // The worked example: invoice 120 sold 60,000 by A in L1 and 40,000 by B in L2, a tip of 10,000.
    venta("120", "PLATO", 60000, "5", "A", QStringLiteral("L1"));
    venta("120", "BEBIDA", 40000, "5", "B", QStringLiteral("L2"));
    pago("120", "Valor recibido propinas", "Efectivo", -10000);
    // A waiter in two lines; a line without business line; two tips on one invoice.
    venta("121", "PLATO", 30000, "6", "A", QStringLiteral("L1"));
    // OTRO has no business line, so its share of the tip lands in the OTROS column.
    venta("121", "OTRO", 10000, "6", "A");
    pago("121", "Valor recibido propinas", "Efectivo", -2000);
    pago("121", "Valor recibido propinas", "Tarjeta", -2000);
    // An invoice whose sales add up to nothing keeps its tip; a waiter without tips has no row.
    venta("122", "CORTESIA", 0, "7", "C", QStringLiteral("L1"));
    // Invoice 122 sold 0, and its 1000 tip goes to no waiter, so C is absent from the result.
    pago("122", "Valor recibido propinas", "Efectivo", -1000);
    // D sold without a tip and gets no row.
    venta("123", "PLATO", 9000, "8", "D", QStringLiteral("L1"));
    // Outside the range.
    venta("124", "PLATO", 9000, "8", "E", QStringLiteral("L1"), QDate(2024, 3, 1));
    pago("124", "Valor recibido propinas", "Efectivo", -900, "13:00:00", QDate(2024, 3, 1));

    for (int vez = 0; vez < 2; ++vez) {   // nothing is left behind between two splits
        const Recordset r = dao.RepartoPropinas(QDate(2024, 3, 9), QDate(2024, 3, 9));
        EXPECT_EQ(campos(r), campos(QStringList{"MESERO", "TOTAL PROPINA", "L1", "L2", "OTROS"}));
        // On invoice 120, A's 60000 and B's 40000 of 100000 share the 10000 tip as 6000 and 4000.
        // On invoice 121, A's 30000 in L1 and 10000 without a line share both tips, 4000, as 3000
        // and 1000. A's total is therefore 6000 + 4000, and L1 is 6000 + 3000.
        EXPECT_EQ(filas(r), (QStringList{"A|10000|9000|-|1000", "B|4000|-|4000|-"}));
    }
    // A range without tips yields no rows.
    EXPECT_EQ(dao.RepartoPropinas(QDate(2024, 3, 10), QDate(2024, 3, 31)).RecordCount(), 0);
}

TEST_P(Historia, AWaiterTypedInTwoCasesOnOneInvoiceTakesOneShare)
{
    // "Ana" and "ANA" on one invoice are one waiter, as "L1" and "l1" are one line. 40000 of 50000
    // takes 4000 of the 5000 tip, and B takes 1000.
    venta("130", "PLATO", 30000, "5", "Ana", QStringLiteral("L1"));
    venta("130", "SOPA", 10000, "5", "ANA", QStringLiteral("l1"));
    venta("130", "JUGO", 10000, "5", "B", QStringLiteral("L1"));
    pago("130", "Valor recibido propinas", "Efectivo", -5000);
    // Spanish letters too: the server puts only equal bytes together, the split the rest.
    venta("131", "PLATO", 20000, "6", "Íñigo", QStringLiteral("L1"));
    // The accented name in two cases also makes one share, all 2000 of invoice 131.
    venta("131", "SOPA", 20000, "6", "ÍÑIGO", QStringLiteral("L1"));
    pago("131", "Valor recibido propinas", "Efectivo", -2000);
    // Which spelling names the waiter and the line is the engine's pick.
    const auto bajas = [](const QStringList& l) {
        QStringList r;
        for (const QString& t : l)
            r << t.toLower();
        return r;
    };
    const Recordset r = dao.RepartoPropinas(QDate(2024, 3, 9), QDate(2024, 3, 9));
    // Lower-casing both names and rows leaves aside which spelling the engine kept.
    EXPECT_EQ(bajas(campos(r)), (QStringList{"mesero", "total propina", "l1"}));
    EXPECT_EQ(bajas(filas(r)), (QStringList{"ana|4000|4000", "b|1000|1000", "íñigo|2000|2000"}));
}

TEST_P(Historia, APastSupplierInvoiceForTheVoucher)
{
    // A row of XX0100 whose Descripcion is the Impx the purchase lines carry.
    Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Impuesto2', 'IVA 19%', '19')"));
    // "F'01" holds a quote and is passed as text to every lookup below. Supplier 9 has three lines
    // of it: cash, credit and one untaxed.
    salidaHistoria("Compras y Gastos", "CARNE", 11900, "Efectivo", "F'01", "9", 1900, "IVA 19%");
    salidaHistoria("Compras y Gastos", "POLLO", 5950, "Crédito", "F'01", "9", 950, "IVA 19%");
    salidaHistoria("Compras y Gastos", "HIELO", 3000, "Crédito", "F'01", "9");
    salidaHistoria("Compras y Gastos", "ARROZ", 2000, "Efectivo", "F'01", "10");   // another supplier, same number
    // One-line invoice "77" of supplier 10, dated 7 March.
    salidaHistoria("Compras y Gastos", "SAL", 1000, "Efectivo", "77", "10", 0, "", QDate(2024, 3, 7));

    const RegistroFacturaCompra f = dao.getDetalleFacturaCompraHistorico(QStringLiteral("F'01"), 9);
    ASSERT_TRUE(f.Encontrada());
    ASSERT_EQ(f.Lineas.size(), 3);
    EXPECT_EQ(f.Lineas[0].NombreProducto, QStringLiteral("CARNE"));
    // The base is the value less its tax: 11900 - 1900 = 10000.
    EXPECT_EQ(f.Lineas[0].Base, Dinero::DePesos(10000));
    EXPECT_EQ(f.Lineas[1].ImpVr, Dinero::DePesos(950));
    EXPECT_EQ(f.Fecha, QDate(2024, 3, 9));
    ASSERT_EQ(f.Impuestos.size(), 1);
    EXPECT_EQ(f.Impuestos[0].Impuesto, QStringLiteral("IVA 19%"));
    // The tax is 1900 + 950 on bases 10000 + 5000, over 2 taxed lines; HIELO, untaxed, stays out.
    EXPECT_EQ(f.Impuestos[0].Valor, Dinero::DePesos(2850));
    EXPECT_EQ(f.Impuestos[0].Base, Dinero::DePesos(15000));
    EXPECT_EQ(f.Impuestos[0].Cantidad, 2);
    ASSERT_EQ(f.Pagos.size(), 2);   // every payment kind, each with its total
    EXPECT_EQ(f.Pagos[0].Etiqueta, QStringLiteral("Crédito"));
    // Crédito is POLLO 5950 plus HIELO 3000, and the Efectivo entry after it is CARNE alone.
    EXPECT_EQ(f.Pagos[0].Valor, Dinero::DePesos(8950));
    EXPECT_EQ(f.Pagos[1].Valor, Dinero::DePesos(11900));

    // A one-line invoice is found; one that history lacks is not.
    const RegistroFacturaCompra una = dao.getDetalleFacturaCompraHistorico(QStringLiteral("77"), 10);
    EXPECT_TRUE(una.Encontrada());
    EXPECT_EQ(una.Fecha, QDate(2024, 3, 7));
    EXPECT_TRUE(una.Impuestos.isEmpty());
    // Number "77" under supplier 9 is not found.
    EXPECT_FALSE(dao.getDetalleFacturaCompraHistorico(QStringLiteral("77"), 9).Encontrada());

    // The statement of the supplier's credit lines, in history and in the open day, with what it still owes.
    salida({.nombre = QStringLiteral("LIMONES"), .factura = QStringLiteral("F'01"), .valor = 1000, .especie = QStringLiteral("Crédito"),
            .tercero = QStringLiteral("9")});
    // Two pending movements and one cancelled. Only the pending ones are listed, with their sign
    // turned, and the balance is 9950 - 4000 = 5950.
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, IdFactura, Concepto, Valor, Fecha, Estado) VALUES "
                                  "(9, 'F''01', 'Compras y Gastos', -9950, '2024-03-09', 'Pendiente'), "
                                  "(9, 'F''01', 'Abono', 4000, '2024-03-10', 'Pendiente'), (9, 'F''01', 'Pagada', 1, '2024-03-10', 'Cancelado')"));
    const Recordset c = DAO_CxPg().CuentaProveedor(QStringLiteral("F'01"), 9);
    EXPECT_EQ(campos(c), campos(QStringList{"FECHA", "CNT", "PRODUCTO", "CUENTA", "RESPONSABLE"}));
    // The credit lines of history and of the open day come first, then a blank separator row, the
    // pending movements and the balance. CARNE, paid in cash, is no credit line.
    EXPECT_EQ(filas(c), (QStringList{"2024-03-09|1|HIELO|3000|LUIS", "2024-03-09|1|LIMONES|1000|ANA", "2024-03-09|1|POLLO|5950|LUIS",
                                     " |-|-|-|-", "2024-03-09|-|Compras y Gastos|9950|-", "2024-03-10|-|Abono|-4000|-", "-|-|Saldo|5950|-"}));
    EXPECT_EQ(DAO_CxPg().CuentaProveedor(QStringLiteral("F'01"), 10).RecordCount(), 0);   // no credit lines
}

TEST_P(Historia, RangeTotalsByPaymentMeans)
{
    salidaHistoria("Compras y Gastos", "CARNE", 10000, "Efectivo", "F1");
    salidaHistoria("Compras y Gastos", "HIELO", 3000, "Efectivo");   // a quick expense has no invoice number
    salidaHistoria("Compras y Gastos", "POLLO", 5000, "Crédito", "F2");
    // A row named "Descuentos en Ventas" under "Compras y Gastos" counts as a sales discount, not
    // a purchase, so purchases in cash are CARNE plus HIELO, 13000.
    salidaHistoria("Compras y Gastos", "Descuentos en Ventas", 700, "Efectivo", "F3");
    salidaHistoria("Descuentos en Ventas", "Descuentos en Ventas", 2000, "Tarjeta", "55");
    salidaHistoria("Descuentos en Ventas", "Descuentos en Ventas", 500, "Efectivo", "0");
    // Supplier payments at 01:30 in cash and at 17:00 by card.
    congen({.factura = QStringLiteral("0"), .concepto = QStringLiteral("Pago Proveedores"), .nombre = QStringLiteral("PAGO"),
        .valor = -4000,
            .hora = QStringLiteral("01:30:00")});
    congen({.factura = QStringLiteral("0"), .concepto = QStringLiteral("Pago Proveedores"), .nombre = QStringLiteral("PAGO"),
        .valor = -1000,
            .hora = QStringLiteral("17:00:00"), .especie = QStringLiteral("Tarjeta")});
    const QDate d(2024, 3, 9);
    const TotalesMedioPago compras = dao.totalComprasGastosFechas(d, d);
    EXPECT_EQ(compras.Efectivo, Dinero::DePesos(13000));
    EXPECT_EQ(compras.Credito, Dinero::DePesos(5000));
    EXPECT_EQ(compras.Tarjeta, Dinero::DePesos(0));
    const TotalesMedioPago descuentos = dao.totalDescuentosVentasFechas(d, d);
    EXPECT_EQ(descuentos.Tarjeta, Dinero::DePesos(2000));
    EXPECT_EQ(descuentos.Efectivo, Dinero::DePesos(700));   // the discount of invoice "0" is no sale's
    struct Caso { const char* hora; double efectivo, tarjeta; };
    // An empty hour and "00:00:00" give the same totals. The other hours pick among the 01:30 and
    // 17:00 payments as listed.
    const Caso casos[] = {{"", -4000, -1000}, {"00:00:00", -4000, -1000}, {"18:00:00", -4000, 0}, {"02:00:00", 0, 0}, {"16:00:00", -4000, -1000}};
    for (const Caso& c : casos) {
        const TotalesMedioPago t = dao.totalPagoProveedoresFechas(d, d, QString::fromLatin1(c.hora));
        EXPECT_EQ(t.Efectivo, Dinero::DeCampo(c.efectivo)) << c.hora;
        EXPECT_EQ(t.Tarjeta, Dinero::DeCampo(c.tarjeta)) << c.hora;
    }
    // A start after the end yields zero.
    EXPECT_EQ(dao.totalComprasGastosFechas(d.addDays(1), d).Efectivo, Dinero::DePesos(0));
}

// The range totals find history's rows by concept whatever its case, as the till wrote them.
TEST_P(Historia, RangeTotalsFindAConceptTypedInAnotherCase)
{
    salidaHistoria("COMPRAS Y GASTOS", "CARNE", 10000, "Efectivo", "F1");
    salidaHistoria("traslado efectivo", "A BANCOS", 2500, "Efectivo");
    congen({.factura = QStringLiteral("0"), .concepto = QStringLiteral("PAGO PROVEEDORES"), .nombre = QStringLiteral("PAGO"),
            .valor = -4000});
    pago("1", "Valor recibido ventas", "Efectivo", -10800);
    // pago always writes "Caja Recibido", so the case is changed after the rows are written.
    Conn().comando(QStringLiteral("UPDATE CONGEN SET Concepto = 'CAJA recibido' WHERE Concepto = 'Caja Recibido'"));
    const QDate d(2024, 3, 9);
    EXPECT_EQ(dao.totalComprasGastosFechas(d, d).Efectivo, Dinero::DePesos(10000));
    EXPECT_EQ(dao.totalPagoProveedoresFechas(d, d, {}).Efectivo, Dinero::DePesos(-4000));
    // With false, the supplier payment is counted among third-party payments: -4000.
    EXPECT_EQ(dao.totalAbonosTercerosFechas(d, d, false).Efectivo, Dinero::DePesos(-4000));
    EXPECT_EQ(dao.totalTrasladosFechas(d, d), Dinero::DePesos(2500));
    const QVector<RegistroComanda> recibido = dao.getValoresRecibidosFechas(d, d);
    ASSERT_EQ(recibido.size(), 1);
    // Received values come back positive, though the row was stored as -10800.
    EXPECT_EQ(recibido[0].Valor, Dinero::DePesos(10800));
}

TEST_P(Historia, WhatWasReceivedAndWhenAndWhere)
{
    // Table "5" is placed in zone TERRAZA; table "1001" has no MESAS row.
    Conn().comando(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (1, 'TERRAZA')"));
    Conn().comando(QStringLiteral("INSERT INTO MESAS (idmesa, Zona) VALUES ('5', 1)"));
    venta("1", "SOPA", 10800, "5", "LUIS");
    pago("1", "Valor recibido ventas", "Efectivo", -10800);
    pago("1", "Valor recibido propinas", "Visa", -1000);
    venta("2", "SOPA", 10800, "1001", "LUIS");
    pago("2", "Valor recibido ventas", "", -10800, "13:00:00", QDate(2024, 3, 9), "Tarjeta", "1001");   // no table of the plan
    // Rows with tdc 12 and 7 give the service times: max 12, min 7, average 9.5 from 2 data. The
    // sale rows, with tdc 0, are not counted.
    congen({.factura = QStringLiteral("1"), .nombre = QStringLiteral("SOPA"), .valor = 10800, .tdc = 12});
    congen({.factura = QStringLiteral("2"), .nombre = QStringLiteral("SOPA"), .valor = 10800, .tdc = 7});
    const QDate d(2024, 3, 9);

    const QVector<RegistroComanda> recibido = dao.getValoresRecibidosFechas(d, d);
    ASSERT_EQ(recibido.size(), 3);
    // Names lose "Valor recibido ": sale receipts come first and tips last.
    EXPECT_EQ(recibido[0].NombreProducto, QStringLiteral("ventas"));
    EXPECT_EQ(recibido.last().NombreProducto, QStringLiteral("propinas"));
    EXPECT_TRUE(std::any_of(recibido.begin(), recibido.end(), [](const RegistroComanda& r) { return r.Detalle == QLatin1String("Tarjeta"); }));
    // Another day still yields one entry.
    EXPECT_EQ(dao.getValoresRecibidosFechas(d.addDays(1), d.addDays(1)).size(), 1);

    const Recordset tiempos = dao.getTiemposServicioRs(d, d);
    EXPECT_EQ(campos(tiempos), campos(QStringList{"NOMBREPRODUCTO", "'TIEMPO MAXIMO'", "'TIEMPO MINIMO'", "PROMEDIO", "DATOS"}));
    EXPECT_EQ(filas(tiempos), QStringList{"SOPA|12|7|9.5|2"});

    // Only receipts of tables with a zone appear, totalled per concept and means, with money in
    // the "$10.800,00" form. Invoice 2's receipt on "1001" is absent.
    EXPECT_EQ(filas(dao.getVentaAreaRs(d)),
              (QStringList{"TERRAZA|Valor recibido propinas|Visa|$1.000,00", "TERRAZA|Valor recibido ventas|Efectivo|$10.800,00"}));
    const Recordset cajero = dao.getVentaCajeroRs(d);
    // Cashier crosstab with a column per means, "<>" holding the receipt written without one.
    EXPECT_EQ(campos(cajero), campos(QStringList{"nombreProducto", "mesero", "<>", "Efectivo", "Visa"}));
    EXPECT_EQ(cajero.RecordCount(), 2);
}

TEST_P(Historia, TheExportListSurvivesTwoStaffRowsOfOneName)
{
    // Two staff rows share the sale waiter's name, LUIS, yet the export must still give one row
    // per sale line.
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Documento) VALUES (901, 911, 'LUIS', '100'), (902, 912, 'LUIS', '200')"));
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES (42, '900', 'CLIENTE')"));
    venta("7", "SOPA", 10800, "5", "LUIS");
    venta("7", "AGUA", 2000, "5", "LUIS");
    // Every row, sales and payments alike, gets client 42.
    Conn().comando(QStringLiteral("UPDATE CONGEN SET Tercero = '42'"));
    pago("7", "Valor recibido ventas", "Efectivo", -5000);
    pago("7", "Valor recibido ventas", "Visa", -7800);
    const Recordset r = dao.getVentasParaExportacionRs(QDate(2024, 3, 9), QDate(2024, 3, 9));
    EXPECT_EQ(campos(r), campos(QStringList{"IdFactura", "NombreProducto", "Cantidad", "Valor", "Medio Pago", "Nombre", "Documento", "Direccion",
                                       "Telefono", "Vendedor", "Documento Vendedor", "Fecha"}));
    // Two rows come back, not four, both with vendor document 200 and means Visa.
    EXPECT_EQ(filas(r), (QStringList{"7|AGUA|1|2000|Visa|CLIENTE|900|-|-|LUIS|200|2024-03-09",
                                     "7|SOPA|1|10800|Visa|CLIENTE|900|-|-|LUIS|200|2024-03-09"}));
    // A start after the end yields no rows.
    EXPECT_EQ(dao.getVentasParaExportacionRs(QDate(2024, 3, 10), QDate(2024, 3, 9)).RecordCount(), 0);
}

TEST_P(Historia, DiscountsProductsAndCreditInvoicesOfARange)
{
    congen({.factura = QStringLiteral("5"), .concepto = QStringLiteral("Descuentos en Ventas"),
        .nombre = QStringLiteral("Descuentos en Ventas"),
            .valor = -2500});
    congen({.factura = QStringLiteral("5"), .concepto = QStringLiteral("Descuentos en Ventas"),
        .nombre = QStringLiteral("Descuentos en Ventas"),
            .valor = 100});
    congen({.factura = QStringLiteral("6"), .concepto = QStringLiteral("Descuentos en Ventas"),
        .nombre = QStringLiteral("Descuentos en Ventas"),
            .valor = 0});
    Conn().comando(QStringLiteral("UPDATE CONGEN SET Valor = NULL WHERE idfactura = '6'"));
    // The rows add to -2500 + 100 = -2400, returned as 2400.
    EXPECT_EQ(dao.getDescuentoFactura(5), Dinero::DePesos(2400));   // its rows together, positive
    // Another date holds no discount.
    EXPECT_EQ(dao.getDescuentoFactura(5, {}, QDate(2024, 3, 8)), Dinero());
    // A null value reads as zero money.
    EXPECT_EQ(dao.getDescuentoFactura(6), Dinero());
    // The relation keeps the rows' sign and shows the null total as "-".
    EXPECT_EQ(filas(dao.RelacionFaturasDescuentos(QDate(2024, 3, 9))), (QStringList{"5|-2400", "6|-"}));

    // Products only: the day's discount is no line of sale, however many summary rows carry it.
    rvent({.concepto = QStringLiteral("Ventas"), .nombre = QStringLiteral("SOPA"), .cantidad = -2, .valor = 20000,
        .categoria = QStringLiteral("ENTRADAS")});
    rvent({.concepto = QStringLiteral("Descuentos en Ventas"), .nombre = QStringLiteral("Descuentos en Ventas"), .cantidad = 1,
        .valor = 2500});
    rvent({.concepto = QStringLiteral("Descuentos en Ventas Diario"), .nombre = QStringLiteral("Descuentos en Ventas"), .cantidad = 1,
        .valor = 2500});
    rvent({.concepto = QStringLiteral("Descuentos en Ventas"), .nombre = QStringLiteral("Efectivo"), .cantidad = 1, .valor = 2500});
    // Only SOPA is a product; no discount row counts as one, whatever its concept or name. p[1]
    // holds it, with quantity -2 turned to 2.
    const QVector<RegistroComanda> p = dao.getVentasProductosFechas(QDate(2024, 3, 9), QDate(2024, 3, 9));
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1].NombreProducto, QStringLiteral("SOPA"));
    EXPECT_DOUBLE_EQ(p[1].Cantidad, 2);
    EXPECT_EQ(p[1].Categoria, QStringLiteral("ENTRADAS"));
    // Dates 10 then 9 March still yield one entry.
    EXPECT_EQ(dao.getVentasProductosFechas(QDate(2024, 3, 10), QDate(2024, 3, 9)).size(), 1);

    // Tercero 63 is flagged as empleado 1 and 64 as 0; that flag is the listing's last column.
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, empleado) VALUES (63, '1', 'MESERA', 1), (64, '2', 'CLIENTE', 0)"));
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, IdFactura, Valor, Fecha, Estado) VALUES "
                                  "(63, '44', -5000, '2024-03-09', 'Pendiente'), (64, '45', -8000, '2024-03-09', 'Pendiente'), "
                                  "(64, '', -100, '2024-03-09', 'Pendiente'), (64, '46', -100, '2024-03-01', 'Pendiente')"));
    // Only pending rows of the date with an invoice number are listed. The empty number and the 1
    // March row are not.
    EXPECT_EQ(ordenadas(filas(dao.ListaFacturasCredito(QDate(2024, 3, 9)))), (QStringList{"44|63|MESERA|1", "45|64|CLIENTE|0"}));
}

TEST_P(Historia, ChartOfAccountsAndTheDaysJournal)
{
    // PUC is created with the schema's text type when missing, and emptied either way.
    if (!Conn().TableExists(QStringLiteral("PUC")))
        Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE PUC (codigo {TEXTO}, nombre {TEXTO})"));
    Conn().comando(QStringLiteral("DELETE FROM PUC"));
    Conn().comando(QStringLiteral("INSERT INTO PUC (codigo, nombre) VALUES ('2', 'PASIVOS'), ('1105', 'CAJA'), ('11', 'DISPONIBLE'), "
                                  "('110505', 'CAJA GENERAL'), ('1', 'ACTIVOS'), ('110505001', 'CAJA PRINCIPAL')"));
    DAO_Konta k;
    // Code "11" gives itself and every account whose code starts with 11, in code order.
    EXPECT_EQ(filas(k.CuentasArbolPuc(QStringLiteral("11"))),
              (QStringList{"11|DISPONIBLE", "1105|CAJA", "110505|CAJA GENERAL", "110505001|CAJA PRINCIPAL"}));
    // An empty prefix gives all six accounts.
    EXPECT_EQ(k.CuentasArbolPuc(QString()).RecordCount(), 6);
    EXPECT_EQ(k.CuentasArbolPuc(QStringLiteral("9")).RecordCount(), 0);
    EXPECT_EQ(k.CuentasArbolPuc(QStringLiteral("1%")).RecordCount(), 0);   // typed as it stands

    // Two Ventas rows and one Compras row of 9 March on one account, a row of 8 March, and three
    // IVA credits.
    Conn().comando(QStringLiteral("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Concepto, Debito, Credito) VALUES "
                                  "('Aut', 'Diario', '2024-03-09', '110505001', 'Ventas', 1000, 0), "
                                  "('Aut', 'Diario', '2024-03-09', '110505001', 'Ventas', 500.5, 0), "
                                  "('Aut', 'Diario', '2024-03-09', '110505001', 'Compras', 0, 300), "
                                  "('Aut', 'Diario', '2024-03-08', '110505001', 'Ventas', 9, 0), "
                                  // Centavos a double cannot hold: added as doubles they come to 0,6000000000000001.
                                  "('Aut', 'Diario', '2024-03-09', '240801001', 'IVA', 0, 0.1), "
                                  "('Aut', 'Diario', '2024-03-09', '240801001', 'IVA', 0, 0.2), "
                                  "('Aut', 'Diario', '2024-03-09', '240801001', 'IVA', 0, 0.3)"));
    const Recordset c = k.getComprobante(QDate(2024, 3, 9));
    EXPECT_EQ(campos(c), campos(QStringList{"FECHA", "CODIGO", "CONCEPTO", "Débito", "Crédito"}));
    // Rows are grouped by code and concept for the date: 1000 + 500.5 = 1500.5.
    EXPECT_EQ(filas(c), (QStringList{"2024-03-09|110505001|Compras|0|300", "2024-03-09|110505001|Ventas|1500.5|0",
                                     "2024-03-09|240801001|IVA|0|0.6"}));
    ASSERT_EQ(c.Filas().size(), 3);
    // celda prints 12 digits, which would hide any noise, so this checks that the stored sum is
    // exactly 0.6.
    EXPECT_EQ(c.Filas()[2][4].toDouble(), 0.6);
    EXPECT_EQ(k.getComprobante(QDate(2024, 3, 1)).RecordCount(), 0);
    // The inserted rows name no CentroCosto, and it reads back as 0.
    EXPECT_DOUBLE_EQ(Conn().Query(QStringLiteral("SELECT CentroCosto FROM Konta")).Doble(QStringLiteral("CentroCosto")), 0);
}

// Runs every TEST_P of Historia once per database engine.
INSTANCIAR_MOTORES(Historia);

} // namespace
