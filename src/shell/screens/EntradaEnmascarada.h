#pragma once
#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

// The next InputBox shows every typed character as the first character of `mascara`.
void EnmascararEntrada(QWidget* formulario, const QString& mascara);
// The system's input box: a prompt and a text, on the touch keyboard. The title defaults to the
// application's. Nothing when it is cancelled.
std::optional<QString> InputBox(const QString& prompt, const QString& titulo = {}, const QString& inicial = {});

// Puts the pointer at the point (x, y), one pixel inside the edge or corner the code names:
// "T", "B", "L", "R", "LT"/"TL", "LB"/"BL", "RT"/"TR", "RB"/"BR" (any letter case).
void MoverCursor(QWidget* control, const QString& direccion, int y, int x);
QPoint DesplazamientoCursor(const QString& direccion);
