/*
 * Turns Qt key events, modifiers and mouse buttons into the numeric codes and bit masks that the
 * hosts of the touch widgets expect.
 */
#include "ui/touch/CodigosTecla.h"
#include <QKeyEvent>

namespace CodigosTecla {

int Codigo(const QKeyEvent* e)
{
    const int k = e->key();
    const bool teclado = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return teclado ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return Retroceso;
    case Qt::Key_Tab: case Qt::Key_Backtab: return Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return Intro;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Espacio;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return Izquierda;
    case Qt::Key_Up: return Arriba;
    case Qt::Key_Right: return Derecha;
    case Qt::Key_Down: return Abajo;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Without the keypad flag, the asterisk and the slash have no code.
    case Qt::Key_Asterisk: return teclado ? 106 : 0;
    case Qt::Key_Plus: return teclado ? 107 : 187;
    case Qt::Key_Minus: return teclado ? 109 : 189;
    case Qt::Key_Period: return teclado ? 110 : 190;
    case Qt::Key_Comma: return teclado ? 110 : 188;
    case Qt::Key_Slash: return teclado ? 111 : 0;
    default: return 0;
    }
}

int Shift(Qt::KeyboardModifiers m)
{
    // The flags add up, so Shift with Ctrl gives 3.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// A single button goes through the mask form, so the left button alone gives 1.
int Boton(Qt::MouseButton b) { return Botones(b); }

int Botones(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

}
