/*
 * Draws the program's small pictures at run time, each into a pixmap cleared to transparent, so
 * they need no image files and stay sharp at any size. Every coordinate and most pen widths are
 * fractions of the side, so a picture keeps its proportions when drawn larger or smaller. The four
 * faces share the head drawn by cabeza. Two of them are described only by a Gesto in unit
 * coordinates, which caraSencilla scales to the side; the other two are drawn directly. Accion
 * picks one of ten action icons by number, FlechaNav turns one triangle into four directions, Luz
 * shades a round lamp by colour name and Retroceso draws a back arrow.
 */
#include "ui/touch/Dibujos.h"
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

QPixmap lienzo(int w, int h)
{
    QPixmap pm(w, h);
    // A new QPixmap holds undefined content, so it is filled transparent first; whatever is not
    // drawn stays see-through.
    pm.fill(Qt::transparent);
    return pm;
}

void cabeza(QPainter& p, double s, const QColor& piel)
{
    p.setPen(QPen(QColor(120, 80, 0), s * 0.03));
    p.setBrush(piel);
    // Inset by 0.08 of the side on each edge: with lado 100 the head is a circle from 8 to 92 with
    // a 3-pixel rim.
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
}

// A face of brows, eyes and a curved mouth; what it tells is in their places, given as parts of
// the side.
struct Gesto {
    QColor piel;
    QLineF cejas[2];
    QRectF ojos[2];
    QPointF boca[3];   // from, bent towards, to
};

