#pragma once
#include "Capturas.h"
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// Saves what a catalogue screen shows as catalogue/<nombre>.png among the run's screenshots.
inline void CapturaCatalogo(QWidget* w, const QString& nombre)
{
    GuardarCaptura(w, QStringLiteral("catalogue"), nombre);
}
