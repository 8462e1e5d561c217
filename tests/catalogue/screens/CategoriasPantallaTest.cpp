#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "catalogue/screens/DialogCategoriasInsumos.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class CategoriasPantalla : public PruebaInventario {
protected:
    // What the matrix reports when a button is touched.
    void Tocar(int i) { emit d.mtzCategorias->Click(i); }
    int Botones() const { return d.mtzCategorias->NumeroElementos(); }
    DialogCategoriasInsumos d;
};

TEST_P(CategoriasPantalla, WalksDownToACategoryAndBackUp)
{
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("CATEGORIAS INSUMOS"));
    ASSERT_EQ(Botones(), 8);
    EXPECT_EQ(d.mtzCategorias->Caption(0), QStringLiteral("ALIMENTOS"));
    EXPECT_EQ(d.mtzCategorias->Caption(7), QStringLiteral("Regresar"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(&d, QStringLiteral("inventory"), QStringLiteral("categorias_inicio"));

    Tocar(7);   // the way back on the top level stays there
    EXPECT_EQ(Botones(), 8);
    Tocar(1);   // BEBIDAS
    ASSERT_EQ(Botones(), 2);
    EXPECT_EQ(d.lblNivel->text(), QStringLiteral("BEBIDAS"));
    Tocar(0);   // 121
    ASSERT_EQ(Botones(), 2);
    EXPECT_EQ(d.Nivel().Entradas().first().Codigo, QStringLiteral("1211"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(&d, QStringLiteral("inventory"), QStringLiteral("categorias_nivel"));
    Tocar(1);   // back to 12
    EXPECT_EQ(d.Nivel().Prefijo(), QStringLiteral("12"));
    EXPECT_EQ(d.lblNivel->text(), QStringLiteral("BEBIDAS"));
    EXPECT_TRUE(d.Codigo.isEmpty());
    Tocar(0);
    Tocar(0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Codigo, QStringLiteral("1211"));
    EXPECT_EQ(d.Nombre, QStringLiteral("BEBIDAS"));

    // Shown again, the last choice is forgotten and the walk starts at the top.
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_TRUE(d.Codigo.isEmpty());
    EXPECT_TRUE(d.Nombre.isEmpty());
    EXPECT_EQ(Botones(), 8);
    QTest::mouseClick(d.cmdCancelar, Qt::LeftButton);
    EXPECT_TRUE(d.Codigo.isEmpty());
}

// By finger: each touch on a button of a level acts at once, the first on a new level too.
TEST_P(CategoriasPantalla, EveryTouchOnALevelActsTheFirstOneToo)
{
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto tocarBoton = [this](int i) {
        BotonTactil* b = d.mtzCategorias->Elemento(i);
        ASSERT_NE(b, nullptr) << i;
        ASSERT_TRUE(b->isVisible()) << i;
        // Where the finger lands, whatever lies on top there.
        const QPoint centro = b->geometry().center();
        QWidget* tocado = d.mtzCategorias->childAt(centro);
        ASSERT_NE(tocado, nullptr) << i;
        QTest::mouseClick(tocado, Qt::LeftButton, {}, tocado->mapFrom(d.mtzCategorias, centro));
    };
    tocarBoton(1);   // BEBIDAS
    ASSERT_EQ(Botones(), 2);
    EXPECT_EQ(d.lblNivel->text(), QStringLiteral("BEBIDAS"));
    tocarBoton(0);   // 121, one touch
    EXPECT_EQ(d.Nivel().Entradas().first().Codigo, QStringLiteral("1211"));
    tocarBoton(0);   // 1211, one touch
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Codigo, QStringLiteral("1211"));
}

INSTANCIAR_MOTORES(CategoriasPantalla);

} // namespace
