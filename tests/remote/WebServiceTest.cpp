/*
 * Tests WebService's SOAP client against ServidorPrueba. It covers building the service address
 * and envelopes, reading the return element through XML::LeerRespuestaSoap, the exact request
 * posted, the single message shown for each kind of failure, and the guard against a second call
 * while one waits. The wait time and the waiting hook are process-wide, so the ServicioSoap
 * fixture resets both after each test that changes them.
 */
#include "Impresion.h"
#include "PersonaGuionada.h"
#include "ServidorPrueba.h"
#include "remote/LeerJson.h"
#include "remote/WebService.h"
#include "remote/XML.h"

#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The exact envelope SobreSoap must write for getTercero with documento 123, down to the space
// after the Envelope tag. It is also the request body the server must receive.
const QString kTercero = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                        "<Envelope xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"> <Body>"
                                        "<cxpg.getTercero xmlns=\"urn:WsControllerwsdl\"><documento>123</documento>"
                                        "</cxpg.getTercero></Body></Envelope>");

// A SOAP answer of the central server for a method, with the prefixes it writes.
QByteArray respuestaSoap(const QByteArray& metodo, const QByteArray& valor, const QByteArray& sobre = "SOAP-ENV",
                         const QByteArray& ns = "ns1")
{
    // sobre and ns let a case use prefixes other than SOAP-ENV and ns1, which the reader does not
    // accept.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + sobre + ":Envelope xmlns:" + sobre
           + "=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:" + ns + "=\"urn:WsControllerwsdl\"><" + sobre + ":Body><" + ns + ":"
           + metodo + "Response><return>" + valor + "</return></" + ns + ":" + metodo + "Response></" + sobre + ":Body></" + sobre
           + ":Envelope>";
}

TEST(WebService, TheServiceAddressHasOneSlashBeforeItsPath)
{
    // With or without a trailing slash on the base, exactly one slash comes before ws/index.php.
    EXPECT_EQ(WebService::DireccionServicio(QStringLiteral("http://central.example/colegio/")),
              QStringLiteral("http://central.example/colegio/ws/index.php"));
    EXPECT_EQ(WebService::DireccionServicio(QStringLiteral("http://central.example/colegio")),
              QStringLiteral("http://central.example/colegio/ws/index.php"));
}

TEST(WebService, EnvelopesAreWrittenPieceByPieceWithTheirValuesEscaped)
{
    EXPECT_EQ(WebService::SobreSoap(QStringLiteral("cxpg.getTercero"), {{QStringLiteral("documento"), QStringLiteral("123")}}), kTercero);

    // Amounts in the invariant form, whatever the machine's locale.
    const QLocale antes;
    // Spanish (Colombia) writes a decimal comma, so setting it as the default shows that
    // TextoNumero ignores the locale; the old default is restored right after the calls.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Colombia));
    const QString consumo = WebService::SobreSoap(QStringLiteral("cxpg.setConsumo"),
                                                  {{QStringLiteral("documento"), QStringLiteral("A<1>&'\"")},
                                                   {QStringLiteral("valor"), WebService::TextoNumero(2000.5)},
                                                   {QStringLiteral("concepto"), QStringLiteral("Consumo Norte")}});
    QLocale::setDefault(antes);
    // All five XML special characters in the value come out as entities, and 2000.5 keeps its
    // point.
    EXPECT_TRUE(consumo.contains(QStringLiteral("<documento>A&lt;1&gt;&amp;&apos;&quot;</documento><valor>2000.5</valor>"
                                                "<concepto>Consumo Norte</concepto></cxpg.setConsumo></Body></Envelope>")))
        << consumo.toStdString();
    // No ".0" on whole amounts, no grouping, and 1234567.1 is not written in exponent form.
    EXPECT_EQ(WebService::TextoNumero(2000), QStringLiteral("2000"));
    EXPECT_EQ(WebService::TextoNumero(-15000.25), QStringLiteral("-15000.25"));
    EXPECT_EQ(WebService::TextoNumero(1234567.1), QStringLiteral("1234567.1"));
}

