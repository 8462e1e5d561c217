/*
 * Tests the ledger's dealings with a central account service and its inbox of remote movements.
 * The service tests point the global UrlServicioWeb at a local ServidorPrueba, script the SOAP
 * answer each request gets, and check the request bytes as well as the results and errors.
 * TearDown restores the URL, the branch name and the timeout, because they are process-wide. The
 * inbox tests fill COMUNICACIONES rows of Tabla 101 and run aplicarMovimientoRemoto or
 * aplicarMovimiento. They then check the CXPG entries booked, the rejection reasons kept in
 * CORRECCIONES, the outbox rows and what is left in the inbox.
 */
#include "AjustesPrueba.h"
#include "../remote/ServidorPrueba.h"
#include "FixtureTerceros.h"
#include "parties/CuentasCentrales.h"
#include "remote/WebService.h"
#include "shell/Acceso.h"

namespace {

// The central account service's answer for a method.
QByteArray respuestaCxPg(const QByteArray& metodo, const QByteArray& valor)
{
    // valor goes between the return tags unescaped, so callers pass text that is already
    // XML-escaped.
    return ServidorPrueba::Http("200 OK", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="
                                          "\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\"urn:WsControllerwsdl\"><SOAP-ENV:Body><ns1:"
                                          + metodo + "Response><return>" + valor + "</return></ns1:" + metodo
                                          + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

class CuentasRemotasServicio : public ::testing::Test {
protected:
    void TearDown() override
    {
        // UrlServicioWeb and the branch setting are globals, and leaving them set would send later
        // tests to a dead server.
        UrlServicioWeb.clear();
        FijarAjuste([&](Ajustes& a) { a.sucursal.NombreSucursal.clear(); });
        // Restores the wait that the timeout test lowers to 300.
        WebService::setTiempoEspera(10000);
    }
    // The service answers each request with what the function makes of it.
    void servir(std::function<QByteArray(const QByteArray&)> r, bool barraFinal = false)
    {
        // The function receives each raw request and returns the raw HTTP bytes to send back.
        servidor.setRespuesta(std::move(r));
        // barraFinal lets a test try the base path both with and without a trailing slash.
        UrlServicioWeb = servidor.Url(barraFinal ? QStringLiteral("/colegio/") : QStringLiteral("/colegio"));
    }
    ServidorPrueba servidor;
    PersonaGuionada persona;
    DAO_CxPg cxpg;
};

TEST_F(CuentasRemotasServicio, AHoldersDataAndBalance)
{
    const struct {
        const char* respuesta;
        const char* nombre;
        double cupo;
    } casos[] = {{"{\"nombre\": \"Ana\", \"documento\": \"9\", \"saldo\": -15000}", "Ana", 15000},
                 {"{\"nombre\": \"Luis\", \"documento\": \"9\", \"saldo\": 2000}", "Luis", -2000},
                 {"{\"documento\": \"9\"}", "", 0}};
    bool barra = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        const QByteArray valor = QString::fromLatin1(c.respuesta).toHtmlEscaped().toUtf8();   // text inside <return>
        // barra = !barra alternates the trailing slash across the cases: with, without, with.
        servir([&](const QByteArray&) { return respuestaCxPg("getTercero", valor); }, barra = !barra);
        const RegistroTercero t = cxpg.getTerceroRemoto(QStringLiteral("9"));
        EXPECT_EQ(t.Nombre, QString::fromLatin1(c.nombre));
        EXPECT_EQ(t.Cupo, Dinero::DeValor(c.cupo));
        // A remote holder never carries a local party id.
        EXPECT_EQ(t.idTercero, 0);
        // One "/" before the service's path, whether the base ends with one or not.
        EXPECT_TRUE(servidor.Peticiones().last().startsWith("POST /colegio/ws/index.php ")) << servidor.Peticiones().last().left(60).toStdString();
    }
    // The first request must name the getTercero action in its header and send the document in its
    // body.
    const QByteArray p = servidor.Peticiones().first();
    EXPECT_TRUE(p.contains("SOAPAction: urn:cxpg#getTercero\r\n"));
    EXPECT_TRUE(p.contains("<cxpg.getTercero xmlns=\"urn:WsControllerwsdl\"><documento>9</documento></cxpg.getTercero>"));
    // A successful lookup shows nothing to the user.
    EXPECT_TRUE(persona.mostrados.isEmpty());

    // The balance alone, as a number.
    const struct {
        QByteArray respuesta;
        double saldo;
    } saldos[] = {{respuestaCxPg("getSaldo", "-15000"), -15000}, {respuestaCxPg("getSaldo", "abc"), 0}, {respuestaCxPg("getSaldo", ""), 0},
                  {ServidorPrueba::Http("500 Internal Server Error", "<fault/>"), 0}};
    for (const auto& s : saldos) {
        servir([&](const QByteArray&) { return s.respuesta; });
        EXPECT_DOUBLE_EQ(cxpg.getSaldoRemoto(QStringLiteral("9")).Valor(), s.saldo);
    }
}

TEST_F(CuentasRemotasServicio, AChargeIsAConsumptionOfThisBranch)
{
    // The branch name is appended to the charge's concept, giving "Consumo Norte".
    FijarAjuste([&](Ajustes& a) { a.sucursal.NombreSucursal = QStringLiteral("Norte"); });
    const struct {
        const char* respuesta;
        bool cargado;
    } casos[] = {{"true", true}, {"1", true}, {"false", false}, {"0", false}, {"quizas", false}};
    // Only "true" and "1" count as a charge taken; any other answer means no charge.
    for (const auto& c : casos) {
        servir([&](const QByteArray&) { return respuestaCxPg("setConsumo", c.respuesta); });
        // The document holds XML special characters, and 200050 centavos must be sent as 2000.5.
        EXPECT_EQ(cxpg.setDebitoRemoto(QStringLiteral("A<1>&"), Dinero::DeCentavos(200050)), c.cargado) << c.respuesta;
    }
    const QByteArray p = servidor.Peticiones().first();
    EXPECT_TRUE(p.contains("SOAPAction: urn:cxpg#setConsumo\r\n"));
    // The document is escaped, the amount uses a dot with its trailing zero dropped, and the
    // concept carries the branch.
    EXPECT_TRUE(p.contains("<documento>A&lt;1&gt;&amp;</documento><valor>2000.5</valor><concepto>Consumo Norte</concepto>"))
        << p.toStdString();
}

TEST_F(CuentasRemotasServicio, ADeadOrSlowServiceIsTold)
{
    // The lookup raises one text for its caller to show; the service shows nothing of its own.
    const auto fallo = [this] {
        // Returns the error text if the lookup throws ErrorCuentaCentral, and an empty string
        // otherwise.
        try {
            cxpg.getTerceroRemoto(QStringLiteral("9"));
        } catch (const ErrorCuentaCentral& e) {
            return e.Texto();
        }
        return QString();
    };
    // Nothing listens there.
    UrlServicioWeb = QStringLiteral("http://127.0.0.1:1/colegio");
    EXPECT_TRUE(fallo().startsWith(QStringLiteral("Error en la conexion con el servidor local: "))) << fallo().toStdString();
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.mostrados.join(u'|').toStdString();
    // A failed charge returns false instead of throwing.
    EXPECT_FALSE(cxpg.setDebitoRemoto(QStringLiteral("9"), Dinero::DePesos(100)));

    // It takes the request and never answers.
    persona.mostrados.clear();
    // Short wait, so that the silent server times out quickly.
    WebService::setTiempoEspera(300);
    // An empty answer means the test server sends nothing back at all.
    servir([](const QByteArray&) { return QByteArray(); });
    // The text carries WebService::SinRespuesta and tells the user that no balance was taken.
    EXPECT_EQ(fallo(), QStringLiteral("Error en la conexion con el servidor local: %1. No se tomó ningún saldo; inténtelo de nuevo.")
                          .arg(WebService::SinRespuesta));
    EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.mostrados.join(u'|').toStdString();
}

// ---- the inbox of remote movements ----------------------------------------------------------

class MovimientosRemotos : public PruebaTerceros {
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        // The student's document 1001 is what the inbox rows below refer to.
        alumno = tercero(QStringLiteral("Alumno Uno"), QStringLiteral("1001"));
        // Starts from an empty inbox so the counts below see only this test's rows.
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    }
    qlonglong movimiento(const QVariant& documento, const QVariant& valor, const QString& concepto = QStringLiteral("Almuerzo"))
    {
        // Adds an inbox row of Tabla 101 with the document in Campo1, the amount in Campo2 and the
        // concept in Campo3.
        return Conn().Insert(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Campo1, Campo2, Campo3) "
                                            "VALUES (2, 101, '000000000000000', 'CLAVE1', ?, ?, ?)"),
                             {documento.isValid() ? documento : QVariant(QMetaType::fromType<QString>()),
                              valor.isValid() ? valor : QVariant(QMetaType::fromType<QString>()), concepto});
    }
    int alumno = 0;
};

