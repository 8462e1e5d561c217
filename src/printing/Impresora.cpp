#include "printing/Impresora.h"
#include "data/ImpresorasSistema.h"
#include "printing/ImpresoraMemoria.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cmath>

namespace {
// Receipt paper of 80 mm prints 72 mm.
constexpr double AnchoRollo = 72.0 / 25.4 * Impresora::TwipsPorPulgada;
}

Impresora::Impresora(const QString& nombre) : m_nombre(nombre) {}

Impresora::~Impresora() = default;

double Impresora::ScaleWidth() const { return AnchoRollo; }
double Impresora::ScaleHeight() const { return 0; }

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
    const int cpi = CaracteresPorPulgada(m_fuente);
    if (cpi > 0)
        return TwipsPorPulgada / cpi;
    return TextWidth(QStringLiteral("0"));
}

double Impresora::TextWidth(const QString& texto) const
{
    const int cpi = CaracteresPorPulgada(m_fuente);
    // Without the glyphs at hand (the UI back ends measure them), a fixed-pitch estimate.
    const double ancho = cpi > 0 ? TwipsPorPulgada / cpi : m_tamano * 20 * 0.6;
    return ancho * texto.size();
}

double Impresora::TextHeight(const QString&) const
{
    return m_tamano * 20 * 1.2;
}

int Impresora::Columna() const
{
    return int(std::floor(m_x / AnchoCaracter() + 1e-6)) + 1;
}

void Impresora::abrir()
{
    if (!m_abierto) {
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

std::unique_ptr<Impresora> Impresoras::Abrir(const QString& nombre)
{
    if (estado().enMemoria && !nombre.startsWith(QLatin1String("pdf:")))
        return std::make_unique<ImpresoraMemoria>(nombre);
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
        throw ErrorImpresora(lista.isEmpty() ? QStringLiteral("No hay impresoras instaladas")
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
        const QStringList lista = Impresoras::Lista();
        const int predeterminada = int(lista.indexOf(Impresoras::Predeterminada()));
        SeleccionarImpresora(predeterminada < 0 ? 0 : predeterminada);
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
