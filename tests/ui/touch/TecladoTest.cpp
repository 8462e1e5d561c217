/*
 * Tests the touch keyboards: DialogTeclado, driven by simulated clicks on its keys through the
 * Teclado fixture, and xcKeyboard, whose TeclaPulsada emissions are collected to see what each
 * button types under Caps, Shift and the accent keys. A further test checks how TextOptionTouch
 * lays out its parts in twips. The fixture shows a fresh dialog, makes it the active window and
 * focuses TxtTeclado before every test, so keys that type into the focused control land in that
 * field. Some tests end by saving a screenshot through ayudas::Captura, after their checks have
 * run.
 */
#include "Ayudas.h"
#include "ui/touch/DialogTeclado.h"
#include "ui/touch/TextOptionTouch.h"
#include "ui/touch/Twips.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so each test starts with its own dialog d and an
// empty field.
struct Teclado : ::testing::Test {
    DialogTeclado d;
    // The dialog must be shown and active with focus on TxtTeclado before any key is touched,
    // because the keys type into whatever control has the focus; without this the first test's
    // text would have nowhere to go.
    void SetUp() override
    {
        d.show();
        QApplication::setActiveWindow(&d);
        d.TxtTeclado->setFocus();
    }
    // Clicks the button that Tecla returns for the caption k. It then processes pending events, so
    // the text change, or the dialog hiding, has already happened when the test checks.
    void tocar(const QString& k)
    {
        QTest::mouseClick(d.Tecla(k), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

}

// ESPACIO names the space key rather than showing its text, so these seven touches give seven
// characters.
TEST_F(Teclado, LasTeclasEscribenDondeEstaElFoco)
{
    // Captions with letters outside ASCII are written as UTF-8 escapes and read with fromUtf8.
    for (const char* k : { "A", "B", "ESPACIO", "C", "\xC3\x91", "7", "," })
        tocar(QString::fromUtf8(k));
    EXPECT_EQ(d.TxtTeclado->text(), QStringLiteral("AB CÑ7,"));
    ayudas::Captura(&d, QStringLiteral("DialogTeclado"));
    // An address, an e-mail and a date: each sign as it is on its key.
    d.TxtTeclado->clear();
    // There are 17 touches and 17 expected characters: each sign key types exactly the sign shown
    // on it.
    for (const char* k : { "C", "ESPACIO", "#", "1", "-", "2", "ESPACIO", "A", "@", "B", ".", "C", "O", "ESPACIO", "1", "/", "3" })
        tocar(QString::fromUtf8(k));
    EXPECT_EQ(d.TxtTeclado->text(), QStringLiteral("C #1-2 A@B.CO 1/3"));
}

// The accent keys type nothing by themselves; they only change the vowel touched next.
TEST_F(Teclado, LosAcentosMarcanLaVocalSiguiente)
{
    // Each case is a space-separated list of key captions, paired with the text expected from an
    // empty field. In the CONSIGNACI case, 13 touches give 12 characters, because the accent key
    // and its O make one letter.
    const struct { const char* teclas; const char* texto; } casos[] = {
        { "P E \xC3\x91 A", "PEÑA" },
        { "C O N S I G N A C I \xC2\xB4 O N", "CONSIGNACIÓN" },
        { "P I N G \xC2\xA8 U I N O", "PINGÜINO" },
        { "\xC2\xB4 \xC2\xB4 A", "A" },                   // the accent touched again is dropped
        { "\xC2\xB4 N A", "NA" },                           // a letter without the mark, plain
        { "\xC2\xA8 A", "A" },
        { "\xC2\xB4 A \xC2\xB4 E \xC2\xB4 I \xC2\xB4 U", "ÁÉÍÚ" },
    };
    for (const auto& c : casos) {
        d.TxtTeclado->clear();
        // Splitting on spaces works because no caption in this table contains a space.
        for (const QString& k : QString::fromUtf8(c.teclas).split(u' '))
            tocar(k);
        // Streaming c.teclas makes a failure show which case failed.
        EXPECT_EQ(d.TxtTeclado->text(), QString::fromUtf8(c.texto)) << c.teclas;
    }
}

// Retro removes only the last character, whatever it is. Trailing spaces go one at a time, leading
// spaces stay, and an empty field stays empty.
TEST_F(Teclado, RetroBorraElUltimoCaracterTecleado)
{
    const struct { const char* antes; const char* despues; } casos[] = {
        { "AB", "A" }, { "AB  ", "AB " }, { "  AB", "  A" }, { "", "" }, { "   ", "  " },
    };
    for (const auto& c : casos) {
        // setText leaves the cursor at the end, so Retro acts on the last character.
        d.TxtTeclado->setText(QString::fromLatin1(c.antes));
        tocar(QStringLiteral("Retro"));
        // The quotes make leading and trailing spaces visible in a failure message.
        EXPECT_EQ(d.TxtTeclado->text(), QString::fromLatin1(c.despues)) << '"' << c.antes << '"';
    }
}

// Here the focus sits in another window. The dialog's ENTER must hide the dialog and deliver
// exactly one returnPressed to the focused line edit, not to TxtTeclado.
TEST_F(Teclado, EnterOcultaYLlegaAlControlConElFoco)
{
    QWidget w;
    // campo is a child of w and is deleted with it.
    auto* campo = new QLineEdit(&w);
    // The spy is connected before any touch, so a count of 1 means one ENTER reached campo.
    QSignalSpy enter(campo, &QLineEdit::returnPressed);
    w.show();
    // Activating w takes the focus away from d.
    QApplication::setActiveWindow(&w);
    campo->setFocus();
    tocar(QStringLiteral("ENTER"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(enter.count(), 1);
}

// Enter pressed on a keyboard beside the screen ends it as its own "ENTER" does, with the text.
TEST_F(Teclado, EnterDelTecladoFisicoLoAcepta)
{
    // Both key codes are tried. Each turn shows and focuses the dialog again, because the previous
    // turn hid it.
    for (const int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        d.show();
        QApplication::setActiveWindow(&d);
        d.TxtTeclado->setFocus();
        // keyClicks types straight into TxtTeclado, as a physical keyboard would, without going
        // through the on-screen keys.
        QTest::keyClicks(d.TxtTeclado, QStringLiteral("MESA"));
        QTest::keyClick(d.TxtTeclado, Qt::Key(tecla));
        EXPECT_FALSE(d.isVisible()) << tecla;
        // The dialog must end as accepted and keep the typed text, so a caller can read it after
        // the dialog hides.
        EXPECT_EQ(d.result(), int(QDialog::Accepted)) << tecla;
        EXPECT_EQ(d.TxtTeclado->text(), QStringLiteral("MESA")) << tecla;
        // Clearing the field makes the next turn's text exactly MESA again.
        d.TxtTeclado->clear();
    }
}

// Borrar empties the field and hides Picture1. Only closing the dialog brings Picture1 back;
// hiding and showing it again does not.
TEST_F(Teclado, BorrarOcultaElPanelHastaCerrar)
{
    d.TxtTeclado->setText(QStringLiteral("1234"));
    tocar(QStringLiteral("Borrar"));
    EXPECT_EQ(d.TxtTeclado->text(), QString());
    EXPECT_FALSE(d.Picture1->isVisible());
    EXPECT_TRUE(d.isVisible());
    // The test separates hide from close on purpose: only close resets the panel.
    d.hide();
    d.show();
    EXPECT_FALSE(d.Picture1->isVisible());
    d.close();
    d.show();
    EXPECT_TRUE(d.Picture1->isVisible());
}

// Whatever the field held, the dialog empties it each time its window becomes active.
TEST_F(Teclado, ReactivarVaciaElTexto)
{
    d.TxtTeclado->setText(QStringLiteral("clave"));
    // sendEvent delivers the event synchronously, so the check can follow at once.
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(&d, &activa);
    EXPECT_EQ(d.TxtTeclado->text(), QString());
}

// Each emitted string is collected in vistas, in order. Caps makes letters capital; Shift reverses
// Caps for one letter and then turns off; a digit leaves Shift on.
TEST(XcKeyboardTest, MayusculasYShift)
{
    xcKeyboard k;
    QStringList vistas;
    QObject::connect(&k, &xcKeyboard::TeclaPulsada, [&](const QString& t) { vistas << t; });
    auto tocar = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    // cmdAlpha starts at index 1, so indices 1, 2 and 3 are a, b and c, as the expected list
    // shows.
    tocar(k.cmdAlpha[1]);                 // a
    tocar(k.cmdCapsLock);
    tocar(k.cmdAlpha[2]);                 // B
    tocar(k.cmdShift[0]);
    // With Caps on, Shift gives a lowercase c.
    tocar(k.cmdAlpha[3]);                 // caps and shift: c, and shift goes off
    EXPECT_FALSE(k.Shift());
    tocar(k.cmdShift[1]);
    tocar(k.cmdNumeric[5]);               // a digit leaves shift on
    EXPECT_TRUE(k.Shift());
    tocar(k.cmdSpace);
    // Special keys emit names rather than characters: BS for backspace and CR for enter.
    tocar(k.cmdBackSpace);
    tocar(k.cmdEnter);
    tocar(k.cmdApost);
    // Eight touches produce eight strings. CapsLock and Shift add nothing to the list.
    EXPECT_EQ(vistas, (QStringList { "a", "B", "c", "5", " ", "BS", "CR", "'" }));
    // Shift was turned on through cmdShift[1], yet cmdShift[0] is checked, so the two Shift
    // buttons share one state. Touching one of them again turns Shift off and sets both indicators
    // to 1.
    EXPECT_EQ(k.Indicador(k.cmdShift[0]), 4);
    EXPECT_EQ(k.Indicador(k.cmdCapsLock), 2);
    tocar(k.cmdShift[0]);
    EXPECT_EQ(k.Indicador(k.cmdShift[0]), 1);
    EXPECT_EQ(k.Indicador(k.cmdShift[1]), 1);
    EXPECT_FALSE(k.Shift());

    // A second keyboard checks loading: LeerPropiedades turns CapsLock on without lighting its
    // indicator.
    xcKeyboard leido;
    QSignalSpy cambio(&leido, &xcKeyboard::PropiedadCambiada);
    leido.LeerPropiedades({ { QStringLiteral("CapsLock"), true } });
    EXPECT_TRUE(leido.CapsLock());
    EXPECT_EQ(leido.Indicador(leido.cmdCapsLock), 0);   // no light until touched
    // Setting a property to the value it already has emits nothing; a real change emits
    // PropiedadCambiada once.
    leido.setCapsLock(true);
    EXPECT_EQ(cambio.count(), 0);
    leido.setShift(true);
    EXPECT_EQ(cambio.count(), 1);
    // The keyboard is shown only so the screenshot has something to capture.
    k.show();
    ayudas::Captura(&k, QStringLiteral("xcKeyboard"));
}

// A key types what it shows: its caption follows Caps and Shift, and the signs of an address,
// an e-mail and a date have keys of their own.
TEST(XcKeyboardTest, EachKeyTypesWhatItShows)
{
    xcKeyboard k;
    QString escrito;
    QObject::connect(&k, &xcKeyboard::TeclaPulsada, [&](const QString& t) { escrito += t; });
    // The caption is read before the click, because the click can change it through Shift. The
    // result is true when this click emitted exactly that caption, or when the button has no
    // caption.
    auto tocar = [&](QAbstractButton* b) {
        const QString muestra = b->text();
        const qsizetype antes = escrito.size();
        QTest::mouseClick(b, Qt::LeftButton);
        return muestra.isEmpty() || escrito.mid(antes) == muestra;
    };
    EXPECT_TRUE(tocar(k.cmdAlpha[7]));     // g
    EXPECT_TRUE(tocar(k.cmdEnie));         // ñ
    // The first test shows that CapsLock emits nothing, so it is clicked directly rather than
    // through tocar.
    QTest::mouseClick(k.cmdCapsLock, Qt::LeftButton);
    EXPECT_EQ(k.cmdAlpha[7]->text(), QStringLiteral("G"));
    EXPECT_TRUE(tocar(k.cmdAlpha[7]));     // G
    EXPECT_TRUE(tocar(k.cmdEnie));         // Ñ
    // With Caps on, Shift turns the captions lowercase until one letter is typed.
    QTest::mouseClick(k.cmdShift[0], Qt::LeftButton);
    EXPECT_EQ(k.cmdAlpha[1]->text(), QStringLiteral("a"));
    EXPECT_TRUE(tocar(k.cmdAlpha[1]));     // a, and Shift goes off
    EXPECT_EQ(k.cmdAlpha[1]->text(), QStringLiteral("A"));
    // Each sign key must emit exactly its own caption.
    for (BotonTactil* b : {k.cmdNumeral, k.cmdArroba, k.cmdHyphen, k.cmdBarra, k.cmdDot})
        EXPECT_TRUE(tocar(b)) << b->text().toStdString();
    // The whole emitted string, in touch order.
    EXPECT_EQ(escrito, QStringLiteral("gñGÑa#@-/."));
}

TEST(XcKeyboardTest, EscribeLasLetrasDelCastellano)
{
    xcKeyboard k;
    // Maps an uppercase ASCII letter to its button. A is index 1, so G gives cmdAlpha[7], as in
    // the previous test.
    auto letra = [&k](QChar c) { return k.cmdAlpha[c.unicode() - 'A' + 1]; };
    QString escrito;
    QObject::connect(&k, &xcKeyboard::TeclaPulsada, [&](const QString& t) { escrito += t; });
    // Each word as touched: a capital is Shift and the letter, "´"/"¨" the accent keys.
    auto escribir = [&](const QString& teclas) {
        // Each character in teclas is one touch. For example, "^PE~A" is five touches giving
        // "Peña": Shift capitalises only the P and then turns off, so the letters after it come
        // out lowercase.
        for (const QChar c : teclas) {
            if (c == u'^')
                QTest::mouseClick(k.cmdShift[0], Qt::LeftButton);
            else if (c == u'~')
                QTest::mouseClick(k.cmdEnie, Qt::LeftButton);
            else if (c == u'/')
                QTest::mouseClick(k.cmdAgudo, Qt::LeftButton);
            else if (c == u':')
                QTest::mouseClick(k.cmdDieresis, Qt::LeftButton);
            else
                QTest::mouseClick(letra(c), Qt::LeftButton);
        }
    };
    // "^~" gives Ñ, which shows that Shift also applies to the ñ key.
    const struct { const char* teclas; const char* texto; } casos[] = {
        { "^PE~A", "Peña" },
        { "^CONSIGNACI/ON", "Consignación" },
        { "^/ANGEL", "Ángel" },
        { "PING:UINO", "pingüino" },
        { "^~", "Ñ" },
        { "//A", "a" },      // the accent touched again is dropped
        { "/N", "n" },       // a letter without the mark comes out plain and the accent goes
        { ":E", "e" },
    };
    for (const auto& c : casos) {
        // The same keyboard k serves every case. The check after each case makes sure no accent is
        // left waiting to mark the next case's first vowel.
        escrito.clear();
        escribir(QString::fromLatin1(c.teclas));
        EXPECT_EQ(escrito, QString::fromUtf8(c.texto)) << c.teclas;
        EXPECT_TRUE(k.Acento().isNull()) << c.teclas;
    }
    QTest::mouseClick(k.cmdAgudo, Qt::LeftButton);
    // The indicator is checked while the accent waits and again after the vowel has used it.
    EXPECT_EQ(k.Indicador(k.cmdAgudo), 3);   // lit while it waits for its vowel
    QTest::mouseClick(k.cmdAlpha[1], Qt::LeftButton);
    EXPECT_EQ(k.Indicador(k.cmdAgudo), 1);
}

TEST(TextOptionTouchTest, PosicionarComponentes)
{
    // Fixing 96 pixels per inch makes the twips-to-pixels conversion the same on any machine.
    Twips::FijarPixelesPorPulgada(96);
    TextOptionTouch t;
    t.show();
    t.PosicionarComponentes();
    // Image1 starts at Text1's right edge, 3765 twips. The control is as tall as Text1's 375
    // twips, 25 px at 96 pixels per inch, even though Image1 is 435 twips tall.
    EXPECT_EQ(t.Text1->geometry(), Twips::aPx(0, 0, 3765, 375));
    EXPECT_EQ(t.Image1->geometry(), Twips::aPx(3765, 0, 480, 435));
    EXPECT_EQ(t.height(), Twips::aPx(375));
    ayudas::Captura(&t, QStringLiteral("TextOptionTouch"));
    // Once teclado is shown, PosicionarComponentes keeps the height set by resize instead of
    // shrinking to Text1's height.
    t.resize(t.width(), 300);
    t.teclado->show();
    t.PosicionarComponentes();
    EXPECT_EQ(t.height(), 300);
    Twips::FijarPixelesPorPulgada(0);
}
