#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class xcKeypad;

// A one-line text box with a picture area at its right and room below for a keypad or a
// keyboard, both hidden at start.
class TextOptionTouch : public QWidget {
    Q_OBJECT
public:
    explicit TextOptionTouch(QWidget* parent = nullptr);

    void PosicionarComponentes();

    QLineEdit* Text1;
    QLabel* Image1;
    xcKeypad* teclado;       // the keypad, hidden
    QWidget* xcKeyboard;     // room for a keyboard, hidden
};
