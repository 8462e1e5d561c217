#include "ui/touch/TecladoDialogo.h"
#include "data/Interlocutor.h"
#include "ui/touch/Tactil.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace teclado_dialogo {
// The caption a box was laid out under: its own or its search box's, the label it is the buddy
// of, its form row's label, else what it shows while empty.
QString etiquetaDe(QWidget* caja, QWidget* dialogo)
{
    for (QWidget* w = caja; w && w != dialogo; w = w->parentWidget())
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
    for (QWidget* w = caja; w && w != dialogo; w = w->parentWidget()) {
        for (QLabel* l : dialogo->findChildren<QLabel*>())
            if (l->buddy() == w)
                return l->text().remove(u'&');
        if (auto* forma = w->parentWidget() ? qobject_cast<QFormLayout*>(w->parentWidget()->layout()) : nullptr)
            if (auto* l = qobject_cast<QLabel*>(forma->labelForField(w)))
                return l->text().remove(u'&');
    }
    auto* e = qobject_cast<QLineEdit*>(caja);
    return e ? e->placeholderText() : QString();
}

// The text box behind a widget that has the focus: itself, or an editable drop-down's.
QLineEdit* cajaDe(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

bool escribible(QLineEdit* e, QWidget* dialogo)
{
    return e && e->window() == dialogo && e->isVisible() && e->isEnabled() && !e->isReadOnly();
}
}

void TecladoDialogo::TeclearEn(QLineEdit* caja, const QString& texto)
{
    if (!caja)
        return;
    caja->setFocus();
    caja->selectAll();
    auto tecla = [caja](int codigo, const QString& t) {
        QKeyEvent baja(QEvent::KeyPress, codigo, Qt::NoModifier, t);
        QApplication::sendEvent(caja, &baja);
        QKeyEvent sube(QEvent::KeyRelease, codigo, Qt::NoModifier, t);
        QApplication::sendEvent(caja, &sube);
    };
    if (caja->hasSelectedText())
        tecla(Qt::Key_Backspace, QString());
    // Latin-1 keys carry the code of their capital letter, as a keyboard sends them.
    for (const QChar c : texto)
        tecla(c.toUpper().unicode() < 0x100 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown), QString(c));
}

QPushButton* TecladoDialogo::Boton(QWidget* dialogo)
{
    using namespace teclado_dialogo;
    auto* b = new QPushButton(QStringLiteral("Teclado"), dialogo);
    b->setObjectName(QStringLiteral("cmdTeclado"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(Tactil::AltoDedo * 3, Tactil::AltoDedo);
    b->resize(b->minimumSize());
    QObject::connect(b, &QPushButton::clicked, dialogo, [dialogo] {
        // The dialog's own focus: the box touched last, whichever window is active now.
        QLineEdit* caja = cajaDe(dialogo->focusWidget());
        if (!escribible(caja, dialogo))
            caja = nullptr;
        if (!caja)
            // Nothing touched yet: the first box of the dialog.
            for (QWidget* w = dialogo->nextInFocusChain(); w && w != dialogo; w = w->nextInFocusChain())
                if (escribible(cajaDe(w), dialogo)) {
                    caja = cajaDe(w);
                    break;
                }
        if (!caja)
            return;
        QPointer<QLineEdit> viva(caja);
        const auto texto = PedirTexto(etiquetaDe(caja, dialogo), dialogo->windowTitle(), caja->text());
        // Without a window manager nothing gives the window back its activation when the box
        // closes: without it, the next box touched would take no cursor.
        dialogo->activateWindow();
        if (texto && viva)
            TeclearEn(viva, *texto);
    });
    return b;
}
