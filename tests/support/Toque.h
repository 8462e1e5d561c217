#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// A person's finger on the running program. What is touched is found as the person finds it: by
// the caption it shows (a button's text, a label, a cell of a grid or list, a key of a keypad),
// among what is visible in the box or window on top. Before the touch it must be visible,
// enabled, whole (not cut by its parents nor by the screen) and not covered by something else;
// the touch lands on its centre.
//
// A touch that opens a box waits there (the box runs its own loop). The boxes that open are
// answered in order by the answers given with the touch; the boxes an answer opens take the
// answers given with the touches of that answer. A box that opens with no answer waiting is a
// failure: it is grabbed, its text reported, and it is closed. A self-closing notice needs no
// answer: it is only kept in the list of what was shown.
namespace Toque {

using Respuesta = std::function<void(QWidget* caja)>;

// What a person would touch for this caption, or nullptr (with a failure that lists what can be
// touched there). `dentro`: where to look; by default the box on top, else the active window.
QWidget* Buscar(const QString& caption, QWidget* dentro = nullptr);

// Touches it. False (with a failure) when there is nothing to touch.
bool Tocar(const QString& caption, QList<Respuesta> respuestas = {}, QWidget* dentro = nullptr);
// Touches a widget found by other means (a picture, a drawn table): the same checks.
bool TocarWidget(QWidget* w, QList<Respuesta> respuestas = {});
// Touches the cell of a grid or list that may show nothing yet: the one in the row that shows
// `fila` and under the column headed `columna` (a header, or a title row of the grid itself).
bool TocarCelda(const QString& fila, const QString& columna, QList<Respuesta> respuestas = {}, QWidget* dentro = nullptr);

// Opens a drop-down (a combo box, a date box with its calendar) by a touch on its arrow, as a
// person does where touching the text would only put the cursor there. The arrow must be a
// fingertip wide and the box a fingertip tall. True when its list or calendar is open on top.
bool Desplegar(QWidget* caja);

// Drags what shows this caption by a finger's slide of `desplazamiento` from its centre.
bool Arrastrar(const QString& caption, QPoint desplazamiento, QWidget* dentro = nullptr);

// The box a person types in beside (or under) the label with this caption: the nearest visible
// text box, drop-down, number or date box to its right on its row, else below it.
QWidget* Campo(const QString& etiqueta, QWidget* dentro = nullptr);
// Touches that box, empties it and types the text, as the keyboard of the till does.
void Llenar(const QString& etiqueta, const QString& texto, QWidget* dentro = nullptr);

// Touches each character as a key of the keypad or keyboard on screen.
void Teclear(const QString& teclas, QWidget* dentro = nullptr, QList<Respuesta> respuestas = {});
// Types into the box that has the focus, as the keyboard of the till does.
void Escribir(const QString& texto);

// The active window or box, as Buscar chooses it.
QWidget* Arriba();
// The texts a box or window shows in its labels, one per line.
QString Textos(QWidget* w);
// Every box text shown since the last call (boxes answered, notices and unexpected ones).
QStringList Mostrados();

// Answers: checks that the box says `dice` (when given) and touches `caption` in it.
Respuesta Responder(const QString& caption, const QString& dice = {}, QList<Respuesta> siguientes = {});
// Runs the steps while the box is up (each may touch and answer in it); the last should close it.
Respuesta En(std::function<void(QWidget* caja)> pasos);

// Answers a number box: its figures on the box's keypad, then "Enter".
Respuesta Marcar(const QString& cifras);

// Runs what is not a touch (the program's start, a key) with answers for the boxes it opens.
bool Hacer(const QString& que, const std::function<void()>& accion, QList<Respuesta> respuestas = {});

// The longest a touch waits for what it leads to (a box, a list, a row): long enough for a
// machine loaded to three times its cores. A wait ends as soon as what it waits for holds.
constexpr int EsperaLarga = 60000;

// Runs the event loop until `listo` holds or the time is up (ms); whether it held.
bool Esperar(const std::function<bool()>& listo, int ms = EsperaLarga);

} // namespace Toque
