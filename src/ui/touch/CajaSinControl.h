#pragma once

class QLineEdit;

// A line box that refuses a control character (a NUL, an escape, a tab or a line break) pasted,
// scanned or inserted into it: the edit is undone, what the box held stays, and the person is
// told why once the event loop is free. A box with a validator of its own (numbers, dates) keeps
// it; those already refuse such characters.
void RechazarCaracteresControl(QLineEdit* caja);

// A box that takes a number says so itself (and may stop saying so), so that a window's keypad
// serves it instead of the letter keys; a spin box's own box is one without being told.
void MarcarCajaNumero(QLineEdit* caja, bool numero = true);
bool EsCajaNumero(const QLineEdit* caja);
