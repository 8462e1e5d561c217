#pragma once
#include "VerificacionTactil.h"
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// Saves what the widget shows as capturas/<carpeta>/<nombre>.png in the build folder, for a
// person to look at, and checks it as a finger meets it (VerificacionTactil): every screenshot
// of a screen is also a check of that screen.
inline void GuardarCaptura(QWidget* w, const QString& carpeta, const QString& nombre)
{
    const QString d = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../capturas/") + carpeta).absolutePath();
    QDir().mkpath(d);
    w->grab().save(d + u'/' + nombre + QStringLiteral(".png"));
    VerificacionTactil::Verificar(w, carpeta + u'/' + nombre);
}
