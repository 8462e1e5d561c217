/*
 * Builds a dialog that shows, in large selectable text, the address the tablets must enter to
 * reach the system. A close button shuts it, and the dialog deletes itself when closed.
 */
#include "remote/screens/dlgRedTablet.h"
#include "remote/RedTableta.h"
#include "remote/screens/BotonDialogo.h"
#include "ui/touch/BotonTactil.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

// The log-in screen's first picture opens it.

dlgRedTablet::dlgRedTablet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRedTablet"));
    setWindowTitle(QStringLiteral("Red Tablet"));
    setWindowIcon(QApplication::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    Label = new QLabel(QStringLiteral("Ingresa la siguiente dirección en la tablet para poder conectarla al sistema"), this);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(14);
    Label->setFont(f);
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignCenter);

    // This placeholder lasts only until the end of the constructor, where RedTableta supplies the
    // real address.
    lblIp = new QLabel(QStringLiteral("0.0.0.0"), this);
    lblIp->setObjectName(QStringLiteral("lblIp"));
    QFont g(QStringLiteral("Arial"));
    g.setPointSize(28);
    g.setBold(true);
    lblIp->setFont(g);
    lblIp->setAlignment(Qt::AlignCenter);
    lblIp->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblIp->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #9a9a9a; padding: 12px; }"));

    cmdCerrar = BotonDialogo(QStringLiteral("Cerrar"), QStringLiteral("cmdCerrar"), this);
    // close, not accept: with WA_DeleteOnClose, pressing the button destroys the dialog.
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::close);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 24, 24, 20);
    v->setSpacing(18);
    v->addWidget(Label);
    v->addWidget(lblIp);
    v->addWidget(cmdCerrar, 0, Qt::AlignHCenter);
    // The width is fixed and the explanation wraps, so the height follows the text.
    setFixedWidth(560);

    lblIp->setText(RedTableta::DireccionTabletas());
}
