#pragma once
#include <Qt>

class QKeyEvent;

// Key codes as the hosts of the touch widgets handle them (13 Enter, 27 Escape, 37..40 the
// arrows left, up, right, down, 48..57 digits, 65..90 letters, 96..105 keypad digits,
// 112..123 F1..F12). A key without such a code gives 0.
namespace CodigosTecla {
constexpr int Retroceso = 8, Tab = 9, Intro = 13, Escape = 27, Espacio = 32;
constexpr int Izquierda = 37, Arriba = 38, Derecha = 39, Abajo = 40;
int Codigo(const QKeyEvent* e);
// Shift 1, Ctrl 2, Alt 4; and the mouse buttons left 1, right 2, middle 4.
int Shift(Qt::KeyboardModifiers m);
int Boton(Qt::MouseButton b);
int Botones(Qt::MouseButtons b);
}
