#include "Ayudas.h"
#include "ui/touch/CajaImagen.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/clasBackGround.h"
#include <QPainter>
#include <gtest/gtest.h>

TEST(FondoTest, AjusteCentradoYProporcionado)
{
    const struct { QSize imagen, destino; QRect esperado; } casos[] = {
        { { 200, 100 }, { 100, 100 }, { 0, 25, 100, 50 } },
        { { 100, 100 }, { 300, 200 }, { 50, 0, 200, 200 } },
        { { 100, 100 }, { 101, 100 }, { 0, 0, 100, 100 } },   // 0.5 goes to the even 0
        { { 100, 300 }, { 100, 100 }, { 34, 0, 33, 100 } },
    };
    for (const auto& c : casos)
        EXPECT_EQ(clasBackGround::Ajuste(c.imagen, c.destino), c.esperado) << c.imagen.width() << "x" << c.imagen.height();
    EXPECT_EQ(clasBackGround::Centrado({ 400, 100 }, { 200, 200 }), QRect(-100, 50, 400, 100));
}

TEST(FondoTest, PintaSobreElFondoDeLaCaja)
{
    CajaImagen caja;
    caja.resize(100, 100);
    caja.setColorFondo(Qt::white);
    QPixmap rojo(200, 100);
    rojo.fill(Qt::red);
    clasBackGround fondo;
    fondo.Refresh();   // without a target nothing happens
    fondo.setForm(&caja);
    fondo.Refresh();   // without a picture the box is only cleared
    EXPECT_EQ(caja.Imagen().pixelColor(50, 50), QColor(Qt::white));
    fondo.setImagen(rojo);
    fondo.setScaleMargin(32);
    fondo.Refresh();
    EXPECT_EQ(caja.Imagen().pixelColor(50, 10), QColor(Qt::white));
    EXPECT_EQ(caja.Imagen().pixelColor(50, 50), QColor(Qt::red));
    const QImage con32 = caja.Imagen();
    fondo.setScaleMargin(0);
    fondo.Refresh();
    EXPECT_EQ(caja.Imagen(), con32);
    fondo.Refresh2();   // natural size: cropped left and right, so it covers the whole box
    EXPECT_EQ(caja.Imagen().pixelColor(1, 50), QColor(Qt::red));
    EXPECT_EQ(caja.Imagen().pixelColor(98, 10), QColor(Qt::red));

    fondo.setImagen(Dibujos::CaraGafas(128));
    caja.resize(160, 100);
    fondo.Refresh();
    caja.show();
    ayudas::Captura(&caja, QStringLiteral("clasBackGround"));
}

TEST(FondoTest, ScaleImageAjustaSoloElLadoMayor)
{
    const QRectF r = ScaleImage::Rectangulo(200, 100, 990, 990);
    EXPECT_NEAR(r.width(), 1000, 1e-9);
    EXPECT_NEAR(r.height(), 500, 1e-9);
    EXPECT_NEAR(r.x(), -5, 1e-9);
    CajaImagen caja;
    caja.resize(50, 50);
    caja.setColorFondo(Qt::blue);
    QPainter(&caja.Imagen()).fillRect(0, 0, 10, 10, Qt::green);
    ScaleImage().Establecer_Imagen(&caja, QPixmap());   // an empty picture: untouched, not cleared
    EXPECT_EQ(caja.Imagen().pixelColor(5, 5), QColor(Qt::green));
}
