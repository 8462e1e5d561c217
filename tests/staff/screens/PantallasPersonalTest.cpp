// The staff screens over a small salon: goals, the person's attendance, waiter and stylist
// performance, service times and the employee picker, with their screenshots.
#include "Capturas.h"
#include "staff/FixturePersonal.h"
#include "parties/screens/DialogosVecinos.h"
#include "staff/AsistenciaIndividual.h"
#include "staff/MetasDiarias.h"
#include "staff/screens/DialogAsistIndividual.h"
#include "staff/screens/DialogRendimientoMeseros.h"
#include "staff/screens/DialogSeleccionEmpleado.h"
#include "staff/screens/FrmAsigMetas.h"
#include "staff/screens/dlgRendimientoEstilista.h"
#include "staff/screens/frmTiemposServicio.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/xcKeypad.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {
// Seeds five staff members with different labors before each screen test. persona records the
// messages the screens show to the person.
class PantallasPersonal : public PruebaPersonal {
protected:
    PersonaGuionada persona;
    void SetUp() override
    {
        PruebaPersonal::SetUp();
        // The base of 10 and 12.5 become commission rates. LUIS's later appears as "12,5%" in the
        // stylist report.
        empleado(60, QStringLiteral("ANA MARIA"), QStringLiteral("ESTILISTA"), 10);
        empleado(61, QStringLiteral("LUIS PEREZ"), QStringLiteral("MESERO"), 12.5);
        empleado(62, QStringLiteral("CAMILA ROJAS"), QStringLiteral("MESERO"));
        empleado(63, QStringLiteral("JORGE DIAZ"), QStringLiteral("CAJERO"));
        empleado(64, QStringLiteral("SOFIA GOMEZ"), QStringLiteral("COCINA"));
    }
    // Returns an empty string for a cell with no item, so a check on an empty cell fails cleanly
    // instead of dereferencing null.
    static QString celda(const QTableWidget* t, int fila, int col) { return t->item(fila, col) ? t->item(fila, col)->text() : QString(); }
    // Gives every screen the same unmaximised 1366x768 size, so screenshots from different runs
    // line up.
    static void mostrar(QWidget& w)
    {
        w.setWindowState(Qt::WindowNoState);
        w.resize(1366, 768);
        w.show();
    }
};
}

TEST_P(PantallasPersonal, MetasDelDiaSeEditanYSeGuardanAlCerrar)
{
    // The 2024-03-09 goal falls in grid row 5 of the window that starts on 2024-03-04.
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Comision) VALUES ('Meta Asignada', '2024-03-09', 1500000)"));
    {
        // The window lives in its own block, so it is closed and destroyed before the stored goals
        // are read back.
        FrmAsigMetas w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Asigancion Metas"));
        mostrar(w);
        ASSERT_EQ(w.msgMetas->rowCount(), 19);
        EXPECT_EQ(celda(w.msgMetas, 0, 0), QStringLiteral("04/03/2024"));
        EXPECT_EQ(celda(w.msgMetas, 0, 1), QStringLiteral("Sin Asignar"));
        EXPECT_EQ(celda(w.msgMetas, 0, 2), QStringLiteral("Lunes"));
        EXPECT_EQ(celda(w.msgMetas, 5, 1), QStringLiteral("1.500.000"));

        // A touch on a date, the keypad, then Enter.
        w.EditarCelda(2);
        EXPECT_TRUE(w.txtMeta->isVisible());
        // The keys type 850000,5, which is 85000050 centavos.
        for (const char* k : {"8", "5", "0", "0", "0", "0", ",", "5"})
            QTest::mouseClick(w.Teclado->Tecla(QString::fromLatin1(k)), Qt::LeftButton);
        GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("metas-editando"));
        QTest::mouseClick(w.Teclado->Tecla(QStringLiteral("Enter")), Qt::LeftButton);
        EXPECT_FALSE(w.txtMeta->isVisible());
        EXPECT_EQ(celda(w.msgMetas, 1, 1), QStringLiteral("850.000"));   // shown whole; kept with its decimals
        EXPECT_EQ(w.Metas()[1].valor, Dinero::DeCentavos(85000050));

        // Text that is no number never reaches the grid.
        w.EditarCelda(3);
        w.txtMeta->setText(QStringLiteral("mil"));
        // "mil" is not a number, so accepting it leaves row 2 unassigned.
        w.AceptarMeta();
        EXPECT_EQ(celda(w.msgMetas, 2, 1), QStringLiteral("Sin Asignar"));
        w.txtMeta->hide();

        // Delete empties the goal of the current date, never its date.
        w.msgMetas->setCurrentCell(5, 0);
        QTest::keyClick(w.msgMetas, Qt::Key_Delete);
        EXPECT_EQ(celda(w.msgMetas, 5, 0), QStringLiteral("09/03/2024"));
        EXPECT_EQ(celda(w.msgMetas, 5, 1), QStringLiteral("Sin Asignar"));
        GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("metas"));
        // Closing through the window's close box is what writes the edited goals.
        w.close();   // the window's close box saves as the button does
    }
    EXPECT_EQ(MetasDiarias::Leer(QDate(2024, 3, 5)), Dinero::DeCentavos(85000050));
    EXPECT_EQ(MetasDiarias::Leer(QDate(2024, 3, 9)), Dinero::DePesos(1500000));   // emptied in the grid, kept in the book
}

