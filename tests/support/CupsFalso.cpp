/*
 * Answers IPP requests from the CUPS client library on a loopback port. The constructor binds a
 * free port, points CUPS_SERVER at it and starts an accept thread; every connection gets a thread
 * of its own that reads requests and answers them from the shared Estado. Tests fill that state
 * with Cola, ColaCruda, Predeterminada and LpFalla and read it back with Trabajos and Preguntas,
 * all under the one mutex the serving threads also take. The destructor stops and joins the
 * threads, then puts CUPS_SERVER back as it was.
 */
#include "CupsFalso.h"
#include "printing/ColasCups.h"
#include "printing/Impresora.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QUrl>

// Held through a shared_ptr by the object and by every thread it starts, so threads still running
// keep it alive.
struct CupsFalso::Estado {
    mutable QMutex cerrojo;
    QStringList colas;
    QHash<QString, QHash<QString, QString>> opciones;
    QString predeterminada;
    // When set, every print job is refused as if its queue did not exist.
    bool falla = false;
    // Counts printer-list requests only.
    int preguntas = 0;
    // Job bodies in arrival order; a job's id is its position counting from 1.
    QList<QPair<QString, QByteArray>> trabajos;
    // Atomic because the accept loop reads it without taking the mutex.
    std::atomic<bool> fin{false};
    // Sockets of accepted connections, kept so they can be shut down to unblock threads waiting in
    // a read.
    std::vector<int> conexiones;
    std::vector<std::thread> hilos;
};

namespace {

// lpoptions' words: name=value pairs split at blanks, values possibly quoted or escaped.
QHash<QString, QString> palabras(const QString& texto)
{
    // Example: "a=1 b='x y' c" gives a→"1", b→"x y", c→"". A repeated name keeps its last value.
    QHash<QString, QString> r;
    QString palabra;
    bool hay = false;
    QChar comilla;
    // Splits a word at its first '='; a word without one maps to an empty value.
    auto cerrar = [&] {
        if (hay) {
            const int igual = int(palabra.indexOf(u'='));
            r.insert(igual < 0 ? palabra : palabra.left(igual), igual < 0 ? QString() : palabra.mid(igual + 1));
        }
        palabra.clear();
        hay = false;
    };
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // Inside quotes only the same quote mark ends them; the other kind is kept as a character,
        // and a backslash still takes the next character literally.
        if (!comilla.isNull()) {
            if (c == comilla)
                comilla = QChar();
            else if (c == u'\\' && i + 1 < texto.size())
                palabra += texto[++i];
            else
                palabra += c;
        } else if (c == u'\'' || c == u'"') {
            // An opened quote counts as a word even if nothing follows, so name='' still gives a
            // name.
            comilla = c;
            hay = true;
        } else if (c == u'\\' && i + 1 < texto.size()) {
            palabra += texto[++i];
            hay = true;
        } else if (c.isSpace()) {
            cerrar();
        } else {
            palabra += c;
            hay = true;
        }
    }
    cerrar();
    return r;
}

