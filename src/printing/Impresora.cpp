#include "printing/Impresora.h"
#include "printing/ColasCups.h"
#include "data/ImpresorasSistema.h"
#include "data/RutaPrograma.h"
#include "printing/FuenteDispositivo.h"
#include "printing/ImpresoraCruda.h"
#include "printing/ImpresoraMemoria.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>
#include <cups/cups.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace impresora {
constexpr double twipsMm = Impresora::TwipsPorPulgada / 25.4;
// Receipt paper of 80 mm prints 72 mm; anything up to 90 mm wide is a roll.
constexpr double AnchoRollo = 72 * twipsMm;
constexpr double AnchoMaximoRollo = 90 * twipsMm;
// Sheets print within half an inch of each edge.
constexpr double Margen = Impresora::TwipsPorPulgada / 2;
// One line of a device font, as the receipt printers space them.
constexpr double AltoLineaDispositivo = Impresora::TwipsPorPulgada / 6;
}

Impresora::Impresora(const QString& nombre) : m_nombre(nombre) {}

Impresora::~Impresora() = default;

double Impresora::ScaleWidth() const
{
    switch (m_papel) {
    case Papel::Carta:
        return 8.5 * TwipsPorPulgada - 2 * impresora::Margen;
    case Papel::MediaCarta:
        return 5.5 * TwipsPorPulgada - 2 * impresora::Margen;
    default:
        return impresora::AnchoRollo;
    }
}

double Impresora::ScaleHeight() const
{
    switch (m_papel) {
    case Papel::Carta:
        return 11 * TwipsPorPulgada - 2 * impresora::Margen;
    case Papel::MediaCarta:
        return 8.5 * TwipsPorPulgada - 2 * impresora::Margen;
    default:
        return 0;
    }
}

bool Impresora::EsRollo() const
{
    return ScaleWidth() <= impresora::AnchoMaximoRollo;
}

int Impresora::CaracteresPorPulgada(const QString& fuente)
{
    // Asked for every text a document places, of the same few faces: each is worked out once.
    thread_local QHash<QString, int> vistas;
    if (const auto it = vistas.constFind(fuente); it != vistas.constEnd())
        return *it;
    static const QRegularExpression cpi(QStringLiteral(R"((\d+)\s*cpi\b)"), QRegularExpression::CaseInsensitiveOption);
    const auto m = cpi.match(fuente);
    int r = 0;
    if (m.hasMatch())
        r = m.captured(1).toInt();
    // The receipt printers' own fonts A (12 dots of 203 to the inch) and B (9 dots).
    else if (fuente.startsWith(QLatin1String("FontA"), Qt::CaseInsensitive))
        r = 17;
    else if (fuente.startsWith(QLatin1String("FontB"), Qt::CaseInsensitive))
        r = 22;
    if (vistas.size() >= 64)
        vistas.clear();
    vistas.insert(fuente, r);
    return r;
}

bool Impresora::EsFuenteControl(const QString& fuente)
{
    return fuente.compare(QLatin1String("control"), Qt::CaseInsensitive) == 0
           || fuente.compare(QLatin1String("FontControl"), Qt::CaseInsensitive) == 0;
}

QByteArray Impresora::PulsoCajon()
{
    // ESC p m t1 t2: pulse on pin 2, 50 ms on, 500 ms off.
    return QByteArray("\x1B\x70\x00\x19\xFA", 5);
}

const Impresora::Letra& Impresora::letra() const
{
    if (m_letra.tamano != m_tamano || m_letra.fuente != m_fuente) {
        m_letra.fuente = m_fuente;
        m_letra.tamano = m_tamano;
        m_letra.dispositivo = MapearFuenteDispositivo(m_fuente, m_tamano);
        m_letra.cpi = CaracteresPorPulgada(m_fuente);
        m_letra.control = EsFuenteControl(m_fuente);
    }
    return m_letra;
}

double Impresora::AnchoCaracter() const
{
    const Letra& l = letra();
    const FuenteDispositivo& f = l.dispositivo;
    if (!f.EsDispositivo())
        return TextWidth(QStringLiteral("0"));
    // On a roll the face is scaled so that the printer's columns fill it; on a sheet it keeps
    // its characters per inch.
    if (EsRollo())
        return f.ancho * ScaleWidth() / RejillaDeRollo(f.letra).columnas;
    return f.ancho * TwipsPorPulgada / (l.cpi > 0 ? l.cpi : f.letra == 'A' ? 14 : 17);
}

