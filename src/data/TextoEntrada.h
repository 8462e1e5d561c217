#pragma once
#include <QString>

// The one rule for a text that enters the system, typed, pasted, scanned or read from a file: it
// carries no control character (NUL, escape and the like), which no box shows, no ticket prints
// and the server would cut the text at. What a field may hold besides depends on its kind.
enum class ClaseTexto {
    Linea,   // a name, a code, a document, an address, a path: one line, not even a tab
    Nota,    // a note or an observation: line breaks and tabs allowed
};

// What is wrong with the text for its kind, as a Spanish sentence that names the field (as the
// subject: "El nombre") and the rule; empty when the text keeps the rule.
QString FaltaTexto(const QString& texto, const QString& campo, ClaseTexto clase = ClaseTexto::Linea);
// The first character the rule refuses, -1 when none.
qsizetype PosicionCaracterControl(const QString& texto, ClaseTexto clase = ClaseTexto::Linea);
