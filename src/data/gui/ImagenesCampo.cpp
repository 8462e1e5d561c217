/*
 * Reads and writes pictures kept as bytes in database fields. Loading lets QImage work out the
 * format from the data. Saving always encodes PNG into an in-memory buffer, and setField then puts
 * the bytes into the row.
 */
#include "data/gui/ImagenesCampo.h"
#include "data/ErrorBD.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>

void CargarImagenCampo(const QVariant& campo, QLabel* pictureBox)
{
    QImage imagen;
    if (!imagen.loadFromData(campo.toByteArray()))
        throw ErrorBD(481, QStringLiteral("La imagen guardada no es válida"));
    pictureBox->setPixmap(QPixmap::fromImage(imagen));
}

void GuardarImagenCampo(Recordset& rs, const QString& campo, const QImage& imagen)
{
    if (imagen.isNull())
        return;
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    // The buffer collects the encoded bytes; if encoding fails, this raises before the field is
    // changed.
    if (!imagen.save(&b, "PNG"))
        throw ErrorBD(481, QStringLiteral("No se pudo convertir la imagen"));
    rs.setField(campo, bytes);
}

bool ImagenDeCampo(const QVariant& campo, QImage& imagen)
{
    if (campo.isNull() || !campo.isValid())
        return false;
    QImage leida;
    if (!leida.loadFromData(campo.toByteArray()))
        return false;
    imagen = leida;
    return true;
}
