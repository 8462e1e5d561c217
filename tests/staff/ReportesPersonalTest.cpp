// The stylist report's rows, the supplies of a service, the employee picker and the waiter
// reports' choice between the open day and history.
#include "AjustesPrueba.h"
#include "staff/FixturePersonal.h"
#include "data/TablaCruzada.h"
#include "staff/RendimientoEstilista.h"
#include "staff/RendimientoMeseros.h"
#include "staff/SeleccionEmpleado.h"

#include <gtest/gtest.h>

namespace {
// Joins each report row's cells with '|', so a whole report can be compared as one list of
// strings.
QStringList vista(const QVector<RendimientoEstilista::FilaReporte>& filas)
{
    QStringList r;
    for (const auto& f : filas)
        r << f.celdas.join(QLatin1Char('|'));
    return r;
}
}

TEST(RendimientoEstilista, PersonasConSusLineasYTotales)
{
    using namespace RendimientoEstilista;
    // Porcentaje takes a fraction, not a percent: 0.125 gives "12,5%". A whole result drops its
    // decimals, so 0.1 gives "10%".
    EXPECT_EQ(Porcentaje(0.125), QStringLiteral("12,5%"));
    EXPECT_EQ(Porcentaje(0.1), QStringLiteral("10%"));
    const bool antes = ajustes().facturaDatos.FacturacionDecimales;
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    // 150050 centavos is 1500.50 pesos. With decimals it prints "$1.500,50"; without them,
    // "$1.500".
    EXPECT_EQ(Monto(Dinero::DeCentavos(150050)), QStringLiteral("$1.500,50"));
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    EXPECT_EQ(Monto(Dinero::DeCentavos(150050)), QStringLiteral("$1.500"));

    const QStringList campos{QStringLiteral("IDCOMANDA"), QStringLiteral("MESERO"), QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("CNT"),
                             QStringLiteral("EFECTIVO"), QStringLiteral("TARJETA"), QStringLiteral("DESCUENTOS"), QStringLiteral("COMISION"),
                             QStringLiteral("TURNO")};
    // The row with IDCOMANDA 0 stands for an advance. It carries only a negative TURNO of -20000
    // and no sales.
    Recordset hoy = RecordsetMemoria(campos, {
        {0, QStringLiteral("ANA"), QStringLiteral("Anticipo"), 0, 0, 0, 0, 0, -20000},
        {11, QStringLiteral("ANA"), QStringLiteral("CORTE"), -2, 30000, 20000, 0, 0.1, 5000},
        {12, QStringLiteral("LUIS"), QStringLiteral("TINTE"), 1, 0, 80000, 1000, 0.125, 10000},
    });
    // Rows are grouped per MESERO: a name row, one row per record, then a "Total Empleado" row. A
    // blank row separates people but none follows the last. For ANA, CORTE's total is 30000 cash
    // plus 20000 card, giving $50.000, and her TURNO total is -20000 + 5000 = -15000. Total rows
    // leave the id, count and commission cells blank.
    EXPECT_EQ(vista(FilasHoy(hoy)), (QStringList{
        QStringLiteral("|ANA|||||||"),
        QStringLiteral("0|Anticipo|0|$0|$0|$0|$0|0%|$-20.000"),
        QStringLiteral("11|CORTE|2|$50.000|$30.000|$20.000|$0|10%|$5.000"),   // a returned quantity shows as its size
        QStringLiteral("|Total Empleado||$50.000|$30.000|$20.000|$0||$-15.000"),
        QStringLiteral("||||||||"),
        QStringLiteral("|LUIS|||||||"),
        QStringLiteral("12|TINTE|1|$80.000|$0|$80.000|$1.000|12,5%|$10.000"),
        QStringLiteral("|Total Empleado||$80.000|$0|$80.000|$1.000||$10.000"),
    }));
    // A recordset with no records gives no rows at all, not even a total.
    EXPECT_TRUE(FilasHoy(RecordsetMemoria(campos, {})).isEmpty());

    Recordset historia = RecordsetMemoria({QStringLiteral("EMPLEADO"), QStringLiteral("CONCEPTO"), QStringLiteral("VENDIDO"), QStringLiteral("DESCUENTO"),
                                           QStringLiteral("COMISION"), QStringLiteral("HONORARIOS")},
                                          {{QStringLiteral("ANA"), QStringLiteral("CORTE"), 90000, 0, 0.1, 9000}});
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    // The rows are built while decimals are on, so every amount carries ",00". The flag is
    // restored only after FilasHistorico returns.
    const auto h = FilasHistorico(historia);
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = antes; });
    // History rows have no id column. The total row fills only the last column, with the
    // HONORARIOS sum of 9000.
    EXPECT_EQ(vista(h), (QStringList{QStringLiteral("ANA||||"), QStringLiteral("CORTE|$90.000,00|$0,00|10%|$9.000,00"),
                                     QStringLiteral("Total Empleado||||$9.000,00")}));
    // tipo marks the total row for callers, alongside the "Total Empleado" text.
    EXPECT_EQ(h.last().tipo, TipoFila::Total);
}

