/*
 * Tests clsHTTP, which writes an HTTP/1.0 request as text from a method, host, URI and parameters
 * sorted by kind, and percent-encodes in Windows-1252. It also splits an answer into a status
 * line, headers and a body of name=value lines. An object carries state from call to call: headers
 * stored by one generarPeticion show up in the next, and each convertirRespuesta replaces what the
 * previous answer set.
 */
#include "Impresion.h"
#include "remote/clsHTTP.h"

#include <gtest/gtest.h>

namespace {

TEST(clsHTTP, WritesTheRequestByHand)
{
    clsHTTP h;
    // The method is stored in upper case.
    h.setMetodo(QStringLiteral("post"));
    EXPECT_EQ(h.metodo(), QStringLiteral("POST"));
    h.setHost(QStringLiteral("localhost"));
    h.setURI(QStringLiteral("/winsock/"));
    h.addParam(QStringLiteral("id"), QStringLiteral("getdatos"), QStringLiteral("POST"));
    h.addParam(QStringLiteral("idSyA"), QStringLiteral("K0001"), QStringLiteral("post"));
    // The kind is matched without regard to case; a parameter of kind "OTRO" is never written.
    h.addParam(QStringLiteral("x"), QStringLiteral("a&b é"), QStringLiteral("OTRO"));
    // Content-Length 23 is the length of "id=getdatos&idSyA=K0001" (11 + 1 + 11); the body ends
    // with its own "\r\n".
    const QString peticion = QStringLiteral("POST /winsock/ HTTP/1.0\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                            "Content-Length: 23\r\n\r\nid=getdatos&idSyA=K0001\r\n");
    EXPECT_EQ(h.generarPeticion(), peticion);
    // The stored headers keep what the first request added.
    EXPECT_EQ(h.generarPeticion().count(QStringLiteral("Host: localhost")), 2);
    // Clearing the parameters keeps the URI.
    h.limpiarParams();
    EXPECT_EQ(h.URI(), QStringLiteral("/winsock/"));

    // A form value goes as it is; a query value is encoded, and the caller's variable with it.
    h.addParam(QStringLiteral("x"), QStringLiteral("a&b"), QStringLiteral("POST"));
    QString valor = QStringLiteral("a b/c");
    h.setMetodo(QStringLiteral("get"));
    h.addParam(QStringLiteral("q"), valor, QStringLiteral("GET"));
    // The GET value is encoded in place, through the caller's reference.
    EXPECT_EQ(valor, QStringLiteral("a%20b%2Fc"));
    h.addParam(QStringLiteral("Accept"), QStringLiteral("*/*"), QStringLiteral("header"));
    // The "header" parameter is written before Host, and only one Host line appears now. A GET has
    // no body, yet still ends with an extra "\r\n".
    EXPECT_EQ(h.generarPeticion(), QStringLiteral("GET /winsock/?q=a%20b%2Fc HTTP/1.0\r\nAccept: */*\r\nHost: localhost\r\n\r\n\r\n"));

    clsHTTP vacio;
    vacio.setMetodo(QStringLiteral("GET"));
    vacio.setHost(QStringLiteral("h"));
    vacio.setURI(QStringLiteral("/"));
    // With no parameters, the request is just the request line, Host and the closing line breaks.
    EXPECT_EQ(vacio.generarPeticion(), QStringLiteral("GET / HTTP/1.0\r\nHost: h\r\n\r\n\r\n"));

    clsHTTP c;
    c.setComando(QStringLiteral("a/b"));
    EXPECT_EQ(c.comando(), QStringLiteral("a/b"));
    c.setMetodo(QStringLiteral("POST"));
    // The command goes as the form value r, with its slash encoded as %2F.
    EXPECT_TRUE(c.generarPeticion().endsWith(QStringLiteral("\r\n\r\nr=a%2Fb\r\n")));
}

TEST(clsHTTP, PercentEncodesInTheWesternCodePage)
{
    // Only ASCII letters and digits pass as they are; every other character becomes %XX of its
    // Windows-1252 byte, with no leading zero, so a tab is %9.
    struct {
        QString texto;
        QString codificado;
    } casos[] = {
        {QStringLiteral("Az09"), QStringLiteral("Az09")},
        {QStringLiteral(" "), QStringLiteral("%20")},
        {QStringLiteral("\t"), QStringLiteral("%9")},
        {QStringLiteral("é"), QStringLiteral("%E9")},
        {QStringLiteral("Ñandú"), QStringLiteral("%D1and%FA")},
        {QStringLiteral("€"), QStringLiteral("%80")},
        {QStringLiteral("“x”"), QStringLiteral("%93x%94")},
        {QStringLiteral("œŸ"), QStringLiteral("%9C%9F")},
        {QStringLiteral("-_.~"), QStringLiteral("%2D%5F%2E%7E")},
        {QStringLiteral("Ω"), QStringLiteral("%3F")},            // not in the code page
        {QStringLiteral("😀"), QStringLiteral("%3F")},           // one character, though two UTF-16 units
        {QString(QChar(0x81)), QStringLiteral("%81")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(clsHTTP::CodificarUrlHttp(c.texto), c.codificado) << c.texto.toStdString();
    // The conversions go both ways, and € maps to byte 0x80.
    EXPECT_EQ(clsHTTP::ACp1252(QStringLiteral("año €")), QByteArray("a\xF1o \x80"));
    EXPECT_EQ(clsHTTP::DeCp1252(QByteArray("a\xF1o \x80\x9F")), QStringLiteral("año €Ÿ"));
}

TEST(clsHTTP, CutsTheAnswerAndReadsItsValues)
{
    clsHTTP h;
    ASSERT_TRUE(h.convertirRespuesta(QStringLiteral("HTTP/1.0 200 OK\r\nX: 1\r\nServer: prueba\r\n\r\ndato=7\r\notro:{\"a\":1}")));
    EXPECT_EQ(h.LineaEstado(), QStringLiteral("HTTP/1.0 200 OK"));
    EXPECT_EQ(h.Cabeceras(), QStringLiteral("X: 1\r\nServer: prueba"));
    EXPECT_EQ(h.getResponseCode(), 200);
    // A body value may follow "=" or ":", as with "otro".
    EXPECT_EQ(h.getBodyData(QStringLiteral("dato")), QStringLiteral("7"));
    EXPECT_EQ(h.getBodyData(QStringLiteral("otro")), QStringLiteral("{\"a\":1}"));
    // Names in the body are matched with their exact case.
    EXPECT_EQ(h.getBodyData(QStringLiteral("Dato")), QString());
    EXPECT_EQ(h.getHeaderData(QStringLiteral("X")), QStringLiteral("1"));
    EXPECT_EQ(h.getHeaderData(QStringLiteral("Server")), QStringLiteral("prueba"));

    // An empty value ends at its own line break.
    ASSERT_TRUE(h.convertirRespuesta(QStringLiteral("HTTP/1.0 200 OK\r\n\r\ndato=\r\nmas=1")));
    EXPECT_EQ(h.Cabeceras(), QString());
    EXPECT_EQ(h.getBodyData(QStringLiteral("dato")), QString());
    EXPECT_EQ(h.getBodyData(QStringLiteral("mas")), QStringLiteral("1"));

    ASSERT_TRUE(h.convertirRespuesta(QStringLiteral("HTTP/1.0 404 Not Found\r\nX: 2\r\n\r\ndato=7")));
    // With a status other than 200, every body value reads "Error HTTP: " and the code, while the
    // headers are still read.
    EXPECT_EQ(h.getBodyData(QStringLiteral("dato")), QStringLiteral("Error HTTP: 404"));
    EXPECT_EQ(h.getHeaderData(QStringLiteral("X")), QStringLiteral("2"));

    // What cannot be read is said plainly, never a crash.
    for (const QString& malo : {QStringLiteral("HTTP/1.0 200 OK"), QStringLiteral("HTTP/1.0 200 OK\r\nX: 1\r\n"), QString()}) {
        EXPECT_FALSE(h.convertirRespuesta(malo)) << malo.toStdString();
        EXPECT_EQ(h.getResponseCode(), 0);
    }
    // A status line without a reason phrase is accepted but gives code 0.
    ASSERT_TRUE(h.convertirRespuesta(QStringLiteral("HTTP/1.0 200\r\n\r\ndato=1")));
    EXPECT_EQ(h.getResponseCode(), 0);
    // A code that is not a number also reads as 0, so the body values report "Error HTTP: 0".
    ASSERT_TRUE(h.convertirRespuesta(QStringLiteral("HTTP/1.0 abc OK\r\n\r\ndato=1")));
    EXPECT_EQ(h.getBodyData(QStringLiteral("dato")), QStringLiteral("Error HTTP: 0"));
}

} // namespace
