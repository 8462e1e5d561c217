/*
 * Tests the sign-in screen. The fixture creates its singleton, sizes it to a till screen and shows
 * it. Tests then type an employee code followed by a password on its keypad and check which menu,
 * labels, banners and messages appear. Program end is replaced by a counter, so a forced restart
 * can be observed without quitting. A separate test starts the whole main window on a new
 * database. The last test checks that a waiters' terminal goes straight to the order screen.
 */
#include "AjustesPrueba.h"
#include "shell/screens/AyudasShell.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_Usuarios.h"
#include "shell/FinPrograma.h"
#include "shell/Sesion.h"
#include "shell/screens/FrmClave.h"
#include "order_screen/screens/Frmmesero.h"
#include "shell/screens/MDIForm1.h"
#include "shell/screens/RegistroOpcion.h"
#include "order_screen/screens/FrmPedido.h"
#include "shell/Acceso.h"
#include "shell/Arranque.h"
#include "data/RutaPrograma.h"
#include "ui/touch/CajaImagen.h"
#include "ui/touch/CtlReloj.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/Twips.h"
#include "ui/touch/dglTextBox.h"
#include "ui/touch/xcKeypad.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {
class PantallaIngreso : public PruebaBD {
protected:
    // Records the messages, titles and boxes the screen shows, so tests can read them back.
    PersonaGuionada persona;
    int finales = 0;
    Frmmesero* f = nullptr;

