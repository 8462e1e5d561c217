#include "printing/Impresora.h"
#include "data/ImpresorasSistema.h"
#include "data/RutaPrograma.h"
#include "printing/FuenteDispositivo.h"
#include "printing/ImpresoraCruda.h"
#include "printing/ImpresoraMemoria.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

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
    static const QRegularExpression cpi(QStringLiteral(R"((\d+)\s*cpi\b)"), QRegularExpression::CaseInsensitiveOption);
    const auto m = cpi.match(fuente);
    if (m.hasMatch())
        return m.captured(1).toInt();
    // The receipt printers' own fonts A (12 dots of 203 to the inch) and B (9 dots).
    if (fuente.startsWith(QLatin1String("FontA"), Qt::CaseInsensitive))
        return 17;
    if (fuente.startsWith(QLatin1String("FontB"), Qt::CaseInsensitive))
        return 22;
    return 0;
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

double Impresora::AnchoCaracter() const
{
    const FuenteDispositivo f = MapearFuenteDispositivo(m_fuente, m_tamano);
    if (!f.EsDispositivo())
        return TextWidth(QStringLiteral("0"));
    // On a roll the face is scaled so that the printer's columns fill it; on a sheet it keeps
    // its characters per inch.
    if (EsRollo())
        return f.ancho * ScaleWidth() / RejillaDeRollo(f.letra).columnas;
    const int cpi = CaracteresPorPulgada(m_fuente);
    return f.ancho * TwipsPorPulgada / (cpi > 0 ? cpi : f.letra == 'A' ? 14 : 17);
}

double Impresora::TextWidth(const QString& texto) const
{
    if (MapearFuenteDispositivo(m_fuente, m_tamano).EsDispositivo())
        return AnchoCaracter() * texto.size();
    // Without the glyphs at hand (the UI back ends measure them), a fixed-pitch estimate.
    return m_tamano * 20 * 0.6 * texto.size();
}

double Impresora::TextHeight(const QString&) const
{
    const FuenteDispositivo f = MapearFuenteDispositivo(m_fuente, m_tamano);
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
    if (EsFuenteControl(m_fuente)) {
        if (!texto.isEmpty())
            abrirCajon();
        return;
    }
    abrir();
    if (texto.isEmpty())
        return;
    // On a roll a device font goes on at the start of the next line when it reaches the edge,
    // as the receipt printers do: nothing falls off the paper.
    QString resto = texto;
    if (EsRollo() && MapearFuenteDispositivo(m_fuente, m_tamano).EsDispositivo()) {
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
    if (!EsFuenteControl(m_fuente))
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
    if (!m_abierto)
        return;
    if (!m_linea.isEmpty())
        lineaTerminada(m_linea);
    m_linea.clear();
    m_abierto = false;
    m_x = 0;
    m_y = 0;
    terminarDocumento();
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

QString lpstat(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("lpstat"), args);
    if (!p.waitForStarted(2000) || !p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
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
    QStringList r;
    for (const QString& l : lpstat({QStringLiteral("-e")}).split(u'\n')) {
        const QString n = l.trimmed();
        if (!n.isEmpty())
            r << n;
    }
    return r;
}

QString Impresoras::Predeterminada()
{
    if (estado().enMemoria)
        return estado().memoriaPredeterminada;
    // "system default destination: NAME"
    const QString s = lpstat({QStringLiteral("-d")}).trimmed();
    const int dos = s.indexOf(u':');
    if (dos < 0 || !s.startsWith(QLatin1String("system default destination")))
        return QString();
    return s.mid(dos + 1).trimmed();
}

namespace impresora {

// The words of lpoptions' answer: name=value pairs split at blanks, values possibly quoted
// ('...' or "...") or with backslash escapes.
QHash<QString, QString> opciones(const QString& texto)
{
    QHash<QString, QString> r;
    QString palabra;
    bool hay = false;
    QChar comilla;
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
        if (!comilla.isNull()) {
            if (c == comilla)
                comilla = QChar();
            else if (c == u'\\' && i + 1 < texto.size())
                palabra += texto[++i];
            else
                palabra += c;
        } else if (c == u'\'' || c == u'"') {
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
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), nombre});
    if (!p.waitForStarted(2000))
        throw ErrorImpresora(QStringLiteral("No se puede consultar la impresora %1: falta el programa lpoptions").arg(nombre));
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        throw ErrorImpresora(QStringLiteral("La impresora %1 no responde").arg(nombre));
    }
    if (p.exitCode() != 0)
        return e;   // "The printer or class does not exist."
    const QHash<QString, QString> o = impresora::opciones(QString::fromLocal8Bit(p.readAllStandardOutput()));
    e.existe = true;
    const QString modelo = o.value(QStringLiteral("printer-make-and-model"));
    e.cruda = modelo.compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0
              || modelo.compare(QLatin1String("Raw Queue"), Qt::CaseInsensitive) == 0;
    e.aceptaTrabajos = o.value(QStringLiteral("printer-is-accepting-jobs"), QStringLiteral("true")) != QLatin1String("false");
    e.detenida = o.value(QStringLiteral("printer-state")) == QLatin1String("5");
    for (const QString& r : o.value(QStringLiteral("printer-state-reasons")).split(u',', Qt::SkipEmptyParts))
        if (r.trimmed() != QLatin1String("none"))
            e.razones << r.trimmed();
    return e;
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
}

bool Impresoras::EnMemoria()
{
    return estado().enMemoria;
}

void Impresoras::EnviarCrudo(const QString& cola, const QByteArray& datos)
{
    QProcess p;
    p.start(QStringLiteral("lp"), {QStringLiteral("-d"), cola, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!p.waitForStarted(3000))
        throw ErrorImpresora(QStringLiteral("No se pudo enviar a la impresora %1: falta el programa lp").arg(cola));
    p.write(datos);
    p.closeWriteChannel();
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString e = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        throw ErrorImpresora(QStringLiteral("No se pudo enviar a la impresora %1: %2").arg(cola, e));
    }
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
