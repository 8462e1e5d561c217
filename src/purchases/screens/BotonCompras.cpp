/*
 * Builds a BtnGeneral of the given kind, 56 px tall and at least ancho wide.
 */
#include "purchases/screens/BotonCompras.h"
#include "ui/touch/BtnGeneral.h"

BtnGeneral* BotonCompras(int tipo, const QString& caption, int ancho)
{
    auto* b = new BtnGeneral;
    b->setTipo(tipo);
    if (!caption.isEmpty())
        b->setCaption(caption);
    b->setMinimumSize(ancho, 56);
    return b;
}
