/*
 * Drives the cash screens through their widgets the way a cashier does (clicks, typed text, arrow
 * and Escape keys), then checks what each screen shows, what it tells the user and what it leaves
 * in the database. Every test builds on the PruebaCaja fixture. firmar signs a user in with given
 * permissions. persona collects the messages shown, with Ultimo the latest, and answers questions
 * from respuestas. cuenta and uno read the tables back. GuardarCaptura saves a screenshot under
 * "cash" at chosen points. Each test starts from the fixture's working day, FechaTrabajo, so dates
 * are read relative to it.
 */
#include "AjustesPrueba.h"
#include "Capturas.h"
#include "cash/FixtureCaja.h"
#include "cash/DAO_EntrEfectivo.h"
#include "cash/screens/FrmEntregaDCaja.h"
#include "cash/screens/FrmHistorialEntregas.h"
#include "cash/HistorialEntregas.h"
#include "XlsxPrueba.h"
#include "Toque.h"
#include "cash/EntregaCaja.h"
#include "data/Utilidades.h"
#include "shell/screens/RegistroOpcion.h"
#include "cash/screens/DialogEgresos.h"
#include "cash/screens/FrmCuadreCaja.h"
#include "cash/screens/frmEntregaEfectivo.h"
#include "cash/screens/frmMCaja.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeypad.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QPointer>
#include <QApplication>

class PantallasCaja : public PruebaCaja {
protected:
    // Sizes the window to 1366×768, shows it and lets pending events run, so layout and visibility
    // are settled before the test reads any widget.
    template <class W>
    static void mostrar(W& w)
    {
        w.resize(1366, 768);
        w.show();
        QCoreApplication::processEvents();
    }
    // Enters one denomination as a cashier would: select the image at indice, type the quantity,
    // press Agregar. The quantity is text so that a non-numeric entry can be tried.
    static void contar(FrmEntregaDCaja& w, int indice, const QString& cantidad)
    {
        QTest::mouseClick(w.Image1[indice], Qt::LeftButton);
        w.Text1->setText(cantidad);
        QTest::mouseClick(w.cmdAgregar, Qt::LeftButton);
    }
};

