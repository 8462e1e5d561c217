/*
 * Drives CuentaPrePago::Buscar against a ServidorPrueba that answers as the central SOAP service
 * does, then checks the holder's name, balance, acceptance and the messages the scripted person is
 * shown. The fixture points the terminal-mode and service-URL globals at the test server and puts
 * their old values back afterwards. Each case first looks up another holder successfully, then
 * looks up the holder again with the case's answer.
 */
#include "PersonaGuionada.h"
#include "ServidorPrueba.h"
#include "payment/CuentaPrePago.h"
#include "remote/WebService.h"
#include "shell/Acceso.h"

#include <gtest/gtest.h>

// A school register looks a holder up on the central server before a prepaid payment. Only a
// whole answer is taken for a name and a balance: one cut short, malformed, late or failed is
// refused with one message, and nothing of the holder looked up before stays on screen.
namespace {

// Wraps a JSON text in the getTercero envelope, with its SOAP-ENV and ns1 prefixes, and returns it
// as a whole HTTP 200 answer.
QByteArray respuestaTercero(const QByteArray& json)
{
    return ServidorPrueba::Http("200 OK", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="
                                          "\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\"urn:WsControllerwsdl\"><SOAP-ENV:Body>"
                                          "<ns1:getTerceroResponse><return>" + json + "</return></ns1:getTerceroResponse></SOAP-ENV:Body>"
                                          "</SOAP-ENV:Envelope>");
}

class CuentaColegio : public ::testing::Test {
protected:
    void SetUp() override
    {
        // std::exchange returns the old value, so TearDown can restore the mode and URL that other
        // tests expect.
        modo = std::exchange(ModoTerminal, QStringLiteral("CAJACOLEGIO"));
        url = std::exchange(UrlServicioWeb, servidor.Url());
        // A 300 ms wait makes the "slow" case, where the server never answers, end quickly with
        // its timeout message.
        WebService::setTiempoEspera(300);
    }
    void TearDown() override
    {
        ModoTerminal = modo;
        UrlServicioWeb = url;
        // Puts back a 10000 ms wait, the same value the SOAP tests' fixture restores.
        WebService::setTiempoEspera(10000);
    }
    ServidorPrueba servidor;
    PersonaGuionada persona;
    QString modo, url;
};

TEST_F(CuentaColegio, OnlyAWholeAnswerIsTakenForAHolder)
{
    const QString conexion = QStringLiteral("Error en la conexion con el servidor local: ");
    const struct {
        const char* nombre;
        QByteArray respuesta;   // empty: the server never answers
        bool encontrado;
        // The balance the account reports, which is the server's figure with its sign turned: a
        // saldo of -50000 gives 50000, and a quoted "2000" gives -2000.
        double saldo;
        QString mensaje;        // the start of the one message; empty: none
    } casos[] = {
        {"whole", respuestaTercero(R"({"nombre":"MARIA","documento":"0043","saldo":-50000})"), true, 50000, {}},
        {"quoted figures", respuestaTercero(R"({"nombre":"MARIA","documento":43,"saldo":"2000"})"), true, -2000, {}},
        {"cut after the balance", respuestaTercero(R"({"nombre": "MARIA", "saldo": -50000, "docu)"), false, 0,
         conexion + QStringLiteral("la respuesta llegó incompleta")},
        {"cut at the balance", respuestaTercero(R"({"nombre":"MARIA","saldo":)"), false, 0, conexion + QStringLiteral("la respuesta llegó incompleta")},
        {"balance that is no number", respuestaTercero(R"({"nombre":"MARIA","documento":"1","saldo":"mucho"})"), false, 0,
         conexion + QStringLiteral("la respuesta llegó incompleta")},
        {"no object", respuestaTercero("MARIA"), false, 0, conexion + QStringLiteral("la respuesta llegó incompleta")},
        {"unknown holder", respuestaTercero(R"({"nombre":"","documento":"","saldo":0})"), false, 0, QStringLiteral("Cliente no encontrado")},
        {"slow", {}, false, 0, conexion + QStringLiteral("El servidor no respondió a tiempo")},
        {"failing", ServidorPrueba::Http("500 Internal Server Error", "no"), false, 0,
         conexion + QStringLiteral("El servicio web respondió con un error (código 500)")},
    };
    // Each case gets a new account built with 10000 pesos, the amount its acceptance is weighed
    // against.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CuentaPrePago cuenta(Dinero::DePesos(10000));
        // A lookup of PEDRO first succeeds, so each failing case also proves that none of PEDRO's
        // name or balance survives a failed lookup: Nombre comes back empty and Saldo zero.
        servidor.setRespuesta([](const QByteArray&) { return respuestaTercero(R"({"nombre":"PEDRO","documento":"77","saldo":-90000})"); });
        ASSERT_TRUE(cuenta.Buscar(QStringLiteral("77")));
        servidor.setRespuesta([&](const QByteArray&) { return c.respuesta; });
        // Only the messages of the second lookup are counted.
        persona.mostrados.clear();
        EXPECT_EQ(cuenta.Buscar(QStringLiteral("0043")), c.encontrado);
        EXPECT_EQ(cuenta.Nombre(), c.encontrado ? QStringLiteral("MARIA") : QString());
        EXPECT_EQ(cuenta.Saldo(), Dinero::DeValor(c.saldo));
        // Acceptance needs a found holder whose balance exceeds 10000: "whole" (50000) is
        // accepted, while "quoted figures" (-2000) is found but refused, with no message shown.
        EXPECT_EQ(cuenta.Aceptar(QStringLiteral("2024-05-01")).Aceptado, c.encontrado && c.saldo > 10000);
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.mostrados.join(u'|').toStdString();
        } else {
            ASSERT_EQ(persona.mostrados.size(), 1) << persona.mostrados.join(u'|').toStdString();
            EXPECT_TRUE(persona.Ultimo().startsWith(c.mensaje)) << persona.Ultimo().toStdString();
        }
    }
}

} // namespace