double Impresora::TextWidth(const QString& texto) const
{
    if (Dispositivo().EsDispositivo())
        return AnchoCaracter() * texto.size();
    // Without the glyphs at hand (the UI back ends measure them), a fixed-pitch estimate.
    return m_tamano * 20 * 0.6 * texto.size();
}

double Impresora::TextHeight(const QString&) const
{
    const FuenteDispositivo& f = Dispositivo();
    if (f.EsDispositivo())
        return f.alto * impresora::AltoLineaDispositivo;
    return m_tamano * 20 * 1.2;
}

int Impresora::Columna() const
{
    return int(std::floor(m_x / AnchoCaracter() + 1e-6)) + 1;
}

void Impresora::abrir()
{
    if (!m_abierto) {
        if (!m_impedimento.isEmpty())
            throw ErrorImpresora(m_impedimento);
        m_pagina = 1;
        iniciarDocumento();   // may raise: the document then stays unopened
        m_abierto = true;
    }
}

void Impresora::escribir(const QString& texto)
{
    if (letra().control) {
        if (!texto.isEmpty() && tomaCrudo())
            abrirCajon();
        return;
    }
    abrir();
    if (texto.isEmpty())
        return;
    // On a roll a device font goes on at the start of the next line when it reaches the edge,
    // as the receipt printers do: nothing falls off the paper.
    QString resto = texto;
    if (EsRollo() && Dispositivo().EsDispositivo()) {
        const double ancho = AnchoCaracter();
        for (;;) {
            int caben = int(std::floor((ScaleWidth() - m_x) / ancho + 1e-6));
            if (caben >= resto.size())
                break;
            if (caben <= 0 && m_x > 0) {
                saltoLinea();
                continue;
            }
            caben = std::max(caben, 1);
            if (resto[caben - 1].isHighSurrogate())
                caben = caben > 1 ? caben - 1 : 2;
            colocar(resto.left(caben));
            saltoLinea();
            resto = resto.mid(caben);
            if (resto.isEmpty())
                return;
        }
    }
    colocar(resto);
}

void Impresora::colocar(const QString& texto)
{
    if (ScaleHeight() > 0 && m_y + TextHeight(texto) > ScaleHeight() && m_y > 0)
        NewPage();
    TextoImpreso t;
    t.texto = texto;
    t.fuente = m_fuente;
    t.tamano = m_tamano;
    t.negrita = m_negrita;
    t.cursiva = m_cursiva;
    t.subrayado = m_subrayado;
    t.x = m_x;
    t.y = m_y;
    t.pagina = m_pagina;
    t.anchoCaracter = AnchoCaracter();
    t.dispositivo = Dispositivo();
    dibujar(t);

    const int col = int(std::lround(m_x / t.anchoCaracter));
    if (m_linea.size() < col)
        m_linea += QString(col - m_linea.size(), u' ');
    m_linea = m_linea.left(col) + texto + m_linea.mid(col + texto.size());
    m_x += TextWidth(texto);
}

void Impresora::saltoLinea()
{
    if (m_abierto)
        lineaTerminada(m_linea);
    m_linea.clear();
    m_x = 0;
    m_y += TextHeight();
}

void Impresora::Print(const QString& texto)
{
    escribir(texto);
    if (!letra().control)
        saltoLinea();
}

void Impresora::PrintSeguido(const QString& texto)
{
    escribir(texto);
}

void Impresora::Tab(int columna)
{
    if (columna < 1)
        columna = 1;
    const double destino = (columna - 1) * AnchoCaracter();
    if (m_x > destino + 1e-6)
        saltoLinea();
    m_x = destino;
}

void Impresora::Line(double x1, double y1, double x2, double y2, double grosor)
{
    abrir();
    dibujarTrazo(TrazoImpreso{x1, y1, x2, y2, grosor, m_pagina});
}

