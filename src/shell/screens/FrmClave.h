#pragma once
#include "shell/CambioClave.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class xcKeypad;

// The password change of the signed-in user. After a successful change the program ends.
class FrmClave : public QDialog {
    Q_OBJECT
public:
    explicit FrmClave(QWidget* parent = nullptr);

    QLabel* Lbl1;
    QLineEdit* Txt1;
    QLabel* Lbl2;
    QLineEdit* Txt2;
    QPushButton* Cmdcl;
    QLabel* Label1;
    xcKeypad* teclado;

    const CambioClave& Estado() const { return m_cambio; }

private:
    void Cmdcl_Click();
    void mostrar();
    void tecla(const QVariant& k);
    CambioClave m_cambio;
    bool m_sincronizando = false;
};
