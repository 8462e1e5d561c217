/*
 * Drives ActualizacionServidor against a local ServidorPrueba through one HTTP POST that carries
 * the branch key and code, then checks the console log it writes, its final state and its finished
 * signal. The fixture sets branch key "K" and code "0001" for each test and puts the earlier
 * values back afterwards, which is what makes the request body the fixed idSyA=K0001. Every
 * exchange runs through correr, which waits for Terminado. The cases cover a good answer, bad or
 * cut answers, a refused connection and a server that stays silent, and a separate test checks how
 * line breaks are normalized.
 */
#include "AjustesPrueba.h"
#include "Impresion.h"
#include "ServidorPrueba.h"
#include "data/VariablesEntorno.h"
#include "remote/ActualizacionServidor.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class Actualizacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old values are kept before being changed so that TearDown can restore them for other
        // tests.
        clave = ajustes().sucursal.ClaveSucursal;
        codigo = ajustes().sucursal.CodigoSucursal;
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("K"); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = QStringLiteral("0001"); });
    }
    void TearDown() override
    {
        FijarAjuste([&](Ajustes& a) { a.sucursal.ClaveSucursal = clave; });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = codigo; });
    }
    // Runs one exchange to its end.
    static void correr(ActualizacionServidor& a)
    {
        // The spy exists before the request is sent, so a Terminado emitted inside
        // EnviarPeticionServidor is still counted. wait runs only if the signal has not come yet,
        // for up to 5 seconds.
        QSignalSpy fin(&a, &ActualizacionServidor::Terminado);
        a.EnviarPeticionServidor();
        EXPECT_TRUE(fin.count() > 0 || fin.wait(5000));
    }
    QString clave, codigo;
};

// Content-Length 23 is the length of id=getdatos&idSyA=K0001 (11 + 1 + 6 + 5); the CRLF after the
// body is not counted.
const QByteArray kPeticion = "POST /winsock/ HTTP/1.0\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: 23\r\n\r\nid=getdatos&idSyA=K0001\r\n";

TEST_F(Actualizacion, SendsTheBranchRequestAndShowsTheAnswer)
{
    ServidorPrueba servidor([](const QByteArray&) {
        // The bare \n between the data and "fin" shows up in the console as \r\n.
        return QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\ndato={\"a\":1}\nfin\r\n");
    });
    ActualizacionServidor a(QStringLiteral("127.0.0.1"), servidor.Puerto());
    QStringList estados;
    QObject::connect(&a, &ActualizacionServidor::EstadoCambiado, [&](const QString& e) { estados << e; });
    correr(a);
    ASSERT_EQ(servidor.Peticiones().size(), 1);
    EXPECT_EQ(servidor.Peticiones().first(), kPeticion);
    // The console records the request, the connection steps and the answer in that order, each
    // block set between "--" lines.
    EXPECT_EQ(a.Consola(), QStringLiteral("Peticion HTTP: \r\n--\r\n") + QString::fromLatin1(kPeticion)
                               + QStringLiteral("--\r\nConectandose al servidor...\r\nConectado, enviando datos...\r\nRespuesta: \r\n--\r\n"
                                                "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\ndato={\"a\":1}\r\nfin\r\n\r\n--\r\n"));
    EXPECT_TRUE(estados.contains(QStringLiteral("Conectado")));
    EXPECT_EQ(a.Estado(), QStringLiteral("Sincronizacion satisfactoria"));
    EXPECT_FALSE(a.EnCurso());
}

// One server answer, paired with the console's last line and the final state it should lead to.
struct CasoActualizacion {
    const char* nombre;
    QByteArray respuesta;   // empty: the server hangs up without a word
    QString ultimaLinea;
    QString estado;
};

class RespuestasActualizacion : public Actualizacion, public ::testing::WithParamInterface<CasoActualizacion> {};

TEST_P(RespuestasActualizacion, EndsWithWhatHappened)
{
    const CasoActualizacion& c = GetParam();
    ServidorPrueba servidor([&](const QByteArray&) { return c.respuesta; });
    // An empty answer makes the server close the connection without writing anything.
    servidor.setColgar(c.respuesta.isEmpty());
    ActualizacionServidor a(QStringLiteral("127.0.0.1"), servidor.Puerto());
    correr(a);
    EXPECT_TRUE(a.Consola().endsWith(c.ultimaLinea + QStringLiteral("\r\n"))) << a.Consola().toStdString();
    EXPECT_EQ(a.Estado(), c.estado);
}

