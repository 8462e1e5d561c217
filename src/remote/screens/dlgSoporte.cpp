/*
 * Builds a support-message dialog whose on-screen keyboard types into whichever text box last took
 * focus. An event filter on the three boxes records that box in m_campo as focus moves. The
 * keyboard's key signal goes to tecla, which edits the recorded box. The buttons never take focus,
 * so pressing one leaves m_campo unchanged. Enviar hands the three texts to EnviarMensajeSoporte
 * and clears the boxes and closes only on success.
 */
#include "remote/screens/dlgSoporte.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "remote/Soporte.h"
#include "remote/screens/BotonDialogo.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// The log-in screen's second picture opens it.

namespace dlg_soporte {
// Arial at the given size, shared by the dialog's labels and boxes.
QFont fuente(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}
}

dlgSoporte::dlgSoporte(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgSoporte"));
    setWindowTitle(QStringLiteral("Mensaje de soporte"));
    setWindowIcon(QApplication::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    lblExplicacion = new QLabel(QStringLiteral("Este mensaje sera enviado por correo electrónico y contestado via telefonica por nuestros tecnicos"), this);
    lblExplicacion->setFont(dlg_soporte::fuente(12));
    lblExplicacion->setWordWrap(true);

    auto* lblMensaje = new QLabel(QStringLiteral("Mensaje"), this);
    lblMensaje->setFont(dlg_soporte::fuente(12, true));
    txtMensajeSoporte = new QPlainTextEdit(this);
    txtMensajeSoporte->setObjectName(QStringLiteral("txtMensajeSoporte"));
    txtMensajeSoporte->setFont(dlg_soporte::fuente(14));
    txtMensajeSoporte->setFixedHeight(120);
    // Tab moves on to the next box instead of typing a tab character.
    txtMensajeSoporte->setTabChangesFocus(true);

    auto* lblNombre = new QLabel(QStringLiteral("Tu nombre (opcional)"), this);
    auto* lblTelefono = new QLabel(QStringLiteral("Telefono de contacto (opcional)"), this);
    txtNombre = new QLineEdit(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtTelefono = new QLineEdit(this);
    txtTelefono->setObjectName(QStringLiteral("txtTelefono"));
    for (QLabel* l : {lblNombre, lblTelefono})
        l->setFont(dlg_soporte::fuente(12, true));
    for (QLineEdit* t : {txtNombre, txtTelefono}) {
        t->setFont(dlg_soporte::fuente(14));
        t->setMinimumHeight(44);
    }

    teclado = new xcKeyboard(this);
    // Fixed at the size it starts with, so the layout neither stretches nor squeezes it.
    teclado->setFixedSize(teclado->size());
    connect(teclado, &xcKeyboard::TeclaPulsada, this, &dlgSoporte::tecla);

    cmdEnviar = BotonDialogo(QStringLiteral("Enviar"), QStringLiteral("cmdEnviar"), this, true);
    cmdCerrar = BotonDialogo(QStringLiteral("Cerrar"), QStringLiteral("cmdCerrar"), this, true);
    // The keyboard types into the text boxes: the buttons never take their focus.
    cmdEnviar->setFocusPolicy(Qt::NoFocus);
    cmdCerrar->setFocusPolicy(Qt::NoFocus);
    connect(cmdEnviar, &QAbstractButton::clicked, this, &dlgSoporte::cmdEnviar_Click);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::close);

    auto* datos = new QGridLayout;
    datos->setHorizontalSpacing(16);
    datos->addWidget(lblNombre, 0, 0);
    datos->addWidget(lblTelefono, 0, 1);
    datos->addWidget(txtNombre, 1, 0);
    datos->addWidget(txtTelefono, 1, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdEnviar);
    botones->addSpacing(24);
    botones->addWidget(cmdCerrar);
    botones->addStretch();

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 16, 20, 16);
    v->setSpacing(8);
    v->addWidget(lblExplicacion);
    v->addWidget(lblMensaje);
    v->addWidget(txtMensajeSoporte);
    v->addLayout(datos);
    v->addSpacing(6);
    v->addWidget(teclado, 0, Qt::AlignHCenter);
    v->addSpacing(6);
    v->addLayout(botones);

    // Typing goes to the message box until another box takes focus.
    m_campo = txtMensajeSoporte;
    for (QWidget* w : {static_cast<QWidget*>(txtMensajeSoporte), static_cast<QWidget*>(txtNombre), static_cast<QWidget*>(txtTelefono)})
        w->installEventFilter(this);
    txtMensajeSoporte->setFocus();
}

bool dlgSoporte::eventFilter(QObject* o, QEvent* e)
{
    // Only focus-in events change the target, and the event still goes on to normal handling.
    if (e->type() == QEvent::FocusIn)
        m_campo = static_cast<QWidget*>(o);
    return QDialog::eventFilter(o, e);
}

void dlgSoporte::tecla(const QString& k)
{
    if (auto* t = qobject_cast<QLineEdit*>(m_campo)) {
        // Keys arrive as text. "BS" deletes before the caret, "CR" moves focus to the next box
        // (which the filter then records), and anything else is inserted.
        if (k == QLatin1String("BS"))
            t->backspace();
        else if (k == QLatin1String("CR"))
            focusNextChild();
        else
            t->insert(k);
        return;
    }
    // Any target that is not a line edit is treated as the message box, where "CR" becomes a line
    // break.
    if (k == QLatin1String("BS"))
        txtMensajeSoporte->textCursor().deletePreviousChar();
    else
        txtMensajeSoporte->insertPlainText(k == QLatin1String("CR") ? QStringLiteral("\n") : k);
}

void dlgSoporte::cmdEnviar_Click()
{
    bool enviado = false;
    try {
        enviado = EnviarMensajeSoporte(txtNombre->text(), txtMensajeSoporte->toPlainText(), txtTelefono->text());
    } catch (const ErrorBD& e) {
        // Nothing typed is lost: the boxes keep it for another try.
        MsgInformacion(QStringLiteral("El mensaje no se pudo guardar para su envío.\n") + e.Descripcion());
        return;
    }
    // A false result returns focus to the message box and keeps what was typed. Only a true result
    // clears the boxes and closes.
    if (!enviado) {
        txtMensajeSoporte->setFocus();
        return;
    }
    txtMensajeSoporte->clear();
    txtNombre->clear();
    txtTelefono->clear();
    close();
}
