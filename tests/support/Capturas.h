#pragma once
#include "VerificacionTactil.h"
#include <QDir>
#include <QWidget>

// The folder of this run's screenshots of one kind (`carpeta`), made if missing: under
// PELMAR_CAPTURAS when the run names one, else under the test's own temporary folder, which goes
// with the run. Never beside the build, which may be shared or read-only.
inline QString CarpetaDeCapturas(const QString& carpeta)
{
    const QString raiz = qEnvironmentVariableIsEmpty("PELMAR_CAPTURAS") ? QDir::temp().filePath(QStringLiteral("capturas"))
                                                                        : qEnvironmentVariable("PELMAR_CAPTURAS");
    const QString d = QDir(raiz).absoluteFilePath(carpeta);
    QDir().mkpath(d);
    return d;
}

// Saves what the widget shows as <carpeta>/<nombre>.png among the run's screenshots, for a person
// to look at, and checks it as a finger meets it (VerificacionTactil): every screenshot of a
// screen is also a check of that screen.
inline void GuardarCaptura(QWidget* w, const QString& carpeta, const QString& nombre)
{
    w->grab().save(CarpetaDeCapturas(carpeta) + u'/' + nombre + QStringLiteral(".png"));
    VerificacionTactil::Verificar(w, carpeta + u'/' + nombre);
}
