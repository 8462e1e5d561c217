#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "ProcesoHijo.h"
#include "Relevo.h"
#include "data/Esquema.h"
#include "data/Transaccion.h"

#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

// Several terminals on one database: one that stops answering cannot hold the others for
// longer than the limits, a wait past a limit is told in Spanish with nothing half-written, and
// a commit whose answer is lost is found out, not guessed.
namespace {

// The address with the session limits (and the schema it had) as query items.
QString conLimites(const QString& ruta, const QList<std::pair<QString, QString>>& ajustes)
{
    QUrl u(ruta);
    QUrlQuery q(u);
    for (const auto& [nombre, valor] : ajustes)
        q.addQueryItem(nombre, valor);
    u.setQuery(q);
    return u.toString();
}

void crearNumeracion(clsConnAdmin& c)
{
    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE Consecutivos (Documento {TEXTO} PRIMARY KEY, Ultimo {LARGO})"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE Facturas (Numero {LARGO} PRIMARY KEY, Terminal {TEXTO})"));
    c.comando(QStringLiteral("INSERT INTO Consecutivos (Documento, Ultimo) VALUES ('FACTURA', 0)"));
}

// A settlement as the till makes one: the invoice number and the invoice in one transaction.
qlonglong liquidar(clsConnAdmin& c, const QString& terminal)
{
    return EnTransaccion(c, [&] {
        const qlonglong n = c.Incrementar(QStringLiteral("Consecutivos"), QStringLiteral("Ultimo"), QStringLiteral("Documento = ?"),
                                          {QStringLiteral("FACTURA")});
        c.comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (?, ?)"), {n, terminal});
        return n;
    });
}

// --proceso-hijo congelada <address>: takes an invoice number and waits, its transaction open,
// for a line on its input; then tries to commit and prints what it was told.
const RegistroHijo congelada("congelada", [](const QStringList& a) {
    clsConnAdmin c(a.at(0), false);
    c.BeginTrans();
    const qlonglong n = c.Incrementar(QStringLiteral("Consecutivos"), QStringLiteral("Ultimo"), QStringLiteral("Documento = ?"),
                                      {QStringLiteral("FACTURA")});
    c.comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (?, 'congelada')"), {n});
    std::printf("tomado %lld\n", n);
    std::fflush(stdout);
    for (int ch = std::getchar(); ch != '\n' && ch != EOF; ch = std::getchar()) {
    }
    try {
        c.CommitTrans();
        std::printf("guardada\n");
    } catch (const ErrorConexion& e) {
        std::printf("%s\n", e.Descripcion().toUtf8().constData());
    }
    std::fflush(stdout);
    return 0;
});

// --proceso-hijo liquidar <address> <terminal> <count> <wait-ms> <start-file>: prints each
// number it kept as soon as it is committed; a failed settlement ends it with the error. A wait of 0 keeps the program's.
const RegistroHijo liquidarHijo("liquidar", [](const QStringList& a) {
    if (const int espera = a.at(3).toInt(); espera > 0)
        clsConnAdmin::setLimitesPorDefecto(LimitesSesion{espera, 15000, 120000});
    clsConnAdmin c(a.at(0), false);
    EsperarSalida(a.at(4));
    for (int i = 0; i < a.at(2).toInt(); ++i) {
        std::printf("%lld\n", liquidar(c, a.at(1)));
        std::fflush(stdout);
    }
    return 0;
});

// --proceso-hijo cargar <file> <folder> <start-file>: writes big transactions into the database
// and syncs a big file of its own, as a synchroniser or a backup would, until the folder holds "fin".
// It says "cargando" once its first round is done.
const RegistroHijo cargar("cargar", [](const QStringList& a) {
    clsConnAdmin c(a.at(0), false);
    EsperarSalida(a.at(2));
    const QString relleno(2000, u'x');
    const QByteArray bloque(4 << 20, 'y');
    int vueltas = 0;
    while (!QFile::exists(a.at(1) + QStringLiteral("/fin"))) {
        EnTransaccion(c, [&] {
            for (int i = 0; i < 200; ++i)
                c.comando(QStringLiteral("INSERT INTO Carga (Relleno) VALUES (?)"), {relleno});
        });
        QFile f(a.at(1) + QStringLiteral("/relleno.bin"));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(bloque);
            f.flush();
            ::fsync(f.handle());
        }
        if (++vueltas == 1) {
            std::printf("cargando\n");
            std::fflush(stdout);
        }
    }
    std::printf("%d\n", vueltas);
    std::fflush(stdout);
    return 0;
});

