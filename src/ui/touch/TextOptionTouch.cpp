/*
 * Builds a one-line text box with a picture area at its right and two hidden panels below it, all
 * placed in twips, and lets the caller re-fit the text box and picture to the widget's current
 * width.
 */
#include "ui/touch/TextOptionTouch.h"
#include "ui/touch/Twips.h"
#include "ui/touch/xcKeypad.h"
#include <QLabel>
#include <QLineEdit>

TextOptionTouch::TextOptionTouch(QWidget* parent)
    : QWidget(parent)
{
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::aPx(0, 30, 3735, 375));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Twips::aPx(3720, 0, 480, 435));
    teclado = new xcKeypad(this);
    teclado->setObjectName(QStringLiteral("xcKeypad"));
    teclado->setGeometry(Twips::aPx(1560, 600, 2775, 3495));
    teclado->hide();
    xcKeyboard = new QWidget(this);
    xcKeyboard->setObjectName(QStringLiteral("xcKeyboard"));
    xcKeyboard->setGeometry(Twips::aPx(-120, 600, 10935, 3495));
    xcKeyboard->hide();
    // The starting size covers only the text row, so the panels placed from 600 twips down lie
    // outside it and are clipped.
    resize(Twips::aPx(4245, 450));
}

void TextOptionTouch::PosicionarComponentes()
{
    Image1->move(width() - Image1->width(), 0);
    Text1->setGeometry(0, 0, width() - Image1->width(), Text1->height());
    // Shrinks back to the text row only while both panels are hidden; if either is shown, the
    // current height is kept.
    if (teclado->isHidden() && xcKeyboard->isHidden())
        resize(width(), Text1->height());
}
