#pragma once

class QWidget;
class xcKeyboard;

// The touch keyboard that comes up when a finger touches a box that takes text (a text or
// number box, an editable drop-down, a box of several lines, a cell of a grid opened to write)
// on a window without a keyboard of its own. It floats over the screen, away from the box, takes
// no focus, and each key it has types into the box that has the cursor as a keyboard would, so
// that the box's checks and forms run as they do for one. "Enter" types Enter and puts it away;
// it goes away too when the cursor leaves for something that is not a box, or the box's window
// closes.
namespace TecladoEnPantalla {

// Watches the application's touches: called once at start (Tactil::InstalarEnAplicacion).
void Instalar();

// Brings the keyboard up for that box (nothing when the box takes no text, or its window has
// a keyboard or keypad of its own).
void Mostrar(QWidget* caja);
void Ocultar();

// The keyboard's window while it is up, else nullptr; its keys.
QWidget* Visible();
xcKeyboard* Teclas();

// Whether a widget is one of the keyboard's windows (those the finger does not type into).
bool EsTeclado(const QWidget* w);

}
