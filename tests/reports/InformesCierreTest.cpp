/*
 * Checks the cash-desk reports of InformesCierre line by line against known days. A fixture based
 * on the order store fixes the working date, the print clock and the opening cash. vender sells
 * two tables and writes a purchase and a transfer, salida writes further cash-out rows, and
 * historia writes closed-day rows with their tax split. Most tests compare the laid-out text of a
 * Documento... call through desde, which trims trailing blanks and cuts from a given line. The
 * printing tests use in-memory printers and check order, fonts, failures and cancellations. Every
 * parameterized test runs once for each database engine given to INSTANCIAR_MOTORES.
 */
#include "AjustesPrueba.h"
#include "CapturaPdf.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "cash/CierreDiario.h"
#include "cash/InformesCaja.h"
#include "ledger/ImpresionVentas.h"
#include "orders/FixtureComandas.h"
#include "printing/gui/ImpresoraQt.h"
#include "pos_printing/DisenoPos.h"
#include "reports/InformesCajaImpresos.h"
#include "reports/InformesCierre.h"
#include "shell/Acceso.h"
#include "shell/FinPrograma.h"
#include "shell/clsUsuario.h"
#include "reports/MarcoInforme.h"
#include "printing/ImpresoraMemoria.h"

#include <functional>
#include <vector>

#include <QTemporaryDir>

namespace {

// A day of a small restaurant sold through the order store, and the printouts of its cash desk.
class InformesCierrePrueba : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        // All open-day rows written by vender and salida are dated on this day.
        PonerFechaTrabajo(QDate(2024, 3, 9));
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        // An empty prefix prints bare numbers, such as " 1" in the open-day invoice list; tests
        // that want "FE-101" set it again.
        FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo.clear(); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = QStringLiteral("BOG001"); });
        // Fixes the time the reports print, so the close voucher reads "22:15:00 Fecha
        // 2024/03/09".
        ContextoImpresion::FijarReloj(QDateTime(QDate(2024, 3, 9), QTime(22, 15, 0)));
        // The control row's 50.000 is the SALDO INICIAL of the cash balance.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, Valor = 50000 WHERE NombreProducto = 'Registro de Control'"), {FechaTrabajo()});
    }
    void TearDown() override
    {
        // Clears the fixed clock and the report registration one test makes, so neither carries
        // into the next test.
        ContextoImpresion::FijarReloj({});
        setInformesCaja(nullptr);
        PruebaComandas::TearDown();
    }
    // Table 5 paid in cash, table 6 by card with a tip, a cash purchase and a transfer out.
    void vender()
    {
        // Table 5: one HAMBURGUESA and two CERVEZA, 20.000 + 16.000 = 36.000, paid in cash.
        guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 2)}, 2);
        RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 36000)});
        ASSERT_GT(dao.CancelarCuenta(f, {}), 0) << persona.Ultimo().toStdString();
        // Table 1500: three ENSALADA, 18.000; in the invoice list a 1500 table counts as a counter
        // sale.
        guardar(QStringLiteral("1500"), {linea(QStringLiteral("103"), 3)}, 3);
        // The card pays 20.000: 18.000 of sale plus the 2.000 tip given as the last argument.
        RegistroFactura g = cuenta(QStringLiteral("1500"), {pago(QStringLiteral("Tarjeta Visa"), 20000, 2)}, 2000);
        ASSERT_GT(dao.CancelarCuenta(g, QStringLiteral("GERENTE")), 0) << persona.Ultimo().toStdString();
        // Cash in the drawer: 50.000 + 36.000 - 8.000 purchase - 5.000 transfer = 73.000, the
        // SALDO ACTUAL expected below.
        salida(QStringLiteral("Compras y Gastos"), QStringLiteral("TOMATE"), QStringLiteral("Efectivo"), 8000);
        salida(QStringLiteral("Traslado Efectivo"), QStringLiteral("ENTREGAR EFECTIVO"), QStringLiteral("Efectivo"), -5000);
    }
    void salida(const QString& concepto, const QString& nombre, const QString& especie, double valor)
    {
        // A cancelled cash-out row on table '87' with invoice '77', at 10:00 of the working day;
        // the value keeps the sign it is given.
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto) "
            "VALUES ('87', ?, 1, ?, ?, '10:00:00', 'ANA', ?, 'Cancelado', '77', ?)"),
                       {nombre, valor, FechaTrabajo(), especie, concepto});
    }
    // A history row of a closed day.
    void historia(const QDate& fecha, const QString& concepto, const QString& nombre, double valor, const QString& factura = QStringLiteral("0"),
                  const QString& especie = QStringLiteral("Efectivo"), const QString& mesa = QStringLiteral("5"), double impuesto = 0,
                  const QString& impx = {})
    {
        // BImp is the value less its tax and ImpVr is the tax, so 11.900 with 1.900 gives a base
        // of 10.000.
        Conn().comando(QStringLiteral(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, Especie, estado, idfactura, concepto, BImp, ImpVr, Impx) "
            "VALUES (?, ?, 1, ?, ?, '12:00:00', ?, 'Cancelado', ?, ?, ?, ?, ?)"),
                       {mesa, nombre, valor, fecha, especie, factura, concepto, valor - impuesto, impuesto, impx});
    }
    // The lines of a layout without their trailing blanks, from the line that reads desde.
    static QStringList desde(const DocumentoPos& d, const QString& inicio, int cuantas = -1)
    {
        QStringList r;
        for (const QString& l : d.Lineas()) {
            QString t = l;
            // Trailing blanks are removed so expected lines need not pad to the paper width.
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            r << t;
        }
        int i = 0;
        // Finds the first line whose trimmed text equals inicio; if none does, i ends at the size
        // and mid returns an empty list.
        while (i < r.size() && r[i].trimmed() != inicio)
            ++i;
        // cuantas = -1 takes every line to the end.
        return r.mid(i, cuantas);
    }
    static void capturar(const DocumentoPos& d, const QString& nombre)
    {
        // The directory and the PDF in it are deleted when dir leaves scope, after the image has
        // been saved.
        QTemporaryDir dir;
        const QString pdf = dir.path() + QStringLiteral("/informe.pdf");
        {
            TrabajoImpresion trabajo(std::make_unique<ImpresoraQt>(QStringLiteral("pdf:") + pdf));
            trabajo->setPapel(Papel::Rollo);
            trabajo->setFontSize(10);
            trabajo->setFontName(kFuenteCuenta);
            EnviarDocumento(d, *trabajo);
            trabajo.Terminar();
        }
        // At least one page image must come out of the PDF.
        EXPECT_GE(GuardarPdfComoImagen(pdf, QStringLiteral("printing_reports"), nombre), 1) << nombre.toStdString();
    }
    // Scripted answers and a record of the messages shown, read through Ultimo and mostrados.
    PersonaGuionada persona;
    InformesCierre informes;
};

