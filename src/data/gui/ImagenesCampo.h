#pragma once
#include "data/Recordset.h"

#include <QImage>

class QLabel;

// Pictures kept in byte columns (product, staff, customer and payment-means pictures).

// Shows the picture of a byte field in a label; bytes that are no picture raise ErrorBD.
void CargarImagenCampo(const QVariant& campo, QLabel* pictureBox);
// Writes the picture (as PNG) into a field of the updatable row; a null picture writes nothing.
// The caller saves the row with Update.
void GuardarImagenCampo(Recordset& rs, const QString& campo, const QImage& imagen);
// Loads the picture of a byte field; false, leaving imagen as it was, for a null field or bytes
// that are no picture. Never raises.
bool ImagenDeCampo(const QVariant& campo, QImage& imagen);
