/*
 * Keeps printed documents in memory: each instance builds its DocumentoImpreso from draw calls
 * and, when it ends or is cancelled, appends it to a process-wide Registro. The Registro also
 * holds drawer pulses and the names marked as failing or as driver queues. One mutex guards the
 * Registro, and its static readers let tests compare printouts.
 */
#include "printing/ImpresoraMemoria.h"

#include <QMutex>
#include <QSet>

namespace {
struct Registro {
    QList<DocumentoImpreso> documentos;
    QStringList pulsos;
    QSet<QString> fallidas;
    QSet<QString> conControlador;
};
// A function-local static, so all instances and the static helpers share one registry.
Registro& registro()
{
    static Registro r;
    return r;
}
// Two terminals of a test print from threads of their own.
QMutex cerrojo;
}

ImpresoraMemoria::ImpresoraMemoria(const QString& nombre, double alto) : Impresora(nombre), m_alto(alto) {}

ImpresoraMemoria::~ImpresoraMemoria()
{
    terminarAlDestruir();
}

QList<DocumentoImpreso> ImpresoraMemoria::Documentos()
{
    const QMutexLocker l(&cerrojo);
    return registro().documentos;
}

QList<DocumentoImpreso> ImpresoraMemoria::DocumentosDe(const QString& impresora)
{
    const QMutexLocker l(&cerrojo);
    QList<DocumentoImpreso> r;
    for (const auto& d : registro().documentos)
        if (d.impresora == impresora)
            r << d;
    return r;
}

QStringList ImpresoraMemoria::Pulsos()
{
    const QMutexLocker l(&cerrojo);
    return registro().pulsos;
}

void ImpresoraMemoria::Limpiar()
{
    const QMutexLocker l(&cerrojo);
    // Clears documents, pulses and both sets of markings at once.
    registro() = Registro();
}

void ImpresoraMemoria::MarcarFallida(const QString& nombre, bool falla)
{
    const QMutexLocker l(&cerrojo);
    if (falla)
        registro().fallidas.insert(nombre);
    else
        registro().fallidas.remove(nombre);
}

// Takes the non-recursive mutex itself, so a caller must not hold it; abrirCajon checks before
// locking for that reason.
void ImpresoraMemoria::comprobar() const
{
    const QMutexLocker l(&cerrojo);
    if (registro().fallidas.contains(DeviceName()))
        throw ErrorImpresora(QStringLiteral("La impresora %1 no responde").arg(DeviceName()));
}

void ImpresoraMemoria::iniciarDocumento()
{
    comprobar();
    // A fresh DocumentoImpreso starts at page 1; pasarPagina counts from there.
    m_doc = DocumentoImpreso();
    m_doc.impresora = DeviceName();
    m_doc.documento = Documento();
    m_doc.papel = PapelDocumento();
}

void ImpresoraMemoria::dibujar(const TextoImpreso& t)
{
    comprobar();
    m_doc.textos << t;
}

void ImpresoraMemoria::dibujarTrazo(const TrazoImpreso& t)
{
    comprobar();
    m_doc.trazos << t;
}

void ImpresoraMemoria::dibujarImagen(const ImagenImpresa& i)
{
    comprobar();
    m_doc.imagenes << i;
}

void ImpresoraMemoria::lineaTerminada(const QString& linea)
{
    comprobar();
    m_doc.lineas << linea;
}

void ImpresoraMemoria::pasarPagina()
{
    // No comprobar here, so a failing printer still passes pages; only drawing, lines and pulses
    // raise.
    ++m_doc.paginas;
}

void ImpresoraMemoria::terminarDocumento()
{
    const QMutexLocker l(&cerrojo);
    // The finished document is appended, then m_doc is reset so a later end does not store it
    // twice.
    registro().documentos << m_doc;
    m_doc = DocumentoImpreso();
}

void ImpresoraMemoria::cancelarDocumento()
{
    const QMutexLocker l(&cerrojo);
    // Cancelled documents are still kept, flagged, so tests can see what was dropped.
    m_doc.cancelado = true;
    registro().documentos << m_doc;
    m_doc = DocumentoImpreso();
}

void ImpresoraMemoria::MarcarConControlador(const QString& nombre, bool conControlador)
{
    const QMutexLocker l(&cerrojo);
    if (conControlador)
        registro().conControlador.insert(nombre);
    else
        registro().conControlador.remove(nombre);
}

bool ImpresoraMemoria::tomaCrudo() const
{
    const QMutexLocker l(&cerrojo);
    // Every printer takes raw bytes unless marked as having a driver.
    return !registro().conControlador.contains(DeviceName());
}

void ImpresoraMemoria::abrirCajon()
{
    comprobar();
    const QMutexLocker l(&cerrojo);
    registro().pulsos << DeviceName();
}
