#pragma once
#include <QString>

// The program folder: the folder of the executable, where `acceso`, `imagenes/` and the default
// database sit. Tests point it at their own temporary folder.
QString RutaAplicacion();
void setRutaPrograma(const QString& carpeta);
