#pragma once
#include <QString>

class BotonTactil;
class QWidget;

// The finger-sized button of the small dialogs of this folder: a white face, its caption in
// Arial 12 and bold when asked.
BotonTactil* BotonDialogo(const QString& texto, const QString& nombre, QWidget* padre, bool negrita = false);
