/*
 * Drags a widget by filtering the mouse events of a watched widget. A left press asks empezar
 * whether the drag starts and from where, each move passes the pointer to mover, and the release
 * runs soltar, which with LimitarArea pulls the moved widget back inside its parent. During a drag
 * the press, the moves and the release are consumed. Subclasses choose which widget is watched and
 * which is moved, and clsShape replaces the hit test and the move rule.
 */
#include "ui/touch/ClasesArrastre.h"
#include <QCursor>
#include <QMouseEvent>

ArrastreControl::ArrastreControl(QObject* parent)
    : QObject(parent)
{
}

ArrastreControl::~ArrastreControl()
{
    if (m_observado)
        m_observado->removeEventFilter(this);
    m_confin = QRect();
}

void ArrastreControl::enganchar(QWidget* observado, QWidget* movido)
{
    if (m_observado || !observado)
        return;   // one watched object for the object's whole life
    m_observado = observado;
    m_movido = movido;
    observado->installEventFilter(this);
}

bool ArrastreControl::empezar(const QPointF& pos, QPointF& inicio)
{
    inicio = pos;
    return true;
}

// In the base class the watched widget is also the moved one. Shifting it by the pointer's offset
// brings the grabbed point back under the pointer: pressed at (10,10), a move to (15,12) shifts
// the widget 5 right and 2 down.
void ArrastreControl::mover(const QPointF& pos)
{
    // Relative: the control goes along with the pointer from where it was taken.
    m_movido->move(m_movido->pos() + (pos - m_inicio).toPoint());
}

void ArrastreControl::soltar()
{
    m_arrastrando = false;
    if (!m_limitar || !m_movido)
        return;
    if (QWidget* cont = m_movido->parentWidget()) {
        const int maxX = cont->width(), maxY = cont->height();
        QPoint p = m_movido->pos();
        if (p.x() < 0)
            p.setX(0);
        if (p.y() < 0)
            p.setY(0);
        // Example: in a 400 px wide parent, a 100 px wide control dropped at x 350 ends at x 300.
        if (p.x() + m_movido->width() >= maxX)
            p.setX(maxX - m_movido->width());
        if (p.y() + m_movido->height() >= maxY)
            p.setY(maxY - m_movido->height());
        m_movido->move(p);
    }
    m_confin = QRect();
}

bool ArrastreControl::eventFilter(QObject* o, QEvent* e)
{
    if (o != m_observado || !m_movido)
        return QObject::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton)
            break;
        QPointF inicio;
        if (!empezar(m->position(), inicio))
            break;
        QWidget* cont = m_movido->parentWidget();
        // The limit is the parent's rectangle in screen coordinates, taken once at the press.
        if (confinaPuntero() && cont)
            m_confin = QRect(cont->mapToGlobal(QPoint(0, 0)), cont->size());
        m_arrastrando = true;
        m_inicio = inicio;
        m_movido->raise();
        // Returning true keeps the press from reaching the watched widget.
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_arrastrando)
            break;
        auto* m = static_cast<QMouseEvent*>(e);
        QPointF pos = m->position();
        if (!m_confin.isNull()) {
            // The pointer stays inside the container while the drag lasts.
            const QPoint g = m->globalPosition().toPoint();
            const QPoint dentro(qBound(m_confin.left(), g.x(), m_confin.right()), qBound(m_confin.top(), g.y(), m_confin.bottom()));
            if (dentro != g) {
                QCursor::setPos(dentro);
                // The position is recomputed from the point the pointer was held at, so the widget
                // follows that point and not where the pointer tried to go.
                pos = m_observado->mapFromGlobal(QPointF(dentro));
            }
        }
        mover(pos);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_arrastrando)
            break;
        soltar();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

void clsShape::Class_Init(QWidget* ElForm, QWidget* Elshape)
{
    if (m_observado || m_movido || !ElForm || !Elshape)
        return;
    // Mouse events then pass through the shape to the form, whose filter sees them.
    Elshape->setAttribute(Qt::WA_TransparentForMouseEvents);
    enganchar(ElForm, Elshape);
}

bool clsShape::empezar(const QPointF& pos, QPointF& inicio)
{
    const QRect r = m_movido->geometry();
    const bool sobre = pos.x() >= r.left() && pos.x() <= r.left() + r.width() && pos.y() >= r.top() && pos.y() <= r.top() + r.height();
    if (sobre)
        inicio = pos - QPointF(r.topLeft());
    return sobre;
}

void clsShape::mover(const QPointF& pos) { m_movido->move((pos - m_inicio).toPoint()); }
