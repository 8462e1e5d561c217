#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/CompactacionBd.h"
#include "data/VariablesEntorno.h"
#include "shell/Acceso.h"
#include "shell/Arranque.h"
#include "data/RutaPrograma.h"
#include "data/Utilidades.h"
#include "shell/frmPreLoad.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>

namespace {

void escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ejecutable(const QString& ruta, const QByteArray& guion)
{
    escribir(ruta, guion);
    QFile::setPermissions(ruta, QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
}

// A program folder of its own for each test, and the globals of start-up left clean.
class Arranque : public ::testing::Test {
protected:
    QTemporaryDir programa;
    PersonaGuionada persona;
    void SetUp() override { setRutaPrograma(programa.path()); }
    void TearDown() override
    {
        TerminarSistema();
        RutaBaseDatos.clear();
        ModoTerminal.clear();
        FijarAjuste([&](Ajustes& a) { a.soporte.RutaWamp.clear(); });
    }
    void acceso(const QString& linea1, const QString& modo = QStringLiteral("CAJERO"))
    {
        escribir(programa.filePath(QStringLiteral("acceso")), (linea1 + QStringLiteral("\nTerminal No:1 ") + modo + u'\n').toUtf8());
    }
};

TEST_F(Arranque, TheDefaultDatabaseIsCreatedWithItsTables)
{
    ASSERT_TRUE(IniciarSistema({}));
    EXPECT_EQ(RutaBaseDatos, programa.filePath(QStringLiteral("Pelmar.db")));
    EXPECT_TRUE(QFile::exists(RutaBaseDatos));
    ASSERT_TRUE(ConnAdmin);
    for (const char* t : {"XX0100", "COMANDAS", "PW"})
        EXPECT_TRUE(ConnAdmin->TableExists(QString::fromUtf8(t))) << t;
    EXPECT_EQ(TituloPrincipal(), QStringLiteral("PelmarPOS / 1.0.363 - ") + ajustes().identidad.NombreEstablecimiento + QStringLiteral(" ()"));
    EXPECT_TRUE(persona.mostrados.isEmpty());
    // The new database and its log are their owner's alone, whatever the umask.
    for (const char* fin : {"", "-wal", "-shm"}) {
        const QString f = RutaBaseDatos + QString::fromUtf8(fin);
        ASSERT_TRUE(QFile::exists(f)) << fin;
        const QFile::Permissions p = QFile::permissions(f);
        EXPECT_TRUE(p.testFlags(QFile::ReadOwner | QFile::WriteOwner)) << fin;
        EXPECT_FALSE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) << fin;
    }

    // The next start opens the same file.
    TerminarSistema();
    ASSERT_TRUE(IniciarSistema({}));
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

TEST_F(Arranque, ANamedDatabaseThatIsMissingIsReportedAndNotCreated)
{
    const QString ruta = programa.filePath(QStringLiteral("otra/Negocio.db"));
    acceso(ruta);
    EXPECT_FALSE(IniciarSistema({}));
    EXPECT_FALSE(ConnAdmin);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(QFile::exists(programa.filePath(QStringLiteral("Pelmar.db"))));
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.Ultimo().contains(ruta)) << persona.Ultimo().toStdString();
    // Why the program cannot start stays on screen until the person has read it.
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);
}