QPixmap caraSencilla(int lado, const Gesto& g)
{
    QPixmap pm = lienzo(lado, lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = lado;
    // Gesto points lie in 0..1; this scale turns (0.5, 0.8) into (32, 51.2) for lado 64.
    const QTransform escala = QTransform::fromScale(s, s);
    cabeza(p, s, g.piel);
    p.setPen(QPen(Qt::black, s * 0.045, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& c : g.cejas)
        p.drawLine(escala.map(c));
    p.setBrush(Qt::black);
    for (const QRectF& o : g.ojos)
        p.drawEllipse(escala.mapRect(o));
    p.setBrush(Qt::NoBrush);
    // The mouth is a quadratic curve. A bend point below its ends gives a smile, as in
    // CaraSonriente; one above gives a frown, as in CaraMolesta.
    QPainterPath boca(escala.map(g.boca[0]));
    boca.quadTo(escala.map(g.boca[1]), escala.map(g.boca[2]));
    p.drawPath(boca);
    return pm;
}

}

namespace Dibujos {

QPixmap CaraPregunta(int lado)
{
    QPixmap pm = lienzo(lado, lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = lado;
    cabeza(p, s, QColor(255, 214, 64));
    p.setPen(QPen(Qt::black, s * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::black);
    // The eyes sit at different heights, the right one higher, matching its raised brow.
    p.drawEllipse(QRectF(s * 0.32, s * 0.36, s * 0.08, s * 0.11));
    p.drawEllipse(QRectF(s * 0.58, s * 0.33, s * 0.08, s * 0.11));
    p.setBrush(Qt::NoBrush);
    // One brow up, one down; a wavy mouth.
    p.drawLine(QPointF(s * 0.28, s * 0.28), QPointF(s * 0.42, s * 0.31));
    p.drawLine(QPointF(s * 0.56, s * 0.24), QPointF(s * 0.70, s * 0.20));
    QPainterPath boca(QPointF(s * 0.34, s * 0.68));
    // Control points pulled first up, then down make the mouth an S-shaped wave.
    boca.cubicTo(QPointF(s * 0.42, s * 0.60), QPointF(s * 0.50, s * 0.76), QPointF(s * 0.66, s * 0.64));
    p.drawPath(boca);
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(int(s * 0.34));
    p.setFont(f);
    p.setPen(QColor(30, 90, 200));
    // The large mark's box starts above the top edge, so the glyph sits in the top right corner,
    // and anything outside the pixmap is clipped. Pixel sizes are truncated: lado 48 gives 16 and
    // 11.
    p.drawText(QRectF(s * 0.66, -s * 0.04, s * 0.34, s * 0.40), Qt::AlignCenter, QStringLiteral("?"));
    f.setPixelSize(int(s * 0.24));
    p.setFont(f);
    p.drawText(QRectF(0, -s * 0.02, s * 0.28, s * 0.30), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

QPixmap CaraMolesta(int lado)
{
    // Frowning brows down to the nose, small eyes, a flat downturned mouth.
    return caraSencilla(lado, {QColor(255, 150, 70),
                               {QLineF(0.26, 0.30, 0.44, 0.38), QLineF(0.74, 0.30, 0.56, 0.38)},
                               {QRectF(0.32, 0.42, 0.07, 0.07), QRectF(0.61, 0.42, 0.07, 0.07)},
                               {QPointF(0.34, 0.72), QPointF(0.50, 0.62), QPointF(0.66, 0.72)}});
}

QPixmap CaraGafas(int lado)
{
    QPixmap pm = lienzo(lado, lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = lado;
    cabeza(p, s, QColor(255, 214, 64));
    p.setPen(QPen(Qt::black, s * 0.03));
    p.setBrush(QColor(20, 20, 30));
    // Two dark rounded lenses, with a bridge between them and short arms out towards the sides of
    // the head.
    p.drawRoundedRect(QRectF(s * 0.20, s * 0.32, s * 0.26, s * 0.15), s * 0.05, s * 0.05);
    p.drawRoundedRect(QRectF(s * 0.54, s * 0.32, s * 0.26, s * 0.15), s * 0.05, s * 0.05);
    p.drawLine(QPointF(s * 0.46, s * 0.36), QPointF(s * 0.54, s * 0.36));
    p.drawLine(QPointF(s * 0.12, s * 0.34), QPointF(s * 0.20, s * 0.36));
    p.drawLine(QPointF(s * 0.88, s * 0.34), QPointF(s * 0.80, s * 0.36));
    // A wide grin with teeth.
    QPainterPath boca(QPointF(s * 0.27, s * 0.58));
    boca.quadTo(QPointF(s * 0.50, s * 0.92), QPointF(s * 0.73, s * 0.58));
    // Closing the path adds a straight edge back to the start, so the curve and that edge enclose
    // the white grin.
    boca.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, s * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(boca);
    // A line across the grin marks the teeth.
    p.drawLine(QPointF(s * 0.30, s * 0.63), QPointF(s * 0.70, s * 0.63));
    return pm;
}

QPixmap CaraSonriente(int lado)
{
    // Relaxed brows, open eyes, a gentle upturned mouth.
    return caraSencilla(lado, {QColor(255, 226, 110),
                               {QLineF(0.28, 0.30, 0.42, 0.28), QLineF(0.72, 0.30, 0.58, 0.28)},
                               {QRectF(0.31, 0.38, 0.09, 0.11), QRectF(0.60, 0.38, 0.09, 0.11)},
                               {QPointF(0.30, 0.62), QPointF(0.50, 0.80), QPointF(0.70, 0.62)}});
}

QPixmap Accion(int tipo, int lado)
{
    // Numbers outside 0..9 give a null pixmap, not a blank canvas.
    if (tipo < 0 || tipo > 9)
        return QPixmap();
    QPixmap pm = lienzo(lado, lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = lado;
    // g is a tenth of the side and sets the pen widths: with lado 32 it is 3.2, so the cross is
    // drawn 5.12 pixels wide.
    const double g = s * 0.10;
    auto pluma = [&](const QColor& c, double ancho) { p.setPen(QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
    switch (tipo) {
    case 0: // delete: a red cross
        pluma(QColor(200, 30, 30), g * 1.6);
        p.drawLine(QPointF(s * 0.2, s * 0.2), QPointF(s * 0.8, s * 0.8));
        p.drawLine(QPointF(s * 0.8, s * 0.2), QPointF(s * 0.2, s * 0.8));
        break;
    case 1: // save: a diskette
        pluma(QColor(20, 40, 110), g * 0.5);
        p.setBrush(QColor(40, 80, 170));
        p.drawRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.26, s * 0.12, s * 0.48, s * 0.30));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(s * 0.24, s * 0.56, s * 0.52, s * 0.32));
        break;
    case 2: // accept: a green tick
        pluma(QColor(20, 150, 40), g * 1.6);
        p.drawPolyline(QPolygonF({ QPointF(s * 0.15, s * 0.55), QPointF(s * 0.40, s * 0.80), QPointF(s * 0.85, s * 0.22) }));
        break;
    case 3: { // exit: a door and an arrow
        pluma(QColor(90, 60, 30), g * 0.5);
        p.setBrush(QColor(170, 120, 70));
        p.drawRect(QRectF(s * 0.12, s * 0.10, s * 0.42, s * 0.80));
        pluma(QColor(200, 30, 30), g * 1.1);
        p.drawLine(QPointF(s * 0.40, s * 0.50), QPointF(s * 0.88, s * 0.50));
        p.drawPolyline(QPolygonF({ QPointF(s * 0.72, s * 0.34), QPointF(s * 0.88, s * 0.50), QPointF(s * 0.72, s * 0.66) }));
        break;
    }
    case 4: // look up: a magnifying glass
        pluma(QColor(40, 40, 40), g * 0.9);
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.48, s * 0.48));
        pluma(QColor(40, 40, 40), g * 1.5);
        p.drawLine(QPointF(s * 0.56, s * 0.56), QPointF(s * 0.86, s * 0.86));
        break;
    case 5: // print: a printer with a sheet
        pluma(QColor(50, 50, 50), g * 0.4);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.34));
        p.setBrush(QColor(110, 110, 120));
        p.drawRoundedRect(QRectF(s * 0.10, s * 0.38, s * 0.80, s * 0.34), g * 0.6, g * 0.6);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.28, s * 0.62, s * 0.44, s * 0.28));
        break;
    case 6: { // refresh: a circular arrow
        pluma(QColor(20, 120, 40), g * 1.1);
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc
        // starts at 40 degrees and runs 290, leaving a 70-degree gap on the right. The filled
        // arrowhead is drawn at the upper right, near the arc's start.
        p.drawArc(QRectF(s * 0.18, s * 0.18, s * 0.64, s * 0.64), 40 * 16, 290 * 16);
        p.setBrush(QColor(20, 120, 40));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({ QPointF(s * 0.62, s * 0.10), QPointF(s * 0.90, s * 0.26), QPointF(s * 0.62, s * 0.40) }));
        break;
    }
    case 7: // spreadsheet: a green grid
        pluma(QColor(20, 110, 50), g * 0.4);
        p.setBrush(QColor(220, 245, 225));
        p.drawRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
        for (int i = 1; i < 4; ++i) {
            // Three inner lines each way, at 0.31, 0.50 and 0.69, split the 0.76 square into four
            // by four cells of 0.19.
            p.drawLine(QPointF(s * 0.12, s * (0.12 + 0.19 * i)), QPointF(s * 0.88, s * (0.12 + 0.19 * i)));
            p.drawLine(QPointF(s * (0.12 + 0.19 * i), s * 0.12), QPointF(s * (0.12 + 0.19 * i), s * 0.88));
        }
        break;
    case 8: // change: a pencil
        // The painter moves to the centre and turns 45 degrees clockwise, so the pencil is drawn
        // upright around the origin and its tip at +0.42 points to the lower left. The turn lasts
        // only for this painter, which ends with the function.
        p.translate(s / 2, s / 2);
        p.rotate(45);
        pluma(QColor(60, 40, 0), g * 0.4);
        p.setBrush(QColor(245, 190, 40));
        p.drawRect(QRectF(-s * 0.12, -s * 0.40, s * 0.24, s * 0.58));
        p.setBrush(QColor(240, 210, 160));
        p.drawPolygon(QPolygonF({ QPointF(-s * 0.12, s * 0.18), QPointF(s * 0.12, s * 0.18), QPointF(0, s * 0.42) }));
        break;
    case 9: // new: a sheet with a plus
        pluma(QColor(60, 60, 60), g * 0.4);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.18, s * 0.08, s * 0.54, s * 0.72));
        pluma(QColor(20, 130, 40), g * 1.2);
        // The plus straddles the lower right corner of the sheet.
        p.drawLine(QPointF(s * 0.70, s * 0.56), QPointF(s * 0.70, s * 0.92));
        p.drawLine(QPointF(s * 0.52, s * 0.74), QPointF(s * 0.88, s * 0.74));
        break;
    }
    return pm;
}

