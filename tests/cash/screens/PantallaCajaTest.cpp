/*
 * Drives the cash panel FrmCaja on screen against seeded sales, payments and clock-ins. The
 * fixture enables partial closing and logs in a cashier with a set of rights, and undoes the
 * setting on tear-down. One test reads the panel's cells and then walks the final close through
 * the attendance list, showing when the confirmation is kept or asked for again. Another checks
 * that no key moves when the list appears and goes. The last writes an absence note with the
 * on-screen keyboard and reads it back from the Program table.
 */
#include "AjustesPrueba.h"
#include "payment/FixturePago.h"
#include "Capturas.h"
#include "cash/screens/FrmCaja.h"
#include "shell/screens/RegistroOpcion.h"
#include "data/Utilidades.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/TecladoEnPantalla.h"
#include "ui/touch/xcKeyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

class PantallaCaja : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        FijarAjuste([&](Ajustes& a) { a.cierre.PermiteCierreParcial = true; });
        setUsuarioActual(UsuarioPago(QStringLiteral("ANA CAJERA"),
                                     {QStringLiteral("Consultar Saldo Caja"), QStringLiteral("Consultar Valor Propinas"), QStringLiteral("Cierre"),
                                      QStringLiteral("Consultar Facturas")},
                                     {QStringLiteral("Asistencia")}));
    }
    void TearDown() override
    {
        // Reset before the base tear-down, so later tests start with partial closing off.
        FijarAjuste([&](Ajustes& a) { a.cierre.PermiteCierreParcial = false; });
        PruebaPago::TearDown();
    }
};

