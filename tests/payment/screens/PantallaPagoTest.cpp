/*
 * Drives the till's payment screens through their widgets against a stored account, one fixture
 * per screen, each test run once per database engine. PantallaPago opens a table's account in the
 * order screen and touches "Pagar", then works the embedded payment control: tips, keypad amounts,
 * payment means, banknotes, reservation deposits and the prepaid dialog. Its helpers also resize
 * the host to each till size and check that buttons, grids and totals fit whole before grabbing a
 * screenshot. PantallaConsulta sells accounts in cash and then lists, shows and reverses the
 * invoices, and PantallaHistorico lists invoices written straight into CONGEN for a closed day.
 * The scripted person gives each prompt's answer in order and keeps every message shown.
 */
#include "AjustesPrueba.h"
#include "payment/FixturePago.h"
#include "Capturas.h"
#include "data/DAO_XX0100.h"
#include "data/Utilidades.h"
#include "parties/screens/DialogosVecinos.h"
#include "order_screen/screens/FrmPedido.h"
#include "payment/screens/ctlPosPago.h"
#include "payment/screens/frmPrePago.h"
#include "payment/screens/FrmCFacturas.h"
#include "reservations/DAO_Reservas.h"
#include "reservations/screens/ControlListaReservas.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/Ayudas.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/dglTextBox.h"
#include "ui/touch/xcKeypad.h"

#include <QApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The till's two screen sizes.
const QSize kTamanos[] = {{1366, 768}, {1024, 768}};

// Fixture whose helpers take a table from stored account to open payment control, and then check
// that control's layout at both till sizes.
class PantallaPago : public PruebaPago {
protected:
    void TearDown() override
    {
        // The first test turns tips on; resetting them here, before the base teardown, keeps that
        // setting from reaching later tests.
        FijarAjuste([&](Ajustes& a) { a.propinas.PropinaActiva = false; });
        PruebaPago::TearDown();
    }
    // The order screen of the till with the stored account of a table in its payment control, as
    // the cashier gets there: the table opened, "Pagar" touched.
    std::unique_ptr<FrmPedido> cobrar(const QString& mesa, QSize tam = kTamanos[0])
    {
        auto w = std::make_unique<FrmPedido>();
        w->resize(tam);
        w->show();
        // Pending events are handled so the table is loaded into a window that is already shown.
        QApplication::processEvents();
        // The table id must be set before CargarCuentaMesa reads it, and the account must be
        // loaded before "Pagar" opens the payment control over it.
        w->Cuenta().IdMesaActual = mesa;
        w->CargarCuentaMesa();
        w->OpcionMenuPedido(QStringLiteral("Pagar"));
        QApplication::processEvents();
        return w;
    }
    // qobject_cast yields null when the host's payment widget is not a ctlPosPago, which is why
    // callers assert the result before using it.
    static ctlPosPago* control(const FrmPedido& w) { return qobject_cast<ctlPosPago*>(w.ctlPosPago); }
    // The screen at each till size, every part of the control whole and apart, then grabbed.
    static void capturas(FrmPedido& w, const QString& nombre)
    {
        // The size is kept so that, after both till sizes are checked, the window returns to the
        // size the test was using.
        const QSize antes = w.size();
        for (const QSize& t : kTamanos) {
            w.resize(t);
            QApplication::processEvents();
            // Every failure inside the loop is tagged with the capture's name and the width being
            // checked.
            SCOPED_TRACE(nombre.toStdString() + " " + std::to_string(t.width()));
            EXPECT_EQ(w.size(), t);     // never wider than the till
            revisarControl(*control(w));
            revisarTotales(*w.msgTotalesCuenta);
            GuardarCaptura(&w, QStringLiteral("payment"), nombre + u'-' + QString::number(t.width()));
        }
        w.resize(antes);
        QApplication::processEvents();
    }
    // Every row of the account's totals in view, every text whole.
    static void revisarTotales(const GrillaFlex& totales)
    {
        // Each cell of the two columns must lie inside the visible area, and its text must need no
        // more width than the cell has.
        for (int i = 0; i < totales.rowCount(); ++i)
            for (int col = 0; col < 2; ++col) {
                const QRect r = totales.visualRect(totales.model()->index(i, col));
                EXPECT_TRUE(totales.viewport()->rect().contains(r)) << totales.TextMatrix(i, col).toStdString();
                EXPECT_LE(totales.sizeHintForIndex(totales.model()->index(i, col)).width(), r.width()) << totales.TextMatrix(i, col).toStdString();
            }
    }
    // Every button of the control inside it and over no other (finger sizes and whole captions
    // are checked with every screenshot); every text of its grids whole.
    static void revisarControl(ctlPosPago& c)
    {
        // Each button's rect is remembered with its caption, so every later button is checked
        // against all the earlier ones and an overlap names both.
        QVector<QPair<QRect, QString>> vistos;
        for (BotonTactil* b : c.findChildren<BotonTactil*>()) {
            // Buttons that are hidden, or that belong to the reservations list, are skipped; that
            // list covers the control and is checked on its own below.
            if (!b->isVisibleTo(&c) || c.ListaReservas->isAncestorOf(b))
                continue;
            // Mapping the button's top-left into the control puts its rect in the same coordinates
            // as c.rect().
            const QRect r(b->mapTo(&c, QPoint()), b->size());
            EXPECT_TRUE(c.rect().contains(r)) << b->text().toStdString();
            for (const auto& [otro, texto] : vistos)
                EXPECT_FALSE(otro.intersects(r)) << b->text().toStdString() << " / " << texto.toStdString();
            vistos << qMakePair(r, b->text());
        }
        // Both payment grids must fit with no horizontal scroll bar, and each cell's text must
        // need no more than its column's width.
        for (QTableWidget* t : {c.FlexPago, c.FlexMultipago}) {
            EXPECT_FALSE(t->horizontalScrollBar()->isVisible());
            for (int f = 0; f < t->rowCount(); ++f)
                for (int col = 0; col < t->columnCount(); ++col)
                    EXPECT_LE(t->sizeHintForIndex(t->model()->index(f, col)).width(), t->columnWidth(col)) << t->model()->index(f, col).data().toString().toStdString();
        }
        // The amount box must also lie wholly inside the control.
        EXPECT_TRUE(c.rect().contains(QRect(c.TxtPago->mapTo(&c, QPoint()), c.TxtPago->size())));
        // The reservations list, when shown, covers the control and lists without scrolling sideways.
        if (c.ListaReservas->isVisible()) {
            EXPECT_EQ(c.ListaReservas->geometry(), c.rect());
            EXPECT_TRUE(c.rect().contains(QRect(c.ListaReservas->cndCerrar->mapTo(&c, QPoint()), c.ListaReservas->cndCerrar->size())));
            EXPECT_FALSE(c.ListaReservas->Tabla->horizontalScrollBar()->isVisible());
        }
    }
};

