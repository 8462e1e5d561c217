#pragma once
#include <QString>

class BtnGeneral;

// A finger-sized standard button of the purchase windows; an empty caption keeps the kind's own.
BtnGeneral* BotonCompras(int tipo, const QString& caption, int ancho = 150);
