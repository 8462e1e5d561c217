/*
 * Tests of the cash panel's figures, cells, rights and closes over a day sold through the payment
 * session, and of the staff attendance marks and their confirmation. PanelCajaTest sells through
 * `vender`, which saves a table, loads it, answers the payment's one question and pays;
 * `panel.Activar()` then computes the figures that the test reads back as values and cell texts.
 * The closing procedure is a static that some tests replace, so SetUp keeps the one found and
 * TearDown puts it back. The attendance tests write rows into Program, then read the marks through
 * AsistenciaPersonal and the stored columns through `campo`.
 */
#include "AjustesPrueba.h"
#include "payment/FixturePago.h"
#include "cash/AsistenciaPersonal.h"
#include "cash/PanelCaja.h"
#include "data/Utilidades.h"

namespace {

// The panel over a day sold through the payment session.
class PanelCajaTest : public PruebaPago {
protected:
    // Holds the closing procedure found at SetUp; without restoring it, a recorder lambda assigned
    // by one test would stay in the static and capture that test's dead locals.
    std::function<bool(bool, const QDate&)> cierreRegistrado;   // the program's, put back after each test
    void SetUp() override
    {
        PruebaPago::SetUp();
        // Taken before any test assigns its own procedure, so this is the program's procedure and
        // not one left by an earlier test.
        cierreRegistrado = PanelCaja::ProcedimientoCierre();
        // Partial close must be allowed for CierreParcialVisible to turn true in the tests that
        // expect it; TearDown sets it back to false.
        FijarAjuste([&](Ajustes& a) { a.cierre.PermiteCierreParcial = true; });
        medios({QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"), QStringLiteral("Credito")}, {{2, QStringLiteral("CLIENTE")}});
        // Reloaded after `medios` writes the three means, so the session pays with those means.
        sesion->cargaMediosPago();
        // The four rights the panel looks at; the rights test replaces them one case at a time.
        setUsuarioActual(UsuarioPago(QStringLiteral("ANA CAJERA"), {QStringLiteral("Consultar Saldo Caja"), QStringLiteral("Consultar Valor Propinas"),
                                                                   QStringLiteral("Cierre"), QStringLiteral("Consultar Facturas")}));
    }
    void TearDown() override
    {
        PanelCaja::ProcedimientoCierre() = cierreRegistrado;
        FijarAjuste([&](Ajustes& a) { a.cierre.PermiteCierreParcial = false; });
        PruebaPago::TearDown();
    }
    // Saves the lines, loads the table with its tip and discount, answers yes to the payment's
    // question, pays, and returns the invoice number the session gave.
    int vender(const QString& mesa, const QVector<clsComandas>& lineas, const QString& medioPago, const QString& monto, double descuento = 0,
               double propina = 0)
    {
        guardar(mesa, lineas);
        cargarMesa(mesa, propina, descuento);
        persona.respuestas = {true};
        pagar(medioPago, monto);
        return sesion->NumeroFactura();
    }
    // A day: cash with change and a tip, a card payment with a discount, a table still open.
    void dia()
    {
        // Invoice 1: 50000 tendered in cash with a 2000 tip; the first test reads this back as
        // 20000 cash received and the 2000 tip counted apart.
        ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)}, QStringLiteral("Efectivo"), QStringLiteral("50000"), 0, 2000), 1);
        // Invoice 2: two of 102 with a 2000 discount, paid 14000 by card.
        ASSERT_EQ(vender(QStringLiteral("6"), {linea(QStringLiteral("102"), 2)}, QStringLiteral("Tarjeta"), QStringLiteral("14000"), 2000), 2);
        // Table 7 is saved but never paid, so it stays pending (6000 in the first test) and keeps
        // both closes hidden until a test deletes its rows.
        guardar(QStringLiteral("7"), {linea(QStringLiteral("103"), 1)});
    }
    // Counts the audit rows that the panel writes when the paid side and the sales side differ.
    qlonglong auditoria() { return contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE NombreProducto = 'Balance Inconsistente'")); }
    PanelCaja panel;
};

