/*
 * Builds the order screen's numeric keypad from the fixed kMediano layout, then locks the widget
 * at the size that layout produced.
 */
#include "order_screen/screens/TecladoPedido.h"

namespace teclado_pedido {
const TecladoNumerico::Diseno kMediano = {
    4360, 4820, 1400, 900, {0, 1480, 2960}, {0, 980, 1960, 2940, 3920}, 2880, 2880, "Arial", 16, true,
};
}

TecladoPedido::TecladoPedido(QWidget* parent) : TecladoNumerico(teclado_pedido::kMediano, parent)
{
    setFixedSize(size());
}
