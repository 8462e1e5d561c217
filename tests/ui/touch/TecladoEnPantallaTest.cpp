/*
 * Tests of the on-screen keyboard that TecladoEnPantalla brings up when a text entry is touched:
 * where it floats, that its keys type into the box while the focus stays there, when it stays up
 * or goes away, and which boxes it leaves to a window's own xcKeyboard or xcKeypad. The fixture
 * installs the touch layer and builds one window with a line box, an amount TextValidador, a box
 * of lines, a 2 x 2 grid and a button. TearDown hides the keyboard, so each test starts with none
 * up. Teclas gives the keyboard's buttons, which teclear clicks in order.
 */
#include "Ayudas.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/TecladoEnPantalla.h"
#include "ui/touch/CajaSinControl.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"

#include <QApplication>
#include <QIntValidator>
#include <QSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window of boxes, touched as a finger touches them.
class TecladoEnPantallaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The touch layer is installed before the window is built and shown, so the boxes in it
        // are handled by it.
        Tactil::InstalarEnAplicacion();
        auto* l = new QVBoxLayout(&ventana);
        caja = new QLineEdit;
        monto = new TextValidador;
        // With tipo 4, the amount test expects 10000 to show as $10.000,00 once the box is left.
        monto->setTipo(4);
        monto->setMinimumHeight(40);
        notas = new QPlainTextEdit;
        grilla = new QTableWidget(2, 2);
        boton = new QPushButton(QStringLiteral("Guardar"));
        for (QWidget* w : {static_cast<QWidget*>(caja), static_cast<QWidget*>(monto), static_cast<QWidget*>(notas),
                           static_cast<QWidget*>(grilla), static_cast<QWidget*>(boton)})
            l->addWidget(w);
        // Cell (0, 1) gets an item so that the grid test can open it and check the text written
        // in.
        grilla->setItem(0, 1, new QTableWidgetItem(QStringLiteral("vieja")));
        ventana.resize(500, 500);
        ventana.show();
        // The window must be exposed and active before any click, or touches would not give its
        // boxes the focus.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QApplication::setActiveWindow(&ventana);
    }
    // TecladoEnPantalla is reached through static calls, so a keyboard left up by one test would
    // otherwise still be up in the next.
    void TearDown() override { TecladoEnPantalla::Ocultar(); }
    static void tocar(QWidget* w, QPoint p = {})
    {
        // A null point means the widget's centre, so a touch at (0, 0) itself cannot be asked for;
        // processing events lets the keyboard react before the test checks it.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p.isNull() ? w->rect().center() : p);
        QApplication::processEvents();
    }
    // Types by the keys of the keyboard that is up.
    static void teclear(const QList<QAbstractButton*>& teclas)
    {
        for (QAbstractButton* b : teclas) {
            // Each key is clicked and its events processed before the next, so the letters arrive
            // in order.
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
        }
    }
    QWidget ventana;
    QLineEdit* caja;
    TextValidador* monto;
    QPlainTextEdit* notas;
    QTableWidget* grilla;
    QPushButton* boton;
};

TEST_F(TecladoEnPantallaTest, ATouchedBoxBringsUpKeysThatTypeInItWithoutTakingTheCursor)
{
    EXPECT_EQ(TecladoEnPantalla::Visible(), nullptr);
    tocar(caja);
    QWidget* arriba = TecladoEnPantalla::Visible();
    ASSERT_TRUE(arriba);
    xcKeyboard* k = TecladoEnPantalla::Teclas();
    // It floats away from the box, and the cursor stays in the box.
    EXPECT_FALSE(arriba->geometry().intersects(QRect(caja->mapToGlobal(QPoint(0, 0)), caja->size())));
    EXPECT_EQ(QApplication::focusWidget(), caja);
    // Shift then C gives a capital, and later letters are small; the sequence types "Ca 10 # 2-3
    // ñ@/", and the last Backspace takes off the slash.
    teclear({k->cmdShift[0], k->cmdAlpha[3], k->cmdAlpha[1], k->cmdSpace, k->cmdNumeric[1], k->cmdNumeric[0], k->cmdSpace, k->cmdNumeral,
             k->cmdSpace, k->cmdNumeric[2], k->cmdHyphen, k->cmdNumeric[3], k->cmdSpace, k->cmdEnie, k->cmdArroba, k->cmdBarra, k->cmdBackSpace});
    EXPECT_EQ(caja->text(), QStringLiteral("Ca 10 # 2-3 ñ@"));
    EXPECT_EQ(QApplication::focusWidget(), caja);
    // On the smallest till screen, whole.
    EXPECT_LE(arriba->width(), 1024);
    // The whole keyboard has to lie inside the screen's available area.
    EXPECT_TRUE(arriba->screen()->availableGeometry().contains(arriba->geometry()));
    ayudas::Captura(arriba, QStringLiteral("TecladoEnPantalla"));
    // Enter is typed and puts it away.
    bool enter = false;
    QObject::connect(caja, &QLineEdit::returnPressed, [&] { enter = true; });
    teclear({k->cmdEnter});
    EXPECT_TRUE(enter);
    EXPECT_EQ(TecladoEnPantalla::Visible(), nullptr);
}

