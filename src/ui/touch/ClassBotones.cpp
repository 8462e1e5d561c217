/*
 * Draws a button into a CajaImagen's back image and animates presses. Init stores the caption and
 * colours, sets the box's font size and paints the raised look. The event filter redraws the
 * border and caption in the pressed colours and nudges the box on a press, then restores both on
 * release. Events still reach the box.
 */
#include "ui/touch/ClassBotones.h"
#include "ui/touch/CajaImagen.h"
#include "ui/touch/Twips.h"
#include <QMouseEvent>
#include <QPainter>

namespace {
// One character cell is 120 twips across and 240 down.
constexpr double kCeldaX = 120, kCeldaY = 240;
}

ClassBotones::ClassBotones(QObject* parent)
    : QObject(parent)
{
}

void ClassBotones::Init(CajaImagen* caja, const QString& caption, const QColor& tinta, double puntos,
                        const QColor& tintaAbajo, const QColor& bordeArriba, const QColor& bordeAbajo)
{
    if (m_caja || !caja)
        return;
    m_caja = caja;
    QFont f = caja->font();
    f.setPointSizeF(puntos);
    caja->setFont(f);
    m_caption = caption;
    m_tinta = tinta;
    m_tintaAbajo = tintaAbajo;
    m_bordeArriba = bordeArriba;
    m_bordeAbajo = bordeAbajo;
    caja->installEventFilter(this);
    PintarBotonArriba();
}

void ClassBotones::PintarBotonArriba()
{
    QWidget* form = m_caja->parentWidget();
    QImage& img = m_caja->Imagen();
    img.fill(m_caja->colorFondo());
    if (form) {
        // What the form itself shows under the box, without the box and its siblings.
        QPainter p(&img);
        // Without DrawChildren, only the form's background is rendered, and only the part under
        // the box, placed at the image's top-left.
        form->render(&p, QPoint(), QRegion(m_caja->geometry()), QWidget::DrawWindowBackground);
    }
    Borde(m_bordeArriba);
    CentrarTexto(m_tinta);
}

void ClassBotones::Borde(const QColor& c)
{
    QPainter p(&m_caja->Imagen());
    p.setPen(c);
    // One pixel less each way keeps the right and bottom edges of the outline inside the image.
    p.drawRect(QRect(0, 0, m_caja->width() - 1, m_caja->height() - 1));
    m_caja->update();
}

void ClassBotones::CentrarTexto(const QColor& tinta)
{
    QPainter p(&m_caja->Imagen());
    p.setFont(m_caja->font());
    p.setPen(tinta);
    p.drawText(QRect(0, 0, m_caja->width(), m_caja->height()), Qt::AlignCenter, m_caption);
    m_caja->update();
}

bool ClassBotones::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_caja && e->type() == QEvent::MouseButtonPress && !m_apretado) {
        m_apretado = true;
        Borde(m_bordeAbajo);
        CentrarTexto(m_tintaAbajo);
        m_posicion = m_caja->pos();
        // The nudge is a fifth of a character cell across and a twentieth of one down, which is 24
        // and 12 twips. The position saved before it is restored on release.
        m_caja->move(m_posicion + QPoint(Twips::aPx(0.2 * kCeldaX), Twips::aPx(0.05 * kCeldaY)));
    } else if (o == m_caja && e->type() == QEvent::MouseButtonRelease && m_apretado) {
        m_apretado = false;
        Borde(m_bordeArriba);
        CentrarTexto(m_tinta);
        m_caja->move(m_posicion);
    }
    return QObject::eventFilter(o, e);
}
