/*
 * Runs the remission screens through sending, receiving, listing and viewing documents. The
 * fixture copies the branch key into its copy setting, sets the establishment's tax number and
 * installs an annotating remission printer. It seeds three supplies and two parties, each with one
 * branch. Sending goes party, then supply, then quantity for each line before registering.
 * Receiving takes a remission number, lists its senders in a combo, and confirms lines by clicking
 * them before registering. The lists open a document in the viewer, which reprints it through the
 * same printer. Helpers type into boxes, read table cells and show windows.
 */
#include "AjustesPrueba.h"
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "PersonaGuionada.h"
#include "Toque.h"
#include "inventory/ImpresionRemision.h"
#include "inventory/screens/DialogRemision.h"
#include "inventory/screens/frmHistoricoRemisiones.h"
#include "inventory/screens/frmRemision.h"
#include "inventory/screens/frmRemisiones.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/Tactil.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

class RemisionesPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // ClaveSucursalCopia is set equal to ClaveSucursal for every test.
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursalCopia = a.sucursal.ClaveSucursal; });
        FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento = QStringLiteral("NIT 900.100.200-1"); });
        // The annotating printer records what each print sends in its anotados list; TearDown
        // removes it again.
        impresion = std::make_shared<ImpresionRemisionAnotada>();
        setImpresionRemision(impresion);
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA DE TRIGO"), 1, 2500, 1, QStringLiteral("Kilo"));
        Supply(QStringLiteral("15110002"), QStringLiteral("QUESO CAMPESINO"), 1, 18000, 1, QStringLiteral("Kilo"));
        Supply(QStringLiteral("15110003"), QStringLiteral("MANTEQUILLA"), 1, 9000, 1, QStringLiteral("Libra"));
        // mid(10) drops "PANADERIA ", so the branches are named "SEDE DEL SUR" and "SEDE CENTRAL".
        for (const auto& [documento, nombre, sucursal] :
             {std::tuple{QStringLiteral("800200"), QStringLiteral("PANADERIA DEL SUR"), QStringLiteral("0500100002")},
              std::tuple{QStringLiteral("900100"), QStringLiteral("PANADERIA CENTRAL"), QStringLiteral("0500100001")}}) {
            Conn().comando(QStringLiteral("INSERT INTO TERCEROS (IdDocumento, Nombre, SyA) VALUES (?, ?, 1)"), {documento, nombre});
            Conn().comando(QStringLiteral("INSERT INTO SUCYAGEN (Tercero, IdSyA, Nombre) VALUES (?, ?, ?)"),
                           {documento, sucursal, QStringLiteral("SEDE ") + nombre.mid(10)});
        }
    }
    void TearDown() override
    {
        setImpresionRemision(nullptr);
        PruebaInventario::TearDown();
    }
    // Maps a party's document number to the id that ElegirTercero takes.
    int IdTercero(const QString& documento)
    {
        return Valor(QStringLiteral("SELECT IdTercero FROM TERCEROS WHERE IdDocumento = ?"), {documento}).toInt();
    }
    // A line of a sender's remission as the synchroniser leaves it here.
    void Recibida(const QString& numero, const QString& documento, const QString& sucursal, const QString& codigo, const QString& nombre,
                  double cantidad)
    {
        // The unit comes from the supply itself; NumeroRR and Control both hold the remission
        // number, and Confirmado starts at 0.
        Conn().comando(QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, "
                                      "IdTercero, SyA, NumeroRR, Control, COSTO, Confirmado) "
                                      "VALUES (?, ?, 'Recibo', 0, '09:00:00', ?, ?, 'ENVIO', 'PRUEBA', (SELECT medida FROM INSUMOS WHERE Codigo = ?), "
                                      "?, ?, ?, ?, 0, 0)"),
                       {codigo, nombre, Dia(0), cantidad, codigo, documento, sucursal, numero, numero});
    }
    void Teclear(QLineEdit* caja, const QString& texto)
    {
        // The text is set whole, so the box's key filtering applies only to the Return key that
        // follows.
        caja->setText(texto);
        QTest::keyClick(caja, Qt::Key_Return);
    }
    // Returns an empty string for a cell that has no item.
    QString celda(QTableWidget* t, int f, int c) { return t->item(f, c) ? t->item(f, c)->text() : QString(); }
    // An ASSERT failure here returns from this helper only; the test then goes on with the window
    // not exposed.
    void Mostrar(QWidget* w)
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    std::shared_ptr<ImpresionRemisionAnotada> impresion;
};

