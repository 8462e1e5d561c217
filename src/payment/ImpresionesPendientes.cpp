/*
 * Keeps one shared queue of invoice papers that could not print, and retries them on a timer.
 * Agregar merges papers by invoice number and schedules the timer. On each tick Reintentar prints
 * from the front of the queue and stops at the first connection error, leaving that entry and the
 * rest in place. Entries that printed, or failed for another reason, leave the queue. After a run
 * the timer stops if the queue is empty, and the successes and printer failures are announced.
 */
#include "payment/ImpresionesPendientes.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "payment/ServiciosPago.h"
#include "printing/Impresora.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <utility>

namespace {

QVector<ImpresionesPendientes::Impresion>& cola()
{
    // A function-local static, so the queue is created on first use and shared by every caller in
    // the process.
    static QVector<ImpresionesPendientes::Impresion> c;
    return c;
}

// Only while something waits, and only on the thread of the person's boxes.
void programar()
{
    // Created once and parented to the application, so it is deleted with it. A call from another
    // thread, or before an application exists, neither creates the timer nor starts it.
    static QTimer* reloj = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    if (!reloj) {
        reloj = new QTimer(app);
        reloj->setInterval(ImpresionesPendientes::IntervaloMs);
        QObject::connect(reloj, &QTimer::timeout, [] { ImpresionesPendientes::Reintentar(); });
    }
    if (cola().isEmpty())
        reloj->stop();
    else if (!reloj->isActive())
        reloj->start();
}

QString causa(const std::exception& e)
{
    if (const auto* i = dynamic_cast<const ErrorImpresora*>(&e))
        return i->Causa();
    return QString::fromUtf8(e.what());
}

} // namespace

namespace ImpresionesPendientes {

void Agregar(const Impresion& i)
{
    // An invoice number below 1, or an entry with no copies and no receipt, is dropped.
    if (i.Factura <= 0 || (i.Copias <= 0 && !i.Recibo))
        return;
    for (Impresion& p : cola())
        if (p.Factura == i.Factura) {
            p.Copias += i.Copias;
            p.Recibo = p.Recibo || i.Recibo;
            return;
        }
    cola() << i;
    programar();
}

QVector<Impresion> Pendientes()
{
    // Returned by value, so callers get a copy and cannot change the queue.
    return cola();
}

void Reintentar()
{
    static bool enCurso = false;   // not again from a box this one opened
    if (enCurso || cola().isEmpty())
        return;
    // Cleared before the messages are shown, so a tick during those boxes can retry whatever is
    // still left.
    enCurso = true;
    QStringList impresas, fallidas;
    {
        // The server may still be away: that is no news, the next turn asks again.
        PerdidaConexion::Fondo fondo;
        while (!cola().isEmpty()) {
            Impresion& p = cola().first();
            try {
                // Copies are counted down one print at a time. A connection error partway keeps
                // only the copies still owed: an entry of 3 copies that fails on the second keeps
                // 2.
                for (; p.Copias > 0; --p.Copias)
                    ServiciosPago::Factura(p.Factura, p.Mesa, {}, {}, {}, p.FechaPago);
                if (std::exchange(p.Recibo, false))
                    ServiciosPago::Recibo(p.Factura, p.Mesa);
                impresas << QString::number(p.Factura);
            } catch (const ErrorConexion&) {
                // A lost connection ends the run with this entry still at the front, and the next
                // tick starts again from it.
                break;
            } catch (const std::exception& e) {
                // Trailing dots and spaces are trimmed from the cause, so the sentence ends with a
                // single period.
                fallidas << QStringLiteral("La factura %1 quedó registrada, pero no se pudo imprimir: %2. Reimprímala desde \"Lista facturas\".")
                                .arg(p.Factura)
                                .arg(causa(e).remove(QRegularExpression(QStringLiteral("[.\\s]+$"))));
            }
            // Reached after a success or after a non-connection failure, so either way the entry
            // leaves the queue.
            cola().removeFirst();
        }
    }
    // Stops the timer once the queue is empty; otherwise the timer keeps ticking.
    programar();
    enCurso = false;
    if (!impresas.isEmpty())
        MsgAviso(impresas.size() == 1 ? QStringLiteral("Volvió la conexión con el servidor: se imprimió la factura %1.").arg(impresas.first())
                                      : QStringLiteral("Volvió la conexión con el servidor: se imprimieron las facturas %1.")
                                            .arg(impresas.join(QStringLiteral(", "))),
                 ajustes().identidad.NombreEstablecimiento);
    for (const QString& f : fallidas)
        MsgDesenlace(f, ajustes().identidad.NombreEstablecimiento);
}

}