TEST_F(Arranque, ANamedFileThatIsNoDatabaseOrIsDamagedIsReported)
{
    const QString basura = programa.filePath(QStringLiteral("Basura.db"));
    escribir(basura, QByteArray(4096, 'z'));
    acceso(basura);
    EXPECT_FALSE(IniciarSistema({}));
    EXPECT_TRUE(persona.Ultimo().contains(basura));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);
    EXPECT_EQ(leer(basura), QByteArray(4096, 'z'));

    // A real database with a page written over.
    const QString danada = programa.filePath(QStringLiteral("Danada.db"));
    {
        clsConnAdmin c(danada);
        c.comando(QStringLiteral("CREATE TABLE T (Id INTEGER PRIMARY KEY, Nombre TEXT)"));
        c.comando(QStringLiteral("CREATE INDEX iNombre ON T (Nombre)"));
        c.BeginTrans();
        for (int i = 0; i < 2000; ++i)
            c.comando(QStringLiteral("INSERT INTO T (Nombre) VALUES (?)"), {QStringLiteral("nombre %1").arg(i)});
        c.CommitTrans();
    }
    QFile f(danada);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(4096 * 3 + 100);
    f.write(QByteArray(3000, '\x7f'));
    f.close();
    persona.mostrados.clear();
    acceso(danada);
    EXPECT_FALSE(IniciarSistema({}));
    EXPECT_FALSE(ConnAdmin);
    ASSERT_FALSE(persona.mostrados.isEmpty());
    EXPECT_TRUE(persona.Ultimo().contains(danada)) << persona.Ultimo().toStdString();
}

TEST_F(Arranque, AServerThatCannotBeReachedIsNamedWithoutItsPassword)
{
    acceso(QStringLiteral("postgresql://pos:secreto@127.0.0.1:1/pelmar"));
    EXPECT_FALSE(IniciarSistema({}));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("127.0.0.1:1/pelmar"))) << persona.Ultimo().toStdString();
    EXPECT_FALSE(persona.Ultimo().contains(QStringLiteral("secreto")));
}

// An address in acceso that does not read well is named as written, with what is wrong in it;
// the program never tries another server in its place.
TEST_F(Arranque, EveryServerAddressIsNamedAsWrittenNeverReplaced)
{
    struct Caso {
        const char* linea;
        const char* nombrada;   // in the message
        const char* motivo;     // in the message ("" for an address that reads well)
    };
    const Caso casos[] = {
        {"postgresql://pos:secreto@127.0.0.1:1/pelmar", "127.0.0.1:1/pelmar", ""},
        {"postgresql://pos@[::1]:1/pelmar", "[::1]:1/pelmar", ""},
        {"postgresql://pos:secreto@maestro:99999/pelmar", "postgresql://pos:***@maestro:99999/pelmar", "el puerto «99999» no es válido"},
        {"postgresql://pos@maestro:0/pelmar", "maestro:0/pelmar", "el puerto «0» no es válido"},
        {"postgresql://pos@maestro:54x2/pelmar", "maestro:54x2/pelmar", "el puerto «54x2» no es válido"},
        {"postgresql://pos@maestro:-1/pelmar", "maestro:-1/pelmar", "el puerto «-1» no es válido"},
        {"postgresql://pos@maestro:5432:77/pelmar", "maestro:5432:77/pelmar", "el puerto «5432:77» no es válido"},
        {"postgresql://pos:cl@ve@maestro/pelmar", "postgresql://pos:***@maestro/pelmar", "mal formada"},
        {"postgresql://pos@mae stro/pelmar", "postgresql://pos@mae stro/pelmar", "mal formada"},
        {"postgresql://pos@[::1/pelmar", "postgresql://pos@[::1/pelmar", "mal formada"},
        {"postgresql:///pelmar", "postgresql:///pelmar", "falta el equipo del servidor"},
        {"postgresql://pos@maestro:5432", "postgresql://pos@maestro:5432", "falta el nombre de la base de datos"},
        {"postgresql://pos@maestro/pelmar/otra", "maestro/pelmar/otra", "no puede llevar «/»"},
        {"postgresql://pos@maestro/pelmar?sslmod=require", "?sslmod=require", "el ajuste «sslmod» no se reconoce"},
        {"postgresql://pos@maestro/pelmar?sslmode=siempre", "?sslmode=siempre", "el valor «siempre» de sslmode no es válido"},
        {"postgresql://pos@maestro/pelmar?lock_timeout=pronto", "lock_timeout=pronto", "el valor «pronto» de lock_timeout no es válido"},
    };
    for (const Caso& c : casos) {
        persona.mostrados.clear();
        acceso(QString::fromUtf8(c.linea));
        EXPECT_FALSE(IniciarSistema({})) << c.linea;
        EXPECT_FALSE(ConnAdmin);
        const QString m = persona.Ultimo();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.nombrada))) << c.linea << " -> " << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.motivo))) << c.linea << " -> " << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("secreto")) || m.contains(QStringLiteral("cl@ve")) || m.contains(QStringLiteral("localhost"))
                     || (std::strstr(c.linea, ":5432") == nullptr && m.contains(QStringLiteral("5432"))))
            << c.linea << " -> " << m.toStdString();
    }
}