TEST_P(MovimientosRemotos, ChargesAndTopUpsAreBookedOnceAndTheRestLogged)
{
    // A positive amount is a charge; the apostrophe checks that the concept is stored verbatim.
    movimiento(QStringLiteral("1001"), QStringLiteral("2500"), QStringLiteral("Almuerzo D'Oro"));
    // A negative amount is a top-up, booked as NC with the concept "Abono de servidor".
    movimiento(QStringLiteral("1001"), QStringLiteral("-2500"));
    // Zero is not an amount that can be booked.
    movimiento(QStringLiteral("1001"), QStringLiteral("0"));
    // Text that is not a number is not booked.
    movimiento(QStringLiteral("1001"), QStringLiteral("abc"));
    movimiento(QStringLiteral("9999"), QStringLiteral("700"));      // nobody: never account 0
    // No document at all, so no party can be found.
    movimiento(QVariant(), QStringLiteral("700"));
    // A document with no amount is not booked.
    movimiento(QStringLiteral("1001"), QVariant());
    Conn().comando(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino) VALUES (2, 23, 'X', 'Y')"));   // a tablet's

    // One call works through the whole inbox.
    cxpg.aplicarMovimientoRemoto();

    // Only the two valid rows became entries, in inbox order.
    Recordset e = entradas();
    ASSERT_EQ(e.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(e.Doble(QStringLiteral("Valor")), 2500);
    EXPECT_EQ(e.Texto(QStringLiteral("Concepto")), QStringLiteral("Almuerzo D'Oro"));
    EXPECT_EQ(e.Texto(QStringLiteral("Supervisor")), QStringLiteral("REGISTRO REMOTO"));
    EXPECT_EQ(e.Texto(QStringLiteral("IdProducto")), QStringLiteral("ND"));
    // The booked row's IdFactura reads "1".
    EXPECT_EQ(e.Texto(QStringLiteral("IdFactura")), QStringLiteral("1"));
    EXPECT_EQ(e.Entero(QStringLiteral("IdEmpleado")), alumno);
    e.MoveNext();
    EXPECT_DOUBLE_EQ(e.Doble(QStringLiteral("Valor")), -2500);
    EXPECT_EQ(e.Texto(QStringLiteral("Concepto")), QStringLiteral("Abono de servidor"));
    EXPECT_EQ(e.Texto(QStringLiteral("IdProducto")), QStringLiteral("NC"));
    // An unknown document is never booked to the placeholder account 0.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 0")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 0);   // ND and NC move no cash

    // The inbox keeps only what is not this ledger's; the outbox got the two entries.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 101")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23")), 1);
    // Each booked entry queued exactly one Tabla 11 row in the outbox.
    EXPECT_EQ(encolados(11), 2);
    QStringList motivos;
    // Rejections are read in key order, so the reasons follow the order in which the rows were
    // turned down.
    for (Recordset c = Conn().Query(QStringLiteral("SELECT Estado FROM CORRECCIONES WHERE Concepto = 'Movimiento Remoto Rechazado' ORDER BY idComanda"));
         !c.Eof(); c.MoveNext())
        motivos << c.Texto(QStringLiteral("Estado"));
    EXPECT_EQ(motivos, (QStringList{"Valor no valido", "Documento desconocido", "Sin documento", "Valor no valido"}));
}

TEST_P(MovimientosRemotos, NothingHappensInsideAnOpenTransaction)
{
    movimiento(QStringLiteral("1001"), QStringLiteral("2500"));
    // With the caller's transaction already open, the poll leaves the inbox untouched.
    Conn().BeginTrans();
    cxpg.aplicarMovimientoRemoto();
    // Rolling back proves nothing was written inside the caller's transaction.
    Conn().RollbackTrans();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 101")), 1);
    cxpg.aplicarMovimientoRemoto();   // the next poll books it
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 1);
}