    void SetUp() override
    {
        PruebaBD::SetUp();
        VariablesEntorno();
        Sesion::CerrarSesion();
        // Ending the program only counts calls. TearDown installs an empty handler so that nothing
        // calls into a destroyed fixture.
        InstalarFinPrograma([this] { ++finales; });
        f = Frmmesero::Instancia();
        f->resize(1366, 768);   // a till's screen
        f->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete f;
        Sesion::CerrarSesion();
        InstalarFinPrograma([] {});
        PruebaBD::TearDown();
    }
    // Types on the big keypad, one key at a time.
    void teclear(const QString& texto)
    {
        for (QChar c : texto)
            QTest::mouseClick(f->xcKeypad->Tecla(QString(c)), Qt::LeftButton);
    }
    // Clicks the first element with that caption. If there is none, the test is marked failed
    // without stopping, so the later checks still run.
    void elegir(MatrizBotones* m, const QString& caption)
    {
        for (int i = 0; i < m->NumeroElementos(); ++i)
            if (m->Caption(i) == caption) {
                QTest::mouseClick(m->Elemento(i), Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no hay " << caption.toStdString();
    }
    QStringList captions(MatrizBotones* m)
    {
        QStringList r;
        for (int i = 0; i < m->NumeroElementos(); ++i)
            r << m->Caption(i);
        return r;
    }
};
}

TEST_P(PantallaIngreso, ElPrimerUsuarioCambiaSuClaveYLlegaAlMenuDelAdministrador)
{
    captura(f, QStringLiteral("ingreso"));
    EXPECT_TRUE(f->Txtpw->isVisible());
    EXPECT_FALSE(f->frmBotones->isVisible());
    EXPECT_FALSE(f->lblReservas->isVisible());

    // The README's first user: code 101, password 5790, which must be changed at once.
    alAbrirse<FrmClave>([](FrmClave* c) {
        QTest::keyClicks(c->Txt1, QStringLiteral("2468"));
        QTest::mouseClick(c->Cmdcl, Qt::LeftButton);
        QTest::keyClicks(c->Txt2, QStringLiteral("2468"));
        QTest::mouseClick(c->Cmdcl, Qt::LeftButton);
    });
    // Employee code 101 followed by password 5790.
    teclear(QStringLiteral("1015790"));
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("Su clave es insegura debe cambiarla")));
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("Admin  su Clave se ha cambiado con exito!  ")));
    EXPECT_GE(finales, 1);   // the program ends: the user signs in again with the new password
    EXPECT_TRUE(f->Txtpw->text().isEmpty());
    EXPECT_FALSE(f->frmBotones->isVisible());

    // Next start: the new password opens the administrator's menu.
    teclear(QStringLiteral("1012468"));
    ASSERT_TRUE(f->frmBotones->isVisible());
    // The administrator's menu, in order.
    EXPECT_EQ(captions(f->frmBotones), (QStringList{"Vender", "Comprar", "Caja", "Bodega", "Creditos", "Estadisticas",
                                                    "Contabilidad", "Mi Asistencia", "Configuracion", "Salir"}));
    EXPECT_EQ(f->lblNombreUsuario->text(), QStringLiteral("ADMINISTRADOR"));
    EXPECT_FALSE(f->Txtpw->isVisible());
    EXPECT_TRUE(f->pctFotoEmpleado->isVisible());
    EXPECT_TRUE(persona.titulos.contains(QStringLiteral("Bienvenida!")));
    QApplication::processEvents();
    captura(f, QStringLiteral("menu"));

    elegir(f->frmBotones, QStringLiteral("Configuracion"));
    ASSERT_TRUE(f->frmSubMenu->isVisible());
    EXPECT_EQ(captions(f->frmSubMenu).last(), QStringLiteral("Cambio de Contraseña"));
    EXPECT_TRUE(captions(f->frmSubMenu).contains(QStringLiteral("Usuarios")));
    captura(f, QStringLiteral("submenu"));

    // Every selection reads the working date again (a close on another terminal moves it).
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = '2031-01-02' WHERE NombreProducto = 'Registro de Control'"));
    elegir(f->frmBotones, QStringLiteral("Vender"));
    EXPECT_FALSE(f->frmSubMenu->isVisible());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No hay productos registrados"));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);   // a refusal waits for "Aceptar"
    EXPECT_EQ(f->lblFechaSistem->text(), QStringLiteral("02/01/2031"));

    // The administrator has the entity "Reservas": the footer offers the day's reservations.
    f->resize(1366, 769);
    QApplication::processEvents();
    ASSERT_TRUE(f->lblReservas->isVisible());
    // Clicking the reservations label lists the day's reservations, and clicking the date opens
    // the calendar.
    QTest::mouseClick(f->lblReservas, Qt::LeftButton);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Las Reservas para hoy son :")));
    QTest::mouseClick(f->lblFechaSistem, Qt::LeftButton);
    EXPECT_TRUE(f->mvwFechaSistema->isVisible());

    // Signing out hides the menu and photo, brings back the password box and clears the session.
    elegir(f->frmBotones, QStringLiteral("Salir"));
    EXPECT_FALSE(f->frmBotones->isVisible());
    EXPECT_FALSE(f->pctFotoEmpleado->isVisible());
    EXPECT_TRUE(f->Txtpw->isVisible());
    EXPECT_TRUE(f->lblNombreUsuario->text().isEmpty());
    EXPECT_TRUE(UsuarioActual().Vacio());
}

TEST_P(PantallaIngreso, UnClienteEntraConElMenuDeSuPerfil)
{
    // A school's till: a pupil signs in with the rights of the profile "CLIENTE".
    Conn().comando(QStringLiteral("INSERT INTO Acceso_Funcion (ACCESO, IDFUNCION) SELECT 'CLIENTE', ID FROM FUNCIONES WHERE FUNCION = ?"),
                   {QStringLiteral("Consultar Saldo Caja")});
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, PW, Nick, Acceso, Labor) "
                                  "VALUES (900, 301, 'PEDRO ALUMNO', '2468', 'PEDRO', 'CLIENTE', 'CLIENTE')"));
    teclear(QStringLiteral("3012468"));
    ASSERT_TRUE(f->frmBotones->isVisible());
    EXPECT_EQ(f->lblNombreUsuario->text(), QStringLiteral("PEDRO ALUMNO"));
    // The menu shrinks to what the profile grants plus the entries every user has.
    EXPECT_EQ(captions(f->frmBotones), (QStringList{"Caja", "Mi Asistencia", "Configuracion", "Salir"}));
    captura(f, QStringLiteral("menu-cliente"));
}

