// What the sales screens show, computed without a screen: statistics with their totals and
// chart values, the sales summary's rows and printouts, and the live sales of the open day.
#include "FixtureLibro.h"
#include "data/Esquema.h"
#include "data/FormatoValor.h"
#include "ledger/EstadisticasVentas.h"
#include "ledger/ImpresionVentas.h"
#include "ledger/ResumenDiaVentas.h"
#include "ledger/ResumenVentas.h"
#include "ledger/VentasEnCurso.h"
#include "data/TablaCruzada.h"

namespace {

class VistasVentas : public PruebaLibro {
protected:
    // Writes one ledger row on day d of March 2024; the quantity defaults to 1 and the code to
    // "1".
    void dia(int d, const char* concepto, const char* nombre, double valor, double cantidad = 1, const char* codigo = "1")
    {
        rvent({.concepto = QString::fromUtf8(concepto), .nombre = QString::fromUtf8(nombre), .cantidad = cantidad, .valor = valor,
               .fecha = QDate(2024, 3, d), .codigo = QString::fromLatin1(codigo)});
    }
    // Renders a row's values through celda, so expected rows compare as text; a missing cell reads
    // "-".
    static QStringList textos(const QVariantList& l)
    {
        QStringList r;
        for (const QVariant& v : l)
            r << celda(v);
        return r;
    }
};

TEST_P(VistasVentas, SalesByPaymentMeansWithTotalsAndChart)
{
    dia(1, "Venta Diaria", "Total Ventas", 100000);
    dia(1, "Valor recibido ventas", "Efectivo", -60000);
    dia(1, "Valor recibido ventas", "Visa", -40000.5);
    dia(1, "Valor recibido propinas", "Efectivo", -5000);
    dia(1, "Ocupacion", "Comensales Hoy", 0, 12);
    dia(2, "Venta Diaria", "Total Ventas", 50000);
    dia(2, "Valor recibido ventas", "Efectivo", -50000);
    dia(2, "Descuentos en Ventas Diario", "Descuentos en Ventas", 2000);
    dia(2, "Ocupacion", "Comensales Hoy", 0, 6);
    dia(2, "Valor recibido domicilio", "Efectivo", -3000);
    // This lone April payment of -1 is the only row of that month.
    rvent({.concepto = QStringLiteral("Valor recibido ventas"), .nombre = QStringLiteral("Efectivo"), .valor = -1,
        .fecha = QDate(2024, 4, 1)});

    // Net sales come from the sales payments with their sign flipped: day 1 is 60000 + 40000.5 =
    // 100000.5. The day-2 delivery payment of 3000 shows in no column, so Efectivo there stays
    // 50000.
    const TablaEstadistica t = EstadisticasVentas::VentasMediosPago(3, 2024);
    EXPECT_EQ(t.Titulos, (QStringList{"Dia", "Total Venta Bruta", "Total Venta Neta", "OCUPACION", "Propinas", "Descuentos", "Ventas Efectivo",
                                      "Ventas Visa"}));
    ASSERT_EQ(t.Filas.size(), 2);
    // Every column has a name: no column of unnamed leftovers reaches the grid or the workbook.
    EXPECT_EQ(textos(t.Filas[0]), (QStringList{"01", "100000", "100000.5", "12", "5000", "-", "60000", "40000.5"}));
    EXPECT_EQ(textos(t.Filas[1]), (QStringList{"02", "50000", "50000", "6", "-", "2000", "50000", "-"}));
    // A day without tips is left out of the tips' average; diners count as they are.
    EXPECT_EQ(textos(t.Total), (QStringList{"Total", "150000", "150000.5", "18", "5000", "2000", "110000", "40000.5"}));
    // Each average divides by the days that have a value: gross 150000 / 2 = 75000, diners 18 / 2
    // = 9, while tips 5000 and discounts 2000 each occur on one day and stay whole.
    EXPECT_EQ(textos(t.Promedio), (QStringList{"Promedio", "75000", "75000.25", "9", "5000", "2000", "55000", "40000.5"}));
    EXPECT_EQ(t.ColumnaOculta(), -1);
    // One button per column except "Dia".
    EXPECT_EQ(t.BotonesGrafica(), (QStringList{"Total Venta Bruta", "Total Venta Neta", "OCUPACION", "Propinas", "Descuentos", "Ventas Efectivo",
                                               "Ventas Visa"}));
    // OCUPACION counts diners, not money, while gross sales are money.
    EXPECT_FALSE(t.Dinero[3]);
    EXPECT_TRUE(t.Dinero[1]);

    // Chart values are numbers: thousands keep their fraction, diners are diners.
    const auto neta = t.GraficaColumna(QStringLiteral("Total Venta Neta"));
    ASSERT_TRUE(neta.has_value());
    EXPECT_EQ(neta->Titulo, QStringLiteral("Comportamiento Total Venta Neta"));
    EXPECT_EQ(neta->Serie, QStringLiteral("Total Venta Neta por día"));
    EXPECT_EQ(neta->Etiquetas, (QStringList{"01", "02"}));
    // Money charts in thousands, keeping the fraction: 100000.5 / 1000 = 100.0005.
    EXPECT_DOUBLE_EQ(neta->Valores[0], 100.0005);
    EXPECT_DOUBLE_EQ(t.GraficaColumna(QStringLiteral("OCUPACION"))->Valores[1], 6);
    // Day 2 has no tips; the grid shows "-", but the chart gets 0.
    EXPECT_DOUBLE_EQ(t.GraficaColumna(QStringLiteral("Propinas"))->Valores[1], 0);
    EXPECT_FALSE(t.GraficaColumna(QStringLiteral("No existe")).has_value());

    // A month whose only rows are sales payments has no hidden column: every data column charts.
    const TablaEstadistica abril = EstadisticasVentas::VentasMediosPago(4, 2024);
    EXPECT_EQ(abril.ColumnaOculta(), -1);
    // Six buttons, one fewer than in March, where two payment media gave two payment columns.
    EXPECT_EQ(abril.BotonesGrafica().size(), 6);
    const TablaEstadistica vacio = EstadisticasVentas::VentasMediosPago(5, 2024);
    EXPECT_TRUE(vacio.Filas.isEmpty());
    // An empty month has no rows and a null total cell rather than 0.
    EXPECT_TRUE(vacio.Total.value(1).isNull());
    EXPECT_FALSE(vacio.GraficaColumna(QStringLiteral("Total Venta Bruta")).has_value());
}

TEST_P(VistasVentas, ItemsByDayKeepTheTickedGroups)
{
    dia(1, "Ventas", "SOPA", 10000, 1, "1101001");
    dia(3, "Ventas", "SOPA", 20000, 2, "1101001");
    dia(3, "Ventas", "JUGO", 3000, 1, "1201005");
    dia(3, "Ventas", "POSTRE", 0, 1, "1101002");
    dia(3, "Ventas", "SIN GRUPO", 9000, 1, "9");
    dia(3, "Compras y Gastos", "CARNE", 50000, 1, "1101009");
    // With no groups ticked there is no table at all.
    EXPECT_FALSE(EstadisticasVentas::ConceptoPorDia(QStringLiteral("Ventas"), 3, 2024, {}).has_value());
    // A ticked group takes the items whose codes begin with it: 110 takes SOPA and POSTRE, 120
    // takes JUGO. SIN GRUPO (code 9) and the purchase CARNE stay out.
    const auto t = EstadisticasVentas::ConceptoPorDia(QStringLiteral("Ventas"), 3, 2024, {QStringLiteral("110"), QStringLiteral("120")});
    ASSERT_TRUE(t.has_value());
    // Only days with rows become columns: 01 and 03.
    EXPECT_EQ(t->Titulos, (QStringList{"NombreProducto", "Total Ventas", "01", "03"}));
    ASSERT_EQ(t->Filas.size(), 3);
    EXPECT_EQ(textos(t->Filas[0]), (QStringList{"JUGO", "3000", "-", "3000"}));
    EXPECT_EQ(textos(t->Filas[1]), (QStringList{"POSTRE", "-", "-", "-"}));   // sold for nothing: empty
    EXPECT_EQ(textos(t->Filas[2]), (QStringList{"SOPA", "30000", "10000", "20000"}));
    // Empty cells are skipped in the average: total (3000 + 30000) / 2 = 16500, day 03 (3000 +
    // 20000) / 2 = 11500, day 01 only SOPA's 10000.
    EXPECT_EQ(textos(t->Promedio), (QStringList{"Promedio", "16500", "10000", "11500"}));
    // In this table the chart labels are the item names, in row order.
    EXPECT_EQ(t->GraficaColumna(QStringLiteral("Total Ventas"))->Etiquetas, (QStringList{"JUGO", "POSTRE", "SOPA"}));
    // Under "Compras y Gastos" group 110 keeps CARNE (1101009) alone.
    const auto compras = EstadisticasVentas::ConceptoPorDia(QStringLiteral("Compras y Gastos"), 3, 2024, {QStringLiteral("110")});
    EXPECT_EQ(compras->Filas.size(), 1);
    // The complete list holds every item sold, whatever its code.
    const auto completa = EstadisticasVentas::ConceptoPorDia(QStringLiteral("Ventas"), 3, 2024, {QStringLiteral("*")});
    ASSERT_TRUE(completa.has_value());
    ASSERT_EQ(completa->Filas.size(), 4);
    // Sorted by name, SIN GRUPO lands third, between POSTRE and SOPA.
    EXPECT_EQ(textos(completa->Filas[2]), (QStringList{"SIN GRUPO", "9000", "-", "9000"}));
}

// The month is read from the day summaries where the closes kept them: the same table as from
// the ledger's rows, with a returned sale and a purchase's withholding (negative rows) in it, after
// an older database's upgrade, and with one day left to the ledger.
TEST_P(VistasVentas, ItemsByDayReadTheSameFromTheDaySummaries)
{
    dia(1, "Ventas", "SOPA", 10000, 1, "1101001");
    // A returned sale: negative value and negative quantity.
    dia(1, "Ventas", "SOPA", -4000, -1, "1101001");
    dia(1, "Ventas", "sopa", 2500, 1, "1101001");
    dia(3, "Ventas", "JUGO", 3000, 1, "1201005");
    dia(3, "Ventas", "Sopa", 1000, 1, "1101001");   // another spelling, another day: still one row
    dia(3, "Ventas", "SIN GRUPO", 9000, 1, "9");
    dia(3, "Compras y Gastos", "CARNE", 50000, 1, "1101009");
    // A withholding on the purchase, negative value with positive quantity.
    dia(3, "Compras y Gastos", "CARNE", -1250, 1, "1101009");
    dia(4, "Compras y Gastos", "HIELO", 8000, 1, "1201003");
    // Each concept with group 110 and with every group, collecting titles, rows and the total row
    // of each.
    const auto tablas = [] {
        QStringList r;
        for (const char* concepto : {"Ventas", "Compras y Gastos"})
            for (const QStringList& grupos : {QStringList{QStringLiteral("110")}, QStringList{QStringLiteral("*")}}) {
                const auto t = EstadisticasVentas::ConceptoPorDia(QString::fromUtf8(concepto), 3, 2024, grupos);
                r << t->Titulos.join(u'|');
                for (const QVariantList& f : t->Filas)
                    r << textos(f).join(u'|');
                r << textos(t->Total).join(u'|');
            }
        return r;
    };
    const QStringList delLibro = tablas();
    // Whichever spelling it shows, the item is one row with both days.
    EXPECT_TRUE(delLibro.contains(QStringLiteral("SOPA|17500|16500|1000"), Qt::CaseInsensitive)) << delLibro.join(u'\n').toStdString();
    // The purchase keeps its sign: 50000 − 1250 = 48750, all on day 03.
    EXPECT_TRUE(delLibro.contains(QStringLiteral("CARNE|48750|48750"))) << delLibro.join(u'\n').toStdString();
    ResumenDiaVentas::LlenarTodo(Conn());
    EXPECT_EQ(tablas(), delLibro);
    // A database whose summaries have no values without sign gets them when it is upgraded.
    Esquema::Ejecutar(Conn(), QStringLiteral("ALTER TABLE RVDIA DROP COLUMN AbsValor"));
    const int version = Esquema::VersionModulo(Conn(), QStringLiteral("ventas"));
    Conn().comando(QStringLiteral("UPDATE VERSION_ESQUEMA SET Version = ? WHERE Modulo = 'ventas'"), {version - 1});
    Esquema::CrearOActualizar(Conn());
    EXPECT_EQ(Esquema::VersionModulo(Conn(), QStringLiteral("ventas")), version);
    EXPECT_EQ(tablas(), delLibro);
    // Both summary tables lose 3 March, the day with most of the rows, and the tables must still
    // read the same.
    Conn().comando(QStringLiteral("DELETE FROM RVDIA WHERE Fecha = '2024-03-03'"));
    Conn().comando(QStringLiteral("DELETE FROM RVDIAS WHERE Fecha = '2024-03-03'"));
    EXPECT_EQ(tablas(), delLibro);
}

TEST_P(VistasVentas, TheFilterOfGroupsAndTheYear)
{
    // The classification's three-digit groups, "code - name".
    const QStringList g = EstadisticasVentas::CaptionsGrupos();
    ASSERT_FALSE(g.isEmpty());
    for (const QString& c : g) {
        // Each caption starts with its three-digit code followed by " - ".
        EXPECT_EQ(EstadisticasVentas::CodigoGrupo(c).size(), 3) << c.toStdString();
        EXPECT_EQ(c.mid(3, 3), QStringLiteral(" - "));
    }
    EXPECT_EQ(EstadisticasVentas::TextoBotonFiltro(true), QStringLiteral("Generar"));
    EXPECT_EQ(EstadisticasVentas::TextoBotonFiltro(false), QStringLiteral("Lista Completa"));
    // Records the messages shown while it lives, so the loop below can see which years were
    // refused.
    PersonaGuionada persona;
    struct Caso { const char* texto; int anio; };
    // Two digits are refused as well as words and empty text; surrounding spaces are trimmed.
    const Caso casos[] = {{"2024", 2024}, {" 2023 ", 2023}, {"", 0}, {"dos mil", 0}, {"24", 0}};
    for (const Caso& c : casos) {
        persona.mostrados.clear();
        const auto a = EstadisticasVentas::AnioConsulta(QString::fromLatin1(c.texto));
        EXPECT_EQ(a.value_or(0), c.anio) << c.texto;
        // A message is shown exactly when the year is refused.
        EXPECT_EQ(persona.mostrados.isEmpty(), c.anio != 0) << c.texto;
    }
    EXPECT_EQ(EstadisticasVentas::TituloVista(QStringLiteral("Compras")), QStringLiteral("Comportamiento Compras Mes a Mes"));
}

TEST_P(VistasVentas, TheSummaryClosesEachConceptButTheLast)
{
    // In-memory rows with two entries under Anulacion, one under " Ventas" (leading space kept)
    // and a last concept, Efectivo.
    const Recordset datos = RecordsetMemoria({QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("CANT"), QStringLiteral("Concepto"),
                                              QStringLiteral("VAL"), QStringLiteral("identificador")},
                                             {{QStringLiteral("ARROZ"), -2, QStringLiteral("Anulacion"), 5000, -1},
                                              {QStringLiteral("SOPA"), 1.5, QStringLiteral("Anulacion"), -5000, -1},
                                              {QStringLiteral("JUGO"), 1, QStringLiteral(" Ventas"), 1234567, 0},
                                              {QStringLiteral("Saldo Inicial"), 1, QStringLiteral("Efectivo"), 0, 12}});
    QStringList r;
    for (const ResumenVentas::Fila& f : ResumenVentas::Filas(datos))
        r << f.Celdas().join(QLatin1Char('|'));
    // The rule line is 57 '=' characters repeated in all three cells.
    const QString s(57, QLatin1Char('='));
    // Each concept opens under its name, so that equal names of different concepts read apart.
    EXPECT_EQ(r, (QStringList{"ANULACION||", "ARROZ|2|5.000", "SOPA|1,5|-5.000", s + '|' + s + '|' + s, "Total Anulacion||0",
                              s + '|' + s + '|' + s, " VENTAS||", "JUGO|1|1.234.567", s + '|' + s + '|' + s, "Total  Ventas||1.234.567",
                              s + '|' + s + '|' + s, "EFECTIVO||", "Saldo Inicial|1|"}));
    // No input rows give no output rows.
    EXPECT_TRUE(ResumenVentas::Filas(RecordsetMemoria({QStringLiteral("N")}, {})).isEmpty());
    // The summary title uses dd/MM/yyyy, while the sales relation's title uses dd-MM-yyyy.
    EXPECT_EQ(ResumenVentas::TituloExportacion(QDate(2024, 3, 1), QDate(2024, 3, 9)), QStringLiteral("Resumen de caja de 01/03/2024 a 09/03/2024"));
    EXPECT_EQ(TituloExportacionVentas(QDate(2024, 3, 1), QDate(2024, 3, 31)), QStringLiteral("Relacion Ventas del 01-03-2024 a 31-03-2024"));
    EXPECT_EQ(ResumenVentas::FechaInicial(), QDate(2024, 3, 8));
}

TEST_P(VistasVentas, ThePrintoutsTheSettingsChoose)
{
    QStringList impreso;
    ServiciosImpresionVentas& s = ImpresionVentas();
    // The print services are shared through a reference; the copy taken here is put back at the
    // end, so later tests get the originals. The checks in between are non-fatal, so that restore
    // is always reached.
    const ServiciosImpresionVentas antes = s;
    s.CuadreCajaFechas = [&](const QDate& d, const QDate& h) { impreso << "cuadre " + d.toString(Qt::ISODate) + " " + h.toString(Qt::ISODate); };
    // The bool passes through arg as a number, so grouping on prints "relacion 1".
    s.RelacionFacturas = [&](bool agrupa, const QDate&, const QDate&) { impreso << QStringLiteral("relacion %1").arg(agrupa); };
    s.VentaDiaria = [&](const QDate&, const QDate&) { impreso << QStringLiteral("linea"); };
    s.VentaDiariaConAcompanamientos = [&](const QDate&, const QDate&) { impreso << QStringLiteral("salidas"); };
    s.CierreDiario = [&](const QDate&, const QDate&) { impreso << QStringLiteral("comprobante"); };
    struct Caso { const char* ajustes[4]; QStringList esperado; };
    // "Aplica" turns none of the four printouts on; "1" turns one on and "0" leaves it off. The
    // daily close voucher is printed in every case, last.
    const Caso casos[] = {
        {{"Aplica", "Aplica", "Aplica", "Aplica"}, {"comprobante"}},
        {{"1", "1", "1", "0"}, {"cuadre 2024-03-01 2024-03-08", "relacion 1", "linea", "comprobante"}},
        {{"0", "0", "0", "1"}, {"salidas", "comprobante"}},
    };
    const char* claves[] = {"Imprimir Cuadre Caja", "Imprimir Relacion Facturas", "Imprimir Ventas Linea", "Imprimir Venta Acompanamientos"};
    PersonaGuionada persona;
    for (const Caso& c : casos) {
        // Clearing the keys first lets each case start with only its own four settings and the
        // grouping flag.
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Imprimir%' OR Nombre = 'Agrupacion Reporte Facturas Mesa'"));
        for (int i = 0; i < 4; ++i)
            Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, ?, '')"),
                           {QString::fromLatin1(claves[i]), QString::fromLatin1(c.ajustes[i])});
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Agrupacion Reporte Facturas Mesa', '1', '')"));
        // Runs after the settings rows are written and before the printout.
        VariablesEntorno2();
        impreso.clear();
        persona.mostrados.clear();
        ImprimirResumenVentas(QDate(2024, 3, 1), QDate(2024, 3, 8));
        EXPECT_EQ(impreso, c.esperado) << c.ajustes[0];
        // No message may be shown in any case.
        EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
    }
    s = antes;
}

