/*
 * Tests of touch number and text entry: the signals and fixed layout of the two on-screen keypads,
 * the rules dglNumberBox applies to key presses, what ModuleMsg::PedirNumero returns on Enter, the
 * close box or Escape, the limit check with its error box, the typing filter of the number box,
 * and the touch text box behind PedirTexto. The helper pedir sets up its steps with AlAbrir before
 * the call that opens the box, and tocar clicks keypad keys by their captions. Several tests also
 * save a picture of the widget with Captura.
 */
#include "PersonaGuionada.h"
#include "Ayudas.h"
#include "ui/touch/ModuleMsg.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/dglTextBox.h"
#include "ui/touch/xcKeypad.h"
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using ayudas::AlAbrir;
using ayudas::Captura;

namespace {

// Clicks one keypad key for each character, found through xcKCantidad by caption; 'E' stands for
// the Enter key, so "12,5E" clicks 1, 2, comma, 5 and Enter.
void tocar(dglNumberBox* b, const QString& teclas)
{
    for (const QChar c : teclas) {
        const QString k = c == QLatin1Char('E') ? QStringLiteral("Enter") : QString(c);
        QTest::mouseClick(b->xcKCantidad->Tecla(k), Qt::LeftButton);
    }
}

// Opens the box with PedirNumero, runs the steps on it and gives back what PedirNumero returned.
std::optional<double> pedir(double inicial, double limite, std::function<void(dglNumberBox*)> pasos)
{
    // The steps have to be set up first, because PedirNumero returns only once the box has closed,
    // and the steps are what close it.
    AlAbrir<dglNumberBox>(pasos);
    // With limite 0 no upper check is seen in these tests, so "99999E" is accepted.
    return ModuleMsg::PedirNumero(QStringLiteral("Cantidad"), QString(), inicial, 0, limite);
}

}

TEST(NumeroTest, TeclasDelTecladoNumerico)
{
    xcKeypad chico;
    xcKeypadMax grande;
    // Both keypads are driven through the TecladoNumerico base, so the same checks and signal spy
    // run on each.
    for (TecladoNumerico* t : { static_cast<TecladoNumerico*>(&chico), static_cast<TecladoNumerico*>(&grande) }) {
        QSignalSpy spy(t, &TecladoNumerico::TeclaPulsada);
        for (const char* k : { "7", "0", ",", "C", "Enter" })
            QTest::mouseClick(t->Tecla(QString::fromLatin1(k)), Qt::LeftButton);
        ASSERT_EQ(spy.count(), 5);
        // Digits arrive as a QVariant holding a short, while the other keys arrive as text; C
        // reports "Clear".
        EXPECT_EQ(spy[0][0].value<QVariant>().typeId(), QMetaType::Short);
        EXPECT_EQ(spy[0][0].value<QVariant>().toInt(), 7);
        EXPECT_EQ(spy[1][0].value<QVariant>().toInt(), 0);
        EXPECT_EQ(spy[1][0].value<QVariant>().typeId(), QMetaType::Short);
        EXPECT_EQ(spy[2][0].value<QVariant>().toString(), QStringLiteral(","));
        EXPECT_EQ(spy[3][0].value<QVariant>().toString(), QStringLiteral("Clear"));
        // The Enter key reports the text "Sign", not "Enter".
        EXPECT_EQ(spy[4][0].value<QVariant>().toString(), QStringLiteral("Sign"));
    }
    // Keys stay where they were designed, whatever size the host gives.
    const QRect antes = grande.Tecla(QStringLiteral("C"))->geometry();
    const QSize diseno = grande.size();
    // A 100 x 100 size would squeeze any layout that followed the widget's size, so an unchanged C
    // key shows the keys keep fixed positions.
    grande.resize(100, 100);
    EXPECT_EQ(grande.Tecla(QStringLiteral("C"))->geometry(), antes);
    EXPECT_EQ(grande.Tecla(QStringLiteral("0"))->width(), 249);   // 3735 twips
    grande.resize(diseno);   // pictured at its own size
    chico.show();
    grande.show();
    Captura(&chico, QStringLiteral("xcKeypad"));
    Captura(&grande, QStringLiteral("xcKeypadMax"));
}

TEST(NumeroTest, ReglasDeEntradaDelTeclado)
{
    // starting value, keys touched ("E" for Enter), text expected, box still open
    const struct { double inicial; const char* teclas; const char* texto; bool abierta; } casos[] = {
        { 1, "25", "25", true },       // the first key replaces the selected 1
        { 1, "C", "", true },
        { 1, "CE", "", true },         // Enter on an empty text does nothing
        { 3, "1,,", "1,,", true },     // every comma is appended
        { 2.5, "", "2,5", true },
        { 7, "E", "7", false },
    };
    for (const auto& c : casos) {
        dglNumberBox b;
        // cantidad is set before Cargar, which shows it selected in the text box, so the first key
        // typed replaces it.
        b.cantidad = c.inicial;
        b.Cargar(QStringLiteral("Cantidad"), QStringLiteral("t"));
        b.show();
        tocar(&b, QString::fromLatin1(c.teclas));
        EXPECT_EQ(b.txtCantidad->text(), QString::fromUtf8(c.texto)) << c.teclas;
        // Only the case that presses Enter on a non-empty text closes the box.
        EXPECT_EQ(b.isVisible(), c.abierta) << c.teclas;
    }
}