TEST_P(InformesCierrePrueba, ElCuadreDelDiaAbiertoLineaPorLinea)
{
    // The Comun regime makes the balance print tax base and tax lines.
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    vender();
    const QStringList esperado{
        QStringLiteral("            CUADRE DE CAJA"),
        QString(),
        QStringLiteral("==================================="),
        QStringLiteral("VENTAS"),
        QStringLiteral("==================================="),
        QStringLiteral("ventas Efectivo                  36.000"),
        QStringLiteral("ventas Tarjeta Visa              18.000"),
        QStringLiteral("==================================="),
        QStringLiteral("TOTAL VENTAS                     54.000"),
        QString(),
        QStringLiteral("==================================="),
        QStringLiteral("PROPINAS"),
        QStringLiteral("==================================="),
        QStringLiteral("propinas Tarjeta Visa             2.000"),
        QStringLiteral("==================================="),
        QStringLiteral("TOTAL PROPINAS                    2.000"),
        QString(),
        QStringLiteral("Traslados                        -5.000"),
        QStringLiteral("Compras Gastos Efectivo           8.000"),
        QStringLiteral("Compras Gastos Tarjeta                0"),
        QStringLiteral("Compras Gastos Credito                0"),
        QStringLiteral("Descuentos Efectivo                   0"),
        QStringLiteral("Descuentos Tarjeta                    0"),
        QStringLiteral("Proveedores Efectivo                  0"),
        QStringLiteral("Proveedores Tarjeta                   0"),
        QString(),
        // Each line carries its own rounded tax.
        QStringLiteral("Base IMPOCONSUMO                 50.001"),
        QStringLiteral("IMPOCONSUMO                       3.999"),
        QString(),
        QStringLiteral("                         =============="),
        QStringLiteral("SALDO INICIAL                    50.000"),
        QStringLiteral("SALDO ACTUAL                     73.000"),
    };
    // Compares exactly as many lines as are expected, starting at the title.
    EXPECT_EQ(desde(informes.DocumentoCuadreCaja(), QStringLiteral("CUADRE DE CAJA"), int(esperado.size())), esperado);
}

TEST_P(InformesCierrePrueba, ElCuadreDeUnRangoTomaTrasladosEImpuestosDelRango)
{
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    // The open day is sold too, so the test can show its figures stay out of the range.
    vender();   // the open day's transfer (-5,000) and taxes are not the range's
    const QDate d1(2024, 3, 1), d2(2024, 3, 2);
    // Range transfers: -7.000 + 1.000 = -6.000.
    historia(d1, QStringLiteral("Traslado Efectivo"), QStringLiteral("ENTREGAR EFECTIVO"), -7000);
    historia(d2, QStringLiteral("Traslado Efectivo"), QStringLiteral("RECIBIR EFECTIVO"), 1000);
    // 11.900 with 1.900 of "IVA 19" gives a base of 10.000.
    historia(d2, QStringLiteral("Ventas"), QStringLiteral("ARROZ"), 11900, QStringLiteral("101"), QStringLiteral("Efectivo"), QStringLiteral("5"), 1900,
             QStringLiteral("IVA 19"));
    historia(d2, QStringLiteral("Caja Recibido"), QStringLiteral("Valor recibido ventas"), -11900, QStringLiteral("101"));
    // The two ends are written with '-' and '/', and both are read as dates.
    const QStringList lineas = desde(informes.DocumentoCuadreCajaFechas(QStringLiteral("2024-03-01"), QStringLiteral("2024/03/02")),
                                     QStringLiteral("CUADRE DE CAJA"));
    EXPECT_TRUE(lineas.contains(QStringLiteral("ventas Efectivo                  11.900")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Traslados                        -6.000")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Base IVA 19                      10.000")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("IVA 19                            1.900")));
    EXPECT_FALSE(lineas.join(u'\n').contains(QStringLiteral("IMPOCONSUMO")));
    // A range has no balances.
    EXPECT_FALSE(lineas.join(u'\n').contains(QStringLiteral("SALDO")));
}