TEST_P(PantallasCaja, ElConteoSeOrdenaYLaEntregaQuedaAprobada)
{
    firmar(QStringLiteral("ANA CAJERA"), {QStringLiteral("Consultar Saldo Caja")});
    FrmEntregaDCaja w;
    mostrar(w);
    EXPECT_TRUE(w.cmdHistorialEntregas->isVisible());
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("01-entrega-vacia"));
    // Entered out of order on purpose. The total 155.500 is 3 × 50.000 + 2 × 1.000 + 7 × 500, and
    // the grid is expected to list the highest denomination first.
    contar(w, 0, QStringLiteral("3"));
    contar(w, 6, QStringLiteral("7"));
    contar(w, 5, QStringLiteral("2"));
    ASSERT_EQ(w.MSFlexGrid1->rowCount(), 3);
    EXPECT_EQ(w.MSFlexGrid1->item(0, 0)->text(), QStringLiteral("50.000"));
    EXPECT_EQ(w.MSFlexGrid1->item(1, 0)->text(), QStringLiteral("1.000"));
    EXPECT_EQ(w.MSFlexGrid1->item(2, 0)->text(), QStringLiteral("500"));
    EXPECT_EQ(w.lblTotalRegistrado->text(), QStringLiteral("$ 155.500"));
    // A bad quantity is told and changes nothing.
    contar(w, 2, QStringLiteral("abc"));
    EXPECT_EQ(w.MSFlexGrid1->rowCount(), 3);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La cantidad \"abc\" no es un número"));
    // Arrow keys walk the three rows.
    QTest::mouseClick(w.Image1[0], Qt::LeftButton);
    // From index 0, Left is expected to wrap round to 9, and Down from 9 to reach 3.
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(w.Seleccion(), 9);
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(w.Seleccion(), 3);
    w.txtObservaciones->setText(QStringLiteral("Turno de la mañana sin novedad"));
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("02-entrega-contada"));

    // The day's first count is asked for and recorded; the screen closes.
    persona.respuestas = {true};
    QTest::mouseClick(w.cmdRegistrar, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo")), 19);

    // The next count is a hand-over: a second cashier's code and password approve it.
    FrmEntregaDCaja otra;
    mostrar(otra);
    // Replaces the password prompt so no dialog blocks the test; the code it returns is what makes
    // PEDRO CAJERO the approver checked below.
    otra.PedirClave = [] { return std::optional<QString>(QStringLiteral("5044444")); };
    // Counting the same denomination twice is expected to warn that the new entry replaces the old
    // one, so the 100.000 registered comes from the 5 alone.
    contar(otra, 1, QStringLiteral("4"));
    contar(otra, 1, QStringLiteral("5"));
    EXPECT_EQ(persona.mostrados.at(persona.mostrados.size() - 1),
              QStringLiteral("Este registro reemplazara el existente!\nsiempre mantenga ordenado el dinero"));
    QTest::mouseClick(otra.cmdRegistrar, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), EntregaCaja::TextoRegistrado(Dinero::DePesos(100000), QStringLiteral("PEDRO CAJERO")));
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo"), QStringLiteral("Aprueba = 'PEDRO CAJERO'")), 16);

    FrmHistorialEntregas h;
    mostrar(h);
    // Expected as the first registration's 19 rows plus 17 more.
    ASSERT_EQ(h.listaEntregas->rowCount(), 19 + 17);
    int diferencias = 0;
    for (int r = 0; r < h.listaEntregas->rowCount(); ++r)
        if (h.listaEntregas->item(r, 0)->text() == QLatin1String("Diferencia")) {
            ++diferencias;
            // 155,500 counted against 100,000 expected, then 100,000 against 100,000.
            EXPECT_EQ(h.listaEntregas->item(r, 1)->background().color(), diferencias == 1 ? QColor(0, 255, 0) : QColor(255, 0, 255));
        }
    // One Diferencia row for each of the two registrations.
    EXPECT_EQ(diferencias, 2);
    GuardarCaptura(&h, QStringLiteral("cash"), QStringLiteral("03-historial-entregas"));
    // The day's list as a spreadsheet titled with the day, row for row.
    QTemporaryDir carpeta;
    // An empty path means the export failed, so the test stops there.
    const QString ruta = HistorialEntregas::Exportar(FechaTrabajo(), carpeta.path());
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_FALSE(QFileInfo(ruta).fileName().contains(u'/'));
    XlsxPrueba x(ruta);
    ASSERT_TRUE(x.Valido()) << x.Error().toStdString();
    EXPECT_TRUE(x.Encabezado().contains(QStringLiteral("Entrega de caja fecha ") + FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy"))))
        << x.Encabezado().toStdString();
    EXPECT_EQ(x.Texto(QStringLiteral("A7")), QStringLiteral("Concepto"));
    EXPECT_DOUBLE_EQ(x.Numero(QStringLiteral("A8")), 50000);   // the denomination, as a number
    EXPECT_EQ(x.Texto(QStringLiteral("D8")), h.listaEntregas->item(0, 3)->text());
    // The header takes rows 1 to 6 and the column titles row 7, so each grid row lands 7 rows
    // down; with 36 rows the last is row 43.
    EXPECT_EQ(x.UltimaFila(), 7 + h.listaEntregas->rowCount());
    // The day before has no deliveries, so the query must empty the list.
    h.dtpFecha->setDate(FechaTrabajo().addDays(-1));
    QTest::mouseClick(h.CommandConsulta, Qt::LeftButton);
    EXPECT_EQ(h.listaEntregas->rowCount(), 0);
}

TEST_P(PantallasCaja, ElTrasladoPideTipoValorYDetalle)
{
    frmEntregaEfectivo w;
    mostrar(w);
    // The transfer data frame stays hidden until a direction is ticked.
    EXPECT_FALSE(w.FrameDatosTraslado->isVisible());
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("04-traslado-inicio"));
    QTest::mouseClick(w.CheckEntregar, Qt::LeftButton);
    EXPECT_TRUE(w.FrameDatosTraslado->isVisible());
    EXPECT_EQ(w.FrameDatosTraslado->title(), QStringLiteral("Cargar Valor a Tarjeta "));
    // Entregar and Recibir exclude each other: ticking one unticks the other.
    QTest::mouseClick(w.CheckRecibir, Qt::LeftButton);
    EXPECT_FALSE(w.CheckEntregar->isChecked());
    // Keypad digits append to the value, so 5 followed by four 0s reads 50000.
    QTest::mouseClick(w.tecladoValor->Tecla(QStringLiteral("5")), Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(w.tecladoValor->Tecla(QStringLiteral("0")), Qt::LeftButton);
    EXPECT_EQ(w.txtValorTraslado->text(), QStringLiteral("50000"));
    // Without a detail the save is refused and the window stays open.
    QTest::mouseClick(w.CommandGrabarEntrega, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un detalle"));
    EXPECT_TRUE(w.isVisible());
    w.txtDetalleTraslado->setText(QStringLiteral("Base de caja del turno"));
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("05-traslado-listo"));
    QTest::mouseClick(w.CommandGrabarEntrega, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Traslado registrado correctamente"));
    EXPECT_FALSE(w.isVisible());
    // The transfer is stored in COMANCYG under the concept Traslado Efectivo.
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Valor FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'")), 50000);
}

TEST_P(PantallasCaja, ElCuadreDeUnDiaPasadoMuestraSusBandas)
{
    const QDate ayer = FechaTrabajo().addDays(-1);
    // Gives yesterday an opening and a new balance in RVENT; the screen is then expected to open
    // on that day.
    Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) VALUES "
                                  "('Efectivo', 'Saldo Inicial', 1, 100000, ?, 49), ('Efectivo', 'Nuevo Saldo', 1, 131000, ?, 51)"),
                   {ayer, ayer});
    // Yesterday's movements, mixing cash and card, sales, tips, purchases, supplier payments and a
    // transfer, so that several bands of the balance have data.
    const struct {
        const char* concepto;
        const char* nombre;
        const char* especie;
        double valor;
    } filas[] = {{"Caja Recibido", "Valor recibido ventas", "Efectivo", -48000}, {"Compras y Gastos", "TOMATE", "Efectivo", 12000},
                 {"Traslado Efectivo", "RECIBIR EFECTIVO", "Efectivo", 5000}, {"Caja Recibido", "Valor recibido ventas", "Tarjeta", -30000},
                 {"Caja Recibido", "Valor recibido Propinas", "Tarjeta", -3000}, {"Pago Proveedores", "Pago Proveedores", "Efectivo", -10000}};
    for (const auto& f : filas)
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, "
                                      "idfactura, concepto, Detalle) VALUES ('5', ?, 1, ?, ?, '12:00:00', 'ANA', ?, 'Cancelado', '7', ?, 'Visa')"),
                       {QString::fromUtf8(f.nombre), f.valor, ayer, QString::fromUtf8(f.especie), QString::fromUtf8(f.concepto)});
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    FrmCuadreCaja w;
    mostrar(w);
    EXPECT_EQ(w.dtpFecha->date(), ayer);
    // Some rows start hidden; cmdDetalle is expected to reveal every one.
    int visibles = 0;
    for (int r = 0; r < w.grilla->rowCount(); ++r)
        visibles += !w.grilla->isRowHidden(r);
    EXPECT_LT(visibles, w.grilla->rowCount());
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("06-cuadre-dia-pasado"));
    QTest::mouseClick(w.cmdDetalle, Qt::LeftButton);
    for (int r = 0; r < w.grilla->rowCount(); ++r)
        EXPECT_FALSE(w.grilla->isRowHidden(r));
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("07-cuadre-con-detalle"));
}