TEST_P(VistasVentas, LiveSalesOfTheOpenDay)
{
    producto(QStringLiteral("101"), QStringLiteral("HAMBURGUESA"), QStringLiteral("COMIDAS"), QStringLiteral("COCINA"));
    producto(QStringLiteral("102"), QStringLiteral("CERVEZA"), QStringLiteral("BEBIDAS"), QStringLiteral("BAR"));
    // Makes card medium 1 "Visa" and visible, so card payments group under that name.
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Visa', visible = 1 WHERE Nombre = 'Medios de Pago Tarjeta' AND Vr = '1'"));
    comanda({.mesa = QStringLiteral("5"), .factura = 1, .codigo = QStringLiteral("101"), .nombre = QStringLiteral("HAMBURGUESA"),
        .cantidad = 2,
             .valor = 40000});
    comanda({.mesa = QStringLiteral("6"), .factura = 2, .codigo = QStringLiteral("102"), .nombre = QStringLiteral("CERVEZA"), .cantidad = 1,
             .valor = 8000});
    // Writes one payment row of table 5 for an invoice, then sets Ok on the newest COMANDAS row,
    // which is the one just written.
    const auto pago = [&](int factura, const char* nombre, const char* especie, const char* medio, const char* ok, double valor, const char* hora) {
        comanda({.mesa = QStringLiteral("5"), .factura = factura, .nombre = QString::fromLatin1(nombre), .valor = valor,
            .hora = QString::fromLatin1(hora),
                 .concepto = QStringLiteral("Caja Recibido"), .especie = QString::fromLatin1(especie),
                     .detalle = QString::fromLatin1(medio),
                 .mesero = QStringLiteral("ANA")});
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Ok = ? WHERE IDCOMANDA = (SELECT MAX(IDCOMANDA) FROM COMANDAS)"), {QString::fromLatin1(ok)});
    };
    // Invoice 1: a card sale paid in two card payments and a card tip; invoice 2: cash with a
    // card tip and a delivery fee by card; invoice 3: cash only.
    pago(1, "Valor recibido ventas", "Tarjeta", "Visa", "1", -20000, "12:00:00");
    pago(1, "Valor recibido ventas", "Tarjeta", "Visa", "1", -20000, "12:01:00");
    pago(1, "Valor recibido propinas", "Tarjeta", "Visa", "1", -1000, "12:02:00");
    pago(2, "Valor recibido ventas", "Efectivo", "Efectivo", "0", -8000, "13:00:00");
    pago(2, "Valor recibido propinas", "Tarjeta", "Visa", "1", -500, "13:01:00");
    pago(2, "Valor recibido domicilio", "Tarjeta", "Visa", "1", -3000, "13:02:00");
    pago(3, "Valor recibido ventas", "Efectivo", "Efectivo", "0", -9000, "14:00:00");

    QStringList noEfectivo;
    for (const VentasEnCurso::PagoNoEfectivo& p : VentasEnCurso::PagosNoEfectivo())
        noEfectivo << p.Factura + '|' + FormatoValor(p.Valor.Valor(), QStringLiteral("##,###,###")) + '|' + p.Hora + '|' + p.Cajero;
    // Invoice 1 sums 20000 + 20000 + 1000 = 41000 with the time of its last payment, 12:02:00.
    // Invoice 2 shows only the 500 tip at 13:01:00; its 3000 card delivery fee is not counted. The
    // cashier is the waiter.
    EXPECT_EQ(noEfectivo, (QStringList{"1|41.000|12:02:00|ANA", "2|500|13:01:00|ANA"}));

    const QVector<VentasEnCurso::GrupoMedio> medios = VentasEnCurso::MediosDePago();
    ASSERT_EQ(medios.size(), 2);
    // Cash comes first: 8000 + 9000 = 17000 over two payments.
    EXPECT_EQ(medios[0].Medio, QStringLiteral("Efectivo"));
    EXPECT_EQ(medios[0].Pagos.size(), 2);
    EXPECT_EQ(medios[0].Total, Dinero::DePesos(17000));
    EXPECT_EQ(medios[1].Medio, QStringLiteral("Visa"));
    // Visa counts all five card rows, delivery included: 20000 + 20000 + 1000 + 500 + 3000 =
    // 44500.
    EXPECT_EQ(medios[1].Pagos.size(), 5);
    EXPECT_EQ(medios[1].Total, Dinero::DePesos(44500));

    const QVector<VentasEnCurso::Producto> productos = VentasEnCurso::Productos();
    ASSERT_EQ(productos.size(), 2);
    // CERVEZA comes before HAMBURGUESA, whose two units sold for 40000.
    EXPECT_EQ(productos[0].Nombre, QStringLiteral("CERVEZA"));
    EXPECT_EQ(productos[1].Valor, Dinero::DePesos(40000));

    // Card payments of an invoice that cancel out to the centavo leave it off the non-cash list.
    pago(4, "Valor recibido ventas", "Tarjeta", "Visa", "1", -0.1, "15:00:00");
    pago(4, "Valor recibido ventas", "Tarjeta", "Visa", "1", -0.2, "15:01:00");
    pago(4, "Valor recibido ventas", "Tarjeta", "Visa", "1", 0.3, "15:02:00");
    EXPECT_EQ(VentasEnCurso::PagosNoEfectivo().size(), 2);

    // Only the control row is kept, and every live view must come back empty.
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    EXPECT_TRUE(VentasEnCurso::PagosNoEfectivo().isEmpty());
    EXPECT_TRUE(VentasEnCurso::MediosDePago().isEmpty());
    EXPECT_TRUE(VentasEnCurso::Productos().isEmpty());
}

