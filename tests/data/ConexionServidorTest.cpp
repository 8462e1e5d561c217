#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "Relevo.h"
#include "data/Esquema.h"
#include "data/Transaccion.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

// A terminal whose server connection drops: what was open is rolled back by the server, the
// person is told once, nothing of the action remains, and the next action works again.
namespace {

class ConexionServidor : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Ventas (Id {ID}, Detalle {TEXTO}, Valor {DOBLE})"));
        admin = bd->OtraConexion();
    }
    // Ends a terminal's server process from another connection, as a restart or a network
    // cut would, and waits until it is gone.
    void CortarConexion() { CortarConexion(Conn()); }
    static qlonglong Proceso(clsConnAdmin& c) { return c.Query(QStringLiteral("SELECT pg_backend_pid() AS Pid")).Entero(QStringLiteral("Pid")); }
    void CortarConexion(clsConnAdmin& c)
    {
        const qlonglong pid = Proceso(c);
        ASSERT_TRUE(admin->Query(QStringLiteral("SELECT pg_terminate_backend(?) AS Ok"), {pid}).Bool(QStringLiteral("Ok")));
        for (int i = 0; i < 500; ++i) {
            if (admin->Query(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = ?"), {pid}).Eof())
                return;
            QThread::msleep(10);
        }
        FAIL() << "the server process did not end";
    }
    int Ventas() { return admin->Query(QStringLiteral("SELECT * FROM Ventas")).RecordCount(); }
    PersonaGuionada persona;
    std::unique_ptr<clsConnAdmin> admin;
};

TEST_P(ConexionServidor, LostInsideATransactionNothingRemainsAndThePersonIsToldOnce)
{
    auto& c = Conn();
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Ventas (Detalle, Valor) VALUES (?, ?)"), {QStringLiteral("primera mitad"), 10.0});
    CortarConexion();
    try {
        c.comando(QStringLiteral("INSERT INTO Ventas (Detalle, Valor) VALUES (?, ?)"), {QStringLiteral("segunda mitad"), 20.0});
        FAIL() << "writing on a lost connection must raise";
    } catch (const ErrorConexion& e) {
        EXPECT_TRUE(e.Descripcion().startsWith(QStringLiteral("Se perdió la conexión con el servidor"))) << qPrintable(e.Descripcion());
    }
    // The person is told once the transaction has ended, never while it is open.
    EXPECT_TRUE(persona.mostrados.isEmpty());
    // A caller that carries on writes nothing on its own outside the lost transaction: neither a
    // statement nor a nested level of its own, which would commit on a new connection.
    EXPECT_THROW(c.comando(QStringLiteral("INSERT INTO Ventas (Detalle) VALUES ('tercera')")), ErrorConexion);
    EXPECT_THROW(c.BeginTrans(), ErrorConexion);
    EXPECT_TRUE(c.EnTransaccion());
    EXPECT_THROW(c.CommitTrans(), ErrorConexion);
    EXPECT_FALSE(c.EnTransaccion());
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("La última acción no se completó")));
    EXPECT_EQ(Ventas(), 0);

    // the next action opens the connection again and completes
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Ventas (Detalle, Valor) VALUES (?, ?)"), {QStringLiteral("de nuevo"), 30.0});
    c.CommitTrans();
    EXPECT_EQ(Ventas(), 1);
}

TEST_P(ConexionServidor, RollbackAfterTheLossEndsItQuietly)
{
    auto& c = Conn();
    int diferidos = 0;
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Ventas (Detalle) VALUES ('a')"));
    c.FueraDeTransaccion([&] { ++diferidos; });
    CortarConexion();
    EXPECT_THROW(c.Query(QStringLiteral("SELECT * FROM Ventas")), ErrorConexion);
    EXPECT_NO_THROW(c.RollbackTrans());
    EXPECT_EQ(diferidos, 1);
    EXPECT_EQ(c.Query(QStringLiteral("SELECT * FROM Ventas")).RecordCount(), 0);
}

TEST_P(ConexionServidor, LostJustBeforeTheCommitNothingIsKept)
{
    auto& c = Conn();
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Ventas (Detalle) VALUES ('sin confirmar')"));
    CortarConexion();
    try {
        c.CommitTrans();
        FAIL() << "a commit on a lost connection must raise";
    } catch (const ErrorConexion& e) {
        EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("no se guardó ninguno de sus cambios"))) << qPrintable(e.Descripcion());
    }
    EXPECT_FALSE(c.EnTransaccion());
    EXPECT_EQ(persona.mostrados.size(), 1);
    EXPECT_EQ(Ventas(), 0);
}