TEST_P(MovimientosRemotos, TwoTerminalsOnOneInboxBookEachRowOnce)
{
    const qlonglong id = movimiento(QStringLiteral("1001"), QStringLiteral("3500"));
    // A second connection stands for another terminal sharing the same database.
    auto otra = bd->OtraConexion();
    // Both terminals read the row before either books it.
    Recordset aqui = Conn().Query(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Tabla = 101"));
    Recordset alla = otra->Query(QStringLiteral("SELECT * FROM COMUNICACIONES WHERE Tabla = 101"));
    ASSERT_EQ(aqui.RecordCount(), 1);
    ASSERT_EQ(alla.RecordCount(), 1);

    clsConnAdmin* propia = ConnAdmin;
    // The DAO works through the global ConnAdmin, so swapping it makes a fresh DAO_CxPg act as the
    // other terminal.
    ConnAdmin = otra.get();
    // The arguments are the inbox row's key, its document and amount texts, and a concept.
    EXPECT_TRUE(DAO_CxPg().aplicarMovimiento(id, alla.Texto(QStringLiteral("Campo1")), alla.Texto(QStringLiteral("Campo2")), QString()));
    // Restored before this terminal's own attempt, so that attempt runs on the first connection.
    ConnAdmin = propia;
    // The row is already booked by the other terminal, so this attempt reports false and books
    // nothing.
    EXPECT_FALSE(cxpg.aplicarMovimiento(id, aqui.Texto(QStringLiteral("Campo1")), aqui.Texto(QStringLiteral("Campo2")), QString()));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 1);
    // Worked: the 3500 is counted once, not 7000.
    EXPECT_DOUBLE_EQ(cxpg.getSaldoTercero(alumno).Valor(), 3500);
}

INSTANCIAR_MOTORES(MovimientosRemotos);

} // namespace