TEST(TablaCruzadaFija, MonthsGoToTheirColumnsEmptyOnesIncluded)
{
    const Recordset datos = RecordsetMemoria({QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("V")},
                                             {{QStringLiteral("A"), QStringLiteral("03"), 5}, {QStringLiteral("A"), QStringLiteral("mar"), 1},
                                              {QStringLiteral("B"), QStringLiteral("12"), 2}, {QStringLiteral("B"), QStringLiteral("13"), 9},
                                              {QStringLiteral("C"), QStringLiteral("Otro"), 4}});
    // A fixed column list gives N plus twelve month columns, whether or not any row falls in them.
    const Recordset r = TablaCruzada(datos, {QStringLiteral("N")}, QStringLiteral("P"), QStringLiteral("V"), {}, MesesCortos());
    EXPECT_EQ(r.FieldCount(), 13);
    EXPECT_EQ(r.FieldName(1), QStringLiteral("Ene"));
    EXPECT_EQ(r.FieldName(12), QStringLiteral("Dic"));
    ASSERT_EQ(r.RecordCount(), 3);
    // "03" and "mar" both land in March: 5 + 1 = 6.
    EXPECT_EQ(r.Filas()[0].at(3).toDouble(), 6);   // by number and by name
    // The 9 under "13" is dropped, and only December's 2 remains.
    EXPECT_EQ(r.Filas()[1].at(12).toDouble(), 2);   // 13 is no month
    for (int c = 1; c < 13; ++c)
        EXPECT_TRUE(r.Filas()[2].at(c).isNull());   // a value outside the list leaves its row empty
}