TEST_P(PanelCajaTest, FiguresOfADaySoldThroughThePaymentBalance)
{
    dia();
    // Emptied so the last check sees only what the activation itself shows.
    persona.mostrados.clear();
    panel.Activar();
    const FigurasCaja& f = panel.Figuras();
    EXPECT_EQ(f.Pendiente, Dinero::DePesos(6000));
    // Amounts received are stored negative, as the rows inserted by the later tests show too.
    EXPECT_EQ(f.EfectivoRecibido, Dinero::DePesos(-20000));
    EXPECT_EQ(f.TarjetaRecibido, Dinero::DePesos(-14000));
    EXPECT_EQ(f.PropinasEfectivo, Dinero::DePesos(-2000));
    EXPECT_EQ(f.Descuentos(), Dinero::DePesos(2000));
    EXPECT_EQ(f.UltimaFactura, 2);
    // On failure the two sides that Balanceado compares are printed.
    EXPECT_TRUE(f.Balanceado()) << f.LadoPagado().Valor() << " " << f.LadoVentas().Valor();
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
    // Facturas is 20000 cash plus 14000 card, which is 34000; Ventas adds the 6000 still pending,
    // which makes 40000.
    EXPECT_EQ(panel.celda(PanelCaja::Facturas).Texto, FormatoMoneda(34000));
    EXPECT_EQ(panel.celda(PanelCaja::Ventas).Texto, FormatoMoneda(40000));
    EXPECT_EQ(panel.celda(PanelCaja::Facturar).Texto, FormatoMoneda(6000));
    EXPECT_EQ(panel.celda(PanelCaja::Propinas).Texto, FormatoMoneda(2000));
    EXPECT_EQ(panel.UltimaFactura(), QStringLiteral("2"));
    // A table still open keeps both closes out of reach.
    EXPECT_FALSE(panel.CierreVisible());
    EXPECT_FALSE(panel.CierreParcialVisible());
    EXPECT_EQ(auditoria(), 0);
}

TEST_P(PanelCajaTest, RowsCountByTheirNameMeansAndState)
{
    struct Caso {
        const char* nombre;
        const char* concepto;
        const char* producto;
        const char* especie;
        const char* estado;
        double valor;
        const char* detalle1;
        const char* detalle2;
        // A pointer to the member of FigurasCaja that the case checks, so one table covers every
        // figure.
        Dinero FigurasCaja::*figura;
        double esperado;
    } casos[] = {
        {"pending line less its discount", "Ventas", "X", "", "Pendiente", 5000, "1000", "", &FigurasCaja::Pendiente, 4000},
        {"pending line with a discount that is not a number", "Ventas", "X", "", "Pendiente", 5000, "abc", "", &FigurasCaja::Pendiente, 5000},
        {"paid line keeps its value whatever its discount", "Ventas", "X", "", "Cancelado", 5000, "1000", "", &FigurasCaja::Ventas, 5000},
        {"a means other than cash or card pays but is neither column", "Caja Recibido", "Valor recibido ventas", "Bono", "", -3000, "", "",
         &FigurasCaja::EfectivoRecibido, 0},
        {"the same row counts as paid", "Caja Recibido", "Valor recibido ventas", "Bono", "", -3000, "", "", &FigurasCaja::PagosVentas, -3000},
        {"a reservation deposit goes to its column", "Caja Recibido", "Valor recibido Reservas", "Tarjeta", "", -7000, "", "",
         &FigurasCaja::TarjetaRecibido, -7000},
        {"but not to what was paid for sales", "Caja Recibido", "Valor recibido Reservas", "Tarjeta", "", -7000, "", "",
         &FigurasCaja::PagosVentas, 0},
        {"delivery by card", "Caja Recibido", "Valor recibido domicilio", "Tarjeta", "", -3000, "", "", &FigurasCaja::DomiciliosTarjeta, -3000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Only the control row is kept, so each case's figure comes from its single row.
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NOT NombreProducto = 'Registro de Control'"));
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Especie, Estado, Concepto, Detalle1, Detalle2) "
                                      "VALUES ('9', ?, 1, ?, ?, ?, ?, ?, ?)"),
                       {QString::fromUtf8(c.producto), c.valor, QString::fromUtf8(c.especie), QString::fromUtf8(c.estado),
                        QString::fromUtf8(c.concepto), QString::fromUtf8(c.detalle1), QString::fromUtf8(c.detalle2)});
        // CalcularFiguras computes the figures straight from COMANDAS with no panel; the expected
        // value goes through DeCampo, as a stored field would.
        EXPECT_EQ(CalcularFiguras(false).*c.figura, Dinero::DeCampo(c.esperado));
    }
    // Persons: a number of 1 or more on a sales line.
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NOT NombreProducto = 'Registro de Control'"));
    // Only "4" and "2" are numbers of 1 or more, so the panel counts 4 + 2 = 6 persons; "", "abc"
    // and "0" add none.
    for (const char* p : {"4", "", "abc", "0", "2"})
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Valor, Estado, Concepto, Detalle2) VALUES ('9', 'X', 0, 'Cancelado', 'Ventas', ?)"),
                       {QString::fromUtf8(p)});
    panel.Activar();
    EXPECT_EQ(panel.Ocupacion(), QStringLiteral("Ocupacion  6  Personas"));
}

