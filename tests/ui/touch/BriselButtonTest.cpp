/*
 * Tests BriselButton, a drawn push button, in two ways: the static Disponer arithmetic that places
 * picture and caption, and a live button that receives synthetic mouse and key events. The Boton
 * fixture fixes Twips at 96 pixels per inch and resets it in TearDown. It shows a 200 x 120 window
 * with a 100 x 50 button at (20, 20), so the pointer can leave the button, and offers mover and
 * tecla to send events straight to it. Results are read from IsPressed, IsHover and ColorCara,
 * from signal spies and from the painted Superficie.
 */
#include "Ayudas.h"
#include "data/Utilidades.h"
#include "ui/touch/BriselButton.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Twips.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using R = BriselButton::Rect;

// A button of 100 x 50 pixels at (20, 20) in a window, so the pointer can leave it.
struct Boton : ::testing::Test {
    QWidget ventana;
    BriselButton* b = nullptr;
    void SetUp() override
    {
        // A fixed resolution keeps twip-based sizes the same on every screen. TearDown passes 0
        // after each test.
        Twips::FijarPixelesPorPulgada(96);
        ventana.resize(200, 120);
        b = new BriselButton(&ventana);
        b->setGeometry(20, 20, 100, 50);
        b->setCaption(QStringLiteral("Aceptar"));
        ventana.show();
        // The window is made active and exposed before any event, so hover and focus behave as
        // they would on screen.
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }
    void TearDown() override { Twips::FijarPixelesPorPulgada(0); }
    // A pointer move straight to the button, at a position of its own (outside it when beyond).
    void mover(QPoint p, Qt::MouseButtons botones = {})
    {
        // p is in button coordinates and may lie outside the button. A non-empty botones makes the
        // move a drag with those buttons held.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(b->mapToGlobal(p)), Qt::NoButton, botones, {});
        QApplication::sendEvent(b, &e);
    }
    void tecla(QEvent::Type t, Qt::Key k, Qt::KeyboardModifiers m = {}, bool repite = false)
    {
        // Only Space carries text. repite marks the event as an auto-repeat.
        QKeyEvent e(t, k, m, k == Qt::Key_Space ? QStringLiteral(" ") : QString(), repite);
        QApplication::sendEvent(b, &e);
    }
};

}

TEST(BriselDisposicion, ImagenYTextoSonUnGrupoCentrado)
{
    R img, txt;
    // The group is 32 + 4 + 40 = 76 wide and centred: (100 - 76) / 2 = 12 places the picture from
    // 12 to 44 and the caption at 48. Vertically each part is centred in 42 pixels inside a
    // 4-pixel margin, which puts the picture at 9 and the caption at 17.
    BriselButton::Disponer(100, 50, true, true, 32, 32, 40, 16, BriselButton::Izquierda, img, txt);
    EXPECT_EQ(img, (R { 12, 9, 44, 41 }));
    EXPECT_EQ(txt.left, 48);
    EXPECT_EQ(txt.top, 4 + (42 - 16) / 2);
    // A stacked group is 32 + 4 + 16 = 52 high. At height 60 its top is 4 + (60 - 8 - 52) / 2 = 4.
    // The widths centre alone: (100 - 32) / 2 = 34 for the picture and (100 - 40) / 2 = 30 for the
    // caption.
    const struct { int alto, pos; R img, txt; } casos[] = {
        { 60, BriselButton::Arriba, { 34, 4, 66, 36 }, { 30, 40, 70, 56 } },
        { 60, BriselButton::Derecha, { 56, 14, 88, 46 }, { 12, 22, 52, 38 } },
        { 60, BriselButton::Abajo, { 34, 24, 66, 56 }, { 30, 4, 70, 20 } },
        { 49, BriselButton::Arriba, { 34, -1, 66, 31 }, { 30, 35, 70, 51 } },   // too low: -11 div 2 is -5
    };
    for (const auto& c : casos) {
        BriselButton::Disponer(100, c.alto, true, true, 32, 32, 40, 16, c.pos, img, txt);
        EXPECT_EQ(img, c.img) << c.pos;
        EXPECT_EQ(txt, c.txt) << c.pos;
    }
    // A picture alone is centred, so its left is 34. A caption alone gets 30 across and 4 + (42 -
    // 16) / 2 = 17 down.
    BriselButton::Disponer(100, 50, true, false, 32, 32, 0, 0, BriselButton::Izquierda, img, txt);
    EXPECT_EQ(img, (R { 34, 9, 66, 41 }));
    BriselButton::Disponer(100, 50, false, true, 32, 32, 40, 16, BriselButton::Izquierda, img, txt);
    EXPECT_EQ(txt, (R { 30, 17, 70, 33 }));
}

