#pragma once
#include <QPixmap>

// Pictures of the grids, drawn at run time: the tick of "(v)" cells and the copy button.
namespace DibujosGrillas {

QPixmap Tick(int lado = 16);
QPixmap Copiar(int lado = 32);

}