TEST_P(PanelCajaTest, ADifferenceIsToldAtEachActivationAndLoggedOncePerAmount)
{
    dia();
    // With the open table gone nothing is pending, so both closes can be shown.
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE IdMesa = '7'"));
    panel.Activar();
    EXPECT_TRUE(panel.CierreVisible());
    EXPECT_TRUE(panel.CierreParcialVisible());
    // Less than half a peso is no difference once rounded to the currency.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = Valor + 0.4 WHERE IdFactura = 1 AND NombreProducto = 'Valor recibido ventas'"));
    panel.Activar();
    EXPECT_FALSE(panel.BalanceInconsistente());
    // A 1000 difference: three activations show the warning three times but write one audit row,
    // because the amount does not change.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = Valor + 1000 WHERE IdFactura = 1 AND NombreProducto = 'Valor recibido ventas'"));
    for (int i = 0; i < 3; ++i)
        panel.Activar();
    EXPECT_TRUE(panel.BalanceInconsistente());
    EXPECT_FALSE(panel.CierreVisible());
    EXPECT_FALSE(panel.CierreParcialVisible());
    EXPECT_EQ(persona.mostrados.count(QStringLiteral("Ojo hay una diferencia en Balance de Facturacion Pagada.  revise!")), 3);
    EXPECT_EQ(auditoria(), 1);
    // The difference becomes 1500, a new amount, so a second audit row is written.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = Valor + 500 WHERE IdFactura = 1 AND NombreProducto = 'Valor recibido ventas'"));
    panel.Activar();
    EXPECT_EQ(auditoria(), 2);
}

