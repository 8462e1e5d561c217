/*
 * Runs SOAP calls synchronously. invocar posts the envelope and runs a local event loop until the
 * reply finishes or the timer aborts it. It then maps the outcome to the return element's text or
 * to a message, which is shown or, in the second overload, written to the caller's string. The
 * timeout, the busy flag and the registered notice are shared across the file. Llamada sets and
 * clears the flag and the notice around each exchange.
 */
#include "remote/WebService.h"
#include "data/Interlocutor.h"
#include "remote/XML.h"

#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace web_service {

// Used both as the reply's transfer timeout and as the length of the single-shot timer;
// setTiempoEspera keeps it positive.
int tiempoEspera = 10000;
bool enCurso = false;

WebService::AvisoEspera& aviso()
{
    // A function-local static is built on first use, so registration does not depend on the order
    // of static initialisation.
    static WebService::AvisoEspera a;
    return a;
}

// The failures a cashier may meet, in words; anything else in the network layer's own.
QString descripcion(const QNetworkReply& r)
{
    // Only the listed errors get fixed Spanish sentences; a DNS failure, for example, gives "No se
    // encontró el servidor", while an SSL error falls back to Qt's errorString.
    switch (r.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("El servidor rechazó la conexión");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("El servidor cerró la conexión antes de responder");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("No se encontró el servidor");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return QStringLiteral("No hay conexión de red");
    case QNetworkReply::ProtocolUnknownError:
        return QStringLiteral("La dirección del servicio no es válida");
    default:
        return r.errorString();
    }
}

const QString QueHacer = QStringLiteral("Inténtelo de nuevo en un momento; si sigue igual, avise al encargado del servicio.");

// Shows what went wrong, or hands it to a caller that tells the person itself.
void mostrar(const QString& texto, QString* fallo)
{
    if (fallo)
        *fallo = texto;
    else
        MsgInformacion(texto);
}

// The cashier reads what happened and what to do; the procedure's own words go to the log.
void mostrarError(int numero, const QString& texto, QString* fallo = nullptr)
{
    qWarning("%s", qPrintable(QStringLiteral("Error %1 (%2) in procedure InvokeWebService of Módulo WebService").arg(numero).arg(texto)));
    mostrar(QStringLiteral("El servicio web no respondió como se esperaba: %1. %2").arg(texto, QueHacer), fallo);
}

// Ends the call's state however the call leaves.
struct Llamada {
    // Built only after the address checks pass, so the notice appears only for requests that are
    // actually sent.
    Llamada()
    {
        enCurso = true;
        if (aviso())
            aviso()(true);
    }
    // Runs on every exit from invocar after construction, including unwinding, so the flag and the
    // notice are reset however the call ends.
    ~Llamada()
    {
        enCurso = false;
        if (aviso())
            aviso()(false);
    }
};

QString invocar(const QString& peticion, const QString& accion, const QString& url, const QString& metodo, QString* fallo);

} // namespace web_service