TEST_F(Boton, EntrarYSalirUnaVezCadaUno)
{
    QSignalSpy in(b, &BriselButton::MouseIn), out(b, &BriselButton::MouseOut);
    QTest::mouseMove(&ventana, QPoint(50, 40));
    QTest::mouseMove(&ventana, QPoint(60, 45));
    // Several moves in and out give exactly one MouseIn and one MouseOut.
    EXPECT_TRUE(b->IsHover());
    QTest::mouseMove(&ventana, QPoint(180, 100));
    QTest::mouseMove(&ventana, QPoint(190, 110));
    EXPECT_FALSE(b->IsHover());
    ASSERT_EQ(in.count(), 1);
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(out[0][0].toInt(), 0);   // no mouse-down yet
}

TEST_F(Boton, SoltarFueraNoHaceClic)
{
    QSignalSpy clic(b, &BriselButton::Click);
    QSignalSpy out(b, &BriselButton::MouseOut);
    mover(QPoint(30, 20));
    QTest::mousePress(b, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 20));
    EXPECT_TRUE(b->IsPressed());
    const QColor apretado = b->ColorCara();
    // Leaving with the button held keeps IsPressed but paints the face as released. Releasing
    // outside then ends the press with no Click.
    mover(QPoint(160, 80), Qt::LeftButton);
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(out[0][0].toInt(), 1);   // the Shift of the last mouse-down
    EXPECT_TRUE(b->IsPressed());
    EXPECT_NE(b->ColorCara(), apretado);   // drawn released while the pointer is away
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(160, 80));
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(clic.count(), 0);
    // A plain click inside clicks once.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(clic.count(), 1);
}

TEST_F(Boton, ElBotonDerechoNoAprietaNiHaceClic)
{
    QSignalSpy clic(b, &BriselButton::Click), baja(b, &BriselButton::MouseDown), sube(b, &BriselButton::MouseUp);
    // The right button still emits MouseDown and MouseUp, reporting 2 as the button, but it
    // neither presses the face nor clicks.
    QTest::mousePress(b, Qt::RightButton);
    EXPECT_FALSE(b->IsPressed());
    QTest::mouseRelease(b, Qt::RightButton);
    EXPECT_EQ(clic.count(), 0);
    EXPECT_EQ(baja.count(), 1);
    EXPECT_EQ(sube.count(), 1);
    EXPECT_EQ(baja[0][0].toInt(), 2);
}

