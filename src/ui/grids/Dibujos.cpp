/*
 * Draws the grids' pictures with QPainter on transparent square pixmaps of the requested side. The
 * tick is a green stroke through three points placed at fractions of the side, and it is cached
 * per side. The copy icon is two overlapping rounded sheets with three lines on the front one, and
 * it is drawn again on every call.
 */
#include "ui/grids/Dibujos.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace DibujosGrillas {

QPixmap Tick(int lado)
{
    // drawn once per size: every tick cell of a grid asks for it at each paint
    static QHash<int, QPixmap> hechos;
    if (auto it = hechos.constFind(lado); it != hechos.cend())
        return *it;
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The pen is a seventh of the side but never under 2: a side of 16 gives about 2.29 px, and a
    // side of 10 gives 2.
    QPen pluma(QColor(0, 128, 0), std::max(2.0, lado / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    g.setPen(pluma);
    QPainterPath trazo;
    trazo.moveTo(lado * 0.18, lado * 0.55);
    trazo.lineTo(lado * 0.42, lado * 0.78);
    trazo.lineTo(lado * 0.84, lado * 0.24);
    g.drawPath(trazo);
    g.end();
    hechos.insert(lado, p);
    return p;
}

QPixmap Copiar(int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(60, 60, 60), std::max(1.0, lado / 24.0)));
    const QRectF atras(lado * 0.14, lado * 0.10, lado * 0.50, lado * 0.60);
    const QRectF frente(lado * 0.36, lado * 0.30, lado * 0.50, lado * 0.60);
    g.setBrush(QColor(225, 225, 225));
    g.drawRoundedRect(atras, lado * 0.05, lado * 0.05);
    g.setBrush(Qt::white);
    g.drawRoundedRect(frente, lado * 0.05, lado * 0.05);
    for (int i = 1; i <= 3; ++i) {
        // The lines sit at 1/4.5, 2/4.5 and 3/4.5 of the front sheet's height, about 22%, 44% and
        // 67% down it.
        const double y = frente.top() + frente.height() * i / 4.5;
        g.drawLine(QPointF(frente.left() + lado * 0.08, y), QPointF(frente.right() - lado * 0.08, y));
    }
    return p;
}

}
