#pragma once
// What makes a screen usable with a finger on the till: targets a fingertip can hit, lists and
// grids that scroll by dragging, and windows that take the whole screen.
class QAbstractItemView;
class QAbstractScrollArea;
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

// The push buttons, tool buttons and check boxes under raiz grown to a fingertip: at least
// AltoDedo tall and wide enough for their caption, check boxes with a large box.
void BotonesTactiles(QWidget* raiz);

// A top-level window over its whole screen, without a frame. The geometry is set to the
// screen's, so that it holds where no window manager maximises anything (a kiosk till); it
// follows the screen when the screen's size changes.
void PantallaCompleta(QWidget* ventana);

// From now on every list, grid and scrolling panel the application shows is draggable, those
// of screens that never asked for it included, and every drop-down opens under a fingertip.
void InstalarEnAplicacion();

}