TEST(SeleccionEmpleado, RejillaYFlechas)
{
    // Every case here fits the smallest column count c with c*c at least n. For example, 17 people
    // need 5 columns because 4*4 is only 16, and nobody needs 0 columns.
    struct Columnas { int n; int columnas; } columnas[] = {{0, 0}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {17, 5}};
    for (const auto& c : columnas)
        EXPECT_EQ(SeleccionEmpleado::ColumnasRejilla(c.n), c.columnas) << c.n;

    // Seven people in three columns:  0 1 2 / 3 4 5 / 6
    enum { Izq = 37, Arriba = 38, Der = 39, Abajo = 40 };
    // Moves wrap within the row or column and skip empty cells. Right from 2 wraps to 0, and 6
    // stays put because it is alone in its row. Down from 4 finds no cell under it in the short
    // last row, so it wraps to 1. Up from 2 lands on 5 for the same reason. Enter (13) and 'A'
    // (65) leave the highlight where it is.
    struct Paso { int desde; int tecla; int hasta; } pasos[] = {
        {0, Der, 1}, {2, Der, 0}, {6, Der, 6}, {3, Izq, 5}, {6, Izq, 6}, {4, Izq, 3},
        {0, Abajo, 3}, {3, Abajo, 6}, {6, Abajo, 0}, {4, Abajo, 1}, {1, Arriba, 4}, {0, Arriba, 6}, {2, Arriba, 5},
        {4, 13, 4}, {4, 65, 4},
    };
    for (const auto& p : pasos)
        EXPECT_EQ(SeleccionEmpleado::Vecino(p.desde, p.tecla, 7, 3), p.hasta) << p.desde << " " << p.tecla;
}