TEST_P(RemisionesPantalla, ARemissionIsTypedLineByLineAndRegistered)
{
    auto p = std::make_unique<frmRemision>();
    p->resize(1366, 740);
    Mostrar(p.get());
    // The line table stays hidden until the document type is chosen.
    EXPECT_FALSE(p->TablaRemisiones->isVisible());
    p->Option1[0]->click();
    EXPECT_EQ(p->Option1[0]->text(), QStringLiteral("Remision Nº 001"));
    EXPECT_EQ(p->FrameTerceros->title(), QStringLiteral("Informacion Destino"));
    EXPECT_TRUE(p->Label->text().endsWith(QStringLiteral("Remision de Insumos y/o Productos ")));
    // Takes the party's id and its branch code; the client label then shows the name and document
    // on two lines.
    p->ElegirTercero(IdTercero(QStringLiteral("800200")), QStringLiteral("0500100002"));
    EXPECT_EQ(p->LabelCliente->text(), QStringLiteral("PANADERIA DEL SUR\r\n800200"));
    EXPECT_TRUE(p->LblAgencia->text().startsWith(QStringLiteral("Agencia\r\nSEDE DEL SUR\r\nMEDELLÍN")));

    p->ElegirInsumo(QStringLiteral("15110001"));
    Teclear(p->TextCantidad, QStringLiteral("3"));
    p->ElegirInsumo(QStringLiteral("15110002"));
    // "abc" is rejected: no quantity is written to the line and the same box takes the next entry.
    Teclear(p->TextCantidad, QStringLiteral("abc"));    // not a number: the box stays open
    EXPECT_EQ(celda(p->TablaRemisiones, 1, 2), QString());
    Teclear(p->TextCantidad, QStringLiteral("2.5"));
    p->ElegirInsumo(QStringLiteral("15110003"));
    Teclear(p->TextCantidad, QStringLiteral("1"));
    ASSERT_EQ(p->TablaRemisiones->rowCount(), 4);   // three lines and the empty one
    EXPECT_EQ(celda(p->TablaRemisiones, 0, 1), QStringLiteral("HARINA DE TRIGO"));
    EXPECT_EQ(celda(p->TablaRemisiones, 1, 2), QStringLiteral("2.5"));   // as typed, read as 2,5
    EXPECT_EQ(celda(p->TablaRemisiones, 2, 3), QStringLiteral("Libra"));
    // The line's cost is quantity times unit cost: 2.5 × 18,000 = 45,000.
    EXPECT_DOUBLE_EQ(p->documento.Lineas[1].Costo.Valor(), 45000);
    // The cost cell typed over, then the third line deleted.
    p->TablaRemisiones_Click(0, 4);
    Teclear(p->TextCantidad, QStringLiteral("8000"));
    EXPECT_DOUBLE_EQ(p->documento.Lineas[0].Costo.Valor(), 8000);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("remision_creacion"));
    p->TablaRemisiones_Click(2, 5);
    ASSERT_EQ(p->TablaRemisiones->rowCount(), 3);

    // Answers yes to the confirmation the register asks for.
    persona.respuestas = {true};
    p->BtnRegistrar->Click();
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision' AND Control = '1'")), 2);
    // Goods sent: the branch owes us their value.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("SELECT Valor FROM CXPG")).toDouble(), 53000);
    // The remission printed once, as number 1.
    EXPECT_EQ(impresion->anotados, QStringList{QStringLiteral("REMISION 1")});
    EXPECT_FALSE(persona.mostrados.join(QLatin1Char('\n')).contains(QStringLiteral("no se imprimió")));
    // The screen starts again.
    EXPECT_FALSE(p->TablaRemisiones->isVisible());
    EXPECT_FALSE(p->Option1[0]->isChecked());
    EXPECT_TRUE(p->LabelCliente->text().isEmpty());
}

