/*
 * Clears a form's image and paints a pixmap on it, either scaled to fit with its proportions kept
 * or at its own size, centred either way. ScaleImage draws an image into a box scaled by its
 * longer side.
 */
#include "ui/touch/clasBackGround.h"
#include "ui/touch/CajaImagen.h"
#include <QPainter>
#include <cmath>

namespace {
// Example: 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
int par(double v) { return int(std::nearbyint(v)); }   // halves to the even neighbour
}

QRect clasBackGround::Ajuste(const QSize& img, const QSize& dest)
{
    if (img.width() <= 0 || img.height() <= 0)
        return {};
    const double sx = double(dest.width()) / img.width();
    const double sy = double(dest.height()) / img.height();
    // The smaller factor keeps the whole image inside: 200x100 into 400x400 gives sx 2, sy 4, k 2,
    // so it is drawn 400x200 at (0, 100).
    const double k = sy < sx ? sy : sx;
    const int dw = par(img.width() * k), dh = par(img.height() * k);
    return QRect(par((dest.width() - dw) / 2.0), par((dest.height() - dh) / 2.0), dw, dh);
}

QRect clasBackGround::Centrado(const QSize& img, const QSize& dest)
{
    // An image larger than the destination gets negative offsets and is cut on both sides.
    return QRect(par((dest.width() - img.width()) / 2.0), par((dest.height() - img.height()) / 2.0), img.width(), img.height());
}

void clasBackGround::pintar(QRect (*donde)(const QSize&, const QSize&))
{
    if (!m_form)
        return;
    m_form->Cls();
    // The form is cleared even when there is no image to draw.
    if (m_imagen.isNull())
        return;
    QPainter p(&m_form->Imagen());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(donde(m_imagen.size(), m_form->Imagen().size()), m_imagen);
    p.end();
    m_form->update();
}

void clasBackGround::Refresh() { pintar(&clasBackGround::Ajuste); }

void clasBackGround::Refresh2() { pintar(&clasBackGround::Centrado); }

QRectF ScaleImage::Rectangulo(double w, double h, double anchoCaja, double altoCaja)
{
    // The zoom comes from the longer side only: 200x100 into a 100x100 box gives zoom 50, w2 about
    // 101.0 and h2 about 50.5, at (-0.5, 24.7).
    const double zoom = w > h ? 100 * anchoCaja / w : 100 * altoCaja / h;
    const double w2 = w * zoom / 100 / 0.99, h2 = h * zoom / 100 / 0.99;
    return QRectF((anchoCaja - w2) / 2, (altoCaja - h2) / 2, w2, h2);
}

void ScaleImage::Establecer_Imagen(CajaImagen* Obj, const QPixmap& imagenx)
{
    // A zero-sized image returns before clearing, so the box keeps what it showed.
    if (imagenx.width() == 0 || imagenx.height() == 0)
        return;
    Obj->Cls();
    QPainter p(&Obj->Imagen());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(Rectangulo(imagenx.width(), imagenx.height(), Obj->width(), Obj->height()), imagenx, QRectF(imagenx.rect()));
    p.end();
    Obj->update();
}