TEST_F(Arranque, AnOversizedFileIsCompactedBeforeItOpens)
{
    const QString ruta = programa.filePath(QStringLiteral("Pelmar.db"));
    {
        clsConnAdmin c(ruta);
        c.comando(QStringLiteral("CREATE TABLE Guardada (Id INTEGER PRIMARY KEY)"));
        c.comando(QStringLiteral("INSERT INTO Guardada (Id) VALUES (7)"));
    }
    // Grown past the limit with empty space (a sparse file costs no disk).
    ASSERT_TRUE(QFile::resize(ruta, 600'500'001));
    int veces = 0;
    ASSERT_TRUE(IniciarSistema([&] {
        ++veces;
        CompactarBase();
    }));
    EXPECT_EQ(veces, 1);
    EXPECT_LT(QFileInfo(ruta).size(), 1'000'000);
    EXPECT_EQ(ConnAdmin->Query(QStringLiteral("SELECT Id FROM Guardada")).Entero(QStringLiteral("Id")), 7);

    TerminarSistema();
    veces = 0;
    ASSERT_TRUE(IniciarSistema([&] { ++veces; }));
    EXPECT_EQ(veces, 0);
}

TEST_F(Arranque, TheHiddenFormRunsTheTasksInOrderAfterItsTimer)
{
    QStringList hechas;
    frmPreLoad::Registrar(QStringLiteral("prueba tarde"), 1000, [&] { hechas << QStringLiteral("tarde"); });
    frmPreLoad::Registrar(QStringLiteral("prueba falla"), 999, [] { throw ErrorBD(3021, QStringLiteral("sin datos")); });
    frmPreLoad::Registrar(QStringLiteral("prueba temprano"), 1, [&] { hechas << QStringLiteral("temprano"); });
    const QStringList tareas = frmPreLoad::Tareas();
    EXPECT_LT(tareas.indexOf(QStringLiteral("prueba temprano")), tareas.indexOf(QStringLiteral("segundo lote de ajustes")));
    EXPECT_LT(tareas.indexOf(QStringLiteral("segundo lote de ajustes")), tareas.indexOf(QStringLiteral("prueba tarde")));

    ASSERT_TRUE(IniciarSistema({}));
    EXPECT_TRUE(hechas.isEmpty());   // loading returns at once
    const QString error = QStringLiteral("Error 3021 (sin datos) al cargar prueba falla");
    QElapsedTimer reloj;
    reloj.start();
    while (!persona.mostrados.contains(error) && reloj.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(reloj.elapsed(), 250);
    // The failing step stops the stage: what comes after it does not run.
    EXPECT_EQ(hechas, QStringList{QStringLiteral("temprano")});
    EXPECT_EQ(persona.CajaDe(error), PersonaGuionada::Caja::Informacion);
}

TEST_F(Arranque, CompanionProgramsStartOnlyOnTheMasterTerminal)
{
    const QString sincronizador = programa.filePath(QStringLiteral("SincronizadorPelmar"));
    const QString marca = programa.filePath(QStringLiteral("iniciado"));
    ModoTerminal = QStringLiteral("MAESTRO");
    EXPECT_TRUE(ProgramasCompania().isEmpty());   // no program file

    ejecutable(sincronizador, QStringLiteral("#!/bin/sh\ntrap 'kill $!; exit 0' TERM\necho si > '%1'\nsleep 30 &\nwait\n").arg(marca).toUtf8());
    const QString wamp = programa.filePath(QStringLiteral("wamp/arrancar"));
    QDir().mkpath(programa.filePath(QStringLiteral("wamp")));
    ejecutable(wamp, "#!/bin/sh\n");
    FijarAjuste([&](Ajustes& a) { a.soporte.RutaWamp = wamp; });
    EXPECT_EQ(ProgramasCompania(), (QStringList{sincronizador, wamp}));
    for (const char* modo : {"CAJERO", "TERMINAL", "SOPORTE", "", "maestro"}) {
        ModoTerminal = QString::fromUtf8(modo);
        EXPECT_TRUE(ProgramasCompania().isEmpty()) << modo;
    }

    // Started once; while it runs it is not started again. One of the same name running from
    // another folder is another program: it does not keep ours from starting.
    ModoTerminal = QStringLiteral("MAESTRO");
    FijarAjuste([&](Ajustes& a) { a.soporte.RutaWamp.clear(); });
    QTemporaryDir otraCarpeta;
    const QString ajeno = otraCarpeta.filePath(QStringLiteral("SincronizadorPelmar"));
    ejecutable(ajeno, "#!/bin/sh\ntrap 'kill $!; exit 0' TERM\nsleep 30 &\nwait\n");
    QProcess delOtro;
    delOtro.start(ajeno, {});
    ASSERT_TRUE(delOtro.waitForStarted());
    EXPECT_EQ(ProgramasCompania(), QStringList{sincronizador});
    IniciarProgramasCompania();
    QElapsedTimer reloj;
    reloj.start();
    while (!QFile::exists(marca) && reloj.elapsed() < 60000)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(marca));
    EXPECT_TRUE(ProgramasCompania().isEmpty());
    EXPECT_TRUE(TerminarPrograma(sincronizador));
}

