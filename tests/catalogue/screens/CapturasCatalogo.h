#pragma once
#include "Capturas.h"
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// Saves what a catalogue screen shows as capturas/catalogue/<nombre>.png in the build folder.
inline void CapturaCatalogo(QWidget* w, const QString& nombre)
{
    GuardarCaptura(w, QStringLiteral("catalogue"), nombre);
}
