/*
 * Converts stored colour values to QColor and back. A value whose top byte is 0x80 is looked up in
 * the application palette by its low byte; any other value is read as red, green and blue from its
 * low three bytes. Traducir makes the round trip through QColor, so a system value comes out as
 * the plain RGB the palette gives at that moment.
 */
#include "ui/touch/ColorGuardado.h"
#include <QApplication>
#include <QPalette>

namespace ColorGuardado {

bool EsSistema(quint32 valor) { return (valor & 0xFF000000u) == 0x80000000u; }

QColor aQColor(quint32 valor)
{
    if (!EsSistema(valor))
        return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
    const QPalette p = QApplication::palette();
    switch (valor & 0xFF) {
    case 0x05: return p.color(QPalette::Base);
    case 0x08: return p.color(QPalette::WindowText);
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    case 0x0F: return p.color(QPalette::Button);
    case 0x10: return p.color(QPalette::Mid);
    case 0x12: return p.color(QPalette::ButtonText);
    case 0x14: return p.color(QPalette::Light);
    case 0x15: return p.color(QPalette::Shadow);
    case 0x16: return p.color(QPalette::Midlight);
    default: return QColor(Qt::black);
    }
}

quint32 deQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

quint32 Traducir(quint32 valor) { return deQColor(aQColor(valor)); }

}