// The return element's text takes its children's; an answer nested deeper than the JSON reader
// reads is refused at once, wherever the nesting is.
TEST(WebService, AnswersNestedPastTheBoundAreRefusedWithTheirReason)
{
    // anidado(n, dentro) wraps dentro in n nested <a> elements.
    const auto anidado = [](int niveles, const QByteArray& dentro) {
        return QByteArray("<a>").repeated(niveles) + dentro + QByteArray("</a>").repeated(niveles);
    };
    const int enRuta = 4;   // Envelope, Body, the method's answer, return
    struct Caso {
        const char* nombre;
        QByteArray respuesta;
        QString texto, fallo;
    } casos[] = {
        {"flat", respuestaSoap("getTercero", "Ana <b>Ruiz</b> 9"), QStringLiteral("Ana Ruiz 9"), QString()},
        {"at the bound", respuestaSoap("getTercero", anidado(XML::ProfundidadMaxima - enRuta, "x")), QStringLiteral("x"), QString()},
        {"one past", respuestaSoap("getTercero", anidado(XML::ProfundidadMaxima - enRuta + 1, "x")), QString(),
         XML::RespuestaDemasiadoProfunda()},
        {"100000 in return", respuestaSoap("getTercero", anidado(100000, "x")), QString(), XML::RespuestaDemasiadoProfunda()},
        {"800000 in return", respuestaSoap("getTercero", anidado(800000, "x")), QString(), XML::RespuestaDemasiadoProfunda()},
        {"800000 beside it", respuestaSoap("getTercero", "1").replace("<SOAP-ENV:Body>", anidado(800000, "") + "<SOAP-ENV:Body>"),
         QString(), XML::RespuestaDemasiadoProfunda()},
        {"unclosed 800000", QByteArray("<a>").repeated(800000), QString(), XML::RespuestaDemasiadoProfunda()},
    };
    for (const Caso& c : casos) {
        QString fallo;
        // A refused answer gives an empty text and sets fallo; an accepted one leaves fallo empty.
        EXPECT_EQ(XML::LeerRespuestaSoap(c.respuesta, QStringLiteral("getTercero"), fallo), c.texto) << c.nombre;
        EXPECT_EQ(fallo, c.fallo) << c.nombre;
    }
    // Pins the exact wording a person sees for an answer that is nested too deep.
    EXPECT_EQ(XML::RespuestaDemasiadoProfunda(),
              QStringLiteral("La respuesta del servidor no es válida: anida más de 512 niveles de elementos"));
}

class ServicioSoap : public ::testing::Test {
protected:
    void TearDown() override
    {
        WebService::setTiempoEspera(10000);
        WebService::RegistrarAvisoEspera({});
    }
    PersonaGuionada persona;
};