QString WebService::DireccionServicio(const QString& base)
{
    return base + (base.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("ws/index.php");
}

QString WebService::EscaparXml(const QString& texto)
{
    // toHtmlEscaped covers &, <, > and double quotes; the single quote is replaced afterwards, so
    // "it's" becomes "it&apos;s".
    QString r = texto.toHtmlEscaped();
    return r.replace(u'\'', QLatin1String("&apos;"));
}

QString WebService::TextoNumero(double valor)
{
    // QString::number ignores the default locale, so 2000.5 is written as "2000.5" and 2000.0 as
    // "2000" on any machine.
    return QString::number(valor, 'g', QLocale::FloatingPointShortest);
}

QString WebService::SobreSoap(const QString& elementoMetodo, const Parametros& parametros)
{
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                               "<Envelope xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"> <Body><")
                + elementoMetodo + QStringLiteral(" xmlns=\"urn:WsControllerwsdl\">");
    for (const auto& [nombre, valor] : parametros)
        s += u'<' + nombre + u'>' + EscaparXml(valor) + QStringLiteral("</") + nombre + u'>';
    return s + QStringLiteral("</") + elementoMetodo + QStringLiteral("></Body></Envelope>");
}

int WebService::TiempoEspera() { return web_service::tiempoEspera; }
// Zero or a negative value restores the 10 000 ms default instead of turning the wait off.
void WebService::setTiempoEspera(int milisegundos) { web_service::tiempoEspera = milisegundos > 0 ? milisegundos : 10000; }
bool WebService::LlamadaEnCurso() { return web_service::enCurso; }
void WebService::RegistrarAvisoEspera(AvisoEspera aviso) { web_service::aviso() = std::move(aviso); }

QString WebService::InvokeWebService(const QString& peticion, const QString& accion, const QString& url, const QString& metodo)
{
    return web_service::invocar(peticion, accion, url, metodo, nullptr);
}

QString WebService::InvokeWebService(const QString& peticion, const QString& accion, const QString& url, const QString& metodo,
                                     QString& fallo)
{
    fallo.clear();
    return web_service::invocar(peticion, accion, url, metodo, &fallo);
}

QString web_service::invocar(const QString& peticion, const QString& accion, const QString& url, const QString& metodo, QString* fallo)
{
    // The refusal shows nothing, even in the overload that normally shows messages: it only logs
    // and, when given, fills fallo.
    if (enCurso) {
        // A timer that runs while the notice waits never starts a second exchange.
        qWarning("Llamada al servicio %s rechazada: otra espera respuesta", qPrintable(metodo));
        if (fallo)
            *fallo = QStringLiteral("Otra consulta al servidor espera respuesta");
        return {};
    }
    const QUrl direccion(url);
    // An address without a scheme, such as "servidor/ws/index.php", is rejected before the notice
    // is raised.
    if (!direccion.isValid() || direccion.scheme().isEmpty()) {
        mostrarError(QNetworkReply::ProtocolUnknownError, QStringLiteral("La dirección del servicio no es válida: ") + url, fallo);
        return {};
    }
    Llamada llamada;
    QNetworkAccessManager red;
    QNetworkRequest pedido(direccion);
    pedido.setRawHeader("Man", (QStringLiteral("POST ") + url + QStringLiteral(" HTTP/1.1")).toUtf8());
    pedido.setRawHeader("Content-Type", "text/xml; charset=utf-8");
    pedido.setRawHeader("SOAPAction", accion.toUtf8());
    // The timer below also sets agotado, so the timeout branch does not depend on which error code
    // the abort leaves.
    pedido.setTransferTimeout(tiempoEspera);

    QNetworkReply* respuesta = red.post(pedido, peticion.toUtf8());
    QEventLoop espera;
    QTimer reloj;
    reloj.setSingleShot(true);
    bool agotado = false;
    QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    QObject::connect(&reloj, &QTimer::timeout, &espera, [&] {
        agotado = true;
        respuesta->abort();
    });
    reloj.start(tiempoEspera);
    // Skips the loop when the reply has already finished; in that case finished would not arrive
    // again and exec would wait for the timer.
    if (!respuesta->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    reloj.stop();

    const QByteArray cuerpo = respuesta->isOpen() ? respuesta->readAll() : QByteArray();
    const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = respuesta->error();
    const QString texto = descripcion(*respuesta);
    respuesta->deleteLater();

    // Timeouts are checked before the status, so an aborted reply is reported as no answer
    // whatever status it carries.
    if (agotado || error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        mostrar(WebService::SinRespuesta, fallo);
        return {};
    }
    // The status attribute exists only when an HTTP response arrived; without one, the network
    // error is reported instead.
    if (estado.isValid()) {
        if (estado.toInt() != 200) {
            // An error page is no answer: said, so that nobody takes the empty result for "no customer".
            qWarning("%s", qPrintable(QStringLiteral("Estado HTTP %1 de %2: %3").arg(estado.toInt()).arg(url, QString::fromUtf8(cuerpo.left(500)))));
            mostrar(QStringLiteral("El servicio web respondió con un error (código %1) y no dio el dato pedido. %2")
                        .arg(estado.toInt()).arg(QueHacer), fallo);
            return {};
        }
        try {
            // With fallo, unreadable XML is reported into it; a missing return element throws in
            // both cases and is caught below.
            return fallo ? XML::LeerRespuestaSoap(cuerpo, metodo, *fallo) : XML::LeerRespuestaSoap(cuerpo, metodo);
        } catch (const ErrorRespuestaSoap& e) {
            mostrarError(91, e.Descripcion(), fallo);
            return {};
        }
    }
    // Reached when no HTTP status arrived, for example on a refused connection: the Qt error code
    // goes to the log and descripcion's text to the person.
    mostrarError(int(error), texto, fallo);
    return {};
}