TEST_P(PantallasPersonal, MiAsistenciaConElCalendarioDelMes)
{
    // The screen opens on the real calendar month, so the rows are placed relative to today rather
    // than to the working date.
    const QDate hoy = QDate::currentDate();
    const QDate primero(hoy.year(), hoy.month(), 1);
    clsUsuario ana;
    ana.setNombre(QStringLiteral("ANA MARIA"));
    setUsuarioActual(ana);
    dia(QStringLiteral("ANA MARIA"), primero, QStringLiteral("08:00:00"), QStringLiteral("17:30:00"), 3, QStringLiteral("ESTILISTA"));
    // This shift crosses midnight: 22:15 to 24:00 is 1:45, plus 2:10 gives the 3:55 checked below.
    dia(QStringLiteral("ANA MARIA"), primero.addDays(2), QStringLiteral("22:15:00"), QStringLiteral("02:10:00"), 2, QStringLiteral("ESTILISTA"));
    dia(QStringLiteral("LUIS PEREZ"), primero.addDays(2), QStringLiteral("10:00:00"), {}, 1, QStringLiteral("MESERO"));
    dia(QStringLiteral("ANA MARIA"), primero.addYears(-1), QStringLiteral("08:00:00"), QStringLiteral("09:00:00"), 2);   // a year before
    // The day's sales goal lives in the same book and is nobody.
    MetasDiarias::Guardar({MetasDiarias::Meta{primero.addDays(2), Dinero::DePesos(900000), {}}, MetasDiarias::Meta{primero.addDays(4), Dinero::DePesos(500000), {}}});

    DialogAsistIndividual w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Asistencia Individual"));
    mostrar(w);
    EXPECT_EQ(w.FechaCalendario, hoy);
    EXPECT_EQ(w.Frame1->title(), AsistenciaIndividual::TituloMes(hoy));
    // MatCal is indexed by day of the month. Index 0 stays hidden, and day 31 shows only in months
    // that have it.
    EXPECT_TRUE(w.MatCal[1]->isVisible());
    EXPECT_FALSE(w.MatCal[0]->isVisible());
    EXPECT_EQ(w.MatCal[31]->isVisible(), hoy.daysInMonth() == 31);
    // Green marks a day on which she has an attendance row. Day 2 has none.
    EXPECT_TRUE(w.MatCal[1]->styleSheet().contains(QStringLiteral("#00C000")));   // a day in the book
    EXPECT_FALSE(w.MatCal[2]->styleSheet().contains(QStringLiteral("#00C000")));
    // Only her two rows for this month are listed. The one from a year before is left out.
    ASSERT_EQ(w.MSFlexGrid3->rowCount(), 2);   // this year's rows only
    EXPECT_EQ(celda(w.MSFlexGrid3, 1, 3), QStringLiteral("3:55"));
    EXPECT_TRUE(w.lblNombre->text().startsWith(QStringLiteral("Asistencia ANA MARIA\n")));

    // Clicking day 3 lists who worked that day, with LUIS in row 1. The goal dated that day is not
    // listed as a person.
    QTest::mouseClick(w.MatCal[3], Qt::LeftButton);
    ASSERT_EQ(w.MSFlexGrid1->rowCount(), 2);
    EXPECT_EQ(celda(w.MSFlexGrid1, 1, 0), QStringLiteral("LUIS PEREZ"));
    // A second click on the same day must not add her name to Label4 again.
    QTest::mouseClick(w.MatCal[3], Qt::LeftButton);
    EXPECT_EQ(w.Label4->text().count(QStringLiteral("ANA MARIA")), 1);
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("mi-asistencia"));
    // A day with only its goal has nobody: the list empties instead of keeping the last day's.
    QTest::mouseClick(w.MatCal[5], Qt::LeftButton);
    EXPECT_EQ(w.MSFlexGrid1->rowCount(), 0);

    // Label1 steps back a month, to the last day of the month before, where she has no rows.
    QTest::mouseClick(w.Label1, Qt::LeftButton);
    EXPECT_EQ(w.FechaCalendario, primero.addDays(-1));
    EXPECT_EQ(w.MSFlexGrid3->rowCount(), 0);
    // Two clicks forward from the previous month land on the first day of next month.
    QTest::mouseClick(w.Label3, Qt::LeftButton);
    QTest::mouseClick(w.Label3, Qt::LeftButton);
    EXPECT_EQ(w.FechaCalendario, primero.addMonths(1));
}