TEST_P(InformesCierrePrueba, ElCuadreSeparaLoPagadoAProveedoresDeLoQueAbonaronTerceros)
{
    vender();
    // A prepaid top-up brought in, a supplier paid out.
    salida(QStringLiteral("Pago Proveedores"), QStringLiteral("Cuenta Por Cobrar"), QStringLiteral("Efectivo"), 10000);
    // Negative "Cuenta Por Pagar" money goes out to a supplier.
    salida(QStringLiteral("Pago Proveedores"), QStringLiteral("Cuenta Por Pagar"), QStringLiteral("Efectivo"), -15000);
    const QStringList lineas = desde(informes.DocumentoCuadreCaja(), QStringLiteral("CUADRE DE CAJA"));
    EXPECT_TRUE(lineas.contains(QStringLiteral("Proveedores Efectivo            -15.000"))) << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("Abonos Terceros Efectivo         10.000"))) << lineas.join(u'\n').toStdString();
    // Both still reach the cash: 50.000 + 36.000 - 8.000 - 5.000 + 10.000 - 15.000.
    EXPECT_TRUE(lineas.contains(QStringLiteral("SALDO ACTUAL                     68.000"))) << lineas.join(u'\n').toStdString();
}

TEST_P(InformesCierrePrueba, LaRelacionDeFacturasSumaCadaFacturaYListaTodosLosNumeros)
{
    // With the "FE" prefix every invoice prints as FE-number.
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo = QStringLiteral("FE"); });
    const QDate d1(2024, 3, 1), d3(2024, 3, 3);
    // Invoice 101 paid half in cash and half by card, 102 missing (annulled), 104 two days later.
    historia(d1, QStringLiteral("Ventas"), QStringLiteral("ARROZ"), 10000, QStringLiteral("101"));
    historia(d1, QStringLiteral("Ventas"), QStringLiteral("SOPA"), 5000, QStringLiteral("101"), QStringLiteral("Tarjeta"));
    // Table 1500 puts invoice 103 under Ventas Mostrador in the grouped list.
    historia(d1, QStringLiteral("Ventas"), QStringLiteral("JUGO"), 4000, QStringLiteral("103"), QStringLiteral("Efectivo"), QStringLiteral("1500"));
    // 2.500,5 prints as 2.500, and the grand total 15.000 + 4.000 + 2.500,5 prints as 21.500.
    historia(d3, QStringLiteral("Ventas"), QStringLiteral("ARROZ"), 2500.5, QStringLiteral("104"));
    historia(d1, QStringLiteral("Descuentos en Ventas"), QStringLiteral("Descuentos en Ventas"), 1000, QStringLiteral("101"));
    // A zero discount for 103 is left out of the DESCUENTOS block, which lists only 101.
    historia(d1, QStringLiteral("Descuentos en Ventas"), QStringLiteral("Descuentos en Ventas"), 0, QStringLiteral("103"));

    // The numbered list fills the gap at 102 with a zero line.
    const QStringList numerada = desde(informes.DocumentoRelacionFacturas(false, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-03")),
                                       QStringLiteral("RELACION DE FACTURAS"), 25);
    const QStringList esperada{
        QStringLiteral("         RELACION DE FACTURAS"),
        QStringLiteral("De la Fecha 2024/03/01 a la Fecha 2024/03/03"),
        QString(),
        QString(),
        QStringLiteral("==================================="),
        QStringLiteral("FACT. Nro                       TOTAL"),
        QStringLiteral("==================================="),
        QStringLiteral("FE-101                           15.000"),
        QStringLiteral("FE-102                                0"),
        QStringLiteral("FE-103                            4.000"),
        QStringLiteral("FE-104                            2.500"),
        QString(),
        QStringLiteral("==================================="),
        QStringLiteral("TOTAL                            21.500"),
        QStringLiteral("==================================="),
        QString(),
        QStringLiteral("DESCUENTOS"),
        QStringLiteral("==================================="),
        QStringLiteral("FACT. Nro                     DESCUENTO"),
        QStringLiteral("==================================="),
        QStringLiteral("FE-101                            1.000"),
        QString(),
        QStringLiteral("==================================="),
        QStringLiteral("TOTAL DESCUENTOS                  1.000"),
        QStringLiteral("==================================="),
    };
    EXPECT_EQ(numerada, esperada);

    // By kind of sale both rows of 101 print, and the grand total is the same.
    const QStringList agrupada = desde(informes.DocumentoRelacionFacturas(true, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-03")),
                                       QStringLiteral("FACT. Nro                       TOTAL"), 16);
    EXPECT_EQ(agrupada.mid(2),
              (QStringList{QStringLiteral("Ventas a la Mesa"), QStringLiteral("==================================="),
                           QStringLiteral("FE-101                           10.000"), QStringLiteral("FE-101                            5.000"),
                           QStringLiteral("FE-104                            2.500"), QString(), QStringLiteral("Total Ventas a la Mesa           17.500"),
                           QStringLiteral("==================================="), QStringLiteral("Ventas Mostrador"),
                           QStringLiteral("==================================="), QStringLiteral("FE-103                            4.000"),
                           QString(), QStringLiteral("Total Ventas Mostrador            4.000"), QString()}));
    // The grouped list still ends with the same 21.500 grand total.
    EXPECT_TRUE(desde(informes.DocumentoRelacionFacturas(true, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-03")), QStringLiteral("TOTAL                            21.500"))
                    .size() > 0);

    // One day: the single-date line.
    EXPECT_EQ(desde(informes.DocumentoRelacionFacturas(false, QStringLiteral("2024-03-01")), QStringLiteral("RELACION DE FACTURAS"), 2).value(1),
              QStringLiteral("Fecha consulta 2024/03/01"));
}

TEST_P(InformesCierrePrueba, LaRelacionDelDiaAbiertoLlegaHastaLaUltimaFacturaYMarcaCortesias)
{
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    vender();
    // Invoices 1 and 2 were paid; 3 and 4 were taken and annulled.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = 5, IdProducto = 1 WHERE NombreProducto = 'Registro de Control'"));
    // Invoice 2, table 1500's card sale, turns into a courtesy: it prints CORTESIA and drops out
    // of the totals.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Especie = 'Cortesia' WHERE IdFactura = 2 AND Concepto = 'Ventas'"));
    const QStringList lineas = desde(informes.DocumentoRelacionFacturas(false), QStringLiteral("FACT. Nro    BASE     V.IMP     TOTAL"), 10);
    // Invoice 1's 36.000 splits into a base of 33.334 and a tax of 2.666, and it alone makes the
    // TOTAL line.
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("FACT. Nro    BASE     V.IMP     TOTAL"), QStringLiteral("==================================="),
                                   QStringLiteral(" 1        33.334      2.666      36.000"), QStringLiteral(" 2            CORTESIA"),
                                   QStringLiteral(" 3             0           0          0"), QStringLiteral(" 4             0           0          0"),
                                   QString(), QStringLiteral("==================================="),
                                   QStringLiteral("TOTAL      33.334    2.666       36.000"), QStringLiteral("===================================")}));
}