TEST_P(PantallaCaja, ThePanelShowsTheDayAndConfirmsTheAttendance)
{
    // Table 5 holds two of item 101 and is paid in cash, producing invoice 1. Table 6 stays open
    // with three of item 102 for four people.
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 2)});
    cargarMesa(QStringLiteral("5"), 4000);
    // Answers yes to the question the payment asks.
    persona.respuestas = {true};
    pagar(QStringLiteral("Efectivo"), QStringLiteral("50.000"));
    ASSERT_EQ(sesion->NumeroFactura(), 1);
    guardar(QStringLiteral("6"), {linea(QStringLiteral("102"), 3)}, 4);
    // Someone scheduled for the working date with no clock-in, so the attendance list will show
    // them absent.
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Salida, Accesos, Dia) VALUES "
                                  "('LUIS MESERO', ?, 'CENTRO', NULL, NULL, 0, 'Abierto')"),
                   {FechaTrabajoTexto()});
    // A customer's payment, a supplier's and cash taken to the bank: each under its own caption.
    Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, "
                                  "Concepto) VALUES ('88', 'CLIENTE UNO', 1, 6000, ?1, '10:00:00', 'ANA', 'Efectivo', 'Cancelado', '0', "
                                  "'Pago Proveedores'), ('88', 'DISTRIBUIDORA ANDINA', 1, -40000, ?1, '10:05:00', 'ANA', 'Efectivo', 'Cancelado', "
                                  "'F-1', 'Pago Proveedores'), ('87', 'ENTREGAR EFECTIVO', 1, -5000, ?1, '10:10:00', 'ANA', 'Efectivo', "
                                  "'Cancelado', '0', 'Traslado Efectivo')").replace(QStringLiteral("?1"), QStringLiteral("?")),
                   {FechaTrabajo(), FechaTrabajo(), FechaTrabajo()});
    // Cleared so later checks read only messages raised by the panel.
    persona.mostrados.clear();

    FrmCaja w;
    w.resize(1366, 768);
    w.show();
    w.Actualizar();
    // The positive Pago Proveedores row is shown as a customer payment and the negative one as a
    // supplier payment, each in its own cell. The -5000 transfer has its own cell as well.
    EXPECT_EQ(w.celdas[PanelCaja::Traslados]->text(), FormatoMoneda(-5000));
    EXPECT_EQ(w.celdas[PanelCaja::AbonosClientes]->text(), FormatoMoneda(6000));
    EXPECT_EQ(w.celdas[PanelCaja::PagosProveedores]->text(), FormatoMoneda(-40000));
    EXPECT_TRUE(w.lblAbonosClientes->isVisible());
    EXPECT_EQ(w.celdas[PanelCaja::VentasEfectivo]->text(), FormatoMoneda(40000));
    EXPECT_EQ(w.celdas[PanelCaja::Facturar]->text(), FormatoMoneda(24000));
    EXPECT_TRUE(w.celdas[PanelCaja::Propinas]->isVisible());
    EXPECT_FALSE(w.CmdCierre->isVisible());     // table 6 is still open
    EXPECT_TRUE(w.lblSinCierre->isVisible());   // and the person reads why
    EXPECT_TRUE(w.lblSinCierre->text().contains(QStringLiteral("cuentas pendientes"))) << w.lblSinCierre->text().toStdString();
    // Occupancy counts the four guests of the open table 6.
    EXPECT_EQ(w.Label12->text(), QStringLiteral("Ocupacion  4  Personas"));
    EXPECT_EQ(w.Lblfact->text(), QStringLiteral("1"));
    // Every visible cell must fit its caption at this size.
    for (BotonTactil* b : w.celdas) {
        if (b->isVisible()) {
            EXPECT_TRUE(b->CaptionCabe(b->size())) << b->text().toStdString();
        }
    }
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("FrmCaja-dia"));
    // A narrower screen, captured with the same content.
    w.resize(1024, 768);
    QCoreApplication::processEvents();
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("FrmCaja-dia-1024"));

    // With the table paid the final close asks for the attendance first.
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE IdMesa = '6'"));
    w.Actualizar();
    ASSERT_TRUE(w.CmdCierre->isVisible());
    // With nothing pending, the close key opens the attendance list instead of closing.
    QTest::mouseClick(w.CmdCierre, Qt::LeftButton);
    ASSERT_TRUE(w.areaAsistencia->isVisible());
    ASSERT_EQ(w.msgAsistencia->rowCount(), 1);
    // With no clock-in, the row defaults to absent.
    EXPECT_EQ(w.msgAsistencia->item(0, 0)->text(), QStringLiteral("No"));
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("FrmCaja-asistencia"));
    // Toggles the row to present.
    w.MarcarLinea(0);
    EXPECT_EQ(w.msgAsistencia->item(0, 0)->text(), QStringLiteral("Si"));
    // Command2 confirms the list, which hides and clears the label that blocked the close.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_FALSE(w.areaAsistencia->isVisible());
    EXPECT_TRUE(w.panel.AsistenciaConfirmada);
    EXPECT_FALSE(w.lblSinCierre->isVisible());
    // The box that told of the attendance closing over the panel activates it again: the
    // confirmation holds. Shown anew, the panel asks for it again.
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activa);
    EXPECT_TRUE(w.panel.AsistenciaConfirmada);
    w.hide();
    w.show();
    // Hiding and showing the panel drops the confirmation.
    EXPECT_FALSE(w.panel.AsistenciaConfirmada);
    // A screen opened from the panel (the expenses, the cash count) and closed again asks for it
    // again as well.
    const QString conteo = QStringLiteral("Inventario de Valores en Efectivo");
    // Registers a bare widget under the cash-count option when none is registered yet, so facturax
    // has something to open.
    if (!Opciones::Registrada(conteo))
        Opciones::Registrar(conteo, [] { return new QWidget; });
    w.panel.AsistenciaConfirmada = true;
    w.facturax->click();
    QWidget* abierta = Opciones::Abierta(conteo);
    ASSERT_TRUE(abierta) << persona.Ultimo().toStdString();
    EXPECT_TRUE(w.panel.AsistenciaConfirmada) << "while it is open";
    abierta->close();
    // Closing that screen drops the confirmation.
    EXPECT_FALSE(w.panel.AsistenciaConfirmada);
    w.panel.AsistenciaConfirmada = true;
    // Answers no to the close question, so the panel stays with its close key visible.
    persona.respuestas = {false};
    QTest::mouseClick(w.CmdCierre, Qt::LeftButton);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("¿Esta seguro de Hacer Cierre Final?")));
    EXPECT_TRUE(w.CmdCierre->isVisible());
}

// Where each visible key of the panel is on the screen, one line each.
std::string teclas(FrmCaja& w)
{
    QStringList r;
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisible() && !w.areaAsistencia->isAncestorOf(b)) {
            // Global coordinates, so a shift in any parent layout shows up too.
            const QRect g(b->mapToGlobal(QPoint(0, 0)), b->size());
            r << QStringLiteral("%1 %2,%3 %4x%5").arg(b->text()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        }
    return r.join(u'\n').toStdString();
}