class VariasTerminales : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        crearNumeracion(Conn());
    }
    void TearDown() override
    {
        clsConnAdmin::setLimitesPorDefecto(LimitesSesion{});
        PruebaBD::TearDown();
    }
    int facturas(const QString& terminal)
    {
        return int(Conn().Query(QStringLiteral("SELECT COUNT(*) AS N FROM Facturas WHERE Terminal = ?"), {terminal}).Entero(QStringLiteral("N")));
    }
    PersonaGuionada persona;
};

// A terminal that waits for another's lock past its limit is told what it waited for and how
// long, and nothing of its action is kept; it works again once the lock is gone.
TEST_P(VariasTerminales, AWaitPastTheLimitIsNamedAndLeavesNothingHalfWritten)
{
    clsConnAdmin::setLimitesPorDefecto(LimitesSesion{300, 15000, 120000});
    auto otra = bd->OtraConexion();
    auto& c = Conn();
    c.BeginTrans();
    liquidar(c, QStringLiteral("A"));
    QElapsedTimer reloj;
    reloj.start();
    try {
        EnTransaccion(*otra, [&] {
            otra->comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (99, 'B')"));
            liquidar(*otra, QStringLiteral("B"));
        });
        FAIL() << "the second terminal cannot settle while the first holds the number";
    } catch (const ErrorBD& e) {
        EXPECT_EQ(e.Estado(), QStringLiteral("55P03"));
        EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("esperó 0,3 segundos"))) << qPrintable(e.Descripcion());
        if (GetParam() == Motor::PostgreSQL) {
            EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("la tabla CONSECUTIVOS"))) << qPrintable(e.Descripcion());
            EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("No se guardó nada de la última acción"))) << qPrintable(e.Descripcion());
        }
    }
    EXPECT_GE(reloj.elapsed(), 280);
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_FALSE(otra->EnTransaccion());
    c.CommitTrans();
    EXPECT_EQ(facturas(QStringLiteral("B")), 0);
    EXPECT_EQ(liquidar(*otra, QStringLiteral("B")), 2);
}

// Four terminals settle on one SQLite file while another process loads the disk with big
// transactions and synced writes. Each waits for the file's write lock with the program's own
// limit: not one settlement fails, no number is given twice or skipped. A waiting terminal tries
// again every few milliseconds, which is no queue: on a machine loaded to three times its cores,
// one terminal that took the lock again for each of its settlements held the others past a limit
// of a second and a half, and three of the four gave up.
class VariasTerminalesArchivo : public VariasTerminales {};