TEST_P(ConexionServidor, LostWhileIdleReconnectsWithoutBotheringAnyone)
{
    auto& c = Conn();
    c.comando(QStringLiteral("INSERT INTO Ventas (Detalle) VALUES ('antes')"));
    CortarConexion();
    // nothing had been sent: the statement runs on a new connection, in the test's schema
    EXPECT_EQ(c.comando(QStringLiteral("INSERT INTO Ventas (Detalle) VALUES ('después')")), 1);
    EXPECT_EQ(Ventas(), 2);
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

TEST_P(ConexionServidor, LostAtTheStartOfATransactionReconnects)
{
    auto& c = Conn();
    CortarConexion();
    c.BeginTrans();
    c.comando(QStringLiteral("INSERT INTO Ventas (Detalle) VALUES ('x')"));
    c.CommitTrans();
    EXPECT_EQ(Ventas(), 1);
}

// The event loop waits for the person: the action under way is over.
void esperarPersona()
{
    QEventLoop espera;
    QTimer::singleShot(20, &espera, &QEventLoop::quit);
    espera.exec();
}

// A terminal whose server cannot be reached: a refresh of its own (a timer's) tells nothing,
// each action of the person tells it in one box, Spanish first and the library's words after,
// however many handlers the error passes through on its way up.
TEST_P(ConexionServidor, ALossIsToldOnceAnActionAndNeverByABackgroundRefresh)
{
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin terminal(relevo.Ruta(bd->Ruta()));
    // Each handler shows what it caught, as the screens' and the data objects' handlers do.
    const auto mostrar = [](const ErrorBD& e) { MsgInformacion(QStringLiteral("Error %1 (%2)").arg(e.Numero()).arg(e.Descripcion())); };
    const auto refresco = [&] {
        terminal.FueraDeTransaccion([&] {
            try {
                terminal.Query(QStringLiteral("SELECT * FROM Ventas"));
            } catch (const ErrorBD& e) {
                mostrar(e);
            }
        });
    };
    const auto accion = [&] {
        try {
            try {
                EnTransaccion(terminal, [&] { terminal.comando(QStringLiteral("INSERT INTO Ventas (Detalle) VALUES ('venta')")); });
            } catch (const ErrorBD& e) {
                mostrar(e);
                throw;
            }
        } catch (const ErrorBD& e) {
            mostrar(e);
        }
    };
    CortarConexion(terminal);
    relevo.setModo(Relevo::Modo::Rechazar);
    refresco();
    EXPECT_TRUE(persona.mostrados.isEmpty()) << qPrintable(persona.Ultimo());

    accion();
    ASSERT_EQ(persona.mostrados.size(), 1) << qPrintable(persona.mostrados.join(u'|'));
    const QString visto = persona.Ultimo();
    EXPECT_TRUE(visto.startsWith(PerdidaConexion::Frase())) << qPrintable(visto);
    const int detalle = int(visto.indexOf(QStringLiteral("\n\n(")));
    EXPECT_GT(detalle, int(visto.indexOf(QStringLiteral("repítala cuando vuelva la conexión")))) << qPrintable(visto);
    EXPECT_GT(visto.size(), detalle + 4) << qPrintable(visto);
    refresco();
    EXPECT_EQ(persona.mostrados.size(), 1);

    // the next action, still without the server, is told again, once
    esperarPersona();
    accion();
    refresco();
    EXPECT_EQ(persona.mostrados.size(), 2);

    // the server back: the refresh and the action work, with nothing to tell
    relevo.setModo(Relevo::Modo::Normal);
    esperarPersona();
    refresco();
    accion();
    EXPECT_EQ(persona.mostrados.size(), 2);
    EXPECT_EQ(Ventas(), 1);
}

// An administrator tells the terminals apart in pg_stat_activity, also after a reconnection.
TEST_P(ConexionServidor, EverySessionNamesItsTerminalToTheServer)
{
    const QString nombre = QStringLiteral("Pelmar Terminal No:2 CAJERO");
    clsConnAdmin::setNombreAplicacion(nombre);
    auto terminal = bd->OtraConexion();
    const auto visto = [&] {
        return admin->Query(QStringLiteral("SELECT application_name AS Nombre FROM pg_stat_activity WHERE pid = ?"), {Proceso(*terminal)})
            .Texto(QStringLiteral("Nombre"));
    };
    EXPECT_EQ(visto(), nombre);
    CortarConexion(*terminal);
    EXPECT_EQ(visto(), nombre);
    clsConnAdmin::setNombreAplicacion(QStringLiteral("Pelmar"));
}

// A server that refuses the terminal says why in Spanish, naming what it refused, and what to
// do; the library's own words go to the log.
TEST_P(ConexionServidor, ARefusedOpeningIsExplainedInSpanishBeforeTheLibrarysWords)
{
    const auto direccion = [&](const QString& usuario, int puerto, const QString& base) {
        QUrl u(bd->Ruta());
        u.setUserName(usuario);
        u.setPort(puerto);
        u.setPath(u'/' + base);
        return u.toString();
    };
    const QUrl servidor(bd->Ruta());
    const struct {
        QString ruta;
        QString causa;
    } casos[] = {
        {direccion(servidor.userName(), 1, servidor.path().mid(1)), QStringLiteral("nada responde en 127.0.0.1, puerto 1")},
        {direccion(servidor.userName(), servidor.port(), QStringLiteral("no_existe")), QStringLiteral("no tiene la base de datos «no_existe»")},
        {direccion(QStringLiteral("nadie"), servidor.port(), servidor.path().mid(1)), QStringLiteral("no tiene el usuario «nadie»")},
    };
    for (const auto& c : casos) {
        try {
            clsConnAdmin otra(c.ruta);
            ADD_FAILURE() << qPrintable(c.ruta);
        } catch (const ErrorConexion& e) {
            const QString t = e.Descripcion();
            EXPECT_TRUE(t.startsWith(QStringLiteral("No se pudo abrir la base de datos del servidor"))) << qPrintable(t);
            EXPECT_GT(t.indexOf(c.causa), 0) << qPrintable(t);
            EXPECT_TRUE(t.endsWith(QStringLiteral("avise al encargado del servidor."))) << qPrintable(t);
            EXPECT_FALSE(t.contains(QStringLiteral("QPSQL")) || t.contains(QStringLiteral("failed"))) << qPrintable(t);
        }
    }
}

// The address's sslmode reaches the library: "disable" never encrypts, "require" encrypts or
// refuses to open (a server without certificates), never talks in clear.
TEST_P(ConexionServidor, TheAddressChoosesEncryption)
{
    const auto con = [&](const char* modo) {
        QUrl u(bd->Ruta());
        QUrlQuery q(u);
        q.addQueryItem(QStringLiteral("sslmode"), QString::fromLatin1(modo));
        u.setQuery(q);
        return u.toString();
    };
    const auto cifrada = [](clsConnAdmin& c) {
        return c.Query(QStringLiteral("SELECT CAST(ssl AS INTEGER) AS s FROM pg_stat_ssl WHERE pid = pg_backend_pid()")).Entero(QStringLiteral("s"));
    };
    clsConnAdmin clara(con("disable"));
    EXPECT_EQ(cifrada(clara), 0);
    const bool servidorCifra = admin->Query(QStringLiteral("SELECT setting FROM pg_settings WHERE name = 'ssl'")).Texto(QStringLiteral("setting"))
                               == QLatin1String("on");
    try {
        clsConnAdmin segura(con("require"));
        EXPECT_TRUE(servidorCifra);
        EXPECT_EQ(cifrada(segura), 1);
    } catch (const ErrorConexion& e) {
        EXPECT_FALSE(servidorCifra) << qPrintable(e.Descripcion());
        EXPECT_TRUE(e.Descripcion().startsWith(QStringLiteral("No se pudo abrir la base de datos del servidor"))) << qPrintable(e.Descripcion());
    }
}

TEST(ConexionServidorAbrir, UnreachableServerIsReportedInSpanish)
{
    PersonaGuionada persona;
    try {
        clsConnAdmin c(QStringLiteral("postgresql://nadie:clave@127.0.0.1:1/ninguna"));
        FAIL();
    } catch (const ErrorConexion& e) {
        EXPECT_TRUE(e.Descripcion().startsWith(QStringLiteral("No se pudo abrir la base de datos del servidor 127.0.0.1:1/ninguna")))
            << qPrintable(e.Descripcion());
    }
}

INSTANTIATE_TEST_SUITE_P(Servidor, ConexionServidor, ::testing::Values(Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor>& i) { return NombreMotor(i.param).toStdString(); });

} // namespace