void Impresora::PaintPicture(const QString& ruta, double x, double y, double ancho, double alto)
{
    abrir();
    dibujarImagen(ImagenImpresa{ruta, x, y, ancho, alto, m_pagina});
}

void Impresora::NewPage()
{
    abrir();
    if (!m_linea.isEmpty())
        lineaTerminada(m_linea);
    m_linea.clear();
    pasarPagina();
    ++m_pagina;
    m_x = 0;
    m_y = 0;
}

void Impresora::EndDoc()
{
    EndDocAparte().Esperar();
}

Impresoras::EnvioEnCurso Impresora::EndDocAparte()
{
    if (!m_abierto)
        return {};
    if (!m_linea.isEmpty())
        lineaTerminada(m_linea);
    m_linea.clear();
    m_abierto = false;
    m_x = 0;
    m_y = 0;
    return terminarDocumentoAparte();
}

Impresoras::EnvioEnCurso Impresora::terminarDocumentoAparte()
{
    terminarDocumento();
    return {};
}

void Impresora::KillDoc()
{
    if (!m_abierto)
        return;
    m_linea.clear();
    m_abierto = false;
    m_x = 0;
    m_y = 0;
    cancelarDocumento();
}

void Impresora::terminarAlDestruir()
{
    try {
        EndDoc();
    } catch (const ErrorImpresora&) {
        // a destructor cannot report it; the document is lost with the printer
    }
}

void Impresora::abrirCajon()
{
    Impresoras::EnviarCrudo(m_nombre, PulsoCajon());
}

// ---------------------------------------------------------------- the installed printers

namespace {

struct Estado {
    Impresoras::Fabrica fabrica;
    QStringList memoria;
    QString memoriaPredeterminada;
    bool enMemoria = false;
    std::unique_ptr<Impresora> actual;
    int numeroActual = -1;
};

Estado& estado()
{
    static Estado e;
    return e;
}

// What the CUPS scheduler said of its queues, kept a few seconds: one order prints a ticket per
// area and the settings list the printers several times, all within one answer. A queue not in
// it is asked for again at once (one just added), and Impresoras::Releer forgets it.
constexpr auto VidaRespuesta = std::chrono::seconds(5);

struct RespuestaGuardada {
    bool leida = false;
    std::chrono::steady_clock::time_point cuando;
    impresora::ColasCups colas;
    bool predeterminadaLeida = false;
    QString predeterminada;
};

QMutex& cerrojoCups()
{
    static QMutex m;
    return m;
}

RespuestaGuardada& guardada()
{
    static RespuestaGuardada r;
    return r;
}

bool vigente(const RespuestaGuardada& r)
{
    return r.leida && std::chrono::steady_clock::now() - r.cuando < VidaRespuesta;
}

// The queues as CUPS has them now (the caller holds the lock).
const impresora::ColasCups& colasCups(bool releer = false)
{
    RespuestaGuardada& r = guardada();
    if (releer || !vigente(r)) {
        r.colas = impresora::PreguntarColas();
        r.leida = true;
        r.cuando = std::chrono::steady_clock::now();
        r.predeterminadaLeida = false;
    }
    return r.colas;
}

} // namespace

QStringList Impresoras::Lista()
{
    return Instaladas() << ImpresoraPdf();
}

QString Impresoras::CarpetaPdf()
{
    return QDir(RutaAplicacion()).filePath(QStringLiteral("Documentos"));
}

QString Impresoras::ArchivoPdf(const QString& documento, const QDateTime& cuando)
{
    // The document's words joined by dashes; letters and digits only, so that any name is a file name.
    QString tipo;
    for (const QChar c : documento.trimmed()) {
        if (c.isLetterOrNumber())
            tipo += c;
        else if (!tipo.isEmpty() && !tipo.endsWith(u'-'))
            tipo += u'-';
    }
    while (tipo.endsWith(u'-'))
        tipo.chop(1);
    if (tipo.isEmpty())
        tipo = QStringLiteral("Documento");
    const QDir carpeta(CarpetaPdf());
    if (!carpeta.mkpath(QStringLiteral(".")))
        throw ErrorImpresora(QStringLiteral("No se pudo crear la carpeta %1").arg(carpeta.path()));
    const QString base = tipo.left(80) + u'_' + cuando.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + u'_';
    for (int n = 1; n < 100000; ++n) {
        const QString ruta = carpeta.filePath(base + QStringLiteral("%1.pdf").arg(n, 3, 10, QLatin1Char('0')));
        // Creating it now keeps the name for this document, whoever asks next.
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return ruta;
        if (!f.exists())
            throw ErrorImpresora(QStringLiteral("No se pudo escribir en la carpeta %1: %2").arg(carpeta.path(), f.errorString()));
    }
    throw ErrorImpresora(QStringLiteral("No queda un nombre libre en la carpeta %1").arg(carpeta.path()));
}