// The supplies suggested while a name is typed show every row a finger tall and the code whole,
// over the lines, at both screen sizes.
TEST_P(RemisionesPantalla, TheSupplySuggestionsAreFingerTallAndShowTheWholeCode)
{
    // Each size gets its own screen, released at the end of the pass.
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        auto p = std::make_unique<frmRemision>();
        p->resize(tamano);
        Mostrar(p.get());
        // No line is typed before the document has its party: no box floats over the empty frame.
        EXPECT_FALSE(p->TextNombre->isVisible());
        p->Option1[0]->click();
        p->ElegirTercero(IdTercero(QStringLiteral("800200")), QStringLiteral("0500100002"));
        ASSERT_TRUE(p->FrameLinea->isVisible());
        ASSERT_TRUE(p->TextNombre->isVisible());
        // The frame's origin in window coordinates, used to check that the top 10 pixels of the
        // search box lie inside the frame.
        const QPoint marco = p->FrameLinea->mapTo(p.get(), QPoint(0, 0));
        EXPECT_TRUE(QRect(marco, p->FrameLinea->size()).contains(QRect(p->TextNombre->pos(), QSize(p->TextNombre->width(), 10))))
            << "la caja de busqueda esta fuera de su marco";
        p->TextNombre->TextBuscar()->setText(QStringLiteral("A"));
        p->TextNombre->Buscar();
        GrillaFlex* lista = p->TextNombre->Tabla1();
        ASSERT_TRUE(lista->isVisible());
        // All three supply names contain "A".
        ASSERT_EQ(lista->rowCount(), 3);
        const QRect enVentana(lista->mapTo(p.get(), QPoint(0, 0)), lista->size());
        EXPECT_TRUE(p->rect().contains(enVentana)) << "la lista sale de la ventana";
        // Every row shows whole inside the box that holds the list.
        const int abajo = lista->mapTo(p->TextNombre, QPoint(0, 0)).y() + lista->rowViewportPosition(2) + lista->rowHeight(2);
        EXPECT_LE(abajo, p->TextNombre->height());
        int columnaCodigo = -1;
        // Each row is at least one finger tall; the code column is found as the one whose text
        // starts with "1511000".
        for (int f = 0; f < 3; ++f) {
            EXPECT_GE(lista->rowHeight(f), Tactil::AltoDedo) << "fila " << f;
            for (int c = 0; c < lista->columnCount(); ++c)
                if (lista->item(f, c) && lista->item(f, c)->text().startsWith(QStringLiteral("1511000")))
                    columnaCodigo = c;
        }
        ASSERT_GE(columnaCodigo, 0);
        // The column must be wider than the code's drawn width plus 6 pixels.
        EXPECT_GT(lista->columnWidth(columnaCodigo), lista->fontMetrics().horizontalAdvance(QStringLiteral("15110001")) + 6);
        if (GetParam() == Motor::SQLite)
            GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("recibo_sugerencias_%1").arg(tamano.width()));
    }
}

// A remission being typed, its total shown beside the keys, is no wider than either till's
// screen and shows every caption whole.
TEST_P(RemisionesPantalla, ARemissionWithItsTotalFitsBothScreens)
{
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        // Failures inside the loop report which width they came from.
        SCOPED_TRACE(tamano.width());
        auto p = std::make_unique<frmRemision>();
        p->resize(tamano);
        Mostrar(p.get());
        p->Option1[0]->click();
        p->ElegirTercero(IdTercero(QStringLiteral("800200")), QStringLiteral("0500100002"));
        p->ElegirInsumo(QStringLiteral("15110002"));
        // A comma decimal, unlike the point used in the first test.
        Teclear(p->TextCantidad, QStringLiteral("2,5"));
        EXPECT_TRUE(p->LabelTotal->text().startsWith(QStringLiteral("Total: "))) << p->LabelTotal->text().toStdString();
        // The layout's minimum width must fit the screen, and the window must keep the exact size
        // it was given.
        EXPECT_LE(p->minimumSizeHint().width(), tamano.width());
        EXPECT_EQ(p->size(), tamano);
        // This capture is taken on every engine, and the file name carries the engine's name.
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("remision_total_%1_%2").arg(tamano.width()).arg(NombreMotor(GetParam())));
    }
}

