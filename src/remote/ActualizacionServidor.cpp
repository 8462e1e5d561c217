/*
 * Runs one asynchronous request over a QTcpSocket. EnviarPeticionServidor builds the HTTP text,
 * connects and starts a single-shot timer. From then on the socket's connected, readyRead,
 * disconnected and errorOccurred signals and the timer move the exchange along. Only the first of
 * alCerrar, alFallar or alAgotarse to run ends an exchange, because each checks and clears
 * m_enCurso first. Each of them finishes through terminar, which emits Terminado. Every step is
 * appended to m_consola and emitted as Escrito, and status texts go out through EstadoCambiado.
 */
#include "remote/ActualizacionServidor.h"
#include "data/DAO_Comunicaciones.h"
#include "remote/LeerJson.h"

#include <QStringDecoder>

namespace actualizacion_servidor {

// Gives a Spanish text for four socket errors. Any other error falls back to the given text, which
// alFallar takes from the socket's errorString and alAgotarse leaves empty.
QString descripcion(QAbstractSocket::SocketError e, const QString& propia)
{
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("El servidor rechazó la conexión");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("No se encontró el servidor");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("Tiempo de espera agotado");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("Error de red");
    default:
        return propia;
    }
}

// The answer's bytes as text: UTF-8 when they are, else the Windows Western code page.
QString texto(const QByteArray& bytes)
{
    // hasError covers the whole buffer, so a single byte sequence that is invalid as UTF-8 sends
    // the entire answer to the Windows-1252 reading instead.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString t = utf8(bytes);
    return utf8.hasError() ? clsHTTP::DeCp1252(bytes) : t;
}

} // namespace actualizacion_servidor

ActualizacionServidor::ActualizacionServidor(const QString& servidor, quint16 puerto, QObject* parent)
    : QObject(parent), m_servidor(servidor), m_puerto(puerto)
{
    // The Host header and the path are fixed; only the socket's target comes from m_servidor and
    // m_puerto. A remote server is therefore still addressed as "localhost" inside the request.
    m_http.setMetodo(QStringLiteral("POST"));
    m_http.setHost(QStringLiteral("localhost"));
    m_http.setURI(QStringLiteral("/winsock/"));
    m_reloj.setSingleShot(true);
    connect(&m_reloj, &QTimer::timeout, this, &ActualizacionServidor::alAgotarse);
    connect(&m_socket, &QTcpSocket::connected, this, &ActualizacionServidor::alConectar);
    // Bytes are only gathered here; the answer is read as a whole when the server closes.
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { m_buffer += m_socket.readAll(); });
    connect(&m_socket, &QTcpSocket::disconnected, this, &ActualizacionServidor::alCerrar);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &ActualizacionServidor::alFallar);
    // While connecting, each socket state change is shown as its enum number. Once connected,
    // alConectar sets the status text instead.
    connect(&m_socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
        if (m_enCurso && !m_conectado)
            ponerEstado(QString::number(int(s)));
    });
}

ActualizacionServidor::~ActualizacionServidor()
{
    // The socket closes in its own destructor, after the texts it reports into are gone: it must
    // not signal back into this object any more.
    m_socket.disconnect(this);
    m_reloj.stop();
}

void ActualizacionServidor::EscribirConsola(const QString& texto)
{
    m_consola += texto + QStringLiteral("\r\n");
    emit Escrito(texto + QStringLiteral("\r\n"));
}

void ActualizacionServidor::ponerEstado(const QString& estado)
{
    m_estado = estado;
    emit EstadoCambiado(estado);
}

QString ActualizacionServidor::Peticion()
{
    // Earlier parameters are cleared first, so calling this twice does not send them twice.
    m_http.limpiarParams();
    m_http.addParam(QStringLiteral("id"), QStringLiteral("getdatos"), QStringLiteral("POST"));
    m_http.addParam(QStringLiteral("idSyA"), DAO_Comunicaciones::CodigoEstacion(), QStringLiteral("POST"));
    return m_http.generarPeticion();
}

void ActualizacionServidor::EnviarPeticionServidor()
{
    // A second call while an exchange runs does nothing; the caller learns of the end through
    // Terminado.
    if (m_enCurso)
        return;
    m_enCurso = true;
    m_conectado = false;
    m_buffer.clear();
    EscribirConsola(QStringLiteral("Peticion HTTP: \r\n--"));
    m_peticion = Peticion();
    EscribirConsola(m_peticion + QStringLiteral("--"));
    EscribirConsola(QStringLiteral("Conectandose al servidor..."));
    // Drops any socket left over from an earlier exchange. The timer starts before connecting, so
    // a server that never accepts the connection still ends the exchange after m_espera
    // milliseconds.
    m_socket.abort();
    m_reloj.start(m_espera);
    m_socket.connectToHost(m_servidor, m_puerto);
}