TEST_P(PantallaPago, TheTillTakesCashOnTheKeypadAndGivesChange)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)});     // 48,000
    // Without this factory the host would create no payment control for the cast to find.
    ASSERT_TRUE(DialogosVecinos::Instancia().CrearControlPago);
    FijarAjuste([&](Ajustes& a) { a.propinas.PropinaActiva = true; });
    auto pedido = cobrar(QStringLiteral("5"));
    ctlPosPago* w = control(*pedido);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible());
    QVector<bool> fin;
    // Each Finalizar emission appends its flag, so the final check sees exactly one successful
    // finish.
    QObject::connect(w, &ControlPago::Finalizar, [&](bool& ok) { fin << ok; });
    // The tip changed in the control reaches the host's totals.
    persona.respuestas = {QStringLiteral("4.800")};
    // Row 1 is the tip; the scripted answer sets it to 4,800, so what remains to pay is 48,000
    // plus 4,800, that is 52,800.
    w->EditarFila(1);
    EXPECT_EQ(w->LblXPagar->text(), QStringLiteral("Por pagar ") + FormatoMoneda(52800));
    EXPECT_TRUE(w->frmBilletes->isVisible());
    EXPECT_TRUE(w->cmdPagoParcial->isVisible());
    // One button per configured payment means, in the configured order, which the index-based
    // clicks below depend on.
    ASSERT_EQ(w->BotonesMedios.size(), ajustes().medios.ListaMediosPago.size());
    // The notes read as the money they are.
    QStringList billetes;
    for (BotonTactil* b : w->Billetes)
        billetes << b->text();
    EXPECT_EQ(billetes.mid(0, 3), (QStringList{QStringLiteral("50.000"), QStringLiteral("20.000"), QStringLiteral("10.000")}));
    // The host's totals show the tip and the total with it, whole.
    const GrillaFlex* totales = pedido->msgTotalesCuenta;
    QStringList filas;
    for (int i = 0; i < totales->rowCount(); ++i)
        filas << totales->TextMatrix(i, 0);
    EXPECT_TRUE(filas.contains(QStringLiteral("Valor Propina"))) << filas.join(u'|').toStdString();
    // indexOf gives -1 when the row is missing, which the following assertion turns into a failure
    // that lists every row.
    const int conPropina = int(filas.indexOf(QStringLiteral("Valor Cuenta mas Propina")));
    ASSERT_GE(conPropina, 0) << filas.join(u'|').toStdString();
    EXPECT_EQ(totales->TextMatrix(conPropina, 1), FormatoMoneda(52800));
    capturas(*pedido, QStringLiteral("ctlPosPago-cuenta"));

    // Part by card, the rest in cash with a note of 50,000.
    QTest::mouseClick(w->BotonesMedios[1], Qt::LeftButton);
    for (const char* k : {"2", "0", "0", "0", "0"})
        QTest::mouseClick(w->xcKeypadPago->Tecla(QString::fromLatin1(k)), Qt::LeftButton);
    EXPECT_EQ(w->TxtPago->text(), QStringLiteral("20.000"));
    QTest::mouseClick(w->xcKeypadPago->Tecla(QStringLiteral("Enter")), Qt::LeftButton);
    ASSERT_EQ(w->FlexMultipago->rowCount(), 1);
    EXPECT_EQ(w->LblXPagar->text(), QStringLiteral("Por pagar ") + FormatoMoneda(32800));
    // Choosing cash next makes the note touched below pay the rest in cash.
    QTest::mouseClick(w->BotonesMedios[0], Qt::LeftButton);
    capturas(*pedido, QStringLiteral("ctlPosPago-multipago"));
    // The confirmation is accepted; a 50,000 note on 32,800 gives change of 50,000 minus 32,800,
    // that is 17,200, and the sale becomes invoice 1.
    persona.respuestas = {true};
    QTest::mouseClick(w->Billetes[0], Qt::LeftButton);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("Y debe dar un Cambio de $ ") + FormatoMoneda(17200))) << persona.Ultimo().toStdString();
    EXPECT_EQ(w->Sesion().NumeroFactura(), 1);
    EXPECT_EQ(fin, QVector<bool>{true});
    // The invoice's lines marked 'Caja Recibido' are counted; the payment above is expected to
    // leave three of them.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Concepto = 'Caja Recibido'")), 3);
}

