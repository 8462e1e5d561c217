#include "Ayudas.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A matrix of n elements named after their index, on a 300 x 400 pixel surface.
struct Matriz : ::testing::Test {
    MatrizBotones m;
    QVector<int> clics, derechos;
    void SetUp() override
    {
        m.resize(300, 400);
        QObject::connect(&m, &MatrizBotones::Click, [this](int& i) { clics << i; });
        QObject::connect(&m, &MatrizBotones::ClickRight, [this](int& i) { derechos << i; });
    }
    void llenar(int n, quint8 estilo = 0)
    {
        m.setNumeroElementos(qint16(n));
        m.Distribuir(estilo, 1);
        for (int i = 0; i < n; ++i)
            m.setCaption(i, QStringLiteral("Plato %1").arg(i));
        m.show();
    }
    void tecla(Qt::Key k) { QTest::keyClick(&m, k); }
};

}

TEST_F(Matriz, ElegirMueveElPivoteYAvisa)
{
    llenar(10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(m.Elemento(i)->isVisible()) << i;
    BotonTactil* p = m.Pivote();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->geometry(), m.Elemento(0)->geometry());
    EXPECT_EQ(p->colorFondo(), ColorGuardado::aQColor(ColorGuardado::RGB(255, 128, 0)));
    EXPECT_DOUBLE_EQ(p->font().pointSizeF(), m.Elemento(0)->font().pointSizeF() + 2);

    QTest::mouseClick(m.Elemento(3), Qt::LeftButton);
    EXPECT_EQ(m.IndicePivote(), 3);
    EXPECT_EQ(p->geometry(), m.Elemento(3)->geometry());
    EXPECT_EQ(p->text(), QStringLiteral("Plato 3"));
    // Touching the highlighted element again raises Click for it again.
    QTest::mouseClick(p, Qt::LeftButton);
    EXPECT_EQ(clics, (QVector<int>{ 3, 3 }));
    m.selectIndex(7);
    EXPECT_EQ(clics.last(), 7);
    ayudas::Captura(&m, QStringLiteral("MatrizBotones_elegido"));
}

TEST_F(Matriz, FlechasMuevenSinElegirEIntroElige)
{
    llenar(10);
    tecla(Qt::Key_Right);
    tecla(Qt::Key_Down);
    EXPECT_EQ(m.IndicePivote(), 4);
    EXPECT_EQ(m.Pivote()->pos(), m.Elemento(4)->pos());
    EXPECT_EQ(m.Pivote()->text(), QStringLiteral("Plato 4"));
    EXPECT_TRUE(clics.isEmpty());
    tecla(Qt::Key_Return);
    EXPECT_EQ(clics, QVector<int>{ 4 });
}

TEST_F(Matriz, ElAnfitrionPuedeCambiarLaTeclaYLaEleccion)
{
    llenar(10);
    int vista = -1;
    auto c1 = QObject::connect(&m, &MatrizBotones::KeyDown, [&](int& k) { vista = k; k = 0; });
    tecla(Qt::Key_Right);
    EXPECT_EQ(vista, 39);
    EXPECT_EQ(m.IndicePivote(), 0);
    QObject::disconnect(c1);
    auto c2 = QObject::connect(&m, &MatrizBotones::KeyDown, [&](int& k) { if (k == 39) k = 40; });
    tecla(Qt::Key_Right);
    EXPECT_EQ(m.IndicePivote(), 3);
    QObject::disconnect(c2);
    QObject::connect(&m, &MatrizBotones::Click, [](int& i) { i = 8; });
    QTest::mouseClick(m.Elemento(2), Qt::LeftButton);
    EXPECT_EQ(m.IndicePivote(), 8);
}