TEST_P(PantallasCaja, ElEgresoNuevoSeGuardaConSuSubcuenta)
{
    DialogEgresos w;
    mostrar(w);
    // The frame for the new expense's data stays hidden until a name is accepted.
    EXPECT_FALSE(w.Frame->isVisible());
    // A short prefix, shown only for the search screenshot.
    w.txtNombre->setText(QStringLiteral("ASE"));
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("08-egresos-busqueda"));
    w.txtNombre->setText(QStringLiteral("Propinas a domicilió"));
    QTest::mouseClick(w.ButtonAceptar, Qt::LeftButton);
    EXPECT_TRUE(w.Frame->isVisible());
    // Picking the second type fills the list of accounting codes.
    QTest::mouseClick(w.tipos[1], Qt::LeftButton);
    ASSERT_GT(w.listaCodigoContable->rowCount(), 3);
    // Takes the first code of six or more characters as a subaccount; shorter codes are skipped.
    int sub = -1;
    for (int r = 0; r < w.listaCodigoContable->rowCount() && sub < 0; ++r)
        if (w.listaCodigoContable->item(r, 0)->text().size() >= 6)
            sub = r;
    ASSERT_GE(sub, 0);
    w.ElegirCuenta(sub);
    EXPECT_TRUE(w.LabelTip2->text().startsWith(QStringLiteral("Codigo ")));
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("09-egresos-cuenta"));
    QTest::mouseClick(w.ButtonGrabar, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Regsitro de Inventario Correcto"));
    EXPECT_FALSE(w.Frame->isVisible());
    // The name is stored upper-cased, with its accent kept.
    EXPECT_EQ(cuenta(QStringLiteral("INVENTAR"), QStringLiteral("Nombre = ?"), {QStringLiteral("PROPINAS A DOMICILIÓ")}), 1);
}

