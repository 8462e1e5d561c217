/*
 * Builds a console dialog around an update client that sends its request during construction. The
 * client's text signal feeds a read-only console that always appends at the end and scrolls down.
 * Its state signal sets the label under the console. EscribirConsola adds local lines through the
 * same path.
 */
#include "remote/screens/dlgActualizacionServidor.h"
#include "remote/screens/BotonDialogo.h"
#include "ui/touch/BotonTactil.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

dlgActualizacionServidor::dlgActualizacionServidor(QWidget* parent, const QString& servidor, quint16 puerto)
    : QDialog(parent), m_cliente(servidor, puerto)
{
    setObjectName(QStringLiteral("dlgActualizacionServidor"));
    setWindowTitle(QStringLiteral("Actualizacion servidor"));
    setWindowIcon(QApplication::windowIcon());

    txtConsole = new QPlainTextEdit(this);
    txtConsole->setObjectName(QStringLiteral("txtConsole"));
    txtConsole->setReadOnly(true);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(11);
    txtConsole->setFont(mono);
    txtConsole->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #101010; color: #d8f0d8; }"));
    // Lets a finger drag scroll the console.
    QScroller::grabGesture(txtConsole->viewport(), QScroller::LeftMouseButtonGesture);

    lblEstado = new QLabel(this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(13);
    f.setBold(true);
    lblEstado->setFont(f);

    cmdCerrar = BotonDialogo(QStringLiteral("Cerrar"), QStringLiteral("cmdCerrar"), this);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::accept);

    auto* pie = new QHBoxLayout;
    pie->addWidget(lblEstado, 1);
    pie->addWidget(cmdCerrar);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 16, 16, 16);
    v->addWidget(txtConsole, 1);
    v->addLayout(pie);
    resize(760, 560);

    // Both signals are connected before the request is sent, so anything the client emits straight
    // away reaches the console and the label.
    connect(&m_cliente, &ActualizacionServidor::Escrito, this, &dlgActualizacionServidor::escrito);
    connect(&m_cliente, &ActualizacionServidor::EstadoCambiado, lblEstado, &QLabel::setText);
    // The request goes as soon as the dialog loads.
    m_cliente.EnviarPeticionServidor();
}

void dlgActualizacionServidor::EscribirConsola(const QString& texto)
{
    escrito(texto + QStringLiteral("\r\n"));
}

void dlgActualizacionServidor::escrito(const QString& texto)
{
    QTextCursor c = txtConsole->textCursor();
    // The cursor is moved to the end first, so the text is appended even when the user has clicked
    // or selected elsewhere in the console.
    c.movePosition(QTextCursor::End);
    c.insertText(QString(texto).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    txtConsole->setTextCursor(c);
    // The view scrolls to the bottom so the newest text stays in sight.
    txtConsole->verticalScrollBar()->setValue(txtConsole->verticalScrollBar()->maximum());
}