TEST_F(Matriz, UnNivelNuevoDistribuidoAlElegirSeEligeDesdeSuPrimerElemento)
{
    // As a picker going down a level: the touch lays out a new level of one element, and the
    // highlighted element of the new level is the one a touch on the highlight chooses.
    llenar(6);
    bool bajar = true;
    QObject::connect(&m, &MatrizBotones::Click, [&](int&) {
        if (!bajar)
            return;
        bajar = false;
        m.setNumeroElementos(1);
        m.Distribuir();
        m.setCaption(0, QStringLiteral("Unico"));
    });
    QTest::mouseClick(m.Elemento(4), Qt::LeftButton);
    EXPECT_EQ(m.IndicePivote(), 0);
    EXPECT_EQ(m.Pivote()->text(), QStringLiteral("Unico"));
    EXPECT_EQ(m.Pivote()->geometry(), m.Elemento(0)->geometry());
    QTest::mouseClick(m.Pivote(), Qt::LeftButton);
    EXPECT_EQ(clics, (QVector<int>{4, 0}));
}

TEST_F(Matriz, CaptionCeroTambienVaAlPivote)
{
    llenar(10);
    m.selectIndex(3);
    m.setCaption(0, QStringLiteral("Bebidas"));
    EXPECT_EQ(m.Caption(0), QStringLiteral("Bebidas"));
    EXPECT_EQ(m.Pivote()->text(), QStringLiteral("Bebidas"));
    EXPECT_EQ(m.Caption(3), QStringLiteral("Plato 3"));
}

TEST_F(Matriz, ImagenesAjustadasALaEscala)
{
    // One element of 1200 x 1500 twips (gap 300 in a 1500 x 1800 control).
    Twips::FijarPixelesPorPulgada(96);
    m.resize(100, 120);
    m.setSeparador(300);
    llenar(1);
    m.setEscalaImagen(0.9);
    EXPECT_EQ(m.SuperficieImagen(0), QSizeF(1080, 1350));
    m.setEscalaImagen(0);
    m.setPicture(0, Dibujos::CaraGafas(64));
    EXPECT_DOUBLE_EQ(m.escalaImagen(), 0.7);
    EXPECT_EQ(m.Elemento(0)->iconSize(), QSize(56, 70));
    // The pivot keeps the picture it had until the next choice.
    EXPECT_TRUE(m.Pivote()->icon().isNull());
    m.selectIndex(0);
    EXPECT_FALSE(m.Pivote()->icon().isNull());
    EXPECT_FALSE(m.Picture(0).isNull());
    Twips::FijarPixelesPorPulgada(0);
}

TEST_F(Matriz, ClicDerechoSoloSobreElElemento)
{
    llenar(6);
    QTest::mouseClick(m.Elemento(2), Qt::RightButton);
    EXPECT_EQ(derechos, QVector<int>{ 2 });
    EXPECT_TRUE(clics.isEmpty());
    QTest::mousePress(m.Elemento(4), Qt::RightButton);
    QTest::mouseRelease(m.Elemento(4), Qt::RightButton, {}, QPoint(-5, -5));
    EXPECT_EQ(derechos.size(), 1);
    // A finger held on an element is its right button, and chooses nothing.
    QTest::mousePress(m.Elemento(3), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return derechos.size() > 1; }, 60000));   // held until it is the right button
    QTest::mouseRelease(m.Elemento(3), Qt::LeftButton);
    EXPECT_EQ(derechos, (QVector<int>{ 2, 3 }));
    EXPECT_TRUE(clics.isEmpty());
}

TEST_F(Matriz, SinElementosNoHayNadaQueElegir)
{
    llenar(4);
    m.setNumeroElementos(0);
    m.Distribuir();
    EXPECT_FALSE(m.Elemento(0)->isVisible());
    EXPECT_FALSE(m.Pivote()->isVisible());
    tecla(Qt::Key_Return);
    m.selectIndex(0);
    EXPECT_TRUE(clics.isEmpty());
}