TEST_P(PantallaIngreso, ElRelojDelPieMuestraLaHoraEntera)
{
    // "Hora actual" until the first tick, then the time: both whole, inside the footer.
    CtlReloj* reloj = f->TextHoraSistema;
    EXPECT_GE(reloj->width(), reloj->minimumSizeHint().width());
    const QFontMetrics fm(reloj->TxtHora->font());
    // Both the longest time text and the placeholder must fit with 8 pixels to spare.
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("23:59:59")) + 8, reloj->TxtHora->width());
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("Hora actual")) + 8, reloj->TxtHora->width());
    EXPECT_TRUE(f->pctFooter->rect().contains(reloj->geometry()));
}

TEST_P(PantallaIngreso, UnMeseroSoloVeSusEntradas)
{
    RegistroUsuario r;
    r.IdEmpleado = 102;
    r.Nombre = QStringLiteral("Ana Mesera");
    r.Documento = QStringLiteral("4321");
    r.nick = QStringLiteral("Ana");
    r.acceso = QStringLiteral("MESERO");
    r.labor = QStringLiteral("MESERO");
    // The password is set through the id CrearUsuario returns, so that 102 and 3690 sign her in.
    const int id = DAO_Usuarios().CrearUsuario(r);
    Conn().comando(QStringLiteral("UPDATE PW SET PW = '3690' WHERE IdTercero = ?"), {id});
    Conn().comando(QStringLiteral("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES ('Ana', 'Reunión a las 4', 1)"));

    // Six characters: employee 102 with the password still one digit short.
    teclear(QStringLiteral("102369"));
    EXPECT_FALSE(f->frmBotones->isVisible());   // six characters are not tried yet
    teclear(QStringLiteral("0"));
    ASSERT_TRUE(f->frmBotones->isVisible());
    EXPECT_EQ(captions(f->frmBotones), (QStringList{"Vender", "Mi Asistencia", "Configuracion", "Salir"}));
    elegir(f->frmBotones, QStringLiteral("Configuracion"));
    // Everyone may read the own account.
    EXPECT_EQ(captions(f->frmSubMenu), (QStringList{"Consultar Cuenta Personal", "Cambio de Contraseña"}));
    // Her messages show in the banner while she is signed in.
    EXPECT_EQ(f->Label3->text(), QStringLiteral("Reunión a las 4 / "));
    EXPECT_TRUE(f->Label3->isVisible());
    EXPECT_TRUE(f->rect().contains(f->Label3->geometry()));
    captura(f, QStringLiteral("menu-mesero"));
    elegir(f->frmBotones, QStringLiteral("Salir"));
    EXPECT_FALSE(f->Label3->isVisible());
}

