/*
 * Checks every paper of the day close, and the report screens, against one known day that
 * PruebaDiaConocido builds with hacerDia and closes with cerrar. Papeles holds the expected
 * figures: for each paper, a section line to search after, a label, and the numbers ending that
 * label's line. comprobar reads each figure with cifras from the last printout of the paper and
 * compares the trailing values. The printing clock is pinned to 23:00 of the day, so printouts
 * repeat exactly. The tests cover a plain close, a final close after a partial one, the sales
 * summary reprint, the other menus' statistics and lists, and five ways of giving a courtesy.
 */
#include "FixtureDiaConocido.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/Dao_ConGen.h"
#include "ledger/EstadisticasVentas.h"
#include "ledger/ImpresionVentas.h"
#include "ledger/ResumenVentas.h"
#include "ledger/UnidadesVendidas.h"
#include "ledger/screens/FrmRVentas.h"
#include "XlsxPrueba.h"
#include "data/Utilidades.h"
#include "ui/grids/FlexGridReport.h"
#include "orders/DAO_Correcciones.h"
#include "orders/ListaCorrecciones.h"
#include "payment/ConsultaFacturas.h"
#include "payment/HistoricoFacturas.h"
#include "pos_printing/DisenoPos.h"
#include "staff/RendimientoMeseros.h"

#include <QDateEdit>
#include <QTemporaryDir>

