#pragma once
class QKeyEvent;
class QWidget;

// The character code of a typed key, as the key-press events of the boxes carry it: Enter 13,
// Backspace 8, Escape 27, otherwise the code of the character typed; -1 for a key that types no
// character (arrows, function keys), which raises no key-press event.
int CodigoTecla(const QKeyEvent* e);
// Sends the widget a key that types the character of that code (8 and 13 as their keys).
void EnviarTecla(QWidget* destino, int codigo);