TEST_P(InformesCierrePrueba, LasVentasPorLineaAgrupanPorCategoriaYElRangoTraeSuPropiaVentaBruta)
{
    // Groups the lines under each product's category, with a total after each group.
    FijarAjuste([&](Ajustes& a) { a.cierre.AgrupaVentasLinea = true; });
    vender();
    const QStringList esperado{
        QStringLiteral("DESCRIPCION              CANT     TOTAL"),
        QStringLiteral("==================================="),
        QStringLiteral("BEBIDAS"),
        QStringLiteral("==================================="),
        QStringLiteral("CERVEZA                    2     16.000"),
        QStringLiteral("==================================="),
        QStringLiteral("Total 16.000"),
        QStringLiteral("==================================="),
        QStringLiteral("COMIDAS"),
        QStringLiteral("==================================="),
        QStringLiteral("ENSALADA                   3     18.000"),
        QStringLiteral("HAMBURGUESA                1     20.000"),
        QStringLiteral("==================================="),
        QStringLiteral("Total                            38.000"),
        QString(),
        QString(),
        QStringLiteral("                    ==================="),
        QStringLiteral("          TOTAL VENTA BRUTA     54.000"),
        QStringLiteral("                    ==================="),
    };
    // BEBIDAS 16.000 + COMIDAS 38.000 = gross 54.000.
    EXPECT_EQ(desde(informes.DocumentoVentaDiaria(), QStringLiteral("DESCRIPCION              CANT     TOTAL"), int(esperado.size())), esperado);

    // A past range: its own lines and its own gross sales; a long name goes on below.
    const QDate d1(2024, 3, 1);
    // One range line for closed day 1 March: two orders of a long product name, 9.000, in COMIDAS.
    Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, CATEGORIA) VALUES "
                                  "('Ventas', 'PAPAS A LA FRANCESA CON QUESO', 2, 9000, ?, 'COMIDAS')"), {d1});
    // A matching closed-day sales row for the same product and amount.
    historia(d1, QStringLiteral("Ventas"), QStringLiteral("PAPAS A LA FRANCESA CON QUESO"), 9000, QStringLiteral("90"));
    const QStringList rango = desde(informes.DocumentoVentaDiaria(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02")),
                                    QStringLiteral("COMIDAS"), 12);
    // Only the range's row shows, and its gross is 9.000, not the open day's 54.000; the long name
    // wraps onto a second line.
    EXPECT_EQ(rango, (QStringList{QStringLiteral("COMIDAS"), QStringLiteral("==================================="),
                                  QStringLiteral("PAPAS A LA FRANCESA        2      9.000"), QStringLiteral("CON QUESO"),
                                  QStringLiteral("==================================="), QStringLiteral("Total                             9.000"),
                                  QString(), QString(), QStringLiteral("                    ==================="),
                                  QStringLiteral("           TOTAL VENTA BRUTA     9.000"), QStringLiteral("                    ==================="),
                                  QString()}));
}

