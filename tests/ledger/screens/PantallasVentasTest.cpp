// The sales screens over a small ledger: statistics with their chart, the sales summary, the
// live sales of the open day and the export list.
#include "AjustesPrueba.h"
#include "Capturas.h"
#include "ledger/FixtureLibro.h"
#include "ledger/ImpresionVentas.h"
#include "ledger/screens/DialogVentas.h"
#include "ledger/screens/FrmEVentas.h"
#include "ledger/screens/FrmRVentas.h"
#include "ledger/screens/frmExportacionVentas.h"
#include "shell/Utilidades.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/Tactil.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for the sales screens, built on PruebaLibro; its tests are TEST_P bodies instantiated by
// INSTANCIAR_MOTORES at the end of the file.
class PantallasVentas : public PruebaLibro {
protected:
    void SetUp() override
    {
        PruebaLibro::SetUp();
        // Set before any screen is built, so every amount compared below, such as 837.000, is
        // formatted under this setting.
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    }
    // Adds one ledger row dated day d of 2024, in March unless mes says otherwise, with quantity 1
    // and code "1" by default; concept and name are read as UTF-8, the code as Latin-1.
    void dia(int d, const char* concepto, const char* nombre, double valor, double cantidad = 1, const char* codigo = "1", int mes = 3)
    {
        rvent({.concepto = QString::fromUtf8(concepto), .nombre = QString::fromUtf8(nombre), .cantidad = cantidad, .valor = valor,
               .fecha = QDate(2024, mes, d), .codigo = QString::fromLatin1(codigo)});
    }
    // A month of a small restaurant: sales, payments, tips, diners, products and purchases.
    void mesDeVentas()
    {
        // Pairs of product name and code: the codes starting 131 are the two dishes that the
        // product view later selects by prefix, and the 121 codes are the drinks.
        const char* platos[][2] = {{"AJIACO", "1311001"}, {"BANDEJA PAISA", "1311002"}, {"LIMONADA", "1211001"}, {"CERVEZA", "1211002"}};
        // Nine days of March, which gives the statistics grid exactly nine day rows.
        for (int d = 1; d <= 9; ++d) {
            // Day 1 gives 800000 + 37000 = 837000, the "837.000" expected in the first data row.
            const double base = 800000 + d * 37000;
            dia(d, "Venta Diaria", "Total Ventas", base);
            // The three payment shares 0.55 + 0.35 + 0.10 add up to the whole base, stored
            // negative as money received.
            dia(d, "Valor recibido ventas", "Efectivo", -base * 0.55);
            dia(d, "Valor recibido ventas", "Tarjeta Visa", -base * 0.35);
            dia(d, "Valor recibido ventas", "Nequi", -base * 0.10);
            // Tips are skipped on days 3, 6 and 9, so row 3 of the grid has an empty Propinas
            // cell.
            if (d % 3 != 0)
                dia(d, "Valor recibido propinas", "Efectivo", -base * 0.08);
            // Diners are 40 + 3d: 43 on day 1 and 67 on day 9, summing to 495 over nine days, so
            // the OCUPACION average is 495 / 9 = 55.
            dia(d, "Ocupacion", "Comensales Hoy", 0, 40 + d * 3);
            // A discount only on days 4 and 8.
            if (d % 4 == 0)
                dia(d, "Descuentos en Ventas Diario", "Descuentos en Ventas", 15000);
            // Each product sells 3 + p units for 30000 + 9000p + 1000d.
            for (int p = 0; p < 4; ++p)
                dia(d, "Ventas", platos[p][0], 30000 + p * 9000 + d * 1000, 3 + p, platos[p][1]);
            // The purchase row that the purchases view later lists first.
            dia(d, "Compras y Gastos", "CARNE DE RES", 120000 + d * 5000, 8, "1511001");
        }
        // The only February rows, on day 12, so February shows a single day row.
        dia(12, "Venta Diaria", "Total Ventas", 650000, 1, "1", 2);
        dia(12, "Valor recibido ventas", "Efectivo", -650000, 1, "1", 2);
    }
};