// An item written in another case in another column is one row, shown as first met.
TEST(TablaCruzadaFija, AnItemInAnotherCaseIsTheSameRow)
{
    const Recordset datos = RecordsetMemoria({QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("V")},
                                             {{QStringLiteral("Ñame"), QStringLiteral("01"), 5}, {QStringLiteral("ÑAME"), QStringLiteral("02"), 1},
                                              {QStringLiteral("ñame"), QStringLiteral("02"), 2}, {QStringLiteral("Yuca"), QStringLiteral("01"), 4}});
    // Without a fixed list the columns are just the pivots met, 01 and 02.
    const Recordset r = TablaCruzada(datos, {QStringLiteral("N")}, QStringLiteral("P"), QStringLiteral("V"), {}, {});
    ASSERT_EQ(r.RecordCount(), 2);
    // "ÑAME" and "ñame" join the first row, so column 02 reads 1 + 2 = 3 under the first spelling
    // met.
    EXPECT_EQ(r.Filas()[0], (QVariantList{QStringLiteral("Ñame"), 5.0, 3.0}));
    EXPECT_EQ(r.Filas()[1], (QVariantList{QStringLiteral("Yuca"), 4.0, QVariant()}));
}

// Pivots met in any order and case are one column each, sorted without regard to case and shown
// as first met; a null value sums nothing and leaves its cell null, its row and column still there.
TEST(TablaCruzadaLibre, ColumnsSortedOncePerTextNullsStayNull)
{
    const Recordset datos = RecordsetMemoria({QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("V")},
                                             {{QStringLiteral("Yuca"), QStringLiteral("b"), 1.5}, {QStringLiteral("Papa"), QStringLiteral("Ñ"), 2},
                                              {QStringLiteral("Yuca"), QStringLiteral("A"), 4}, {QStringLiteral("yuca"), QStringLiteral("a"), 0.25},
                                              {QStringLiteral("Papa"), QStringLiteral("B"), QVariant()}, {QStringLiteral("Arroz"), QStringLiteral("c"), QVariant()},
                                              {QStringLiteral("Papa"), QStringLiteral("ñ"), 3}});
    // Pivots b, Ñ, A, a, B, c, ñ collapse to four columns sorted without regard to case, each
    // shown as first met: A, b, c, Ñ.
    const Recordset r = TablaCruzada(datos, {QStringLiteral("N")}, QStringLiteral("P"), QStringLiteral("V"));
    ASSERT_EQ(r.FieldCount(), 5);
    EXPECT_EQ(r.Campos(), (QStringList{QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("Ñ")}));
    ASSERT_EQ(r.RecordCount(), 3);
    // Column A sums Yuca's 4 and yuca's 0.25 to 4.25.
    EXPECT_EQ(r.Filas()[0], (QVariantList{QStringLiteral("Yuca"), 4.25, 1.5, QVariant(), QVariant()}));
    // Papa's B value is null, so its b cell stays null while Ñ sums 2 + 3 = 5.
    EXPECT_EQ(r.Filas()[1], (QVariantList{QStringLiteral("Papa"), QVariant(), QVariant(), QVariant(), 5.0}));
    // Arroz has only a null value, yet its row and its column c remain.
    EXPECT_EQ(r.Filas()[2], (QVariantList{QStringLiteral("Arroz"), QVariant(), QVariant(), QVariant(), QVariant()}));
    // A format shows each sum; the empty cells stay empty.
    const Recordset f = TablaCruzada(datos, {QStringLiteral("N")}, QStringLiteral("P"), QStringLiteral("V"),
                                     [](double v) { return QVariant(QString::number(v)); });
    // The format turns each sum into text; cells without a sum stay null.
    EXPECT_EQ(f.Filas()[0], (QVariantList{QStringLiteral("Yuca"), QStringLiteral("4.25"), QStringLiteral("1.5"), QVariant(), QVariant()}));
}

// Instantiates the parameterised tests of this fixture.
INSTANCIAR_MOTORES(VistasVentas);

} // namespace