TEST_F(Arranque, TheLogInWatchdogAlsoLooksAfterTheSchoolCashDesk)
{
    // A name of its own, so that no synchroniser left running by another test counts.
    FijarAjuste([&](Ajustes& a) { a.sucursal.NombreSincronizador = QStringLiteral("VigiaDePrueba"); });
    const QString sincronizador = programa.filePath(ajustes().sucursal.NombreSincronizador);
    ejecutable(sincronizador, "#!/bin/sh\n");
    FijarAjuste([&](Ajustes& a) { a.soporte.RutaWamp.clear(); });
    for (const char* modo : {"MAESTRO", "CAJACOLEGIO"}) {
        ModoTerminal = QString::fromUtf8(modo);
        EXPECT_EQ(ProgramasVigilados(), QStringList{sincronizador}) << modo;
    }
    for (const char* modo : {"CAJERO", "TERMINAL", "SOPORTE", ""}) {
        ModoTerminal = QString::fromUtf8(modo);
        EXPECT_TRUE(ProgramasVigilados().isEmpty()) << modo;
    }
    ModoTerminal = QStringLiteral("CAJACOLEGIO");
    EXPECT_TRUE(ProgramasCompania().isEmpty());   // start-up starts them on the master terminal only
    ModoTerminal.clear();
    FijarAjuste([&](Ajustes& a) { a.sucursal.NombreSincronizador.clear(); });
}