TEST_P(PantallaPago, TheReservationsMeansShowsTheDaysListAndATouchTakesTheDeposit)
{
    // A reservation is never booked before the clock's date: the working day is today.
    PonerFechaTrabajo(QDate::currentDate());
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)});     // 48,000
    RegistroTercero cliente;
    cliente.Nombre = QStringLiteral("Juliana Peña");
    cliente.Telefono1 = QStringLiteral("3001112233");
    cliente.cliente = true;
    // The booking is for the same table on the working day with a deposit of 30,000; a
    // non-positive id fails the test and prints the last message shown.
    const int reserva = DAO_Reservas().RegistrarReserva(cliente, FechaTrabajo(), QStringLiteral("20:00"), 4, QStringLiteral("5"),
                                                        QStringLiteral("Cumpleaños"), 30000, 0, 0);
    ASSERT_GT(reserva, 0) << persona.Ultimo().toStdString();
    auto pedido = cobrar(QStringLiteral("5"));
    ctlPosPago& w = *control(*pedido);
    EXPECT_FALSE(w.ListaReservas->isVisible());
    int medio = -1;
    // The means is found by its caption in the session's buttons, which are assumed to share
    // indexes with BotonesMedios; if several match, the last one wins.
    for (int i = 0; i < w.Sesion().Botones().size(); ++i)
        if (w.Sesion().Botones()[i].Caption == QLatin1String("Reservas"))
            medio = i;
    ASSERT_GE(medio, 0);
    QTest::mouseClick(w.BotonesMedios[medio], Qt::LeftButton);
    ASSERT_TRUE(w.ListaReservas->isVisible());
    ASSERT_EQ(w.ListaReservas->Tabla->rowCount(), 1);
    capturas(*pedido, QStringLiteral("ctlPosPago-reservas"));
    // Touching the booking hides the list, ties the reservation to the session and records the
    // deposit, leaving 48,000 minus 30,000, that is 18,000, to pay.
    w.ListaReservas->TocarFila(0);
    EXPECT_FALSE(w.ListaReservas->isVisible());
    EXPECT_EQ(w.Sesion().IdReserva(), reserva);
    ASSERT_EQ(w.FlexMultipago->rowCount(), 1);
    EXPECT_EQ(w.FlexMultipago->item(0, 0)->text(), QStringLiteral("Reservas"));
    EXPECT_EQ(w.LblXPagar->text(), QStringLiteral("Por pagar ") + FormatoMoneda(18000));
}

