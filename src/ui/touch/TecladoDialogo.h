#pragma once
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The touch keyboard for the text boxes of a dialog or window, on a till without a keyboard of
// its own.
namespace TecladoDialogo {
// "Teclado": the touch keyboard for the box of the window that has (or last had) the cursor,
// under that box's caption (the first box of the window when none was touched yet). What is
// accepted there goes into the box as if typed on it, so that its validators, capitals and
// searches run as they do for a keyboard. The key takes no focus itself.
QPushButton* Boton(QWidget* ventana);
// What the touch keyboard types into a box: its text replaced, character by character.
void TeclearEn(QLineEdit* caja, const QString& texto);
}
