#pragma once
// What makes a screen usable with a finger on the till: targets a fingertip can hit, lists and
// grids that scroll by dragging, and windows that take the whole screen.
class BotonTactil;
class QAbstractItemView;
class QAbstractScrollArea;
class QCalendarWidget;
class QDateTimeEdit;
class QTableView;
class QWidget;

namespace Tactil {

// The height a fingertip needs, in pixels: rows of lists and grids, and the smallest button.
constexpr int AltoDedo = 44;

// The area scrolls when a finger (or the mouse button held down) drags over it; a touch that
// does not move is still a click.
void Arrastrable(QAbstractScrollArea* area);
bool EsArrastrable(QAbstractScrollArea* area);

// A list or grid for the finger: draggable, scrolled by pixels, rows at least AltoDedo tall.
void ListaTactil(QAbstractItemView* vista);

// A grid that is only read (totals, figures), never touched: no selection, no focus, and rows
// as low as altoFila, so that the list beside it keeps the room. ListaTactil leaves it so.
void TablaDeLectura(QTableView* tabla, int altoFila);
bool EsTablaDeLectura(const QWidget* w);

// A list a touch opens over the screen (a search's results, the day's reservations), there until
// a choice is made: what lies under it waits for that choice. A panel that stays on a screen is
// never one: it must leave the targets under it free.
void Sobrepuesta(QWidget* lista);
bool EsSobrepuesta(const QWidget* w);

// The push buttons, tool buttons and check boxes under raiz grown to a fingertip: at least
// AltoDedo tall and wide enough for their caption, check boxes with a large box.
void BotonesTactiles(QWidget* raiz);

// A month calendar for the finger: month arrows, month and year buttons and days at least
// AltoDedo.
void CalendarioTactil(QCalendarWidget* calendario);

// A date box for the finger: at least AltoDedo tall, a finger-sized calendar drops down from it,
// and digits typed on it are read from the left into the day, month and year as they stand in
// the box ("15032026" is 15/03/2026), wherever the cursor was; Backspace takes back the last one.
void FechaTactil(QDateTimeEdit* fecha);

// How long a finger stays down, without moving, to be a long press.
constexpr int MsPulsacionLarga = 600;

// On this widget a long press does what the right button does with a mouse: once the finger has
// been down MsPulsacionLarga ms without moving, the widget gets a right-button press and release
// at that point, and lifting the finger then clicks nothing.
void PulsacionLarga(QWidget* w);

// True while a finger is down and still on its way to a long press: once false, nothing comes
// of the touch but what has come.
bool PulsacionLargaEnCurso();

// The way out of a window that fills the screen, where no title bar may be: a "Salir" key a
// fingertip can hit, for the window to place, that closes it; Escape closes it too.
BotonTactil* BotonSalir(QWidget* ventana);

// A top-level window over its whole screen, without a frame. The geometry is set to the
// screen's, so that it holds where no window manager maximises anything (a kiosk till); it
// follows the screen when the screen's size changes.
void PantallaCompleta(QWidget* ventana);

// From now on every list, grid and scrolling panel the application shows is draggable, those
// of screens that never asked for it included, every drop-down opens under a fingertip, and
// every date box and calendar is sized and read as CalendarioTactil and FechaTactil say, every
// line box refuses control characters (RechazarCaracteresControl), and a box touched to write in
// brings up the touch keyboard (TecladoEnPantalla).
void InstalarEnAplicacion();

}