QStringList Impresoras::Instaladas()
{
    if (estado().enMemoria)
        return estado().memoria;
    QMutexLocker l(&cerrojoCups());
    return colasCups().nombres;
}

QString Impresoras::Predeterminada()
{
    if (estado().enMemoria)
        return estado().memoriaPredeterminada;
    QMutexLocker l(&cerrojoCups());
    colasCups();
    RespuestaGuardada& r = guardada();
    if (!r.predeterminadaLeida) {
        r.predeterminada = r.colas.servidor ? impresora::PreguntarPredeterminada() : QString();
        r.predeterminadaLeida = true;
    }
    return r.predeterminada;
}

void Impresoras::Releer()
{
    QMutexLocker l(&cerrojoCups());
    guardada() = RespuestaGuardada();
}

namespace impresora {

namespace {
QString texto(ipp_attribute_t* a, int i = 0)
{
    const char* t = ippGetString(a, i, nullptr);
    return t ? QString::fromUtf8(t) : QString();
}
}

ColasCups LeerColas(ipp_t* respuesta)
{
    ColasCups r;
    r.servidor = respuesta != nullptr;
    if (!respuesta)
        return r;
    QString nombre;
    Impresoras::EstadoCola e;
    auto cerrar = [&] {
        if (!nombre.isEmpty() && !r.colas.contains(nombre)) {
            e.existe = true;
            r.nombres << nombre;
            r.colas.insert(nombre, e);
        }
        nombre.clear();
        e = Impresoras::EstadoCola();
    };
    for (ipp_attribute_t* a = ippFirstAttribute(respuesta); a; a = ippNextAttribute(respuesta)) {
        const char* n = ippGetName(a);
        if (!n || ippGetGroupTag(a) != IPP_TAG_PRINTER) {
            cerrar();   // each printer's attributes end at a separator or another group
            continue;
        }
        const QLatin1StringView cual(n);
        if (cual == QLatin1StringView("printer-name")) {
            nombre = texto(a);
        } else if (cual == QLatin1StringView("printer-make-and-model")) {
            const QString modelo = texto(a);
            e.cruda = modelo.compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0
                      || modelo.compare(QLatin1String("Raw Queue"), Qt::CaseInsensitive) == 0;
        } else if (cual == QLatin1StringView("printer-is-accepting-jobs")) {
            e.aceptaTrabajos = ippGetBoolean(a, 0) != 0;
        } else if (cual == QLatin1StringView("printer-state")) {
            e.detenida = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
        } else if (cual == QLatin1StringView("printer-state-reasons")) {
            for (int i = 0; i < ippGetCount(a); ++i) {
                const QString razon = texto(a, i).trimmed();
                if (!razon.isEmpty() && razon != QLatin1String("none"))
                    e.razones << razon;
            }
        }
    }
    cerrar();
    // in the order CUPS lists its destinations
    std::stable_sort(r.nombres.begin(), r.nombres.end(),
                     [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    return r;
}

ColasCups PreguntarColas()
{
    static const char* const atributos[] = {"printer-name", "printer-make-and-model", "printer-is-accepting-jobs",
                                            "printer-state", "printer-state-reasons"};
    ipp_t* pedido = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(atributos)), nullptr, atributos);
    // A scheduler that is not running answers at once: no printers.
    ipp_t* respuesta = cupsDoRequest(CUPS_HTTP_DEFAULT, pedido, "/");
    if (respuesta && ippGetStatusCode(respuesta) > IPP_STATUS_OK_CONFLICTING && ippGetStatusCode(respuesta) != IPP_STATUS_ERROR_NOT_FOUND) {
        ippDelete(respuesta);
        respuesta = nullptr;
    }
    ColasCups r = LeerColas(respuesta);
    r.servidor = respuesta != nullptr || cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    ippDelete(respuesta);
    return r;
}

QString PreguntarPredeterminada()
{
    const char* n = cupsGetDefault2(CUPS_HTTP_DEFAULT);
    return n ? QString::fromUtf8(n) : QString();
}

} // namespace impresora