TEST_P(PantallasPersonal, RendimientoDeMeserosEnSusCincoInformes)
{
    // Eight days of history for two waiters, each day with a tip row under JORGE DIAZ on LUIS's
    // invoice number.
    for (int d = 1; d <= 8; ++d) {
        congen({.factura = QString::number(d), .nombre = QStringLiteral("AJIACO"), .cantidad = 2, .valor = 30000.0 + d * 1000,
                .fecha = QDate(2024, 3, d), .mesero = QStringLiteral("LUIS PEREZ")});
        congen({.factura = QString::number(100 + d), .nombre = QStringLiteral("LIMONADA"), .cantidad = 3, .valor = 15000,
                .fecha = QDate(2024, 3, d), .mesero = QStringLiteral("CAMILA ROJAS")});
        congen({.factura = QString::number(d), .concepto = QStringLiteral("Caja Recibido"), .nombre = QStringLiteral("Valor recibido propinas"),
                .cantidad = 0, .valor = -3000, .fecha = QDate(2024, 3, d), .mesero = QStringLiteral("JORGE DIAZ"),
                .detalle = QStringLiteral("Efectivo")});
    }
    venta(1, QStringLiteral("LUIS PEREZ"), QStringLiteral("AJIACO"), 32000, 32000, 0, 2);
    pago(1, QStringLiteral("Efectivo"), 32000);
    // The open-day line gets the short nickname LUI.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Nick = 'LUI' WHERE Mesero = 'LUIS PEREZ'"));   // as the order screen writes it

    DialogRendimientoMeseros w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Rendimiento Meseros"));
    mostrar(w);
    // Index 2 is March, matching the month-3 title.
    EXPECT_EQ(w.ComboMes->currentIndex(), 2);
    EXPECT_EQ(w.TextAno->text(), QStringLiteral("2024"));
    EXPECT_EQ(w.ComboNegocios->currentIndex(), -1);
    EXPECT_EQ(w.dtpFechaVentaArea->date(), FechaTrabajo());
    EXPECT_EQ(w.LabelTitulo->text(), QStringLiteral("Ventas Empleado por dia 3 de 2024"));
    EXPECT_EQ(w.TablaResultado->rows(), 3);
    EXPECT_EQ(w.TablaResultado->FixedCols(), 2);
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("rendimiento-meseros-mes"));

    w.SSTab->setCurrentIndex(1);
    // The open day's columns are headed by nickname, so LUI appears rather than the full name.
    w.ConsultarProductos();   // the working date both ends: the open day, by nickname
    EXPECT_EQ(w.TablaResultado->TextMatrix(0, 2), QStringLiteral("LUI"));
    w.dtpFechaInicial->setDate(QDate(2024, 3, 1));
    w.ConsultarProductos();
    EXPECT_EQ(w.LabelTitulo->text(), QStringLiteral("Ventas Producto/Empleado 01/03/2024"));
    EXPECT_EQ(w.TablaResultado->NombreArchivo, w.LabelTitulo->text());
    EXPECT_EQ(w.TablaResultado->rows(), 3);
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("rendimiento-meseros-productos"));

    w.SSTab->setCurrentIndex(2);
    w.dtpFinicialPropina->setDate(QDate(2024, 3, 1));
    w.Propinas();
    // The tips sit on LUIS's invoices, so he is the only person listed under the header, although
    // JORGE DIAZ recorded them.
    EXPECT_EQ(w.TablaResultado->rows(), 2);   // the tips went to the waiters of their invoices
    EXPECT_EQ(w.TablaResultado->TextMatrix(1, 0), QStringLiteral("LUIS PEREZ"));
    // Each query names what it shows, above the grid and in its workbook.
    EXPECT_EQ(w.LabelTitulo->text(), QStringLiteral("Propinas por empleado del 01/03/2024 al 09/03/2024"));
    EXPECT_EQ(w.TablaResultado->NombreArchivo, w.LabelTitulo->text());
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("rendimiento-meseros-propinas"));
    // A second capture at 1024 wide shows the layout on a smaller screen, then the standard size
    // is restored.
    w.resize(1024, 768);
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("rendimiento-meseros-propinas-1024"));
    w.resize(1366, 768);

    w.SSTab->setCurrentIndex(3);
    w.dtpFechaVentaCajero->setDate(QDate(2024, 3, 2));
    w.VentaCajero();
    EXPECT_EQ(w.TablaResultado->NombreArchivo, QStringLiteral("Venta por cajero día 02/03/2024"));
    EXPECT_EQ(w.LabelTitulo->text(), w.TablaResultado->NombreArchivo);
    EXPECT_EQ(w.TablaResultado->rows(), 2);
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("rendimiento-meseros-cajero"));

    w.SSTab->setCurrentIndex(4);
    w.VentaArea();
    // The area date was left at the working date, 09/03/2024.
    EXPECT_EQ(w.TablaResultado->NombreArchivo, QStringLiteral("Venta por area día 09/03/2024"));
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("rendimiento-meseros-sector"));

    // A year that is no year: the person is told and the grid stays as it was.
    w.TextAno->setText(QStringLiteral("24"));
    w.ConsultarVentasMes();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Escriba un año válido"));
}

