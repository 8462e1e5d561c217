#pragma once
#include <QRect>
#include <QRectF>
#include <QSize>

// Sizes in the layouts are twips: 1440 to the inch, 15 to the pixel on a 96 dpi screen.
// Every widget converts through here, scaled with the screen's logical dpi.
namespace Twips {

// Logical dots per inch of the primary screen (96 when there is none).
double PixelesPorPulgada();
// Fixes the dpi used by the conversions (tests); 0 goes back to the screen's.
void FijarPixelesPorPulgada(double ppp);

double TwipsPorPixel();
int aPx(double twips);
double aTwips(double px);
QSize aPx(double anchoTwips, double altoTwips);
QRect aPx(const QRectF& twips);
QRect aPx(double izq, double arriba, double ancho, double alto);

}