TEST_F(Matriz, RedimensionarRecolocaYElPivoteSigueASuElemento)
{
    llenar(10);
    m.selectIndex(5);
    m.resize(600, 400);
    EXPECT_EQ(m.Elemento(5)->geometry(), Twips::aPx(DistribuirElementos(10, 0, 0, 100, Twips::aTwips(600), Twips::aTwips(400)).posiciones[5]));
    EXPECT_EQ(m.Pivote()->geometry(), m.Elemento(5)->geometry());
}

TEST_F(Matriz, ColoresYEstiloAlterno)
{
    llenar(8);
    m.setBgBotonNormal(ColorGuardado::RGB(0, 128, 0));
    EXPECT_EQ(m.Pivote()->colorFondo(), QColor(0, 128, 0));   // painted with the rest
    m.setBgBotonPivote(ColorGuardado::RGB(255, 0, 0));
    EXPECT_EQ(m.Pivote()->colorFondo(), QColor(255, 0, 0));
    EXPECT_EQ(m.Elemento(1)->colorFondo(), QColor(0, 128, 0));

    MatrizBotones alt;
    alt.resize(500, 200);
    alt.setNumeroElementos(3);
    alt.setFilas(1);
    alt.Distribuir(1, 1);
    alt.setCaption(0, QStringLiteral("Cuenta"));
    alt.setCaption(1, QStringLiteral("Pagar"));
    alt.setCaption(2, QStringLiteral("Trasladar"));
    for (int i = 0; i < 3; ++i)
        alt.setPicture(i, Dibujos::Accion(i + 1, 32));
    EXPECT_TRUE(alt.EstiloAlterno());
    EXPECT_EQ(alt.Elemento(2)->posicionImagen(), BotonTactil::PosicionImagen::Izquierda);
    alt.show();
    alt.selectIndex(1);
    ayudas::Captura(&alt, QStringLiteral("MatrizBotones_alterno"));

    MatrizBotones leida;
    leida.LeerPropiedades({});
    EXPECT_EQ(leida.separador(), 100);
    EXPECT_EQ(leida.BgBotonNormal(), ColorGuardado::Resaltado);
    EXPECT_EQ(leida.BgBotonPivote(), ColorGuardado::RGB(255, 128, 0));
}

TEST_F(Matriz, CapturaConImagenes)
{
    llenar(9);
    for (int i = 0; i < 9; ++i)
        m.setPicture(i, Dibujos::Accion(i, 64));
    m.Elemento(5)->setEnabled(false);
    m.selectIndex(4);
    ayudas::Captura(&m, QStringLiteral("MatrizBotones_imagenes"));
}

TEST_F(Matriz, UnLugarVacioNoSeVeYLosDemasNoSeMueven)
{
    llenar(6);
    QVector<QRect> lugares;
    for (int i = 0; i < 6; ++i)
        lugares << m.Elemento(i)->geometry();
    m.setVacio(0, true);
    m.setVacio(3, true);
    EXPECT_FALSE(m.Elemento(0)->isVisible());
    EXPECT_FALSE(m.Elemento(3)->isVisible());
    EXPECT_FALSE(m.Pivote()->isVisible()) << "no highlight over an empty place";
    for (int i : {1, 2, 4, 5}) {
        EXPECT_TRUE(m.Elemento(i)->isVisible()) << i;
        EXPECT_EQ(m.Elemento(i)->geometry(), lugares[i]) << i;
    }
    // Laid out again at another size, the empty places stay empty.
    m.resize(300, 500);
    EXPECT_FALSE(m.Elemento(3)->isVisible());
    EXPECT_FALSE(m.Pivote()->isVisible());
    // The highlight shows again on a command touched.
    QTest::mouseClick(m.Elemento(4), Qt::LeftButton);
    EXPECT_TRUE(m.Pivote()->isVisible());
    EXPECT_EQ(clics, QVector<int>{4});
    // A new layout starts with every place filled.
    llenar(6);
    EXPECT_TRUE(m.Elemento(3)->isVisible());
    EXPECT_TRUE(m.Pivote()->isVisible());
}