QString Impresoras::EstadoCola::Impedimento(const QString& nombre) const
{
    if (!existe)
        return QStringLiteral("La impresora %1 no está instalada").arg(nombre);
    auto razon = [this](const char* prefijo) {
        for (const QString& r : razones)
            if (r.startsWith(QLatin1String(prefijo)) && !r.endsWith(QLatin1String("-report")) && !r.endsWith(QLatin1String("-warning")))
                return true;
        return false;
    };
    if (razon("media-empty") || razon("media-needed"))
        return QStringLiteral("La impresora %1 no tiene papel").arg(nombre);
    if (razones.contains(QStringLiteral("offline-report")) || razon("offline") || razon("connecting-to-device"))
        return QStringLiteral("La impresora %1 está fuera de línea").arg(nombre);
    if (razon("cover-open") || razon("door-open"))
        return QStringLiteral("La impresora %1 tiene la tapa abierta").arg(nombre);
    if (detenida)
        return QStringLiteral("La impresora %1 está detenida").arg(nombre);
    if (!aceptaTrabajos)
        return QStringLiteral("La impresora %1 no está recibiendo trabajos").arg(nombre);
    return QString();
}

Impresoras::EstadoCola Impresoras::Estado(const QString& nombre)
{
    EstadoCola e;
    if (EsImpresoraPdf(nombre)) {
        e.existe = true;
        return e;
    }
    if (estado().enMemoria) {
        e.existe = estado().memoria.contains(nombre);
        return e;
    }
    QMutexLocker l(&cerrojoCups());
    const bool recien = vigente(guardada()) && std::chrono::steady_clock::now() - guardada().cuando < std::chrono::milliseconds(200);
    const impresora::ColasCups* c = &colasCups();
    if (!c->colas.contains(nombre) && !recien)
        c = &colasCups(true);   // a queue added since CUPS was last asked
    return c->colas.value(nombre, e);
}

std::unique_ptr<Impresora> Impresoras::Abrir(const QString& nombre)
{
    if (!nombre.startsWith(QLatin1String("pdf:")) && !EsImpresoraPdf(nombre)) {
        const EstadoCola e = Estado(nombre);
        const QString impedimento = e.Impedimento(nombre);
        if (!e.existe)
            throw ErrorImpresora(impedimento);
        std::unique_ptr<Impresora> p;
        if (estado().enMemoria)
            p = std::make_unique<ImpresoraMemoria>(nombre);
        else if (e.cruda)
            p = std::make_unique<ImpresoraCruda>(nombre);
        else if (estado().fabrica)
            p = estado().fabrica(nombre);
        else
            throw ErrorImpresora(QStringLiteral("No hay un controlador de impresión para %1").arg(nombre));
        p->setImpedimento(impedimento);
        return p;
    }
    if (!estado().fabrica)
        throw ErrorImpresora(QStringLiteral("No hay un controlador de impresión para %1").arg(nombre));
    return estado().fabrica(nombre);
}

void Impresoras::RegistrarFabrica(Fabrica f)
{
    estado().fabrica = std::move(f);
}

void Impresoras::UsarMemoria(const QStringList& nombres, const QString& predeterminada)
{
    SoltarImpresora();
    estado().memoria = nombres;
    estado().memoriaPredeterminada = predeterminada;
    estado().enMemoria = true;
}

void Impresoras::UsarSistema()
{
    SoltarImpresora();
    estado().memoria.clear();
    estado().memoriaPredeterminada.clear();
    estado().enMemoria = false;
    Releer();
}

bool Impresoras::EnMemoria()
{
    return estado().enMemoria;
}

