#pragma once
#include <QPixmap>

// The shell's own pictures, drawn rather than shipped: the 24 menu pictures (by their number),
// the top-bar icons of the log-in screen, its key, logo and background, and the photo of a
// person who has none.
namespace ImagenesShell {
QPixmap Menu(int numero);
QPixmap IconoBarra(int indice);
QPixmap Clave();
QPixmap Logo();
QPixmap Fondo();
QPixmap FotoPorDefecto();
// The photo of a person from its file bytes, or the default one.
QPixmap Foto(const QByteArray& bytes);
}