TEST_F(Arranque, ASecondCopyFindsTheLockOfTheFirst)
{
    // The first copy: the program itself, run from a copy in the program folder.
    const QString pelmar = programa.filePath(QStringLiteral("pelmar"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/pelmar"), pelmar));
    QProcess primera;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    primera.setProcessEnvironment(env);
    primera.start(pelmar, {});
    ASSERT_TRUE(primera.waitForStarted());
    QElapsedTimer reloj;
    reloj.start();
    // Until the lock says whose it is: the file shows before the copy has written its number in it.
    const QLockFile candado(programa.filePath(QStringLiteral("PelmarPOS.lock")));
    qint64 duena = 0;
    while (!(candado.getLockInfo(&duena, nullptr, nullptr) && duena == primera.processId()) && reloj.elapsed() < 60000)
        QThread::msleep(20);
    EXPECT_FALSE(InstanciaUnica());
    // What the running program wrote (its lock, its new database) is its owner's alone.
    const QString base = programa.filePath(QStringLiteral("Pelmar.db"));
    while (!QFile::exists(base) && reloj.elapsed() < 60000)
        QThread::msleep(20);
    for (const QString& f : {programa.filePath(QStringLiteral("PelmarPOS.lock")), base}) {
        ASSERT_TRUE(QFile::exists(f)) << f.toStdString();
        EXPECT_FALSE(QFile::permissions(f) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) << f.toStdString();
    }

    // A copy that died leaves its lock to the next one.
    primera.kill();
    primera.waitForFinished();
    EXPECT_TRUE(InstanciaUnica());
    LiberarInstancia();
}

class ArranqueMotores : public PruebaBD {};

TEST_P(ArranqueMotores, TheDatabaseOfTheAccesoFileOpensOnEitherEngine)
{
    BaseDatosPrueba nueva(GetParam(), false);
    QTemporaryDir programa;
    setRutaPrograma(programa.path());
    escribir(programa.filePath(QStringLiteral("acceso")), (nueva.Ruta() + QStringLiteral("\nTerminal No:1 cajero\n")).toUtf8());
    ConnAdmin = nullptr;
    PersonaGuionada persona;
    const QString acceso = programa.filePath(QStringLiteral("acceso"));
    QFile::setPermissions(acceso, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_TRUE(IniciarSistema({})) << persona.Ultimo().toStdString();
    EXPECT_TRUE(ConnAdmin->TableExists(QStringLiteral("XX0100")));
    EXPECT_TRUE(TituloPrincipal().endsWith(QStringLiteral(" (CAJERO)")));
    EXPECT_FALSE(QFile::exists(programa.filePath(QStringLiteral("Pelmar.db"))));
    // acceso may hold the server's password: others reading it is told at start.
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.Ultimo().contains(acceso) && persona.Ultimo().contains(QStringLiteral("chmod 600"))) << persona.Ultimo().toStdString();
    TerminarSistema();
    QFile::setPermissions(acceso, QFile::ReadOwner | QFile::WriteOwner);
    persona.mostrados.clear();
    ASSERT_TRUE(IniciarSistema({}));
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
    TerminarSistema();
    ModoTerminal.clear();
    RutaBaseDatos.clear();
}

// A terminal whose acceso names the shared database but lacks line 2, or names no known mode,
// refuses to start: it never sells into a default database of its own.
TEST_P(ArranqueMotores, AnAccesoWithoutAKnownModeRefusesToStartAndCreatesNothing)
{
    BaseDatosPrueba nueva(GetParam(), false);
    QTemporaryDir programa;
    setRutaPrograma(programa.path());
    const QString archivo = programa.filePath(QStringLiteral("acceso"));
    struct Caso {
        QString contenido;
        QString dicho;
    };
    const Caso casos[] = {
        {nueva.Ruta() + u'\n', QStringLiteral("le falta la línea 2")},
        {nueva.Ruta() + QStringLiteral("\n\nhttp://servicio\n"), QStringLiteral("le falta la línea 2")},
        {nueva.Ruta() + QStringLiteral("\nTerminal No:1 CAJER0\n"), QStringLiteral("«Terminal No:1 CAJER0»")},
        {nueva.Ruta() + QStringLiteral("\nTerminal1TERMINAL\n"), QStringLiteral("«Terminal1TERMINAL»")},
    };
    for (const Caso& c : casos) {
        escribir(archivo, c.contenido.toUtf8());
        ConnAdmin = nullptr;
        PersonaGuionada persona;
        EXPECT_FALSE(IniciarSistema({})) << c.contenido.toStdString();
        EXPECT_FALSE(ConnAdmin);
        ASSERT_EQ(persona.mostrados.size(), 1) << c.contenido.toStdString();
        EXPECT_TRUE(persona.Ultimo().contains(archivo) && persona.Ultimo().contains(c.dicho)) << persona.Ultimo().toStdString();
        EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);
        EXPECT_FALSE(QFile::exists(programa.filePath(QStringLiteral("Pelmar.db"))));
    }
    EXPECT_TRUE(RutaBaseDatos.isEmpty() && ModoTerminal.isEmpty());
}

INSTANCIAR_MOTORES(ArranqueMotores);

} // namespace
