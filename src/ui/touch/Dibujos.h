#pragma once
#include <QPixmap>

// The system's own pictures, drawn at run time so that they scale to any size and need no
// files: the faces of the message box, the command buttons' pictures, arrows and lights.
namespace Dibujos {

// Message box faces, transparent background.
QPixmap CaraPregunta(int lado = 128);   // puzzled, with question marks
QPixmap CaraMolesta(int lado = 128);    // annoyed
QPixmap CaraGafas(int lado = 128);      // grinning, with sunglasses
QPixmap CaraSonriente(int lado = 128);  // calm, smiling: a success or a plain fact

// Command button pictures, by preset (0 delete, 1 save, 2 accept, 3 exit, 4 look up, 5 print,
// 6 refresh, 7 spreadsheet, 8 change, 9 new); a null pixmap for any other value.
QPixmap Accion(int tipo, int lado = 32);

enum class Flecha { Arriba, Abajo, Izquierda, Derecha };
QPixmap FlechaNav(Flecha f, int lado = 20, const QColor& color = QColor(64, 64, 64));

// Round indicator light: "grey", "red", "yellow", "green" or "cyan".
QPixmap Luz(const QString& color, int lado = 12);

// A back-arrow for an erase key.
QPixmap Retroceso(int ancho = 32, int alto = 20);

}