TEST(SeleccionEmpleado, LaEleccionYSusSalidas)
{
    PersonaGuionada persona;
    QVector<clsUsuario> gente;
    for (int i = 0; i < 5; ++i) {
        clsUsuario u;
        u.setId(60 + i);
        u.setNombre(QStringLiteral("PERSONA %1").arg(i));
        gente << u;
    }
    SeleccionEmpleado s(gente);
    ASSERT_TRUE(s.HayEmpleados());
    // Down moves from 0 to 3 and Right from 3 to 4, the fifth person, who has id 64.
    s.Mover(40);
    s.Mover(39);
    EXPECT_EQ(s.Resaltado(), 4);
    ASSERT_TRUE(s.ElegirResaltado());   // the highlight, not the first button
    s.Cerrar();
    EXPECT_EQ(s.idTercero, 64);
    EXPECT_EQ(s.NombreEmpleado, QStringLiteral("PERSONA 4"));
    // A completed choice shows the person no message.
    EXPECT_TRUE(persona.mostrados.isEmpty());

    SeleccionEmpleado sinEleccion(gente);
    // Nine is outside the five people, so Elegir fails. Closing without a choice leaves idTercero
    // at 0 and prompts the person.
    EXPECT_FALSE(sinEleccion.Elegir(9));
    sinEleccion.Cerrar();
    EXPECT_EQ(sinEleccion.idTercero, 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Seleccione el empleado por favor"));

    // An empty list shows its message at construction, without waiting for Cerrar.
    SeleccionEmpleado nadie(QVector<clsUsuario>{});
    EXPECT_FALSE(nadie.HayEmpleados());
    EXPECT_EQ(nadie.idTercero, 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No hay empleados para elegir"));
}

namespace {
class ReportesPersonal : public PruebaPersonal {};
}

TEST_P(ReportesPersonal, ElSelectorOfreceLasLaboresPedidas)
{
    empleado(60, QStringLiteral("ANA"), QStringLiteral("MESERO"));
    empleado(61, QStringLiteral("LUIS"), QStringLiteral("CAJERO"));
    empleado(62, QStringLiteral("CAMILA"), QStringLiteral("COCINA"));
    // DON PEDRO has labor MESERO but access CLIENTE.
    empleado(63, QStringLiteral("DON PEDRO"), QStringLiteral("MESERO"), 0, QStringLiteral("CLIENTE"));
    auto nombres = [](const SeleccionEmpleado& s) {
        QStringList r;
        for (const clsUsuario& u : s.Empleados())
            r << u.Nombre();
        r.sort();
        return r;
    };
    // A comma-separated labor list filters by labor and still offers DON PEDRO. The empty filter
    // returns every labor yet drops him, and a labor nobody has gives an empty list.
    EXPECT_EQ(nombres(SeleccionEmpleado(QStringLiteral("MESERO, CAJERO"))),
              (QStringList{QStringLiteral("ANA"), QStringLiteral("DON PEDRO"), QStringLiteral("LUIS")}));
    const QStringList todos = nombres(SeleccionEmpleado(QString()));
    EXPECT_TRUE(todos.contains(QStringLiteral("CAMILA")));
    EXPECT_FALSE(todos.contains(QStringLiteral("DON PEDRO")));
    EXPECT_TRUE(SeleccionEmpleado(QStringLiteral("JARDINERO")).Empleados().isEmpty());
}

TEST_P(ReportesPersonal, ElDiaAbiertoOLaHistoriaSegunLasFechas)
{
    PersonaGuionada persona;
    // An open-day line for LUIS carrying the nickname LUCHO and a returned quantity of -2.
    Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Mesero, Nick, Estado, Concepto) "
                                  "VALUES ('5', 'AJIACO', -2, 40000, ?, 'LUIS PEREZ', 'LUCHO', 'Cancelado', 'Ventas')"),
                   {FechaTrabajo()});
    // A history line for the same waiter, dated the day before the working date, with quantity -3.
    congen({.factura = QStringLiteral("7"), .nombre = QStringLiteral("AJIACO"), .cantidad = -3, .valor = 60000, .fecha = QDate(2024, 3, 8),
            .mesero = QStringLiteral("LUIS PEREZ")});
    const QDate ayer = FechaTrabajo().addDays(-1);
    EXPECT_TRUE(RendimientoMeseros::EsHoy(FechaTrabajo(), FechaTrabajo()));
    EXPECT_FALSE(RendimientoMeseros::EsHoy(ayer, FechaTrabajo()));
    // When both dates are the working date, the report reads the open day, and its columns are
    // named by Nick.
    Recordset hoy = RendimientoMeseros::ProductosMeseros(FechaTrabajo(), FechaTrabajo(), {});
    EXPECT_TRUE(campos(hoy).contains(QStringLiteral("LUCHO")));   // the open day names nicknames
    Recordset rango = RendimientoMeseros::ProductosMeseros(ayer, FechaTrabajo(), {});
    EXPECT_TRUE(campos(rango).contains(QStringLiteral("LUIS PEREZ")));
    // A range that starts yesterday reads history only. TOTAL shows 3 from the -3 line, and the
    // open day's -2 is not counted.
    EXPECT_EQ(rango.Doble(QStringLiteral("TOTAL")), 3);   // history only: the open day is not there yet
    EXPECT_EQ(RendimientoMeseros::TituloProductos(ayer), QStringLiteral("Ventas Producto/Empleado 08/03/2024"));
    EXPECT_EQ(RendimientoMeseros::TituloVentasMes(3, QStringLiteral("2024")), QStringLiteral("Ventas Empleado por dia 3 de 2024"));

    // Month -1 means no month was chosen. Each listed year that is empty, too short, not a whole
    // number or longer than four digits is refused with the same message.
    struct Caso { int mes; const char* anio; const char* mensaje; } malos[] = {
        {-1, "2024", "Seleccione un mes"}, {2, "", "Escriba un año válido"}, {2, "24", "Escriba un año válido"},
        {2, "2024,5", "Escriba un año válido"}, {2, "20245", "Escriba un año válido"},
    };
    for (const auto& c : malos) {
        persona.mostrados.clear();
        EXPECT_FALSE(RendimientoMeseros::VentasMes(c.mes, QString::fromLatin1(c.anio)).has_value()) << c.anio;
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje)) << c.anio;
    }
    persona.mostrados.clear();
    // February 2024 is accepted with no message. The result still names LUIS PEREZ, whose only
    // history line is dated in March.
    const auto mes = RendimientoMeseros::VentasMes(2, QStringLiteral("2024"));
    ASSERT_TRUE(mes.has_value());
    EXPECT_TRUE(persona.mostrados.isEmpty());
    EXPECT_EQ(mes->Texto(QStringLiteral("MESERO")), QStringLiteral("LUIS PEREZ"));
}

