/*
 * Converts layout sizes in twips to pixels, at either a dpi fixed for tests or the primary
 * screen's logical dpi.
 */
#include "ui/touch/Twips.h"
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
double pppFijado = 0;
}

namespace Twips {

double PixelesPorPulgada()
{
    if (pppFijado > 0)
        return pppFijado;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen())
            if (s->logicalDotsPerInch() > 0)
                return s->logicalDotsPerInch();
    // With no application or screen, 96 dpi gives 15 twips per pixel.
    return 96.0;
}

void FijarPixelesPorPulgada(double ppp) { pppFijado = ppp; }

double TwipsPorPixel() { return 1440.0 / PixelesPorPulgada(); }

// std::lround rounds halves away from zero; at 96 dpi, 3735 twips gives 249 pixels and 7.5 twips
// gives 1.
int aPx(double twips) { return int(std::lround(twips / TwipsPorPixel())); }

double aTwips(double px) { return px * TwipsPorPixel(); }

QSize aPx(double anchoTwips, double altoTwips) { return { aPx(anchoTwips), aPx(altoTwips) }; }

QRect aPx(double izq, double arriba, double ancho, double alto)
{
    // Edges are rounded, not sizes, so that neighbours laid out in twips never overlap or gap.
    const int x = aPx(izq), y = aPx(arriba);
    // At 96 dpi, left 7 and width 7 twips give x 0 (7/15 rounds down) and width aPx(14) - 0 = 1
    // pixel.
    return QRect(x, y, aPx(izq + ancho) - x, aPx(arriba + alto) - y);
}

QRect aPx(const QRectF& t) { return aPx(t.x(), t.y(), t.width(), t.height()); }

}
