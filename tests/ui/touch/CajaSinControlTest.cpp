/*
 * Checks that line boxes refuse text with control characters: a plain QLineEdit, the entry inside
 * TextValidador and a table cell's editor, while a box with its own QIntValidator is checked only
 * to keep that validator. PersonaGuionada collects the messages shown, in mostrados. Each case
 * inserts text after "Ana" and then checks the box's text and the collected message.
 */
#include "PersonaGuionada.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/CajaSinControl.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every line box of the program (plain, a validator box's, a grid cell's editor) refuses a
// control character pasted or inserted into it, keeps what it held and says why; what a person
// types with letters, Ñ, # and @ goes in as typed.
TEST(CajaSinControl, EveryLineBoxRefusesControlCharactersAndSaysWhy)
{
    PersonaGuionada persona;
    QWidget ventana;
    auto* plana = new QLineEdit(&ventana);
    auto* validador = new TextValidador(&ventana);
    auto* numeros = new QLineEdit(&ventana);
    numeros->setValidator(new QIntValidator(0, 999, numeros));
    auto* grilla = new QTableWidget(1, 1, &ventana);
    grilla->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Ana")));
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    grilla->editItem(grilla->item(0, 0));
    QLineEdit* celda = nullptr;
    // The cell editor appears only after editItem, so the test waits for it to exist and then for
    // its validator.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (celda = grilla->viewport()->findChild<QLineEdit*>()) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return celda->validator() != nullptr; }));   // polished as it shows
    EXPECT_EQ(qobject_cast<const QIntValidator*>(numeros->validator()) != nullptr, true);   // its own is kept

    // Puts one UTF-16 code unit between two UTF-8 parts, so a NUL can sit inside the string.
    const auto con = [](const char* antes, char16_t c, const char* despues) {
        return QString::fromUtf8(antes) + QChar(c) + QString::fromUtf8(despues);
    };
    // Reported positions count from 1 over the whole resulting text: "Ana" plus " x" puts the NUL
    // at index 5, reported as 6.
    const struct {
        QString pegado;
        const char* aviso;   // nullptr: taken as pasted
    } casos[] = {
        {con(" x", u'\0', "y"), "El texto lleva un carácter de control invisible (código 0, posición 6), que no se admite: quítelo."},
        {con(" ", u'\x1b', ""), "El texto lleva un carácter de control invisible (código 27, posición 5), que no se admite: quítelo."},
        {con(" ", u'\t', "B"), "El texto no puede llevar tabuladores: quite el de la posición 5."},
        {con(" Calle 1", u'\n', ""), "El texto debe ser de una sola línea: quite el salto de línea (posición 12)."},
        {QStringLiteral(" Ñandú # 10 @x"), nullptr},
    };
    for (QLineEdit* caja : {plana, validador->Entrada(), celda}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.aviso ? c.aviso : "admitido");
            caja->setText(QStringLiteral("Ana"));
            // Each box starts as "Ana" with the cursor at the end, so the inserted text follows
            // it.
            caja->end(false);
            persona.mostrados.clear();
            caja->insert(c.pegado);
            if (c.aviso) {
                EXPECT_EQ(caja->text(), QStringLiteral("Ana"));
                // The box refuses the text at once, but the message may arrive later, hence the
                // wait.
                ASSERT_TRUE(QTest::qWaitFor([&] { return !persona.mostrados.isEmpty(); }));
                EXPECT_EQ(persona.mostrados.join(u'|').toStdString(), c.aviso);
            } else {
                EXPECT_EQ(caja->text(), QStringLiteral("Ana") + c.pegado);
                // Pending events run first, so a message that was queued would be seen.
                QCoreApplication::processEvents();
                EXPECT_TRUE(persona.mostrados.isEmpty());
            }
        }
    }
    // Text reports the last accepted content of TextValidador's entry.
    EXPECT_EQ(validador->Text(), QStringLiteral("Ana Ñandú # 10 @x"));
}

}