TEST_P(PantallaPago, TheAmountBoxGroupsWhatIsTypedAndKGoesToTheMeans)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)});     // 48,000
    // The narrower till size is used here.
    auto pedido = cobrar(QStringLiteral("5"), kTamanos[1]);
    ctlPosPago& w = *control(*pedido);
    QLineEdit* caja = w.TxtPago;
    // Typed on a keyboard: grouped as it goes, the caret at the end; letters and "-" never enter;
    // "." is the decimal comma's key.
    struct Caso { const char* teclas; const char* muestra; } casos[] = {
        {"1234567", "1.234.567"}, {"12a3-4", "1.234"}, {"007", "7"}, {"12.5", "125"},
    };
    // Each case starts from an empty, focused box: "1234567" groups into 1.234.567, "12a3-4" drops
    // the letter and the minus to show 1.234, and "007" drops its leading zeros.
    for (const Caso& c : casos) {
        caja->clear();
        caja->setFocus();
        QTest::keyClicks(caja, QString::fromLatin1(c.teclas));
        EXPECT_EQ(caja->text(), QString::fromLatin1(c.muestra)) << c.teclas;
        EXPECT_EQ(caja->cursorPosition(), caja->text().size()) << c.teclas;
    }
    // "K" goes to the means without writing anything.
    caja->setText(QStringLiteral("5.000"));
    QTest::keyClick(caja, Qt::Key_K);
    EXPECT_EQ(caja->text(), QStringLiteral("5.000"));
    EXPECT_TRUE(w.BotonesMedios.first()->hasFocus());
    // On the keypad, a text selected whole is replaced by the first key.
    caja->selectAll();
    QTest::mouseClick(w.xcKeypadPago->Tecla(QStringLiteral("3")), Qt::LeftButton);
    QTest::mouseClick(w.xcKeypadPago->Tecla(QStringLiteral("0")), Qt::LeftButton);
    QTest::mouseClick(w.xcKeypadPago->Tecla(QStringLiteral("0")), Qt::LeftButton);
    QTest::mouseClick(w.xcKeypadPago->Tecla(QStringLiteral("0")), Qt::LeftButton);
    EXPECT_EQ(caja->text(), QStringLiteral("3.000"));
    // The grouped text is the amount taken.
    QTest::keyClick(caja, Qt::Key_Return);
    ASSERT_EQ(w.FlexMultipago->rowCount(), 1);
    EXPECT_EQ(w.LblXPagar->text(), QStringLiteral("Por pagar ") + FormatoMoneda(45000));
}

TEST_P(PantallaPago, AChangeOfTipIsAuthorizedByTheMaskedCodeOfAUserAllowedToChangeIt)
{
    // Two users: one with SUPERVISOR access and one with MESERO access.
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso) VALUES "
                                  "(60, 601, 'MARTA SUPERVISORA', '7070', 'MARTA', 'SUPERVISOR'), "
                                  "(61, 602, 'LUIS MESERO', '2222', 'LUIS', 'MESERO')"));
    // Only SUPERVISOR access is granted the 'Modificar Propina' function, so only the first user
    // can authorize the change.
    Conn().comando(QStringLiteral("INSERT INTO Acceso_Funcion (ACCESO, IDFUNCION) "
                                  "SELECT 'SUPERVISOR', ID FROM FUNCIONES WHERE FUNCION = 'Modificar Propina'"));
    guardar(QStringLiteral("5"), {linea(QStringLiteral("102"), 1)});
    auto pedido = cobrar(QStringLiteral("5"));
    ctlPosPago& w = *control(*pedido);
    // Each typed code is an employee id from the rows above followed by a key: the first has a
    // wrong key, the second the right key of a user without the function, and the third the right
    // key of the supervisor.
    struct Caso { const char* tecleado; bool acepta; const char* aviso; const char* autoriza; } casos[] = {
        {"6017777", false, "Usuario no valido", ""},
        {"6022222", false, "El usuario no tiene no puede autorizar el cambio de propina", ""},
        {"6017070", true, "", "MARTA SUPERVISORA"},
    };
    for (const Caso& c : casos) {
        // The shown messages are cleared so each case sees only its own warning; with none shown,
        // the comparison uses an empty string.
        persona.mostrados.clear();
        QString pregunta;
        QLineEdit::EchoMode eco = QLineEdit::Normal;
        // The hook must be set before ClaveCambioPropina opens the text dialog; it records the
        // question and the echo mode, types the case's code and accepts.
        ayudas::AlAbrir<dglTextBox>([&](dglTextBox* d) {
            pregunta = d->lblCaption->text();
            eco = d->txtTexto->echoMode();
            QTest::keyClicks(d->txtTexto, QString::fromLatin1(c.tecleado));
            d->accept();
        });
        EXPECT_EQ(w.ClaveCambioPropina(), c.acepta) << c.tecleado;
        EXPECT_EQ(pregunta, QStringLiteral(" Ingrese el Clave de autorización para cambiar el valor de la propina"));
        EXPECT_EQ(eco, QLineEdit::Password);
        EXPECT_EQ(persona.mostrados.isEmpty() ? QString() : persona.Ultimo(), QString::fromUtf8(c.aviso)) << c.tecleado;
        EXPECT_EQ(w.Sesion().UsuarioAutorizaPropina(), QString::fromUtf8(c.autoriza)) << c.tecleado;
    }
}