TEST_P(VariasTerminalesArchivo, FourProcessesSettleOnOneFileWhileTheDiskIsLoaded)
{
    constexpr int PorTerminal = 60;
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Carga (Id {ID}, Relleno {TEXTO})"));
    Conn().comando(QStringLiteral("PRAGMA synchronous = FULL"));
    const QString ruta = bd->Ruta(), carpeta = bd->Carpeta();
    // the disk is under load before the first settlement and until the last
    auto carga = LanzarJuntos(QStringLiteral("cargar"), {{ruta, carpeta}}, carpeta + QStringLiteral("/salida-carga"));
    while (!carga.front()->canReadLine())
        ASSERT_TRUE(carga.front()->waitForReadyRead(300000)) << carga.front()->readAllStandardError().toStdString();
    ASSERT_EQ(carga.front()->readLine().trimmed(), QByteArray("cargando"));
    auto hijos = LanzarJuntos(QStringLiteral("liquidar"),
                              {{ruta, QStringLiteral("T1"), QString::number(PorTerminal), QStringLiteral("0")},
                               {ruta, QStringLiteral("T2"), QString::number(PorTerminal), QStringLiteral("0")},
                               {ruta, QStringLiteral("T3"), QString::number(PorTerminal), QStringLiteral("0")},
                               {ruta, QStringLiteral("T4"), QString::number(PorTerminal), QStringLiteral("0")}},
                              carpeta + QStringLiteral("/salida"));
    std::set<qlonglong> numeros;
    int fallidas = 0;
    for (auto& h : hijos) {
        ASSERT_TRUE(h->waitForFinished(300000));
        if (h->exitCode() != 0) {
            ++fallidas;
            ADD_FAILURE() << h->readAllStandardError().toStdString();
        }
        for (const QByteArray& l : h->readAllStandardOutput().split('\n'))
            if (!l.trimmed().isEmpty())
                numeros.insert(l.trimmed().toLongLong());
    }
    QFile(carpeta + QStringLiteral("/fin")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(carga.front()->waitForFinished(300000));
    EXPECT_EQ(carga.front()->exitCode(), 0) << carga.front()->readAllStandardError().toStdString();
    EXPECT_GT(carga.front()->readAllStandardOutput().trimmed().toInt(), 1) << "the disk was not loaded while they settled";
    EXPECT_EQ(fallidas, 0);
    ASSERT_EQ(numeros.size(), size_t(4 * PorTerminal));
    EXPECT_EQ(*numeros.rbegin(), 4 * PorTerminal);
    EXPECT_EQ(Conn().Query(QStringLiteral("PRAGMA journal_mode")).Field(0).toString(), QStringLiteral("wal"));
}

// Four connections of the program, each in its thread, start their work while `dueno` holds the
// file in a transaction, which it commits once they all have their connection and have had time
// to wait for it. What each one raised ("" when nothing).
std::vector<std::string> mientrasOtraEscribe(clsConnAdmin& dueno, const QString& ruta, const std::function<void(clsConnAdmin&, int)>& trabajo)
{
    std::atomic<int> listas{0};
    std::vector<std::string> fallos(4);
    std::vector<std::thread> hilos;
    for (int t = 0; t < 4; ++t)
        hilos.emplace_back([&, t] {
            try {
                clsConnAdmin c(ruta, false);
                ++listas;
                trabajo(c, t);
            } catch (const std::exception& e) {
                fallos[size_t(t)] = e.what();
            }
        });
    while (listas < 4)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    dueno.CommitTrans();
    for (std::thread& h : hilos)
        h.join();
    return fallos;
}

// Four connections of one program (the till and its tablets' service) settle on one file, each
// in its thread, while a fifth holds the write lock for a while at the start: they wait for it and
// for each other, and none fails within the program's own wait limit; no number is given twice or
// skipped. As between terminals (above), the waits are no queue: a connection that takes the lock
// again for its next settlement at once can hold the others for all of its own run, longer than
// a short limit on a loaded machine. The program's limit is what a waiting terminal has.
TEST_P(VariasTerminalesArchivo, FourConnectionsOfOneProgramTakeTurnsAtTheFile)
{
    constexpr int PorTerminal = 150;
    clsConnAdmin::setLimitesPorDefecto(LimitesSesion{});
    const QString ruta = bd->Ruta();
    clsConnAdmin dueno(ruta, false);
    dueno.BeginTrans();
    liquidar(dueno, QStringLiteral("D"));
    std::vector<std::vector<qlonglong>> tomados(4);
    const std::vector<std::string> fallos = mientrasOtraEscribe(dueno, ruta, [&](clsConnAdmin& c, int t) {
        for (int i = 0; i < PorTerminal; ++i)
            tomados[size_t(t)].push_back(liquidar(c, QStringLiteral("T%1").arg(t)));
    });
    std::set<qlonglong> numeros{1};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(fallos[size_t(t)], "") << "terminal " << t;
        numeros.insert(tomados[size_t(t)].begin(), tomados[size_t(t)].end());
    }
    EXPECT_EQ(numeros.size(), size_t(4 * PorTerminal + 1));
    EXPECT_EQ(*numeros.rbegin(), 4 * PorTerminal + 1);
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM Facturas")).Field(0).toLongLong(), 4 * PorTerminal + 1);
}

