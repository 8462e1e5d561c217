/*
 * Tests the remote-area dialogs: the support message, the tablet network address, the server
 * update console and the wait notice shown while a web service answers. The Soporte fixture sets
 * the business name and branch. Its helper then reads back each queued support message as one
 * '|'-joined row of COMUNICACIONES. The update tests point the dialog at a local ServidorPrueba.
 * They wait for the client's Terminado signal before reading the console and state label. Each
 * screen test also saves a screenshot under "remote".
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "Capturas.h"
#include "PersonaGuionada.h"
#include "remote/ServidorPrueba.h"
#include "data/VariablesEntorno.h"
#include "remote/RedTableta.h"
#include "remote/WebService.h"
#include "remote/screens/dlgActualizacionServidor.h"
#include "remote/screens/dlgRedTablet.h"
#include "remote/screens/dlgSoporte.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeyboard.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class Soporte : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // The business name is set because it becomes the third field of every queued support
        // message, as the expected rows below show.
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("K"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = QStringLiteral("0001"); });
    }
    QStringList correos()
    {
        // Queued support messages are the COMUNICACIONES rows with Tabla 20 and Servicio 4. Each
        // row becomes one string of Campo1..Campo4 joined by '|', so an empty list means nothing
        // was queued. For example, name Ana, a message, the business and phone 3001234567 give
        // "Ana|message|Restaurante de Prueba|3001234567".
        Recordset rs = Conn().Query(QStringLiteral("SELECT Campo1, Campo2, Campo3, Campo4 FROM COMUNICACIONES WHERE Tabla = 20 AND Servicio = 4"));
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.Texto(QStringLiteral("Campo1")), rs.Texto(QStringLiteral("Campo2")), rs.Texto(QStringLiteral("Campo3")),
                             rs.Texto(QStringLiteral("Campo4"))}.join(u'|');
        return r;
    }
    // Collects what the dialogs show to the user; the tests read it back through mostrados and
    // Ultimo().
    PersonaGuionada persona;
};

TEST_P(Soporte, AnEmptyMessageIsRefusedAndAWrittenOneQueued)
{
    // The log-in screen opens it by its name.
    QPointer<QWidget> w = Opciones::Abrir(QStringLiteral("dlgSoporte"));
    // qobject_cast yields null if Abrir returned no dlgSoporte, and the ASSERT then stops the test
    // before d is dereferenced.
    auto* d = qobject_cast<dlgSoporte*>(w.data());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Mensaje de soporte"));
    d->txtNombre->setText(QStringLiteral("Ana"));
    d->txtTelefono->setText(QStringLiteral("3001234567"));
    QApplication::processEvents();
    GuardarCaptura(d, QStringLiteral("remote"), QStringLiteral("dlgSoporte_vacio"));

    // Sending with no message must give exactly one refusal, keep the dialog open with name and
    // phone untouched, and queue no row.
    QTest::mouseClick(d->cmdEnviar, Qt::LeftButton);
    EXPECT_EQ(persona.mostrados, QStringList{QStringLiteral("Debes escribir un mensaje")});
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtNombre->text(), QStringLiteral("Ana"));
    EXPECT_EQ(d->txtTelefono->text(), QStringLiteral("3001234567"));
    EXPECT_TRUE(correos().isEmpty());

    // The touch keyboard types into the box that has the focus.
    d->txtMensajeSoporte->setFocus();
    // The nine touch keys are found by object name and are expected to spell the word checked
    // below into the focused message box. toUpper keeps the check independent of the keyboard's
    // letter case.
    for (const char* k : {"cmdAlpha9", "cmdAlpha13", "cmdAlpha16", "cmdAlpha18", "cmdAlpha5", "cmdAlpha19", "cmdAlpha15", "cmdAlpha18", "cmdAlpha1"})
        QTest::mouseClick(d->teclado->findChild<BotonTactil*>(QString::fromLatin1(k)), Qt::LeftButton);
    EXPECT_EQ(d->txtMensajeSoporte->toPlainText().toUpper(), QStringLiteral("IMPRESORA"));
    // The typed word is replaced by a full sentence, which is what must reach the queued row as
    // its second field.
    d->txtMensajeSoporte->setPlainText(QStringLiteral("La impresora de cocina no imprime"));
    QApplication::processEvents();
    GuardarCaptura(d, QStringLiteral("remote"), QStringLiteral("dlgSoporte_escrito"));
    QTest::mouseClick(d->cmdEnviar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(correos(), QStringList{QStringLiteral("Ana|La impresora de cocina no imprime|Restaurante de Prueba|3001234567")});
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Tu mensaje ha sido enviado"));
    // QPointer turns null if the dialog was deleted, so the check passes whether sending closed it
    // or destroyed it.
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_P(Soporte, AMessageWithoutNameOrPhoneKeepsThemEmpty)
{
    // Built directly rather than opened through Opciones, and its click handler is called without
    // a mouse event.
    auto* d = new dlgSoporte;
    d->show();
    d->txtMensajeSoporte->setPlainText(QStringLiteral("   "));   // blanks count as written
    d->cmdEnviar_Click();
    // Name and phone were never filled, so the first and last fields stay empty while the blanks
    // are kept as written.
    EXPECT_EQ(correos(), QStringList{QStringLiteral("|   |Restaurante de Prueba|")});
}

INSTANCIAR_MOTORES(Soporte);

TEST(RedTablet, ShowsTheFirstLocalAddressAndThePort)
{
    QPointer<QWidget> w = Opciones::Abrir(QStringLiteral("dlgRedTablet"));
    auto* d = qobject_cast<dlgRedTablet*>(w.data());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Red Tablet"));
    // The label is compared with RedTableta::DireccionTabletas() itself, so the test holds on any
    // machine's addresses.
    EXPECT_EQ(d->lblIp->text(), RedTableta::DireccionTabletas());
    // What this machine has varies; the picture shows the address a tablet would be given.
    d->lblIp->setText(QStringLiteral("192.168.1.20:8080"));
    QApplication::processEvents();
    GuardarCaptura(d, QStringLiteral("remote"), QStringLiteral("dlgRedTablet"));
    QTest::mouseClick(d->cmdCerrar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

// No database fixture is needed here; only the branch key and code matter, and they join into
// idSyA=K0001 in the request.
class Actualizacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("K"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = QStringLiteral("0001"); });
    }
    // Waits up to 5 s only while a request is still running. If Terminado was already emitted, a
    // spy created now would never see it and the wait would time out.
    static void esperarFin(dlgActualizacionServidor& d)
    {
        if (d.Cliente().EnCurso()) {
            QSignalSpy fin(&d.Cliente(), &ActualizacionServidor::Terminado);
            EXPECT_TRUE(fin.wait(5000));
        }
    }
};

TEST_F(Actualizacion, TheConsoleShowsTheWholeExchange)
{
    // Every request gets the same HTTP/1.0 200 reply with a dato= payload, which the dialog must
    // report as a successful sync.
    ServidorPrueba servidor([](const QByteArray&) {
        return QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\ndato={\"productos\":12,\"terceros\":3}\r\n");
    });
    dlgActualizacionServidor d(nullptr, QStringLiteral("127.0.0.1"), servidor.Puerto());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Actualizacion servidor"));
    esperarFin(d);
    const QString consola = d.txtConsole->toPlainText();
    // The console must begin with the echoed request, whose Host line reads localhost even though
    // the dialog was given 127.0.0.1.
    EXPECT_TRUE(consola.startsWith(QStringLiteral("Peticion HTTP: \n--\nPOST /winsock/ HTTP/1.0\nHost: localhost\n"))) << consola.toStdString();
    EXPECT_TRUE(consola.contains(QStringLiteral("id=getdatos&idSyA=K0001")));
    EXPECT_TRUE(consola.contains(QStringLiteral("Respuesta: \n--\nHTTP/1.0 200 OK\n")));
    EXPECT_FALSE(consola.contains(QStringLiteral("Invalid")));
    EXPECT_EQ(d.lblEstado->text(), QStringLiteral("Sincronizacion satisfactoria"));
    QApplication::processEvents();
    GuardarCaptura(&d, QStringLiteral("remote"), QStringLiteral("dlgActualizacionServidor"));
}

TEST_F(Actualizacion, ANoServerShowsTheConnectionError)
{
    quint16 puerto = 0;
    {
        // A server opened only to get a free port and closed at the end of the block, so
        // connecting to that port is refused.
        ServidorPrueba cerrado;
        puerto = cerrado.Puerto();
    }
    dlgActualizacionServidor d(nullptr, QStringLiteral("127.0.0.1"), puerto);
    d.show();
    esperarFin(d);
    EXPECT_TRUE(d.txtConsole->toPlainText().endsWith(QStringLiteral("Error de conexion (0): El servidor rechazó la conexión\n")))
        << d.txtConsole->toPlainText().toStdString();
    // On failure the state label holds the same code, 0, that the console's connection error line
    // shows.
    EXPECT_EQ(d.lblEstado->text(), QStringLiteral("0"));
    QApplication::processEvents();
    GuardarCaptura(&d, QStringLiteral("remote"), QStringLiteral("dlgActualizacionServidor_error"));
}

TEST(AvisoServicio, ANoticeCoversTheScreenWhileTheServiceAnswers)
{
    PersonaGuionada persona;
    // A visible, active 1366x768 window gives the modal notice a screen to cover.
    QWidget ventana;
    ventana.resize(1366, 768);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    bool visto = false;
    // The handler runs while InvokeWebService is still waiting. At that moment the active modal
    // widget must be the visible dlgEsperaServicio notice, and it is captured then.
    ServidorPrueba servidor([&](const QByteArray&) {
        auto* aviso = QApplication::activeModalWidget();
        visto = aviso && aviso->objectName() == QLatin1String("dlgEsperaServicio") && aviso->isVisible();
        if (aviso)
            GuardarCaptura(aviso, QStringLiteral("remote"), QStringLiteral("aviso_espera_servicio"));
        // A 500 reply ends the call; this test checks only the notice, not the call's result.
        return ServidorPrueba::Http("500 Internal Server Error", "");
    });
    WebService::InvokeWebService(QStringLiteral("<x/>"), QStringLiteral("urn:cxpg#getSaldo"), WebService::DireccionServicio(servidor.Url()),
                                 QStringLiteral("getSaldo"));
    EXPECT_TRUE(visto);
    QApplication::processEvents();
    // Once pending events are processed no modal widget remains, so the notice was closed after
    // the answer came.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