TEST_P(PantallaPago, BadAmountsAreToldAndATipBelowZeroIsRefused)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("102"), 1)});
    // The control is used on its own, without a host window; its means are loaded before the
    // account is given to it.
    ctlPosPago w;
    w.resize(1366, 640);
    w.cargaMediosPago();
    int n = 0, tercero = 0, recomendado = 0;
    QString mesa = QStringLiteral("5");
    double descuento = 0, porcentaje = 0, propina = 0;
    const Dinero valor = dao.getResumenFactura(n, mesa, {}).PorPagar;
    QVector<clsComandas> lineas;
    QVector<clsAcompanamientos> adicionales;
    // The account is table 5's amount still owed, rounded, with no discount, percentage or tip.
    w.CargaCuenta(mesa, tercero, recomendado, Dinero::DeValor(descuento), porcentaje, lineas, adicionales, valor.Redondeado(), Dinero::DeValor(propina));
    // Text that is no number records no payment, leaves the box as typed and shows a message.
    w.TxtPago->setText(QStringLiteral("abc"));
    w.RegistrarValor();
    EXPECT_EQ(w.FlexMultipago->rowCount(), 0);
    EXPECT_EQ(w.TxtPago->text(), QStringLiteral("abc"));     // left to be corrected
    EXPECT_FALSE(persona.mostrados.isEmpty());
    // A negative tip and a tip that is no number are each refused with a message naming the field
    // and the value, and the tip stays 0.
    persona.respuestas = {QStringLiteral("-500")};
    w.EditarFila(1);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Valor Propina \"-500\": El valor no puede ser negativo."));
    EXPECT_EQ(w.Sesion().Propina(), Dinero::DePesos(0));
    persona.respuestas = {QStringLiteral("mil")};
    w.EditarFila(1);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Valor Propina \"mil\": El valor no es un número."));
    EXPECT_EQ(w.Sesion().Propina(), Dinero::DePesos(0));
    // A valid 1.000 becomes the tip, and row 2 of the payment grid rises by that 1,000 to 9,000.
    persona.respuestas = {QStringLiteral("1.000")};
    w.EditarFila(1);
    EXPECT_EQ(w.Sesion().Propina(), Dinero::DePesos(1000));
    EXPECT_EQ(w.FlexPago->item(2, 1)->text(), FormatoMoneda(9000));
}

TEST_P(PantallaPago, ThePrepaidDialogShowsTheBalanceAgainstTheAmount)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente) VALUES (60, 'LAURA ABONADA', '0043111', 1)"));
    // A pending 'Abono' stored as minus 30,000 is the customer's prepaid balance.
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado) VALUES (60, 'Abono', -30000, 'Pendiente')"));
    frmPrePago d(Dinero::DePesos(12000));
    d.resize(700, 500);
    d.txtIdCliente->setText(QStringLiteral("0043111"));
    // Return on the document box looks the customer up; a balance of 30,000 against the 12,000
    // owed leaves a difference of 18,000.
    QTest::keyClick(d.txtIdCliente, Qt::Key_Return);
    EXPECT_EQ(d.lblNombreCliente->text(), QStringLiteral("LAURA ABONADA"));
    EXPECT_EQ(d.lblDiferencia->text(), FormatoMoneda(18000));
    GuardarCaptura(&d, QStringLiteral("payment"), QStringLiteral("frmPrePago"));
    // Accepting returns the customer's id through the dialog's result.
    QTest::mouseClick(d.cmdAceptar, Qt::LeftButton);
    EXPECT_TRUE(d.Resultado.Aceptado);
    EXPECT_EQ(d.Resultado.IdTercero, 60);
}

// The owner names and activates a free means slot in the configuration (here or at another
// terminal) while the till is running: the next payment offers it, with no restart.
TEST_P(PantallaPago, AMeansActivatedInTheConfigurationIsOfferedAtTheNextPayment)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1)});
    // Lists the caption of each means button in a host's payment control.
    const auto captions = [](const FrmPedido& w) {
        QStringList r;
        for (const BotonTactil* b : control(w)->BotonesMedios)
            r << b->text();
        return r;
    };
    // The first host is a temporary, discarded once its captions are read.
    EXPECT_FALSE(captions(*cobrar(QStringLiteral("5"))).contains(QStringLiteral("Nequi")));
    // Slot "3" is named, made visible and stored through the DAO while no host is open; the next
    // host built reads it.
    RegistroMedioPago nequi;
    nequi.Vr = QStringLiteral("3");
    nequi.Descripcion = QStringLiteral("Nequi");
    nequi.Visible = true;
    DAO_XX0100().ModificarMedioPago(nequi);
    auto w = cobrar(QStringLiteral("5"));
    EXPECT_TRUE(captions(*w).contains(QStringLiteral("Nequi"))) << captions(*w).join(u'|').toStdString();
    capturas(*w, QStringLiteral("pago-medio-nuevo"));
}