// The program's connections that wait for the file while another writes go on one after the
// other: one whose transaction fails there (a number already taken) is undone alone, and each of
// the others is kept.
TEST_P(VariasTerminalesArchivo, APartThatFailsAmongOthersWaitingForTheFileIsUndoneAlone)
{
    clsConnAdmin::setLimitesPorDefecto(LimitesSesion{5000, 15000, 120000});
    const QString ruta = bd->Ruta();
    clsConnAdmin dueno(ruta, false);
    dueno.BeginTrans();
    dueno.comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (1, 'D')"));
    const std::vector<std::string> fallos = mientrasOtraEscribe(dueno, ruta, [](clsConnAdmin& c, int t) {
        EnTransaccion(c, [&] {
            c.comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (?, 'T')"), {10 + t});
            if (t % 2)
                c.comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (1, 'T')"));
        });
    });
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(fallos[size_t(t)].empty(), t % 2 == 0) << "terminal " << t << ": " << fallos[size_t(t)];
    EXPECT_NE(fallos[1].find("Ya existe un registro con el mismo valor en la clave"), std::string::npos) << fallos[1];
    QStringList guardadas;
    for (Recordset rs = Conn().Query(QStringLiteral("SELECT Numero, Terminal FROM Facturas ORDER BY Numero")); !rs.Eof(); rs.MoveNext())
        guardadas << QStringLiteral("%1%2").arg(rs.Field(0).toLongLong()).arg(rs.Field(1).toString());
    EXPECT_EQ(guardadas, (QStringList{QStringLiteral("1D"), QStringLiteral("10T"), QStringLiteral("12T")}));
    // the file is free again, for each connection
    EnTransaccion(dueno, [&] { dueno.comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (20, 'D')")); });
    EnTransaccion(Conn(), [&] { Conn().comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (21, 'D')")); });
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM Facturas")).Field(0).toLongLong(), 5);
}

// A terminal killed in the middle of its settlements leaves the file whole: every number it was
// told it had is kept, nothing of the settlement it was writing is, and the next numbers on.
TEST_P(VariasTerminalesArchivo, ATerminalKilledWhileSettlingLeavesTheFileWhole)
{
    const QString ruta = bd->Ruta(), carpeta = bd->Carpeta();
    qlonglong dicho = 0;
    for (int ronda = 1; ronda <= 3; ++ronda) {
        SCOPED_TRACE(testing::Message() << "round " << ronda);
        auto hijo = LanzarJuntos(QStringLiteral("liquidar"), {{ruta, QStringLiteral("K"), QStringLiteral("1000000"), QStringLiteral("1500")}},
                                 carpeta + QStringLiteral("/salida-%1").arg(ronda));
        QProcess& h = *hijo.front();
        const qlonglong antes = dicho;
        while (dicho < antes + 20) {
            ASSERT_TRUE(h.canReadLine() || h.waitForReadyRead(300000)) << h.readAllStandardError().toStdString();
            while (h.canReadLine())
                dicho = h.readLine().trimmed().toLongLong();
        }
        ASSERT_EQ(::kill(pid_t(h.processId()), SIGKILL), 0);
        ASSERT_TRUE(h.waitForFinished(300000));
        for (const QByteArray& l : h.readAllStandardOutput().split('\n'))
            if (!l.trimmed().isEmpty())
                dicho = l.trimmed().toLongLong();

        auto otra = bd->OtraConexion();
        EXPECT_EQ(otra->Query(QStringLiteral("PRAGMA integrity_check")).Field(0).toString(), QStringLiteral("ok"));
        Recordset f = otra->Query(QStringLiteral("SELECT COUNT(*) AS N, MAX(Numero) AS M, "
                                                 "(SELECT Ultimo FROM Consecutivos WHERE Documento = 'FACTURA') AS U FROM Facturas"));
        const qlonglong m = f.Entero(QStringLiteral("M"));
        EXPECT_EQ(f.Entero(QStringLiteral("N")), m);
        EXPECT_EQ(f.Entero(QStringLiteral("U")), m);
        // the settlement it was writing is kept whole (its number not yet printed) or not at all
        EXPECT_GE(m, dicho);
        EXPECT_LE(m, dicho + 1);
        EXPECT_EQ(liquidar(*otra, QStringLiteral("L")), m + 1);
        dicho = m + 1;
    }
}

INSTANCIAR_MOTORES(VariasTerminales);
INSTANTIATE_TEST_SUITE_P(Archivo, VariasTerminalesArchivo, ::testing::Values(Motor::SQLite),
                         [](const ::testing::TestParamInfo<Motor>& i) { return NombreMotor(i.param).toStdString(); });

class VariasTerminalesServidor : public VariasTerminales {};

TEST_P(VariasTerminalesServidor, EverySessionTakesTheLimitsOfTheProgramOrOfItsAddress)
{
    const auto ajustes = [](clsConnAdmin& c) {
        QStringList r;
        for (const char* n : {"lock_timeout", "idle_in_transaction_session_timeout", "statement_timeout", "tcp_keepalives_idle",
                              "tcp_keepalives_count", "tcp_user_timeout", "jit"})
            r << c.Query(QStringLiteral("SELECT current_setting(?) AS V"), {QString::fromLatin1(n)}).Texto(QStringLiteral("V"));
        return r.join(u' ');
    };
    EXPECT_EQ(ajustes(Conn()), QStringLiteral("20s 15s 2min 10 3 30000 off"));
    clsConnAdmin propia(conLimites(bd->Ruta(), {{QStringLiteral("lock_timeout"), QStringLiteral("2s")},
                                                {QStringLiteral("idle_in_transaction_session_timeout"), QStringLiteral("1500")},
                                                {QStringLiteral("statement_timeout"), QStringLiteral("3min")}}));
    EXPECT_EQ(ajustes(propia), QStringLiteral("2s 1500ms 3min 10 3 30000 off"));
    EXPECT_EQ(propia.Limites().transaccionInactiva, 1500);
}

TEST_P(VariasTerminalesServidor, AStatementPastItsLimitIsCancelledAndTold)
{
    clsConnAdmin c(conLimites(bd->Ruta(), {{QStringLiteral("statement_timeout"), QStringLiteral("300ms")}}));
    try {
        c.Query(QStringLiteral("SELECT pg_sleep(5)"));
        FAIL() << "the statement must be cancelled";
    } catch (const ErrorBD& e) {
        EXPECT_EQ(e.Estado(), QStringLiteral("57014"));
        EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("tardó más de 0,3 segundos"))) << qPrintable(e.Descripcion());
    }
    EXPECT_EQ(c.Query(QStringLiteral("SELECT 1 AS Uno")).Entero(QStringLiteral("Uno")), 1);
}

// Terminals that start together after an upgrade wait their turn for as long as it takes, past
// the lock limit of their sessions, which they get back once their turn is over.
TEST_P(VariasTerminalesServidor, TheUpgradeTurnIsWaitedForPastTheLockLimit)
{
    clsConnAdmin::setLimitesPorDefecto(LimitesSesion{300, 15000, 120000});
    Conn().Query(QStringLiteral("SELECT pg_advisory_lock(hashtext('VERSION_ESQUEMA'))"));
    std::atomic<bool> termino = false;
    QString fallo, limiteDespues;
    std::thread otra([&] {
        try {
            auto c = bd->OtraConexion();
            Esquema::CrearOActualizar(*c);
            limiteDespues = c->Query(QStringLiteral("SELECT current_setting('lock_timeout') AS V")).Texto(QStringLiteral("V"));
        } catch (const ErrorBD& e) {
            fallo = e.Descripcion();
        }
        termino = true;
    });
    const QString esperando = QStringLiteral("SELECT COUNT(*) AS N FROM pg_locks WHERE locktype = 'advisory' AND NOT granted");
    for (int i = 0; i < 2000 && !termino && Conn().Query(esperando).Entero(QStringLiteral("N")) == 0; ++i)
        QThread::msleep(5);
    QThread::msleep(700);   // well past the 300 ms the other may wait for a lock
    EXPECT_FALSE(termino) << fallo.toStdString();
    Conn().Query(QStringLiteral("SELECT pg_advisory_unlock(hashtext('VERSION_ESQUEMA'))"));
    otra.join();
    EXPECT_TRUE(fallo.isEmpty()) << fallo.toStdString();
    EXPECT_EQ(limiteDespues, QStringLiteral("300ms"));
}

// One terminal freezes (its process stopped) right after it takes the invoice number. The server
// ends its idle transaction after the limit; the number goes back, and the other terminals,
// which were waiting for it, settle well within their own wait limit.
TEST_P(VariasTerminalesServidor, AFrozenTerminalHoldsTheOthersOnlyUntilItsLimit)
{
    constexpr int Inactiva = 1000, Espera = 15000, PorTerminal = 5;
    const QString ruta = conLimites(bd->Ruta(), {{QStringLiteral("idle_in_transaction_session_timeout"), QString::number(Inactiva)},
                                                 {QStringLiteral("lock_timeout"), QString::number(Espera)}});
    auto quieta = LanzarHijo(QStringLiteral("congelada"), {ruta});
    ASSERT_TRUE(quieta->waitForReadyRead(300000)) << quieta->readAllStandardError().toStdString();
    ASSERT_TRUE(quieta->readLine().startsWith("tomado 1"));
    ASSERT_EQ(::kill(pid_t(quieta->processId()), SIGSTOP), 0);

    // counted from when they start together, their processes up
    auto otras = LanzarJuntos(QStringLiteral("liquidar"),
                              {{ruta, QStringLiteral("T1"), QString::number(PorTerminal), QStringLiteral("0")},
                               {ruta, QStringLiteral("T2"), QString::number(PorTerminal), QStringLiteral("0")},
                               {ruta, QStringLiteral("T3"), QString::number(PorTerminal), QStringLiteral("0")}},
                              bd->Carpeta() + QStringLiteral("/salida"));
    QElapsedTimer reloj;
    reloj.start();
    std::set<qlonglong> numeros;
    for (auto& h : otras) {
        // a terminal that waited past its limit ends with the error, told below
        ASSERT_TRUE(h->waitForFinished(300000));
        EXPECT_EQ(h->exitCode(), 0) << h->readAllStandardError().toStdString();
        for (const QByteArray& l : h->readAllStandardOutput().split('\n'))
            if (!l.trimmed().isEmpty())
                numeros.insert(l.trimmed().toLongLong());
    }
    EXPECT_LT(reloj.elapsed(), Espera) << "the others waited past their own limit";
    // every number once, from 1: the frozen terminal's went back with its transaction
    ASSERT_EQ(numeros.size(), size_t(3 * PorTerminal));
    EXPECT_EQ(*numeros.begin(), 1);
    EXPECT_EQ(*numeros.rbegin(), 3 * PorTerminal);

    // Woken, the frozen terminal learns that nothing of its sale was kept.
    ::kill(pid_t(quieta->processId()), SIGCONT);
    quieta->write("\n");
    ASSERT_TRUE(quieta->waitForFinished(300000));
    const QString dicho = QString::fromUtf8(quieta->readAllStandardOutput());
    EXPECT_TRUE(dicho.contains(QStringLiteral("no se guardó ninguno de sus cambios"))) << dicho.toStdString();
    EXPECT_EQ(facturas(QStringLiteral("congelada")), 0);
}

// The answer to COMMIT is lost on its way back (the server kept the sale), the COMMIT itself is
// lost (it did not), or it is held while the server's side stays open (the server is made to
// decide by ending that session). Each round the terminal tells the truth and carries on.
TEST_P(VariasTerminalesServidor, ACommitWhoseAnswerIsLostIsFoundOutEveryRound)
{
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin terminal(relevo.Ruta(bd->Ruta()));
    const struct {
        Relevo::Modo modo;
        bool guardada;
    } casos[] = {{Relevo::Modo::CortarRespuestaCommit, true}, {Relevo::Modo::PerderCommit, false}, {Relevo::Modo::RetenerCommit, false}};
    for (int ronda = 1; ronda <= 4; ++ronda) {
        for (const auto& k : casos) {
            SCOPED_TRACE(testing::Message() << "round " << ronda << ", mode " << int(k.modo));
            persona.mostrados.clear();
            relevo.setModo(k.modo);
            const QString nombre = QStringLiteral("R%1-%2").arg(ronda).arg(int(k.modo));
            qlonglong n = 0;
            bool guardada = false;
            try {
                n = liquidar(terminal, nombre);
                guardada = true;
            } catch (const ErrorConexion& e) {
                EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("no se guardó ninguno de sus cambios"))) << qPrintable(e.Descripcion());
            }
            EXPECT_EQ(relevo.Cortes(), 1);
            EXPECT_EQ(guardada, k.guardada);
            EXPECT_EQ(facturas(nombre), k.guardada ? 1 : 0);
            if (guardada) {
                EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
                EXPECT_EQ(Conn().Query(QStringLiteral("SELECT Numero FROM Facturas WHERE Terminal = ?"), {nombre}).Entero(QStringLiteral("Numero")), n);
            } else {
                EXPECT_EQ(persona.mostrados.size(), 1);
            }
            EXPECT_FALSE(terminal.EnTransaccion());
            EXPECT_EQ(terminal.comando(QStringLiteral("UPDATE Consecutivos SET Ultimo = Ultimo WHERE Documento = 'FACTURA'")), 1);
        }
    }
    // nothing numbered twice or skipped across the rounds
    Recordset f = Conn().Query(QStringLiteral("SELECT COUNT(*) AS N, MAX(Numero) AS M FROM Facturas"));
    EXPECT_EQ(f.Entero(QStringLiteral("N")), 4);
    EXPECT_EQ(f.Entero(QStringLiteral("M")), 4);
}