TEST_P(PantallasPersonal, RendimientoEstilistaConElDetalleDeInsumos)
{
    producto(QStringLiteral("501"), QStringLiteral("TINTE COMPLETO"), QStringLiteral("SERVICIOS"), QStringLiteral("SALON"));
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET PrecioUnidad = 90000 WHERE CodigoAB = '501'"));
    venta(1, QStringLiteral("ANA MARIA"), QStringLiteral("TINTE COMPLETO"), 90000, 90000, 0);
    const int tinte = int(Conn().Query(QStringLiteral("SELECT MAX(IDCOMANDA) AS ID FROM COMANDAS")).Entero(QStringLiteral("ID")));
    Conn().comando(QStringLiteral("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                                  "VALUES (?, 'TINTE COMPLETO', '501', 'TINTE 7.1', '9', 1, 12000)"),
                   {tinte});
    venta(1, QStringLiteral("ANA MARIA"), QStringLiteral("CEPILLADO"), 25000, 25000, 0);
    pago(1, QStringLiteral("Efectivo"), 60000);
    pago(1, QStringLiteral("Tarjeta Visa"), 55000);
    venta(2, QStringLiteral("LUIS PEREZ"), QStringLiteral("CORTE CABALLERO"), 30000, 28000, 0);
    pago(2, QStringLiteral("Tarjeta Visa"), 28000);
    entradaCuenta(60, QStringLiteral("ANA MARIA"), QStringLiteral("Anticipo"), FechaTrabajo(), 20000);
    Conn().comando(QStringLiteral("INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, DESCUENTOS, COMISION, TURNO, FECHA) "
                                  "VALUES (60, 'ANA MARIA', 'TINTE COMPLETO', 90000, 0, 0.1, 9000, '2024-03-08')"));

    dlgRendimientoEstilista w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Rendimiento Estilista"));
    mostrar(w);
    FlexGridReport* g = w.fgrRendimiento;
    // ANA's group holds the two services and the advance from CXPG.
    ASSERT_EQ(g->rows(), 1 + 9);   // name, three lines, total, blank, name, line, total
    EXPECT_EQ(g->TextMatrix(1, QStringLiteral("Nombre")), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(g->TextMatrix(5, QStringLiteral("Nombre")), QStringLiteral("Total Empleado"));
    // LUIS's invoice was paid 28000 for a 30000 service, which leaves a 2000 discount. His rate of
    // 12.5 shows as a percent.
    EXPECT_EQ(g->TextMatrix(8, QStringLiteral("Descuento")), QStringLiteral("$2.000"));
    EXPECT_EQ(g->TextMatrix(8, QStringLiteral("Comision")), QStringLiteral("12,5%"));
    // The ID column holds the sale line's id but has zero width, so the person never sees it.
    EXPECT_EQ(g->ColWidth(QStringLiteral("ID")), 0);
    EXPECT_FALSE(w.pcxDetalleCuenta->isVisible());

    int filaTinte = 0;
    for (int i = 1; i < g->rows(); ++i)
        if (g->TextMatrix(i, QStringLiteral("Nombre")) == QLatin1String("TINTE COMPLETO"))
            filaTinte = i;
    // The detail shows price, supply and total. The total is 90000 - 12000 = 78000.
    w.MostrarDetalle(filaTinte);
    EXPECT_TRUE(w.pcxDetalleCuenta->isVisible());
    ASSERT_EQ(w.msgDetalleCostos->rowCount(), 3);
    EXPECT_EQ(w.msgDetalleCostos->item(2, 2)->text(), QStringLiteral("$78.000"));
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("rendimiento-estilista-hoy"));
    w.MostrarDetalle(1);   // a name row hides it
    EXPECT_FALSE(w.pcxDetalleCuenta->isVisible());

    w.SSTab->setCurrentIndex(1);
    w.dtpFechaInicial->setDate(QDate(2024, 3, 1));
    w.dtpFechaFinal->setDate(QDate(2024, 3, 8));
    w.ConsultarHistorico();
    // The one history record gives a name row, its line and a total row.
    ASSERT_EQ(w.fgrHistorico->rows(), 1 + 3);
    EXPECT_EQ(w.fgrHistorico->TextMatrix(3, QStringLiteral("Total")), QStringLiteral("$9.000"));
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("rendimiento-estilista-historico"));
}