TEST_P(PanelCajaTest, RightsDecideWhatIsShownAndAMissingRightNeverFails)
{
    dia();
    struct Caso {
        const char* nombre;
        QStringList funciones;
        bool saldo, propinas, cierre, facturas;
        const char* captionFacturas;
    } casos[] = {
        {"everything", {QStringLiteral("Consultar Saldo Caja"), QStringLiteral("Consultar Valor Propinas"), QStringLiteral("Cierre"),
                        QStringLiteral("Consultar Facturas")}, true, true, true, true, nullptr},
        {"balance without tips", {QStringLiteral("Consultar Saldo Caja")}, true, false, false, false, nullptr},
        {"no right at all", {}, false, false, false, false, "Facturas"},
    };
    // The open table is removed, so whether the close shows depends on the rights alone.
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE IdMesa = '7'"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        setUsuarioActual(UsuarioPago(QStringLiteral("ANA CAJERA"), c.funciones));
        // A new panel for each case, so each activation reads the rights just set.
        PanelCaja p;
        p.Activar();
        EXPECT_EQ(p.celda(PanelCaja::Saldo).Visible, c.saldo);
        EXPECT_EQ(p.celda(PanelCaja::Propinas).Visible, c.propinas);
        EXPECT_TRUE(p.celda(PanelCaja::Facturas).Visible);
        EXPECT_TRUE(p.celda(PanelCaja::Facturar).Visible);
        EXPECT_EQ(p.CierreVisible(), c.cierre);
        EXPECT_EQ(p.PuedeConsultarFacturas(), c.facturas);
        // Only the case with no right checks captions: then the cells show the words "Facturas"
        // and "Movimiento" instead of amounts.
        if (c.captionFacturas) {
            EXPECT_EQ(p.celda(PanelCaja::Facturas).Texto, QString::fromUtf8(c.captionFacturas));
            EXPECT_EQ(p.celda(PanelCaja::Ventas).Texto, QStringLiteral("Movimiento"));
        }
    }
}

TEST_P(PanelCajaTest, TheAuxiliaryCashierSeesOnlyItsOwnRows)
{
    dia();
    // Both tip rows carry the auxiliary cashier as Mesero, one by card and one in cash.
    Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Valor, Especie, Concepto, Mesero) VALUES "
                                  "('8', 'Valor recibido propinas', -1000, 'Tarjeta', 'Caja Recibido', 'CAJERO AUX')"));
    Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Valor, Especie, Concepto, Mesero) VALUES "
                                  "('8', 'Valor recibido propinas', -500, 'Efectivo', 'Caja Recibido', 'CAJERO AUX')"));
    // The control row's value is what the SaldoI cell shows.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = 100000 WHERE NombreProducto = 'Registro de Control'"));
    setUsuarioActual(UsuarioPago(QStringLiteral("CAJERO AUX"), {QStringLiteral("Consultar Saldo Caja"), QStringLiteral("Consultar Valor Propinas")}));
    panel.Activar();
    // For this cashier the cell sums both tip rows, card and cash: 1000 + 500 = 1500.
    EXPECT_EQ(panel.celda(PanelCaja::PropinasEfectivo).Texto, FormatoMoneda(1500));
    EXPECT_EQ(panel.celda(PanelCaja::PropinasOtros).Texto, FormatoMoneda(0));     // not written
    EXPECT_EQ(panel.celda(PanelCaja::SaldoI).Texto, FormatoMoneda(100000));
    // The day's sales were paid by ANA CAJERA, so none of them counts for this cashier.
    EXPECT_EQ(panel.Figuras().PagosVentas, Dinero());
}

TEST_P(PanelCajaTest, ClosesAskTheirOwnQuestionAndANoLeavesThePanelUsable)
{
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NOT NombreProducto = 'Registro de Control'"));
    setUsuarioActual(UsuarioPago(QStringLiteral("ANA CAJERA"), {QStringLiteral("Cierre")}, {QStringLiteral("Asistencia")}));
    panel.Activar();
    QVector<bool> cierres;
    int asistencia = 0;
    // Counts each time the attendance screen would be opened, so the test opens no screen.
    panel.AbrirAsistencia = [&] { ++asistencia; };

    // The scripted no: the partial close is refused and the labels and the partial close button
    // stay shown.
    persona.respuestas = {false};
    EXPECT_FALSE(panel.CierreParcial());
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("¿Esta seguro de Hacer Cierre Parcial?"))) << persona.Ultimo().toStdString();
    EXPECT_TRUE(panel.EtiquetasVisibles());
    EXPECT_TRUE(panel.CierreParcialVisible());

    // The final close waits for the attendance. An activation, such as the one a box closing
    // over the panel causes, keeps the confirmation (its screen unconfirms it when shown).
    EXPECT_FALSE(panel.CierreFinal());
    EXPECT_EQ(asistencia, 1);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Antes de hacer Cierre debe \nConfirmar asistencia del personal"));
    panel.AsistenciaConfirmada = true;
    panel.Activar();
    EXPECT_TRUE(panel.AsistenciaConfirmada);

    // Records the partial flag of each close it is asked for instead of closing the day; TearDown
    // puts the program's procedure back.
    PanelCaja::ProcedimientoCierre() = [&](bool parcial, const QDate&) { cierres << parcial; return true; };
    panel.AsistenciaConfirmada = true;
    // The first final close gets no and does nothing; the second gets yes and closes.
    persona.respuestas = {false, true};
    EXPECT_FALSE(panel.CierreFinal());
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("¿Esta seguro de Hacer Cierre Final?")));
    EXPECT_TRUE(panel.CierreFinal());
    // Only the confirmed final close reached the procedure, with a partial flag of false.
    EXPECT_EQ(cierres, QVector<bool>{false});
    persona.respuestas = {true};
    EXPECT_TRUE(panel.CierreParcial());
    EXPECT_EQ(cierres, (QVector<bool>{false, true}));
}