// A 500 status and a non-JSON body both fail. "HTTP/1.0 200 OK" with no blank line cannot be split
// into head and body. The byte 0xF1 is read as Latin-1, so the console shows ñ and the sync
// succeeds.
INSTANTIATE_TEST_SUITE_P(Casos, RespuestasActualizacion, ::testing::Values(
    CasoActualizacion{"Status500", "HTTP/1.0 500 Internal Server Error\r\n\r\ndato={}", QStringLiteral("Ninguna accion realizada"),
                      QStringLiteral("Sincronizacion fallida")},
    CasoActualizacion{"NotJson", "HTTP/1.0 200 OK\r\n\r\ndato=sin datos", QStringLiteral("Invalid JSON"), QStringLiteral("Sincronizacion fallida")},
    CasoActualizacion{"Unsplittable", "HTTP/1.0 200 OK", QStringLiteral("Respuesta del servidor incompleta"),
                      QStringLiteral("Sincronizacion fallida")},
    CasoActualizacion{"HungUp", {}, QStringLiteral("Respuesta del servidor incompleta"), QStringLiteral("Sincronizacion fallida")},
    CasoActualizacion{"Latin1Answer", "HTTP/1.0 200 OK\r\n\r\ndato={\"n\":\"Pe\xF1" "a\"}", QStringLiteral("HTTP/1.0 200 OK\r\n\r\ndato={\"n\":\"Peña\"}\r\n--"),
                      QStringLiteral("Sincronizacion satisfactoria")}),
    [](const ::testing::TestParamInfo<CasoActualizacion>& i) { return std::string(i.param.nombre); });

TEST_F(Actualizacion, ARefusedConnectionSendsNothing)
{
    quint16 puerto = 0;
    {
        // Binding a server and then destroying it leaves a port with no listener.
        ServidorPrueba cerrado;
        puerto = cerrado.Puerto();
    }
    ActualizacionServidor a(QStringLiteral("127.0.0.1"), puerto);
    correr(a);
    EXPECT_TRUE(a.Consola().endsWith(QStringLiteral("Conectandose al servidor...\r\nError de conexion (0): El servidor rechazó la conexión\r\n")))
        << a.Consola().toStdString();
    // After a refused connection the state reads "0", the same error code shown in the console.
    EXPECT_EQ(a.Estado(), QStringLiteral("0"));
}

TEST_F(Actualizacion, AServerThatNeverAnswersIsLeftBehind)
{
    ServidorPrueba servidor;   // reads the request and keeps quiet
    ActualizacionServidor a(QStringLiteral("127.0.0.1"), servidor.Puerto());
    // With a 300 ms wait the exchange gives up, and afterwards it is no longer in progress.
    a.setTiempoEspera(300);
    correr(a);
    EXPECT_TRUE(a.Consola().endsWith(QStringLiteral("El servidor no respondió a tiempo\r\n"))) << a.Consola().toStdString();
    EXPECT_FALSE(a.EnCurso());
    // A second request may be sent afterwards.
    servidor.setRespuesta([](const QByteArray&) { return QByteArray("HTTP/1.0 200 OK\r\n\r\ndato={}"); });
    // The same object sends again, and the server has now seen both requests.
    correr(a);
    EXPECT_EQ(a.Estado(), QStringLiteral("Sincronizacion satisfactoria"));
    EXPECT_EQ(servidor.Peticiones().size(), 2);
}

TEST(ActualizacionSaltos, EveryBreakBecomesACarriageReturnAndLineFeed)
{
    struct {
        QString texto, normal;
    } casos[] = {
        {QStringLiteral("a\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\rb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("\n\n"), QStringLiteral("\r\n\r\n")},
        {QStringLiteral("a\r"), QStringLiteral("a\r\n")},
        {QString(), QString()},
    };
    // \r\n, a lone \n and a lone \r all become \r\n, and an empty text stays empty.
    for (const auto& c : casos)
        EXPECT_EQ(ActualizacionServidor::NormalizarSaltos(c.texto), c.normal) << c.texto.toStdString();
}

} // namespace