// The document is typed by finger: touching its box opens a keypad whose "Enter" looks it up;
// a document nobody has leaves nothing of the holder shown before.
TEST_P(PantallaPago, ThePrepaidDocumentBoxOpensAKeypad)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente) VALUES (60, 'LAURA ABONADA', '0043111', 1)"));
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado) VALUES (60, 'Abono', -30000, 'Pendiente')"));
    frmPrePago d(Dinero::DePesos(12000));
    d.show();
    QApplication::processEvents();
    // The document keypad stays hidden until the box is touched.
    EXPECT_FALSE(d.tecladoDocumento->isVisible());
    QTest::mouseClick(d.txtIdCliente, Qt::LeftButton);
    ASSERT_TRUE(d.tecladoDocumento->isVisible());
    for (const char* k : {"0", "0", "4", "3", "1", "1", "1"})
        QTest::mouseClick(d.tecladoDocumento->Tecla(QString::fromLatin1(k)), Qt::LeftButton);
    EXPECT_EQ(d.txtIdCliente->text(), QStringLiteral("0043111"));
    GuardarCaptura(&d, QStringLiteral("payment"), QStringLiteral("frmPrePago-teclado"));
    QTest::mouseClick(d.tecladoDocumento->Tecla(QStringLiteral("Enter")), Qt::LeftButton);
    EXPECT_EQ(d.lblNombreCliente->text(), QStringLiteral("LAURA ABONADA"));
    // The keypad's keys are at least a finger's height tall.
    EXPECT_GE(d.tecladoDocumento->Tecla(QStringLiteral("5"))->height(), Tactil::AltoDedo);

    // Seven presses of C, one per digit typed, then a 9, leave a document that no customer has.
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(d.tecladoDocumento->Tecla(QStringLiteral("C")), Qt::LeftButton);
    QTest::mouseClick(d.tecladoDocumento->Tecla(QStringLiteral("9")), Qt::LeftButton);
    QTest::mouseClick(d.tecladoDocumento->Tecla(QStringLiteral("Enter")), Qt::LeftButton);
    // The failed lookup says so, clears the holder's name and puts the balance back to 0.
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Cliente no encontrado"));
    EXPECT_EQ(d.lblNombreCliente->text(), QString());
    EXPECT_EQ(d.lblSaldoValor->text(), FormatoMoneda(0));
}

// A counter sale's lines are stored by its payment: when the invoice is then refused (here the
// numbering starts later than the control's number) the sale stays as a pending counter, and the
// screen knows its lines are stored, so leaving asks about nothing unsaved.
TEST_P(PantallaPago, ACounterSaleWhoseInvoiceIsRefusedIsStoredAndLeavesWithoutAsking)
{
    // The destructor clears the first invoice number when the test ends, including when an
    // assertion returns early.
    struct Rango {
        ~Rango() { FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaInicial.clear(); }); }
    } rango;
    // Numbering starts at 100, so the control's number is refused as coming before the first
    // invoice.
    FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaInicial = QStringLiteral("100"); });
    auto w = std::make_unique<FrmPedido>();
    w->resize(kTamanos[0]);
    w->show();
    QApplication::processEvents();
    w->OpcionMenuPedido(QStringLiteral("Mostrador"));
    // One product is added to the counter account and not yet stored.
    ASSERT_TRUE(w->Cuenta().AgregarPorCodigo(QStringLiteral("101")));
    w->Refrescar();
    ASSERT_EQ(w->Cuenta().LineasSinGrabar(), 1);
    w->OpcionMenuPedido(QStringLiteral("Pagar"));
    ctlPosPago* c = control(*w);
    ASSERT_TRUE(c);
    c->Sesion().SeleccionarMedioPago(medio(QStringLiteral("Efectivo")));
    // Paying the whole amount in cash issues no invoice, and the refusal message mentions the
    // first invoice.
    c->Sesion().PagoTotal();
    EXPECT_EQ(c->Sesion().NumeroFactura(), 0);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("antes de la Factura Inicial"))) << persona.Ultimo().toStdString();

    // The sale has left the counter for a table of its own, holding one pending sales line.
    const QString mesa = w->Cuenta().IdMesaActual;
    EXPECT_NE(mesa, QStringLiteral("MOSTRADOR"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente' AND Concepto = 'Ventas'"), {mesa}), 1);
    // The screen counts that line as stored and stays on the payment page.
    EXPECT_EQ(w->Cuenta().LineasSinGrabar(), 0);
    EXPECT_EQ(w->Cuenta().Lineas.size(), 1);
    EXPECT_EQ(w->centro->currentWidget(), w->pagPago);

    // The number of messages before leaving; "Salir" must add none and close the window.
    const qsizetype dichos = persona.mostrados.size();
    w->OpcionMenuPedido(QStringLiteral("Salir"));
    QApplication::processEvents();
    EXPECT_EQ(persona.mostrados.size(), dichos) << persona.Ultimo().toStdString();
    EXPECT_FALSE(w->isVisible());
}

INSTANCIAR_MOTORES(PantallaPago);

} // namespace