TEST_P(PanelCajaTest, TheTipsMessageSaysWhenThereAreNone)
{
    // No sale was made in this test, so there are no tips to report.
    panel.MensajePropinas();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No hay propinas registradas"));
}

INSTANCIAR_MOTORES(PanelCajaTest);

// ---- staff attendance

TEST(MarcaAsistencia, TheClockInRuleAndAnEarlierConfirmation)
{
    // Each case gives the times, the place, the number of accesses and any earlier confirmation,
    // and the mark expected for them.
    struct Caso {
        const char *entrada, *salida, *lugar;
        int accesos;
        const char *confirmacion, *marca;
    } casos[] = {
        {"09:30:00", "17:20:00", "CENTRO", 2, "", "Si"},
        {"09:00:00", "16:59:00", "CENTRO", 2, "", "No"},
        {"18:00:00", "02:00:00", "CENTRO", 2, "", "Si"},     // after midnight
        {"9:00:00", "17:00:00", "CENTRO", 2, "", "Si"},      // one-digit hour
        {"09:00:00", "18:00:00", "CENTRO", 1, "", "No"},
        {"09:00:00", "18:00:00", "XX", 2, "", "No"},
        {"09:00:00", "18:00:00", "CENTRO", 2, "No", "No"},
        {"", "", "CENTRO", 0, "Si", "Si"},
        {"", "", "CENTRO", 3, "", "No"},
        {"nueve", "diez y ocho", "CENTRO", 3, "", "No"},
    };
    // Some rules the cases show: an earlier "No" gives "No", an earlier "Si" with no times gives
    // "Si", place "XX" or a single access gives "No", and times that are not numbers give "No".
    for (const Caso& c : casos)
        EXPECT_EQ(AsistenciaPersonal::Marca(QString::fromUtf8(c.entrada), QString::fromUtf8(c.salida), QString::fromUtf8(c.lugar), c.accesos,
                                            QString::fromUtf8(c.confirmacion)),
                  QString::fromUtf8(c.marca))
            << c.entrada << " " << c.salida << " " << c.lugar;
}

class AsistenciaTest : public PruebaPago {
protected:
    // Writes one person's row for the working date, place CENTRO and day Abierto; `detalle` also
    // lets the goal row carry its amount.
    void persona_(const QString& nombre, const QString& entrada, const QString& salida, int accesos, const QString& detalle = {})
    {
        Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Salida, Accesos, Dia, Detalle) VALUES (?, ?, 'CENTRO', ?, ?, ?, 'Abierto', ?)"),
                       {nombre, FechaTrabajoTexto(), entrada, salida, accesos, detalle});
    }
    // The column name is put into the SQL text itself, so only fixed column names are passed to
    // it.
    QString campo(const QString& nombre, const QString& columna, const QString& fecha)
    {
        return Conn().Query(QStringLiteral("SELECT %1 FROM Program WHERE Nombre = ? AND Fecha = ?").arg(columna), {nombre, fecha}).Texto(columna);
    }
};

