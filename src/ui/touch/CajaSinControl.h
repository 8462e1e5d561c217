#pragma once

class QLineEdit;

// A line box that refuses a control character (a NUL, an escape, a tab or a line break) pasted,
// scanned or inserted into it: the edit is undone, what the box held stays, and the person is
// told why once the event loop is free. A box with a validator of its own (numbers, dates) keeps
// it; those already refuse such characters.
void RechazarCaracteresControl(QLineEdit* caja);

// Whether the box has a validator of its own (a number or date box), not only the refusal above.
bool TieneValidadorPropio(const QLineEdit* caja);