// Missing options fall back to an empty make and model, accepting jobs unless the option is
// exactly "false", state 3 and the reason "none".
void agregarCola(ipp_t* r, const QString& nombre, const QHash<QString, QString>& o)
{
    ippAddString(r, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, nombre.toUtf8().constData());
    ippAddString(r, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-make-and-model", nullptr,
                 o.value(QStringLiteral("printer-make-and-model")).toUtf8().constData());
    ippAddBoolean(r, IPP_TAG_PRINTER, "printer-is-accepting-jobs",
                  o.value(QStringLiteral("printer-is-accepting-jobs"), QStringLiteral("true")) != QLatin1String("false"));
    ippAddInteger(r, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", o.value(QStringLiteral("printer-state"), QStringLiteral("3")).toInt());
    const QStringList razones = o.value(QStringLiteral("printer-state-reasons"), QStringLiteral("none")).split(u',');
    // Pointers are taken only after every text exists, and both vectors live until the call below
    // has used them.
    std::vector<QByteArray> textos;
    std::vector<const char*> punteros;
    for (const QString& x : razones)
        textos.push_back(x.toUtf8());
    for (const QByteArray& t : textos)
        punteros.push_back(t.constData());
    ippAddStrings(r, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "printer-state-reasons", int(punteros.size()), nullptr, punteros.data());
}

// The queue is the last path segment of printer-uri, percent-decoded: .../printers/Caja%20Uno
// gives "Caja Uno"; with no printer-uri it is empty.
QString colaDe(ipp_t* pedido)
{
    ipp_attribute_t* a = ippFindAttribute(pedido, "printer-uri", IPP_TAG_URI);
    const QString uri = a ? QString::fromUtf8(ippGetString(a, 0, nullptr)) : QString();
    return QUrl::fromPercentEncoding(uri.section(u'/', -1).toUtf8());
}

ipp_t* responder(CupsFalso::Estado& e, ipp_t* pedido, http_t* http)
{
    ipp_t* r = ippNewResponse(pedido);
    // The lock is held for the whole reply, including reading a job's body from the socket.
    QMutexLocker l(&e.cerrojo);
    switch (ippGetOperation(pedido)) {
    case IPP_OP_CUPS_GET_PRINTERS:
        ++e.preguntas;
        // An empty list answers not found, the way a CUPS server with no printers does.
        if (e.colas.isEmpty())
            ippSetStatusCode(r, IPP_STATUS_ERROR_NOT_FOUND);
        for (const QString& c : e.colas) {
            // The separator starts a new group of attributes for each printer.
            ippAddSeparator(r);
            agregarCola(r, c, e.opciones.value(c));
        }
        break;
    case IPP_OP_CUPS_GET_DEFAULT:
        if (e.predeterminada.isEmpty())
            ippSetStatusCode(r, IPP_STATUS_ERROR_NOT_FOUND);
        else
            agregarCola(r, e.predeterminada, e.opciones.value(e.predeterminada));
        break;
    case IPP_OP_PRINT_JOB: {
        QByteArray datos;
        char buf[8192];
        ssize_t n;
        // The document follows the IPP attributes in the same request and is read to its end.
        while ((n = httpRead2(http, buf, sizeof buf)) > 0)
            datos.append(buf, int(n));
        const QString cola = colaDe(pedido);
        // The body was read before this check, so a refused job still leaves the connection ready
        // for the next request.
        if (e.falla || !e.colas.contains(cola)) {
            ippSetStatusCode(r, IPP_STATUS_ERROR_NOT_FOUND);
            ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, "The printer or class does not exist.");
        } else {
            e.trabajos << qMakePair(cola, datos);
            ippAddInteger(r, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", int(e.trabajos.size()));
        }
        break;
    }
    default:
        // Any other operation is answered as not supported.
        ippSetStatusCode(r, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
    }
    return r;
}

// One client connection, request after request until it closes.
void atender(CupsFalso::Estado& e, http_t* http)
{
    char recurso[1024];
    for (;;) {
        // Only POST requests are served; anything else, including a closed or failed socket, ends
        // the connection.
        const http_state_t s = httpReadRequest(http, recurso, sizeof recurso);
        if (s != HTTP_STATE_POST)
            break;
        http_status_t st;
        // Reads the request headers until the state settles.
        while ((st = httpUpdate(http)) == HTTP_STATUS_CONTINUE)
            ;
        if (st != HTTP_STATUS_OK)
            break;
        // A client that sent Expect: 100-continue waits for this before sending its body.
        if (httpGetExpect(http) == HTTP_STATUS_CONTINUE)
            httpWriteResponse(http, HTTP_STATUS_CONTINUE);
        ipp_t* pedido = ippNew();
        ipp_state_t is;
        // Reads the IPP header and attributes; the document, if any, stays in the socket for
        // responder.
        while ((is = ippRead(http, pedido)) != IPP_STATE_DATA && is != IPP_STATE_ERROR)
            ;
        if (is == IPP_STATE_ERROR) {
            ippDelete(pedido);
            break;
        }
        ipp_t* respuesta = responder(e, pedido, http);
        ippDelete(pedido);
        // whatever the operation left unread
        char resto[4096];
        // Drains whatever the operation left unread, so the next request starts at its own first
        // byte.
        while (httpRead2(http, resto, sizeof resto) > 0)
            ;
        httpClearFields(http);
        httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        // The reply is sent with a fixed length taken from the encoded IPP message.
        httpSetLength(http, ippLength(respuesta));
        if (httpWriteResponse(http, HTTP_STATUS_OK) < 0) {
            ippDelete(respuesta);
            break;
        }
        while ((is = ippWrite(http, respuesta)) != IPP_STATE_DATA && is != IPP_STATE_ERROR)
            ;
        httpFlushWrite(http);
        ippDelete(respuesta);
    }
    // Closes the socket and frees the connection.
    httpClose(http);
}

} // namespace

CupsFalso::CupsFalso() : m_estado(std::make_shared<Estado>())
{
    // Port 0 lets the system choose a free port; getsockname below reads back which.
    m_escucha = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    dir.sin_port = 0;
    socklen_t largo = sizeof dir;
    if (::bind(m_escucha, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || ::listen(m_escucha, 16) != 0
        || ::getsockname(m_escucha, reinterpret_cast<sockaddr*>(&dir), &largo) != 0)
        qFatal("CupsFalso: no se pudo abrir un puerto local");
    const QByteArray servidor = "127.0.0.1:" + QByteArray::number(ntohs(dir.sin_port));
    // The previous value, or its absence, is kept so the destructor can restore it.
    m_habiaServidor = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_servidorAnterior = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", servidor);
    cupsSetServer(nullptr);   // this thread reads CUPS_SERVER again

    std::shared_ptr<Estado> e = m_estado;
    const int escucha = m_escucha;
    m_aceptar = std::thread([e, escucha] {
        while (!e->fin) {
            // Waits at most 50 ms, so the loop notices fin soon after the destructor sets it.
            pollfd p{escucha, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            http_t* http = httpAcceptConnection(escucha, 1);
            if (!http)
                continue;
            QMutexLocker l(&e->cerrojo);
            // The socket is recorded before its thread starts, under the lock, so the destructor
            // can always shut it down.
            e->conexiones.push_back(httpGetFd(http));
            e->hilos.emplace_back([e, http] { atender(*e, http); });
        }
    });
    Impresoras::UsarSistema();
}

CupsFalso::~CupsFalso()
{
    // The accept thread is stopped first so no new serving thread can be added, then open sockets
    // are shut down so serving threads blocked in a read return and can be joined.
    m_estado->fin = true;
    m_aceptar.join();
    {
        QMutexLocker l(&m_estado->cerrojo);
        for (int fd : m_estado->conexiones)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& h : m_estado->hilos)
        h.join();
    ::close(m_escucha);
    if (m_habiaServidor)
        qputenv("CUPS_SERVER", m_servidorAnterior);
    else
        qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    Impresoras::UsarSistema();
}

void CupsFalso::Cola(const QString& nombre, const QString& opciones)
{
    {
        QMutexLocker l(&m_estado->cerrojo);
        // A queue is listed once; calling again only replaces its options.
        if (!m_estado->colas.contains(nombre))
            m_estado->colas << nombre;
        m_estado->opciones.insert(nombre, palabras(opciones));
    }
    Impresoras::Releer();
}

void CupsFalso::ColaCruda(const QString& nombre)
{
    // The name is quoted so one with blanks stays a single printer-info value.
    Cola(nombre, QStringLiteral("copies=1 device-uri=usb://Impresora/Recibos printer-info='%1' printer-is-accepting-jobs=true "
                                "printer-make-and-model='Local Raw Printer' printer-state=3 printer-state-reasons=none")
                     .arg(nombre));
}

void CupsFalso::Predeterminada(const QString& nombre)
{
    {
        QMutexLocker l(&m_estado->cerrojo);
        m_estado->predeterminada = nombre;
    }
    Impresoras::Releer();
}

// Applies to the next print jobs only; nothing is reread.
void CupsFalso::LpFalla(bool falla)
{
    QMutexLocker l(&m_estado->cerrojo);
    m_estado->falla = falla;
}

// Bodies of the jobs sent to that queue, in arrival order; empty if none.
QList<QByteArray> CupsFalso::Trabajos(const QString& cola) const
{
    QMutexLocker l(&m_estado->cerrojo);
    QList<QByteArray> r;
    for (const auto& t : m_estado->trabajos)
        if (t.first == cola)
            r << t.second;
    return r;
}

int CupsFalso::Preguntas() const
{
    QMutexLocker l(&m_estado->cerrojo);
    return m_estado->preguntas;
}

// Shuts down every open connection so clients must reconnect; the list is cleared so later calls
// and the destructor do not act on descriptors that may have been reused.
void CupsFalso::CerrarConexiones()
{
    QMutexLocker l(&m_estado->cerrojo);
    for (int fd : m_estado->conexiones)
        ::shutdown(fd, SHUT_RDWR);
    m_estado->conexiones.clear();
}