namespace {

// This thread's own connections to the scheduler for raw jobs, kept open between them: one per
// job waiting for its answer at the same time. The library's requests wait for the scheduler's
// "go on" before they send a job's bytes, one more exchange per job; here the bytes follow the
// request at once.
struct ConexionTrabajos {
    http_t* http = nullptr;
    QByteArray servidor;
    int puerto = 0;
    bool ocupada = false;   // a job's answer is still to be read from it
    ConexionTrabajos() = default;
    ConexionTrabajos(const ConexionTrabajos&) = delete;
    ConexionTrabajos& operator=(const ConexionTrabajos&) = delete;
    ~ConexionTrabajos()
    {
        if (http)
            httpClose(http);
    }
};

// A connection no job is waiting on, taken for one; null when the scheduler cannot be reached.
ConexionTrabajos* tomarConexion()
{
    thread_local std::vector<std::unique_ptr<ConexionTrabajos>> conexiones;
    ConexionTrabajos* c = nullptr;
    for (const auto& x : conexiones)
        if (!x->ocupada) {
            c = x.get();
            break;
        }
    if (!c)
        c = conexiones.emplace_back(std::make_unique<ConexionTrabajos>()).get();
    const QByteArray servidor(cupsServer());
    const int puerto = ippPort();
    if (c->http && (c->servidor != servidor || c->puerto != puerto)) {
        httpClose(c->http);
        c->http = nullptr;
    }
    if (!c->http) {
        c->http = httpConnect2(servidor.constData(), puerto, nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
        c->servidor = servidor;
        c->puerto = puerto;
    }
    if (!c->http)
        return nullptr;
    c->ocupada = true;
    return c;
}

// The scheduler's answer to a job, its body read at once and then parsed in memory: the
// library's own reading asks the socket for each field of the answer, a score of reads a job.
// Null when the scheduler did not answer "OK" (its status stays in the connection).
ipp_t* leerRespuesta(http_t* http)
{
    http_status_t estado;
    while ((estado = httpUpdate(http)) == HTTP_STATUS_CONTINUE)
        ;
    if (estado != HTTP_STATUS_OK) {
        httpFlush(http);
        return nullptr;
    }
    QByteArray cuerpo;
    char parte[4096];
    ssize_t n;
    while ((n = httpRead2(http, parte, sizeof parte)) > 0)
        cuerpo.append(parte, qsizetype(n));
    struct Lector {
        const QByteArray* datos;
        qsizetype leidos = 0;
    } lector{&cuerpo};
    const auto leer = [](void* contexto, ipp_uchar_t* destino, size_t cuantos) -> ssize_t {
        Lector& l = *static_cast<Lector*>(contexto);
        const qsizetype k = std::min<qsizetype>(qsizetype(cuantos), l.datos->size() - l.leidos);
        std::memcpy(destino, l.datos->constData() + l.leidos, size_t(k));
        l.leidos += k;
        return ssize_t(k);
    };
    ipp_t* respuesta = ippNew();
    ipp_state_t e;
    while ((e = ippReadIO(&lector, leer, 1, nullptr, respuesta)) != IPP_STATE_DATA && e != IPP_STATE_ERROR)
        ;
    if (e == IPP_STATE_ERROR) {
        ippDelete(respuesta);
        return nullptr;
    }
    return respuesta;
}

// The request and the job's bytes written on the connection, nothing read yet.
bool escribirDirecto(http_t* http, ipp_t* pedido, const QByteArray& recurso, const QByteArray& datos)
{
    // The headers, the request and the bytes leave in one segment: the scheduler is woken once.
    const int fd = httpGetFd(http);
    int si = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_CORK, &si, sizeof si);
    const auto soltar = qScopeGuard([fd] {
        int no = 0;
        ::setsockopt(fd, IPPROTO_TCP, TCP_CORK, &no, sizeof no);
    });
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(pedido) + size_t(datos.size()));
    if (httpPost(http, recurso.constData()) != 0)
        return false;
    ippSetState(pedido, IPP_STATE_IDLE);
    ipp_state_t e;
    while ((e = ippWrite(http, pedido)) != IPP_STATE_DATA && e != IPP_STATE_ERROR)
        ;
    if (e == IPP_STATE_ERROR || (!datos.isEmpty() && httpWrite2(http, datos.constData(), size_t(datos.size())) < 0))
        return false;
    // Out now, not when the answer is asked for: the scheduler works on it meanwhile.
    return httpFlushWrite(http) >= 0;
}

} // namespace

