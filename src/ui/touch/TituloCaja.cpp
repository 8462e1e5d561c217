/*
 * Supplies a box's title, falling back to the establishment's name.
 */
#include "ui/touch/TituloCaja.h"
#include "data/VariablesEntorno.h"

QString TituloCaja(const QString& caption)
{
    return caption.isEmpty() ? ajustes().identidad.NombreEstablecimiento : caption;
}
