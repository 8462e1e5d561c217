/*
 * Holds the program folder, worked out on first use or set by setRutaPrograma, which cleans the
 * path it is given.
 */
#include "data/RutaPrograma.h"
#include <QCoreApplication>
#include <QDir>

namespace {
QString& carpeta()
{
    static QString c;
    return c;
}
}

QString RutaAplicacion()
{
    // Empty means not yet known; without an application object the working folder is taken and
    // kept.
    if (carpeta().isEmpty())
        carpeta() = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return carpeta();
}

void setRutaPrograma(const QString& c)
{
    carpeta() = QDir::cleanPath(c);
}