// A raw job in one exchange on a connection of its own; or, when there is none or the scheduler
// asks for more than a plain request (a password, encryption), the library's way.
struct Impresoras::EnvioEnCurso::Crudo {
    QString cola;
    QByteArray recurso, datos;
    ipp_t* pedido = nullptr;
    ConexionTrabajos* conexion = nullptr;
    bool escrito = false;   // written on the connection at the first try
    ~Crudo()
    {
        if (conexion)
            conexion->ocupada = false;
        ippDelete(pedido);
    }

    // The answer; null when the job must go the library's way. A connection the scheduler
    // closed while idle is opened again once.
    ipp_t* respuestaDirecta()
    {
        http_t* http = conexion ? conexion->http : nullptr;
        for (int intento = escrito ? 0 : 1; http && intento < 2; ++intento) {
            if (intento > 0 && (httpReconnect2(http, 30000, nullptr) != 0 || !escribirDirecto(http, pedido, recurso, datos)))
                return nullptr;
            if (ipp_t* respuesta = leerRespuesta(http))
                return respuesta;
            if (httpGetStatus(http) != HTTP_STATUS_ERROR)
                return nullptr;   // the scheduler answered, and wants more
        }
        return nullptr;
    }

    void terminar()
    {
        ipp_t* respuesta = respuestaDirecta();
        if (conexion) {
            conexion->ocupada = false;
            conexion = nullptr;
        }
        http_status_t estado = HTTP_STATUS_CONTINUE;
        // The answer read here says how the job went; the library's way leaves it as its last error.
        ipp_status_t error = IPP_STATUS_OK;
        QString mensaje;
        if (respuesta) {
            error = ippGetStatusCode(respuesta);
            ipp_attribute_t* texto = ippFindAttribute(respuesta, "status-message", IPP_TAG_TEXT);
            mensaje = QString::fromUtf8(texto ? ippGetString(texto, 0, nullptr) : ippErrorString(error));
        } else {
            // The library's way, which also deals with passwords and encryption.
            ippSetState(pedido, IPP_STATE_IDLE);
            // the length of the whole body: the request and the bytes after it
            estado = cupsSendRequest(CUPS_HTTP_DEFAULT, pedido, recurso.constData(), ippLength(pedido) + size_t(datos.size()));
            if (estado == HTTP_STATUS_CONTINUE && !datos.isEmpty())
                estado = cupsWriteRequestData(CUPS_HTTP_DEFAULT, datos.constData(), size_t(datos.size()));
            respuesta = estado == HTTP_STATUS_CONTINUE ? cupsGetResponse(CUPS_HTTP_DEFAULT, recurso.constData()) : nullptr;
            error = cupsLastError();
            mensaje = QString::fromUtf8(cupsLastErrorString());
        }
        ippDelete(respuesta);
        if (estado != HTTP_STATUS_CONTINUE)
            throw ErrorImpresora(QStringLiteral("No se pudo enviar a la impresora %1: el servicio de impresión no responde").arg(cola));
        if (error > IPP_STATUS_OK_CONFLICTING)
            throw ErrorImpresora(QStringLiteral("No se pudo enviar a la impresora %1: %2").arg(cola, mensaje));
    }
};

Impresoras::EnvioEnCurso::EnvioEnCurso() = default;

Impresoras::EnvioEnCurso::EnvioEnCurso(const QString& error) : m_error(error.isEmpty() ? QStringLiteral("Error de impresión") : error) {}

Impresoras::EnvioEnCurso::EnvioEnCurso(EnvioEnCurso&& otro) noexcept = default;

Impresoras::EnvioEnCurso& Impresoras::EnvioEnCurso::operator=(EnvioEnCurso&& otro) noexcept
{
    if (this != &otro) {
        try {
            if (m_crudo)
                m_crudo->terminar();   // its connection's answer is read before it is reused
        } catch (const ErrorImpresora&) {
        }
        m_crudo = std::move(otro.m_crudo);
        m_error = std::move(otro.m_error);
    }
    return *this;
}

