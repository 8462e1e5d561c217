/*
 * Makes a check box react to a press anywhere in its rectangle.
 */
#include "ui/touch/CasillaTactil.h"

CasillaTactil::CasillaTactil(const QString& texto, QWidget* parent) : QCheckBox(texto, parent) {}

bool CasillaTactil::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
