#pragma once
#include <QColor>
#include <QtGlobal>

// Colours as the stored layouts give them: a plain value is RGB with red in the low byte;
// 0x800000NN names the system colour NN, taken from the application's palette.
namespace ColorGuardado {

constexpr quint32 Resaltado = 0x8000000D;        // highlight
constexpr quint32 TextoResaltado = 0x8000000E;   // highlight text
constexpr quint32 CaraBoton = 0x8000000F;        // button face
constexpr quint32 SombraBoton = 0x80000010;      // button shadow
constexpr quint32 TextoBoton = 0x80000012;       // button text
constexpr quint32 Luz3D = 0x80000014;            // 3-D highlight
constexpr quint32 SombraOscura3D = 0x80000015;   // 3-D dark shadow
constexpr quint32 Claro3D = 0x80000016;          // 3-D light
constexpr quint32 Ventana = 0x80000005;          // window background
constexpr quint32 TextoVentana = 0x80000008;     // window text

constexpr quint32 RGB(int r, int g, int b)
{
    auto c = [](int v) { return quint32(v < 0 ? 0 : v > 255 ? 255 : v); };
    return c(r) | (c(g) << 8) | (c(b) << 16);
}

bool EsSistema(quint32 valor);
// The colour a value names; a system colour the palette does not know gives black.
QColor aQColor(quint32 valor);
// The plain RGB value of a colour (never a system value).
quint32 deQColor(const QColor& c);
// A system or plain value translated to plain RGB.
quint32 Traducir(quint32 valor);

}
