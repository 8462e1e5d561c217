/*
 * Keeps a back image the size of the widget. Drawing goes into the image and paintEvent copies it
 * to the screen. Every access through Imagen, Cls or a resize first brings the image to the
 * widget's current size.
 */
#include "ui/touch/CajaImagen.h"
#include <QPainter>

CajaImagen::CajaImagen(QWidget* parent)
    : QWidget(parent)
    , m_fondo(palette().color(QPalette::Window))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The image is at least 1×1, so it is never null, even for a widget that has not been sized
    // yet.
    m_imagen = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_imagen.fill(m_fondo);
}

void CajaImagen::setColorFondo(const QColor& c)
{
    m_fondo = c;
    Cls();
}

QImage& CajaImagen::Imagen()
{
    seguirTamano();
    return m_imagen;
}

const QImage& CajaImagen::Imagen() const
{
    seguirTamano();
    return m_imagen;
}

void CajaImagen::Cls()
{
    seguirTamano();
    m_imagen.fill(m_fondo);
    update();
}

void CajaImagen::seguirTamano() const
{
    // The back image follows the box (also while hidden); what was drawn stays at its place.
    const QSize s = size().expandedTo(QSize(1, 1));
    if (m_imagen.size() == s)
        return;
    QImage nueva(s, QImage::Format_ARGB32_Premultiplied);
    nueva.fill(m_fondo);
    QPainter p(&nueva);
    // Source copies the old pixels as they are, alpha included, instead of blending them over the
    // fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, m_imagen);
    p.end();
    m_imagen = nueva;
}

void CajaImagen::resizeEvent(QResizeEvent*) { seguirTamano(); }

void CajaImagen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Imagen());
}
