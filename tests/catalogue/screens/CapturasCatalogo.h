#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// Saves what a catalogue screen shows as capturas/catalogue/<nombre>.png in the build folder.
inline void CapturaCatalogo(QWidget* w, const QString& nombre)
{
    const QString d = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../capturas/catalogue")).absolutePath();
    QDir().mkpath(d);
    w->grab().save(d + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}