TEST_P(AsistenciaTest, ConfirmingWritesMarksNotesAndTheNextDaysRow)
{
    const QString hoy = FechaTrabajoTexto();
    const QString manana = QDate::fromString(hoy, Qt::ISODate).addDays(1).toString(Qt::ISODate);
    persona_(QStringLiteral("ANA CAJERA"), QStringLiteral("08:00:00"), QStringLiteral("17:00:00"), 2);
    persona_(QStringLiteral("LUIS MESERO"), QString(), QString(), 0);
    persona_(QStringLiteral("PEDRO COCINA"), QString(), QString(), 0);
    // The goal row lives in Program too, but Cargar leaves it out, and Confirmar leaves its
    // Detalle untouched.
    persona_(QStringLiteral("Meta Asignada"), {}, {}, 0, QStringLiteral("500000"));
    QVector<LineaAsistencia> l = AsistenciaPersonal::Cargar();
    ASSERT_EQ(l.size(), 3);     // the goal row is no person
    EXPECT_EQ(l[0].Marca, QStringLiteral("Si"));
    EXPECT_EQ(l[1].Marca, QStringLiteral("No"));
    l[1].Notas = QStringLiteral("Cita médica, señor");     // every Spanish letter kept
    l[2].Notas = QStringLiteral("ñoño");                  // 4 letters: not a justification
    // LUIS MESERO's note gets a leading "x" and his day is closed; PEDRO COCINA's four-letter note
    // leaves his confirmation at "No".
    EXPECT_EQ(AsistenciaPersonal::Confirmar(l), 1);
    EXPECT_EQ(campo(QStringLiteral("LUIS MESERO"), QStringLiteral("Detalle"), hoy), QStringLiteral("xCita médica, señor"));
    EXPECT_EQ(campo(QStringLiteral("LUIS MESERO"), QStringLiteral("Dia"), hoy), QStringLiteral("Cerrado"));
    EXPECT_EQ(campo(QStringLiteral("PEDRO COCINA"), QStringLiteral("Confirmacion"), hoy), QStringLiteral("No"));
    EXPECT_TRUE(campo(QStringLiteral("ANA CAJERA"), QStringLiteral("Detalle"), hoy).startsWith(QStringLiteral("x  Confirmo a las ")));
    // "x  Confirmo a las " is 18 characters, and the 8 left over fit a time written as hh:mm:ss,
    // 26 in all.
    EXPECT_EQ(campo(QStringLiteral("ANA CAJERA"), QStringLiteral("Detalle"), hoy).size(), 26);
    EXPECT_EQ(campo(QStringLiteral("Meta Asignada"), QStringLiteral("Detalle"), hoy), QStringLiteral("500000"));
    // Confirming also writes the next day's row, only one of it, with place "XX".
    EXPECT_EQ(campo(QStringLiteral("ANA CAJERA"), QStringLiteral("lugar"), manana), QStringLiteral("XX"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Fecha = ?"), {manana}), 1);

    // Loaded again: the stored marks win and the notes come back without piling up marks.
    l = AsistenciaPersonal::Cargar();
    EXPECT_EQ(l[1].Notas, QStringLiteral("Cita médica, señor"));
    l[2].Notas = QStringLiteral("Incapacidad");
    // The second confirmation returns 0, and the note, loaded back without its "x", is stored
    // again with a single "x".
    EXPECT_EQ(AsistenciaPersonal::Confirmar(l), 0);
    EXPECT_EQ(campo(QStringLiteral("LUIS MESERO"), QStringLiteral("Detalle"), hoy), QStringLiteral("xCita médica, señor"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Program WHERE Fecha = ?"), {manana}), 1);
}

INSTANCIAR_MOTORES(AsistenciaTest);

} // namespace
