/*
 * Draws every picture at run time with QPainter on transparent pixmaps. Menu and bar icons share
 * pictograma: a rounded tile with a vertical gradient and one white character, which is the symbol
 * when the font has it and the fallback letter otherwise. The key, logo, background and default
 * photo are fixed drawings, and Foto falls back to the default photo.
 */
#include "shell/screens/ImagenesShell.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
struct Dibujo {
    QChar simbolo;
    QChar letra;   // when the font lacks the symbol
    QColor color;
};

Dibujo dibujoMenu(int n)
{
    switch (n) {
    case 4: return {u'$', u'C', QColor(46, 139, 87)};
    case 5: return {QChar(0x263A), u'C', QColor(0, 128, 128)};
    case 6: return {QChar(0x2193), u'C', QColor(205, 133, 63)};
    case 7: return {QChar(0x270D), u'C', QColor(178, 34, 34)};
    case 8: return {QChar(0x2699), u'A', QColor(90, 90, 90)};
    case 9: return {QChar(0x2731), u'*', QColor(218, 165, 32)};
    case 10: return {QChar(0x25A6), u'E', QColor(65, 105, 225)};
    case 12: return {QChar(0x25A3), u'I', QColor(139, 69, 19)};
    case 14: return {QChar(0x25A9), u'M', QColor(72, 61, 139)};
    case 15: return {QChar(0x2691), u'P', QColor(199, 21, 133)};
    case 19: return {QChar(0x263B), u'U', QColor(0, 100, 0)};
    case 20: return {QChar(0x2615), u'V', QColor(220, 20, 60)};
    case 21: return {QChar(0x25F7), u'A', QColor(30, 144, 255)};
    case 22: return {QChar(0x2716), u'X', QColor(128, 0, 0)};
    case 23: return {QChar(0x2302), u'B', QColor(160, 82, 45)};
    case 24: return {QChar(0x2211), u'$', QColor(47, 79, 79)};
    // Any number without a case, including gaps such as 11 or 13, gets the grey default tile.
    default: return {QChar(0x25CF), u'?', QColor(120, 120, 120)};
    }
}

QPixmap pictograma(int lado, const Dibujo& d, qreal radio)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, 0, lado);
    // The top is the colour lightened by 40% and the bottom is the colour itself; the border is
    // the colour darkened.
    grad.setColorAt(0, d.color.lighter(140));
    grad.setColorAt(1, d.color);
    g.setBrush(grad);
    g.setPen(QPen(d.color.darker(150), 1));
    // The half-pixel inset centres the 1-pixel border on pixel rows, so it stays sharp and inside
    // the pixmap.
    g.drawRoundedRect(QRectF(0.5, 0.5, lado - 1, lado - 1), radio, radio);
    QFont f(QStringLiteral("DejaVu Sans"));
    // The character is 62% of the side: 19 pixels on a 32-pixel menu tile and 18 on a 30-pixel bar
    // icon.
    f.setPixelSize(int(lado * 0.62));
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    const QChar c = QFontMetrics(f).inFont(d.simbolo) ? d.simbolo : d.letra;
    g.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QString(c));
    return p;
}
}

QPixmap ImagenesShell::Menu(int numero)
{
    return pictograma(32, dibujoMenu(numero), 6);
}

QPixmap ImagenesShell::IconoBarra(int indice)
{
    static const Dibujo iconos[] = {
        {QChar(0x2637), u'T', QColor(0, 150, 136)},   // tablets of the network
        {QChar(0x2709), u'S', QColor(255, 152, 0)},   // support message
        {QChar(0x2328), u'R', QColor(33, 150, 243)},  // remote support
        {u'?', u'?', QColor(139, 195, 74)},           // manual
        {QChar(0x25CF), u'.', QColor(96, 96, 96)},
    };
    // The index is clamped to 0..4, so -1 draws the first icon and 9 draws the last. A radius of
    // half the 30-pixel side makes the tile round.
    return pictograma(30, iconos[qBound(0, indice, 4)], 15);
}

QPixmap ImagenesShell::Clave()
{
    QPixmap p(54, 56);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(120, 90, 20), 2));
    g.setBrush(QColor(230, 180, 40));
    // Draws the key's bow, then the shaft and one tooth. The white ellipse drawn last makes the
    // bow's hole.
    g.drawEllipse(QRectF(4, 16, 24, 24));
    g.drawRect(QRectF(26, 25, 24, 6));
    g.drawRect(QRectF(40, 31, 5, 8));
    g.setBrush(Qt::white);
    g.drawEllipse(QRectF(10, 22, 10, 12));
    return p;
}

QPixmap ImagenesShell::Logo()
{
    QPixmap p(97, 126);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(204, 204, 0));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(8, 8, 81, 81));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(54);
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(64, 64, 64));
    // A letter is centred in the circle, with the program's name in smaller type under it.
    g.drawText(QRectF(8, 8, 81, 81), Qt::AlignCenter, QStringLiteral("P"));
    f.setPixelSize(15);
    g.setFont(f);
    g.drawText(QRectF(0, 96, 97, 24), Qt::AlignCenter, QStringLiteral("PelmarPOS"));
    return p;
}

QPixmap ImagenesShell::Fondo()
{
    QPixmap p(611, 412);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Six translucent ellipses centred on the bottom edge, so only their upper halves show. Each
    // step moves 40 pixels right, shrinks the radius by 45 and adds 6 to alpha, from radius 330 at
    // alpha 18 down to radius 105 at alpha 48.
    for (int i = 0; i < 6; ++i) {
        QColor c(204, 204, 0, 18 + i * 6);
        g.setBrush(c);
        g.setPen(Qt::NoPen);
        g.drawEllipse(QPointF(60 + i * 40, 412), 330 - i * 45, 330 - i * 45);
    }
    return p;
}

QPixmap ImagenesShell::FotoPorDefecto()
{
    QPixmap p(120, 120);
    p.fill(QColor(64, 64, 64));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 200, 200));
    g.drawEllipse(QRectF(38, 14, 44, 48));
    QPainterPath cuerpo;
    // The body reaches y 138, past the 120-pixel bottom, so only its rounded shoulders show.
    cuerpo.addRoundedRect(QRectF(18, 68, 84, 70), 36, 36);
    g.drawPath(cuerpo);
    return p;
}

QPixmap ImagenesShell::Foto(const QByteArray& bytes)
{
    QPixmap p;
    // Empty bytes skip decoding, and bytes that do not decode as an image also give the default
    // photo.
    if (!bytes.isEmpty() && p.loadFromData(bytes))
        return p;
    return FotoPorDefecto();
}