namespace {

class PantallaConsulta : public PruebaPago {
protected:
    // Stores the lines on the table, loads it with the given discount, accepts the confirmation,
    // pays cash and returns the invoice number the session issued.
    int vender(const QString& mesa, const QVector<clsComandas>& lineas, const QString& efectivo, double descuento = 0)
    {
        guardar(mesa, lineas);
        cargarMesa(mesa, 0, descuento);
        persona.respuestas = {true};
        pagar(QStringLiteral("Efectivo"), efectivo);
        return sesion->NumeroFactura();
    }
};

TEST_P(PantallaConsulta, TheDaysInvoicesAreListedShownAndReversed)
{
    // 36,000 is the first account's whole amount; the invoices are numbered 1, 2 and 3 in order of
    // sale.
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 2)}, QStringLiteral("36000")), 1);
    ASSERT_EQ(vender(QStringLiteral("6"), {linea(QStringLiteral("103"), 1)}, QStringLiteral("6000")), 2);
    // A waiting-list account's name stands for its table.
    ASSERT_EQ(vender(QStringLiteral("LUIS MESA RODRÍGUEZ"), {linea(QStringLiteral("103"), 1)}, QStringLiteral("6000")), 3);
    // The reversal button is shown only to a user granted "Reversar Facturas".
    setUsuarioActual(UsuarioPago(QStringLiteral("ANA CAJERA"), {QStringLiteral("Reversar Facturas")}));
    FrmCFacturas w;
    w.resize(1366, 768);
    w.show();
    ASSERT_EQ(w.msgListaFacturas->rowCount(), 3);
    EXPECT_EQ(w.msgListaFacturas->item(0, 2)->text(), FormatoMoneda(36000));
    // The heading shows the first and last invoice numbers listed.
    EXPECT_EQ(w.Label8->text(), QStringLiteral("Desde 1 Hasta 3"));
    w.SeleccionarFila(0);
    EXPECT_EQ(w.lblFactura->text(), QStringLiteral("Factura N° 1"));
    EXPECT_EQ(w.msgProductosCuenta->rowCount(), 2);
    EXPECT_TRUE(w.cmdReversarPago->isVisible());
    EXPECT_FALSE(w.lblBalanceInconsistente->isVisible());
    for (const QSize& t : kTamanos) {
        w.resize(t);
        QApplication::processEvents();
        // Every name and figure of the invoices and of the chosen one's products whole in its cell,
        // at either size: a name may go on to a second line, but the columns fit the list, which
        // never has to be scrolled sideways.
        for (QTableWidget* lista : {w.msgListaFacturas, w.msgProductosCuenta}) {
            const QFontMetrics fm(lista->font());
            for (int f = 0; f < lista->rowCount(); ++f) {
                EXPECT_GE(lista->rowHeight(f), Tactil::AltoDedo);
                for (int c = 0; c < lista->columnCount(); ++c)
                    if (const QTableWidgetItem* i = lista->item(f, c)) {
                        const QRect celda = lista->visualItemRect(i);
                        // The text is laid out with word wrap inside the cell's width, less a
                        // margin, with room for any height, so its height can then be compared
                        // with the cell's.
                        const QRect texto = fm.boundingRect(QRect(0, 0, celda.width() - 6, 10000), Qt::TextWordWrap, i->text());
                        EXPECT_LE(texto.width(), celda.width() - 6) << i->text().toStdString() << " at " << t.width();
                        EXPECT_LE(texto.height(), celda.height()) << i->text().toStdString() << " at " << t.width();
                        // Wrapping breaks only between words, so each word must fit the width on
                        // its own.
                        for (const QString& palabra : i->text().split(u' '))
                            EXPECT_LE(fm.horizontalAdvance(palabra), celda.width() - 6) << palabra.toStdString() << " at " << t.width();
                    }
            }
            // The columns' combined width must fit within the viewport, so the list can never
            // scroll sideways.
            EXPECT_LE(lista->horizontalHeader()->length(), lista->viewport()->width()) << "at " << t.width();
            EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0) << "at " << t.width();
        }
        GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("FrmCFacturas-") + QString::number(t.width()));
    }

    // A number too long for an invoice stops nothing: the last one that could be one has no record.
    QTest::keyClicks(w.Text3, QStringLiteral("99999999999999"));
    EXPECT_TRUE(w.lblNoHayRegistro->isVisible());
    w.Text3->clear();
    QTest::keyClicks(w.Text3, QStringLiteral("2"));
    EXPECT_EQ(w.lblFactura->text(), QStringLiteral("Factura N° 2"));

    // The answers confirm the reversal and then give its reason.
    persona.respuestas = {true, QStringLiteral("Cobrada a otra mesa")};
    QTest::mouseClick(w.cmdReversarPago, Qt::LeftButton);
    // Reversing invoice 2 puts table 6's line back to pending, and the screen moves on to invoice
    // 1.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '6' AND Estado = 'Pendiente'")), 1) << persona.Ultimo().toStdString();
    EXPECT_EQ(w.lblFactura->text(), QStringLiteral("Factura N° 1"));     // the one before is shown
}

INSTANCIAR_MOTORES(PantallaConsulta);

} // namespace

#include "payment/screens/DialogHistoricoFacturas.h"
#include "Toque.h"