namespace {

// The known day, used as both ends of every date range below.
const QDate Dia(2024, 3, 9);

// What each close paper of the known day must read: the numbers at the end of the line that
// starts with the label, after the line that holds desde.
struct Cifras {
    // Title of the printout; only its first word is used to find the paper in the map papeles
    // builds.
    const char* papel;
    // A line that must come before the label's line; "" searches from the top.
    const char* desde;
    const char* etiqueta;
    // The trailing numbers of the label's line, e.g. {2, 40000} for units and amount.
    QList<double> valores;
};

// The figures agree with each other. Cash 52000 plus Visa 10000 gives 62000 received; adding the
// 3000 discount gives 65000 gross, which is also 25000+30000+10000 by invoice and 40000+5000+20000
// by line. The closing balance 107200 is 50000 initial plus 52000 cash sales plus 5200 cash tips.
// The annulled invoice 2 lists 20000+10000 = 30000.
const Cifras Papeles[] = {
    {"CUADRE DE CAJA", "", "ventas Efectivo", {52000}},
    {"CUADRE DE CAJA", "", "ventas Tarjeta Visa", {10000}},
    {"CUADRE DE CAJA", "", "TOTAL VENTAS", {62000}},
    {"CUADRE DE CAJA", "", "propinas Efectivo", {5200}},
    {"CUADRE DE CAJA", "", "propinas Tarjeta Visa", {1000}},
    {"CUADRE DE CAJA", "", "TOTAL PROPINAS", {6200}},
    {"CUADRE DE CAJA", "", "Descuentos Efectivo", {3000}},
    {"CUADRE DE CAJA", "", "Descuentos Tarjeta", {0}},
    {"CUADRE DE CAJA", "", "SALDO INICIAL", {50000}},
    {"CUADRE DE CAJA", "", "SALDO ACTUAL", {107200}},
    {"RELACION DE FACTURAS", "FACT. Nro", "1", {25000}},
    {"RELACION DE FACTURAS", "FACT. Nro", "2", {30000}},
    {"RELACION DE FACTURAS", "FACT. Nro", "3", {10000}},
    {"RELACION DE FACTURAS", "", "TOTAL", {65000}},
    {"RELACION DE FACTURAS", "DESCUENTOS", "2", {3000}},
    {"RELACION DE FACTURAS", "", "TOTAL DESCUENTOS", {3000}},
    {"VENTAS POR LINEA", "", "HAMBURGUESA", {2, 40000}},
    {"VENTAS POR LINEA", "", "JUGO", {1, 5000}},   // the courtesy is no sale
    {"VENTAS POR LINEA", "", "POSTRE", {2, 20000}},
    {"VENTAS POR LINEA", "", "TOTAL VENTA BRUTA", {65000}},
    {"COMPROBANTE", "ATENCION GERENCIA", "JUGO", {1, 5000}},
    {"COMPROBANTE", "VENTAS", "TOTAL Ventas", {65000}},
    {"COMPROBANTE", "VENTAS POR CATEGORIA", "BEBIDAS", {1, 5000}},
    {"COMPROBANTE", "VENTAS POR CATEGORIA", "COMIDAS", {2, 40000}},
    {"COMPROBANTE", "VENTAS POR CATEGORIA", "POSTRES", {2, 20000}},
    {"COMPROBANTE", "", "TOTAL Ventas por Categoria", {65000}},
    {"COMPROBANTE", "DESCUENTOS EN VENTAS", "Efectivo", {1, 3000}},
    {"COMPROBANTE", "VALOR RECIBIDO PROPINAS", "Efectivo", {5200}},
    {"COMPROBANTE", "VALOR RECIBIDO PROPINAS", "Tarjeta Visa", {1000}},
    {"COMPROBANTE", "VALOR RECIBIDO VENTAS", "Efectivo", {52000}},
    {"COMPROBANTE", "VALOR RECIBIDO VENTAS", "Tarjeta Visa", {10000}},
    {"COMPROBANTE", "", "TOTAL Valor recibido ventas", {62000}},
    {"COMPROBANTE", "EFECTIVO", "Pagos Efectivo", {0}},   // the discount is paid by nobody
    {"COMPROBANTE", "EFECTIVO", "Saldo Inicial", {50000}},
    {"COMPROBANTE", "EFECTIVO", "Saldo al Cierre", {107200}},
    {"LISTA DE ANULACIONES", "Factura 2", "HAMBURGUESA", {1, 20000}},
    {"LISTA DE ANULACIONES", "Factura 2", "POSTRE", {1, 10000}},
    {"LISTA DE ANULACIONES", "", "TOTAL", {30000}},
};

// Keyed by first word these become CUADRE, RELACION, VENTAS, COMPROBANTE and LISTA, the same words
// taken from Cifras.papel.
const char* const Titulos[] = {"CUADRE DE CAJA", "RELACION DE FACTURAS", "VENTAS POR LINEA", "COMPROBANTE DE INFORME DIARIO CAJA",
                               "LISTA DE ANULACIONES"};

class DiaConocido : public PruebaDiaConocido {
protected:
    void SetUp() override
    {
        PruebaDiaConocido::SetUp();
        // The printing clock is fixed at 23:00 of the known day so the printed dates and hours do
        // not vary.
        ContextoImpresion::FijarReloj(QDateTime(Dia, QTime(23, 0, 0)));
    }
    void TearDown() override
    {
        // An empty QDateTime releases the clock again.
        ContextoImpresion::FijarReloj({});
        PruebaDiaConocido::TearDown();
    }
    // The last printout of each paper.
    QMap<QString, QString> papeles() const
    {
        QMap<QString, QString> r;
        for (const char* t : Titulos) {
            // Only the last printout of each title is kept, so a later reprint replaces an earlier
            // one under the same key.
            const QList<DocumentoImpreso> d = impresos(QString::fromLatin1(t));
            if (!d.isEmpty())
                r.insert(QString::fromLatin1(t).section(QLatin1Char(' '), 0, 0), d.last().Texto());
        }
        return r;
    }
    // Every figure of the table, read on the papers given.
    static void comprobar(const QMap<QString, QString>& p, const char* cual, const QStringList& otros = {})
    {
        for (const Cifras& c : Papeles) {
            const QString papel = QString::fromLatin1(c.papel).section(QLatin1Char(' '), 0, 0);
            // Papers named in otros, by first word, are skipped rather than reported as not
            // printed.
            if (otros.contains(papel))
                continue;
            if (!p.contains(papel)) {
                ADD_FAILURE() << cual << ": no se imprimió " << c.papel;
                continue;
            }
            const QList<double> leidas = cifras(p.value(papel), QString::fromUtf8(c.etiqueta), QString::fromUtf8(c.desde));
            // Only the last valores.size() numbers of the line are compared, so leading figures do
            // not matter: read [3, 2, 40000] against {2, 40000} keeps [2, 40000]. If fewer numbers
            // are read, the max with 0 keeps them all and the comparison fails.
            EXPECT_EQ(leidas.mid(std::max<qsizetype>(0, leidas.size() - c.valores.size())), c.valores)
                << cual << ": " << c.papel << " / " << c.desde << " / " << c.etiqueta << "\n" << p.value(papel).toStdString();
        }
    }
};

TEST_P(DiaConocido, EveryClosePaperAddsUpToTheDay)
{
    hacerDia();
    cerrar();
    comprobar(papeles(), "cierre");
}

TEST_P(DiaConocido, AfterAPartialCloseTheFinalClosesPapersCoverTheWholeDay)
{
    hacerDia(true);
    // The partial close's papers are cleared, so papeles sees only what the final close prints.
    ImpresoraMemoria::Limpiar();
    cerrar();
    comprobar(papeles(), "cierre final tras un parcial");
    // The day's cash opened once and closed once, whatever the closes in between.
    const QString comprobante = papeles().value(QStringLiteral("COMPROBANTE"));
    // The final close must print the opening cash balance once, not once per close.
    EXPECT_EQ(comprobante.count(QStringLiteral("Saldo Inicial")), 1) << comprobante.toStdString();
}

TEST_P(DiaConocido, TheSalesSummaryReprintsWhatTheClosePrinted)
{
    hacerDia();
    cerrar();
    const QMap<QString, QString> cierre = papeles();
    ImpresoraMemoria::Limpiar();
    ImprimirResumenVentas(Dia, Dia);
    const QMap<QString, QString> copia = papeles();
    comprobar(copia, "Resumen Ventas -> Imprimir", {QStringLiteral("LISTA")});   // the reprint has no annulments list
    // Line for line, but for the consulted date that a reprint names and the day it is printed on:
    // after the final close the working date is the next one.
    ASSERT_EQ(FechaTrabajo(), Dia.addDays(1));
    for (const QString& papel : {QStringLiteral("CUADRE"), QStringLiteral("RELACION"), QStringLiteral("VENTAS"), QStringLiteral("COMPROBANTE")}) {
        QString reimpreso = copia.value(papel);
        // Removing the consulted date line and restoring the print date of the 9th leaves the
        // texts that must match exactly.
        reimpreso.remove(QStringLiteral("Fecha consulta 2024/03/09\n"));
        reimpreso.replace(QStringLiteral("Fecha 10/03/2024 Hora"), QStringLiteral("Fecha 09/03/2024 Hora"));
        EXPECT_EQ(reimpreso, cierre.value(papel)) << papel.toStdString();
    }
}

TEST_P(DiaConocido, StatisticsAndListsOfTheMenusAddUpToTheDay)
{
    hacerDia();
    cerrar();

    // "Resumen Ventas": each concept under its title, the courtesy outside the categories.
    QStringList resumen;
    for (const ResumenVentas::Fila& f : ResumenVentas::Consultar(Dia, Dia))
        resumen << f.Celdas().join(QLatin1Char('|'));
    // A section title row has empty count and amount cells, hence the two trailing separators.
    const qsizetype categorias = resumen.indexOf(QStringLiteral("VENTAS POR CATEGORIA||"));
    ASSERT_GE(categorias, 0) << resumen.join(QLatin1Char('\n')).toStdString();
    // The three rows right after the title: one JUGO sold as BEBIDAS, two items each of COMIDAS
    // and POSTRES.
    EXPECT_EQ(resumen.mid(categorias + 1, 3), (QStringList{"BEBIDAS|1|5.000", "COMIDAS|2|40.000", "POSTRES|2|20.000"}));
    EXPECT_TRUE(resumen.contains(QStringLiteral("Pagos Efectivo|1|"))) << resumen.join(QLatin1Char('\n')).toStdString();
    // Its workbook, as the screen exports it: every section under its title.
    {
        FrmRVentas w;
        w.DTPickerFecha->setDate(Dia);
        w.DTPicker1->setDate(Dia);
        w.Consultar();
        QTemporaryDir carpeta;
        QString ruta = carpeta.filePath(QStringLiteral("resumen.xlsx"));
        InstalarAbridor([](const QString&) {});
        w.fgrResumenCaja->ExportarExcel(ruta);
        InstalarAbridor({});
        XlsxPrueba x(ruta);
        ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
        QStringList textos;
        for (const QString& ref : x.Referencias())
            textos << x.Texto(ref);
        for (const char* t : {"VENTAS POR CATEGORIA", "VALOR RECIBIDO VENTAS", "EFECTIVO", "BEBIDAS"})
            EXPECT_TRUE(textos.contains(QString::fromLatin1(t))) << t;
        // No cell of the exported workbook may read "XX".
        EXPECT_FALSE(textos.contains(QStringLiteral("XX")));
    }

    // Sales by means of payment: one named column per means.
    const TablaEstadistica medios = EstadisticasVentas::VentasMediosPago(3, 2024);
    EXPECT_EQ(medios.Titulos, (QStringList{"Dia", "Total Venta Bruta", "Total Venta Neta", "OCUPACION", "Propinas", "Descuentos",
                                           "Ventas Efectivo", "Ventas Tarjeta Visa"}));
    ASSERT_EQ(medios.Filas.size(), 1);
    const QVariantList d = medios.Filas.first();
    // Gross 65000, net 62000 (gross less the 3000 discount), tips 6200, discounts 3000, then one
    // column per means: 52000 cash and 10000 Visa. Column 3, OCUPACION, is not checked.
    EXPECT_EQ((QList<double>{d[1].toDouble(), d[2].toDouble(), d[4].toDouble(), d[5].toDouble(), d[6].toDouble(), d[7].toDouble()}),
              (QList<double>{65000, 62000, 6200, 3000, 52000, 10000}));

    // Units sold, positive wherever they are counted.
    struct Unidades {
        const char* donde;
        Recordset rs;
        const char* producto;
        const char* columna;
        double esperado;
    };
    // The units of each product, read from four queries; the Rendimiento Mesero range starts the
    // day before.
    const Unidades unidades[] = {
        {"Rendimiento Mesero", RendimientoMeseros::ProductosMeseros(Dia.addDays(-1), Dia, {}), "HAMBURGUESA", "TOTAL", 2},
        {"Movimiento Mensual", DAO_Rvent().UnidadesVendidasProductoMes(3, 2024), "HAMBURGUESA", "total", 2},
        {"Movimiento por hora", DAO_Rvent().UnidadesVendidasProductoDia(Dia), "POSTRE", "total", 2},
        {"Relacion para exportacion", Dao_ConGen().getVentasParaExportacionRs(Dia, Dia), "JUGO", "Cantidad", 1},
    };
    for (const Unidades& u : unidades) {
        // A local copy is made because moving through the recordset changes it, and the array
        // element is const.
        Recordset rs = u.rs;
        bool visto = false;
        for (; !rs.Eof(); rs.MoveNext())
            if (rs.Texto(QStringLiteral("NombreProducto")) == QLatin1String(u.producto)) {
                visto = true;
                EXPECT_DOUBLE_EQ(rs.Doble(QString::fromLatin1(u.columna)), u.esperado) << u.donde;
            }
        // visto makes sure the product appeared at all; otherwise the loop above would check
        // nothing.
        EXPECT_TRUE(visto) << u.donde;
    }

    // "Historico de Facturas": what each invoice charged, its means by name, the hour it was paid.
    HistoricoFacturas h;
    h.Cargar(Dia, Dia);
    QMap<int, FilaHistorico> facturas;
    for (const FilaHistorico& f : h.Filas())
        facturas.insert(f.Id, f);
    ASSERT_TRUE(facturas.contains(2) && facturas.contains(3));
    // Invoice 2 charged 27000: its 30000 of lines less the 3000 cash discount.
    EXPECT_EQ(facturas[2].Total, Dinero::DePesos(27000));
    EXPECT_EQ(facturas[2].Especie, QStringLiteral("Efectivo"));
    // Per the comment above, the hour shown is when the invoice was paid, and it must not be
    // 12:00:00.
    EXPECT_NE(facturas[2].Hora, QStringLiteral("12:00:00"));
    EXPECT_EQ(facturas[3].Especie, QStringLiteral("Tarjeta Visa"));

    // Courtesies and the corrections log.
    Recordset cortesias = DAO_Correcciones().getCortesias(Dia, Dia);
    ASSERT_EQ(cortesias.RecordCount(), 1);
    EXPECT_EQ(cortesias.Texto(QStringLiteral("PRODUCTO")), QStringLiteral("JUGO"));
    EXPECT_EQ(cortesias.Texto(QStringLiteral("VALOR TOTAL")), QStringLiteral("5.000"));
    // Only the reversal rows for invoice 2's two products are summed. Column 11 holds the reason
    // and column 1 the product; column 5 must read 2, and column 4's values add to 20000+10000 =
    // 30000, the annulment list's total.
    const QVector<QStringList> reversada = ListaCorrecciones::Filas(Dia, Dia, QStringLiteral("Factura Reversada"));
    double valor = 0;
    for (const QStringList& f : reversada)
        if (f.value(11) == QLatin1String("Factura Reversada") && (f.value(1) == QLatin1String("HAMBURGUESA") || f.value(1) == QLatin1String("POSTRE"))) {
            EXPECT_EQ(f.value(5), QStringLiteral("2"));
            valor += f.value(4).toDouble();
        }
    EXPECT_DOUBLE_EQ(valor, 30000);
}

// A courtesy is no sale, whichever way the person gives it: the close's categories add up to its
// sales, and the courtesy shows under its concept only.
TEST_P(DiaConocido, ACourtesyGivenAnyWayStaysOutOfTheSalesByCategory)
{
    struct Camino {
        const char* nombre;
        // Table 4 always receives product 104, the one the queries below find as JUGO.
        std::function<void()> dar;   // table 4's JUGO (or one of two) given away
        double bebidas[2];                              // units and amount of BEBIDAS sold
        bool conConcepto;                               // listed under the courtesy's concept
    };
    // Loads the table and selects Cortesia as its means of payment, which is how each path gives
    // the courtesy.
    const auto cortesiaMesa = [this](const QString& mesa) {
        cargarMesa(mesa);
        sesion->SeleccionarMedioPago(medio(QStringLiteral("Cortesia")));
    };
    const Camino caminos[] = {
        {"the whole table, from the payment", [&, this] {
             guardar(QStringLiteral("4"), {linea(QStringLiteral("104"), 1)}, 1);
             cortesiaMesa(QStringLiteral("4"));
         }, {0, 0}, true},
        {"one of two in one line, moved to a table of its own", [&, this] {
             guardar(QStringLiteral("4"), {linea(QStringLiteral("104"), 2)}, 1);
             // The one line holding two JUGO; TrasladarProducto moves a single unit to table 5,
             // which is given away while table 4 is paid.
             const int id = int(Conn().Query(QStringLiteral("SELECT IDCOMANDA FROM COMANDAS WHERE IdMesa = '4' AND NombreProducto = 'JUGO'")).Entero(QStringLiteral("IDCOMANDA")));
             dao.TrasladarProducto(id, QStringLiteral("5"), 1);
             cortesiaMesa(QStringLiteral("5"));
             pagarMesa(QStringLiteral("4"), 0, QStringLiteral("Efectivo"), 2);
         }, {1, 5000}, true},
        {"one of two equal lines, moved to a table of its own", [&, this] {
             guardar(QStringLiteral("4"), {linea(QStringLiteral("104"), 1), linea(QStringLiteral("104"), 1)}, 1);
             // MAX picks the second of the two equal lines, so exactly one of them moves to table
             // 5.
             const int id = int(Conn().Query(QStringLiteral("SELECT MAX(IDCOMANDA) AS i FROM COMANDAS WHERE IdMesa = '4' AND NombreProducto = 'JUGO'")).Entero(QStringLiteral("i")));
             dao.TrasladarProducto(id, QStringLiteral("5"), 1);
             cortesiaMesa(QStringLiteral("5"));
             pagarMesa(QStringLiteral("4"), 0, QStringLiteral("Efectivo"), 2);
         }, {1, 5000}, true},
        {"an invoice turned into a courtesy from the invoice list", [&, this] {
             guardar(QStringLiteral("4"), {linea(QStringLiteral("104"), 1)}, 1);
             pagarMesa(QStringLiteral("4"), 0, QStringLiteral("Efectivo"), 2);
             // The paid invoice 2 is picked from the invoice list and turned into staff
             // consumption once the person answers yes.
             ConsultaFacturas c;
             c.Cargar();
             c.Seleccionar(2);
             persona.respuestas = {true};
             c.GastoPersonal();
         }, {0, 0}, false},   // staff consumption: no concept of courtesy
        {"a reversed invoice given away instead of paid again", [&, this] {
             guardar(QStringLiteral("4"), {linea(QStringLiteral("104"), 1)}, 1);
             pagarMesa(QStringLiteral("4"), 0, QStringLiteral("Efectivo"), 2);
             int n = 2;
             QString mesa;
             // Reads the paid invoice 2 back so Reversar can undo it before the table is given
             // away.
             const RegistroFactura pagada = dao.getResumenFactura(n, mesa, {});
             persona.respuestas = {true};
             // An ASSERT inside the lambda leaves only the lambda, which is why the loop checks
             // HasFatalFailure after dar().
             ASSERT_TRUE(ReversionFactura::Reversar(2, pagada)) << persona.Ultimo().toStdString();
             cortesiaMesa(QStringLiteral("4"));
         }, {0, 0}, true},
    };
    for (const Camino& c : caminos) {
        SCOPED_TRACE(c.nombre);
        // The fixture is rebuilt for each path, so every path starts from an empty day with the
        // clock pinned again.
        TearDown();
        SetUp();
        // Table 1 sells a HAMBURGUESA, then the courtesy is given.
        guardar(QStringLiteral("1"), {linea(QStringLiteral("101"), 1)}, 1);
        // Table 1's HAMBURGUESA of 20000 is the only other sale, so TOTAL Ventas must be 20000
        // plus whatever JUGO was sold.
        pagarMesa(QStringLiteral("1"), 0, QStringLiteral("Efectivo"), 1);
        c.dar();
        ASSERT_FALSE(HasFatalFailure());
        ImpresoraMemoria::Limpiar();
        cerrar();
        const QString comprobante = papeles().value(QStringLiteral("COMPROBANTE"));
        const QList<double> ventas = cifras(comprobante, QStringLiteral("TOTAL Ventas"), QStringLiteral("VENTAS"));
        ASSERT_FALSE(ventas.isEmpty()) << comprobante.toStdString();
        // The category total must equal TOTAL Ventas, proving the courtesy added nothing to any
        // category.
        EXPECT_EQ(cifras(comprobante, QStringLiteral("TOTAL Ventas por Categoria")), ventas) << comprobante.toStdString();
        // For example, a path that sold one JUGO expects 20000 + 5000 = 25000; a path that sold
        // none expects 20000.
        EXPECT_EQ(ventas.last(), 20000 + c.bebidas[1]) << comprobante.toStdString();
        const QList<double> bebidas = cifras(comprobante, QStringLiteral("BEBIDAS"), QStringLiteral("VENTAS POR CATEGORIA"));
        // When no JUGO was sold, the BEBIDAS line must be absent altogether, so an empty list is
        // expected.
        const QList<double> esperadas = c.bebidas[0] > 0 ? QList<double>{c.bebidas[0], c.bebidas[1]} : QList<double>{};
        EXPECT_EQ(bebidas, esperadas) << comprobante.toStdString();
        if (c.conConcepto) {
            // Paths that give a real courtesy list one JUGO of 5000 under ATENCION GERENCIA.
            EXPECT_EQ(cifras(comprobante, QStringLiteral("JUGO"), QStringLiteral("ATENCION GERENCIA")), (QList<double>{1, 5000}))
                << comprobante.toStdString();
        }
    }
}

INSTANCIAR_MOTORES(DiaConocido);

} // namespace