void ActualizacionServidor::alConectar()
{
    m_conectado = true;
    ponerEstado(QStringLiteral("Conectado"));
    EscribirConsola(QStringLiteral("Conectado, enviando datos..."));
    // The request goes out as Windows-1252 bytes. The timer restarts, so the whole answer again
    // gets m_espera milliseconds.
    m_socket.write(clsHTTP::ACp1252(m_peticion));
    m_reloj.start(m_espera);
}

void ActualizacionServidor::alCerrar()
{
    // A disconnect outside an exchange is ignored, for instance one raised by abort after a
    // failure or timeout has already ended it.
    if (!m_enCurso)
        return;
    m_enCurso = false;
    m_reloj.stop();
    // Bytes that arrived just before the close may not have passed through readyRead yet.
    m_buffer += m_socket.readAll();
    // An empty buffer is never processed; it counts as a failure, and the console says the answer
    // is incomplete.
    const bool hecho = !m_buffer.isEmpty() && ProcesarRespuestaServidor(actualizacion_servidor::texto(m_buffer));
    if (m_buffer.isEmpty())
        EscribirConsola(QStringLiteral("Respuesta del servidor incompleta"));
    // Only an answer that did what was asked is a synchronisation.
    ponerEstado(hecho ? QStringLiteral("Sincronizacion satisfactoria") : QStringLiteral("Sincronizacion fallida"));
    m_buffer.clear();
    terminar();
}

void ActualizacionServidor::alFallar(QAbstractSocket::SocketError error)
{
    // The server closing after its answer is the normal end: the close handles it.
    if (!m_enCurso || error == QAbstractSocket::RemoteHostClosedError)
        return;
    // m_enCurso is cleared before abort, so a close signal that abort raises finds no exchange in
    // alCerrar. The status then shows the socket's state number after abort.
    m_enCurso = false;
    m_reloj.stop();
    EscribirConsola(QStringLiteral("Error de conexion (%1): ").arg(int(error))
                    + actualizacion_servidor::descripcion(error, m_socket.errorString()));
    m_socket.abort();
    ponerEstado(QString::number(int(m_socket.state())));
    terminar();
}

void ActualizacionServidor::alAgotarse()
{
    if (!m_enCurso)
        return;
    m_enCurso = false;
    // m_conectado separates a server that accepted the connection but did not answer in time from
    // one that was never reached. The second case is reported as a socket timeout with the
    // built-in text.
    if (m_conectado)
        EscribirConsola(QStringLiteral("El servidor no respondió a tiempo"));
    else
        EscribirConsola(QStringLiteral("Error de conexion (%1): ").arg(int(QAbstractSocket::SocketTimeoutError))
                        + actualizacion_servidor::descripcion(QAbstractSocket::SocketTimeoutError, {}));
    m_socket.abort();
    ponerEstado(QString::number(int(m_socket.state())));
    terminar();
}

void ActualizacionServidor::terminar()
{
    // The buffer is cleared here as well as in alCerrar, so a failed or timed-out exchange leaves
    // no partial bytes for the next one.
    m_buffer.clear();
    emit Terminado();
}

bool ActualizacionServidor::ProcesarRespuestaServidor(const QString& respuesta)
{
    // The raw answer goes to the console whether or not it parses, with its line breaks
    // normalised.
    const bool partida = m_http.convertirRespuesta(respuesta);
    EscribirConsola(QStringLiteral("Respuesta: "));
    EscribirConsola(QStringLiteral("--"));
    EscribirConsola(NormalizarSaltos(respuesta) + QStringLiteral("\r\n--"));
    if (!partida) {
        EscribirConsola(QStringLiteral("Respuesta del servidor incompleta"));
        return false;
    }
    // "dato" is read before the response code is checked. Any code other than 200 means nothing
    // was done, whatever the body holds.
    const QString dato = m_http.getBodyData(QStringLiteral("dato"));
    if (m_http.getResponseCode() != 200) {
        EscribirConsola(QStringLiteral("Ninguna accion realizada"));
        return false;
    }
    // Only the reader's messages decide the outcome: the JSON value itself is not kept here, and
    // any message makes it a failure. The trailing line break is cut because EscribirConsola adds
    // its own.
    LeerJson(dato);
    QString errores = ErroresJson();
    if (errores.isEmpty())
        return true;
    if (errores.endsWith(QStringLiteral("\r\n")))
        errores.chop(2);
    EscribirConsola(errores);
    return false;
}

// Each lone CR, lone LF and CR LF pair becomes one CR LF: "a\rb\nc\r\nd" gives "a\r\nb\r\nc\r\nd".
// The reserve allows for only a few added characters; more simply grow the string.
QString ActualizacionServidor::NormalizarSaltos(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 16);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\r') {
            r += QStringLiteral("\r\n");
            if (i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            r += QStringLiteral("\r\n");
        } else {
            r += c;
        }
    }
    return r;
}