TEST_P(PantallasVentas, StatisticsByPaymentMeansProductsAndTheirChart)
{
    mesDeVentas();
    PersonaGuionada persona;
    FrmEVentas w;
    // Before Activar the window only carries the waiting title.
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" ...Espere un Momento"));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    // Maximized state would override resize; it is cleared so the screenshots have a fixed size.
    w.setWindowState(Qt::WindowNoState);   // the size of the screenshots
    w.resize(1366, 768);
    w.show();
    w.Activar();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Estadisticas Ventas"));
    // Options are zero based, so index 2 is March, the month of the data; MesSeleccionado reports
    // it as 3 below.
    EXPECT_TRUE(w.OptMes[2]->isChecked());
    EXPECT_EQ(w.txtYear->text(), QStringLiteral("2024"));
    EXPECT_EQ(w.lblTituloPrincipal->text(), QStringLiteral("Comportamiento Ventas Por Medio de Pago"));
    FlexGridReport* g = w.FlexDatos;
    // Header, nine days, then the Total and Promedio rows.
    ASSERT_EQ(g->rows(), 1 + 9 + 2);
    EXPECT_EQ(g->TextMatrix(0, QStringLiteral("Total Venta Bruta")), QStringLiteral("Total Venta Bruta"));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("01"));
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("Total Venta Bruta")), QStringLiteral("837.000"));
    EXPECT_EQ(g->TextMatrix(3, QStringLiteral("Propinas")), QString());   // no tips that day
    EXPECT_EQ(g->TextMatrix(10, 0), QStringLiteral("Total"));
    EXPECT_EQ(g->TextMatrix(11, 0), QStringLiteral("Promedio"));
    EXPECT_EQ(g->TextMatrix(11, QStringLiteral("OCUPACION")), QStringLiteral("55"));
    // Every column of the grid and its workbook has a name.
    for (int c = 0; c < g->Cols(); ++c)
        EXPECT_NE(g->TextMatrix(0, c), QStringLiteral("XX"));
    // The chart option buttons must match the list the table reports, one button per entry.
    const QStringList botones = w.Tabla().BotonesGrafica();
    ASSERT_EQ(w.MBtnOpcionesGrafica->NumeroElementos(), botones.size());
    EXPECT_EQ(w.MBtnOpcionesGrafica->Caption(0), QStringLiteral("Total Venta Bruta"));
    EXPECT_FALSE(botones.contains(QStringLiteral("XX")));
    EXPECT_EQ(w.Chart->chart()->title(), QStringLiteral("Comportamiento Total Venta Bruta"));
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("estadisticas_medios_pago"));
    const QSize antes = w.size();
    w.resize(1024, 768);
    // Lets the layout apply the new size before the width is read.
    QCoreApplication::processEvents();
    // The twelve months fit a 1024 screen: nothing holds the window wider.
    EXPECT_EQ(w.width(), 1024);
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("estadisticas_medios_pago-1024"));
    w.resize(antes);

    // indexOf returns a qsizetype, cast to match the Click signal's index.
    int boton = int(botones.indexOf(QStringLiteral("OCUPACION")));
    // Emitting Click with the button index switches the chart to that column.
    emit w.MBtnOpcionesGrafica->Click(boton);
    EXPECT_EQ(w.Chart->chart()->title(), QStringLiteral("Comportamiento OCUPACION"));
    GuardarCaptura(w.Chart, QStringLiteral("ledger"), QStringLiteral("grafica_ocupacion"));

    // Another month, then back to the working month with its option.
    w.OptMes[1]->click();
    EXPECT_EQ(w.MesSeleccionado, 2);
    EXPECT_EQ(w.FlexDatos->rows(), 1 + 1 + 2);
    // The payment means view returns to the working month, March, and its nine days.
    w.cmdMediosPago->click();
    EXPECT_TRUE(w.OptMes[2]->isChecked());
    EXPECT_EQ(w.FlexDatos->rows(), 1 + 9 + 2);
    EXPECT_FALSE(w.cmdGastos->isEnabled());

    // An empty year is refused: the table stays.
    w.txtYear->clear();
    w.OptMes[0]->click();
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("año"))) << persona.Ultimo().toStdString();
    EXPECT_EQ(w.MesSeleccionado, 3);
    EXPECT_TRUE(w.OptMes[2]->isChecked());
    // The year is restored so the later views query 2024.
    w.txtYear->setText(QStringLiteral("2024"));

    // The product view: first the groups, then the table of those ticked.
    w.cmdVentasProducto->click();
    EXPECT_TRUE(w.FrameFiltro->isVisible());
    EXPECT_EQ(w.lblTituloPrincipal->text(), QStringLiteral("Ventas de Productos Mes a Mes"));
    ASSERT_GE(w.Filtro.size(), 2);
    EXPECT_EQ(w.CmdTodos->text(), QStringLiteral("Lista Completa"));
    QCheckBox* platos = nullptr;
    for (QCheckBox* c : w.Filtro)
        if (c->text().startsWith(QLatin1String("131")))
            platos = c;
    ASSERT_NE(platos, nullptr);
    platos->setChecked(true);
    // With a group ticked the button's caption turns from listing everything to generating the
    // selection.
    EXPECT_EQ(w.CmdTodos->text(), QStringLiteral("Generar"));
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("estadisticas_grupos"));
    w.CmdTodos->click();
    EXPECT_FALSE(w.FrameFiltro->isVisible());
    // Header, the two dishes, and two closing rows.
    ASSERT_EQ(w.FlexDatos->rows(), 1 + 2 + 2);   // only the dishes
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("estadisticas_productos"));
    EXPECT_EQ(w.FlexDatos->TextMatrix(1, 0), QStringLiteral("AJIACO"));
    EXPECT_EQ(w.FlexDatos->TextMatrix(0, 1), QStringLiteral("Total Ventas"));
    EXPECT_FALSE(w.MBtnOpcionesGrafica->isVisible());
    EXPECT_EQ(w.Chart->chart()->title(), QStringLiteral("Comportamiento Total Ventas"));
    QString titulo;
    // An export request with an empty title makes the grid take the view's title as its file name.
    emit w.FlexDatos->SolicitudExportar(titulo);
    EXPECT_EQ(w.FlexDatos->NombreArchivo, QStringLiteral("Ventas de Productos Mes a Mes"));
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("estadisticas_productos"));

    // The purchases with no group ticked: every group.
    w.cmdCompras->click();
    for (QCheckBox* c : w.Filtro)
        c->setChecked(false);
    EXPECT_EQ(w.CmdTodos->text(), QStringLiteral("Lista Completa"));
    w.CmdTodos->click();
    EXPECT_EQ(w.FlexDatos->TextMatrix(1, 0), QStringLiteral("CARNE DE RES"));
    EXPECT_EQ(w.lblTituloPrincipal->text(), QStringLiteral("Comportamiento Compras Mes a Mes"));
    // Another activation keeps the view's title and table.
    w.Activar();
    EXPECT_EQ(w.lblTituloPrincipal->text(), QStringLiteral("Comportamiento Compras Mes a Mes"));
    EXPECT_EQ(w.FlexDatos->TextMatrix(1, 0), QStringLiteral("CARNE DE RES"));
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("estadisticas_compras"));
}

