#include "ui/touch/TituloCaja.h"
#include <QGuiApplication>

QString TituloCaja(const QString& caption)
{
    if (!caption.isEmpty())
        return caption;
    return QGuiApplication::applicationDisplayName();
}