TEST_P(InformesCierrePrueba, LasSalidasPorVentasYLasAnulacionesEnSusColumnas)
{
    vender();
    // Two deleted orders on the working day, the second with a fractional quantity and a name too
    // long for its column.
    Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (NombreProducto, Cantidad, Valor, Fecha, Hora, Concepto) VALUES "
                                  "('CERVEZA', 1, 8000, ?, '09:00:00', 'Comanda Borrada'), "
                                  "('HAMBURGUESAMONUMENTALDELACASA', 1.5, 30000, ?, '09:10:00', 'Comanda Borrada')"),
                   {FechaTrabajo(), FechaTrabajo()});
    // The sales-with-sides list gives quantities only, one line for each product sold.
    EXPECT_EQ(desde(informes.DocumentoVentaDiariaConAcompanamientos(), QStringLiteral("DESCRIPCION                      CANT"), 5),
              (QStringList{QStringLiteral("DESCRIPCION                      CANT"), QStringLiteral("==================================="),
                           QStringLiteral("CERVEZA                                2"), QStringLiteral("ENSALADA                               3"),
                           QStringLiteral("HAMBURGUESA                            1")}));
    // Annulments total 8.000 + 30.000 = 38.000; 1,5 prints with a decimal comma, and the long name
    // goes on the line after its figures.
    EXPECT_EQ(desde(informes.DocumentoAnulaciones(QStringLiteral("2024-03-09")), QStringLiteral("LISTA DE ANULACIONES"), 9),
              (QStringList{QStringLiteral("         LISTA DE ANULACIONES"), QStringLiteral("==================================="),
                           QStringLiteral("Fecha Consulta 2024/03/09"), QString(), QStringLiteral("CERVEZA                      1    8.000"),
                           QStringLiteral("                           1,5   30.000"), QStringLiteral("HAMBURGUESAMONUMENTALDELACASA"), QString(),
                           QStringLiteral("TOTAL                            38.000")}));
}

TEST_P(InformesCierrePrueba, ElCierreParcialSeparaTarjetaYCredito)
{
    vender();
    // A 3.000 card purchase and a 4.000 pending credit purchase, beside vender's 8.000 in cash.
    Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, "
                                  "Concepto) VALUES ('87', 'QUESO', 1, 3000, ?, '10:00:00', 'ANA', 'Tarjeta', 'Cancelado', '78', 'Compras y Gastos'), "
                                  "('87', 'CARNE', 1, 4000, ?, '10:00:00', 'ANA', 'Crédito', 'Pendiente', '79', 'Compras y Gastos')"),
                   {FechaTrabajo(), FechaTrabajo()});
    // Counted from midnight with 70.000 counted in the drawer; each kind of purchase gets its own
    // total line.
    const QStringList l = desde(informes.DocumentoCierreParcial(QStringLiteral("00:00:00"), Dinero::DePesos(70000)), QStringLiteral("Total Compras Efectivo         8.000,00"), 3);
    EXPECT_EQ(l, (QStringList{QStringLiteral("Total Compras Efectivo         8.000,00"), QStringLiteral("Total Compras Tarjeta          3.000,00"),
                              QStringLiteral("Total Compras Credito          4.000,00")}));
    const QStringList fin = desde(informes.DocumentoCierreParcial(QStringLiteral("00:00:00"), Dinero::DePesos(70000)), QStringLiteral("Saldo Actual                  73.000,00"), 3);
    // Difference = counted 70.000 - cash balance 73.000 = -3.000.
    EXPECT_EQ(fin.value(2), QStringLiteral("Diferencia                    -3.000,00"));
    // No count: neither the counted cash nor the difference.
    EXPECT_FALSE(informes.DocumentoCierreParcial(QStringLiteral("00:00:00"), Dinero()).Texto().contains(QStringLiteral("Diferencia")));
}

TEST_P(InformesCierrePrueba, ElComprobanteDeTrasladoEnvuelveElDetalle)
{
    // The detail is upper-cased, its runs of blanks become one, and its CRLF splits it into two
    // lines; 150070 cents print as 1.501.
    EXPECT_EQ(desde(informes.DocumentoTraslados(QStringLiteral("Entregar efectivo"), QStringLiteral("consignacion   banco\r\nsucursal norte"), Dinero::DeCentavos(150070)),
                    QStringLiteral("ENTREGAR EFECTIVO"), 14),
              (QStringList{QStringLiteral("ENTREGAR EFECTIVO"), QStringLiteral("==================================="), QStringLiteral("CONSIGNACION BANCO"),
                           QStringLiteral("SUCURSAL NORTE"), QString(), QStringLiteral("1.501"), QStringLiteral("==================================="),
                           QString(), QString(), QString(), QString(), QString(), QStringLiteral("==================================="),
                           QStringLiteral("Responsable:")}));
}

