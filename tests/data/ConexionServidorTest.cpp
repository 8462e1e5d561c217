#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/Esquema.h"

#include <QThread>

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
    // Ends this terminal's server process from another connection, as a restart or a network
    // cut would, and waits until it is gone.
    void CortarConexion()
    {
        const qlonglong pid = Conn().Query(QStringLiteral("SELECT pg_backend_pid() AS Pid")).Entero(QStringLiteral("Pid"));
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
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("La última acción no se completó")));
    // A caller that carries on writes nothing on its own outside the lost transaction.
    EXPECT_THROW(c.comando(QStringLiteral("INSERT INTO Ventas (Detalle) VALUES ('tercera')")), ErrorConexion);
    EXPECT_TRUE(c.EnTransaccion());
    EXPECT_THROW(c.CommitTrans(), ErrorConexion);
    EXPECT_FALSE(c.EnTransaccion());
    EXPECT_EQ(persona.mostrados.size(), 1);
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