TEST_P(PantallaCaja, TheKeysStayInPlaceWhileTheAttendanceListComesAndGoes)
{
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Salida, Accesos, Dia) VALUES "
                                  "('LUIS MESERO', ?, 'CENTRO', NULL, NULL, 0, 'Abierto')"),
                   {FechaTrabajoTexto()});
    FrmCaja w;
    w.show();
    w.Actualizar();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.CmdCierre->isVisible());
    const QSize tamano = w.size();
    // Key positions before the list opens, compared after it opens and after it closes.
    const std::string antes = teclas(w);
    QTest::mouseClick(w.CmdCierre, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.areaAsistencia->isVisible());
    EXPECT_EQ(teclas(w), antes) << "the list comes into room kept for it";
    // Confirmed with an absence not explained: told, and the list goes away; nothing moves.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The message counts the absences without a note, here one.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral(" hay sin confirmar 1"));
    EXPECT_FALSE(w.areaAsistencia->isVisible());
    // The window keeps its size, so the keys cannot have been pushed aside.
    EXPECT_EQ(w.size(), tamano);
    EXPECT_EQ(teclas(w), antes) << "the next touch lands on the key that was there";
}

// The attendance list defaults to what the clock-ins say, and an absence's note is written by
// touch: the note opens with the keyboard, and what the keys type is the note stored.
TEST_P(PantallaCaja, TheAttendanceFollowsTheClockInsAndTakesANoteByTouch)
{
    // Installs touch handling for the whole application, so a tap on a note cell can open the
    // on-screen keyboard.
    Tactil::InstalarEnAplicacion();
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Salida, Accesos, Dia) VALUES "
                                  "('ANA CAJERA', ?, 'CENTRO', '09:00:00', '17:30:00', 2, 'Abierto'), "
                                  "('LUIS MESERO', ?, 'CENTRO', NULL, NULL, 0, 'Abierto')"),
                   {FechaTrabajoTexto(), FechaTrabajoTexto()});
    FrmCaja w;
    w.show();
    // Waiting for exposure and then activating the window lets the simulated touches reach it as
    // they would on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Actualizar();
    QApplication::setActiveWindow(&w);
    QTest::mouseClick(w.CmdCierre, Qt::LeftButton);
    ASSERT_TRUE(w.areaAsistencia->isVisible());
    // One row per person scheduled for the working date.
    ASSERT_EQ(w.msgAsistencia->rowCount(), 2);
    // Ana worked her eight hours: she came. Luis never signed in.
    EXPECT_EQ(w.msgAsistencia->item(0, 0)->text(), QStringLiteral("Si"));
    EXPECT_EQ(w.msgAsistencia->item(1, 0)->text(), QStringLiteral("No"));
    // A touch on Luis's note opens it with the keyboard.
    const QRect nota = w.msgAsistencia->visualItemRect(w.msgAsistencia->item(1, 2));
    // Taps the centre of the note column, column 2, of the absent row.
    QTest::mouseClick(w.msgAsistencia->viewport(), Qt::LeftButton, Qt::NoModifier, nota.center());
    QApplication::processEvents();
    ASSERT_TRUE(TecladoEnPantalla::Visible()) << "the note opens with no keyboard";
    xcKeyboard* k = TecladoEnPantalla::Teclas();
    // Shift, four letters, space, 9, dot, 3, 0 and Enter. Enter ends the editing and leaves the
    // typed text in the cell.
    for (QAbstractButton* b : {k->cmdShift[0], k->cmdAlpha[3], k->cmdAlpha[9], k->cmdAlpha[20], k->cmdAlpha[1], k->cmdSpace, k->cmdNumeric[9],
                               k->cmdDot, k->cmdNumeric[3], k->cmdNumeric[0], k->cmdEnter})
        QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w.msgAsistencia->item(1, 2)->text(), QStringLiteral("Cita 9.30"));
    // With the absence now explained, confirming succeeds. If it does not, the message shown last
    // is printed.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_TRUE(w.panel.AsistenciaConfirmada) << persona.Ultimo().toStdString();
    // The note is stored in Detalle with an x before the typed text.
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT Detalle FROM Program WHERE Nombre = 'LUIS MESERO' AND Fecha = ?"), {FechaTrabajoTexto()})
                  .Texto(QStringLiteral("Detalle")),
              QStringLiteral("xCita 9.30"));
}

// Runs every PantallaCaja test once for each parameter the macro instantiates.
INSTANCIAR_MOTORES(PantallaCaja);

} // namespace