// Each report without a printer, with a printer that fails, and with a date that is no date.
TEST_P(InformesCierrePrueba, SinImpresoraOConFalloNadaQuedaAMediasYNadaSeLanza)
{
    // Each case gets the same day of sales, so every report has something to print.
    vender();
    const std::vector<std::pair<const char*, std::function<bool()>>> informesDelDia{
        {"cuadre", [&] { return informes.ImprimirCuadreCaja(); }},
        {"relacion", [&] { return informes.RelacionFacturas(false); }},
        {"ventas", [&] { return informes.VentaDiaria(); }},
        {"salidas", [&] { return informes.VentaDiariaConAcompanamientos(); }},
        {"comprobante", [&] { return informes.cierreDiario(); }},
        {"parcial", [&] { return informes.CierreParcial(QStringLiteral("00:00:00"), Dinero()); }},
        {"anulaciones", [&] { return informes.Anulaciones(FechaTrabajoTexto()); }},
        {"traslado", [&] { return informes.traslados(QStringLiteral("RECIBIR EFECTIVO"), QStringLiteral("base"), Dinero::DePesos(100)); }},
    };
    {
        // With no printer at all, each report returns false, nothing is printed and no message is
        // shown.
        ImpresorasPrueba ninguna(QStringList{});
        persona.mostrados.clear();   // what the sale's tickets said is not the reports' business
        for (const auto& [nombre, imprimir] : informesDelDia)
            EXPECT_FALSE(imprimir()) << nombre;
        EXPECT_TRUE(ninguna.Documentos().isEmpty());
        EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.mostrados.join(u'|').toStdString();
    }
    {
        ImpresorasPrueba impresoras;
        // With "Caja" failing, each report returns false, tells the person "No se imprimió ..."
        // and leaves only cancelled documents.
        ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"));
        for (const auto& [nombre, imprimir] : informesDelDia) {
            EXPECT_FALSE(imprimir()) << nombre;
            EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("No se imprimió "))) << nombre << persona.Ultimo().toStdString();
        }
        for (const DocumentoImpreso& d : impresoras.Documentos())
            EXPECT_TRUE(d.cancelado);
        // Failure is cleared again, so later tests print normally.
        ImpresoraMemoria::MarcarFallida(QStringLiteral("Caja"), false);
    }
    {
        ImpresorasPrueba impresoras;
        // An impossible day, a word and month 13: each report refuses with "Fecha no válida" and
        // prints nothing.
        for (const QString& fecha : {QStringLiteral("31/02/2024"), QStringLiteral("ayer"), QStringLiteral("2024-13-01")}) {
            EXPECT_FALSE(informes.RelacionFacturas(false, fecha)) << fecha.toStdString();
            EXPECT_EQ(persona.Ultimo(), QStringLiteral("Fecha no válida"));
            EXPECT_FALSE(informes.ImprimirCuadreCajaFechas(fecha, fecha));
            EXPECT_FALSE(informes.VentaDiaria(fecha, fecha));
            EXPECT_FALSE(informes.cierreDiario(fecha));
        }
        EXPECT_TRUE(impresoras.Documentos().isEmpty());
    }
}

TEST_P(InformesCierrePrueba, LosTextosDeCifrasSeLeenComoNumeros)
{
    const struct {
        QVariant valor;
        double numero;
    } casos[] = {
        {QVariant(QStringLiteral("1.234.567")), 1234567}, {QVariant(QStringLiteral("")), 0}, {QVariant(), 0},
        {QVariant(QStringLiteral("$1.234,50")), 1234.5}, {QVariant(QStringLiteral("-$4.000,00")), -4000}, {QVariant(2500.5), 2500.5},
    };
    // Dots are thousands and a comma is decimals, "$" and a leading "-" are read, empty or null is
    // 0, and a number passes through unchanged.
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(MarcoInforme::Valor(c.valor), c.numero) << c.valor.toString().toStdString();
}