TEST_P(PantallasVentas, TheSalesSummaryOfARange)
{
    // Like dia, but fixed to March 2024 and with the code as a QVariant.
    const auto r = [&](const char* concepto, const char* nombre, double cant, double valor, int d, const QVariant& codigo = QStringLiteral("1")) {
        rvent({.concepto = QString::fromUtf8(concepto), .nombre = QString::fromUtf8(nombre), .cantidad = cant, .valor = valor,
               .fecha = QDate(2024, 3, d), .codigo = codigo});
    };
    r("Anulacion", "AJIACO", -1, 28000, 8);
    r("Cortesia - Ventas", "LIMONADA", 2, 0, 8);
    r("Descuentos en Ventas", "Efectivo", 1, 15000, 8);
    r("Impuestos Recibidos", "IVA 8%", 40, 64000, 8);
    r("Efectivo", "Ingresos Efectivo", 1, 512000, 8);
    r("Efectivo", "Egresos Efectivo", 1, -120000, 8);
    r("Ocupacion", "Comensales Hoy", 62, 0, 8);
    r("Efectivo", "Saldo Inicial", 1, 200000, 8);
    r("Efectivo", "Nuevo Saldo", 1, 592000, 8);
    // The only row of day 7; the range of 8 March leaves it out of the summary.
    r("Efectivo", "Saldo Inicial", 1, 592000, 7);

    FrmRVentas w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Resumen de Ventas"));
    // Both pickers start on 8 March, the latest date of these rows.
    EXPECT_EQ(w.DTPickerFecha->date(), QDate(2024, 3, 8));
    EXPECT_EQ(w.DTPicker1->date(), QDate(2024, 3, 8));
    w.Consultar();
    FlexGridReport* g = w.fgrResumenCaja;
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Nombre producto"));
    QStringList filas;
    for (int f = 1; f < g->rows(); ++f)
        filas << g->TextMatrix(f, 0) + '|' + g->TextMatrix(f, 1) + '|' + g->TextMatrix(f, 2);
    // Each of the three columns gets a separator of 57 '=' signs between blocks.
    const QString s(57, QLatin1Char('='));
    const QString sep = s + '|' + s + '|' + s;
    // Each concept is an uppercase heading, its rows, a separator and a total; "Cortesia - Ventas"
    // reads " VENTAS" with no value for its two units; the EFECTIVO block also lists the diners,
    // shows Nuevo Saldo as Saldo al Cierre and has no total.
    EXPECT_EQ(filas, (QStringList{"ANULACION||", "AJIACO|1|28.000", sep, "Total Anulacion||28.000", sep, " VENTAS||", "LIMONADA|2|", sep,
                                  "Total  Ventas||0", sep, "DESCUENTOS EN VENTAS||", "Efectivo|1|15.000", sep, "Total Descuentos en Ventas||15.000",
                                  sep, "IMPUESTOS RECIBIDOS||", "IVA 8%|40|64.000", sep,
                                  "Total Impuestos Recibidos||64.000", sep, "EFECTIVO||", "Comensales Hoy|62|", "Egresos Efectivo|1|-120.000",
                                  "Ingresos Efectivo|1|512.000", "Saldo Inicial|1|200.000", "Saldo al Cierre|1|592.000"}));
    w.resize(620, 760);
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("resumen_ventas"));

    QString titulo;
    emit g->SolicitudExportar(titulo);
    EXPECT_EQ(g->NombreArchivo, QStringLiteral("Resumen de caja de 08/03/2024 a 08/03/2024"));

    // The printouts and the "PDF" report follow the pickers, not the grid.
    QVector<QPair<QDate, QDate>> comprobantes;
    ServiciosImpresionVentas& servicios = ImpresionVentas();
    const ServiciosImpresionVentas antes = servicios;
    // Each daily closing print is recorded with its date range instead of printed.
    servicios.CierreDiario = [&](const QDate& d, const QDate& h) { comprobantes << qMakePair(d, h); };
    // The other closing prints are switched off through these settings.
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimeCuadreCaja = a.cierre.ImprimirRelacionFacturas = a.cierre.ImprimirVentasLinea = false; });
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirVentaAcompanamientos = false; });
    w.DTPicker1->setDate(QDate(2024, 3, 9));
    // Changing only the end date does not query again, so the grid keeps its rows.
    EXPECT_EQ(g->rows(), int(filas.size()) + 1);   // the end date alone changes nothing shown
    emit g->SolicitudImprimir();
    w.ButtonImprimir->cmdGeneral->click();
    // One closing from the grid's print request and one from the print button; the second must
    // carry the pickers' 8 to 9 March range.
    ASSERT_EQ(comprobantes.size(), 2);
    EXPECT_EQ(comprobantes[1], qMakePair(QDate(2024, 3, 8), QDate(2024, 3, 9)));
    QVector<QPair<QDate, QDate>> informes;
    servicios.ReporteHtml = [&](const QDate& d, const QDate& h) { informes << qMakePair(d, h); };
    w.Pdf();
    EXPECT_EQ(informes, (QVector<QPair<QDate, QDate>>{qMakePair(QDate(2024, 3, 8), QDate(2024, 3, 9))}));
    // Restores the print services for the rest of the run.
    servicios = antes;

    // A new start date empties the grid; a range without closed days gives the titles only.
    w.DTPickerFecha->setDate(QDate(2024, 2, 1));
    EXPECT_LE(g->rows(), 1);
    w.DTPicker1->setDate(QDate(2024, 2, 2));
    // February has no closed days, so only the header row remains.
    w.Consultar();
    EXPECT_EQ(g->rows(), 1);
}