TEST_F(Boton, EspacioYEnterDesdeElTeclado)
{
    QSignalSpy clic(b, &BriselButton::Click);
    // Space clicks on its press and keeps the face down until a release that is not an
    // auto-repeat. A repeated release and press add nothing.
    tecla(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_TRUE(b->IsPressed());
    tecla(QEvent::KeyRelease, Qt::Key_Space, {}, true);   // auto-repeat
    tecla(QEvent::KeyPress, Qt::Key_Space, {}, true);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_TRUE(b->IsPressed());
    tecla(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_FALSE(b->IsPressed());
    tecla(QEvent::KeyPress, Qt::Key_Return);
    tecla(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(clic.count(), 2);
    // With Shift held Enter does not click.
    tecla(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    tecla(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(clic.count(), 2);
    b->TeclaDeAcceso(27);
    EXPECT_EQ(clic.count(), 3);
}

TEST_F(Boton, TamanoMinimoYRectanguloDeFoco)
{
    b->resize(5, 40);
    // The width is held at a minimum of 10. FocusRect is the button inset by 2 on each side, so 10
    // x 40 gives (2, 2, 8, 38).
    EXPECT_EQ(b->width(), 10);
    EXPECT_EQ(b->FocusRect(), (R { 2, 2, 8, 38 }));
}

TEST_F(Boton, TamanoDeImagen)
{
    // setPictureSize gives 16 for 0, 32 for 2 and 16 for 7. A picture set directly reports its own
    // size until the next setPictureSize.
    b->setPictureSize(2);
    EXPECT_EQ(b->PictureWidth(), 32);
    QPixmap p(48, 20);
    p.fill(Qt::red);
    b->setPicture(p);
    EXPECT_EQ(b->PictureWidth(), 48);
    EXPECT_EQ(b->PictureHeight(), 20);
    b->setPictureSize(0);
    EXPECT_EQ(b->PictureWidth(), 16);
    b->setPictureSize(7);
    EXPECT_EQ(b->PictureWidth(), 16);
    // Shrunk into the size asked for: 16 x 16 at the rectangle laid out.
    b->setCaption(QString());
    // Without a caption the 16 x 16 picture is centred: (100 - 16) / 2 = 42 and (50 - 16) / 2 =
    // 17. Pixel x 50 lies inside it and x 60 lies outside.
    EXPECT_EQ(b->PictureRect(), (R { 42, 17, 58, 33 }));
    EXPECT_EQ(b->Superficie().pixelColor(50, 25), QColor(Qt::red));
    EXPECT_NE(b->Superficie().pixelColor(60, 25), QColor(Qt::red));
}

TEST_F(Boton, PropiedadesGuardadas)
{
    BriselButton leido;
    // Reading only Caption leaves the other properties as their defaults: disabled, XPStyle on,
    // picture position 1 and no hover picture.
    leido.LeerPropiedades({ { QStringLiteral("Caption"), QStringLiteral("x") } });
    EXPECT_FALSE(leido.Enabled());
    EXPECT_TRUE(leido.XPStyle());
    EXPECT_EQ(leido.PicturePosition(), 1);
    EXPECT_FALSE(leido.PictureHover().has_value());
    BriselButton copia;
    b->setBorderEdged(true);
    // Enabled, BorderEdged and Caption survive a save and reload. version is read-only, so
    // setVersion leaves it unchanged.
    copia.LeerPropiedades(b->GuardarPropiedades());
    EXPECT_TRUE(copia.Enabled());
    EXPECT_TRUE(copia.BorderEdged());
    EXPECT_EQ(copia.Caption(), QStringLiteral("Aceptar"));
    const QString v = b->version();
    b->setVersion(QStringLiteral("otra"));
    EXPECT_EQ(b->version(), v);
}

TEST_F(Boton, DireccionesAlHacerClic)
{
    using Ru = BriselButton::RutaUrl;
    // Ruta tells a mail address by the lowercase mailto: prefix only. The uppercase form counts as
    // a plain link, and an empty text counts as none.
    EXPECT_EQ(BriselButton::Ruta(QStringLiteral("mailto:caja@restaurante.co")), Ru::Correo);
    EXPECT_EQ(BriselButton::Ruta(QStringLiteral("MAILTO:caja@restaurante.co")), Ru::Hipervinculo);
    EXPECT_EQ(BriselButton::Ruta(QString()), Ru::Ninguna);
    QStringList abiertas;
    // The recorder stands in for whatever opens addresses. A click with no URL opens nothing. An
    // empty function is installed afterwards.
    InstalarAbridor([&](const QString& r) { abiertas << r; });
    QTest::mouseClick(b, Qt::LeftButton);
    b->setURL(QStringLiteral("https://restaurante.co"));
    QTest::mouseClick(b, Qt::LeftButton);
    InstalarAbridor({});
    EXPECT_EQ(abiertas, QStringList { QStringLiteral("https://restaurante.co") });
}

TEST_F(Boton, ColoresPorDefectoDelResaltado)
{
    const QPalette antes = QApplication::palette();
    QPalette p = antes;
    // A fixed Highlight colour makes the face colours derived from it predictable.
    p.setColor(QPalette::Highlight, QColor(51, 153, 255));
    QApplication::setPalette(p);
    b->setXPDefaultColors(true);
    // Pressed with Space before any hover: nothing sampled yet.
    tecla(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(b->ColorCara(), QColor(160, 160, 160));
    tecla(QEvent::KeyRelease, Qt::Key_Space);
    mover(QPoint(30, 20));
    // The expected values match the highlight plus 100 per channel on hover and plus 160 when
    // pressed, capped at 255: 51 + 100 = 151 and 51 + 160 = 211. With nothing sampled the pressed
    // face is 160 grey.
    EXPECT_EQ(b->ColorCara(), QColor(151, 253, 255));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(b->ColorCara(), QColor(211, 255, 255));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(30, 20));
    // The application palette is shared, so it is restored for the tests that follow.
    QApplication::setPalette(antes);
}

TEST(BriselCaptura, EstadosYEstilos)
{
    QWidget w;
    auto* g = new QGridLayout(&w);
    const char* nombres[] = { "normal", "desactivado", "foco", "imagen arriba", "imagen izquierda", "imagen derecha",
                              "imagen abajo", "apretado (Space)", "bordes", "levantado" };
    // Ten buttons in two rows of five, each captioned with the state or style it shows. Buttons 3
    // to 6 get a picture in positions 0 to 3.
    for (int i = 0; i < 10; ++i) {
        auto* b = new BriselButton(&w);
        b->setFixedSize(130, 70);
        b->setCaption(QString::fromLatin1(nombres[i]));
        if (i >= 3 && i <= 6) {
            b->setPicture(Dibujos::Accion(i - 2, 32));
            b->setPicturePosition(i == 3 ? 0 : i == 4 ? 1 : i == 5 ? 2 : 3);
        }
        if (i == 1)
            b->setEnabled(false);
        if (i == 8) {
            b->setXPStyle(false);
            b->setBorderEdged(true);
        }
        if (i == 9) {
            b->setXPStyle(false);
            b->setRAISED(true);
        }
        g->addWidget(b, i / 5, i % 5);
        if (i == 7) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Space, {}, QStringLiteral(" "));
            QApplication::sendEvent(b, &e);
        }
    }
    w.show();
    // Layout item 2 is the button captioned for focus. A synthetic FocusIn makes it draw its focus
    // rectangle for the screenshot.
    auto* foco = qobject_cast<BriselButton*>(g->itemAt(2)->widget());
    foco->setShowFocusRect(true);
    QFocusEvent fe(QEvent::FocusIn);
    QApplication::sendEvent(foco, &fe);
    ayudas::Captura(&w, QStringLiteral("BriselButton"));
}