// The daily close prints, each under its setting, its four reports before its transaction and
// the voucher then the annulments after it, each in its own face on the invoice printer.
TEST_P(InformesCierrePrueba, ElCierreImprimeSusInformesEnOrden)
{
    vender();
    Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (NombreProducto, Cantidad, Valor, Fecha, Hora, Concepto) "
                                  "VALUES ('CERVEZA', 1, 8000, ?, '09:00:00', 'Comanda Borrada')"), {FechaTrabajo()});
    // Runs the close as a cashier's terminal.
    ModoTerminal = QStringLiteral("CAJERO");
    InstalarFinPrograma([] {});
    // All six close papers are switched on.
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimeCuadreCaja = a.cierre.ImprimirRelacionFacturas = a.cierre.ImprimirVentasLinea = a.cierre.ImprimirConsolidadoCierre = a.cierre.ImprimirAnulacionesCierre = true; });
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirVentaAcompanamientos = true; });
    // Grants the current user the "Consultar Saldo Caja" function, as the close expects.
    clsUsuario u = UsuarioActual();
    ColeccionOrdenada<clsFuncion> funciones;
    clsFuncion f;
    f.Habilitado = true;
    funciones.Add(QStringLiteral("Consultar Saldo Caja"), f);
    auto acceso = QSharedPointer<clsAccesoUsuario>::create();
    acceso->setFunciones(funciones);
    u.setAcceso(acceso);
    setUsuarioActual(u);
    // Registers the cash reports that the close prints and that the sales screens reach later.
    RegistrarInformesCaja();

    ImpresorasPrueba impresoras;
    ASSERT_TRUE(CierreDiario(false).Ejecutar()) << persona.Ultimo().toStdString();
    // Switches the settings and the hook back right after the close, before any assertion can end
    // the test early.
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimeCuadreCaja = a.cierre.ImprimirRelacionFacturas = a.cierre.ImprimirVentasLinea = a.cierre.ImprimirConsolidadoCierre = a.cierre.ImprimirAnulacionesCierre = false; });
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirVentaAcompanamientos = false; });
    InstalarFinPrograma(nullptr);

    const QList<DocumentoImpreso> docs = impresoras.De(QStringLiteral("Caja"));
    const QStringList titulos{QStringLiteral("CUADRE DE CAJA"), QStringLiteral("RELACION DE FACTURAS"), QStringLiteral("VENTAS POR LINEA"),
                              QStringLiteral("SALIDAS POR VENTAS"), QStringLiteral("COMPROBANTE DE INFORME DIARIO CAJA 001"),
                              QStringLiteral("LISTA DE ANULACIONES")};
    // Exactly six documents, checked one by one in the order of titulos.
    ASSERT_EQ(docs.size(), titulos.size());
    for (int i = 0; i < docs.size(); ++i) {
        EXPECT_TRUE(docs[i].Texto().contains(titulos[i])) << titulos[i].toStdString();
        EXPECT_FALSE(docs[i].cancelado);
        // Each paper's first text uses the account font.
        EXPECT_EQ(docs[i].textos.value(0).fuente, kFuenteCuenta) << titulos[i].toStdString();
    }
    // The reports before the close read the open day; the voucher reads the closed one.
    EXPECT_TRUE(docs[0].Texto().contains(QStringLiteral("SALDO ACTUAL                     73.000")));
    // The voucher's cash at close is the same 73.000 the balance printed before the close.
    const QString comprobante = docs[4].Texto();
    EXPECT_TRUE(comprobante.contains(QStringLiteral("22:15:00             Fecha 2024/03/09")));
    // Each piece is wrapped in newlines so it must be a whole line of the voucher.
    for (const QString& l : {QStringLiteral("ANULACION"), QStringLiteral("CERVEZA                    1      8.000"),
                             QStringLiteral("TOTAL Anulacion                   8.000"), QStringLiteral("EFECTIVO"),
                             QStringLiteral("Saldo al Cierre            1     73.000")})
        EXPECT_TRUE(comprobante.contains(u'\n' + l + u'\n')) << l.toStdString() << "\n" << comprobante.toStdString();
    EXPECT_TRUE(docs[5].Texto().contains(QStringLiteral("CERVEZA                      1    8.000")));

    // The plain variant of the voucher: no headings, no totals, amounts without sign.
    const QStringList plano = desde(informes.DocumentoCierreDiario3(QStringLiteral("2024-03-09")), QStringLiteral("22:15:00             Fecha 2024/03/09"));
    EXPECT_TRUE(plano.contains(QStringLiteral("CERVEZA                        1  8.000")));
    EXPECT_TRUE(plano.contains(QStringLiteral(" Egresos Efectivo                13.000"))) << plano.join(u'\n').toStdString();
    EXPECT_FALSE(plano.join(u'\n').contains(QStringLiteral("TOTAL")));
    EXPECT_FALSE(plano.contains(QStringLiteral("ANULACION")));

    // The sales screens reach the same printouts for a range of closed days.
    ImpresoraMemoria::Limpiar();
    // The sales-screen hook must be set, as it is after RegistrarInformesCaja, before it is
    // called.
    ASSERT_TRUE(ImpresionVentas().CierreDiario);
    ImpresionVentas().CierreDiario(QDate(2024, 3, 9), QDate(2024, 3, 9));
    ImpresionVentas().VentaDiaria(QDate(2024, 3, 9), QDate(2024, 3, 9));
    const QList<DocumentoImpreso> rango = impresoras.De(QStringLiteral("Caja"));
    ASSERT_EQ(rango.size(), 2);
    // The second paper is sales by line, with the same gross of 54.000.
    EXPECT_TRUE(rango[1].Texto().contains(QStringLiteral("TOTAL VENTA BRUTA     54.000")));
}

