/*
 * Checks the masked-input helpers: DesplazamientoCursor turns a letter code into a cursor offset,
 * and EnmascararEntrada masks only the next InputBox.
 */
#include "shell/screens/EntradaEnmascarada.h"
#include "ui/touch/Ayudas.h"
#include "ui/touch/dglTextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

TEST(EntradaEnmascarada, DesplazamientoDelCursor)
{
    // Letters are read without regard to case or order, so "LT" and "tl" agree; an empty or
    // unknown code gives no offset.
    struct Caso { const char* codigo; QPoint d; } casos[] = {
        {"T", {0, 1}}, {"B", {0, -1}}, {"L", {1, 0}}, {"R", {-1, 0}}, {"LT", {1, 1}}, {"tl", {1, 1}},
        {"BL", {1, -1}}, {"lb", {1, -1}}, {"RT", {-1, 1}}, {"tr", {-1, 1}}, {"RB", {-1, -1}}, {"br", {-1, -1}},
        {"", {0, 0}}, {"X", {0, 0}}};
    for (const auto& c : casos)
        EXPECT_EQ(DesplazamientoCursor(QString::fromLatin1(c.codigo)), c.d) << c.codigo;
}

TEST(EntradaEnmascarada, SoloLaSiguienteCajaSeEnmascara)
{
    QLineEdit::EchoMode modos[2];
    int mascara = 0;
    int n = 0;
    // InputBox is modal, so the handler that types and accepts is set up before each call; n
    // counts the boxes seen.
    auto responder = [&] {
        ayudas::AlAbrir<dglTextBox>([&](dglTextBox* d) {
            // The mask character is read from the first box only.
            if (n == 0)
                mascara = d->txtTexto->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, d->txtTexto);
            modos[n++] = d->txtTexto->echoMode();
            QTest::keyClicks(d->txtTexto, QStringLiteral("0714"));
            d->accept();
        });
    };
    EnmascararEntrada(nullptr, QStringLiteral("*"));
    responder();
    EXPECT_EQ(InputBox(QStringLiteral(" Ingrese el Password ")), std::optional<QString>(QStringLiteral("0714")));
    responder();
    EXPECT_EQ(InputBox(QStringLiteral("Nombre")), std::optional<QString>(QStringLiteral("0714")));
    EXPECT_EQ(modos[0], QLineEdit::Password);
    EXPECT_EQ(modos[1], QLineEdit::Normal);
    EXPECT_EQ(mascara, int('*'));
}