// "Historial" opens modal, as the count window it is opened from: a modeless window under a
// modal one takes no touch. It exports, and closes on Salir and on Escape.
TEST_P(PantallasCaja, ElHistorialSobreElConteoRecibeLosToquesYSeCierra)
{
    firmar(QStringLiteral("ANA CAJERA"), {QStringLiteral("Consultar Saldo Caja")});
    persona.respuestas = {true};
    // Seeds one first count directly through EntregaCaja, so the history has rows without going
    // through the count screen.
    ConteoEfectivo primero;
    primero.Agregar(2, QStringLiteral("3"));
    ASSERT_EQ(EntregaCaja().Registrar(primero, {}, {}), ResultadoEntrega::PrimerConteo);
    QStringList abiertos;
    // Records each exported file's path instead of opening it, so the test can count the opens.
    InstalarAbridor([&](const QString& ruta) { abiertos << ruta; });
    // Two passes: the first closes with Salir, the second with Escape.
    for (const bool conEscape : {false, true}) {
        // Opened by its menu name, as the shell opens it; the QPointer is null if the window is
        // destroyed.
        QPointer<QWidget> w = Opciones::Abrir(QStringLiteral("Historial de Entregas"));
        auto* h = qobject_cast<FrmHistorialEntregas*>(w.data());
        ASSERT_TRUE(h);
        EXPECT_EQ(h->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(h->listaEntregas->rowCount(), 17);
        // Screenshots at two widths check that the layout holds on a narrower screen.
        for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
            h->resize(tamano);
            QCoreApplication::processEvents();
            GuardarCaptura(h, QStringLiteral("cash"), QStringLiteral("13-historial-%1").arg(tamano.width()));
        }
        // Each export must open exactly one file.
        const qsizetype antes = abiertos.size();
        h->cmdExportar->click();
        EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Datos totalmente exportados\nArchivo: "))) << persona.Ultimo().toStdString();
        EXPECT_EQ(abiertos.size(), antes + 1);
        if (conEscape)
            QTest::keyClick(h, Qt::Key_Escape);
        else
            h->ButtonSalir->click();
        EXPECT_FALSE(h->isVisible());
        // Destroys the window before the next pass, so each pass checks a freshly opened one.
        delete w.data();
    }
    // Puts the default opener back so later tests open files normally.
    InstalarAbridor({});
}

INSTANCIAR_MOTORES(PantallasCaja);

TEST_P(PantallasCaja, ElResumenDeCajaTraeSusConceptosYRecibeLosTotales)
{
    frmMCaja w;
    mostrar(w);
    // The main grid has 8 rows of fixed concepts in 3 columns, and Saldo Actual stays blank until
    // totals arrive.
    GrillaFlex& datos = *w.msgDatos();
    ASSERT_EQ(datos.Rows(), 8);
    EXPECT_EQ(datos.Cols(), 3);
    EXPECT_EQ(datos.TextMatrix(0, 2), QStringLiteral("Otros medios de pago"));
    EXPECT_EQ(datos.TextMatrix(4, 0), QStringLiteral("Compras y Gastos"));
    EXPECT_EQ(datos.TextMatrix(7, 0), QStringLiteral("Saldo Actual"));
    EXPECT_EQ(datos.TextMatrix(7, 1), QString());
    // Every cell of the second grid starts empty; vacias keeps its row count so the added rows can
    // be located after it.
    GrillaFlex& otros = *w.msgOtrosDatos();
    for (int f = 0; f < otros.Rows(); ++f)
        for (int c = 0; c < otros.Cols(); ++c)
            EXPECT_EQ(otros.TextMatrix(f, c), QString());
    const int vacias = otros.Rows();

    venta(QStringLiteral("Cancelado"), 12000);
    QString fecha = QStringLiteral("2024-03-09");
    // The rows go after what the grid holds, and the grid goes back to its first row.
    frmMCaja::MostrarTotales(otros, DAO_Totales().Totales(fecha));
    // One row per product sold plus a final totals row carrying the 12.000 sale.
    ASSERT_EQ(otros.Rows(), vacias + 2);
    EXPECT_EQ(otros.TextMatrix(vacias, 0), QStringLiteral("HAMBURGUESA"));
    EXPECT_EQ(otros.TextMatrix(vacias + 1, 0), QStringLiteral("Totales Ventas"));
    EXPECT_EQ(otros.TextMatrix(vacias + 1, 2), QStringLiteral("12.000"));
    EXPECT_EQ(otros.Row(), 0);
    GuardarCaptura(&w, QStringLiteral("cash"), QStringLiteral("12-resumen-caja"));
}