TEST(NumeroTest, DevuelveElNumeroOCancelaConLaCajaDeCierre)
{
    EXPECT_EQ(pedir(1, 0, [](dglNumberBox* b) { tocar(b, QStringLiteral("E")); }), 1.0);
    EXPECT_EQ(pedir(1, 0, [](dglNumberBox* b) { tocar(b, QStringLiteral("12,5E")); }), 12.5);
    EXPECT_EQ(pedir(1, 0, [](dglNumberBox* b) { tocar(b, QStringLiteral("99999E")); }), 99999.0);
    // Closing with the close box (or Escape) returns nothing, not the number typed.
    EXPECT_EQ(pedir(1, 0, [](dglNumberBox* b) { tocar(b, QStringLiteral("8")); b->close(); }), std::nullopt);
    // Even after C has emptied the text, closing still gives nothing rather than a default.
    EXPECT_EQ(pedir(1, 0, [](dglNumberBox* b) { tocar(b, QStringLiteral("C")); b->close(); }), std::nullopt);
    EXPECT_EQ(pedir(1, 0, [](dglNumberBox* b) { QTest::keyClick(b->txtCantidad, Qt::Key_Escape); }), std::nullopt);
    // Enter typed with no limit closes even on an empty text, which gives 1.
    EXPECT_EQ(pedir(5, 0, [](dglNumberBox* b) { tocar(b, QStringLiteral("C")); QTest::keyClick(b->txtCantidad, Qt::Key_Return); }), 1.0);
}

TEST(NumeroTest, ElLimiteRechazaLoQueLoSupera)
{
    QString mensaje;
    bool seguiaAbierta = false;
    // With a limit of 10, "11E" raises the error and leaves the box open with 11 in it; the later
    // "10E" equals the limit and is returned.
    const auto r = pedir(1, 10, [&](dglNumberBox* b) {
        // The message box steps are set up before the Enter that raises it, read its text, and
        // accept it so the number steps can go on.
        AlAbrir<QMessageBox>([&](QMessageBox* m) {
            mensaje = m->text();
            EXPECT_EQ(m->windowTitle(), QStringLiteral("Error"));
            EXPECT_EQ(m->icon(), QMessageBox::Critical);
            m->accept();
        });
        tocar(b, QStringLiteral("11E"));
        seguiaAbierta = b->isVisible();
        EXPECT_EQ(b->txtCantidad->text(), QStringLiteral("11"));
        tocar(b, QStringLiteral("CC10E"));
    });
    EXPECT_EQ(mensaje, QStringLiteral("El numero ingresado no es valido"));
    EXPECT_TRUE(seguiaAbierta);
    EXPECT_EQ(r, 10.0);

    dglNumberBox b;
    // FijarLimite keeps a qint16: halves go to the even number (2.5 to 2, 3.5 to 4), 0.4 drops to
    // 0, and 1e9 is held at 32767.
    const struct { double dado; qint16 guardado; } limites[] = { { 2.5, 2 }, { 3.5, 4 }, { 0.4, 0 }, { 1e9, 32767 } };
    for (const auto& l : limites) {
        b.FijarLimite(l.dado);
        EXPECT_EQ(b.limite, l.guardado) << l.dado;
    }
}

TEST(NumeroTest, LaCajaDeTextoSoloAdmiteNumeros)
{
    // What is typed stays as typed; each key that is no figure is refused with the rule.
    PersonaGuionada persona;
    dglNumberBox b;
    b.cantidad = 1;
    b.Cargar(QStringLiteral("Número de personas"), QStringLiteral("Mesa 4"));
    b.show();
    // Of "1a.5-x", the letters a and x and the minus are refused, giving the three messages
    // counted below, while the point and the digits stay.
    QTest::keyClicks(b.txtCantidad, QStringLiteral("1a.5-x"));
    EXPECT_EQ(b.txtCantidad->text(), QStringLiteral("1.5"));
    EXPECT_EQ(persona.mostrados.size(), 3);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Aquí van solo cifras: los dígitos, el punto de los miles y la coma decimal."));
    Captura(&b, QStringLiteral("dglNumberBox"));
}

TEST(NumeroTest, CajaDeTextoConTecladoTactil)
{
    // The keys type the capitals they show; Shift gives one small letter.
    AlAbrir<dglTextBox>([](dglTextBox* b) {
        // A, then Shift with Ñ gives ñ, a space, 7 taken back by Backspace, then 9: "Añ 9".
        QTest::mouseClick(b->teclado->cmdAlpha[1], Qt::LeftButton);
        QTest::mouseClick(b->teclado->cmdShift[0], Qt::LeftButton);
        QTest::mouseClick(b->teclado->cmdEnie, Qt::LeftButton);
        QTest::mouseClick(b->teclado->cmdSpace, Qt::LeftButton);
        QTest::mouseClick(b->teclado->cmdNumeric[7], Qt::LeftButton);
        QTest::mouseClick(b->teclado->cmdBackSpace, Qt::LeftButton);
        QTest::mouseClick(b->teclado->cmdNumeric[9], Qt::LeftButton);
        Captura(b, QStringLiteral("dglTextBox"));
        QTest::mouseClick(b->teclado->cmdEnter, Qt::LeftButton);
    });
    // The starting text "viejo" does not survive, so what is typed replaces it.
    EXPECT_EQ(ModuleMsg::PedirTexto(QStringLiteral("Observación"), QString(), QStringLiteral("viejo")), QStringLiteral("Añ 9"));
    // The close button gives nothing, as the close box does for numbers.
    AlAbrir<dglTextBox>([](dglTextBox* b) { QTest::mouseClick(b->cmdCerrar, Qt::LeftButton); });
    EXPECT_EQ(ModuleMsg::PedirTexto(QStringLiteral("Observación")), std::nullopt);
}
