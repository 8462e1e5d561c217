#pragma once
#include <QString>

// Renders every page of a PDF file as <carpeta>/<nombre>.png (then <nombre>-2.png...) among the
// run's screenshots (CarpetaDeCapturas), for a person to look at. The number of pages rendered; 0 when the file
// cannot be read as a PDF.
int GuardarPdfComoImagen(const QString& pdf, const QString& carpeta, const QString& nombre, double puntosPorPulgada = 150);
// The text of every page of a PDF file, pages one after another; "" when it cannot be read.
QString TextoPdf(const QString& pdf);