// When the server cannot be reached right after the answer was lost, the person is told the
// outcome is unknown, and told what it was as soon as the server answers again.
TEST_P(VariasTerminalesServidor, AnOutcomeLeftUnknownIsToldWhenTheServerIsBack)
{
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin terminal(relevo.Ruta(bd->Ruta()));
    const struct {
        Relevo::Modo modo;
        const char* dicho;
        int facturas;
    } casos[] = {{Relevo::Modo::CortarRespuestaCommit, "SÍ quedó guardada", 1}, {Relevo::Modo::PerderCommit, "NO quedó guardada", 0}};
    for (const auto& k : casos) {
        persona.mostrados.clear();
        const QString nombre = QStringLiteral("M%1").arg(int(k.modo));
        relevo.setModo(k.modo, Relevo::Modo::Rechazar);
        try {
            liquidar(terminal, nombre);
            FAIL() << "with the server out of reach the outcome cannot be known";
        } catch (const ErrorConexion& e) {
            EXPECT_TRUE(e.Descripcion().contains(QStringLiteral("no se sabe si quedó guardada"))) << qPrintable(e.Descripcion());
        }
        EXPECT_EQ(persona.mostrados.size(), 1);
        EXPECT_THROW(terminal.Query(QStringLiteral("SELECT 1")), ErrorConexion);   // still out of reach: nothing told yet
        relevo.setModo(Relevo::Modo::Normal);
        EXPECT_EQ(terminal.Query(QStringLiteral("SELECT 1 AS Uno")).Entero(QStringLiteral("Uno")), 1);
        ASSERT_FALSE(persona.mostrados.isEmpty());
        EXPECT_TRUE(persona.Ultimo().contains(QString::fromUtf8(k.dicho))) << persona.Ultimo().toStdString();
        EXPECT_EQ(facturas(nombre), k.facturas);
    }
}

INSTANTIATE_TEST_SUITE_P(Servidor, VariasTerminalesServidor, ::testing::Values(Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor>& i) { return NombreMotor(i.param).toStdString(); });

} // namespace
