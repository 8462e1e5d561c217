#pragma once
#include "ui/touch/xcKeypad.h"

// The numeric keypad of the order screen's code panel: keys a finger hits (about 90 × 60
// pixels), small enough to leave the boxes above it in view on a 768-pixel-high till.
class TecladoPedido : public TecladoNumerico {
public:
    explicit TecladoPedido(QWidget* parent = nullptr);
};
