#pragma once
// The pieces the third-party dialogs are laid out with: a caption over a finger-sized box,
// placed in twips, the text search boxes set up as the dialogs use them.
#include "parties/FichasTerceros.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class TextValidador;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TextSearch;

namespace CajasTerceros {

// Height in twips of a box a finger can hit.
constexpr int AltoCaja = 660;
constexpr int AltoEtiqueta = 300;

QLabel* Etiqueta(QWidget* padre, const QString& texto, int izq, int arriba, int ancho);
// A caption and, under it, a one-line box.
QLineEdit* Caja(QWidget* padre, const char* nombre, const QString& etiqueta, int izq, int arriba, int ancho);
// A caption and a search box under it (made last, so that its list opens over the others):
// the party's id hidden, document and name shown.
TextSearch* Busqueda(QWidget* padre, const char* nombre, const QString& etiqueta, int izq, int arriba, int ancho);
// A check box with a tick a finger can hit.
QCheckBox* Marca(QWidget* padre, const char* nombre, const QString& texto, int izq, int arriba, int ancho);
// The "Impuestos" frame with the withholding and ICA percentages, hidden until the regime asks.
QGroupBox* Impuestos(QWidget* padre, int izq, int arriba, int ancho, TextValidador*& reteFuente, TextValidador*& ica);
// The focus where a refused save says.
void Enfocar(CampoFicha foco, TextSearch* nombre, TextSearch* documento);
// Larger text and ticks for the whole dialog.
void EstiloTactil(QWidget* dialogo);
// "Teclado": the touch keyboard for the box of the dialog that has (or last had) the cursor,
// under that box's caption. What is accepted there goes into the box as if typed on it, so that
// its searches and checks run as they do for a keyboard. The key takes no focus itself.
QPushButton* Teclado(QWidget* dialogo);
// What the touch keyboard types into a box: its text replaced, character by character.
void TeclearEn(QLineEdit* caja, const QString& texto);

}
