/*
 * Makes registered controls draggable through an event filter on each of them. A left press in a
 * control's grab area lifts it out of its parent into a frameless, half transparent topmost window
 * that grabs the mouse. Each later move computes a snapped screen position with Posicion and emits
 * Dragin. The release puts the control back into the same parent at the dropped offset and emits
 * EndDrag. The drag state is shared by empezar, mover and soltar, which run in that order, and a
 * second press is ignored while a drag is under way.
 */
#include "ui/touch/cDragMagnetic.h"
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>
#include <stdexcept>

cDragMagnetic::cDragMagnetic(QObject* parent)
    : QObject(parent)
{
}

cDragMagnetic::~cDragMagnetic()
{
    // An unfinished drag is ended first, which restores the cursor and puts the control back into
    // its parent; destroyed controls are skipped through the guarded pointers.
    if (m_arrastrando)
        soltar();
    for (const auto& w : m_registrados)
        if (w)
            w->removeEventFilter(this);
}

void cDragMagnetic::reportar(const QString& mensaje)
{
    // The message is logged and shown in a modal warning box over the active window; the caller
    // then only gets false back.
    qWarning("cDragMagnetic.ssc_Subclass: %s", qPrintable(mensaje));
    QMessageBox mb(QMessageBox::Warning, QStringLiteral("Error in cDragMagnetic.ssc_Subclass"), mensaje + QLatin1Char('.'),
                   QMessageBox::Ok, QApplication::activeWindow());
    mb.exec();
}

bool cDragMagnetic::AddControl(QWidget* w, const QString& vData, qint32 HeaderW, qint32 HeaderH)
{
    if (!w) {
        reportar(QStringLiteral("Invalid window handle"));
        return false;
    }
    // Registering the same widget twice is refused, so its filter is never installed twice.
    for (const auto& r : m_registrados)
        if (r == w) {
            reportar(QStringLiteral("Window handle is already subclassed"));
            return false;
        }
    w->installEventFilter(this);
    m_registrados << w;
    // A header size of 0 or less leaves any earlier property in place; a missing property reads as
    // 0 in the press handler, which makes the whole control the grab area.
    if (HeaderW > 0)
        w->setProperty("HeaderW", HeaderW);
    if (HeaderH > 0)
        w->setProperty("HeaderH", HeaderH);
    if (!vData.isEmpty()) {
        bool ok = false;
        // The text is trimmed and rounded to a whole number: " 3.6 " is stored as 4.
        const double v = vData.trimmed().toDouble(&ok);
        if (!ok)
            throw std::invalid_argument("No coinciden los tipos: vData debe ser un número");
        w->setProperty("vData", qint32(std::lround(v)));
    }
    return true;
}

namespace {

// One axis of the move: where the dragged window's near edge goes (n is where the pointer puts
// it, tam its size), given another window's edges a..b, or the parent's, within reach L.
std::optional<int> imanOtro(int a, int b, int n, int tam, int L)
{
    const int fin = n + tam;
    // Cases are tried in order (near edge to a, near edge to b, far edge to a, far edge to b), and
    // the first within reach wins: a 100, n 95, tam 50, L 10 gives 100. The test is strictly less
    // than L, so a level of 0 never snaps.
    if (std::abs(a - n) < L)
        return a;
    if (std::abs(b - n) < L)
        return b;
    if (std::abs(a - fin) < L)
        return a - tam;
    if (std::abs(b - fin) < L)
        return b - tam;
    return std::nullopt;
}

std::optional<int> dentroDelPadre(int a, int b, int n, int tam)
{
    // Holds the window inside a..b: with a 0 and b 500, n -5 gives 0, and n 470 with tam 50 gives
    // 450. The near edge is tested first, so a window wider than the parent sits at a.
    if (a >= n)
        return a;
    if (b < n + tam)
        return b - tam;
    return std::nullopt;
}

std::optional<int> imanPadre(int a, int b, int n, int tam, int L)
{
    // Only near edge to a and far edge to b snap here, unlike the four cases for other controls.
    if (std::abs(a - n) < L)
        return a;
    if (std::abs(b - (n + tam)) < L)
        return b - tam;
    return std::nullopt;
}

}

std::optional<QPoint> cDragMagnetic::Posicion(const Entrada& e)
{
    const int L = e.nivel, W = e.tamano.width(), H = e.tamano.height();
    const QRect& P = e.padre;
    // The unsnapped top-left: the pointer minus where inside the control it was grabbed.
    const int nx = e.puntero.x() - e.agarre.x(), ny = e.puntero.y() - e.agarre.y();
    int x = nx, y = ny;
    // Edges of a window: left, top, and right/bottom just outside, as window rectangles give them.
    if (e.imanControles) {
        // Each control is measured from the unsnapped nx, ny, and a later match overrides an
        // earlier one.
        for (const QRect& R : e.otros) {
            x = imanOtro(R.left(), R.x() + R.width(), nx, W, L).value_or(x);
            y = imanOtro(R.top(), R.y() + R.height(), ny, H, L).value_or(y);
        }
    }
    // Containment replaces the parent's magnet, and either one overrides a snap to another control
    // on the same axis.
    if (e.soloArea) {
        x = dentroDelPadre(P.x(), P.x() + P.width(), nx, W).value_or(x);
        y = dentroDelPadre(P.y(), P.y() + P.height(), ny, H).value_or(y);
    } else if (e.imanPadre) {
        x = imanPadre(P.x(), P.x() + P.width(), nx, W, L).value_or(x);
        y = imanPadre(P.y(), P.y() + P.height(), ny, H, L).value_or(y);
    }
    const QPoint d = e.puntero - e.inicioPuntero;
    // Example: L 10, pointer moved (6, -4) since the press and no snap on either axis gives
    // nothing, so the control stays put.
    if (e.imanControles && std::abs(d.x()) <= L && std::abs(d.y()) <= L && x == nx && y == ny)
        return std::nullopt;   // still within reach of where it was taken
    return QPoint(x, y);
}