TEST_P(RemisionesPantalla, AReceivedRemissionIsConfirmedLineByLine)
{
    // Remission 7 came from two senders: the central bakery (three lines) and the south one.
    Recibida(QStringLiteral("7"), QStringLiteral("900100"), QStringLiteral("0500100001"), QStringLiteral("15110001"), QStringLiteral("HARINA DE TRIGO"), 10);
    Recibida(QStringLiteral("7"), QStringLiteral("900100"), QStringLiteral("0500100001"), QStringLiteral("15110002"), QStringLiteral("QUESO CAMPESINO"), 2);
    Recibida(QStringLiteral("7"), QStringLiteral("900100"), QStringLiteral("0500100001"), QStringLiteral("15110003"), QStringLiteral("MANTEQUILLA"), 4);
    Recibida(QStringLiteral("7"), QStringLiteral("800200"), QStringLiteral("0500100002"), QStringLiteral("15110003"), QStringLiteral("MANTEQUILLA"), 1);
    auto p = std::make_unique<frmRemision>();
    p->resize(1366, 740);
    Mostrar(p.get());
    // Option 1 switches to receiving: the party frame becomes the origin and the number box
    // appears.
    p->Option1[1]->click();
    EXPECT_EQ(p->Option1[1]->text(), QStringLiteral("Recibo Nº 001"));
    EXPECT_EQ(p->FrameTerceros->title(), QStringLiteral("Informacion Origen"));
    EXPECT_TRUE(p->TextNRemision->isVisible());
    p->TextNRemision->setText(QString());
    // The non-digit characters are dropped as they are typed, leaving "75".
    QTest::keyClicks(p->TextNRemision, QStringLiteral("7x.5"));   // only digits are taken
    EXPECT_EQ(p->TextNRemision->text(), QStringLiteral("75"));
    // Replaces the number with 7, and Enter looks up its senders.
    Teclear(p->TextNRemision, QStringLiteral("7"));
    ASSERT_TRUE(p->FrameEnviaTerceros->isVisible());
    // One combo entry per sender, each shown as branch and party names.
    ASSERT_EQ(p->ComboRecibos->count(), 2);
    EXPECT_EQ(p->ComboRecibos->itemText(0), QStringLiteral("SEDE CENTRAL - PANADERIA CENTRAL"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("remision_remitentes"));
    // Picks the central bakery, whose three lines load unconfirmed into a six-column table.
    p->ComboRecibos->setCurrentIndex(0);
    p->BtnAceptar->Click();
    EXPECT_FALSE(p->FrameEnviaTerceros->isVisible());
    ASSERT_EQ(p->TablaRemisiones->rowCount(), 3);
    EXPECT_EQ(p->TablaRemisiones->columnCount(), 6);
    EXPECT_EQ(celda(p->TablaRemisiones, 0, 4), QStringLiteral("No Confirmado"));
    EXPECT_EQ(p->LabelCliente->text(), QStringLiteral("PANADERIA CENTRAL\r\n900100"));
    // Rows 0 and 1 are clicked in different columns; only row 0 is checked, and it now reads
    // "Confirmado".
    p->TablaRemisiones_Click(0, 1);
    p->TablaRemisiones_Click(1, 0);
    EXPECT_EQ(celda(p->TablaRemisiones, 0, 4), QStringLiteral("Confirmado"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("remision_confirmacion"));

    persona.respuestas = {true};
    p->BtnRegistrar->Click();
    // The register asks this question before it writes anything.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Una ves confirmada la remision no puede ser corregida, Esta seguro q desea confirmarla?"));
    // A Remision movement of -4 for MANTEQUILLA is written, and all three received lines are
    // marked confirmed.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision' AND Codigo = '15110003' AND Cantidad = -4")), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Confirmado = 1 AND Concepto = 'Recibo'")), 3);
    EXPECT_FALSE(p->TablaRemisiones->isVisible());

    // Loaded again, the central bakery's lines are locked. This time no Enter: the number is
    // touched in and "Buscar" brings the senders.
    p->Option1[1]->click();
    p->TextNRemision->setText(QStringLiteral("7"));
    // Touching "Buscar" loads the senders just as Enter did.
    ASSERT_TRUE(Toque::Tocar(QStringLiteral("Buscar"), {}, p.get()));
    ASSERT_TRUE(p->FrameEnviaTerceros->isVisible());
    p->ComboRecibos->setCurrentIndex(0);
    p->BtnAceptar->Click();
    p->TablaRemisiones_Click(2, 1);
    EXPECT_EQ(celda(p->TablaRemisiones, 2, 4), QStringLiteral("Confirmado"));
    p->BtnRegistrar->Click();
    // The already confirmed remission is refused, and no second Remision movement is written.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La remision 7 ya fue confirmada"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision'")), 1);
}

TEST_P(RemisionesPantalla, TheListsOpenTheViewerWhichReprints)
{
    // Two received lines of remission 7 dated today, plus a remission of 4 MANTEQUILLA three days
    // back in the history.
    Recibida(QStringLiteral("7"), QStringLiteral("900100"), QStringLiteral("0500100001"), QStringLiteral("15110001"), QStringLiteral("HARINA DE TRIGO"), 10);
    Recibida(QStringLiteral("7"), QStringLiteral("900100"), QStringLiteral("0500100001"), QStringLiteral("15110002"), QStringLiteral("QUESO CAMPESINO"), 2);
    Historia(QStringLiteral("15110003"), QStringLiteral("Remision"), -4, Dia(-3), 36000, QStringLiteral("PANADERIA DEL SUR"),
             QStringLiteral("MANTEQUILLA"));
    // Gives the historic remission the number 5 and the south bakery's party and branch, so the
    // viewer can show them.
    Conn().comando(QStringLiteral("UPDATE movinv SET NumeroRR = '5', IdTercero = '800200', SyA = '0500100002' WHERE Concepto = 'Remision'"));

    auto lista = std::make_unique<frmRemisiones>();
    lista->resize(1366, 700);
    Mostrar(lista.get());
    // On opening, the list holds only today's document, number 7.
    ASSERT_EQ(lista->fgrRemisiones->rows(), 2);    // today's document, loaded at once
    EXPECT_EQ(lista->fgrRemisiones->TextMatrix(1, QStringLiteral("Documento")), QStringLiteral("7"));
    // The branch column stays in the grid but has zero width.
    EXPECT_EQ(lista->fgrRemisiones->ColWidth(QStringLiteral("SyA")), 0);
    lista->dtpFechaInicial->setDate(Dia(-7));
    lista->dtpFechaFinal->setDate(Dia(-1));
    lista->cmdConsultar->Click();
    // Only the older remission, number 5, falls between day -7 and day -1.
    ASSERT_EQ(lista->fgrRemisiones->rows(), 2);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(lista.get(), QStringLiteral("inventory"), QStringLiteral("remisiones_lista"));

    // The older remission opens with its lines from the history and prints them.
    DialogRemision visor;
    visor.resize(1200, 700);
    lista->fgrRemisiones->setRow(1);
    // Loads the selected row's document into the viewer before it is shown.
    lista->AbrirDocumento(visor);
    Mostrar(&visor);
    EXPECT_TRUE(visor.Option1[0]->isChecked());
    EXPECT_EQ(visor.Option1[0]->text(), QStringLiteral("Remision N° 5"));
    ASSERT_EQ(visor.TablaRemisiones->rowCount(), 1);
    EXPECT_EQ(celda(visor.TablaRemisiones, 0, 1), QStringLiteral("MANTEQUILLA"));
    EXPECT_EQ(celda(visor.TablaRemisiones, 0, 2), QStringLiteral("4"));
    EXPECT_EQ(visor.LabelCliente->text(), QStringLiteral("PANADERIA DEL SUR\r\n800200"));
    // The document comes from the history, not from today's movements.
    EXPECT_FALSE(visor.documento.hoy);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(&visor, QStringLiteral("inventory"), QStringLiteral("remision_visor"));
    visor.BtnImprimir->Click();
    // The reprint goes through the annotating printer as "REMISION 5".
    EXPECT_EQ(impresion->anotados, QStringList{QStringLiteral("REMISION 5")});

    // Without a document the viewer stays empty.
    DialogRemision vacio;
    // Loading with no document selected leaves the print button disabled and the client label
    // empty.
    vacio.Cargar();
    EXPECT_FALSE(vacio.BtnImprimir->Enabled());
    EXPECT_TRUE(vacio.LabelCliente->text().isEmpty());

    auto historico = std::make_unique<frmHistoricoRemisiones>();
    historico->resize(1366, 700);
    Mostrar(historico.get());
    // The historic list loads only when asked, so it opens with the header alone.
    EXPECT_EQ(historico->fgrRemisiones->rows(), 1);     // loaded on demand: the header alone
    historico->dtpFechaInicial->setDate(Dia(-7));
    historico->cmdConsultar->Click();
    // With the start date moved back seven days, two documents fall in the range.
    ASSERT_EQ(historico->fgrRemisiones->rows(), 3);
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(historico.get(), QStringLiteral("inventory"), QStringLiteral("remisiones_historico"));
}

INSTANCIAR_MOTORES(RemisionesPantalla);

} // namespace