namespace {

class PantallaHistorico : public PruebaPago {};

TEST_P(PantallaHistorico, AClosedDayIsListedAndAnInvoiceShown)
{
    // Four invoices, numbered 101 to 104, each with two lines on the same day; the third is paid
    // as "Cortesia" and the others in cash.
    for (int i = 1; i <= 4; ++i)
        for (const char* p : {"HAMBURGUESA", "CERVEZA"})
            Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                          "concepto, BImp, ImpVr, Tercero) VALUES (?, ?, -1, 10000, '2024-03-01', '13:10:00', 'LUIS', ?, 'Cancelado', ?, "
                                          "'Ventas', 9259, 741, '0')"),
                           {QString::number(i), QString::fromLatin1(p), i == 3 ? QStringLiteral("Cortesia") : QStringLiteral("Efectivo"),
                            QString::number(100 + i)});
    DialogHistoricoFacturas w;
    w.resize(1366, 768);
    w.show();
    w.dtpFechaInicial->setDate(QDate(2024, 3, 1));
    w.dtpFechaFinal->setDate(QDate(2024, 3, 1));
    // Row 2 holds the "Cortesia" invoice, and it is painted yellow.
    QTest::mouseClick(w.cmdConsultar, Qt::LeftButton);
    ASSERT_EQ(w.mfgFacturas->rowCount(), 4);
    EXPECT_EQ(w.lblDesdeHasta->text(), QStringLiteral("Desde 101 Hasta 104"));
    EXPECT_EQ(w.mfgFacturas->item(2, 0)->background().color(), QColor(255, 255, 0));
    // Typing a number shows that invoice's products; their quantities, stored as -1, are shown as
    // 1.
    QTest::keyClicks(w.txtBuscaFactura, QStringLiteral("102"));
    EXPECT_EQ(w.lblNFactura->text(), QStringLiteral("Factura 102"));
    ASSERT_EQ(w.msgListaProductos->rowCount(), 2);
    // Every column the lines show is filled: name, quantity, amount.
    EXPECT_EQ(w.msgListaProductos->columnCount(), 3);
    EXPECT_EQ(w.msgListaProductos->item(0, 0)->text(), QStringLiteral("CERVEZA"));
    EXPECT_EQ(w.msgListaProductos->item(0, 1)->text(), QStringLiteral("1"));
    // Each detail grid as high as its rows, one below the other.
    for (QTableWidget* t : {w.msgListaProductos, w.msgMediosPago, w.msgDetalles}) {
        // Each detail grid is as tall as its rows plus one more row's height, plus the frame on
        // both edges.
        EXPECT_EQ(t->height(), (t->rowCount() + 1) * t->rowHeight(0) + 2 * t->frameWidth());
        EXPECT_GE(t->geometry().top(), w.msgListaProductos->geometry().top());
    }
    // The means grid starts right on the line below the products grid.
    EXPECT_EQ(w.msgMediosPago->geometry().top(), w.msgListaProductos->geometry().bottom() + 1);
    for (const QSize& t : kTamanos) {
        w.resize(t);
        QApplication::processEvents();
        GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("DialogHistoricoFacturas-") + QString::number(t.width()));
        // The list fits the screen beside the detail: no sideways scrolling, every column whole.
        EXPECT_EQ(w.size(), t);
        int columnas = 0;
        // Only the visible columns count towards the width the list needs.
        for (int c = 0; c < w.mfgFacturas->columnCount(); ++c)
            columnas += w.mfgFacturas->isColumnHidden(c) ? 0 : w.mfgFacturas->columnWidth(c);
        EXPECT_LE(columnas, w.mfgFacturas->viewport()->width()) << t.width();
        EXPECT_EQ(w.mfgFacturas->horizontalScrollBar()->maximum(), 0) << t.width();
    }

    // A customer with a long name and address: the list grows, wrapping them, but never pushes
    // the window past a narrow screen.
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, Direccion, Telefono1) VALUES (70, "
                                  "'DISTRIBUIDORA DE ALIMENTOS DEL VALLE DE ABURRA SAS', '900123456', 'CARRERA 43A # 1 SUR 100 OFICINA 1204', '3001234567')"));
    // Invoice 104 now names the new customer, who appears in column 7 of row 3.
    Conn().comando(QStringLiteral("UPDATE CONGEN SET Tercero = '70' WHERE idfactura = '104'"));
    QTest::mouseClick(w.cmdConsultar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w.mfgFacturas->item(3, 7)->text(), QStringLiteral("DISTRIBUIDORA DE ALIMENTOS DEL VALLE DE ABURRA SAS"));
    // The wrapped name makes that row taller than the first row.
    EXPECT_GT(w.mfgFacturas->rowHeight(3), w.mfgFacturas->rowHeight(0));   // wrapped, whole
    EXPECT_LE(w.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("DialogHistoricoFacturas-cliente"));

    // The ways out: Escape from the keyboard, "Salir" for the finger.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(Toque::Tocar(QStringLiteral("Salir"), {}, &w));
    EXPECT_FALSE(w.isVisible());
}

INSTANCIAR_MOTORES(PantallaHistorico);

} // namespace