// The plain list lays each row out by its kind: received amounts only above 0, rules around the
// two totals, the consumption and courtesy suffixes, stock rows, and after the first sales or
// discount row the name with its amount alone.
TEST(CierreDiarioPlano, CadaFilaSegunSuClase)
{
    using F = InformesCierre::FilaCierre;
    // Each row gives its name, its kind, its quantity and its amount.
    const QVector<F> filas{
        {QStringLiteral("Efectivo"), QStringLiteral("Valor recibido ventas"), 3, Dinero::DePesos(36000)},
        {QStringLiteral("Tarjeta Visa"), QStringLiteral("VALOR RECIBIDO propinas"), 1, Dinero::DePesos(0)},
        {QStringLiteral("Total Ventas"), QStringLiteral("Venta Diaria"), 0, Dinero::DePesos(54000)},
        {QStringLiteral("Compras y Gastos"), QStringLiteral("Compras y Gastos Diaria"), 1, Dinero::DePesos(-8000)},
        {QStringLiteral("ALMUERZO EJECUTIVO ESPECIAL"), QStringLiteral("CONSUMO ADIMINISTRATIVO"), -2, Dinero::DePesos(30000)},
        {QStringLiteral("SOPA"), QStringLiteral("CONSUMO EMPLEADOS"), 1, Dinero::DePesos(5000)},
        {QStringLiteral("POSTRE"), QStringLiteral("CORTESIA"), -1, Dinero::DePesos(4000)},
        {QStringLiteral("HARINA"), QStringLiteral("Inventario Insumos"), 5, Dinero::DePesos(0)},
        {QStringLiteral("Valor recibido domicilio"), QStringLiteral("Inventario Insumos"), 1, Dinero::DePesos(3000)},
        {QStringLiteral("SALSA"), QStringLiteral("Preparacion de salsas"), 1, Dinero::DePesos(1000)},
        {QStringLiteral("Valor recibido ventas"), QStringLiteral("Ventas"), 1, Dinero::DePesos(1000)},
        {QStringLiteral("CERVEZA"), QStringLiteral("Ventas"), 1, Dinero::DePesos(8000)},
        {QStringLiteral("HAMBURGUESA DOBLE CON QUESO"), QStringLiteral("Ventas"), -2, Dinero::DePesos(-24000)},
        {QStringLiteral("Efectivo"), QStringLiteral("Ventas Efectivo"), 1, Dinero::DePesos(36000)},
        {QStringLiteral(" Comensales Hoy"), QStringLiteral("Ocupacion"), 7, Dinero::DePesos(0)},
        {QStringLiteral("Descuentos en Ventas"), QStringLiteral("Descuentos"), 1, Dinero::DePesos(-2000)},
        {QStringLiteral("CERVEZA"), QStringLiteral("Ventas"), 1, Dinero::DePesos(8000)},
    };
    // The rule is 35 signs wide, the width of every rule in these papers.
    const QString regla(35, u'=');
    const QStringList esperado{
        QStringLiteral("ventas Efectivo                  36.000"),
        regla,
        QStringLiteral("Total Ventas                     54.000"),
        regla,
        regla,
        QStringLiteral("Compras y Gastos                  8.000"),
        regla,
        QStringLiteral("ALMUERZO EJECUTI             2 C. Admin"),
        QStringLiteral("VO ESPECIAL"),
        QStringLiteral("SOPA                         1 C. Empleados"),
        QStringLiteral("POSTRE                     -1 Cortesia"),
        QStringLiteral("HARINA                       5  Insumos"),
        QStringLiteral("CERVEZA                        1  8.000"),
        QStringLiteral("HAMBURGUESA DOBLE              2 24.000"),
        QStringLiteral("CON QUESO"),
        QStringLiteral("Efectivo                         36.000"),
        QStringLiteral(" Comensales Hoy                       7"),
        QStringLiteral("Descuentos en Ventas             -2.000"),
        regla,
        QStringLiteral("CERVEZA                           8.000"),
    };
    DocumentoPos d;
    // Lays the rows out into the document, with no title.
    InformesCierre::FilasCierreDiario3(d, filas);
    QStringList lineas;
    for (QString l : d.Lineas()) {
        // Trailing blanks are removed, as desde does.
        while (l.endsWith(u' '))
            l.chop(1);
        lineas << l;
    }
    // A 0 received tip prints nothing, and the names kept for consumption rows are cut at 16
    // characters, then continue below.
    EXPECT_EQ(lineas, esperado);
}

// Every report through the PDF back end, rendered for a person to look at.
TEST_P(InformesCierrePrueba, CadaInformeEnPapel)
{
    // Images are made only for SQLite, since the other engines would render the same papers again.
    if (GetParam() != Motor::SQLite)
        GTEST_SKIP() << "una vez basta";
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    // Grouped sales by line, so the rendered paper shows categories.
    FijarAjuste([&](Ajustes& a) { a.cierre.AgrupaVentasLinea = true; });
    vender();
    const std::vector<std::pair<QString, DocumentoPos>> documentos{
        {QStringLiteral("cuadre_caja"), informes.DocumentoCuadreCaja()},
        {QStringLiteral("relacion_facturas"), informes.DocumentoRelacionFacturas(true)},
        {QStringLiteral("ventas_linea"), informes.DocumentoVentaDiaria()},
        {QStringLiteral("salidas_ventas"), informes.DocumentoVentaDiariaConAcompanamientos()},
        {QStringLiteral("cierre_parcial"), informes.DocumentoCierreParcial(QStringLiteral("00:00:00"), Dinero::DePesos(70000))},
        {QStringLiteral("anulaciones"), informes.DocumentoAnulaciones(FechaTrabajoTexto())},
        {QStringLiteral("traslado"), informes.DocumentoTraslados(QStringLiteral("ENTREGAR EFECTIVO"), QStringLiteral("Consignacion banco"), Dinero::DePesos(50000))},
    };
    // One PDF image per report, under the name given with it.
    for (const auto& [nombre, d] : documentos)
        capturar(d, nombre);
}

} // namespace

// Makes a copy of every parameterized test in InformesCierrePrueba for each database engine, which
// GetParam returns.
INSTANCIAR_MOTORES(InformesCierrePrueba);
