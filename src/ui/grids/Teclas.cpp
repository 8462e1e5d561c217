/*
 * Translates between Qt key events and plain character codes. CodigoTecla turns a press into 13, 8
 * or 27 for Enter, Backspace and Escape, into the printable character's code, or into -1.
 * EnviarTecla does the reverse, sending the widget a synthetic press and release for a code.
 */
#include "ui/grids/Teclas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

int CodigoTecla(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    const QString t = e->text();
    // A key whose text is empty or not printable yields -1, the same as Tab or Delete.
    if (t.isEmpty() || !t.at(0).isPrint())
        return -1;
    return t.at(0).unicode();
}

void EnviarTecla(QWidget* destino, int codigo)
{
    if (!destino || codigo <= 0)
        return;
    int tecla = 0;
    QString texto;
    switch (codigo) {
    case 13:
        tecla = Qt::Key_Return;
        texto = QStringLiteral("\r");
        break;
    case 8:
        tecla = Qt::Key_Backspace;
        texto = QStringLiteral("\b");
        break;
    case 27:
        tecla = Qt::Key_Escape;
        texto = QString(QChar(27));
        break;
    default:
        texto = QString(QChar(char16_t(codigo)));
        // The Qt key code of a letter is its upper-case form, while the event text keeps the case
        // of the character sent.
        tecla = texto.at(0).toUpper().unicode();
        break;
    }
    QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(destino, &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(destino, &arriba);
}
