/*
 * Tests BtnGeneral, a fixed-size button whose Tipo selects a preset text and icon for its inner
 * cmdGeneral. The tests read cmdGeneral, the saved properties, the size and the Click signal, and
 * they save a screenshot of types 0 to 9.
 */
#include "Ayudas.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(BtnGeneralTest, CaptionYDibujoPorTipo)
{
    // An empty caption takes the type's preset text. The caption set for type 1 is kept, while
    // type 3 shows its own text over one. Types 4, 6 and 7 have an icon but no text, and types 12
    // and -1 get neither.
    const struct { int tipo; const char* caption; const char* visto; bool dibujo; } casos[] = {
        { 0, "", "Elminar", true }, { 1, "", "Guardar", true }, { 2, "", "Aceptar", true },
        { 3, "Cerrar", "Salir", true }, { 4, "", "", true }, { 5, "", "Imprimir", true },
        { 6, "", "", true }, { 7, "", "", true }, { 8, "", "Modificar", true }, { 9, "", "Nuevo", true },
        { 1, "Grabar", "Grabar", true }, { 12, "Otro", "Otro", false }, { -1, "", "", false },
    };
    for (const auto& c : casos) {
        BtnGeneral b;
        b.setCaption(QString::fromLatin1(c.caption));
        b.setTipo(c.tipo);
        EXPECT_EQ(b.cmdGeneral->text(), QString::fromLatin1(c.visto)) << c.tipo;
        EXPECT_EQ(!b.cmdGeneral->icon().isNull(), c.dibujo) << c.tipo;
    }
    BtnGeneral leido;
    // Reading only Tipo applies the preset text, yet the saved Caption stays empty.
    leido.LeerPropiedades({ { QStringLiteral("Tipo"), 5 } });
    EXPECT_EQ(leido.cmdGeneral->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(leido.GuardarPropiedades().value(QStringLiteral("Caption")).toString(), QString());
}

TEST(BtnGeneralTest, TamanoFijoYSinClicDeshabilitado)
{
    BtnGeneral b;
    b.resize(400, 300);
    // Any resize gives way to a fixed 1575 x 855 twips, converted to pixels.
    EXPECT_EQ(b.size(), Twips::aPx(1575, 855));
    QSignalSpy spy(&b, &BtnGeneral::Click);
    QTest::mouseClick(b.cmdGeneral, Qt::LeftButton);
    b.setEnabled(false);
    EXPECT_FALSE(b.Enabled());
    QTest::mouseClick(b.cmdGeneral, Qt::LeftButton);
    // Only the click made while enabled counts.
    EXPECT_EQ(spy.count(), 1);
}

TEST(BtnGeneralTest, CapturaDeLosDiezTipos)
{
    QWidget w;
    auto* lay = new QHBoxLayout(&w);
    for (int t = 0; t < 10; ++t) {
        auto* b = new BtnGeneral(&w);
        b->setTipo(t);
        if (t == 9)
            b->setEnabled(false);
        lay->addWidget(b);
    }
    w.show();
    ayudas::Captura(&w, QStringLiteral("BtnGeneral"));
}