TEST_F(ServicioSoap, PostsTheRequestWithItsHeadersAndReadsTheReturnElement)
{
    // The server answers every request with a getTercero response whose return is a JSON object.
    ServidorPrueba servidor([](const QByteArray&) {
        return ServidorPrueba::Http("200 OK", respuestaSoap("getTercero", "{\"nombre\":\"Ana\",\"documento\":9,\"saldo\":5000}"));
    });
    QStringList esperas;
    // The hook records "sí" when a call starts waiting and "no" when it stops.
    WebService::RegistrarAvisoEspera([&](bool e) { esperas << (e ? QStringLiteral("sí") : QStringLiteral("no")); });
    // Adds ws/index.php to /colegio; the request line checked below must carry that path.
    const QString url = WebService::DireccionServicio(servidor.Url(QStringLiteral("/colegio")));
    const QString r = WebService::InvokeWebService(kTercero, QStringLiteral("urn:cxpg#getTercero"), url, QStringLiteral("getTercero"));

    // The call returns the return element's text, read here as JSON; the numeric documento 9 reads
    // back as the text "9".
    const ValorJson t = LeerJson(r);
    EXPECT_EQ(t.Miembro(QStringLiteral("nombre")).Texto(), QStringLiteral("Ana"));
    EXPECT_EQ(t.Miembro(QStringLiteral("documento")).Texto(), QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(t.Miembro(QStringLiteral("saldo")).Numero(), 5000);
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
    // The hook runs exactly twice for one call, first to start the wait and then to end it.
    EXPECT_EQ(esperas, (QStringList{QStringLiteral("sí"), QStringLiteral("no")}));
    EXPECT_FALSE(WebService::LlamadaEnCurso());

    // Exactly one request reached the server: no retries and no extra fetches.
    ASSERT_EQ(servidor.Peticiones().size(), 1);
    const QByteArray p = servidor.Peticiones().first();
    const qsizetype fin = p.indexOf("\r\n\r\n");
    const QList<QByteArray> lineas = p.left(fin).split('\n');
    // The request line carries only the path, in HTTP/1.1.
    EXPECT_EQ(lineas.first().trimmed(), QByteArray("POST /colegio/ws/index.php HTTP/1.1"));
    // Finds a header by its exact name followed by ": ". A missing header yields "<falta>", so the
    // comparison fails with a readable value.
    auto cabecera = [&](const QByteArray& nombre) {
        for (const QByteArray& l : lineas)
            if (l.startsWith(nombre + ": "))
                return l.mid(nombre.size() + 2).trimmed();
        return QByteArray("<falta>");
    };
    // The "Man" header repeats the full method line with the absolute URL.
    EXPECT_EQ(cabecera("Man"), "POST " + url.toUtf8() + " HTTP/1.1");
    EXPECT_EQ(cabecera("Content-Type"), QByteArray("text/xml; charset=utf-8"));
    EXPECT_EQ(cabecera("SOAPAction"), QByteArray("urn:cxpg#getTercero"));
    // Content-Length counts the envelope's UTF-8 bytes, and the body after the blank line is
    // exactly that envelope.
    EXPECT_EQ(cabecera("Content-Length"), QByteArray::number(kTercero.toUtf8().size()));
    EXPECT_EQ(p.mid(fin + 4), kTercero.toUtf8());
}

struct CasoSoap {
    const char* nombre;
    QByteArray respuesta;     // empty: the server never answers
    QString mensaje;          // the start of what the person is told; empty: nothing
};

// Each parameter runs with the fixture's own scripted person and teardown.
class RespuestasSoap : public ServicioSoap, public ::testing::WithParamInterface<CasoSoap> {};

TEST_P(RespuestasSoap, AFailedCallGivesAnEmptyText)
{
    const CasoSoap& c = GetParam();
    // The server sends the case's bytes as they are; empty bytes leave the client waiting until
    // the 300 ms set below runs out.
    ServidorPrueba servidor([&](const QByteArray&) { return c.respuesta; });
    WebService::setTiempoEspera(300);
    const QString r = WebService::InvokeWebService(kTercero, QStringLiteral("urn:cxpg#getTercero"),
                                                   WebService::DireccionServicio(servidor.Url()), QStringLiteral("getTercero"));
    // Every kind of failure yields an empty text; only the message differs.
    EXPECT_EQ(r, QString());
    if (c.mensaje.isEmpty()) {
        EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
    } else {
        ASSERT_EQ(persona.mostrados.size(), 1);
        EXPECT_TRUE(persona.Ultimo().startsWith(c.mensaje)) << persona.Ultimo().toStdString();
    }
    // Only the request itself reached the server: nothing the answer names was fetched.
    EXPECT_EQ(servidor.Peticiones().size(), 1);
}

const QByteArray kFalla = "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Documento no existe"
                          "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";

// Each case is checked only by the start of its message. Both DOCTYPE cases drop the first 38
// characters of respuestaSoap, its XML declaration, so the DOCTYPE follows a declaration of its
// own. A DOCTYPE is refused whether or not it declares entities. A different envelope or method
// prefix fails the same way as a different method.
INSTANTIATE_TEST_SUITE_P(Casos, RespuestasSoap, ::testing::Values(
    CasoSoap{"Fault500", ServidorPrueba::Http("500 Internal Server Error", kFalla),
             QStringLiteral("El servicio web respondió con un error (código 500) y no dio el dato pedido. Inténtelo de nuevo")},
    CasoSoap{"NotFound404", ServidorPrueba::Http("404 Not Found", "no"), QStringLiteral("El servicio web respondió con un error (código 404)")},
    CasoSoap{"TooLate", {}, QStringLiteral("El servidor no respondió a tiempo")},
    CasoSoap{"Malformed", ServidorPrueba::Http("200 OK", "<SOAP-ENV:Envelope><SOAP-ENV:Body>"), XML::RespuestaNoValida},
    CasoSoap{"NotXml", ServidorPrueba::Http("200 OK", "Fatal error: ws/index.php line 3"), XML::RespuestaNoValida},
    CasoSoap{"DoctypeWithEntities", ServidorPrueba::Http("200 OK",
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"http://127.0.0.1:1/otra\"><!ENTITY y \"yy\">]>"
        + respuestaSoap("getTercero", "&x;&y;").mid(38)), XML::RespuestaNoValida},
    CasoSoap{"PlainDoctype", ServidorPrueba::Http("200 OK", "<!DOCTYPE r>" + respuestaSoap("getTercero", "1").mid(38)),
             XML::RespuestaNoValida},
    CasoSoap{"OtherEnvelopePrefix", ServidorPrueba::Http("200 OK", respuestaSoap("getTercero", "1", "soap")),
             QStringLiteral("El servicio web no respondió como se esperaba: La respuesta no trae el elemento "
                            "/SOAP-ENV:Envelope/SOAP-ENV:Body/ns1:getTerceroResponse/return. Inténtelo de nuevo en un momento; si "
                            "sigue igual, avise al encargado del servicio.")},
    CasoSoap{"OtherMethodPrefix", ServidorPrueba::Http("200 OK", respuestaSoap("getTercero", "1", "SOAP-ENV", "tns")),
             QStringLiteral("El servicio web no respondió como se esperaba: ")},
    CasoSoap{"OtherMethod", ServidorPrueba::Http("200 OK", respuestaSoap("getSaldo", "1")), QStringLiteral("El servicio web no respondió como se esperaba: ")}),
    [](const ::testing::TestParamInfo<CasoSoap>& i) { return std::string(i.param.nombre); });

TEST_F(ServicioSoap, ARefusedConnectionIsReportedWithItsNumber)
{
    QString url;
    {
        // The server is destroyed at the end of this block, so its port is closed and the call
        // below is refused.
        ServidorPrueba cerrado;
        url = WebService::DireccionServicio(cerrado.Url());
    }
    EXPECT_EQ(WebService::InvokeWebService(kTercero, QStringLiteral("urn:cxpg#getTercero"), url, QStringLiteral("getTercero")), QString());
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El servicio web no respondió como se esperaba: El servidor rechazó la conexión. "
                                               "Inténtelo de nuevo en un momento; si sigue igual, avise al encargado del servicio."));

    persona.mostrados.clear();
    // A URL with no scheme or host fails before any connection, with its own message.
    EXPECT_EQ(WebService::InvokeWebService(kTercero, QStringLiteral("urn:cxpg#getTercero"), QStringLiteral("ws/index.php"),
                                           QStringLiteral("getTercero")), QString());
    ASSERT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("La dirección del servicio no es válida"))) << persona.Ultimo().toStdString();
}