TEST_P(PantallasPersonal, TiemposDeServicioDeHoyYDeLaHistoria)
{
    // Three open-day lines with service times of 12, 18 and 0. A zero time counts as not
    // dispatched.
    for (int i = 0; i < 3; ++i)
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Mesero, Estado, Concepto, Tdc) "
                                      "VALUES ('5', 'BANDEJA PAISA', 1, 32000, ?, 'LUIS PEREZ', 'Pendiente', 'Ventas', ?)"),
                       {FechaTrabajo(), QList<int>{12, 18, 0}[i]});
    congen({.factura = QStringLiteral("1"), .nombre = QStringLiteral("AJIACO"), .fecha = QDate(2024, 3, 4), .tdc = 25});
    congen({.factura = QStringLiteral("2"), .nombre = QStringLiteral("AJIACO"), .fecha = QDate(2024, 3, 5), .tdc = 15});

    frmTiemposServicio w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tiempos de Servicio"));
    mostrar(w);
    ASSERT_EQ(w.fgrServicioHoy->rows(), 2);
    // DATOS counts the two dispatched lines.
    EXPECT_EQ(w.fgrServicioHoy->TextMatrix(1, QStringLiteral("DATOS")), QStringLiteral("2"));   // the line not dispatched is left out
    // History shows only its header until a range is queried.
    EXPECT_EQ(w.frgServicioHistorico->rows(), 1);
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("tiempos-servicio-hoy"));
    w.SSTab->setCurrentIndex(1);
    w.dtpFechaInicial->setDate(QDate(2024, 3, 1));
    w.Consultar();
    ASSERT_EQ(w.frgServicioHistorico->rows(), 2);
    EXPECT_EQ(w.frgServicioHistorico->TextMatrix(1, QStringLiteral("NOMBREPRODUCTO")), QStringLiteral("AJIACO"));
    GuardarCaptura(&w, QStringLiteral("personal"), QStringLiteral("tiempos-servicio-historico"));
    w.dtpFechaInicial->setDate(QDate(2024, 3, 6));
    w.dtpFechaFinal->setDate(QDate(2024, 3, 5));
    w.Consultar();
    // An inverted range returns only the header, with no error.
    EXPECT_EQ(w.frgServicioHistorico->rows(), 1);   // a range that ends before it starts
}

