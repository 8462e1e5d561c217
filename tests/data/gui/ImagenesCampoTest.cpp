/*
 * Checks that a picture written into a binary column can be read back as an image and shown in a
 * label, and that null or foreign bytes are turned down. The first test runs against the database
 * fixture. The second needs no database and checks that a refused read leaves the target image as
 * it was.
 */
#include "BaseDatosPrueba.h"
#include "data/Esquema.h"
#include "data/gui/ImagenesCampo.h"

#include <QLabel>

namespace {

class ImagenesCampo : public PruebaBD {};

TEST_P(ImagenesCampo, PictureGoesToTheFieldAndBack)
{
    Esquema::Ejecutar(Conn(), QStringLiteral("CREATE TABLE PruebaFoto (Id {ID}, Nombre {TEXTO}, Foto {BINARIO})"));
    Conn().comando(QStringLiteral("INSERT INTO PruebaFoto (Nombre) VALUES ('Ana')"));
    QImage foto(32, 24, QImage::Format_RGB32);
    foto.fill(Qt::red);

    // The table has the single row inserted above, so the picture lands on Ana's record.
    Recordset rs = Conn().QueryUpdate(QStringLiteral("PruebaFoto"));
    GuardarImagenCampo(rs, QStringLiteral("Foto"), foto);
    rs.Update();

    Recordset leido = Conn().Query(QStringLiteral("SELECT Foto FROM PruebaFoto"));
    QImage vuelta;
    ASSERT_TRUE(ImagenDeCampo(leido.Field(QStringLiteral("Foto")), vuelta));
    EXPECT_EQ(vuelta.size(), foto.size());
    EXPECT_EQ(vuelta.pixelColor(5, 5), QColor(Qt::red));
    QLabel caja;
    CargarImagenCampo(leido.Field(QStringLiteral("Foto")), &caja);
    EXPECT_EQ(caja.pixmap().size(), foto.size());
}

TEST(ImagenesCampoSinBase, NullOrForeignBytesLeaveThePictureAlone)
{
    QImage antes(4, 4, QImage::Format_RGB32);
    antes.fill(Qt::blue);
    QImage imagen = antes;
    // A null QByteArray and bytes that are no image both return false without touching imagen;
    // CargarImagenCampo throws ErrorBD for such bytes.
    EXPECT_FALSE(ImagenDeCampo(QVariant(QMetaType(QMetaType::QByteArray)), imagen));
    EXPECT_FALSE(ImagenDeCampo(QVariant(QByteArray("no soy una imagen")), imagen));
    EXPECT_EQ(imagen, antes);
    QLabel caja;
    EXPECT_THROW(CargarImagenCampo(QVariant(QByteArray("basura")), &caja), ErrorBD);
}

INSTANCIAR_MOTORES(ImagenesCampo);

} // namespace
