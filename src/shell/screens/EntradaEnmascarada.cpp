/*
 * Gives the input box a one-shot mask and maps edge codes to pointer offsets. EnmascararEntrada
 * only stores the mask character. The next InputBox uses it by putting a proxy style and password
 * echo on its text box, then clears it, so later boxes show plain text.
 */
#include "shell/screens/EntradaEnmascarada.h"
#include "ui/touch/dglTextBox.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QProxyStyle>

namespace {
// Null when no mask is pending. An empty mask string also leaves it null, which cancels a pending
// mask.
QChar mascaraPendiente;

// Draws the mask character in place of what is typed.
class EstiloMascara : public QProxyStyle {
public:
    explicit EstiloMascara(QChar c) : m_c(c) {}
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        if (h == SH_LineEdit_PasswordCharacter)
            return m_c.unicode();
        return QProxyStyle::styleHint(h, o, w, r);
    }

private:
    QChar m_c;
};
}

void EnmascararEntrada(QWidget*, const QString& mascara)
{
    mascaraPendiente = mascara.isEmpty() ? QChar() : mascara.at(0);
}

std::optional<QString> InputBox(const QString& prompt, const QString& titulo, const QString& inicial)
{
    dglTextBox caja(QApplication::activeWindow());
    caja.Cargar(prompt, titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo, inicial);
    EstiloMascara* estilo = nullptr;
    if (!mascaraPendiente.isNull()) {
        estilo = new EstiloMascara(mascaraPendiente);
        caja.txtTexto->setStyle(estilo);
        caja.txtTexto->setEchoMode(QLineEdit::Password);
        mascaraPendiente = QChar();
    }
    caja.exec();
    const auto r = caja.Resultado();
    // The style is detached before it is deleted, so the box never holds a dangling style pointer
    // while it is being destroyed.
    caja.txtTexto->setStyle(nullptr);
    delete estilo;
    return r;
}

// Offsets point inward: T moves down one pixel and R moves left one. Any other code gives (0, 0).
// Example: "lt" with x 100 and y 50 puts the pointer at (101, 51).
QPoint DesplazamientoCursor(const QString& direccion)
{
    const QString d = direccion.toUpper();
    if (d == QLatin1String("T"))
        return {0, 1};
    if (d == QLatin1String("B"))
        return {0, -1};
    if (d == QLatin1String("L"))
        return {1, 0};
    if (d == QLatin1String("R"))
        return {-1, 0};
    if (d == QLatin1String("LT") || d == QLatin1String("TL"))
        return {1, 1};
    if (d == QLatin1String("LB") || d == QLatin1String("BL"))
        return {1, -1};
    if (d == QLatin1String("RT") || d == QLatin1String("TR"))
        return {-1, 1};
    if (d == QLatin1String("RB") || d == QLatin1String("BR"))
        return {-1, -1};
    return {0, 0};
}

void MoverCursor(QWidget*, const QString& direccion, int y, int x)
{
    // The widget is ignored and the point is in global screen coordinates. Note that y comes
    // before x.
    QCursor::setPos(QPoint(x, y) + DesplazamientoCursor(direccion));
}