TEST_P(PantallasVentas, TheOpenDaysSalesAsTheyStand)
{
    producto(QStringLiteral("101"), QStringLiteral("AJIACO"), QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    producto(QStringLiteral("102"), QStringLiteral("LIMONADA"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    // Makes the card payment mean read "Tarjeta Visa" and visible, so the card payments below are
    // grouped under it.
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Tarjeta Visa', visible = 1 WHERE Nombre = 'Medios de Pago Tarjeta' AND Vr = '1'"));
    // Two orders on tables 5 and 6: 56000 + 21000 = 77000, the sales total checked in
    // msgProductos.
    comanda({.mesa = QStringLiteral("5"), .factura = 1, .codigo = QStringLiteral("101"), .nombre = QStringLiteral("AJIACO"), .cantidad = 2,
             .valor = 56000});
    comanda({.mesa = QStringLiteral("6"), .factura = 2, .codigo = QStringLiteral("102"), .nombre = QStringLiteral("LIMONADA"), .cantidad = 3,
             .valor = 21000});
    // Adds a payment row on table 5, then sets Ok on the newest order row, the one just added.
    const auto pago = [&](int factura, const char* nombre, const char* especie, const char* medio, const char* ok, double valor) {
        comanda({.mesa = QStringLiteral("5"), .factura = factura, .nombre = QString::fromLatin1(nombre), .valor = valor,
                 .concepto = QStringLiteral("Caja Recibido"), .especie = QString::fromLatin1(especie), .detalle = QString::fromLatin1(medio),
                 .mesero = QStringLiteral("ANA CAJERA")});
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Ok = ? WHERE IDCOMANDA = (SELECT MAX(IDCOMANDA) FROM COMANDAS)"), {QString::fromLatin1(ok)});
    };
    // Card rows get Ok "1", cash rows "0".
    pago(1, "Valor recibido ventas", "Tarjeta", "Tarjeta Visa", "1", -30000);
    pago(1, "Valor recibido ventas", "Efectivo", "Efectivo", "0", -26000);
    pago(1, "Valor recibido propinas", "Tarjeta", "Tarjeta Visa", "1", -5600);
    pago(2, "Valor recibido ventas", "Efectivo", "Efectivo", "0", -21000);

    DialogVentas d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Estado Ventas"));
    ASSERT_EQ(d.MSFlexGrid1->Rows(), 2);
    // Card money is the 30000 sale plus the 5600 tip, 35600.
    EXPECT_EQ(d.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("35.600"));
    GrillaFlex* m = d.FlexMediosdePago;
    // Header, two cash payments (26000 and 21000) and their total, two card payments and their
    // total.
    ASSERT_EQ(m->Rows(), 1 + 2 + 1 + 2 + 1);
    EXPECT_EQ(m->TextMatrix(3, 0), QStringLiteral("Total"));
    EXPECT_EQ(m->TextMatrix(3, 3), QStringLiteral("Efectivo"));
    EXPECT_EQ(m->TextMatrix(6, 1), FormatoMoneda(35600));
    // isRowHidden counts from the first row under the header, so index i is grid row i + 1.
    EXPECT_TRUE(m->isRowHidden(0));   // grid row 1: the payments lie hidden above their total
    d.resize(1000, 700);
    GuardarCaptura(&d, QStringLiteral("ledger"), QStringLiteral("ventas_del_dia"));
    // Toggling total row 6 shows its two card payments, grid rows 4 and 5, and leaves the cash
    // payments hidden.
    d.AlternarGrupo(6);
    EXPECT_FALSE(m->isRowHidden(3));
    EXPECT_FALSE(m->isRowHidden(4));
    EXPECT_TRUE(m->isRowHidden(0));
    GuardarCaptura(&d, QStringLiteral("ledger"), QStringLiteral("ventas_del_dia_grupo"));
    d.AlternarGrupo(6);
    EXPECT_TRUE(m->isRowHidden(3));
    // Toggling a row that is not a total changes nothing.
    d.AlternarGrupo(1);   // a payment row: nothing
    EXPECT_TRUE(m->isRowHidden(0));
    ASSERT_EQ(d.msgProductos->Rows(), 4);
    EXPECT_EQ(d.msgProductos->TextMatrix(3, 1), QStringLiteral("Total Ventas"));
    EXPECT_EQ(d.msgProductos->TextMatrix(3, 2), QStringLiteral("$77.000,00"));

    // "VENTAS POR LINEA" of the open day.
    ServiciosImpresionVentas& servicios = ImpresionVentas();
    const ServiciosImpresionVentas antes = servicios;
    QVector<QPair<QDate, QDate>> lineas;
    servicios.VentaDiaria = [&](const QDate& desde, const QDate& hasta) { lineas << qMakePair(desde, hasta); };
    // Printing from this dialog asks for the daily sales with two null dates, the open day rather
    // than a range.
    d.Imprimir();
    servicios = antes;
    EXPECT_EQ(lineas, (QVector<QPair<QDate, QDate>>{qMakePair(QDate(), QDate())}));
}

TEST_P(PantallasVentas, TheExportListOfARange)
{
    // Customer 42, named on the first invoice's lines.
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Direccion, Telefono1) VALUES (42, '900123', 'CLIENTE UNO', 'CALLE 10', '3001234567')"));
    // Six sale lines on invoices 100, 101 and 102, two each; even lines are AJIACO at 28000, odd
    // LIMONADA at 7000, with quantities -1, -2, -3, -1, -2, -3.
    for (int i = 0; i < 6; ++i) {
        const QString f = QString::number(100 + i / 2);
        congen({.factura = f, .nombre = i % 2 ? QStringLiteral("LIMONADA") : QStringLiteral("AJIACO"), .cantidad = -(1.0 + i % 3),
                .valor = 7000.0 + 21000 * (i % 2 == 0), .tercero = i < 2 ? QStringLiteral("42") : QString()});
        // A payment of 1000 per line, alternating card and cash; these rows do not appear in the
        // list.
        congen({.factura = f, .concepto = QStringLiteral("Caja Recibido"), .nombre = QStringLiteral("Valor recibido ventas"), .valor = -1000,
                .detalle = i % 2 ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta Visa")});
    }
    frmExportacionVentas w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Relacion de ventas"));
    // The start date defaults to 9 March.
    EXPECT_EQ(w.dtpFechaInicial->date(), QDate(2024, 3, 9));
    w.Consultar();
    // Header plus one row per sale line.
    ASSERT_EQ(w.fgrVentas->rows(), 1 + 6);
    EXPECT_EQ(w.fgrVentas->TextMatrix(0, QStringLiteral("Documento Vendedor")), QStringLiteral("Documento Vendedor"));
    EXPECT_EQ(w.fgrVentas->TextMatrix(1, QStringLiteral("Nombre")), QStringLiteral("CLIENTE UNO"));
    // The file name carries both dates as dd-MM-yyyy.
    EXPECT_EQ(w.fgrVentas->NombreArchivo, QStringLiteral("Relacion Ventas del 09-03-2024 a 09-03-2024"));
    // Units sold are stored negative and read positive, as sold.
    for (int f = 1; f < w.fgrVentas->rows(); ++f)
        EXPECT_GT(w.fgrVentas->TextMatrix(f, QStringLiteral("Cantidad")).toDouble(), 0) << f;
    w.resize(1366, 768);
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("relacion_exportacion"));
    w.resize(1024, 768);
    GuardarCaptura(&w, QStringLiteral("ledger"), QStringLiteral("relacion_exportacion-1024"));
    // A start after the end gives no rows, and the file name keeps the reversed range.
    w.dtpFechaInicial->setDate(QDate(2024, 3, 10));
    w.Consultar();
    EXPECT_LE(w.fgrVentas->rows(), 1);
    EXPECT_EQ(w.fgrVentas->NombreArchivo, QStringLiteral("Relacion Ventas del 10-03-2024 a 09-03-2024"));

    // Over the statistics menu on a till it has a way out: a finger-sized "Salir", and Escape.
    for (const bool escape : {false, true}) {
        frmExportacionVentas v;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        auto* salir = v.findChild<QAbstractButton*>(QStringLiteral("cmdSalir"));
        ASSERT_NE(salir, nullptr);
        // The close button is at least as tall as Tactil::AltoDedo.
        EXPECT_GE(salir->height(), Tactil::AltoDedo);
        if (escape)
            QTest::keyClick(&v, Qt::Key_Escape);
        else
            salir->click();
        EXPECT_FALSE(v.isVisible()) << (escape ? "Escape" : "Salir");
    }
}

INSTANCIAR_MOTORES(PantallasVentas);

} // namespace