TEST_P(PantallasPersonal, ElSelectorDeEmpleados)
{
    // The order screen reaches the picker through this hook, so it must be set.
    ASSERT_TRUE(DialogosVecinos::Instancia().SeleccionEmpleado);   // the order screen asks through it
    {
        DialogSeleccionEmpleado d{SeleccionEmpleado(QString())};
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Empleados"));
        d.show();
        // Five seeded staff plus the administrator, with every labor allowed.
        ASSERT_EQ(d.CommandFoto.size(), 5 + 1);   // and the seeded administrator
        EXPECT_GE(d.CommandFoto[0]->height(), 96);
        // Right moves from 0 to 1 and Down from 1 to 4.
        d.Tecla(39);
        d.Tecla(40);
        EXPECT_EQ(d.Resaltado(), 4);
        // The highlighted button is drawn with a red border.
        EXPECT_TRUE(d.CommandFoto[4]->styleSheet().contains(QStringLiteral("#ff0000")));
        GuardarCaptura(&d, QStringLiteral("personal"), QStringLiteral("selector-empleados"));
        // Enter picks the highlighted person, and no message is shown.
        d.Tecla(13);
        EXPECT_NE(d.idTercero(), 0);
        EXPECT_FALSE(d.NombreEmpleado().isEmpty());
        EXPECT_TRUE(persona.mostrados.isEmpty());
    }
    {
        DialogSeleccionEmpleado d(SeleccionEmpleado(QStringLiteral("MESERO, CAJERO")));
        d.show();
        EXPECT_EQ(d.CommandFoto.size(), 3);
        // A click picks that button's person, whose name is the button's text.
        QTest::mouseClick(d.CommandFoto[2], Qt::LeftButton);
        EXPECT_EQ(d.NombreEmpleado(), d.CommandFoto[2]->text());
    }
    {
        DialogSeleccionEmpleado d(SeleccionEmpleado(QStringLiteral("MESERO")));
        d.show();
        d.close();   // closed without a choice
        EXPECT_EQ(d.idTercero(), 0);
        EXPECT_EQ(persona.Ultimo(), QStringLiteral("Seleccione el empleado por favor"));
    }
    // A labor nobody has makes the hook return 0 and tell the person there is no one.
    EXPECT_EQ(DialogosVecinos::Instancia().SeleccionEmpleado(nullptr, QStringLiteral("JARDINERO")), 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No hay empleados para elegir"));
}

INSTANCIAR_MOTORES(PantallasPersonal);