void cDragMagnetic::empezar(QWidget* w, const QPoint& global, const QPoint& local)
{
    m_arrastrando = true;
    m_ventana = w;
    m_padre = w->parentWidget();
    // The number is turned back into text; a control registered without vData reports "0".
    m_vData = QString::number(w->property("vData").toInt());
    m_agarre = local;
    // The parent's screen origin is kept so that soltar can still place the control if the parent
    // is gone by then.
    m_origenPadre = m_padre ? m_padre->mapToGlobal(QPoint(0, 0)) : QPoint();
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    m_banderas = w->windowFlags();
    QApplication::setOverrideCursor(Qt::SizeAllCursor);
    // Floating above everything, frameless and half transparent, at the place it had.
    w->hide();
    // With no parent and these flags the control becomes a top-level window; setGeometry(r) then
    // keeps it on the same screen spot.
    w->setParent(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w->setGeometry(r);
    w->setWindowOpacity(128 / 255.0);
    w->show();
    // Grabbing makes moves and the release reach this control even when the pointer runs ahead of
    // it.
    w->grabMouse();
    m_inicioPuntero = global;
}

void cDragMagnetic::mover(const QPoint& global)
{
    QWidget* w = m_ventana;
    Entrada e;
    // The parent's rectangle is taken afresh on each move; without a parent it is an empty
    // rectangle at 0,0.
    e.padre = m_padre ? QRect(m_padre->mapToGlobal(QPoint(0, 0)), m_padre->size()) : QRect();
    e.tamano = w->size();
    e.puntero = global;
    e.agarre = m_agarre;
    e.inicioPuntero = m_inicioPuntero;
    e.nivel = m_nivel;
    e.soloArea = m_soloArea;
    e.imanControles = m_imanControles;
    e.imanPadre = m_imanPadre;
    // Controls that are gone or hidden are nothing to snap to.
    for (const auto& r : m_registrados)
        if (r && r != w && r->isVisible())
            e.otros << r->frameGeometry().translated(r->isWindow() ? QPoint() : r->parentWidget()->mapToGlobal(QPoint(0, 0)));
    const auto p = Posicion(e);
    if (!p)
        return;
    w->move(*p);
    // Dragin reports the position relative to the parent's screen origin.
    emit Dragin(w, m_vData, p->x() - e.padre.x(), p->y() - e.padre.y());
}

void cDragMagnetic::soltar()
{
    QWidget* w = m_ventana;
    // The flag is cleared before anything else, so the filter stops routing moves and releases
    // here.
    m_arrastrando = false;
    QApplication::restoreOverrideCursor();
    if (!w)
        return;
    w->releaseMouse();
    const QPoint P = m_padre ? m_padre->mapToGlobal(QPoint(0, 0)) : m_origenPadre;
    const QRect R = w->geometry();
    w->hide();
    w->setWindowOpacity(1.0);
    // The control goes back with its original flags, at the dropped screen point minus the
    // parent's origin.
    w->setParent(m_padre, m_banderas);
    w->move(R.topLeft() - P);
    w->show();
    emit EndDrag(w, m_vData, R.left() - P.x(), R.top() - P.y());
}

bool cDragMagnetic::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    // Events of objects that are not registered are passed on untouched.
    if (!w || !m_registrados.contains(w))
        return QObject::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || m_arrastrando)
            break;
        const int hw = w->property("HeaderW").toInt(), hh = w->property("HeaderH").toInt();
        const QPoint p = m->position().toPoint();
        // With HeaderW 200 and HeaderH 30, a press at (150, 40) starts nothing because it is below
        // the corner rectangle.
        if (hw == 0 || hh == 0 || (p.x() <= hw && p.y() <= hh))
            empezar(w, m->globalPosition().toPoint(), p);
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Moves count only with the left button alone and no modifier held; other moves are
        // ignored without ending the drag.
        if (m_arrastrando && w == m_ventana && m->buttons() == Qt::LeftButton && m->modifiers() == Qt::NoModifier)
            mover(m->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_arrastrando && w == m_ventana && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            soltar();
        break;
    default:
        break;
    }
    // Events are never consumed, so the control still sees its own clicks.
    return QObject::eventFilter(o, e);
}
