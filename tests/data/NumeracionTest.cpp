#include "BaseDatosPrueba.h"
#include "ProcesoHijo.h"
#include "data/Esquema.h"

#include <set>

// Two terminals (two processes) take invoice numbers from one counter at the same moment, each
// in the transaction that stores its invoice, as a sale does. Some of those sales are abandoned
// (rolled back): their numbers go back with them. No number may be given twice, none skipped.
namespace {

constexpr int VentasPorTerminal = 40;

// --proceso-hijo numerar <address> <terminal> <start-file>: prints each number it kept.
const RegistroHijo numerar("numerar", [](const QStringList& a) {
    clsConnAdmin c(a.at(0), false);
    EsperarSalida(a.at(2));
    for (int i = 0; i < VentasPorTerminal; ++i) {
        c.BeginTrans();
        const qlonglong n = c.Incrementar(QStringLiteral("Consecutivos"), QStringLiteral("Ultimo"), QStringLiteral("Documento = ?"),
                                          {QStringLiteral("FACTURA")});
        c.comando(QStringLiteral("INSERT INTO Facturas (Numero, Terminal) VALUES (?, ?)"), {n, a.at(1)});
        if (i % 7 == 3) {
            c.RollbackTrans();
            continue;
        }
        c.CommitTrans();
        std::printf("%lld\n", n);
    }
    std::fflush(stdout);
    return 0;
});

class Numeracion : public PruebaBD {};

TEST_P(Numeracion, TwoProcessesNeverShareOrSkipANumber)
{
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Consecutivos (Documento {TEXTO} PRIMARY KEY, Ultimo {LARGO})"));
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE Facturas (Numero {LARGO} PRIMARY KEY, Terminal {TEXTO})"));
    Conn().comando(QStringLiteral("INSERT INTO Consecutivos (Documento, Ultimo) VALUES ('factura', 0)"));

    auto hijos = LanzarJuntos(QStringLiteral("numerar"), {{bd->Ruta(), QStringLiteral("T1")}, {bd->Ruta(), QStringLiteral("T2")}},
                              bd->Carpeta() + QStringLiteral("/salida"));
    std::vector<qlonglong> numeros;
    for (auto& h : hijos) {
        ASSERT_TRUE(h->waitForFinished(60000));
        ASSERT_EQ(h->exitCode(), 0) << h->readAllStandardError().toStdString();
        for (const QByteArray& l : h->readAllStandardOutput().split('\n'))
            if (!l.trimmed().isEmpty())
                numeros.push_back(l.trimmed().toLongLong());
    }
    const int guardadas = 2 * (VentasPorTerminal - (VentasPorTerminal + 3) / 7);
    ASSERT_EQ(numeros.size(), size_t(guardadas));
    std::sort(numeros.begin(), numeros.end());
    for (int i = 0; i < guardadas; ++i)
        ASSERT_EQ(numeros[i], i + 1) << "a number given twice or skipped";
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT Ultimo FROM Consecutivos")).Entero(QStringLiteral("Ultimo")), guardadas);
    Recordset f = Conn().Query(QStringLiteral("SELECT COUNT(*) AS N, MIN(Numero) AS Menor, MAX(Numero) AS Mayor FROM Facturas"));
    EXPECT_EQ(f.Entero(QStringLiteral("N")), guardadas);
    EXPECT_EQ(f.Entero(QStringLiteral("Mayor")), guardadas);
}

INSTANCIAR_MOTORES(Numeracion);

} // namespace

namespace {

// --proceso-hijo esquema <address> <start-file>: builds or upgrades the schema, as a terminal's start-up does.
const RegistroHijo esquema("esquema", [](const QStringList& a) {
    clsConnAdmin c(a.at(0));
    EsperarSalida(a.at(1));
    Esquema::CrearOActualizar(c);
    return 0;
});

class ArranqueSimultaneo : public ::testing::TestWithParam<Motor> {};

// Terminals started together on a new database: one builds the schema, the others find it built.
TEST_P(ArranqueSimultaneo, SeveralTerminalsBuildTheSchemaOnce)
{
    BaseDatosPrueba bd(GetParam(), false);
    auto hijos = LanzarJuntos(QStringLiteral("esquema"), {{bd.Ruta()}, {bd.Ruta()}, {bd.Ruta()}}, bd.Carpeta() + QStringLiteral("/salida"));
    for (auto& h : hijos) {
        ASSERT_TRUE(h->waitForFinished(60000));
        EXPECT_EQ(h->exitCode(), 0) << h->readAllStandardError().toStdString();
    }
    Recordset rs = bd.Conn().Query(QStringLiteral("SELECT Modulo, Version FROM VERSION_ESQUEMA"));
    EXPECT_EQ(rs.RecordCount(), Esquema::Modulos().size());
}

INSTANTIATE_TEST_SUITE_P(Motores, ArranqueSimultaneo, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor>& i) { return NombreMotor(i.param).toStdString(); });

} // namespace