TEST_F(TecladoEnPantallaTest, AnAmountTypedOnItShowsAsCurrencyOnlyWhenLeft)
{
    tocar(monto->Entrada());
    ASSERT_TRUE(TecladoEnPantalla::Visible());
    xcKeyboard* k = TecladoEnPantalla::Teclas();
    // While the box has the focus, the amount shows exactly as typed.
    teclear({k->cmdNumeric[1], k->cmdNumeric[0], k->cmdNumeric[0], k->cmdNumeric[0], k->cmdNumeric[0]});
    EXPECT_EQ(monto->Text(), QStringLiteral("10000"));
    // Another box touched: the keyboard stays for it; the amount shows its form.
    tocar(caja);
    EXPECT_TRUE(TecladoEnPantalla::Visible());
    EXPECT_EQ(monto->Text(), QStringLiteral("$10.000,00"));
    // A button touched: the keyboard goes.
    boton->setFocusPolicy(Qt::StrongFocus);
    tocar(boton);
    // The keyboard may go only after further events, so the check waits instead of reading it
    // once.
    EXPECT_TRUE(QTest::qWaitFor([] { return TecladoEnPantalla::Visible() == nullptr; }, 60000));
}

TEST_F(TecladoEnPantallaTest, AGridCellAndABoxOfLinesBringItUpToo)
{
    // The box of lines is touched on its viewport, where a finger lands.
    tocar(notas->viewport());
    ASSERT_TRUE(TecladoEnPantalla::Visible());
    xcKeyboard* k = TecladoEnPantalla::Teclas();
    teclear({k->cmdAlpha[15], k->cmdAlpha[11]});
    EXPECT_EQ(notas->toPlainText(), QStringLiteral("ok"));
    TecladoEnPantalla::Ocultar();

    // A screen that opens the cell touched (the attendance notes do).
    QObject::connect(grilla, &QTableWidget::cellClicked, grilla, [this](int f, int c) { grilla->editItem(grilla->item(f, c)); });
    const QRect celda = grilla->visualItemRect(grilla->item(0, 1));
    QTest::mouseClick(grilla->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
    QApplication::processEvents();
    ASSERT_TRUE(TecladoEnPantalla::Visible());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    // Selecting all and pressing Backspace clears the old "vieja" before the new digits go in.
    editor->selectAll();
    QTest::mouseClick(k->cmdBackSpace, Qt::LeftButton);
    // Enter closes the cell editor and writes "5,5" into the item.
    teclear({k->cmdNumeric[5], k->cmdComma, k->cmdNumeric[5], k->cmdEnter});
    EXPECT_EQ(grilla->item(0, 1)->text(), QStringLiteral("5,5"));
}

TEST_F(TecladoEnPantallaTest, AWindowWithKeysOfItsOwnKeepsThem)
{
    QWidget propia;
    auto* l = new QVBoxLayout(&propia);
    auto* suya = new QLineEdit;
    l->addWidget(suya);
    // The window carries its own xcKeyboard, so touching its box must leave the on-screen keyboard
    // down.
    l->addWidget(new xcKeyboard);
    propia.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&propia));
    QApplication::setActiveWindow(&propia);
    tocar(suya);
    EXPECT_EQ(TecladoEnPantalla::Visible(), nullptr);
    // Nor a box that takes nothing.
    QApplication::setActiveWindow(&ventana);
    // A read-only box takes no typing, so touching it brings up nothing.
    caja->setReadOnly(true);
    tocar(caja);
    EXPECT_EQ(TecladoEnPantalla::Visible(), nullptr);
}

// A window with a keypad of its own keeps it for the boxes that say they take a number, and for
// a spin box; a box for letters still brings up the keyboard, whatever validator it has.
TEST_F(TecladoEnPantallaTest, AWindowsKeypadServesTheBoxesThatSayTheyTakeANumber)
{
    QWidget propia;
    auto* l = new QVBoxLayout(&propia);
    auto* numero = new QLineEdit;
    numero->setValidator(new QIntValidator(0, 9999, numero));
    // MarcarCajaNumero is what says this box takes a number; its validator alone would not do so,
    // as codigo shows.
    MarcarCajaNumero(numero);
    auto* cantidad = new TextValidador;
    cantidad->setTipo(3);
    auto* personas = new QSpinBox;
    auto* nombre = new QLineEdit;
    auto* codigo = new QLineEdit;
    codigo->setValidator(new QIntValidator(0, 9999, codigo));   // checks, but never said it takes a number
    for (QWidget* w : {static_cast<QWidget*>(numero), static_cast<QWidget*>(cantidad), static_cast<QWidget*>(personas),
                       static_cast<QWidget*>(nombre), static_cast<QWidget*>(codigo)}) {
        w->setMinimumHeight(Tactil::AltoDedo);
        l->addWidget(w);
    }
    // The window's own keypad serves the number boxes and the spin box, so only nombre and codigo
    // should bring up the keyboard.
    l->addWidget(new xcKeypad);
    propia.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&propia));
    QApplication::setActiveWindow(&propia);
    const struct {
        QWidget* tocada;
        bool teclado;
    } casos[] = {
        {numero, false}, {cantidad->Entrada(), false}, {personas, false}, {nombre, true}, {codigo, true},
    };
    for (const auto& c : casos) {
        // Hiding before each touch makes the check see only what that touch brought up.
        TecladoEnPantalla::Ocultar();
        tocar(c.tocada);
        EXPECT_EQ(TecladoEnPantalla::Visible() != nullptr, c.teclado) << c.tocada->metaObject()->className();
    }
}

} // namespace