TEST_P(PantallaIngreso, EntradaDelCodigo)
{
    // Clear empties the box; a wrong text gives no message and stays.
    teclear(QStringLiteral("1019999"));
    EXPECT_EQ(f->Txtpw->text(), QStringLiteral("1019999"));
    EXPECT_TRUE(persona.mostrados.isEmpty());
    // The keypad's C key empties the box.
    QTest::mouseClick(f->xcKeypad->Tecla(QStringLiteral("C")), Qt::LeftButton);
    EXPECT_TRUE(f->Txtpw->text().isEmpty());
    // Nothing can be pasted into it.
    QApplication::clipboard()->setText(QStringLiteral("1015790"));
    f->Txtpw->setFocus();
    // Ctrl+V with a code on the clipboard leaves the box empty.
    QTest::keyClick(f->Txtpw, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(f->Txtpw->text().isEmpty());

    // The password box's left edge sits at the middle, the key to its left, the keypad below.
    EXPECT_NEAR(f->Txtpw->x(), f->width() / 2, 1);
    EXPECT_EQ(f->imgClave->x() + f->imgClave->width(), f->Txtpw->x());
    EXPECT_EQ(f->xcKeypad->x(), f->imgClave->x());
    EXPECT_GT(f->xcKeypad->y(), f->Txtpw->y() + f->Txtpw->height());
}

TEST_P(PantallaIngreso, UnMaestroConClaveAdicional)
{
    Conn().comando(QStringLiteral("UPDATE PW SET PW = '2468' WHERE IdEmpleado = 101"));
    FijarAjuste([&](Ajustes& a) { a.comandas.ClaveAdicional = true; });
    // Cancelling the code box: the too-short message and back to code entry.
    alAbrirse<dglTextBox>([](dglTextBox* d) {
        // The extra-code box hides what is typed.
        EXPECT_EQ(d->txtTexto->echoMode(), QLineEdit::Password);
        // Cancelling the box refuses the sign-in and empties the code entry.
        d->reject();
    });
    teclear(QStringLiteral("1012468"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("La clave debe ser un valor mayor a 4 digitos"));
    EXPECT_FALSE(f->frmBotones->isVisible());
    EXPECT_TRUE(f->Txtpw->text().isEmpty());

    alAbrirse<dglTextBox>([](dglTextBox* d) {
        // The expected code is derived from the current time, so it is computed at the moment the
        // box opens.
        d->txtTexto->setText(Sesion::CodigoAdicional(QTime::currentTime()));
        d->accept();
    });
    teclear(QStringLiteral("1012468"));
    EXPECT_TRUE(f->frmBotones->isVisible());
    // The setting is turned off again so that later tests sign in without the extra code.
    FijarAjuste([&](Ajustes& a) { a.comandas.ClaveAdicional = false; });
}


TEST(ArranqueIngreso, UnaBaseNuevaMuestraLaPantallaDeIngreso)
{
    QTemporaryDir programa;
    setRutaPrograma(programa.path());
    PersonaGuionada persona;
    // The sign-in screen is registered as the one MDIForm1 shows after loading.
    MDIForm1::RegistrarInicioSesion(&Frmmesero::MostrarEn);
    {
        MDIForm1 w;
        // The message shown, if any, explains a failed load.
        ASSERT_TRUE(w.Cargar()) << persona.Ultimo().toStdString();
        ASSERT_TRUE(Frmmesero::Existe());
        EXPECT_EQ(w.centralWidget(), Frmmesero::Instancia());
        w.resize(1366, 768);   // the till's screen
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(Frmmesero::Instancia()->Txtpw->isVisible());
        captura(&w, QStringLiteral("arranque"));
    }
    // Closing the main window would end the test program's event loops for good: end by hand.
    TerminarSistema();
    EXPECT_FALSE(Frmmesero::Existe());
    RutaBaseDatos.clear();
}

TEST_P(PantallaIngreso, EnUnaTerminalDeMeserosSeAbreElPedido)
{
    Conn().comando(QStringLiteral("UPDATE PW SET PW = '2468' WHERE IdEmpleado = 101"));
    // The terminal mode is set only while signing in and cleared right after, so later tests run
    // in the normal mode.
    ModoTerminal = QStringLiteral("TERMINAL");
    teclear(QStringLiteral("1012468"));
    ModoTerminal.clear();
    // The order screen the program registers.
    QPointer<QWidget> pedido = Opciones::Abierta(QStringLiteral("Vender"));
    // QPointer becomes null if the window is deleted elsewhere, so the cast check also guards the
    // uses below.
    ASSERT_TRUE(qobject_cast<FrmPedido*>(pedido.data()));
    EXPECT_TRUE(pedido->isVisible());
    EXPECT_FALSE(f->frmBotones->isVisible());   // no menu, no clock-in
    EXPECT_EQ(f->Txtpw->text(), QStringLiteral("1012468"));
    // No rows in Program: in this mode signing in records nothing there.
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) AS N FROM Program")).Entero(QStringLiteral("N")), 0);
    // When the order screen closes, the terminal is back at code entry.
    delete pedido.data();
    EXPECT_TRUE(UsuarioActual().Vacio());
    EXPECT_TRUE(f->Txtpw->text().isEmpty());
}

INSTANCIAR_MOTORES(PantallaIngreso);