TEST_F(ServicioSoap, NoSecondCallStartsWhileOneWaits)
{
    // Counts the requests the server answered.
    int pedidas = 0;
    ServidorPrueba servidor;
    servidor.setRespuesta([&](const QByteArray&) {
        ++pedidas;
        return ServidorPrueba::Http("200 OK", respuestaSoap("getSaldo", "-15000"));
    });
    const QString url = WebService::DireccionServicio(servidor.Url());
    QString dentro = QStringLiteral("<sin llamar>");
    // A timer that fires while the first call waits tries a second one.
    WebService::RegistrarAvisoEspera([&](bool esperando) {
        if (esperando)
            QTimer::singleShot(0, [&] {
                dentro = WebService::InvokeWebService(kTercero, QStringLiteral("urn:cxpg#getSaldo"), url, QStringLiteral("getSaldo"));
            });
    });
    // The outer call still gets its own answer, -15000.
    EXPECT_EQ(WebService::InvokeWebService(kTercero, QStringLiteral("urn:cxpg#getSaldo"), url, QStringLiteral("getSaldo")),
              QStringLiteral("-15000"));
    // dentro starts as "<sin llamar>", so an empty text shows the nested call did run and was
    // turned away; pedidas shows it sent nothing.
    EXPECT_EQ(dentro, QString());
    EXPECT_EQ(pedidas, 1);
}

} // namespace