QPixmap FlechaNav(Flecha f, int lado, const QColor& color)
{
    QPixmap pm = lienzo(lado, lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const double s = lado;
    // The triangle points up; turning it about the centre gives the other directions.
    QPolygonF tri({ QPointF(s * 0.5, s * 0.22), QPointF(s * 0.85, s * 0.72), QPointF(s * 0.15, s * 0.72) });
    p.translate(s / 2, s / 2);
    // Derecha gives 90, Abajo 180 and any other value 270 degrees, all clockwise on screen, before
    // the move back to the corner.
    p.rotate(f == Flecha::Arriba ? 0 : f == Flecha::Derecha ? 90 : f == Flecha::Abajo ? 180 : 270);
    p.translate(-s / 2, -s / 2);
    p.drawPolygon(tri);
    return pm;
}

QPixmap Luz(const QString& color, int lado)
{
    QPixmap pm = lienzo(lado, lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c(128, 128, 128);
    // Names are matched exactly in lower case; any other name, including a capitalised one, gives
    // mid grey.
    if (color == QLatin1String("red"))
        c = QColor(230, 30, 30);
    else if (color == QLatin1String("yellow"))
        c = QColor(240, 220, 20);
    else if (color == QLatin1String("green"))
        c = QColor(30, 200, 40);
    else if (color == QLatin1String("cyan"))
        c = QColor(20, 210, 230);
    // The gradient's centre sits up and to the left of the middle, so the lamp looks lit from
    // there: lighter at that point, slightly darker at the rim, with a darker(200) outline.
    QRadialGradient gr(QPointF(lado * 0.35, lado * 0.35), lado * 0.6);
    gr.setColorAt(0, c.lighter(170));
    gr.setColorAt(1, c.darker(120));
    p.setBrush(gr);
    p.setPen(QPen(c.darker(200), 1));
    // Inset half a pixel so the 1-pixel outline falls wholly inside the pixmap.
    p.drawEllipse(QRectF(0.5, 0.5, lado - 1, lado - 1));
    return pm;
}

QPixmap Retroceso(int ancho, int alto)
{
    QPixmap pm = lienzo(ancho, alto);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is a fixed 2 pixels; it does not scale with the size the way the other pictures'
    // pens do.
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double w = ancho, h = alto;
    p.drawLine(QPointF(w * 0.12, h * 0.5), QPointF(w * 0.9, h * 0.5));
    // The chevron at the line's left end turns it into an arrow pointing back.
    p.drawPolyline(QPolygonF({ QPointF(w * 0.35, h * 0.15), QPointF(w * 0.12, h * 0.5), QPointF(w * 0.35, h * 0.85) }));
    return pm;
}

}
