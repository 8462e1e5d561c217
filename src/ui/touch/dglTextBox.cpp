/*
 * Builds the text box's touch keyboard and buttons and routes their keys into txtTexto. Cargar
 * fills and selects the starting text, the keyboard and buttons change it or close the box, and
 * Resultado reads the text back only after acceptance.
 */
#include "ui/touch/dglTextBox.h"
#include "ui/touch/Twips.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

dglTextBox::dglTextBox(QWidget* parent)
    : CajaEntrada(parent, QStringLiteral("dglTextBox"), 11115, 6000, 600, 18, QStringLiteral("txtTexto"))
    , lblCaption(m_prompt)
    , txtTexto(m_texto)
{
    teclado = new xcKeyboard(this);
    teclado->move(Twips::aPx(120), Twips::aPx(1680));
    // Its keys show capitals: they type what they show, and Shift gives a small letter.
    teclado->setCapsLock(true);
    connect(teclado, &xcKeyboard::TeclaPulsada, this, &dglTextBox::tecla);

    cmdAceptar = new BotonTactil(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Twips::aPx(3000, 5280, 2175, 660));
    cmdCerrar = new BotonTactil(QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setGeometry(Twips::aPx(5940, 5280, 2175, 660));
    for (auto* b : { cmdAceptar, cmdCerrar }) {
        QFont bf(QStringLiteral("Arial"));
        bf.setPointSizeF(12);
        b->setFont(bf);
        b->setColorFondo(Qt::white);
        // Without focus the buttons leave the caret and selection in the text box while they are
        // pressed.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(cmdAceptar, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(txtTexto, &QLineEdit::returnPressed, this, &QDialog::accept);
}

void dglTextBox::Cargar(const QString& texto, const QString& titulo, const QString& inicial)
{
    setWindowIcon(QApplication::windowIcon());
    lblCaption->setText(texto);
    txtTexto->setText(inicial);
    // Selected, the starting text is replaced by the first key typed, since insert replaces the
    // selection.
    txtTexto->selectAll();
    txtTexto->setFocus();
    setWindowTitle(titulo);
}

std::optional<QString> dglTextBox::Resultado() const
{
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return txtTexto->text();
}

void dglTextBox::tecla(const QString& k)
{
    // "CR" and "BS" are the keyboard's Enter and backspace; any other string, accented letters
    // included, goes in at the caret.
    if (k == QLatin1String("CR"))
        accept();
    else if (k == QLatin1String("BS"))
        txtTexto->backspace();
    else
        txtTexto->insert(k);
}