TEST_P(ReportesPersonal, LosInsumosDeUnServicio)
{
    producto(QStringLiteral("501"), QStringLiteral("TINTE COMPLETO"), QStringLiteral("SERVICIOS"), QStringLiteral("SALON"));
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET PrecioUnidad = 90000 WHERE CodigoAB = '501'"));
    venta(1, QStringLiteral("ANA"), QStringLiteral("TINTE COMPLETO"), 90000, 90000, 0);
    // The id of the service line just sold, which the supply rows below point at.
    const int id = int(Conn().Query(QStringLiteral("SELECT MAX(IDCOMANDA) AS ID FROM COMANDAS")).Entero(QStringLiteral("ID")));
    // Two supplies for the dye service: 1.5 units at 12000 and 2 units at 3500.
    for (const auto& [insumo, cantidad, costo] : {std::tuple{"TINTE 7.1", 1.5, 12000.0}, std::tuple{"OXIGENTA", 2.0, 3500.0}})
        Conn().comando(QStringLiteral("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                                      "VALUES (?, 'TINTE COMPLETO', '501', ?, '9', ?, ?)"),
                       {id, QString::fromLatin1(insumo), cantidad, costo});
    QStringList vistas;
    for (const QStringList& f : RendimientoEstilista::DetalleCostos(QString::number(id)))
        vistas << f.join(QLatin1Char('|'));
    // The service's price comes first, then each supply with its quantity and its cost as a
    // negative amount. The total is 90000 - 12000 - 3500 = 74500, so the COSTO is taken as given,
    // not times the quantity.
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("TINTE COMPLETO|1|$90.000"), QStringLiteral("TINTE 7.1|1,5|$-12.000"),
                                   QStringLiteral("OXIGENTA|2|$-3.500"), QStringLiteral("TOTAL||$74.500")}));
    EXPECT_TRUE(RendimientoEstilista::DetalleCostos(QStringLiteral("999999")).isEmpty());   // no add-ons
    EXPECT_TRUE(RendimientoEstilista::DetalleCostos(QString()).isEmpty());                  // a name or total row
}

INSTANCIAR_MOTORES(ReportesPersonal);