Impresoras::EnvioEnCurso::~EnvioEnCurso()
{
    try {
        Esperar();
    } catch (const ErrorImpresora&) {
        // nobody waited for it: its failure goes with it
    }
}

void Impresoras::EnvioEnCurso::Esperar()
{
    if (!m_error.isEmpty())
        throw ErrorImpresora(std::exchange(m_error, QString()));
    if (const std::unique_ptr<Crudo> c = std::move(m_crudo))
        c->terminar();
}

Impresoras::EnvioEnCurso Impresoras::EmpezarCrudo(const QString& cola, const QByteArray& datos)
{
    // One Print-Job to the local scheduler, the bytes as they are (a raw document).
    auto c = std::make_unique<EnvioEnCurso::Crudo>();
    c->cola = cola;
    c->datos = datos;
    const QByteArray nombre = cola.toUtf8();
    c->recurso = QByteArray("/printers/") + nombre;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s", nombre.constData());
    c->pedido = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(c->pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(c->pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(c->pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Pelmar");
    ippAddString(c->pedido, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_RAW);
    c->conexion = tomarConexion();
    c->escrito = c->conexion && escribirDirecto(c->conexion->http, c->pedido, c->recurso, c->datos);
    EnvioEnCurso r;
    r.m_crudo = std::move(c);
    return r;
}

void Impresoras::EnviarCrudo(const QString& cola, const QByteArray& datos)
{
    EmpezarCrudo(cola, datos).Esperar();
}

// ---------------------------------------------------------------- the current printer

void SeleccionarImpresora(int numero)
{
    Estado& e = estado();
    const QStringList lista = Impresoras::Lista();
    if (numero < 0 || numero >= lista.size())
        throw ErrorImpresora(Impresoras::Instaladas().isEmpty() ? QStringLiteral("No hay impresoras instaladas")
                                             : QStringLiteral("No existe la impresora número %1").arg(numero));
    if (e.actual && e.numeroActual == numero && e.actual->DeviceName() == lista[numero])
        return;
    auto nueva = Impresoras::Abrir(lista[numero]);
    SoltarImpresora();
    e.actual = std::move(nueva);
    e.numeroActual = numero;
}

Impresora& Printer()
{
    Estado& e = estado();
    if (!e.actual) {
        // The default printer, or the first installed one; never the PDF printer unasked.
        const QStringList lista = Impresoras::Instaladas();
        const int predeterminada = int(lista.indexOf(Impresoras::Predeterminada()));
        SeleccionarImpresora(lista.isEmpty() ? -1 : predeterminada < 0 ? 0 : predeterminada);
    }
    return *e.actual;
}

void SoltarImpresora()
{
    Estado& e = estado();
    if (e.actual) {
        auto vieja = std::move(e.actual);
        e.numeroActual = -1;
        vieja->EndDoc();
    }
}

namespace {
// The ticket routes and the printer lookups read the installed printers from this layer.
const bool fuenteInstalada = [] {
    setFuenteImpresoras([] { return ImpresorasSistema{Impresoras::Lista(), {}, &Impresoras::Predeterminada}; });
    return true;
}();
}

// ---------------------------------------------------------------- one printout

TrabajoImpresion::TrabajoImpresion(const QString& impresora, Papel papel, const QString& documento)
    : m_p(Impresoras::Abrir(impresora))
{
    m_p->setPapel(papel);
    if (!documento.isEmpty())
        m_p->setDocumento(documento);
}

TrabajoImpresion::TrabajoImpresion(std::unique_ptr<Impresora> impresora) : m_p(std::move(impresora)) {}

TrabajoImpresion::~TrabajoImpresion()
{
    if (m_terminado || !m_p)
        return;
    try {
        m_p->KillDoc();
    } catch (const std::exception&) {
        // dropping a document cannot fail in a way anyone could act on
    }
}

void TrabajoImpresion::Terminar()
{
    m_terminado = true;
    m_p->EndDoc();
}

Impresoras::EnvioEnCurso TrabajoImpresion::Empezar()
{
    m_terminado = true;
    try {
        return m_p->EndDocAparte();
    } catch (const ErrorImpresora& e) {
        return Impresoras::EnvioEnCurso(e.Descripcion());
    }
}
